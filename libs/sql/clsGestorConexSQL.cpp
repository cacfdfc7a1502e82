// The SQL manager: loading the connections and the public requests.
#include "clsGestorConexSQL.h"

#include "SqlNombres.h"
#include "clsInterfazAlmacDAO36.h"
#include "core/Error.h"
#include "core/vb.h"

namespace gsql {

namespace {


// Each text is added without a key, so its place in the braces is its only index, counted from 1;
// the position of a name in the lists below therefore matters.
kv::CollectionPtr texts(std::initializer_list<const char*> items)
{
    auto c = kv::Collection::create();
    for (const char* s : items)
        c->add(QString::fromLatin1(s));
    return c;
}

} // namespace

// The field order is a contract with the loaders: booCargarConexiones reads CONEXION as item 1 and
// strips it, and the last five names are the row layout that booCargarTabla expects. Sorting by
// CONEXION first makes the rows of one connection adjacent, which the grouping in
// booCargarConexiones relies on.
clsGestorConexSQL::clsGestorConexSQL()
    : m_colTablasExternas(kv::Collection::create())
    , m_campos(texts({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"}))
    , m_tablas(texts({"INTERFACES_BAS"}))
    , m_orden(texts({"CONEXION", "TABLA", "CAMPO"}))
    , m_opciones(kv::Collection::create())
    , m_colConexiones(kv::Collection::create())
{
}

// Replaces the loaded connections with those read from storage, one clsConexion per run of rows
// with the same normalized name. It stops at the first connection that fails, and those added
// before it stay in the collection.
bool clsGestorConexSQL::booCargarConexiones(gbd::clsInterfazAlmacDAO36& p_InterfazAlmacenamiento)
{
    bool ok = true;
    vb::Trap t(QStringLiteral("Cargar Conexiones"));
    t.step([&] {
        m_colConexiones->clear();
        kv::Collection filas;
        // The old connections are already cleared here, so a failed read leaves the manager with
        // none. The return leaves only the lambda; ok carries the failure out.
        if (!p_InterfazAlmacenamiento.booRecuperarDatos(*m_campos, *m_tablas, *m_opciones, *m_orden, filas)) {
            ok = false;
            return;
        }
        // Each pass takes the name from the first row and then moves rows from the front while it
        // matches, so at least one row goes per pass and the loop ends. Rows named A, A, B give a
        // group of two, then a group of one.
        while (ok && filas.count() > 0) {
            const QString nombre = detail::strNormalizado(vb::CStr(filas.collection(1)->item(1)));
            kv::Collection grupo;
            while (filas.count() > 0 && detail::strNormalizado(vb::CStr(filas.collection(1)->item(1))) == nombre) {
                // The row is held by its own pointer before it leaves filas, since it is still
                // edited and handed to the group.
                const kv::CollectionPtr fila = filas.collection(1);
                filas.remove(1);
                // Drops the CONEXION value, so a row of seven values reaches the connection with
                // six, starting at TABLA.
                fila->remove(1);
                grupo.add(fila);
            }
            auto conexion = std::make_shared<clsConexion>();
            if (!conexion->booCargarConexion(nombre, grupo)) {
                ok = false;
                break;
            }
            // Added only once fully loaded, under the name the connection itself reports; the
            // lookups by name in the other methods use this key.
            m_colConexiones->add(conexion, conexion->strNombre());
        }
    });
    // Both tests are needed: ok records failures reported by a return value, while an error that
    // cuts the step short leaves ok true.
    return ok && t.ok();
}

// Common path of the four statement requests below, which differ only in tipo and in the title of
// their trap. The result starts as false, so an error before the connection answers counts as
// failure.
bool clsGestorConexSQL::booGenerarSQLConexion(const QString& conexion, const kv::Collection& datos,
                                              gobj::clsgestorObjetos& gestor, kv::Collection& sql, int tipo)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Generar SQL"));
    t.step([&] {
        const ConexionPtr c = m_colConexiones->item(conexion).toObjectAs<clsConexion>();
        ok = c->booGenerarSQL(datos, gestor, sql, tipo);
    });
    return ok;
}

bool clsGestorConexSQL::booGenerarINSERT(const QString& p_strConexion, const kv::Collection& p_Datos,
                                         gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Generar INSERT"));
    t.step([&] { ok = booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlINSERT); });
    return ok;
}

bool clsGestorConexSQL::booGenerarSELECT(const QString& p_strConexion, const kv::Collection& p_Datos,
                                         gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Generar SELECT"));
    t.step([&] { ok = booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlSELECT); });
    return ok;
}

bool clsGestorConexSQL::booGenerarUPDATE(const QString& p_strConexion, const kv::Collection& p_Datos,
                                         gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Generar UPDATE"));
    t.step([&] { ok = booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlUPDATE); });
    return ok;
}

