// clsArrendamiento: the rental record — load, store with numbering, delete, check, output record
// and the description of the premises' situation.
#include "clsArrendamiento.h"

#include "ListaErroresGERR.h"
#include "RegistroComun.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <optional>

namespace tercio {

namespace {

// Loads, stores, deletes, checks and outputs rental records through the shared SQL, object and
// validation managers and the registro helpers. Instances travel in one collection keyed by object
// name, and the connection name DATOS_ARRENDAMIENTO tells the SQL side which mapping to use with
// it. The load and delete methods build that collection from separate instances, while booMEM_BAS
// and booValidar expect the caller to have filled it. Errors are collected by a vb::Trap in the
// method concerned and come back as false, except in Calcular, which returns nothing.
const QString kObjArrendamiento = QStringLiteral("ARRENDAMIENTO");
const QString kDeclaranteArrendamiento = QStringLiteral("DECLARANTE");
const QString kDeclaradoArrendamiento = QStringLiteral("DECLARADO");
const QString kOtrosArrendamiento = QStringLiteral("OTROS");
const QString kRegDeclaradoArrendamiento = QStringLiteral("REG_DECLARADO");
const QString kConexionDatosArrendamiento = QStringLiteral("DATOS_ARRENDAMIENTO");

// The keys have to be these object names: booMEM_BAS and booValidar fetch their instances from
// such a collection by the same constants.
void Agrupar(kv::Collection& datos, const gobj::Instancia& arrendamiento, const gobj::Instancia& declarante,
    const gobj::Instancia& declarado)
{
    datos.add(arrendamiento, kObjArrendamiento);
    datos.add(declarante, kDeclaranteArrendamiento);
    datos.add(declarado, kDeclaradoArrendamiento);
}

} // namespace

bool clsArrendamiento::booNUEVO(const gobj::Instancia& p_Datos)
{
    vb::Trap trap(QStringLiteral("NUEVO Arrendamiento"));
    trap.step([&] { registro::Nuevo(kObjArrendamiento, p_Datos); });
    return trap.ok();
}

// Resets the rental first, then loads it by number. With a number of 0 or less there is nothing to
// look up: the fresh instance is the result, and the answer is true unless an error was trapped.
bool clsArrendamiento::booBAS_MEM(const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarante,
    const gobj::Instancia& p_Declarado, std::int32_t p_lngCodArren)
{
    vb::Trap trap(QStringLiteral("(Arrendamiento) BAS->MEM"));
    bool cargado = true;
    (void)booNUEVO(p_Arrendamiento);
    kv::Collection datos;
    trap.step([&] { Agrupar(datos, p_Arrendamiento, p_Declarante, p_Declarado); });
    if (p_lngCodArren <= 0)
        return trap.ok();
    // The number reaches the query only through the instance, since the retrieval call receives
    // the grouped data and no number of its own. It must therefore be set first, and the retrieval
    // is skipped if setting it failed.
    trap.step([&] { registro::Asignar(kObjArrendamiento, QStringLiteral("COD_ARREN"), p_lngCodArren, p_Arrendamiento); });
    if (trap.ok())
        trap.step([&] { cargado = booRecuperarDatosConexion(kConexionDatosArrendamiento, datos, *gobjGestorSQL, *gobjGestorObjetos); });
    return trap.ok() && cargado;
}

// Does the work of booBAS_MEM with a row that has already been read, so no query is run here. The
// SQL manager's answer is ignored: true means that no error was trapped, not that the row filled
// the rental.
bool clsArrendamiento::booFila_MEM(const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarante,
    const gobj::Instancia& p_Declarado, std::int32_t p_lngCodArren, const kv::Collection& p_Fila)
{
    vb::Trap trap(QStringLiteral("(Arrendamiento) BAS->MEM"));
    (void)booNUEVO(p_Arrendamiento);
    kv::Collection datos;
    trap.step([&] { Agrupar(datos, p_Arrendamiento, p_Declarante, p_Declarado); });
    if (p_lngCodArren <= 0)
        return trap.ok();
    trap.step([&] {
        registro::Asignar(kObjArrendamiento, QStringLiteral("COD_ARREN"), p_lngCodArren, p_Arrendamiento);
        (void)gobjGestorSQL->booBAS_MEM(kConexionDatosArrendamiento, p_Fila, datos, *gobjGestorObjetos);
    });
    return trap.ok();
}

// Stores the rental in one of three ways: an update when p_booAlta is false, an insert under a
// newly drawn number, or, for an import, an insert under the number it already has. p_Datos must
// hold the rental under its object name. If storing fails, the instance gets its earlier number
// back.
bool clsArrendamiento::booMEM_BAS(
    kv::Collection& p_Datos, bool p_booAlta, const QString& p_strIdioma, bool p_booImportacion)
{
    vb::Trap trap(QStringLiteral("(Arrendamiento) MEM->BAS"));
    registro::Escritura escritura(trap);
    // The rental number is read and used under one write lock.
    std::optional<registro::TransaccionEscritura> transaccion;
    gobj::Instancia arrendamiento;
    // The optional lets the transaction be opened inside the step, where an error is trapped, and
    // still live until the method returns.
    trap.step([&] {
        arrendamiento = registro::Instancia(p_Datos, kObjArrendamiento);
        transaccion.emplace();
    });
    // Leaving here also guarantees that transaccion holds a value when it is dereferenced for the
    // commit below.
    if (trap.failed())
        return false;

    std::int32_t codArrenPrevio = 0;
    // leido remembers whether the earlier number was really read; without it, a failed read would
    // lead to the initial 0 being written into the rental as if it were the old number.
    const bool leido = trap.step(
        [&] { codArrenPrevio = registro::Lecturas().lngLeer(kObjArrendamiento, QStringLiteral("COD_ARREN"), arrendamiento); });
    if (trap.ok() && p_booAlta && !p_booImportacion)
        trap.step([&] {
            // The maximum is taken over the whole table, not per filer. When no number comes back,
            // the rental keeps the one it has.
            if (const auto siguiente
                = registro::lngSiguienteNumero(QStringLiteral("SELECT MAX(COD_ARREN) FROM ARRENDAMIENTO")))
                registro::Asignar(kObjArrendamiento, QStringLiteral("COD_ARREN"), *siguiente, arrendamiento);
        });

    registro::Sentencias sql;
    if (trap.ok())
        trap.step([&] {
            // Generated only after the number is settled, because the statement is built from the
            // instances in p_Datos and has to carry the final COD_ARREN.
            if (!sql.booGenerar(p_booAlta ? registro::Sentencia::Insert : registro::Sentencia::Update, kConexionDatosArrendamiento, p_Datos))
                trap.fail();
        });

    if (trap.failed()) {
        // Nothing is run.
    } else if (!p_booAlta) {
        escritura.booActualizarRegistro(sql, 1, p_strIdioma);
    } else if (p_booImportacion) {
        // An imported rental keeps its number; a refused row is a failure like any other, and
        // the storage's box says why.
        escritura.booEjecutar(sql, 1, true, true);
    } else if (!escritura.booEjecutar(sql, 1, true, false) && escritura.booClaveDuplicada()) {
        // Reached only when a non-imported insert was refused for a duplicate key; other failures
        // don't get this message.
        platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 23, p_strIdioma), platform::vbInformation,
            strTituloAdministracion());
    }
    // The commit is tried only when nothing has failed so far. A refused commit counts as a
    // failure too, so the number is put back below in that case as well.
    if (trap.ok() && !transaccion->booConfirmar())
        trap.fail();
    if (trap.failed() && leido) {
        // Nothing was stored: the rental keeps the number it came with.
        try {
            // For example, a rental that came with 0 and was given 12 goes back to 0 when its
            // insert fails. An error here is swallowed because the method already returns false.
            registro::Asignar(kObjArrendamiento, QStringLiteral("COD_ARREN"), codArrenPrevio, arrendamiento);
        } catch (...) {
        }
    }
    return trap.ok();
}

