// A named connection: loading its tables and dispatching requests to them.
#include "clsConexion.h"

#include "SqlNombres.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gsql {

// Keeps the tables of one connection and passes requests on to them. booCargarConexion comes
// first, since it fills m_colTablas from the rows; booGenerarSQL then asks each table in turn for
// a statement, while binding, the list query and loading a row back into instances need a
// connection of exactly one table. The table writes the SQL or converts the row; this class picks
// the table and gathers the results.
clsConexion::clsConexion()
    : m_colTablas(kv::Collection::create())
{
}

QString clsConexion::strNombreCampoBas(const QString& objeto, const QString& propiedad) const
{
    if (m_colTablas->count() == 0)
        return {};
    return m_colTablas->item(1).toObjectAs<clsConexionTabla>()->strNombreCampoBas(objeto, propiedad);
}

// Consumes filas: neighbouring rows with the same normalised table name form one group, so rows A,
// A, B give two tables. The rows of a table must come together, as a name that returns after
// another one starts a second table object under the same key.
bool clsConexion::booCargarConexion(const QString& nombre, kv::Collection& filas)
{
    bool ok = true;
    vb::Trap t(QStringLiteral("Carga de Conexion"));
    t.step([&] {
        m_colTablas->clear();
        m_strNombre = detail::strNormalizado(nombre);
        while (ok && filas.count() > 0) {
            const QString tabla = detail::strNormalizado(vb::CStr(filas.collection(1)->item(1)));
            kv::Collection grupo;
            while (filas.count() > 0 && detail::strNormalizado(vb::CStr(filas.collection(1)->item(1))) == tabla) {
                const kv::CollectionPtr fila = filas.collection(1);
                // The pointer taken above keeps the row alive once it leaves filas. Its first
                // column is then dropped, so the column loader finds the column's name at position
                // 1.
                filas.remove(1);
                fila->remove(1);
                grupo.add(fila);
            }
            auto t2 = std::make_shared<clsConexionTabla>();
            if (!t2->booCargarTabla(m_strNombre, tabla, grupo)) {
                // Tables loaded before the refused one stay in m_colTablas, and rows of later
                // tables stay in filas.
                ok = false;
                break;
            }
            m_colTablas->add(t2, t2->strNombre());
        }
    });
    // ok carries a table's refusal and the trap a raised error; either one makes the load fail.
    return ok && t.ok();
}

bool clsConexion::booGenerarSQL(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                                kv::Collection& sentencias, int p_intTipoSQL) const
{
    bool ok = true;
    vb::Trap t(QStringLiteral("Generar SQL"));
    t.step([&] {
        // Statements already added stay in sentencias when a later table fails, so the list alone
        // does not tell success. With no tables the result is true and nothing is added.
        for (int i = 1; ok && i <= m_colTablas->count(); ++i) {
            const TablaPtr tabla = m_colTablas->item(i).toObjectAs<clsConexionTabla>();
            QString texto;
            switch (p_intTipoSQL) {
            case sqlINSERT: ok = tabla->booGenerarINSERT(valores, gestor, texto); break;
            case sqlUPDATE: ok = tabla->booGenerarUPDATE(valores, gestor, texto); break;
            case sqlDELETE: ok = tabla->booGenerarDELETE(valores, gestor, texto); break;
            case sqlSELECT: ok = tabla->booGenerarSELECT(valores, gestor, texto); break;
            default: throw vb::Error(vb::errInvalidCall);
            }
            if (ok)
                sentencias.add(texto);
        }
    });
    return ok && t.ok();
}

bool clsConexion::booEnlazarSQL(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                                SentenciaEnlazada& sentencia, int p_intTipoSQL) const
{
    // A SentenciaEnlazada holds a single SQL text, so it cannot serve several tables.
    if (m_colTablas->count() != 1)
        return false;
    const TablaPtr tabla = m_colTablas->item(1).toObjectAs<clsConexionTabla>();
    if (!tabla)
        return false;
    switch (p_intTipoSQL) {
    case sqlINSERT: return tabla->booEnlazarINSERT(valores, gestor, sentencia);
    case sqlUPDATE: return tabla->booEnlazarUPDATE(valores, gestor, sentencia);
    default: return false;
    }
}

bool clsConexion::booGenerarCONSULTA(const kv::Collection& valores, const kv::Collection& orden,
                                     const kv::Collection& where, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    if (m_colTablas->count() != 1) {
        platform::MsgBox(QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola tabla."),
                         platform::vbInformation, QStringLiteral("Desarrollo"));
        return false;
    }
    return m_colTablas->item(1).toObjectAs<clsConexionTabla>()->booGenerarCONSULTA(valores, orden, where, gestor, sql);
}

namespace {

// The one table a row loads into; null (with the box) for a connection of several tables.
TablaPtr tablaUnica(const kv::Collection& tablas)
{
    // A connection without tables is refused with the box as well.
    if (tablas.count() != 1) {
        platform::MsgBox(QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."),
                         platform::vbInformation, QStringLiteral("Desarrollo"));
        return nullptr;
    }
    return tablas.item(1).toObjectAs<clsConexionTabla>();
}

} // namespace

bool clsConexion::booBAS_MEM(const kv::Collection& fila, const kv::Collection& destino,
                             gobj::clsgestorObjetos& gestor) const
{
    // When this is null the box has been shown already, and the && below only passes the false on.
    const TablaPtr tabla = tablaUnica(*m_colTablas);
    return tabla && tabla->booBAS_MEM(fila, destino, gestor);
}

bool clsConexion::booBAS_MEM(FilaAlmacenada fila, const kv::Collection& destino, gobj::clsgestorObjetos& gestor) const
{
    const TablaPtr tabla = tablaUnica(*m_colTablas);
    return tabla && tabla->booBAS_MEM(fila, destino, gestor);
}

void clsConexion::DisenoBaseDatos(kv::Collection& lista, const kv::Collection& externas) const
{
    for (int i = 1; i <= m_colTablas->count(); ++i) {
        // A trap for each table: an error in one ends that table's entry and the next one is still
        // described.
        vb::Trap t(QStringLiteral("Diseño Base Datos"));
        t.step([&] {
            const TablaPtr tabla = m_colTablas->item(i).toObjectAs<clsConexionTabla>();
            // Both sides are compared normalised and in brackets, so " clientes " matches
            // [CLIENTES]. The return leaves the step, not the method: only this table is left out.
            for (int k = 1; k <= externas.count(); ++k)
                if (detail::strNombreSQL(vb::CStr(externas.item(k))) == tabla->strNombreSQL())
                    return;
            tabla->DisenoBaseDatos(lista);
        });
    }
}

} // namespace gsql
