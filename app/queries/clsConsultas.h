// clsConsultas: the engine behind the query windows. What the selection boxes filter and which
// columns the result list shows are rows of the read database per window; the engine checks
// them against the window and the saved query, builds the SELECT from the filled boxes, fills the
// list with formatted values and totals, prints it, sorts it and keeps its stored order in the
// program INI.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"
#include "core/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QComboBox;
class QWidget;

namespace kvw {
class ListView;
class PrinterObject;
} // namespace kvw

namespace tercio {

// The per-window hook the engine calls during every load of the list.
class IControlConsultas {
public:
    virtual ~IControlConsultas() = default;
    // Once per load, before the first row is read.
    virtual void IniciarConsulta() = 0;
    // Once per listed row, with the row's texts keyed by column name; the hook may replace it.
    virtual void ElementoListado(kv::CollectionPtr& p_colElemento) = 0;
    // Once per load that listed rows: appends totals {"VALOR", "DESCRIPCION"[, "TIPO"]}.
    virtual void ObtenerTotalesAdicionales(kv::CollectionPtr& p_colTotales) = 0;
};

// Colours of the lists and boxes (&H00BBGGRR).
constexpr std::int32_t lngBlanco = 0x00FFFFFF;
constexpr std::int32_t lngAmarilloClaro = 0x00C0FFFF;

// The list's background as the runtime's colour number, and its change.
void ColorFondoLista(kvw::ListView* p_objListView, std::int32_t p_lngColor);
std::int32_t lngColorFondoLista(const kvw::ListView* p_objListView);

class clsConsultas {
public:
    clsConsultas();
    // Closes both connections.
    ~clsConsultas();
    clsConsultas(const clsConsultas&) = delete;
    clsConsultas& operator=(const clsConsultas&) = delete;

    // ---- Public members, set by the window before booInicializar.
    // Selection records keyed "K_" + INDICE (columns by position 1..6 and by name).
    kv::CollectionPtr colCamposSeleccion = kv::Collection::create();
    // Output records in ORDEN order, each with "COL_LIS" (list column, 0 when invisible).
    kv::CollectionPtr colCamposSalida = kv::Collection::create();
    QString strConsultaDatos;
    dao::DatabasePtr DtbLectura;
    dao::DatabasePtr DtbEscritura;
    QString strIdioma = QStringLiteral("C");
    bool booApaisado = true;
    // The program INI's file name (in the data folder).
    QString StrFicheroINI;
    QString strTituloImpreso;
    QString strTituloNumRegs;
    QString strTituloModelo;
    bool booLetraGrande = false;
    std::shared_ptr<IControlConsultas> objControlConsultas;

    // ---- Set-up (errors shown titled "Inicializar"; false when a step failed).
    // The window: its objectName is the definitions' and the INI section's key; it has the
    // registered arrays Txt, lblEstado and cmd and the property "booDesarrollo".
    bool booInicializar(QWidget* p_Form, kvw::ListView* p_objListView);
    // Fills the combo with the first column of the statement's rows (on the write database) and
    // appends the second to p_colValoresAuxiliares; selects the first entry. False after a failed
    // step ("Cargar Combo"), an empty result included.
    bool booCargarCombo(QComboBox* p_objComboBox, const QString& p_strSQL, kv::Collection* p_colValoresAuxiliares);

    // ---- The query and the list.
    // The statement of the filled boxes; false after a failure ("Generar Consulta").
    bool GenerarConsulta(QWidget* p_Form, QString& p_strSQL);
    // Runs the query and fills the list, the totals and the status line; -1 takes message PAN 62
    // for the row count. False after a failure ("Cargar ListView").
    bool booCargarListView(QWidget* p_Form, kvw::ListView* p_objListView, std::int32_t p_lngCodMen, bool p_booOrdenar);

    // ---- Printing.
    // Prints the list as a fixed-pitch report; false when the width is exceeded or a step failed.
    bool booImprimirListView(QWidget* p_Form, kvw::ListView* p_objListView);
    // The report's pages, each a list of lines, for a page of p_intFilasPagina rows; with
    // p_booAltaCalidad the header is as wide as the rows.
    QList<QStringList> paginasImpresion(
        kvw::ListView* p_objListView, int p_intFilasPagina, bool p_booAltaCalidad, const QDateTime& p_ahora);
    // The line width of the report: 170, 152 or 70 characters.
    int intAnchoLinea() const;

