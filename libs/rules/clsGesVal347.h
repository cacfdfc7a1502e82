// Validation manager of the form 347 declaration: the rules of every record kind, the lookups
// against the bilingual lists and a small message buffer.
#pragma once

#include "GesValServicios.h"

#include "core/Collection.h"
#include "core/Currency.h"
#include "core/Error.h"

#include "clsValNIF.h"

#include <QString>
#include <cstdint>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace gesval {

// A code last looked for in a list by position: the list, the rows looked at (each held, with its
// revision then), the code as asked and the answer.
struct CodigoVisto {
    kv::CollectionPtr lista;
    std::uint64_t revision = 0;
    std::vector<std::pair<kv::CollectionPtr, std::uint64_t>> filas;
    QString codigo;
    bool encontrado = false;
};

// Every rule adds the faults it finds to the caller's error list (code, object, field, value)
// and returns false when it found any or when a run-time error occurred inside it; a run-time
// error shows its description in an information box titled after the rule, and the rule goes
// on with its next check. The lookups other than the postal-code one fail silently.
class clsGesVal347 {
public:
    clsGesVal347();

    GestorObjetosPtr goGestorObjetos() const { return m_gestor; }
    void goGestorObjetos(GestorObjetosPtr gestor) { m_gestor = std::move(gestor); }
    const QString& strOBJ_PRESENTADOR() const { return m_objPresentador; }
    void strOBJ_PRESENTADOR(const QString& v) { m_objPresentador = v; }
    const QString& strOBJ_DECLARANTE() const { return m_objDeclarante; }
    void strOBJ_DECLARANTE(const QString& v) { m_objDeclarante = v; }
    const QString& strOBJ_DECLARADO() const { return m_objDeclarado; }
    void strOBJ_DECLARADO(const QString& v) { m_objDeclarado = v; }
    const QString& strOBJ_ARRENDAMIENTO() const { return m_objArrendamiento; }
    void strOBJ_ARRENDAMIENTO(const QString& v) { m_objArrendamiento = v; }
    const QString& strOBJ_OTROS() const { return m_objOtros; }
    void strOBJ_OTROS(const QString& v) { m_objOtros = v; }
    const QString& strOBJ_TITULO() const { return m_objTitulo; }
    void strOBJ_TITULO(const QString& v) { m_objTitulo = v; }
    // The caller's lookup lists keyed by list name (held, not copied).
    kv::CollectionPtr colListas() const { return m_listas; }
    void colListas(kv::CollectionPtr listas) { m_listas = std::move(listas); }

    // Takes the caller's object manager and lists (the same objects) and the six object names
    // as given. False only after a run-time error ("Inicializar Gestor Validaciones").
    bool booInicializar(GestorObjetosPtr p_GesObj, kv::CollectionPtr p_Listas,
                        const QString& p_strObjPresentador, const QString& p_strObjDeclarante,
                        const QString& p_strObjDeclarado, const QString& p_strObjArrendamiento,
                        const QString& p_strObjOtros, const QString& p_strObjTitulo);

    // Record rules.
    bool booValidarPresentador(const kv::CollectionPtr& p_Presentador, const QString& p_strIdioma,
                               ListaErrores& p_objListaErrores);
    bool booValidarDeclarante(const kv::CollectionPtr& p_Declarante, const QString& p_strIdioma,
                              std::int16_t p_intAppRevision, ListaErrores& p_objListaErrores);
    bool booValidarDeclarado(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
                             bool p_booExisteClaveTOpe, const QString& p_strIdioma,
                             std::int16_t p_intAppRevision, ListaErrores& p_objListaErrores,
                             bool p_booAlta = true);
    bool booValidarArrendamiento(const kv::CollectionPtr& p_Arrendamiento, const kv::CollectionPtr& p_Declarado,
                                 const QString& p_strIdioma, ListaErrores& p_objListaErrores);

