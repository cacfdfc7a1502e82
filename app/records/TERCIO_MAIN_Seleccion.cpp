// Selection marks of a grid: mark conditions and the "*" mark of rows whose tax identifier is
// invalid, unless a condition exempts the row or forces the mark.
#include "TERCIO_MAIN.h"

#include "KUN_COL.h"
#include "clsValNIF.h"
#include "core/Error.h"
#include "core/vb.h"

#include "FlexGrid.h"

namespace tercio {

namespace {

kv::CollectionPtr nuevaCondicion(
    const QString& nif, std::int32_t columna, const QString& valor, const QString& codRep)
{
    auto c = kv::Collection::create();
    c->add(nif, QStringLiteral("NIF"));
    c->add(columna, QStringLiteral("FILA_CONDICION"));
    c->add(valor, QStringLiteral("VALOR_CONDICION"));
    c->add(codRep, QStringLiteral("COD_REP"));
    return c;
}

// Adds the condition under tax identifier + trimmed representative code; the first one stays.
void agregar(kv::Collection& condiciones, const kv::CollectionPtr& condicion)
{
    const QString clave = condicion->text(QStringLiteral("NIF")) + vb::Trim(condicion->text(QStringLiteral("COD_REP")));
    if (!kun::booExisteClaveColeccion(clave, &condiciones))
        condiciones.add(condicion, clave);
}

// The text of a cell of the current row, read through the grid's current column.
QString celda(roza::FlexGrid& grid, int columna)
{
    grid.setCol(columna);
    return grid.Text();
}

// True when a condition of the collection matches the row: same tax identifier and, for a
// column of 0 or more, that cell holding the condition's value (exact comparison).
bool coincide(const kv::Collection& condiciones, roza::FlexGrid& grid, const QString& nif)
{
    bool encontrado = false;
    for (const kv::Variant& v : condiciones) {
        const kv::CollectionPtr c = v.toObjectAs<kv::Collection>();
        const QString nifCondicion = vb::CStr(c->item(QStringLiteral("NIF")));
        const std::int32_t columna = c->item(QStringLiteral("FILA_CONDICION")).toLong();
        if (columna >= 0) {
            if (vb::CStr(c->item(QStringLiteral("VALOR_CONDICION"))) == celda(grid, columna)
                && nifCondicion == nif)
                encontrado = true;
        } else if (nifCondicion == nif) {
            encontrado = true;
        }
    }
    return encontrado;
}

} // namespace

bool AgregarCondicionMarca(const QString& p_strNif, kv::Collection& p_colCondiciones, std::int32_t p_lngFila,
    const QString& p_strValor, const QString& p_strCodRep, const QString& p_strSQL)
{
    vb::Trap t(QStringLiteral("Agregar Condicion Marca"));
    if (!vb::Trim(p_strNif).isEmpty())
        t.step([&] { agregar(p_colCondiciones, nuevaCondicion(p_strNif, p_lngFila, p_strValor, p_strCodRep)); });
    if (!vb::Trim(p_strSQL).isEmpty()) {
        kv::Collection filas;
        t.step([&] {
            if (!gobjBDEscritura)
                throw vb::Error(vb::errObjectNotSet);
            if (!gobjBDEscritura->booRecuperarDatosSQL(p_strSQL, filas))
                t.fail();
        });
        for (const kv::Variant& v : filas) {
            t.step([&] {
                const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
                // The query gives the tax identifier second and the representative code third.
                agregar(p_colCondiciones,
                    nuevaCondicion(vb::CStr(fila->item(2)), p_lngFila, vb::CStr(fila->item(p_lngFila)),
                        vb::CStr(fila->item(3))));
            });
        }
    }
    return t.ok();
}

bool AnadirMarca(std::int32_t p_lngColumnaNif, std::int32_t p_lngColumnaMarca, roza::FlexGrid& p_grid,
    const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Collection& p_colInstancias,
    const kv::Collection* p_colExcepciones, const kv::Collection* p_colForzadas)
{
    vb::Trap t(QStringLiteral("Añadir Marca"));
    for (int r = 1; r < p_grid.Rows(); ++r) {
        bool correcto = true;
        bool encontrado = false;
        QString nif;
        t.step([&] {
            p_grid.setRow(r);
            nif = celda(p_grid, p_lngColumnaNif);
        });
        if (p_colForzadas)
            t.step([&] {
                if (coincide(*p_colForzadas, p_grid, nif)) {
                    correcto = false;
                    encontrado = true;
                }
            });
        if (!encontrado && p_colExcepciones)
            t.step([&] {
                if (coincide(*p_colExcepciones, p_grid, nif)) {
                    correcto = true;
                    encontrado = true;
                }
            });
        if (!encontrado)
            t.step([&] {
                eg41::clsValNIF validador;
                validador.strValor(nif);
                correcto = validador.booVal_Correcto();
            });
        const QString marca = correcto ? QString() : QStringLiteral("*");
        t.step([&] {
            p_grid.setCol(p_lngColumnaMarca);
            p_grid.setText(marca);
        });
        t.step([&] {
            if (!gobjGestorObjetos)
                throw vb::Error(vb::errObjectNotSet);
            const gobj::Instancia instancia = p_colInstancias.collection(r);
            if (!instancia)
                throw vb::Error(vb::errObjectNotSet);
            // The object manager reports its own failures (its answer is always False).
            (void)gobjGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, marca, instancia);
        });
    }
    return t.ok();
}

} // namespace tercio