bool clsArrendamiento::booELIMINAR(const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarante,
    const gobj::Instancia& p_Declarado, const QString& p_strIdioma)
{
    Q_UNUSED(p_strIdioma);
    vb::Trap trap(QStringLiteral("(Arrendamiento) ELIMINAR"));
    registro::Escritura escritura(trap);
    kv::Collection datos;
    kv::Collection sql;
    trap.step([&] {
        Agrupar(datos, p_Arrendamiento, p_Declarante, p_Declarado);
        if (!registro::booGenerar(registro::Sentencia::Delete, kConexionDatosArrendamiento, datos, sql))
            trap.fail();
    });
    // The statement is read from position 1 only if generating it succeeded, as the collection may
    // otherwise be empty.
    if (trap.ok())
        escritura.booEjecutar(sql.text(1), true, true);
    return trap.ok();
}

bool clsArrendamiento::booValidar(kv::Collection& p_Datos, QString& p_strProp, const QString& p_strIdioma)
{
    vb::Trap trap(QStringLiteral("(Arrendamiento) Validar"));
    bool correcto = false;
    // Declared outside the step because the closing call needs the same list that the validation
    // filled through the errores wrapper.
    gerr::ListaErroresPtr lista;
    trap.step([&] {
        lista = gobjGestorErrores->objCrearListaErrores();
        if (!lista)
            throw vb::Error(vb::errObjectNotSet);
        gesval::ListaErroresGERR errores(lista);
        correcto = gobjGestorValidaciones->booValidarArrendamiento(registro::Instancia(p_Datos, kObjArrendamiento),
            registro::Instancia(p_Datos, kDeclaradoArrendamiento), p_strIdioma, errores);
    });
    // Runs after a trapped error too, with the result forced to false, so each check ends through
    // the same call.
    return registro::booTerminarValidacion(correcto && trap.ok(), lista, p_strIdioma, p_strProp);
}

