// clsListView: a window's helper for one list view: columns from descriptors (visible or
// hidden), rows from value collections, sorting by a clicked column with a " +" / " -" mark,
// selection by number or key, the row to select after a deletion, the column layout kept in an
// INI file, and a printed listing.
#pragma once

#include "core/Collection.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

namespace kvw {
class ListView;
class PrinterObject;
}

namespace forms {

// Failures of the operations that report them show an information box titled by the operation;
// the others pass over failures and give their neutral result. Nothing throws.
class clsListView {
public:
    clsListView();
    ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    // The list's name: it prefixes the INI section names.
    QString strNombre;
    // The INI file used when the layout operations get an empty path.
    QString strFicheroConfiguracion;
    // One descriptor ("TITULO", "VISIBLE", "KEY") per column ever added, keyed by column key.
    const kv::CollectionPtr& colColumnas() const { return m_columnas; }

    void booPermitirOrdenar(bool p_booValor);
    // Attaches the control; with p_booInicializar sets report view, grid lines, whole-row
    // selection, the selection mode and sorting. Gives strFicheroConfiguracion its default.
    void Conectar(kvw::ListView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar, bool p_booMultiSelect);
    kvw::ListView* control() const { return m_control; }

    // Adds a column descriptor and, when visible, a header. Alignment 0 left, 1 right, 2 centre
    // (-1 = leave); width in twips (-1 = the control's default); icon 0 = none.
    bool booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                           bool p_booVisible, std::int32_t p_lngIcono, const QString& p_strTag);
    // Header numbers count the visible columns from 1.
    void AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion);
    void AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho);
    // Appends one row: value i belongs to column descriptor i. An icon is an image number or key.
    // p_lngForeColor is a runtime colour number, -1 for the default.
    bool booAgregarFila(const kv::Collection& p_colFila, const QString& p_strkey, const QString& p_strIcono,
                        bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico,
                        std::int32_t p_lngForeColor = -1);

    // Sorts by the clicked header (its column counted from 0, as ListView::columnClicked gives
    // it), flipping the order when it is already the sort column.
    void ColumnClick(int columnHeader);
    void OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden);

    // Append the numbers (from 1) of the selected / ticked rows.
    bool booElementosSeleccionados(kv::Collection& p_colElementos);
    bool booElementosCheckeados(kv::Collection& p_colElementos);
    void SeleccionarTodos();
    void SeleccionarFila(std::int32_t p_lngFila);
    void SeleccionarFilaPorKey(const QString& p_strkey, bool p_booSeleccionarSiempreAlgo);
    void Clear();

    // Column widths and sort state in the INI file (empty path: strFicheroConfiguracion, handed back).
    // A width is the user's when the user dragged the header's edge, or when the file holds one
    // other than the window gave the column; a column the user never sized is saved with the
    // window's width, so that the width it took to fit its contents is not taken for the user's.
    void GuardarConfiguracion(QString& p_strFichero);
    void CargarConfiguracion(QString& p_strFichero);

    // Widens the shown columns narrower than their headings (and, with p_booValores, than their
    // values); a width the user chose stays as it is.
    void AmpliarColumnasAlContenido(bool p_booValores = true);
    // Whether the user chose the width of header n (from 1).
    bool booAnchoDelUsuario(std::int32_t p_lngColumna) const;

    QString strKeyElementoSeleccionado() const;
    std::int32_t lngElementoSeleccionado();
    std::int32_t lngElementos() const;
    std::int32_t lngSigSel_AlBorrar() const;
    QString strSigKey_AlBorrar() const;

    // Prints the list as a fixed-width listing on the printer, or into p_strFichero when it is not
    // empty (cp1252, CRLF). p_colAnchos: print widths of the visible columns, or null to read them
    // from the leading number of each header's tag. p_colTitulos: extra title lines, or null.
    void Imprimir(const QString& p_strTitulo, const kv::CollectionPtr& p_colAnchos, std::int32_t p_lngOrientacion,
                  const QString& p_strFont, std::int32_t p_lngTama, const kv::CollectionPtr& p_colTitulos,
                  const QString& p_strFichero);

    // A line of the listing and whether it prints in bold.
    struct LineaListado {
        QString texto;
        bool negrita = false;
    };
    // The listing's lines as Imprimir prints them (a failing cell shows its box and is left out).
    QList<LineaListado> lineasListado(const QString& p_strTitulo, const kv::Collection& anchos,
                                      const kv::CollectionPtr& p_colTitulos);
    // The clock of the listing's date and time.
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };
    // The printer of listings that do not go to a file (the process-wide one when null).
    kvw::PrinterObject* impresora = nullptr;

private:
    QString seccionConfiguracion() const;
    QString seccionColumna(int n) const;

    // The user's sizing of header column (from 0) by dragging its edge.
    void AnchoElegido(int p_intColumna);

    QPointer<kvw::ListView> m_control;
    // The width (pixels) the window gave each header, by its key, and the keys of the headers
    // whose width the user chose.
    QHash<QString, int> m_anchoVentana;
    QSet<QString> m_anchoUsuario;
    // Watches the header for the user's dragging of a column's edge.
    QPointer<QObject> m_vigia;
    kv::CollectionPtr m_columnas;
    std::int64_t m_contadorClaves = 0;
};

} // namespace forms