    // Lookups. Each takes the list itself; a missing row, a missing column or a list that is
    // not a collection makes the answer false without a message.
    bool booValidarSiglas(const kv::CollectionPtr& p_colSiglas, QString& p_strCod);
    bool booValidarCodProvincia_Situacion_2(const kv::CollectionPtr& p_colProvincias,
                                            const QString& p_strCod);
    bool booValidarTipoVia(const kv::CollectionPtr& p_colSiglas, const QString& p_strCod,
                           bool& p_booCorrecta, const QString& p_strIdioma, QString& p_strDesVia);
    bool booValidarTipoVia(const kv::CollectionPtr& p_colSiglas, const QString& p_strCod,
                           bool& p_booCorrecta, const QString& p_strIdioma);
    bool booValidarProvincia(const kv::CollectionPtr& p_colProvincias, QString& p_strProvincia,
                             bool& p_booCorrecta, QString& p_strIdioma, std::int32_t& p_lngCodProvincia,
                             bool p_booCodProvincia = false);
    bool booValidarSituacion(const kv::CollectionPtr& p_colSituacion, QString& p_strSituacion,
                             bool& p_booCorrecta, QString& p_strIdioma, std::int32_t& p_lngCodSituacion,
                             bool p_booCodSituacion = false);
    bool booValidarPais(const kv::CollectionPtr& p_colPaises, QString& p_strPais, bool& p_booCorrecta,
                        QString& p_strIdioma, std::int32_t& p_lngCodPais, bool p_booCodPais = false);
    bool booValidarProvinciaPais(const kv::CollectionPtr& p_colProvinciaPais, kv::Variant& p_varCodigo,
                                 QString& p_strDescripcion, QString& p_strIdioma,
                                 ListaErrores& p_objListaErrores);
    bool booValidarClaveOperacion(const kv::CollectionPtr& p_colClaveOper, QString& p_strClaveOper);
    bool booValidarNifsEntidades(const kv::CollectionPtr& p_colNifsEntidades, QString& p_strNif);

    // Totals and amounts.
    bool booValidarTotalesPres(const kv::CollectionPtr& p_Otros, QString& p_strIdioma,
                               ListaErrores& p_objListaErrores);
    bool booValidarTotalesDec(const kv::CollectionPtr& p_Otros, QString& p_strIdioma, bool& p_booExisteArren,
                              ListaErrores& p_objListaErrores);
    bool booValidarImportesOperacion(const kv::CollectionPtr& p_Declarado, kv::Currency p_curTotImpOper,
                                     ListaErrores& p_objListaErrores);
    bool booValidarImportesMetalico(const kv::CollectionPtr& p_Declarado, ListaErrores& p_objListaErrores);