bool clsGestorConexSQL::booGenerarDELETE(const QString& p_strConexion, const kv::Collection& p_Datos,
                                         gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Generar DELETE"));
    t.step([&] { ok = booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, sqlDELETE); });
    return ok;
}

// Yields a single text instead of a collection of statements. If the connection lookup fails,
// p_strSQL keeps what the caller had in it, so the result must be checked first.
bool clsGestorConexSQL::booGenerarCONSULTA(const QString& p_strConexion, const kv::Collection& p_Valores,
                                           const kv::Collection& p_CamposOrden, const kv::Collection& p_CamposWhere,
                                           gobj::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Generar CONSULTA"));
    t.step([&] {
        const ConexionPtr c = m_colConexiones->item(p_strConexion).toObjectAs<clsConexion>();
        ok = c->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
    });
    return ok;
}

// Uses no trap and looks the name up with find, so an unknown connection is a plain false and the
// caller can fall back to the text statement.
bool clsGestorConexSQL::booEnlazarSQL(const QString& p_strConexion, const kv::Collection& p_Datos,
                                      gobj::clsgestorObjetos& p_GestorObjetos, SentenciaEnlazada& p_Sentencia,
                                      int p_intTipoSQL)
{
    if (!m_colConexiones)
        return false;
    if (const ConexionPtr* c = m_conexionesEnlazadas.hallada(p_strConexion, m_colConexiones))
        return (*c)->booEnlazarSQL(p_Datos, p_GestorObjetos, p_Sentencia, p_intTipoSQL);
    const kv::Variant* v = m_colConexiones->find(p_strConexion);
    // A missing name, a value that is not an object and an object of another kind all end as the
    // null tested next.
    const ConexionPtr c = v && v->isObject() ? v->toObjectAs<clsConexion>() : nullptr;
    if (!c)
        return false;
    // Only a connection that was found is remembered, so a failed name is looked up again on the
    // next call.
    m_conexionesEnlazadas.recordar(p_strConexion, m_colConexiones, c);
    return c->booEnlazarSQL(p_Datos, p_GestorObjetos, p_Sentencia, p_intTipoSQL);
}

void clsGestorConexSQL::DisenoBaseDatos(kv::Collection& p_Lista)
{
    vb::Trap t(QStringLiteral("Diseño Base Datos"));
    t.step([&] { p_Lista.clear(); });
    // The list is emptied once, before the loop, because every connection adds to the same list,
    // in load order.
    for (int i = 1; i <= m_colConexiones->count(); ++i)
        t.step([&] { m_colConexiones->item(i).toObjectAs<clsConexion>()->DisenoBaseDatos(p_Lista, *m_colTablasExternas); });
}

// One body for both row forms, text collection and stored values; Fila only selects the matching
// booBAS_MEM of the connection.
template <class Fila>
bool clsGestorConexSQL::cargarFila(const QString& conexion, const Fila& fila, const kv::Collection& destino,
                                   gobj::clsgestorObjetos& gestor)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("BAS->MEM"));
    t.step([&] {
        // The name is remembered as the caller spelled it, so a hit saves the normalizing as well
        // as the lookup on each row loaded.
        if (const ConexionPtr* vista = m_conexionesVistas.hallada(conexion, m_colConexiones)) {
            ok = (*vista)->booBAS_MEM(fila, destino, gestor);
            return;
        }
        // Normalized the same way as when the connections were loaded, so that the name matches
        // their keys.
        const ConexionPtr c = m_colConexiones->item(detail::strNormalizado(conexion)).toObjectAs<clsConexion>();
        if (c)
            m_conexionesVistas.recordar(conexion, m_colConexiones, c);
        ok = c->booBAS_MEM(fila, destino, gestor);
    });
    return ok;
}

bool clsGestorConexSQL::booBAS_MEM(const QString& p_strConexion, const kv::Collection& p_BAS,
                                   const kv::Collection& p_MEM, gobj::clsgestorObjetos& p_GestorObjetos)
{
    return cargarFila(p_strConexion, p_BAS, p_MEM, p_GestorObjetos);
}

// The span is only a view: the caller's values must stay alive and unchanged until the call
// returns.
bool clsGestorConexSQL::booBAS_MEM(const QString& p_strConexion, FilaAlmacenada p_BAS, const kv::Collection& p_MEM,
                                   gobj::clsgestorObjetos& p_GestorObjetos)
{
    return cargarFila(p_strConexion, p_BAS, p_MEM, p_GestorObjetos);
}

// Any error on the way, such as a failed lookup, becomes an empty name with no trap involved, so
// callers must treat an empty result as "no column".
QString clsGestorConexSQL::strNombreCampoBas(const QString& p_strConexion, const QString& p_strObjeto,
                                             const QString& p_strPropiedad)
{
    try {
        return m_colConexiones->item(p_strConexion).toObjectAs<clsConexion>()->strNombreCampoBas(p_strObjeto,
                                                                                                 p_strPropiedad);
    } catch (...) {
        return {};
    }
}

} // namespace gsql
