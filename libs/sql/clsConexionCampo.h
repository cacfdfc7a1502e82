// One mapped column of a connection's table: its name, literal kind, key mark and the object
// property that fills it.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <array>

namespace gobj {
class clsgestorObjetos;
}

namespace gsql {

class clsConexionCampo : public kv::Object {
public:
    const QString& strNombre() const { return m_strNombre; }
    const QString& strTipo() const { return m_strTipo; }
    bool booClave() const { return m_booClave; }
    const QString& strObjeto() const { return m_strObjeto; }
    const QString& strPropiedad() const { return m_strPropiedad; }
    // "[" + name + "]", made once when the column is loaded.
    const QString& strNombreSQL() const { return m_strNombreSQL; }

    // Reads CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS from the row (trimmed, upper-cased); a kind
    // other than TXT, NUM, FEC shows "Carga de Campo" and gives false.
    bool booCargarPropiedades(const QString& conexion, const QString& tabla, const kv::Collection& fila);
    // Takes another column's object name when it is the same text: the columns of one object then
    // share it, and lookups by object name match by address. True when shared.
    bool booCompartirObjeto(const clsConexionCampo& otro)
    {
        if (m_strObjeto != otro.m_strObjeto)
            return false;
        m_strObjeto = otro.m_strObjeto;
        return true;
    }

    // The column's SQL literal for the values: NULL for an empty value; a NUM column's text must
    // be a number (else runtime error 13 is raised to the caller); TXT and FEC quoted with
    // apostrophes doubled.
    QString strValorBAS(const kv::Collection& valores, gobj::clsgestorObjetos& gestor) const;
    // The same with the column's instance found already (nullptr: looked up in the values).
    QString strValorBAS(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                        const kv::Collection* instancia) const;

private:
    QString m_strNombre;
    QString m_strNombreSQL;
    QString m_strTipo;
    bool m_booClave = false;
    QString m_strObjeto;
    QString m_strPropiedad;
};
using CampoPtr = std::shared_ptr<clsConexionCampo>;

// The instances of a statement's values or of a loaded row by object name, each looked up once
// (the first few objects; columns of other objects look theirs up each time). A name not found
// gives nullptr, so that the column's own lookup reports it.
class InstanciasValores {
public:
    explicit InstanciasValores(const kv::Collection& valores)
        : m_valores(valores)
    {
    }
    const kv::Collection* de(const QString& objeto) { return instancia(objeto).get(); }
    // The same, held by the values.
    const kv::CollectionPtr& instancia(const QString& objeto);

private:
    struct Vista {
        QString objeto;
        kv::CollectionPtr instancia;
    };
    const kv::Collection& m_valores;
    std::array<Vista, 4> m_vistas;
    std::size_t m_vistos = 0;
    kv::CollectionPtr m_otra;
};

} // namespace gsql
