// F_IMPORTAR: the import wizard. Four steps, one frame each: the file, its character set and
// format (0); the processing of the file with a row of counters and a record grid per entity (1);
// what to do with records that already exist in the program (2); the import itself (3). The
// import manager opens it modeless and waits while booActivo() is true; every list, message,
// setting and the application object come through the manager.
#pragma once

#include "ServiciosImportacion.h"
#include "core/Collection.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QVector>
#include <functional>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kvw {
class F_MOSTRAR;
}

namespace gimp {

class clsEntidad;
class clsFtoImportacion;
class ProcesoImportacion;

class F_IMPORTAR : public QDialog, public IVentanaImportacion {
    Q_OBJECT

public:
    explicit F_IMPORTAR(QWidget* parent = nullptr);
    ~F_IMPORTAR() override;

    // The file dialog: (initial folder, filter "name|pattern|name|pattern", chosen path) gives
    // true when the user chose a file. Tests replace it.
    using ElegirFichero = std::function<bool(const QString& carpeta, const QString& filtro, QString& ruta)>;
    static ElegirFichero& fnElegirFichero();
    // Shows the rejected-lines viewer modally (replaced by tests).
    static std::function<void(kvw::F_MOSTRAR&)>& fnMostrarRechazados();

    QString strIdioma = QStringLiteral("C");
    clsGesImportacion* objGesImportacion = nullptr;

    // IVentanaImportacion: loads the window for the manager and shows it modeless.
    void Mostrar(const QString& p_strIdioma, clsGesImportacion& p_objGesImportacion) override;
    bool booActivo() const override { return m_booActivo; }
    int MensajeSiNo(const QString& p_strMensaje) override;
    int lngMsgBox(const QString& p_strCaption, int p_lngParametros, const QString& p_strTitulo);
    // True when a field of a record format (an item of the engine's field descriptions) gets a
    // visible column in the record grids: not a filler and not hidden from the import.
    static bool booCampoMostrable(const kv::Collection& p_colCampo);
    // Whether the import's progress window shows its Cancel button: what the application says,
    // false when it says nothing.
    bool booVisibleCancelar() const;

    // --- state, for the steps and for tests -------------------------------------------------
    int lngPaso() const { return m_lngPaso; }
    bool booExistenEnPrograma = false;
    bool booHayRegistrosImportables = false;
    QString strFicheroLog;
    kv::CollectionPtr colDatosImportacion = kv::Collection::create();

    // --- controls by their names ---------------------------------------------------------------
    QFrame* Fra(int i) const { return m_fra.value(i); }
    QLineEdit* txt() const { return m_txt; }
    QPushButton* cmdBuscar() const { return m_cmdBuscar; }
    QComboBox* cboJuego() const { return m_cboJuego; }
    QComboBox* cboFormato() const { return m_cboFormato; }
    QLabel* lbl(int i) const { return m_lbl.value(i); }
    QLabel* lblMensajePasoTitulo() const { return m_lblTitulo; }
    QLabel* lblMensajePasoExplicacion() const { return m_lblExplicacion; }
    QLabel* lblFichero() const { return m_lblFichero; }
    QLabel* lblTama() const { return m_lblTama; }
    QLabel* lblProgreso() const { return m_lblProgreso; }
    QLabel* lblFrase(int i) const { return m_lblFrase.value(i); }
    QRadioButton* opt(int i) const { return m_opt.value(i); }
    QLabel* lblNotaPaso2() const { return m_lblNotaPaso2; }
    QListWidget* lstErrores() const { return m_lstErrores; }
    QPushButton* cmd(int i) const { return m_cmd.value(i); }
    // The counter table (element 99 is the others row).
    QLabel* lblEntidad(int i) const { return m_lblEntidad.value(i); }
    QLabel* lblProcesados(int i) const { return m_lblProcesados.value(i); }
    QLabel* lblCorrectos(int i) const { return m_lblCorrectos.value(i); }
    QLabel* lblErroneos(int i) const { return m_lblErroneos.value(i); }
    QLabel* lblRechazados(int i) const { return m_lblRechazados.value(i); }
    QFrame* shaRectangulo(int i) const { return m_shaRectangulo.value(i); }
    QTableWidget* GrdEntidad(int i) const { return m_grd.value(i); }
    // Records shown by a grid (the empty row a new grid holds is not one).
    static int intRegistrosGrid(const QTableWidget* grid);

