// clsImportador: the program's side of an import of declaration data (input format GZT2001). The
// import manager hands it every line of the file: validation builds typed filers, declared
// parties and rentals from the lines' record maps, completes them, gathers declared parties and
// rentals under their filer, runs the declaration rules into the import's error tree and marks
// the records; storing then writes what validation kept.
#pragma once

#include "clsGesImportacion.h"
#include "clsGestorMarcas.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "core/Collection.h"
#include "core/Error.h"
#include "core/PackedCollection.h"
#include "core/Variant.h"

#include <QHash>
#include <QString>
#include <array>
#include <deque>
#include <cstdint>
#include <vector>
#include <memory>
#include <optional>
#include <span>

namespace tercio {

// Key under which validation leaves, in a declared party's record map, the key of its validated
// instance in the filer's "DECLARADOS": the grouping key, or the running number of an ungrouped
// party. Storing finds the instance by it, so both passes agree on one key.
inline const QString kClaveDeclaradoValidado = QStringLiteral("CLAVE_DECLARADO");

// Every member traps its run-time errors: a box with the information icon titled as the member
// says shows the description, the member goes on with its next step and answers false.
class clsImportador : public gimp::IAppImportacion {
public:
    // "C" Spanish, "E" Basque.
    QString strIdioma = QStringLiteral("C");

    // ---- Contract with the import manager ----

    // A processing run starts: the state of an earlier run is dropped, so a file processed twice
    // by one object gives the same instances (no amount is added twice).
    void CargarFormato(QString& p_strFicheroFormato) override;
    // The program has no special records: always false, nothing changed.
    bool booIdentificarRegistrosEspeciales(const QString& p_strReg, QString& p_strFormato, bool& p_booFtoPersonalizado,
        QString& p_strFicheroFormato) override;
    // Validates one line of an entity (title "Validar Datos Importacion"): true when the line had
    // no correction, no rule error and no trapped error; a rejected line answers true.
    bool booValidar(const gimp::clsRegistroImp& p_Datos, const QString& p_strObjeto,
        gimp::clsGesImportacion& p_objGestorImportacion, QString& p_strClave, QString& p_strClavePadre,
        bool& p_booRechazar, bool& p_booExiste, kv::CollectionPtr& p_colModificaciones) override;
    // Stores one line (title "Importar Datos "): a filer line its filer (one already stored is
    // reported in p_colErrores) and its import mark; a declared-party line its validated instance
    // and, for a grouped party, the rentals gathered under it ("replace" first deletes the filer's
    // stored parties, once); a rental line nothing. False for a later line of a grouped party and
    // for a party without a validated instance (reported). A record that cannot be stored raises
    // its error to the manager, which ends the run and has it undone.
    bool booImportar(const gimp::clsRegistroImp& p_Datos, const QString& p_strObjeto,
        const gimp::clsRegistroImp& p_colDatosSiguiente, QString& p_strEntidadSiguiente, bool& p_boolSiguienteTratado,
        bool& p_booReemplazar, bool& p_booImportable, kv::CollectionPtr& p_colErrores) override;

    // The run's one transaction on the write database: begun before the first record, committed
    // after the last one or rolled back after a failure.
    bool booLeeDatosSiguiente() const override { return false; }
    bool booTieneAntesDeImportar() const override { return true; }
    void AntesDeImportar() override;
    void DespuesDeImportar(bool p_booCorrecto) override;

    // ---- Record assembly ----

    // Fills a typed instance from a record map: each property whose "K_" + counter is in the map
    // takes its text as the property's memory type asks (an amount tagged exactly "IMP" has two
    // implied decimals). A text that does not convert keeps the property's value and makes the
    // answer false (box "Obtener Objeto desde MAC").
    bool booObtenerObjetoDesdeMAC(
        const kv::Collection& colMAC, const kv::CollectionPtr& colObjeto, const QString& strObjeto);
    // Adds an instance (or, with booNuevo, a new empty collection) under the trimmed key, without
    // key when it is empty. False without a box when the key is there already (nothing added);
    // false when no instance was given (an empty collection is added all the same).
    bool booAgregarObjeto(kv::Collection& colDestino, bool booNuevo, const QString& strClave,
        const kv::CollectionPtr& objObjeto = nullptr);
    // The collection under the key; null when missing or not a collection. No box.
    static kv::CollectionPtr objObtenerObjeto(const kv::Collection& colOrigen, const QString& strClave);
    static kv::CollectionPtr objObtenerObjeto(const kv::Collection& colOrigen, const kv::Collection::Key& clave);
    // One property's value straight from a record map: by its counter, or (booContador false) by
    // the first "C" + n entry of its tag whose key the map holds. Texts come trimmed; a missing
    // value is empty. No box.
    static kv::Variant varObtenerValor(
        const kv::Collection& colMAC, const QString& strObjeto, const QString& strPropiedad, bool booContador);
    // True when the declared party's instance holds its rentals ("ARRENDAMIENTOS").
    static bool booExistenArrendamientos(const kv::CollectionPtr& colDeclarado);

