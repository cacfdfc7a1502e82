// ctrlLista: the program's list control. It shows the rows of one query over the write database
// page by page in a list view, with a record count, buttons for search, sort order and printing,
// and a paging bar; its host window gives it the databases, the list's name, a filter and an
// order, reads the selected row, and answers its events through the callbacks below.
#pragma once

#include "NucleoLista.h"
#include "frmListaBuscar.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;

namespace kvw {
class ListView;
class PrinterObject;
class DialogoImpresora;
} // namespace kvw

namespace listctl {

class VistaListView;
class frmListaOrdenar;

class ctrlLista : public QWidget {
    Q_OBJECT

public:
    explicit ctrlLista(QWidget* parent = nullptr);
    ~ctrlLista() override;

    // ---- Loading.
    // Runs the query again (p_booActualizarConsulta) or refills the page on show; with
    // p_booActualizarContador the list turns to its first page.
    void CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador = false);
    // Empties the list view; the query and the page stay.
    void Clear();

    // ---- Properties. Enabled is the widget's own (isEnabled / setEnabled).
    bool VisibleNReg() const { return m_visibleNReg; }
    void setVisibleNReg(bool p_booVisibleNReg);
    // 0 default, 11 hourglass (the runtime's pointer numbers).
    std::int16_t MousePointer() const { return m_mousePointer; }
    void setMousePointer(std::int16_t valor);
    std::int16_t Index() const { return m_index; }
    void setIndex(std::int16_t valor) { m_index = valor; }
    // Runtime colour numbers (&H00BBGGRR; system colours from &H80000000 keep the style's colour).
    std::int32_t ForeColor() const { return m_foreColor; }
    void setForeColor(std::int32_t valor);
    std::int32_t BackColor() const { return m_backColor; }
    void setBackColor(std::int32_t valor);
    const QList<ControlListaPtr>& Definicion() const { return m_nucleo.Definicion(); }
    dao::DatabasePtr BDRead() const { return m_nucleo.BDRead; }
    void setBDRead(const dao::DatabasePtr& db) { m_nucleo.BDRead = db; }
    dao::DatabasePtr BDWrite() const { return m_nucleo.BDWrite; }
    void setBDWrite(const dao::DatabasePtr& db) { m_nucleo.BDWrite = db; }
    QString strSQLSelect() const { return m_nucleo.strSQLSelect; }
    void setStrSQLSelect(const QString& texto) { m_nucleo.strSQLSelect = texto; }
    // The host's filter: a condition without the word "where".
    QString strSQLWhere() const { return m_nucleo.strSQLWhere; }
    void setStrSQLWhere(const QString& texto) { m_nucleo.strSQLWhere = texto; }
    // Size of the list view in twips (its preferred size; the control's layout may stretch it).
    std::int32_t WidthLista() const { return m_widthLista; }
    void setWidthLista(std::int32_t twips);
    std::int32_t HeightLista() const { return m_heightLista; }
    void setHeightLista(std::int32_t twips);
    // Rows per page; 0 derives them from the list's first height.
    std::int32_t FilasPagina() const { return m_nucleo.FilasPagina; }
    void setFilasPagina(std::int32_t filas) { m_nucleo.FilasPagina = filas; }
    // "C"/"CAS" Spanish, "E"/"EUS" Basque (any case); set it before ConfigurarLista.
    QString Idioma() const { return m_nucleo.Idioma(); }
    void setIdioma(const QString& idioma);

