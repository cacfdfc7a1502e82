// Start-up of the main program: the steps in their fixed order with the start window's status
// texts, and the release of the managers.
#include "TERCIO_MAIN_Inicio.h"

#include "B_Utilidades_Comun.h"
#include "ClsConfInstalacion.h"
#include "Componentes.h"
#include "F_INICIO.h"
#include "F_PRESENTADOR.h"
#include "PrimeraExposicion.h"
#include "clsGestorCopiaSeguridad.h"
#include "clsGestorMarImpPA.h"
#include "KUN_FIC.h"
#include "Mdi.h"
#include "PrecargaGestores.h"
#include "TERCIO_MAIN.h"
#include "TraduccionesToolkit.h"
#include "TERCIO_MAIN_Marcas.h"
#include "clsConversorPersonalizado.h"
#include "clsGestorRed.h"
#include "clsInstalacion.h"
#include "clsObtenerBdAnterior.h"
#include "clsProcesadorTareas.h"
#include "core/Error.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QFileInfo>

namespace tercio {

std::shared_ptr<gcs::ClsConversionBD> gobjConversionBD;
QString gstrCarpetaTrabajo;

namespace {

const QString kTituloAdministracion = QStringLiteral("Orvalko Kontseilua");

// The tables of the write database and whether their rows travel between databases.
constexpr std::pair<const char*, bool> kTablasEscritura[] = {
    { "PERSONAS", true },
    { "PRESENTADOR", true },
    { "DECLARANTE", true },
    { "DECLARADO", true },
    { "ARRENDAMIENTO", true },
    { "MARCAS_IMPORTACION", true },
    { "T_DESTINOS", false },
    { "T_VERSION", false },
    { "RESUMEN_CONFIGURACION", true },
};

// The writable program folder receives the shipped program INI on the first start.
void SembrarFicheroINI()
{
    const QString destino = strFicheroINI();
    const QString origen = kun::strComponerRuta(strCarpetaPrograma(), kFicheroINI);
    if (!kun::booExisteFichero(destino) && kun::booExisteFichero(origen) && kun::booCopiarFichero(origen, destino))
        QFile::setPermissions(destino, QFile::permissions(destino) | QFile::WriteOwner);
}

} // namespace

clsGestorRed* gestorRed()
{
    return dynamic_cast<clsGestorRed*>(gobjGestorRed.get());
}

QString strCarpetaPrograma()
{
    return platform::folder(platform::Folder::Program);
}

QString strCarpetaDatos()
{
    return platform::folder(platform::Folder::Data);
}

QString strFicheroINI()
{
    return kun::strComponerRuta(strCarpetaDatos(), kFicheroINI);
}

HooksInicio& hooksInicio()
{
    static HooksInicio h;
    return h;
}

Mdi* Main()
{
    const QString programa = strCarpetaPrograma();
    const QString datos = strCarpetaDatos();
    const QString bdLectura = kun::strComponerRuta(programa, kBDLectura);
    QString idioma = QStringLiteral("C");
    bool booPrimeraVez = false;
    bool booPrimerPuesto = false;
    bool booNuevaVersion = false;
    QString strMensajeVersion;
    std::unique_ptr<roza::F_INICIO> inicio;
    bool fallo = false;

    // The read database's managers load on two more threads from here on, beside steps 1 to 11;
    // steps 12 to 23 take them when all went well and the file is still the one they read.
    std::optional<PrecargaGestores> precarga(std::in_place, bdLectura);
    std::optional<PrecargaGestores::Gestores> precargados;

    vb::Trap t(QStringLiteral("Main"));
    // Runs a guarded step: only while nothing failed; a run-time error fails start-up.
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (fallo)
            return;
        if (!t.step(cuerpo))
            fallo = true;
    };
    auto estado = [&](QString texto) {
        // The start window ends every status with " ..." itself.
        if (texto.endsWith(QStringLiteral(" ...")))
            texto.chop(4);
        if (inicio)
            inicio->setStrMensaje(texto);
    };

