// clsDefinicionObjeto: the definition rows of one object and the per-property answers built on them.
#pragma once

#include "core/Collection.h"
#include "core/Variant.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
    QString clave; // "K_" + contador, the key of its value in an output collection
};

// Where a property was last found in an instance: its position (from 1; 0 not yet) and the key
// there, held so that the same text seen again needs no comparison. Instances built alike hold
// their properties at the same places; the place before the last is kept too, for callers that
// go between two instances of one object whose writes left them in different orders.
struct PosicionVista {
    int posicion = 0;
    QString clave;
    int anterior = 0;
    QString claveAnterior;
};
// The value under a property's key (nullptr when none), as Collection::find answers it, looked
// for first at the place where it was last seen; vista follows the instance. No error.
const kv::Variant* valorVisto(const kv::Collection& p_Instancia, const QString& prop, PosicionVista& vista);

// One value of an instance's file form: its output counter and its file text.
struct EntradaFIC {
    std::int32_t contador = 0;
    QString texto;
};
using FormaFIC = std::vector<EntradaFIC>;
using FormaFICPtr = std::shared_ptr<const FormaFIC>;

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
    // Without a message: whether booCrearObjeto would now fill an instance from the defaults of
    // a run that raised no error, so showing no box; and the memory type strTipoMemoria last
    // answered for a property without an error, while its row is unchanged (nullptr when none).
    bool booCreacionSinCajas();
    const QString* tipoMemoriaSabido(const QString& prop);
    // The property's number as lngNumero answered it last without an error, while its row is
    // unchanged; none before it has been asked so (no box either way).
    const std::int32_t* numeroSabido(const QString& prop);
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
    // The file form of an instance: what booObtenerMAC_FIC adds, as (counter, text) in the same
    // order, when building it would show no box. nullptr when it would show one, when a value is an
    // object (it could change without the instance's revision moving), or when no run of
    // booObtenerMAC_FIC has yet walked the rows as they are now without a box. Kept per instance,
    // held so its address names no other, while the instance and the rows are unchanged. No message.
    FormaFICPtr formaFIC(const Instancia& p_Valores, bool alternativo);
    // formaFIC with, in etiquetadas, what propiedadesEtiquetadas answers, the rows checked once for
    // both; etiquetadas is nullptr when there is no form.
    FormaFICPtr formaFIC(const Instancia& p_Valores, bool alternativo,
                         const std::vector<PropiedadEtiquetada>*& etiquetadas);

    // After a write of one property of an instance that changed nothing but that item (its value,
    // key and place) and moved the instance's revision from antes: a form kept for the instance at
    // antes, held by no caller, is brought to the instance's revision by making that property's
    // steps again as the walk makes them; the other steps keep their texts. Otherwise nothing
    // changes, and the next formaFIC builds the form anew. No message.
    void FormaTrasEscritura(const Instancia& p_Valores, const QString& prop, std::uint64_t antes);
    // Box table of an instance: entries {PARTIDA, VALOR} keyed "K_" + box number.
    bool booObtenerTablaPartidas(const Instancia& p_Valores, const kv::CollectionPtr& p_Tabla, bool p_booTexto);
    bool booAgregarItemTablaPartidas(std::int32_t p_lngPartida, const QString& p_strValor,
                                     const kv::CollectionPtr& p_Tabla);