    // ---- Columns, selection and positioning.
    void ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla = QStringLiteral("DefGListas"));
    // Turns to the page of row p_lngNum (from 1) and selects it.
    void SeleccionarFilaLista(std::int32_t p_lngNum);
    // Selects the first row whose key fields hold the values (null or empty: the selected row).
    void Posicionar(const kv::CollectionPtr& p_colValores = nullptr);
    const QStringList& colClaves() const { return m_nucleo.colClaves; }
    void setColClaves(const QStringList& claves) { m_nucleo.colClaves = claves; }
    // The selected row and its neighbours, keyed by field name (a neighbour is null at an end).
    kv::CollectionPtr colElementoSeleccionado() const { return m_nucleo.colElementoSeleccionado; }
    void setColElementoSeleccionado(const kv::CollectionPtr& c) { m_nucleo.colElementoSeleccionado = c; }
    kv::CollectionPtr colElementoSiguiente() const { return m_nucleo.colElementoSiguiente; }
    void setColElementoSiguiente(const kv::CollectionPtr& c) { m_nucleo.colElementoSiguiente = c; }
    kv::CollectionPtr colElementoAnterior() const { return m_nucleo.colElementoAnterior; }
    void setColElementoAnterior(const kv::CollectionPtr& c) { m_nucleo.colElementoAnterior = c; }
    static void ModificarCampoElementoSel(kv::Collection& p_colSeleccion, const QString& p_strClave,
                                          const QString& p_strValor)
    {
        NucleoLista::ModificarCampoElementoSel(p_colSeleccion, p_strClave, p_strValor);
    }
    void InicializarColeccionSeleccion(kv::Collection& p_colSeleccion) const
    {
        m_nucleo.InicializarColeccionSeleccion(p_colSeleccion);
    }
    // Rows of the open query (0 without rows).
    std::int32_t lngNumRegistros() const { return m_nucleo.lngNumRegistros(); }
    // Caption before the record count.
    QString strNumRegistros() const;
    void setStrNumRegistros(const QString& texto);

    // ---- The host window and the controls switched with the list (off while it has no rows).
    QWidget* objFormulario() const { return m_formulario; }
    void setObjFormulario(QWidget* ventana) { m_formulario = ventana; }
    // The host's control by name and array index (-1: not part of an array).
    void AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex);

    // ---- Sort order (program INI file, section "CONF_" + list name).
    kv::CollectionPtr Orden() { return m_nucleo.Orden(); }
    void setOrden(const kv::CollectionPtr& orden) { m_nucleo.setOrden(orden); }
    bool booEstablecerOrden(const QString& p_strCampo, const kv::CollectionPtr& p_colOrden = nullptr,
                            const QString& p_strTipoOrden = QStringLiteral("ASC"))
    {
        return m_nucleo.booEstablecerOrden(p_strCampo, p_colOrden, p_strTipoOrden);
    }
    QString FicheroINI() const { return m_nucleo.FicheroINI; }
    void setFicheroINI(const QString& fichero) { m_nucleo.FicheroINI = fichero; }
    static QString INI_strLeerString(const QString& p_fichero, const QString& p_seccion, const QString& p_entrada,
                                     const QString& p_defecto)
    {
        return NucleoLista::INI_strLeerString(p_fichero, p_seccion, p_entrada, p_defecto);
    }
    static std::int16_t INI_intEscribirString(const QString& p_fichero, const QString& p_seccion,
                                              const QString& p_entrada, const QString& p_valor)
    {
        return NucleoLista::INI_intEscribirString(p_fichero, p_seccion, p_entrada, p_valor);
    }

    // ---- Buttons of the top row.
    bool VisibleBuscar() const { return m_visibleBuscar; }
    void setVisibleBuscar(bool visible);
    bool VisibleOrdenar() const { return m_visibleOrdenar; }
    void setVisibleOrdenar(bool visible);
    bool VisibleImprimir() const { return m_visibleImprimir; }
    void setVisibleImprimir(bool visible);

    // ---- Printing (set by the host in BeforePrint).
    QString strTituloImpresion;
    QString strSubTituloImpresion;
    QString strTituloModelo;
    std::int16_t intTamanoFuenteImpresion = 0;
    // 0 landscape, anything else portrait.
    std::int32_t TipoImpresion = 0;
    // Texts naming the fields (strOrigenDato) whose columns get a printed total; null: none.
    kv::CollectionPtr colTotalesImpresion;
    // The printer the listing goes to (the process-wide one when null).
    kvw::PrinterObject* impresora = nullptr;
    // The printers the user chooses from before a listing is printed (the installed ones and the
    // PDF printer); with one or none nothing is asked.
    std::function<QStringList()> impresoras;
    // The clock of the listing's date and time.
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

    // Saves the column layout, closes an open search window and lets go of the query; run by the
    // host when its window unloads (and by the destructor when the host did not).
    void Terminar();

    // ---- Events. Parameters are the caller's variables: a handler that changes one changes
    // what the control does (a KeyAscii of 0 swallows the key; BeforeShow may change or empty the
    // row and gives its mark, "*" or "@").
    std::function<void(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)> MouseUp;
    std::function<void(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)> MouseMove;
    std::function<void(std::int16_t& Button, std::int16_t& Shift, float& x, float& y)> MouseDown;
    std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)> KeyUp;
    std::function<void(std::int16_t& KeyAscii)> KeyPress;
    std::function<void(std::int16_t& KeyCode, std::int16_t& Shift)> KeyDown;
    std::function<void()> DblClick;
    std::function<void()> Click;
    std::function<void()> BeforePrint;
    std::function<void(kv::CollectionPtr& p_colItem, QString& p_strMarca)> BeforeShow;
    std::function<void()> ItemSelChange;
    // A load that could not read its rows (the rows of the last load that worked stay on show);
    // without a handler the control's standard message reports it.
    std::function<void(const vb::Error& p_Error, NucleoLista::CausaFallo p_Causa)> ErrorCargarDatos;

    // ---- What the buttons do (also for tests and keyboard shortcuts of the host).
    void cmdBuscar_Click();
    void cmdOrden_Click();
    void cmdImprimirLista_Click();
    // Shows the sort dialog and returns when it is closed; tests replace it to act for the user.
    std::function<void(frmListaOrdenar&)> mostrarOrdenar;
    // Shows the printer choice and returns when it is closed; tests replace it to act for the user.
    std::function<void(kvw::DialogoImpresora&)> mostrarImpresora;

    // ---- Parts of the control.
    kvw::ListView* lsvLista() const { return m_lista; }
    QAbstractButton* cmdBuscar() const { return m_cmdBuscar; }
    QAbstractButton* cmdOrden() const { return m_cmdOrden; }
    QAbstractButton* cmdImprimirLista() const { return m_cmdImprimir; }
    QAbstractButton* cmdPrimero() const { return m_cmdPrimero; }
    QAbstractButton* cmdAnterior() const { return m_cmdAnterior; }
    QAbstractButton* cmdSiguiente() const { return m_cmdSiguiente; }
    QAbstractButton* cmdUltimo() const { return m_cmdUltimo; }
    QLineEdit* txtPag() const { return m_txtPag; }
    QFrame* fraBotonera() const { return m_fraBotonera; }
    QFrame* franumreg() const { return m_franumreg; }
    // lblNReg(0) the caption, lblNReg(1) the count.
    QLabel* lblNReg(int indice) const { return indice == 0 ? m_lblNReg0 : m_lblNReg1; }
    // The open search window (null when none is open).
    frmListaBuscar* ventanaBusqueda() const { return m_buscar; }
    // The list's logic (page, current row, statement).
    const NucleoLista& nucleo() const { return m_nucleo; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ActualizarEstado();
    void DeshabilitarControlLista();
    void HabilitarControlLista();
    void HabilitarControlesDependientes(bool habilitar);
    void EncuadrarControlLista();
    void MostrarPagina();
    void lsvLista_ItemClick(QTreeWidgetItem* elemento);
    void Paginar(void (NucleoLista::*paso)());
    void BusquedaPedida(int estado);
    void BusquedaTerminada();
    void ImprimirLista(const kv::CollectionPtr& registros);
    bool teclaLista(QEvent* evento);
    bool ratonLista(QEvent* evento);
    void informar(const char* operacion) const;

    NucleoLista m_nucleo;
    std::unique_ptr<VistaListView> m_vista;
    kvw::ListView* m_lista = nullptr;
    QWidget* m_filaSuperior = nullptr;
    QFrame* m_franumreg = nullptr;
    QLabel* m_lblNReg0 = nullptr;
    QLabel* m_lblNReg1 = nullptr;
    QAbstractButton* m_cmdBuscar = nullptr;
    QAbstractButton* m_cmdOrden = nullptr;
    QAbstractButton* m_cmdImprimir = nullptr;
    QFrame* m_fraBotonera = nullptr;
    QAbstractButton* m_cmdPrimero = nullptr;
    QAbstractButton* m_cmdAnterior = nullptr;
    QAbstractButton* m_cmdSiguiente = nullptr;
    QAbstractButton* m_cmdUltimo = nullptr;
    QLineEdit* m_txtPag = nullptr;
    QPointer<frmListaBuscar> m_buscar;
    QPointer<QWidget> m_formulario;

    bool m_visibleNReg = true;
    bool m_visibleBuscar = true;
    bool m_visibleOrdenar = true;
    bool m_visibleImprimir = true;
    std::int16_t m_mousePointer = 0;
    std::int16_t m_index = 0;
    std::int32_t m_foreColor = static_cast<std::int32_t>(0x80000008u);
    std::int32_t m_backColor = static_cast<std::int32_t>(0x8000000Fu);
    std::int32_t m_widthLista = 7000;
    std::int32_t m_heightLista = 1700;
    QString m_captionNReg;
    bool m_captionPropio = false;
    bool m_booTerminado = false;
    // The list is switched off (no rows) or shows a single page: the next load with rows
    // switches it on again.
    bool m_booRestaurarLista = false;
    struct ControlDependiente {
        QString nombre;
        std::int16_t indice;
    };
    QList<ControlDependiente> m_dependientes;
    // The control itself changes the list view's selection (no row click then).
    int m_programatico = 0;
    bool m_reenviandoTecla = false;

    // Search state, kept between openings of the search window.
    QString m_textoBusqueda;
    std::int16_t m_indexCampo = 0;
    std::int16_t m_indexCoincidir = 0;
};

} // namespace listctl