    // ---- Formatting of imported records ----

    // Full form: formatted name and contact, contact type ("D", "P" or "O") and declaration type;
    // short form (a 3-value map): tax id and name from values 2 and 3.
    bool booDarFormatoDeclarante(const kv::Collection& colMAC, const kv::CollectionPtr& colDeclarante,
        bool booFormaCorta, const kv::CollectionPtr& colOtros);
    // Full form: tax ids, representative code and name field, place and operation type;
    // booRepresentante tells whether the name belongs to a represented party. Short form (a
    // 5-value map): tax id, representative code, operation number and name.
    // What the full form reads of the representative's and the other data's instances, when it
    // was read from a party's line instead (booTextosDeLinea): REG_DECLARADO's NIF_DDO, NIF_REP
    // and NOMBRE, OTROS' OPERACION_SEG and ARREN_LOCAL. An instance not made is not written.
    struct TextosDeLinea {
        std::optional<std::array<QString, 3>> reg;
        std::optional<std::array<QString, 2>> otros;
    };
    bool booDarFormatoDeclarado(const kv::Collection& colMAC, const kv::CollectionPtr& colDeclarado,
        bool& booRepresentante, bool booFormaCorta, const kv::CollectionPtr& colRegDeclarado,
        const kv::CollectionPtr& colOtros, const TextosDeLinea* p_Textos = nullptr);
    // Province name and situation description of a rental.
    bool booDarFormatoArrendamiento(const kv::Collection& colMAC, const kv::CollectionPtr& colArrendamiento);
    // The description of a code in a lookup list in a language; false when none is found.
    static bool booObtenerDescripcionLista(
        const QString& strLista, const QString& strCodigo, const QString& strIdioma, QString& strDescripcion);

    // ---- State, read by storing and by tests ----

