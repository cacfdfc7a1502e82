// clsControladorGrid: lists the instances of an object in a grid. It queries a one-table
// connection with the host's conditions, turns each row into an instance, fills one grid line per
// instance through the screen interface of the object, selects again the row whose key the host
// remembered, switches the host's dependent controls, and prints the grid as a plain listing.
#pragma once

#include "FlexGrid.h"
#include "core/Collection.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace gbd {
class clsInterfazAlmacDAO36;
}
namespace gobj {
class clsgestorObjetos;
}
namespace gsql {
class clsGestorConexSQL;
}

namespace roza {

class clsGestorPantallas;

// One line of a printed listing: its text and whether it prints bold.
struct LineaListado {
    bool booNegrita = false;
    QString strTexto;
    friend bool operator==(const LineaListado&, const LineaListado&) = default;
};

class clsControladorGrid : public kv::Object {
public:
    clsControladorGrid();
    ~clsControladorGrid() override;

    // Instances of the last load, in query order, without keys (replaced by every load).
    const kv::CollectionPtr& Datos() const { return m_Datos; }
    void setDatos(kv::CollectionPtr datos) { m_Datos = std::move(datos); }
    // Language of headers and values ("C" Spanish, "E" Basque).
    QString strIdioma = QStringLiteral("C");

    // ---- Configuration; these members ignore their own failures.
    void ValoresSeleccion_ADD(const kv::Variant& p_varValor);
    void ValoresSeleccion_RESET();
    // Column counted from 1, width in twips (0 hides it), the grid's alignment code.
    void AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion);
    // A condition on a property of the listed object; without a stored field name, Inicializar
    // looks it up in the connection.
    void AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando, const kv::Variant& p_varValor,
                              const QString& p_strCampo = QString());
    // Removes the first condition on exactly that property.
    void RemoveCondicionConsulta(const QString& p_strCampoItem);
    // A control of the host, by registered name and array index (negative: no array), enabled
    // only while the grid has rows.
    void AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex);
    // Position (from 1, in the object's definition order) of a property identifying the row to
    // select after a load.
    void AddCampoSeleccion(std::int16_t p_intNumero);

    // Keeps the managers, window, connection, listed object and grid; completes the conditions'
    // stored field names and applies the column settings. Failures show "Inicialización del Grid
    // ..." or "Columnas del grid".
    void Inicializar(std::shared_ptr<clsGestorPantallas> p_GestorPantallas,
                     std::shared_ptr<gsql::clsGestorConexSQL> p_GestorConexionesSQL,
                     std::shared_ptr<gbd::clsInterfazAlmacDAO36> p_GestorAlmacenamiento,
                     std::shared_ptr<gobj::clsgestorObjetos> p_GestorObjetos, QWidget* p_Form,
                     const QString& p_strConexion, const QString& p_strItem, const QString& p_strIdioma,
                     FlexGrid* p_Grid);

    // Number of loaded instances; the grid's selected row (its position in Datos).
    std::int32_t lngFilas() const;
    std::int32_t lngFilaSeleccionada() const;

    // Reloads Datos and the grid in the order given (the SQL manager's sort-list form), selects
    // the remembered row (scrolled to the top when asked and not visible) and switches the
    // dependent controls. A query that fails leaves an empty grid. Always returns Empty.
    kv::Variant CargarGrid(const kv::Collection& p_CamposOrden, bool p_booFilaTopRow = false);
    // Fills a grid from instances: one line each, headers from the object's descriptions, the
    // first data row selected. Failures show "Cargar Grid" and the next step runs.
    kv::Variant CargarFlexGrid(FlexGrid* p_Grid, const kv::CollectionPtr& p_Datos, gobj::clsgestorObjetos& p_GestorObjetos,
                               const QString& p_strObjeto, const QString& p_strIdioma);
    // Selects data row n (from 1) as a whole row; failures are ignored.
    static void SeleccionarFilaGrid(FlexGrid* p_Grid, std::int32_t p_lngNum);

    // Prints the instances as a fixed-pitch listing on the default printer: title block, header
    // of descriptions, one numbered line each and the totals of the named amount properties.
    // The grid's column widths (0 leaves a column out) and alignments shape the columns.
    // Failures show "Cargar Grid" and the print job is still ended. Always returns Empty.
    kv::Variant ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, FlexGrid* p_Grid,
                                 const kv::CollectionPtr& p_Datos, gobj::clsgestorObjetos& p_GestorObjetos,
                                 const QString& p_strObjeto, const QString& p_strIdioma,
                                 const kv::Collection& p_colTotales, bool p_booHorizontal, std::int32_t p_lngTama = 7);
    // The lines ImprimirFlexGrid prints, in order (failures show "Cargar Grid").
    QList<LineaListado> ListadoFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2, FlexGrid* p_Grid,
                                        const kv::CollectionPtr& p_Datos, gobj::clsgestorObjetos& p_GestorObjetos,
                                        const QString& p_strObjeto, const QString& p_strIdioma,
                                        const kv::Collection& p_colTotales);

private:
    void ConfigurarColumnasGrid();
    bool booCargarLista(kv::Collection& p_colDestino, const kv::Collection& p_CamposOrden);
    std::int32_t lngBuscarFilaSeleccion() const;
    void HabilitarControlesDependientes(bool p_booHabilitar);
    // A record collection holding one instance under the listed object's name.
    kv::CollectionPtr registro(const kv::CollectionPtr& instancia) const;

    kv::CollectionPtr m_Datos;
    kv::CollectionPtr m_colColumnas;
    kv::CollectionPtr m_colCondicionesConsulta;
    kv::CollectionPtr m_colControlesDependientes;
    QList<std::int16_t> m_colCamposSeleccion;
    QList<kv::Variant> m_colValoresSeleccion;

    std::shared_ptr<clsGestorPantallas> m_objGestorPantallas;
    std::shared_ptr<gsql::clsGestorConexSQL> m_objGestorConexionesSQL;
    std::shared_ptr<gbd::clsInterfazAlmacDAO36> m_objGestorAlmacenamiento;
    std::shared_ptr<gobj::clsgestorObjetos> m_objGestorObjetos;
    QPointer<QWidget> m_objForm;
    QPointer<FlexGrid> m_objGrid;
    QString m_strConexion;
    QString m_strItem;
};

} // namespace roza