    // 1. Language, as read (the main window normalises it).
    t.step([&] {
        SembrarFicheroINI();
        idioma = kun::strLeerINIRuta(datos, kFicheroINI, QStringLiteral("Opciones"), QStringLiteral("Idioma"),
            QStringLiteral("C"));
        // The boxes of the start-up already speak the chosen language.
        kvw::AplicarIdiomaPrograma(idioma);
    });
    fallo = t.failed();

    // 2. Data-transfer register with the program's hook.
    paso([&] {
        gobjConversionBD = std::make_shared<gcs::ClsConversionBD>();
        for (const auto& [tabla, traspasar] : kTablasEscritura)
            (void)gobjConversionBD->booAgregarTabla(QString::fromLatin1(tabla), traspasar);
        gobjConversionBD->setObjConversorPersonalizado(std::make_shared<clsConversorPersonalizado>());
    });

    // 3. Installation: first run, version check and upgrade, work folder.
    paso([&] {
        ClsConfInstalacion conf;
        conf.setStrBDVacia(kBDVacia);
        conf.setClsConverBD(gobjConversionBD);
        conf.AgregarArchivosRed(kun::strComponerRuta(datos, kBDEscritura), QStringLiteral("BD_ESCRITURA"));
        conf.AgregarArchivosRed(kun::strComponerRuta(datos, kBDRed), QString());
        conf.setStrFicheroINI(strFicheroINI());
        if (hooksInicio().prepararInstalacion)
            hooksInicio().prepararInstalacion(conf);
        if (!conf.booCompletarInstalacion())
            fallo = true;
        booPrimeraVez = conf.booPrimeraVez();
        booPrimerPuesto = conf.booPrimerPuesto();
        gstrCarpetaTrabajo = conf.strCarpetaTrabajo();
        // What a killed backup or restore left behind goes before the folder is used.
        gcs::clsGestorCopiaSeguridad::LimpiarRestos(gstrCarpetaTrabajo);
    });

    // 4. Automatic backup, waited for.
    paso([&] {
        if (!BooVELTA())
            fallo = true;
    });
    // A start that failed so far takes nothing: the early load ends here.
    if (fallo)
        precarga.reset();

    // 5. Files the program INI lists for copying.
    paso([&] {
        clsInstalacion instalacion;
        if (!instalacion.booCompletarInstalacion(datos, kFicheroINI))
            fallo = true;
    });

    // 6. Help-pages package.
    paso([&] {
        if (componentes().gestionarArchivoCIN)
            componentes().gestionarArchivoCIN(kun::strComponerRuta(programa, kPaqueteAyuda));
    });

    // 7. The screen manager exists after every start, good or failed.
    t.step([&] { gobjGestorPantallas = std::make_shared<roza::clsGestorPantallas>(); });
    fallo = fallo || t.failed();

    // 8. Start window.
    paso([&] {
        gobjGestorPantallas->ObtenerPantallaInicio(inicio);
        if (!inicio)
            return;
        inicio->strAplicacion = kAplicacionInicio;
        inicio->strEjercicio = kEjercicio;
        inicio->show();
    });

    // 9. Pending tasks.
    paso([&] {
        estado(QStringLiteral("Procesando Tareas ..."));
        clsProcesadorTareas tareas;
        tareas.PA_ProcesarTareasPendientes();
    });

    // 10. Update check.
    paso([&] {
        estado(QStringLiteral("Buscando Actualizaciones ..."));
        if (!componentes().crearGesActualiz)
            return;
        const VersionPrograma v = versionPrograma();
        auto act = componentes().crearGesActualiz();
        act->ComprobarActualizaciones(
            v.booPruebas(), idioma, strFicheroINI(), v, gstrCarpetaTrabajo, booNuevaVersion, strMensajeVersion);
    });

