// The SQL manager: connections from INTERFACES_BAS tying object properties to table columns,
// the statements and queries built from instances, rows mapped back, and the expected design.
#pragma once

#include "clsConexion.h"
#include "core/Collection.h"

#include <QString>
#include <array>

namespace gbd {
class clsInterfazAlmacDAO36;
}
namespace gobj {
class clsgestorObjetos;
}

namespace gsql {

class clsGestorConexSQL : public kv::Object {
public:
    clsGestorConexSQL();

    // Tables left out of the expected design (empty unless a caller fills it).
    const kv::CollectionPtr& colTablasExternas() const { return m_colTablasExternas; }
    void setColTablasExternas(kv::CollectionPtr c) { m_colTablasExternas = std::move(c); }
    // What the load reads: columns, table, sort columns and conditions (storage condition form).
    const kv::CollectionPtr& CARGA_Conexiones_Campos() const { return m_campos; }
    void setCARGA_Conexiones_Campos(kv::CollectionPtr c) { m_campos = std::move(c); }
    const kv::CollectionPtr& CARGA_Conexiones_Tablas() const { return m_tablas; }
    void setCARGA_Conexiones_Tablas(kv::CollectionPtr c) { m_tablas = std::move(c); }
    const kv::CollectionPtr& CARGA_Conexiones_Campos_Orden() const { return m_orden; }
    void setCARGA_Conexiones_Campos_Orden(kv::CollectionPtr c) { m_orden = std::move(c); }
    const kv::CollectionPtr& CARGA_Conexiones_Opciones() const { return m_opciones; }
    void setCARGA_Conexiones_Opciones(kv::CollectionPtr c) { m_opciones = std::move(c); }

    // Loads every connection through the storage interface's booRecuperarDatos; false when the
    // read or any connection failed (connections loaded before a failure stay).
    bool booCargarConexiones(gbd::clsInterfazAlmacDAO36& p_InterfazAlmacenamiento);

    // Query over a one-table connection with conditions and sort order.
    bool booGenerarCONSULTA(const QString& p_strConexion, const kv::Collection& p_Valores,
                            const kv::Collection& p_CamposOrden, const kv::Collection& p_CamposWhere,
                            gobj::clsgestorObjetos& p_GestorObjetos, QString& p_strSQL);
    // One statement per table appended to p_SQL.
    bool booGenerarINSERT(const QString& p_strConexion, const kv::Collection& p_Datos,
                          gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL);
    bool booGenerarSELECT(const QString& p_strConexion, const kv::Collection& p_Datos,
                          gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL);
    bool booGenerarUPDATE(const QString& p_strConexion, const kv::Collection& p_Datos,
                          gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL);
    bool booGenerarDELETE(const QString& p_strConexion, const kv::Collection& p_Datos,
                          gobj::clsgestorObjetos& p_GestorObjetos, kv::Collection& p_SQL);
    // The INSERT (sqlINSERT) or UPDATE (sqlUPDATE) of a one-table connection with its values
    // bound, storing what the statement text stores; false, with nothing shown, when the text
    // must be built instead (clsConexionTabla::booEnlazarINSERT).
    bool booEnlazarSQL(const QString& p_strConexion, const kv::Collection& p_Datos,
                       gobj::clsgestorObjetos& p_GestorObjetos, SentenciaEnlazada& p_Sentencia, int p_intTipoSQL);

    // The expected design: {TABLA, CAMPOS} per table of every connection (emptied first).
    void DisenoBaseDatos(kv::Collection& p_Lista);

    // One stored row of a one-table connection into the instances of p_MEM.
    bool booBAS_MEM(const QString& p_strConexion, const kv::Collection& p_BAS, const kv::Collection& p_MEM,
                    gobj::clsgestorObjetos& p_GestorObjetos);
    // The same from the row's stored values (clsConexionTabla::booBAS_MEM).
    bool booBAS_MEM(const QString& p_strConexion, FilaAlmacenada p_BAS, const kv::Collection& p_MEM,
                    gobj::clsgestorObjetos& p_GestorObjetos);

    // Column the connection's first table binds to the object and property; "" (silent).
    QString strNombreCampoBas(const QString& p_strConexion, const QString& p_strObjeto, const QString& p_strPropiedad);

    int lngNumConexiones() const { return m_colConexiones->count(); }

private:
    template <class Fila>
    bool cargarFila(const QString& conexion, const Fila& fila, const kv::Collection& destino,
                    gobj::clsgestorObjetos& gestor);
    bool booGenerarSQLConexion(const QString& conexion, const kv::Collection& datos, gobj::clsgestorObjetos& gestor,
                               kv::Collection& sql, int tipo);

    kv::CollectionPtr m_colTablasExternas;
    kv::CollectionPtr m_campos;
    kv::CollectionPtr m_tablas;
    kv::CollectionPtr m_orden;
    kv::CollectionPtr m_opciones;
    kv::CollectionPtr m_colConexiones;

    // Connections found last under a name (loads, and bound statements, alternate between a few),
    // while the connections are unchanged (the list and each connection held, so no address can
    // name another).
    struct ConexionVista {
        QString nombre;
        kv::CollectionPtr de;
        std::uint64_t revision = 0;
        ConexionPtr conexion;
    };
    struct ConexionesVistas {
        std::array<ConexionVista, 4> vistas;
        std::size_t siguiente = 0;
        // The connection found under this very name in these connections, unchanged since; null
        // when none is kept.
        const ConexionPtr* hallada(const QString& p_strNombre, const kv::CollectionPtr& p_Conexiones) const
        {
            for (const ConexionVista& v : vistas)
                if (v.conexion && p_Conexiones && v.de == p_Conexiones && v.revision == p_Conexiones->revision()
                    && v.nombre.size() == p_strNombre.size()
                    && (v.nombre.constData() == p_strNombre.constData() || v.nombre == p_strNombre))
                    return &v.conexion;
            return nullptr;
        }
        void recordar(const QString& p_strNombre, const kv::CollectionPtr& p_Conexiones, const ConexionPtr& p_Conexion)
        {
            vistas[siguiente] = ConexionVista { p_strNombre, p_Conexiones, p_Conexiones->revision(), p_Conexion };
            siguiente = (siguiente + 1) % vistas.size();
        }
    };
    // Row loads find theirs by the normalised name; bound statements by the name as given.
    ConexionesVistas m_conexionesVistas;
    ConexionesVistas m_conexionesEnlazadas;
};

} // namespace gsql
