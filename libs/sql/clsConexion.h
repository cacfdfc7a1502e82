// One named connection: its tables in load order.
#pragma once

#include "clsConexionTabla.h"
#include "core/Collection.h"

#include <QString>

namespace gobj {
class clsgestorObjetos;
}

namespace gsql {

// Statement kinds of a request.
enum TipoSQL : int { sqlINSERT = 1, sqlUPDATE = 2, sqlDELETE = 3, sqlSELECT = 4 };

class clsConexion : public kv::Object {
public:
    clsConexion();

    const QString& strNombre() const { return m_strNombre; }
    const kv::Collection& colTablas() const { return *m_colTablas; }
    // Column of the first table bound to the object and property; "".
    QString strNombreCampoBas(const QString& objeto, const QString& propiedad) const;
    // Loads the tables from the connection's rows (TABLA first); "Carga de Conexion" on errors.
    bool booCargarConexion(const QString& nombre, kv::Collection& filas);
    // Appends one statement per table; the first failing table ends the request with false.
    bool booGenerarSQL(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, kv::Collection& sentencias,
                       int p_intTipoSQL) const;
    // The INSERT or UPDATE of a one-table connection with its values bound (clsConexionTabla::
    // booEnlazarINSERT); false, silently, for any other connection or kind.
    bool booEnlazarSQL(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, SentenciaEnlazada& sentencia,
                       int p_intTipoSQL) const;
    bool booGenerarCONSULTA(const kv::Collection& valores, const kv::Collection& orden, const kv::Collection& where,
                            gobj::clsgestorObjetos& gestor, QString& sql) const;
    bool booBAS_MEM(const kv::Collection& fila, const kv::Collection& destino, gobj::clsgestorObjetos& gestor) const;
    bool booBAS_MEM(FilaAlmacenada fila, const kv::Collection& destino, gobj::clsgestorObjetos& gestor) const;
    void DisenoBaseDatos(kv::Collection& lista, const kv::Collection& externas) const;

private:
    kv::CollectionPtr m_colTablas;
    QString m_strNombre;
};
using ConexionPtr = std::shared_ptr<clsConexion>;

} // namespace gsql
