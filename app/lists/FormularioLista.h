// FormularioLista: what the four list windows share. A list window shows one saved query of the
// write database in the list control, with its context labels and a column of command buttons;
// it is loaded, reloaded and positioned on a record the same way in all four, answers the list's
// row marks, print titles, Enter and double click, and runs one command at a time: while a
// command waits for a window it opened, the other commands and the close box are ignored.
#pragma once

#include "ClsAlmacenarMarcas.h"
#include "ctrlLista.h"
#include "core/Collection.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tercio {

class IGestorRed;
class Mdi;
class VentanaRegistro;

class FormularioLista : public QWidget {
    Q_OBJECT

public:
    ~FormularioLista() override;

    // ---- Public members set by the opener before the window is shown.
    QString strIdioma = QStringLiteral("C");
    kv::CollectionPtr Datos = kv::Collection::create();
    // The window's name: key of its screen definition.
    const QString strNombre;

    // Loads the window once (showing it loads it too). Failures show "Carga Formulario".
    void Cargar();
    // The command of a button, as its click runs it; ignored while another command waits.
    void cmd_Click(int p_intIndex);

    listctl::ctrlLista& lista() const { return *m_lista; }
    QPushButton* cmd(int p_intIndex) const { return m_cmd.value(p_intIndex); }
    QLabel* LblDat(int p_intIndex) const { return m_lblDat.value(p_intIndex); }
    QLabel* lblTitulo() const { return m_lblTitulo; }
    QFrame* fra() const { return m_fra; }
    // True while a command waits for a window it opened.
    bool booOcupado() const { return m_booOcupado; }
    // After a command changed the stored data (import, restore, a change of tax id) or reopened
    // the write database: the list re-reads the filer it belongs to (closing when the filer is
    // no longer stored; when the filer cannot be read, PAN 8 is shown and the list stays as it
    // is), takes the databases again, reloads its rows and keeps the selected row where it still
    // exists (else its neighbour). A reload that cannot read the rows (the database held by
    // another copy, busy or not open, a statement refused) keeps the rows and the selected row
    // on show and says why once.
    void RecargarDatosGuardados();

Q_SIGNALS:
    // The window has unloaded.
    void cerrada();

protected:
    // What differs between the four windows (the frame's table).
    struct Configuracion {
        QString strDefinicion;           // list definition of ConfigurarLista
        QString strNombreLista;          // control name of the list
        QList<int> colDependientes;      // buttons that need rows, in order of registration
        QString strNombreDependiente;    // the name passed with them
        int intDependienteMayusculas = -1; // the button passed as "CMD" instead
        QStringList colOrden;            // default order, ascending
        bool booTotales = false;         // print the total of IMPORTE_OPER
        int intMensajeRegistros = 0;     // records label, message PAN n
        bool booMarcas = true;           // answers the row marks
        bool booVaciarMarcas = true;     // empties the marks store at each reload
        int intFilasPagina = 18;
    };
    FormularioLista(const QString& p_strNombre, Configuracion p_Config, QWidget* parent);

    // ---- Building (in the window's constructor).
    QPushButton* crearCmd(int p_intIndex, const QString& p_strTexto);
    QLabel* crearLblDat(int p_intIndex, const QString& p_strTexto, int p_intFila, int p_intColumna,
                        bool p_booValor);
    QLabel* crearLbl(const QString& p_strNombre, int p_intIndex, const QString& p_strTexto, QWidget* p_padre);
    void registrar(const QString& p_strNombre, int p_intIndex, QObject* p_control);
    // Layouts the window's own controls go into.
    QVBoxLayout* columnaBotones() const { return m_botones; }
    QVBoxLayout* columnaLista() const { return m_columnaLista; }
    QVBoxLayout* pie() const { return m_pie; }

    // ---- What each window adds.
    // Load step 2: labels and the window's own set-up.
    virtual void EtiquetasVentana() {}
    // The row filter; "" for none.
    virtual QString strFiltro() const { return QString(); }
    // The keys to select at the first activation; none when the window does not position.
    virtual QList<QPair<QString, QString>> colClavesIniciales() const { return {}; }
    // The print subtitle.
    virtual QString strSubtitulo() const;
    virtual void Comando(int p_intIndex) = 0;
    // Error title of the commands.
    virtual QString strTituloComandos() const = 0;
    // The window's own reload steps after the frame's.
    virtual void TrasRecargar() {}
    // Closing by any means other than going on to another list of the chain.
    virtual void AlCerrarSinNavegar() {}
    // The window shows the rows of one filer (Datos "DECLARANTE").
    virtual bool booDeUnDeclarante() const { return false; }

    // ---- Shared steps.
    // Reload: the marks store emptied, the query rerun with its counter; fra(0) disabled meanwhile.
    // When the rows cannot be read they stay as they were and the user is told why.
    void Recargar();
    // Reload, then select the row of the key columns.
    void RecargarYPosicionar(const QList<QPair<QString, QString>>& p_Claves);
    // Reload, then select the row the list holds selected after it.
    void RecargarTrasBorrar();
    // The selected row, or null when the list is empty or nothing is selected.
    kv::CollectionPtr filaSeleccionada() const;
    // Opens an edit window, waits for it to close and hands it back (the list stays usable).
    void AbrirYEsperar(VentanaRegistro& p_Ventana);
    // Closes this window after opening the next list of the chain (no lock is released).
    void CerrarNavegando();
    // Whether the filer is stored, as the write database answers. Only that answer tells a filer
    // is gone: a read that fails (the database held by another copy or not open again, busy, a
    // statement refused) shows PAN 8 and gives false.
    bool booLeerDeclaranteGuardado(const QString& p_strNif, bool& p_booGuardado) const;
    // The filer's record, which every list window holds under "DECLARANTE".
    kv::CollectionPtr declarante() const;
    // A value of a list row as text ("" for none) and as a whole number (0 for none).
    static QString strCampo(const kv::CollectionPtr& p_Fila, const QString& p_strCampo);
    static std::int32_t lngCampo(const kv::CollectionPtr& p_Fila, const QString& p_strCampo);
    // The network manager and the main window the commands go through (error 91 without them).
    static IGestorRed& red();
    static Mdi& principal();
    // A message of group "PAN" or "GRP" in the window's language.
    QString mensaje(int p_intNumero, const QString& p_strGrupo = QStringLiteral("PAN")) const;

    listctl::ClsAlmacenarMarcas m_marcas;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PrimeraActivacion();
    void BeforeShow(kv::CollectionPtr& p_Fila, QString& p_strMarca);
    void BeforePrint();
    void KeyPress(std::int16_t& p_intTecla);

    Configuracion m_config;
    listctl::ctrlLista* m_lista;
    QLabel* m_lblTitulo;
    QFrame* m_fra;
    QGridLayout* m_datos;
    QVBoxLayout* m_botones;
    QVBoxLayout* m_columnaLista;
    QVBoxLayout* m_pie;
    QMap<int, QPushButton*> m_cmd;
    QMap<int, QLabel*> m_lblDat;
    bool m_cargada = false;
    bool m_booPrimeraActivacion = true;
    bool m_booOcupado = false;
    bool m_booNavegando = false;
};

// Replaces the item under a key of a row, keeping its position. Failures show
// "SustituirElemento".
void SustituirElemento(kv::Collection& p_Coleccion, const kv::Variant& p_Valor, const QString& p_strClave);

} // namespace tercio