    // Message buffer: a key already present shows a box and adds nothing.
    void AgregarMsg(const QString& p_strValor, const QString& p_strKey);
    void VaciarMsg();

protected:
    // Shared rules of the record rules (reachable by subclasses for tests).
    bool booValidarCamposObligatorios(const QString& objeto, const kv::CollectionPtr& registro,
                                      ListaErrores& errores);
    bool booComprobarNif(const QString& nif, bool& booPJ, std::int16_t revision);
    bool booPersonaFisica(const QString& nif, bool& booPF);
    bool booNifExtranjero(const QString& nif, bool& booExtranjero);
    bool booValidarNombre(const QString& nif, const QString& nombre, const QString& objeto,
                          const QString& campo, ListaErrores& errores);
    bool booValidarNombreContacto(const QString& nombreContacto, const QString& objeto,
                                  ListaErrores& errores);
    bool booValidarTipoContacto(const kv::CollectionPtr& registro, const QString& letra, const QString& objeto);
    bool booValidarTelefono(QString& telefono);
    bool booValidarCodigoPostal(const kv::CollectionPtr& lista, const QString& cp, bool& encontrado,
                                std::int32_t& codProvincia);
    bool booValidarRepresentante(const kv::CollectionPtr& registro, const QString& objeto, ListaErrores& errores);
    bool booValidarTopeImporte(const kv::CollectionPtr& registro, const QString& objeto, const QString& propiedad,
                               std::int32_t codigo, ListaErrores& errores);
    bool booValidarClaveOperacionDE(const kv::CollectionPtr& declarante, ListaErrores& errores);
    bool booValidarTipoOperacion(QString& tipo, ListaErrores& errores);
    // The buffer's text under "K_" + code, "" when there is none.
    QString strObtenerMsg(std::int32_t codigo) const;

private:
    // Typed reads through the object manager; a refused read leaves the empty value.
    QString leerTexto(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& registro);
    std::int32_t leerLong(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& registro);
    kv::Currency leerImporte(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& registro);
    // A list of colListas by name: a missing name is error 5, a value that is no collection
    // gives none (the lookup then fails).
    kv::CollectionPtr lista(const QString& nombre) const;
    // Operation, amount and accrual-year checks of a declared party, run inside its trap.
    void ValidarOperacionDeclarado(vb::Trap& trap, const kv::CollectionPtr& declarado,
                                   const kv::CollectionPtr& declarante, bool existeClaveTOpe,
                                   ListaErrores& errores);
    // The analysis of a tax id (as given) at a revision. The rules ask several questions of one
    // party's tax id: the last analysis is kept for the next that asks for the same text and
    // revision, unless it ran into a run-time error, whose message a new analysis shows again.
    const eg41::clsValNIF& analisisNif(const QString& nif, std::int16_t revision);
    // Adds one error and marks the trap failed.
    static void Agregar(vb::Trap& trap, ListaErrores& errores, std::int32_t codigo,
                        const QString& objeto, const QString& campo, const QString& valor = {});

    GestorObjetosPtr m_gestor;
    QString m_objPresentador;
    QString m_objDeclarante;
    QString m_objDeclarado;
    QString m_objArrendamiento;
    QString m_objOtros;
    QString m_objTitulo;
    kv::CollectionPtr m_listas;
    kv::Collection m_mensajes;
    std::optional<eg41::clsValNIF> m_analisisNif;
    QString m_analisisNifTexto;
    std::int16_t m_analisisNifRevision = 0;
    // The lists last found by name in colListas, kept while colListas is the same collection at
    // the same revision (the collection held, so that its address cannot be reused).
    struct ListaVista {
        QString nombre;
        kv::CollectionPtr listas;
        std::uint64_t revision = 0;
        kv::CollectionPtr lista;
    };
    mutable std::array<ListaVista, 4> m_listasVistas;
    mutable std::size_t m_siguienteListaVista = 0;
    // The description booValidarProvinciaPais last found: the list, the row under the code and
    // the column compared, each held and checked by revision, and the description trimmed.
    struct DescripcionVista {
        kv::CollectionPtr lista;
        std::uint64_t revisionLista = 0;
        kv::CollectionPtr fila;
        std::uint64_t revisionFila = 0;
        kv::Variant codigo;
        QString columna;
        QString texto;
        QString textoOtroIdioma;
    };
    std::optional<DescripcionVista> m_descripcionVista;
    CodigoVisto m_claveOperacionVista;
public:
    // A lookup of booValidarProvincia, booValidarSituacion or booValidarPais that ended without a
    // run-time error: what was asked, the list and every row looked at (each held and checked by
    // revision), and the answer. Rentals mostly share a few provinces and situations.
    struct BusquedaVista {
        kv::CollectionPtr lista;
        std::uint64_t revision = 0;
        std::vector<std::pair<kv::CollectionPtr, std::uint64_t>> filas;
        bool porCodigo = false;
        QString idioma;
        QString nombre; // asked by description
        std::int32_t codigo = 0; // asked by code
        bool encontrado = false;
        QString nombreHallado;
        std::int32_t codigoHallado = 0;
    };

private:
    std::optional<BusquedaVista> m_provinciaVista;
    std::optional<BusquedaVista> m_situacionVista;
    std::optional<BusquedaVista> m_paisVista;
};

} // namespace gesval