    // Accepted filers by tax id, each holding "DECLARADOS" (its parties by grouping key, each
    // perhaps holding "ARRENDAMIENTOS"). Of a large file, all but the latest parties are kept
    // packed (kv::PackedCollection): objObtenerObjeto gives the collection a packed one stands for.
    const kv::CollectionPtr& colDeclarantesValidados() const { return m_colDeclarantesValidados; }
    std::int32_t lngContadorValidacion() const { return m_lngContadorValidacion; }

protected:
    kv::CollectionPtr m_colDeclarantesValidados = kv::Collection::create();
    // Tax id + representative code of the foreign parties met under the current filer.
    kv::CollectionPtr m_colClavesExtranjeros = kv::Collection::create();
    // Storing's state: the grouping keys of the parties written for the current filer, its tax
    // id, whether its old parties were deleted, and the running numbers of ungrouped parties.
    kv::CollectionPtr m_colDeclaradosImportados = kv::Collection::create();
    QString m_strNifDeclaranteActual;
    bool m_booDeclaradosBorrados = false;
    std::int32_t m_lngContadorValidacion = 0;
    std::int32_t m_lngContadorImportacion = 0;

private:
    kv::CollectionPtr objDeclaranteDeLinea(const kv::CollectionPtr& p_mapaDeclarante);
    // The filer's tax id last read from a filer's map, kept while that map and the object's
    // definition are unchanged (a filer's parties follow it line after line).
    struct NifDeMapa {
        std::weak_ptr<kv::Collection> mapa;
        std::uint64_t revision = 0;
        const gobj::clsgestorObjetos* gestor = nullptr;
        gobj::EstadoDefinicion estado;
        QString nif;
    };
    NifDeMapa m_nifDeMapa;
    // The validated filer last found under a tax id, kept while the validated filers' collection
    // is the same and unchanged (it holds the same filer under that id then).
    struct DeclaranteHallado {
        std::weak_ptr<kv::Collection> validados;
        std::uint64_t revision = 0;
        QString nif;
        std::weak_ptr<kv::Collection> declarante;
    };
    DeclaranteHallado m_declaranteHallado;
    // The filer's tax id of a filer map as a party line compares it (in capitals, trimmed), kept
    // while the map is the same and unchanged.
    struct ClaveDeMapa {
        std::weak_ptr<kv::Collection> mapa;
        std::uint64_t revision = 0;
        QString clave;
    };
    ClaveDeMapa m_claveDeMapa;
    const QString& claveDeclaranteDeMapa(const kv::CollectionPtr& p_mapaDeclarante);
    // The branches of booValidar; a branch that ends the line early gives its result.
    std::optional<bool> ValidarDeclarante(const gimp::clsRegistroImp& p_Registro, const kv::Collection& p_Datos,
        gimp::clsGesImportacion& p_Gestor,
        const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
        const kv::CollectionPtr& p_colModificaciones, vb::Trap& p_t, bool& p_booError);
    std::optional<bool> ValidarDeclarado(const gimp::clsRegistroImp& p_Registro, gimp::clsGesImportacion& p_Gestor,
        const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar,
        const kv::CollectionPtr& p_colModificaciones, vb::Trap& p_t, bool& p_booError);
    std::optional<bool> ValidarArrendamiento(const gimp::clsRegistroImp& p_Registro,
        gimp::clsGesImportacion& p_Gestor,
        const QString& p_strClave, const QString& p_strClavePadre, bool& p_booRechazar,
        const kv::CollectionPtr& p_colModificaciones, vb::Trap& p_t, bool& p_booError);
    // Records the mark in the instance's MARCA and, under "K_1031", "K_1032" or "K_1033", in the
    // line's record map (title "Actualizar Marca Error").
    bool booActualizarMarcaError(const QString& strObjeto, const kv::CollectionPtr& colInstancia,
        const gimp::clsRegistroImp& colDatos, const QString& strMarca);
    // The rule errors of a line: the mark of the first error whose mark is not "*" (or the last
    // one asked) recorded, then every error listed under the line's group.
    void InformarErrores(const QString& p_strObjeto, const kv::CollectionPtr& p_Instancia,
        const gimp::clsRegistroImp& p_Datos, gerr::clsListaErrores& p_Lista, const clsGestorMarcas& p_Marcas,
        gimp::clsGesImportacion& p_Gestor, const QString& p_strClave);
    // The caption of error-tree group n in the import's language, "GRP" message + ": ". The
    // captions found are kept for the run (the messages do not change during it).
    QString grupo(std::int32_t p_n);
    // Why a line is rejected: message n of group "IMP" in the program's language.
    QString motivo(std::int32_t p_n) const;
    struct Rotulo {
        std::int32_t numero;
        QString idioma;
        QString texto;
    };
    std::vector<Rotulo> m_rotulos;
    // The groups of a declared-party line (made once per line) and of a rental line.
    void AsegurarGruposDeclarado(gimp::clsGesImportacion& p_Gestor, const QString& p_strClave);
    void AgregarGrupoArrendamiento(gimp::clsGesImportacion& p_Gestor, const QString& p_strClave,
        const QString& p_strClavePadre, const QString& p_strReferencia);
    // Drops everything validation and storing kept.
    void Vaciar();
    // The branches of booImportar.
    bool booImportarDeclarante(const kv::Collection& p_Datos, kv::Collection& p_colErrores);
    bool booImportarDeclarado(
        const gimp::clsRegistroImp& p_Registro, bool p_booReemplazar, kv::Collection& p_colErrores);

    // The current filer as stored (read at its first declared party) and whether this object
    // began the run's transaction.
    kv::CollectionPtr m_colDeclaranteActual;
    bool m_booTransaccion = false;
    // The tax id read from the current filer as stored (the collection it was read from): that
    // instance is only read while its parties are stored, so a read that answered gives the same
    // answer again. An empty answer (a refused read among them) is read again each time.
    kv::CollectionPtr m_colNifDeclarante;
    QString m_strNifDeclarante;
    // The current filer's validated parties as last found: the lookup's answer while the validated
    // filers (the same collection), the filer's tax id and the filer's instance are unchanged.
    struct DeclaradosHallados {
        kv::CollectionPtr validados;
        std::uint64_t revisionValidados = 0;
        QString nif;
        kv::CollectionPtr declarante;
        std::uint64_t revisionDeclarante = 0;
        kv::CollectionPtr declarados;
    };
    DeclaradosHallados m_declaradosHallados;
    kv::CollectionPtr declaradosValidados();
    // A party's save data (the party and the filer under their names), kept for the run: its two
    // values set for each party while nothing else changed it since (its revision then).
    kv::Collection m_datosDeclarado;
    std::uint64_t m_revisionDatosDeclarado = 0;
    kv::Collection& datosDeclarado(const kv::CollectionPtr& declarado);
    // While the run holds its transaction, operation numbers follow on from save to save (the
    // scope of registro::NumeracionSeguida, held without naming it here).
    std::shared_ptr<void> m_numeracion;
    // While the run holds the transaction it began, the saves open no savepoints of their own: a
    // save that fails ends the run, which is undone as a whole (registro::TransaccionDeCorrida).
    std::shared_ptr<void> m_corrida;
    // The working instances of a declared-party line (REG_DECLARADO, OTROS), made again per line.
    kv::CollectionPtr m_colRegDeclaradoTrabajo;
    kv::CollectionPtr m_colOtrosTrabajo;
    // A filer's validated parties are kept packed while no line works on them (a large file keeps
    // one per party line): the parties the lines took or made are noted, latest last, and all but
    // the latest are packed at the start of a call once nobody else holds them; a lookup unpacks a
    // packed one in its place.
    struct DeclaradoEnUso {
        std::weak_ptr<kv::Collection> declarados;
        QString clave;
        std::weak_ptr<kv::Collection> declarado;
    };
    std::deque<DeclaradoEnUso> m_declaradosEnUso;
    std::vector<DeclaradoEnUso> m_declaradosEsperando;
    bool m_booDeclaradosMuchos = false; // a party was packed: from then on only the latest few stay unpacked
    kv::PackedCollection::Layouts m_formasDeclarados;
    void NotarDeclaradoEnUso(
        const kv::CollectionPtr& p_declarados, const QString& p_strClave, const kv::CollectionPtr& p_declarado);
    void EmpaquetarDeclarados();
    // A filer's parties' key, made ready once: every party line looks it up.
    const kv::Collection::Key m_claveDeclarados { QStringLiteral("DECLARADOS") };