    // 11. User slot and shared network database.
    paso([&] {
        estado(QStringLiteral("Abriendo el Interfaz de Red ..."));
        auto red = std::make_shared<clsGestorRed>(datos);
        gobjGestorRed = red;
        QString usuarios = kun::strComponerRuta(gstrCarpetaTrabajo, kCarpetaUsuarios);
        if (!red->booInicializar(usuarios)) {
            // Without a slot the cause is nearly always the users folder: name it.
            platform::MsgBox(QStringLiteral("No se ha podido crear el fichero de usuario en la carpeta de usuarios:\r\n")
                    + usuarios
                    + QStringLiteral("\r\nCompruebe que la carpeta existe y que tiene permiso de escritura en ella."),
                platform::vbCritical, kTituloAdministracion);
            fallo = true;
            return;
        }
        red->setStrBD_RED(kun::strComponerRuta(gstrCarpetaTrabajo, kBDRed));
        if (!red->booConectarAccesoCompartido()) {
            platform::MsgBox(QStringLiteral("El programa está bloqueado por otro usuario."), platform::vbInformation,
                kTituloAdministracion);
            fallo = true;
        }
    });

    // 12. Read database.
    paso([&] {
        estado(QStringLiteral("Abriendo base de datos de lectura"));
        if (precarga)
            precargados = precarga->tomar();
        if (precargados) {
            gobjBDLectura = precargados->bdLectura;
            return;
        }
        gobjBDLectura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
        if (!gobjBDLectura->booConectar(bdLectura, false, true))
            fallo = true;
    });

    // 13. Write database.
    paso([&] {
        estado(QStringLiteral("Abriendo base de datos de escritura"));
        gobjBDEscritura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
        if (!gobjBDEscritura->booConectar(kun::strComponerRuta(gstrCarpetaTrabajo, kBDEscritura), false, false))
            fallo = true;
    });

    // 14. Import-marks table (its result does not stop the start).
    paso([&] {
        (void)gimp::clsGestorMarImpPA().booComprobarBD(gobjBDEscritura->Dtb());
        if (!gobjGestorMarImp)
            gobjGestorMarImp = std::make_shared<GestorMarImpPA>();
    });

    // 15. Messages.
    paso([&] {
        estado(QStringLiteral("Cargando el gestor de mensajes"));
        if (precargados) {
            gobjGestorMensajes = precargados->mensajes;
            return;
        }
        gobjGestorMensajes = std::make_shared<gmen::clsGestorMensajes>();
        if (!gobjGestorMensajes->booInicializar(bdLectura, QStringLiteral("CON"), QStringLiteral("CON")))
            fallo = true;
    });

    // 16. Screen definitions.
    paso([&] {
        estado(QStringLiteral("Cargando el gestor de pantallas"));
        if (precargados && precargados->pantallas
            && PrecargaGestores::booPantallasEquivalentes(*gobjGestorPantallas, *precargados->pantallas)) {
            gobjGestorPantallas = std::move(precargados->pantallas);
            return;
        }
        if (!gobjGestorPantallas->booCargarGestorPantallas(*gobjBDLectura))
            fallo = true;
    });

    // 17. Objects.
    paso([&] {
        estado(QStringLiteral("Cargando el gestor de objetos"));
        if (precargados) {
            gobjGestorObjetos = precargados->objetos;
            return;
        }
        gobjGestorObjetos = std::make_shared<gobj::clsgestorObjetos>();
        if (!gobjGestorObjetos->booCargarGestorObjetos(gobjBDLectura->Dtb(), QStringLiteral("OBJETOS")))
            fallo = true;
    });

    // 18. Lookup lists.
    paso([&] {
        if (precargados) {
            gcolListas = precargados->listas;
            return;
        }
        gcolListas = kv::Collection::create();
        if (!booCargarListas())
            fallo = true;
    });

    // 19. Errors.
    paso([&] {
        estado(QStringLiteral("Cargando el gestor de errores"));
        if (precargados) {
            gobjGestorErrores = precargados->errores;
            return;
        }
        if (!booCrearGestorErrores(bdLectura))
            fallo = true;
    });

    // 20. Validations.
    paso([&] {
        estado(QStringLiteral("Cargando el gestor de validaciones"));
        if (!booCrearGestorValidaciones())
            fallo = true;
    });

    // 21. SQL connections.
    paso([&] {
        estado(QStringLiteral("Cargando el gestor de conexiones SQL"));
        if (precargados) {
            gobjGestorSQL = precargados->sql;
            return;
        }
        gobjGestorSQL = std::make_shared<gsql::clsGestorConexSQL>();
        if (!gobjGestorSQL->booCargarConexiones(*gobjBDLectura))
            fallo = true;
    });

