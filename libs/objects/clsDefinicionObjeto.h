// clsDefinicionObjeto: the definition rows of one object and the per-property answers built on them.
#pragma once

#include "core/Collection.h"
#include "core/Variant.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace gobj {

// An object instance: a keyed collection of typed values, one per property, keyed by property name.
using Instancia = kv::CollectionPtr;

// A property that goes to an output record: its name as stored, its tag (trimmed, upper case, not
// empty) and its positive output counter.
struct PropiedadEtiquetada {
    QString nombre;
    QString tag;
    std::int32_t contador = 0;
};

// Holds the rows of one object of the definitions table, in ORDEN order, each a keyed collection of
// column texts keyed by upper-cased column name. Every member but ObtenerListaPropiedades traps its
// run-time errors: the error's description is shown in an information box titled as the member
// says, and the member answers the empty value of its type ("", 0, false).
class clsDefinicionObjeto : public kv::Object {
public:
    clsDefinicionObjeto();

    const QString& strObjeto() const { return m_strObjeto; }
    void setStrObjeto(const QString& name) { m_strObjeto = name; }
    const kv::CollectionPtr& Propiedades() const { return m_Propiedades; }
    void setPropiedades(kv::CollectionPtr rows) { m_Propiedades = std::move(rows); }

    // Fills an existing collection with the default value of every property (title "Crear Objeto").
    bool booCrearObjeto(const Instancia& p_Objeto);
    // Adds one row under its CAMPO; a missing or repeated CAMPO is refused (title "Cargar Propiedad").
    bool booCargarPropiedad(const kv::CollectionPtr& p_Fila);

    std::int32_t lngNumero(const QString& prop);
    std::int32_t lngLongitudExterna(const QString& prop);
    std::int32_t lngLongitudSalida(const QString& prop);
    std::int32_t lngContador(const QString& prop);
    std::int32_t lngContadorAlternativo(const QString& prop);
    QString strTipoMemoria(const QString& prop);
    QString strTipoDato(const QString& prop);
    QString strTipoExterno(const QString& prop);
    QString strTipoSalida(const QString& prop);
    QString strModalidad(const QString& prop);
    QString strTag(const QString& prop);
    // CAMPO of the row at a position (from 1), trimmed and upper-cased.
    QString strPropiedad(std::int16_t position);
    bool booObligatorio(const QString& prop);
    bool booAdmiteNegativo(const QString& prop);
    // DES_EUS for the language "E" (trimmed, any case), DES_CAS otherwise; as stored.
    QString strDescripcion(const QString& prop, const QString& idioma);
    // Typed default from VAL_DEF by the memory type; "" (a text) for an unknown type or a failure.
    kv::Variant varValorDefecto(const QString& prop);
    // Empties the list and fills it with every CAMPO as stored, in order. Errors are skipped silently.
    void ObtenerListaPropiedades(const kv::CollectionPtr& p_Lista);
    // The properties with a tag and a positive counter, in order, as strTag and lngContador answer
    // them; kept while the rows are unchanged. nullptr when any of those answers would raise an
    // error: the caller then asks property by property, so the errors show as before. No message.
    const std::vector<PropiedadEtiquetada>* propiedadesEtiquetadas();
    std::int32_t lngPartida(const QString& prop);
    bool booSubPartida(const QString& prop);
    std::int16_t intDecimales(const QString& prop);

    // Value texts of a property of an instance: screen and printed form, file field, box table.
    QString strValorPAN(const QString& prop, const Instancia& p_Valores, const QString& idioma);
    QString strValorFIC(const QString& prop, const Instancia& p_Valores);
    QString strValorTablaPartidas(const QString& prop, const Instancia& p_Valores, bool p_booValorRenta);
    // Texts of an instance keyed "K_" + counter (printed form / file). Add to the given collection.
    bool booObtenerMAC_IMP(const Instancia& p_Valores, const kv::CollectionPtr& p_ColeccionMAC,
                           bool alternativo, const QString& idioma);
    bool booObtenerMAC_FIC(const Instancia& p_Valores, const kv::CollectionPtr& p_ColeccionMAC, bool alternativo);
    // Box table of an instance: entries {PARTIDA, VALOR} keyed "K_" + box number.
    bool booObtenerTablaPartidas(const Instancia& p_Valores, const kv::CollectionPtr& p_Tabla, bool p_booTexto);
    bool booAgregarItemTablaPartidas(std::int32_t p_lngPartida, const QString& p_strValor,
                                     const kv::CollectionPtr& p_Tabla);

private:
    // What the getters derive from one row (trimmed, upper-cased texts; parsed numbers; the
    // default value), kept while the row is unchanged. Only answers that raised no error are
    // kept, so a faulty column shows its box on every call as before.
    struct Derivados {
        kv::CollectionPtr fila; // holds the row, so its address names it while kept
        std::uint64_t revision = 0;
        QHash<const char*, QString> textos;
        QHash<const char*, std::int32_t> enteros;
        std::optional<kv::Variant> valorDefecto;
    };
    // The kept answers of a property's row (emptied when the row changed); none when the
    // property has no row.
    Derivados* derivados(const QString& prop);
    Derivados* derivados(const kv::CollectionPtr& row);
    // The row of a property (missing property: error 5).
    kv::CollectionPtr fila(const QString& prop) const;
    // The text of one column of a property's row.
    QString columna(const QString& prop, const QString& column) const;
    QString getterTexto(const QString& prop, const char* column, const QString& title);
    std::int32_t getterEntero(const QString& prop, const char* column, const QString& title);
    bool getterMarca(const QString& prop, const char* column, const char* mark, const QString& title);
    QString mensajeTipoDesconocido(const QString& prop, const QString& kind) const;
    bool obtenerMAC(const Instancia& p_Valores, const kv::CollectionPtr& p_ColeccionMAC, bool alternativo,
                    const QString& idioma, bool impreso);

    QString m_strObjeto;
    kv::CollectionPtr m_Propiedades;
    std::unordered_map<const kv::Collection*, Derivados> m_derivados;
    // propiedadesEtiquetadas: the list and the state of the rows it was built from.
    std::vector<PropiedadEtiquetada> m_etiquetadas;
    const kv::Collection* m_etiquetadasDe = nullptr;
    std::uint64_t m_etiquetadasRevision = 0;
    // The rows' state: grows with every change of the property list or of any row.
    std::uint64_t revisionFilas() const;
};

using DefinicionPtr = std::shared_ptr<clsDefinicionObjeto>;

// Reference to a collection given by a caller; no collection is runtime error 91.
kv::Collection& coleccion(const kv::CollectionPtr& c);
// Whole number of a definition column: trimmed digits with an optional sign (a decimal part with
// "." or "," rounds half to even); anything else, the empty text included, is error 13; beyond
// 32 bits error 6.
std::int32_t lngEnteroTexto(const QString& text);
// The runtime's standard text of a value, blanks at both ends removed.
QString strTextoValor(const kv::Variant& value);

} // namespace gobj
