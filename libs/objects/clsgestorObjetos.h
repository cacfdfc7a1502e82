// clsgestorObjetos: the object manager — definitions loaded from the definitions table, the box
// index, typed instances and the texts built from them.
#pragma once

#include "clsDefinicionObjeto.h"

#include "DaoDatabase.h"
#include "core/Collection.h"
#include "core/Variant.h"

#include <QHash>
#include <QString>
#include <cstdint>


namespace gobj {

class clsgestorObjetos;

// The memory type codes a value is checked against; Otro is any other code.
enum class TipoMemoria { Otro, CUR, LNG, BOO, STR };
TipoMemoria tipoMemoria(const QString& codigo);

// The state of the definitions that a manager's answers about one object's properties come from:
// the definitions list, the object's definition, its property list and every row of it. A caller
// that keeps such answers keeps them while the state is current. Holds what it notes, so that no
// address can come to name another list.
class EstadoDefinicion {
public:
    // Whether the manager's answers about the object are still those of the noted state.
    bool vigente(const clsgestorObjetos& p_Gestor) const;

private:
    friend class clsgestorObjetos;
    kv::CollectionPtr m_objetos;
    std::uint64_t m_revisionObjetos = 0;
    DefinicionPtr m_definicion; // null when the object had no definition
    kv::CollectionPtr m_propiedades;
    std::uint64_t m_revisionPropiedades = 0;
    std::vector<std::pair<kv::CollectionPtr, std::uint64_t>> m_filas;
    // The count of changes of watched collections when the rows (watched) were last found as
    // noted: while it stays, they still are.
    mutable std::uint64_t m_cambiosFilas = 0;
};

// Members that trap run-time errors show the error's description in an information box titled as
// the member says and answer the empty value of their type; flag results then answer false.
class clsgestorObjetos : public kv::Object {
public:
    clsgestorObjetos();

    // The definitions (clsDefinicionObjeto) keyed by object name; a caller may replace them.
    const kv::CollectionPtr& Objetos() const { return m_Objetos; }
    void setObjetos(kv::CollectionPtr objetos) { m_Objetos = std::move(objetos); }

    // ---- Loading and the box index ----
    // Loads every object of the table from the open database. False when the table cannot be
    // read or any object failed to load (the messages have been shown).
    bool booCargarGestorObjetos(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);
    // Object and property registered under a box number; false (both empty) when none. No message.
    bool booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, QString& p_strObjeto,
                                              QString& p_strPropiedad) const;
    bool booExisteNumeroPartida(std::int32_t p_lngPartida) const;
    std::int32_t lngNumObjetos() const;
    // Name of the definition at a position of Objetos (from 1); "" out of range. No message.
    QString strNombreObjeto(std::int32_t p_lngNum) const;