private:
    // Text columns answered trimmed and upper-cased, and whole-number columns, by slot.
    enum Texto : int { tTIPO, tTIPO_DATO, tTIPO_EXT, tTIPO_SAL, tMODALIDAD, tTAG, tCAMPO, tOBLIGATORIO,
                       tADMITE_NEG, tSUBPARTIDA, kTextos };
    enum Entero : int { eNUM, eLON_EXT, eLON_SAL, eCONTADOR, eCONTADOR_ALTERNATIVO, ePARTIDA, eDECIMALES,
                        kEnteros };
    // One property row and what the getters derived from it (trimmed, upper-cased texts; parsed
    // numbers; the default value), kept while the row is unchanged. Only answers that raised no
    // error are kept, so a faulty column shows its box on every call as before.
    struct Derivados {
        kv::CollectionPtr fila; // null when the item at this position is no row
        std::uint64_t revision = 0;
        std::uint32_t textosSabidos = 0;
        std::uint32_t enterosSabidos = 0;
        std::array<QString, kTextos> textos;
        std::array<std::int32_t, kEnteros> enteros {};
        std::optional<kv::Variant> valorDefecto;
        // "K_" + counter for the counter last asked (output collections are keyed so).
        QString clave;
        std::int32_t claveDe = 0;
        // Whether the row's own upper-cased CAMPO names this slot in the list: -1 not yet known.
        std::int8_t propia = -1;
        void olvidar();
    };
    // The slot table follows the property list: rebuilt when the list or its revision changes;
    // false when there is no list.
    bool ranurasAlDia();
    // The slot of a position (from 0) with its answers emptied if its row changed; none when the
    // position is out of range or holds no row. Call after ranurasAlDia().
    Derivados* ranura(int indice);
    // The position (from 0) of a property's item in the list, -1 when absent. One lookup, none for
    // the name asked last. Call after ranurasAlDia().
    int indice(const QString& prop);
    // The slot of a property; none when the property has no row.
    Derivados* derivados(const QString& prop);
    // The slot that answers for the property at a position (from 1) named prop by strPropiedad:
    // its own slot when that name finds it, otherwise whatever the name finds.
    Derivados* derivadosEn(int position, const QString& prop);
    // The row of a property (missing property: error 5).
    kv::CollectionPtr fila(const QString& prop) const;
    // The text of one column of a property's row.
    QString columna(const QString& prop, const QString& column) const;
    // The getters' rule on a resolved slot (d may be null: the row is then looked up by name).
    QString texto(Derivados* d, const QString& prop, Texto col, const QString& title);
    std::int32_t entero(Derivados* d, const QString& prop, Entero col, const QString& title);
    std::int16_t decimales(Derivados* d, const QString& prop);
    bool getterMarca(const QString& prop, Texto col, const char* mark, const QString& title);
    kv::Variant valorDefecto(Derivados* d, const QString& prop);
    // limpia, when given, is cleared unless the definition's side of the answer (the data kind, a
    // known one, and the decimals it needs) was answered without an error.
    QString valorFIC(Derivados* d, const QString& prop, const Instancia& p_Valores, bool* limpia = nullptr);
    QString mensajeTipoDesconocido(const QString& prop, const QString& kind) const;
    bool obtenerMAC(const Instancia& p_Valores, const kv::CollectionPtr& p_ColeccionMAC, bool alternativo,
                    const QString& idioma, bool impreso);

    QString m_strObjeto;
    kv::CollectionPtr m_Propiedades;
    // The slot table: one slot per item of the list it was built from, in order.
    std::vector<Derivados> m_ranuras;
    kv::CollectionPtr m_ranurasDe; // held, so its address cannot name another list
    std::uint64_t m_ranurasRevision = 0;
    QHash<QString, int> m_indices;
    // Names asked before, by the address of their text: a caller that asks again with the same
    // string (a literal, a member) is answered without hashing it. Each entry holds its string,
    // so the address cannot come to name another text while it is kept.
    struct Atajo {
        QString nombre;
        int indice = -1;
    };
    std::array<Atajo, 64> m_atajos;
    // Grows with every rebuild of the slot table.
    std::uint64_t m_ranurasGeneracion = 0;
    // The slot table's rows side by side (null where an item is no row), held by the slots: the
    // state checks read their revisions without walking the slots.
    std::vector<const kv::Collection*> m_filasRanuras;
    // The state of every row: the table's generation and each row's revision. What is kept from
    // all the rows at once is valid while mismasFilas answers true for the state noted with it.
    struct EstadoFilas {
        std::uint64_t generacion = 0; // 0: nothing noted
        std::vector<std::uint64_t> revisiones;
        // The count of changes of watched collections when the rows were last found as noted
        // (the rows are watched): while the count stays, they still are. 0: not known.
        mutable std::uint64_t cambios = 0;
    };
    void anotarFilas(EstadoFilas& estado) const;
    bool mismasFilas(const EstadoFilas& estado);
    // booCrearObjeto's defaults, in order, as the last run that raised no error and showed no box
    // added them.
    struct Defecto {
        QString campo;
        kv::Variant valor;
    };
    std::vector<Defecto> m_plantilla;
    EstadoFilas m_plantillaDe;
    bool plantillaAlDia();
    // What booObtenerMAC_FIC's walk of the rows resolved, when no definition answer in it raised an
    // error: for each row with a counter, the property's name, counter, data kind and decimals.
    // Valid while the rows are as noted; one per counter choice (plain, alternative).
    struct PasoFIC {
        QString prop;
        std::int32_t contador = 0;
        std::uint8_t clase = 0;
        std::int32_t decimales = 0;
        // The last value made into a text by this step, and its text.
        bool sabido = false;
        kv::Variant valor;
        QString texto;
        // Where the property was last found in an instance.
        PosicionVista vista;
    };
    struct PlanFIC {
        std::vector<PasoFIC> pasos;
        EstadoFilas de;
        std::uint64_t generacion = 0;
    };
    std::array<PlanFIC, 2> m_planesFIC;
    std::uint64_t m_generacionPlanes = 0;
    // File forms built from a plan, by instance. The instance is watched, not kept alive: its
    // control block stays while watched, so no other instance can come to share it.
    struct FormaGuardada {
        std::weak_ptr<kv::Collection> instancia;
        std::uint64_t revision = 0;
        std::uint64_t plan = 0;
        // Refilled for another instance once no caller holds it any more.
        std::shared_ptr<FormaFIC> forma;
    };
    std::array<FormaGuardada, 4> m_formas;
    std::size_t m_siguienteForma = 0;
    // propiedadesEtiquetadas: the list and the rows it was built from.
    std::vector<PropiedadEtiquetada> m_etiquetadas;
    EstadoFilas m_etiquetadasDe;

    // The template's items as one collection, in order, copied into a fresh instance at once;
    // built with m_plantilla and valid with it.
    kv::Collection m_prototipo;

    // How often m_etiquetadasDe has been noted; and, per counter choice, the plan generation and
    // that count when m_etiquetadasDe was last found equal to the plan's rows state: while both
    // stay, the tagged list holds wherever the plan holds.
    std::uint64_t m_etiquetadasNotas = 0;
    struct EtiquetadasComoPlan {
        std::uint64_t plan = 0;
        std::uint64_t notas = 0;
    };
    std::array<EtiquetadasComoPlan, 2> m_etiquetadasComoPlan {};
    // One step of a form made from an instance, as the walk makes it: false when the property is
    // missing or holds an object (no form then); raises the value's conversion errors.
    static bool booPasoFIC(PasoFIC& paso, const kv::Collection& valores, EntradaFIC& entrada);
    // Per counter choice, the plan generation whose step names were last found all plain ASCII.
    std::array<std::uint64_t, 2> m_planesAscii {};
    // The steps of a plan that a written property's name finds, kept by the name's text (held, so
    // its characters cannot change) for the plan's generation.
    struct PasosDePropiedad {
        QString prop;
        std::uint64_t generacion = 0;
        std::vector<std::size_t> pasos;
    };
    std::array<PasosDePropiedad, 8> m_pasosDe;
    std::size_t m_siguientesPasosDe = 0;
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