    // ---- Sorting.
    // Sorts the shown rows by a list column (from 1), flipping the direction at each call.
    void OrdenarList(QWidget* p_Form, kvw::ListView* p_objList, int p_intColumna);
    // Runs the sort-order dialog; an accepted order reloads the list; the order is stored.
    void OrdenarPor(QWidget* p_Form, kvw::ListView* p_objListView, std::int32_t p_lngCodMen, bool p_booOrdenar);
    // Fills colCamposOrdenarPor with the visible output columns.
    void ObtenerCamposOrdenarPor();

    // ---- Housekeeping.
    void VaciarCampos(QWidget* p_Form, kvw::ListView* p_objListView);
    bool booNUEVO(const QString& p_strOBJConsulta, const kv::CollectionPtr& p_Objeto);
    void Resize(QWidget* p_Form);

    // ---- Lookups.
    static bool booExisteCampoConsulta(
        const dao::DatabasePtr& p_Dtb, const QString& p_strConsulta, const QString& p_strCampo);
    bool booExisteCampoSeleccion(int p_intIndice) const;
    static bool booTieneTipo(const kv::Collection& p_Total);
    void CompletarTotalesAdicionales(kv::Collection& p_colTotales);

    // ---- State the screens and the tests read.
    const kv::CollectionPtr& colTotalesColumnas() const { return m_colTotalesColumnas; }
    const kv::CollectionPtr& colTotalesAdicionales() const { return m_colTotalesAdicionales; }
    const kv::CollectionPtr& colCamposOrden() const { return m_colCamposOrden; }
    const kv::CollectionPtr& colCamposOrdenarPor() const { return m_colCamposOrdenarPor; }
    std::int32_t lngNumRegistros() const { return m_lngNumRegistros; }
    bool booAnchuraExcedida() const { return m_booAnchuraExcedida; }
    int intAnchoAnterior() const { return m_intAnchoAnterior; }
    int intAltoAnterior() const { return m_intAltoAnterior; }

    // The ORDER BY part of the stored order: only sortable columns, bracketed, with ASC or DESC;
    // entries that are not are left out. "" when none is left.
    QString strOrdenSQL() const;
    // Reads the stored order of the window from the INI (section "Consultas_" + name).
    void LeerOrdenINI(const QString& p_strPantalla);
    void EscribirOrdenINI(const QString& p_strPantalla);

    // The dialog the sort order runs on (set by tests; the real dialog otherwise).
    class IDialogoOrden {
    public:
        virtual ~IDialogoOrden() = default;
        // Shows the dialog modal; false when the user cancelled; p_Orden then is untouched.
        virtual bool booMostrar(QWidget* p_Owner, const QString& p_strIdioma, const kv::CollectionPtr& p_Campos,
            kv::CollectionPtr& p_Orden, bool p_booOrdenEstablecido)
            = 0;
    };
    std::shared_ptr<IDialogoOrden> objDialogoOrden;

private:
    bool booComprobarCampos(QWidget* p_Form);
    void ConfigurarListView(QWidget* p_Form, kvw::ListView* p_objListView);
    QString strRutaINI() const;
    int intIdxColSalida(int p_intColumna) const;
    QStringList lineasCabecera(kvw::ListView* p_objListView, int p_intPagina, int p_intTotalPaginas, int p_intH,
        const QString& p_strFecha, const QString& p_strHora) const;
    QStringList lineasPie(int p_intW);
    QString strLinea(kvw::ListView* p_objListView, int p_intFila) const;

    int m_intAltoInicial = 0;
    int m_intAnchoInicial = 0;
    int m_intAltoAnterior = 0;
    int m_intAnchoAnterior = 0;
    kv::CollectionPtr m_colTotalesColumnas = kv::Collection::create();
    kv::CollectionPtr m_colTotalesAdicionales = kv::Collection::create();
    bool m_booAnchuraExcedida = false;
    std::int32_t m_lngNumRegistros = 0;
    kv::CollectionPtr m_colCamposOrden = kv::Collection::create();
    kv::CollectionPtr m_colCamposOrdenarPor = kv::Collection::create();
};

} // namespace tercio