    // ---- Metadata of a property, from its object's definition ----
    kv::Variant varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad, const Instancia& p_Objeto);
    bool booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strTag(const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t lngContador(const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strIdioma);
    // Empties the list and fills it with the property names as stored; an unknown object leaves it.
    void ObtenerListaPropiedades(const QString& p_strObjeto, const kv::CollectionPtr& p_Lista);
    // The object's properties with a tag and a positive counter (clsDefinicionObjeto::
    // propiedadesEtiquetadas); nullptr for an unknown object or when asking would raise an error.
    // No message.
    const std::vector<PropiedadEtiquetada>* propiedadesEtiquetadas(const QString& p_strObjeto) const;

    // ---- Instances ----
    // Rows {PROPIEDAD, DESCRIPCION, VALOR} of an instance, into p_Lista; the result is always Empty.
    kv::Variant ListaValores(const QString& p_strObjeto, const Instancia& p_Valores, const kv::CollectionPtr& p_Lista,
                             const QString& p_strIdioma);
    // Typed read: p_valor must hold the property's memory type (Long, Currency, Boolean, String);
    // a refusal keeps p_valor. Always answers false; refusals are told in boxes.
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, kv::Variant& p_valor,
                        const Instancia& p_Objeto);
    // Typed write: a refused value (wrong type, object not loaded, no such item) leaves the instance
    // as it was. A stored value moves its property to the end. Always answers false.
    bool AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Variant& p_valor,
                      const Instancia& p_Objeto);
    // The same for a caller that has the property's memory type from strTipoMemoria, answered
    // without error while the definitions are unchanged: the type is not asked again.
    bool AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Variant& p_valor,
                      const Instancia& p_Objeto, const QString& p_strTipoMemoria);
    // The same for a caller that keeps the property's key ready and its memory type as
    // tipoMemoria gives it: true when the value was stored. False, with nothing changed and no
    // box, when it would not be stored without one (no instance, a value of another type, no such
    // item); AsignarValor then tells why.
    bool booAsignarConocido(const kv::Collection::Key& p_Propiedad, const kv::Variant& p_valor,
                            const Instancia& p_Objeto, TipoMemoria p_Tipo);
    // The untyped write's known-type branch (AsignarValor without a type) with a ready key: true
    // when the value was stored, as that branch stores it. False, with nothing changed and no box,
    // when the definition has no known type for the property, the value is of another type, or
    // there is no instance or item; AsignarValor then runs as before.
    bool booAsignarSabido(const QString& p_strObjeto, const kv::Collection::Key& p_Propiedad,
        const kv::Variant& p_valor, const Instancia& p_Objeto);
    // The state the answers about an object's properties come from (no box, never fails).
    EstadoDefinicion estadoDefinicion(const QString& p_strObjeto) const;
    // definicion()'s lookup without its errors: null when Objetos holds no definition under the name.
    DefinicionPtr definicionSinError(const QString& p_strObjeto) const;
    // The same, answered as def() answers a name asked before while Objetos is unchanged; held by
    // Objetos, valid while it is unchanged.
    clsDefinicionObjeto* definicionVista(const QString& p_strObjeto) const;
    // Fills an existing collection with the object's properties at their default values.
    bool booCrearObjeto(const QString& p_strObjeto, const Instancia& p_Objeto);
    bool booVacio(const QString& p_strObjeto, const QString& p_strPropiedad, const Instancia& p_Objeto);
    // True with p_strKey = "K_" + counter when the property has a counter; otherwise p_strKey stays.
    bool booContador(const QString& p_strObjeto, const QString& p_strPropiedad, const Instancia& p_Objeto,
                     QString& p_strKey);
    // Writes <folder>/ZEL_<object>.TXT, one "name=value" line per property (cp1252, CR LF); silent.
    void MostrarValoresObjeto(const QString& p_strRuta, const Instancia& p_Valores, const QString& p_strObjeto);
    bool booCopiarObjeto(const QString& p_strObjeto, const Instancia& p_ObjOrigen, const Instancia& p_objDestino);
    bool booAgregarObjeto_Col(const QString& p_strObjeto, const kv::CollectionPtr& p_colObjetosOrigen,
                              const kv::CollectionPtr& p_colObjetosDestino);
    bool booAgregarObjetos(const kv::CollectionPtr& p_colDestino);

    // ---- Texts for screen, file and printed boxes ----
    bool booObtenerMAC_IMP(const Instancia& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           const kv::CollectionPtr& p_MAC_IMP, bool p_booUtilizarContadorAlternativo = false,
                           const QString& p_strIdioma = QStringLiteral("C"));
    bool booObtenerMAC_FIC(const Instancia& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           const kv::CollectionPtr& p_MAC_FIC,
                           const kv::Variant& p_booUtilizarContadorAlternativo = kv::Variant(false));
    // Items {CAMPO, VAR_XML} of the properties that feed an XML variable; null on failure.
    kv::CollectionPtr colObtenerCamposVariableXML(const QString& p_strObjeto);
    bool booAsignarVariablesXML(const QString& p_strObjeto, std::int32_t p_lngDeclaracion, const Instancia& p_colObjeto);
    bool booObtenerTablaPartidas(const Instancia& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                 const kv::CollectionPtr& p_TablaPartidas, bool p_booTexto = false);
    bool booAgregarItemTablaPartidas(std::int16_t p_lngPartida, const QString& p_strObjeto,
                                     const QString& p_strPropiedad, const Instancia& p_colValoresObjeto,
                                     const kv::CollectionPtr& p_colPartidas);

    // ---- Version of the library ----
    static std::int16_t VersionMajor() { return 1; }
    static std::int16_t VersionMinor() { return 0; }
    static std::int16_t VersionRevision() { return 0; }
    static QString VersionPath();

    // The placeholder text of an XML variable: "($" + declaration (4 digits at least) + "$" + NAME + "$)".
    static QString strMarcaVariableXML(std::int32_t p_lngDeclaracion, const QString& p_strVariable);

private:
    // The definition of an object (no Objetos: error 91; unknown object: error 5).
    DefinicionPtr definicion(const QString& p_strObjeto) const;
    // The same definition, held by Objetos; the name asked last, and any name asked before while
    // Objetos is unchanged, is answered without a lookup. Errors as definicion.
    clsDefinicionObjeto& def(const QString& p_strObjeto) const;
    // def()'s kept answers: the one under a name (null when none is kept; forgets them all when
    // Objetos changed), and keeping one found.
    clsDefinicionObjeto* defGuardada(const QString& p_strObjeto) const;
    void guardarDef(const QString& p_strObjeto, clsDefinicionObjeto* p_def) const;
    bool booCrearDefinicionObjeto(const QString& p_strObjeto, const kv::CollectionPtr& p_Filas);
    bool booAgregarIndice(std::int32_t p_lngPartida, const QString& p_strObjeto, const QString& p_strPropiedad);
    // Typed read without the always-false result: true when p_valor received the value.
    bool recuperar(const QString& p_strObjeto, const QString& p_strPropiedad, kv::Variant& p_valor,
                   const Instancia& p_Objeto);
    // The memory type the object's definition last answered for the property without an error
    // (nullptr when none): what it would answer again. No box.
    const QString* tipoSabido(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // AsignarValor's rule; p_tipo is the memory type when the caller has it.
    void asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Variant& p_valor,
                 const Instancia& p_Objeto, const QString* p_tipo);
    template <class T, class Getter>
    T getter(const QString& p_strObjeto, const QString& title, Getter get, T empty = T());

    kv::CollectionPtr m_Objetos;
    kv::CollectionPtr m_Indice;
    // def(): the names answered, for the Objetos and revision they were found in.
    mutable kv::CollectionPtr m_defsDe;
    mutable std::uint64_t m_defsRevision = 0;
    mutable QHash<QString, clsDefinicionObjeto*> m_defs;
    mutable QString m_ultimaDef;
    mutable clsDefinicionObjeto* m_ultimaDefPtr = nullptr;
};

// Whether a value has the kind a memory type code asks for ("LNG" Long, "CUR" Currency, "BOO"
// Boolean, "STR" String); any other code is not tested and accepts every value.
bool booTipoAdmitido(const QString& tipoMemoria, const kv::Variant& valor);
bool booTipoAdmitido(TipoMemoria tipo, const kv::Variant& valor);
// booVacio's test of a value read for a memory type: a zero amount or number, blank text; a flag
// or an unknown code is never empty. Raises the value's conversion error.
bool booValorVacio(const QString& tipoMemoria, const kv::Variant& valor);
bool booValorVacio(TipoMemoria tipo, const kv::Variant& valor);

} // namespace gobj