// Copies the declared party's NIF, NIF_REP and NOMBRE into a REG_DECLARADO instance, where NIF
// becomes NIF_DDO. The other two keep their names.
bool clsArrendamiento::booCalcularRegArrendamiento(
    const gobj::Instancia& p_Declarado, const gobj::Instancia& p_RegArrendamiento)
{
    vb::Trap trap(QStringLiteral("Calcular Registros Arrendamiento"));
    trap.step([&] {
        registro::Nuevo(kRegDeclaradoArrendamiento, p_RegArrendamiento);
        registro::Asignar(kRegDeclaradoArrendamiento, QStringLiteral("NIF_DDO"),
            registro::strLeer(kDeclaradoArrendamiento, QStringLiteral("NIF"), p_Declarado), p_RegArrendamiento);
        registro::Asignar(kRegDeclaradoArrendamiento, QStringLiteral("NIF_REP"),
            registro::strLeer(kDeclaradoArrendamiento, QStringLiteral("NIF_REP"), p_Declarado), p_RegArrendamiento);
        registro::Asignar(kRegDeclaradoArrendamiento, QStringLiteral("NOMBRE"),
            registro::strLeer(kDeclaradoArrendamiento, QStringLiteral("NOMBRE"), p_Declarado), p_RegArrendamiento);
    });
    return trap.ok();
}

bool clsArrendamiento::booObtenerRegistros(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Declarado,
    const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Otros, kv::Collection& p_Registros,
    registro::ValoresNoAdmitidos* p_NoAdmitidos)
{
    // A temporary instance made for this call only. If filling it fails, the method returns before
    // p_Registros is touched.
    const gobj::Instancia reg = kv::Collection::create();
    if (!booCalcularRegArrendamiento(p_Declarado, reg))
        return false;
    return registro::booObtenerRegistros(
        { { p_Declarante, kDeclaranteArrendamiento }, { p_Declarado, kDeclaradoArrendamiento }, { p_Arrendamiento, kObjArrendamiento },
            { p_Otros, kOtrosArrendamiento }, { reg, kRegDeclaradoArrendamiento } },
        { kDeclaradoArrendamiento, kObjArrendamiento, kOtrosArrendamiento }, { QStringLiteral("3") }, p_Registros,
        QStringLiteral("(Arrendamiento) ObtenerRegistros"), p_NoAdmitidos);
}

void clsArrendamiento::Calcular(
    const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarado, const QString& p_strIdioma)
{
    Q_UNUSED(p_Declarado);
    vb::Trap trap(QStringLiteral("Calcular"));
    trap.step([&] {
        std::int32_t codigo = registro::lngLeer(kObjArrendamiento, QStringLiteral("SITUACION"), p_Arrendamiento);
        QString descripcion;
        bool correcta = false;
        // The validation call gets a local copy, so a change it made to the language would not
        // reach the caller.
        QString idioma = p_strIdioma;
        (void)gobjGestorValidaciones->booValidarSituacion(
            gcolListas->collection(QStringLiteral("SITUACION")), descripcion, correcta, idioma, codigo, true);
        // Written whatever the validation answered: if it leaves the text empty, an earlier
        // description is replaced by an empty one. SITUACION itself is not written back.
        registro::Asignar(kObjArrendamiento, QStringLiteral("SITUACION_DES"), descripcion, p_Arrendamiento);
    });
}

} // namespace tercio