    // The latest declared-party line validated: its key, the party's name, its filer line's key
    // and whether the line's error-tree groups were made. A rental line hangs under the latest line
    // handed to the declared parties, so no earlier one is asked for again.
    struct LineaDeclarado {
        QString clave;
        QString nombre;
        QString clavePadre;
        bool grupos = false;
    };
    LineaDeclarado m_lineaDeclarado;
    // Where the filer's tax id stood among the fields of the last party line read as it is.
    std::size_t m_indiceNifDeclarante = 0;
    // The latest party line when it has that key; null otherwise.
    LineaDeclarado* lineaDeclarado(const QString& p_strClave);

    // A line read without its map: the layout's fields (ClsFormato::camposMAC) and the line. The
    // map's value under a field's key is that field's text of the line; a key no field has raises
    // error 5, as reading the map would.
    struct LineaLeida {
        const gfic::ClsFormato::CamposMAC* campos = nullptr;
        QString texto;
        // p_indice, when given, is where the key was found last (looked at first) and is set to
        // where it is found now.
        QString valor(const QString& p_strClave, std::size_t* p_indice = nullptr) const;
        // The characters of the field at a place (from 1) of the layout; null where the map's
        // text would be null.
        QStringView vista(int p_intPosicion) const;
    };
    // booObtenerObjetoDesdeMAC over the map the line would split into (the same values, writes and
    // boxes, title "Obtener Objeto desde MAC").
    bool booObtenerObjetoDeLinea(const LineaLeida& p_Linea, const kv::CollectionPtr& colObjeto, const QString& strObjeto);

    // What booObtenerObjetoDesdeMAC reads of an object's definitions, kept while they are
    // unchanged: each property of a known memory type, its record-map key and its prepared write.
    // The texts a read of these properties gives from an instance of the object made from its
    // template and then from the line (booObtenerObjetoDeLinea), when they are known without
    // making it: the object's plan was made before and is current, the template makes instances
    // without a box, the line writes only text properties (a text's value cannot fail) and among
    // them every one asked. False otherwise, with p_Textos unspecified: the instance is made.
    bool booTextosDeLinea(const LineaLeida& p_Linea, const QString& p_strObjeto,
        std::span<const QString* const> p_Propiedades, std::span<QString> p_Textos);

    struct CampoMAC;
    struct PlanObjeto;
    std::shared_ptr<PlanObjeto> plan(const QString& p_strObjeto, vb::Trap& p_t);
    // The plan kept for the object while its definitions are unchanged; nullptr when none is.
    std::shared_ptr<PlanObjeto> planSabido(const QString& p_strObjeto, const gobj::clsgestorObjetos& g);
    // Writes the plan's properties into the instance, each from the text p_textoEn gives for the
    // field's place in p_Mapa (a record map or a layout's fields); shared by both readings above.
    template <class Mapa, class TextoEn>
    bool booAsignarPlan(
        const QString& strObjeto, const Mapa& p_Mapa, TextoEn p_textoEn, const kv::CollectionPtr& colObjeto);
    QHash<QString, std::shared_ptr<PlanObjeto>> m_planes;
    // The plans last found, by the name's text as given (held, so that its characters stay).
    struct PlanReciente {
        QString nombre;
        std::shared_ptr<PlanObjeto> plan;
    };
    std::array<PlanReciente, 4> m_planesRecientes;
    std::size_t m_siguientePlanReciente = 0;
    void recordarPlan(const QString& p_strObjeto, const std::shared_ptr<PlanObjeto>& p_Plan);
};

} // namespace tercio