    // 22. The write database has what the connections expect.
    paso([&] {
        kv::Collection diseno;
        gobjGestorSQL->DisenoBaseDatos(diseno);
        if (!gobjBDEscritura->booValidarDisenoBaseDatos(diseno))
            fallo = true;
    });

    // 23. Record formats.
    paso([&] {
        estado(QStringLiteral("Cargando el gestor de ficheros"));
        if (precargados) {
            gobjGestorFicheros = precargados->ficheros;
            return;
        }
        gobjGestorFicheros = std::make_shared<gfic::clsProcesadorFicheros>();
        if (!gobjGestorFicheros->booFormatos_Cargar(gobjBDLectura->Dtb(), QStringLiteral("MI_FORMATO_ENTRADA")))
            fallo = true;
    });

    // 24. Previous year's data on the first start of the installation. A failed copy ends the
    // program without the failure box.
    bool terminar = false;
    paso([&] {
        if (!booPrimeraVez || !booPrimerPuesto)
            return;
        const auto& recuperar = hooksInicio().recuperarEjercicioAnterior;
        terminar = !(recuperar ? recuperar(idioma) : RecuperarDatosEjercicioAnterior(idioma));
    });

    // 25. The start window goes.
    if (inicio) {
        inicio->Descargar();
        inicio.reset();
    }

    // 26. Failure box and release, or the main window.
    if (terminar) {
        LiberarGestoresPrograma();
        return nullptr;
    }
    if (fallo) {
        platform::MsgBox(QStringLiteral("No se pudo iniciar correctamente la carga de la aplicación '") + kTitulo
                + QLatin1Char('-') + kEjercicio + QStringLiteral("'."),
            platform::vbCritical, kTituloAdministracion);
        LiberarGestoresPrograma();
        return nullptr;
    }
    t.step([&] {
        // A flag that cannot be written would bring the installation back at the next start:
        // the user is told, naming the file.
        if (!kun::EscribirINIRuta(datos, kFicheroINI, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                QStringLiteral("N")))
            kun::AvisarEscrituraINI(kun::varResolverRutaINI(datos, kFicheroINI).toString());
    });
    if (!gfnMostrarF_PRESENTADOR)
        InstalarVentanaPresentador();
    auto* ventana = new Mdi;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setBooNuevaActualizacion(booNuevaVersion);
    ventana->setStrMensajeActualizacion(strMensajeVersion);
    ventana->setStrIdioma(idioma);
    if (hooksInicio().mainWindowCreada)
        hooksInicio().mainWindowCreada(*ventana);
    kvw::PrimeraExposicion::vigilar(*ventana);
    ventana->show();
    return ventana;
}

void LiberarGestoresPrograma()
{
    auto ignorar = [](const std::function<void()>& paso) {
        try {
            paso();
        } catch (...) {
        }
    };
    ignorar([] { gobjGestorPantallas.reset(); });
    // Objects, SQL, read and write storage, lists, validations, messages, files, network, errors.
    ignorar([] { LiberarGestores(); });
    ignorar([] { gobjConversionBD.reset(); });
}

bool BooVELTA()
{
    QString ini, programa;
    vb::Trap t(QStringLiteral("BooVELTA"));
    t.step([&] {
        ini = strFicheroINI();
        programa = kun::strComponerRuta(strCarpetaPrograma(), kProgramaVELTA);
        // Both in one write: a new work folder's INI is flushed to disk once.
        (void)kun::EscribirINIFichero(ini,
            { { QStringLiteral("VELTA"), QStringLiteral("ArchivoVELTA"), kun::strComponerRuta(gstrCarpetaTrabajo, kFicheroVELTA) },
                { QStringLiteral("VELTA_AGREGAR"), QStringLiteral("Archivo"),
                    kun::strComponerRuta(gstrCarpetaTrabajo, kBDEscritura) } });
    });
    if (t.failed())
        return false;
    // One argument, the INI's path, whatever blanks it holds; waited for without limit.
    return kun::booLanzarProceso(programa, QStringList { ini }, true);
}

} // namespace tercio