    // --- the counter table and the grids -----------------------------------------------------
    // Builds one block per entity of the manager (and the others row) for step 1.
    void CargarDatosImportar();
    // Every counter of every row, the others row included, back to "0".
    void InicializarContadores();
    // Prepares a grid for the record format of the entity (one column per shown field).
    void ConfigurarGrid(QTableWidget* p_grd, const clsEntidad& p_objEntidad);
    // Adds a line as the grid's last row (at most 500 records per grid).
    void AgregarRegistroGrid(const QString& p_strLinea, const QString& p_strFormato, QTableWidget* p_grd);
    // One more on a counter label.
    static void Incrementar(QLabel* p_lbl);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construir();
    QWidget* construirCabecera();
    QWidget* construirPaso0();
    QWidget* construirPaso1();
    QWidget* construirPaso2();
    QWidget* construirPaso3();
    QLabel* etiquetaTabla(QWidget* padre, const QString& nombre, int indice, int left, int top, int width, int height,
        Qt::Alignment alineacion);
    void Cargar();
    void CargarListasSeleccion();
    void MostrarPaso();
    bool booValidarPaso();
    void cmd_Click(int p_intIndice);
    void cmdBuscar_Click();
    void cboJuego_Click();
    void lblFrase_Click(int p_intIndice);
    void MostrarRegistrosRechazados();
    void LimpiarOpciones();
    void ProcesarFichero();
    void RealizarImportacion();
    QString strMensajeImportacion(const QString& p_strClave) const;
    static QString strRellenarPuntos(const QString& p_strTexto);
    std::shared_ptr<clsFtoImportacion> formatoElegido() const;
    // Unloads the rows of an earlier build (every element but 0 and 99).
    void DescargarFilas();
    void registrar(QObject* control, const QString& nombre, int indice = -1, const char* tag = nullptr);

    bool m_booActivo = true;
    bool m_booOcupado = false;
    bool m_booInicializando = false;
    bool m_booPrimeraActivacion = false;
    int m_lngPaso = 0;

    QFrame* m_fraFondoFijo = nullptr;
    QLabel* m_lblTitulo = nullptr;
    QLabel* m_lblExplicacion = nullptr;
    QLabel* m_imgZEL = nullptr;
    QWidget* m_fraCentral = nullptr;
    QHash<int, QFrame*> m_fra;
    QLineEdit* m_txt = nullptr;
    QPushButton* m_cmdBuscar = nullptr;
    QComboBox* m_cboJuego = nullptr;
    QComboBox* m_cboFormato = nullptr;
    QHash<int, QLabel*> m_lbl;
    QLabel* m_lblFichero = nullptr;
    QLabel* m_lblTama = nullptr;
    QLabel* m_lblProgreso = nullptr;
    QHash<int, QLabel*> m_lblFrase;
    QHash<int, QRadioButton*> m_opt;
    QButtonGroup* m_grupoOpciones = nullptr;
    QLabel* m_lblNotaPaso2 = nullptr;
    QListWidget* m_lstErrores = nullptr;
    QHash<int, QPushButton*> m_cmd;

    // The counter table: elements 0 (design row) and 99 (others row) always exist.
    QWidget* m_tabla = nullptr;
    QFrame* m_shaRecCabecera = nullptr;
    QHash<int, QLabel*> m_lblEntidad;
    QHash<int, QLabel*> m_lblProcesados;
    QHash<int, QLabel*> m_lblCorrectos;
    QHash<int, QLabel*> m_lblErroneos;
    QHash<int, QLabel*> m_lblRechazados;
    QHash<int, QFrame*> m_shaRectangulo;
    QHash<int, QTableWidget*> m_grd;

    // The processing of the file and the import run of this window.
    std::unique_ptr<ProcesoImportacion> m_proceso;
};

} // namespace gimp
