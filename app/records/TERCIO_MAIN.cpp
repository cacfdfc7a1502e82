// The main module's manager variables, their loading at start-up and their release, and the
// record connections and message lookup every record class uses.
#include "TERCIO_MAIN.h"

#include "GestorObjetosGOBJ.h"
#include "TERCIO_MAIN_Marcas.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

namespace tercio {

// Holds the managers that the rest of the program shares through global pointers, and builds and
// releases them. booCrearGestores fills them in dependency order: the read and write databases
// come first, then the messages, object definitions, lookup lists, errors, validations, SQL
// connections and file formats that build on them. A failed step ends start-up with false and
// leaves the managers already created in place until LiberarGestores empties them.
// booRecuperarDatosConexion and strObtenerMensaje work on the loaded managers and report failure
// through their return value.
std::shared_ptr<gobj::clsgestorObjetos> gobjGestorObjetos;
std::shared_ptr<gsql::clsGestorConexSQL> gobjGestorSQL;
std::shared_ptr<gesval::clsGesVal347> gobjGestorValidaciones;
std::shared_ptr<gmen::clsGestorMensajes> gobjGestorMensajes;
gerr::GestorErroresPtr gobjGestorErrores;
std::shared_ptr<gbd::clsInterfazAlmacDAO36> gobjBDLectura;
std::shared_ptr<gbd::clsInterfazAlmacDAO36> gobjBDEscritura;
std::shared_ptr<gfic::clsProcesadorFicheros> gobjGestorFicheros;
std::shared_ptr<IGestorRed> gobjGestorRed;
std::shared_ptr<IGestorMarImp> gobjGestorMarImp;
MostrarVentanaPresentador gfnMostrarF_PRESENTADOR;
kv::CollectionPtr gcolListas;
std::int16_t intAppRevision = TERCIO_REVISION;

namespace {

// Each row supplies the arguments of one booAgregarLista call. For example, TIPO_VIA passes TVIAN
// instead of CODIGO as its code column and is the only row with porOrden set, while PROVINCIAS is
// the only one with numerico set.
struct ListaInicio {
    const char* nombre;
    const char* tabla;
    const char* codigo;
    bool numerico;
    bool porOrden;
};

// The lookup lists of start-up, in loading order.
constexpr ListaInicio kListas[] = {
    { "MESES", "LISTA_MESES", "CODIGO", false, false },
    { "SIGLAS", "LISTA_SIGLAS", "CODIGO", false, false },
    { "TIPO_VIA", "LISTA_TIPO_VIA", "TVIAN", false, true },
    { "PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", true, false },
    { "PROV_SITUACION_2", "LISTA_PROV_SIT_INM_2", "CODIGO", false, false },
    { "ERRORES", "LISTA_ERRORES", "CODIGO", false, false },
    { "CLAVEOPERACION", "LISTA_CLAVEOPERACION", "CODIGO", false, false },
    { "PAISES", "LISTA_PAISES", "CODIGO", false, false },
    { "NIFSENTIDADES", "LISTA_NIFS_ENTIDADES", "CODIGO", false, false },
    { "SITUACION", "LISTA_SITUACION", "CODIGO", false, false },
};

} // namespace

bool booCargarListas()
{
    // An existing collection is kept, so a repeated call adds to the lists already there.
    if (!gcolListas)
        gcolListas = kv::Collection::create();
    // The read database must already be set, because the pointer is dereferenced without a test.
    return booCargarListas(*gobjBDLectura, *gcolListas);
}

bool booCargarListas(gbd::clsInterfazAlmacDAO36& p_BD, kv::Collection& p_Listas)
{
    for (const ListaInicio& l : kListas) {
        // Starts true because an exception skips the assignment, and the test after the try must
        // then let the loop go on.
        bool ok = true;
        try {
            ok = p_BD.booAgregarLista(QString::fromLatin1(l.nombre), QString::fromLatin1(l.codigo),
                l.numerico, QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"), QStringLiteral("CODIGO"),
                QString::fromLatin1(l.tabla), p_Listas, l.porOrden);
        } catch (...) {
            // A load that raises counts as loaded; the next list is tried.
        }
        // A false result ends the loading: if MESES gives false, the other nine lists are not
        // tried. Lists added earlier stay in p_Listas.
        if (!ok)
            return false;
    }
    return true;
}

// Only configures the manager; the caller still has to run booInicializar, as
// booCrearGestorErrores does.
gerr::GestorErroresPtr nuevoGestorErrores(const QString& p_strBDLectura)
{
    auto gestor = std::make_shared<gerr::clsGestorErrores>();
    gestor->setStrTablaErrores(QStringLiteral("LISTA_ERRORES"));
    gestor->setStrTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
    gestor->setStrTablaObjetos(QStringLiteral("OBJETOS"));
    gestor->setStrBDL(p_strBDLectura);
    return gestor;
}

bool booCrearGestorErrores(const QString& p_strBDLectura)
{
    // The global is assigned before initialisation, so it is not null even when this returns
    // false. Go by the result, not by the pointer.
    gobjGestorErrores = nuevoGestorErrores(p_strBDLectura);
    return gobjGestorErrores->booInicializar();
}

// Hands over the current object manager and list collection, so both must have been set before the
// call.
bool booCrearGestorValidaciones()
{
    gobjGestorValidaciones = std::make_shared<gesval::clsGesVal347>();
    return gobjGestorValidaciones->booInicializar(std::make_shared<gesval::GestorObjetosGOBJ>(gobjGestorObjetos),
        gcolListas, QStringLiteral("PRESENTADOR"), QStringLiteral("DECLARANTE"), QStringLiteral("DECLARADO"),
        QStringLiteral("ARRENDAMIENTO"), QStringLiteral("OTROS"), QStringLiteral("Titulo"));
}

bool booCrearGestores(const QString& p_strBDLectura, const QString& p_strBDEscritura)
{
    gobjBDLectura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
    if (!gobjBDLectura->booConectar(p_strBDLectura, false, true))
        return false;
    gobjBDEscritura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
    if (!gobjBDEscritura->booConectar(p_strBDEscritura, false, false))
        return false;
    // An instance set beforehand is kept, whereas the other managers created here are replaced on
    // every call.
    if (!gobjGestorMarImp)
        gobjGestorMarImp = std::make_shared<GestorMarImpPA>();

    gobjGestorMensajes = std::make_shared<gmen::clsGestorMensajes>();
    if (!gobjGestorMensajes->booInicializar(p_strBDLectura, QStringLiteral("CON"), QStringLiteral("CON")))
        return false;

    gobjGestorObjetos = std::make_shared<gobj::clsgestorObjetos>();
    if (!gobjGestorObjetos->booCargarGestorObjetos(gobjBDLectura->Dtb(), QStringLiteral("OBJETOS")))
        return false;

    // A fresh collection keeps lists from an earlier start-up out of this one.
    gcolListas = kv::Collection::create();
    if (!booCargarListas())
        return false;

    if (!booCrearGestorErrores(p_strBDLectura) || !booCrearGestorValidaciones())
        return false;

    gobjGestorSQL = std::make_shared<gsql::clsGestorConexSQL>();
    if (!gobjGestorSQL->booCargarConexiones(*gobjBDLectura))
        return false;

    gobjGestorFicheros = std::make_shared<gfic::clsProcesadorFicheros>();
    const QString formatos = QStringLiteral("MI_FORMATO_ENTRADA");
    // The format table is optional: without it start-up still succeeds and no formats are loaded,
    // but a table that exists and fails to load stops it.
    if (gobjBDLectura->Dtb()->hasTable(formatos)
        && !gobjGestorFicheros->booFormatos_Cargar(gobjBDLectura->Dtb(), formatos))
        return false;
    return true;
}

// Drops only these references; an object that someone else still shares lives on. Calling it twice
// does no harm, since resetting an empty pointer does nothing.
void LiberarGestores()
{
    gobjGestorPantallas.reset();
    gobjGestorObjetos.reset();
    gobjGestorSQL.reset();
    gobjBDLectura.reset();
    gobjBDEscritura.reset();
    gcolListas.reset();
    gobjGestorValidaciones.reset();
    gobjGestorMensajes.reset();
    gobjGestorFicheros.reset();
    gobjGestorRed.reset();
    gobjGestorErrores.reset();
    gobjGestorMarImp.reset();
    gfnMostrarF_PRESENTADOR = nullptr;
}

// Builds a SELECT for the connection, runs it and passes the first row to booBAS_MEM. Each stage
// runs only while the trap is still ok, so a failure skips the rest and gives false.
bool booRecuperarDatosConexion(const QString& p_strConexion, const kv::Collection& p_colDatos,
    gsql::clsGestorConexSQL& p_objGestorSQL, gobj::clsgestorObjetos& p_objGestorObjetos,
    gbd::clsInterfazAlmacDAO36* p_objAlmacen)
{
    vb::Trap t(QStringLiteral("Recuperar datos conexion"));
    kv::Collection sentencias;
    kv::Collection filas;
    // The statement is always built with the shared object manager.
    t.step([&] {
        if (!p_objGestorSQL.booGenerarSELECT(p_strConexion, p_colDatos, *gobjGestorObjetos, sentencias))
            t.fail();
    });
    if (t.ok()) {
        t.step([&] {
            // A null p_objAlmacen selects the shared write database.
            gbd::clsInterfazAlmacDAO36* almacen = p_objAlmacen ? p_objAlmacen : gobjBDEscritura.get();
            if (!almacen)
                throw vb::Error(vb::errObjectNotSet);
            // Collections count from 1, and only the first generated statement is run.
            if (!almacen->booRecuperarDatosSQL(sentencias.text(1), filas))
                t.fail();
        });
    }
    if (t.ok()) {
        t.step([&] {
            // Finding no row counts as failure. With three rows, only row 1 is used, and the value
            // booBAS_MEM returns does not affect the result.
            if (filas.count() == 0)
                t.fail();
            else
                (void)p_objGestorSQL.booBAS_MEM(p_strConexion, *filas.collection(1), p_colDatos, p_objGestorObjetos);
        });
    }
    return t.ok();
}

// Returns an empty text on failure, which the caller cannot tell apart from a message that is
// itself empty.
QString strObtenerMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma)
{
    QString texto;
    vb::Trap t(QStringLiteral("Obtener Mensaje"));
    t.step([&] {
        // Raised inside the step so that the trap handles a missing manager instead of a null
        // pointer being dereferenced.
        if (!gobjGestorMensajes)
            throw vb::Error(vb::errObjectNotSet);
        texto = gobjGestorMensajes->strMensaje(p_strObjeto, p_lngCodigo, p_strIdioma);
    });
    return t.ok() ? texto : QString();
}

} // namespace tercio
