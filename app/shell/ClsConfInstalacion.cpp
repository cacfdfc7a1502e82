// Installation configuration, first run and the write database's version check and upgrade.
#include "ClsConfInstalacion.h"

#include "DaoDatabase.h"
#include "F_RED.h"
#include "F_RUTA_BD.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QFile>
#include <QFileInfo>

#include <system_error>
#include <thread>

namespace tercio {

namespace {

const QString kInstalacion = QStringLiteral("Instalacion");
const QString kClaveEscritura = QStringLiteral("BD_ESCRITURA");
const QString kZel = QStringLiteral("ZEL");

// Adds the owner's write right: files copied from the install folder may be read-only there.
void hacerEscribible(const QString& path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner);
}

} // namespace

ClsConfInstalacion::ClsConfInstalacion()
    : m_strCarpetaPrograma(platform::folder(platform::Folder::Program))
    , m_strCarpetaDatos(platform::folder(platform::Folder::Data))
    , m_colArchivosRed(kv::Collection::create())
{
    fnPreguntarInstalacionRed = [] {
        F_RED ventana;
        ventana.exec();
        return ventana.booRed;
    };
    fnPedirCarpetaRed = [](QString& p_strRuta) {
        F_RUTA_BD ventana;
        ventana.exec();
        if (ventana.booAceptado)
            p_strRuta = ventana.strRuta;
        return ventana.booAceptado;
    };
}

QString ClsConfInstalacion::strLeer(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strDefecto) const
{
    return vb::Trim(kun::strLeerINI(kv::Variant(m_strFicheroINI), p_strSeccion, p_strClave, p_strDefecto));
}

bool ClsConfInstalacion::booPrimeraVez() const
{
    return vb::UCase(strLeer(kInstalacion, QStringLiteral("PrimeraVez"), QStringLiteral("S"))) == QStringLiteral("S");
}

QString ClsConfInstalacion::strTipoInstalacion() const
{
    return vb::UCase(strLeer(kInstalacion, QStringLiteral("TipoInstalacion"), QStringLiteral("LOCAL")));
}

QString ClsConfInstalacion::strCarpetaTrabajo() const
{
    if (strTipoInstalacion() == QStringLiteral("LOCAL"))
        return m_strCarpetaDatos;
    return kun::strRutaLocal(strLeer(kInstalacion, QStringLiteral("CarpetaRed"), m_strCarpetaDatos));
}

QString ClsConfInstalacion::strIdioma() const
{
    return vb::UCase(strLeer(QStringLiteral("Opciones"), QStringLiteral("Idioma"), QStringLiteral("C")));
}

void ClsConfInstalacion::AgregarArchivosRed(const QString& p_strArchivo, const QString& p_strKey)
{
    if (p_strArchivo.isEmpty())
        return;
    vb::Trap trap(QStringLiteral("Agregar Archivo Red"));
    trap.step([&] {
        m_colArchivosRed->add(kv::Variant(p_strArchivo), vb::Trim(p_strKey).isEmpty() ? QString() : p_strKey);
    });
}

void ClsConfInstalacion::SembrarArchivos()
{
    // The writable program folder starts empty: its write database comes from the template and
    // the other shared files from the install folder's copies of the same name.
    for (int i = 1; i <= m_colArchivosRed->count(); ++i) {
        const QString destino = m_colArchivosRed->text(i);
        if (kun::booExisteFichero(destino))
            continue;
        const QString origen = m_colArchivosRed->keyAt(i) == kClaveEscritura
                                   ? kun::strComponerRuta(m_strCarpetaPrograma, m_strBDVacia)
                                   : kun::strComponerRuta(m_strCarpetaPrograma, kun::strExtraerNombreFichero(destino));
        if (kun::booExisteFichero(origen) && kun::booCopiarFichero(origen, destino))
            hacerEscribible(destino);
    }
}

bool ClsConfInstalacion::booCompletarInstalacion()
{
    vb::Trap trap(QStringLiteral("Completar Instalacion"));
    trap.step([&] { SembrarArchivos(); });
    if (booPrimeraVez()) {
        bool red = false;
        QString carpeta;
        trap.step([&] {
            for (;;) {
                red = fnPreguntarInstalacionRed();
                if (!red)
                    break;
                bool hayCarpeta = false;
                QString ruta;
                while (fnPedirCarpetaRed(ruta)) {
                    int presentes = 0;
                    for (int i = 1; i <= m_colArchivosRed->count(); ++i) {
                        const QString nombre = kun::strExtraerNombreFichero(m_colArchivosRed->text(i));
                        if (kun::booExisteFichero(kun::strComponerRuta(ruta, nombre)))
                            ++presentes;
                    }
                    if (presentes == 0 || presentes == m_colArchivosRed->count()) {
                        hayCarpeta = true;
                        break;
                    }
                    platform::MsgBox(QStringLiteral("La ruta indicada: ") + ruta + QStringLiteral(" no es válida."),
                        platform::vbInformation, kZel);
                }
                if (hayCarpeta && booInstalarArchivosRed(ruta)) {
                    carpeta = ruta;
                    break;
                }
            }
        });
        trap.step([&] {
            if (!kun::EscribirINI(m_strFicheroINI, kInstalacion, QStringLiteral("TipoInstalacion"),
                    red ? QStringLiteral("RED") : QStringLiteral("LOCAL"))
                || !kun::EscribirINI(m_strFicheroINI, kInstalacion, QStringLiteral("CarpetaRed"), red ? carpeta : QString()))
                throw vb::Error(vb::errPathFileAccess, vb::errorDescription(vb::errPathFileAccess) + QStringLiteral(": ")
                                                           + m_strFicheroINI);
        });
    }
    if (trap.failed())
        return false;
    return booActualizarVersion();
}

bool ClsConfInstalacion::booInstalarArchivosRed(const QString& p_strCarpeta)
{
    vb::Trap trap(QStringLiteral("Instalar Archivos de Red"));
    platform::setBusyPointer(true);
    bool copiados = true;
    trap.step([&] {
        for (int i = 1; i <= m_colArchivosRed->count() && copiados; ++i) {
            const QString origen = m_colArchivosRed->text(i);
            const QString destino = kun::strComponerRuta(p_strCarpeta, kun::strExtraerNombreFichero(origen));
            if (kun::booExisteFichero(destino))
                m_booPrimerPuesto = false;
            else if (!booCopiarArchivoRed(origen, destino))
                copiados = false;
        }
    });
    platform::setBusyPointer(false);
    return copiados && trap.ok();
}

bool ClsConfInstalacion::booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino)
{
    QString descripcion;
    if (!QFileInfo(p_strOrigen).isFile())
        descripcion = vb::errorDescription(vb::errFileNotFound);
    else if (QFile origen(p_strOrigen); !origen.copy(p_strDestino))
        descripcion = origen.errorString();
    if (descripcion.isEmpty()) {
        hacerEscribible(p_strDestino);
        return true;
    }
    platform::MsgBox(descripcion + QStringLiteral("\r\nOrigen: ") + p_strOrigen + QStringLiteral("\r\nDestino: ") + p_strDestino,
        platform::vbInformation, QStringLiteral("Copiar Archivo de Red"));
    return false;
}

// ---- Version check and upgrade ----

bool ClsConfInstalacion::booActualizarVersion()
{
    vb::Trap trap(QStringLiteral("booActualizarVersion"));
    if (vb::Trim(m_strBDVacia).isEmpty()) {
        platform::MsgBox(QStringLiteral("Falta el Nombre de la BD Vacia"), platform::vbInformation, kZel);
        trap.fail();
    }
    if (!m_colArchivosRed->contains(kClaveEscritura)) {
        platform::MsgBox(QStringLiteral("Falta el Nombre de la BD Escritura "), platform::vbInformation, kZel);
        return false;
    }
    if (trap.failed())
        return false;
    const QString plantilla = kun::strComponerRuta(m_strCarpetaPrograma, m_strBDVacia);
    const QString carpetaTrabajo = strCarpetaTrabajo();
    const QString escritura =
        kun::strComponerRuta(carpetaTrabajo, kun::strExtraerNombreFichero(m_colArchivosRed->text(kClaveEscritura)));

    bool actualizar = false;
    if (!booComprobarVersion(actualizar, escritura))
        return false;
    if (!actualizar)
        return true;

    // Other running copies keep the network database open shared while they use the write
    // database: the upgrade replaces the file only while nobody else can be using it.
    dao::DatabasePtr red;
    const QString bdRed = kun::strComponerRuta(carpetaTrabajo, m_strBDRed);
    if (kun::booExisteFichero(bdRed)) {
        try {
            red = dao::Database::open(bdRed, true, false);
        } catch (const vb::Error&) {
            platform::MsgBox(QStringLiteral("El programa está bloqueado por otro usuario."), platform::vbInformation,
                strTituloAdministracion());
            return false;
        }
    }

    const QString temporal = kun::strNombreFicheroTemporal(kZel);
    bool ok = !temporal.isEmpty();
    trap.step([&] {
        ok = ok && kun::booCopiarFichero(plantilla, temporal) && m_clsConverBD->booTranspasarDatos(escritura, temporal);
        // The old database stays beside the new one.
        const QString copia = escritura + QStringLiteral(".v%1.bak").arg(m_lngVersionEscritura);
        ok = ok && kun::booCopiarFichero(escritura, copia) && kun::booReemplazarFichero(temporal, escritura);
    });
    if (!temporal.isEmpty())
        dao::removeDatabaseFile(temporal);
    return ok && trap.ok();
}

bool ClsConfInstalacion::booComprobarVersion(bool& p_booActualizar, const QString& p_strBD)
{
    p_booActualizar = false;
    // The database's version is read on a thread while the template's is read here; a read that
    // fails there is made again here, where its error is reported. The work database is opened
    // writable, so that a write a crash interrupted is rolled back first; a version that cannot
    // be read stops the start: taken as 0, it would upgrade a database whose data are intact.
    std::int32_t version = 0;
    bool leida = false;
    std::thread lector;
    if (m_clsConverBD && kun::booExisteFichero(p_strBD)) {
        try {
            lector = std::thread([&] {
                try {
                    version = gcs::ClsConversionBD::lngVersionDe(*gcs::ClsConversionBD::abrirParaLeer(p_strBD));
                    leida = true;
                } catch (...) {
                }
            });
        } catch (const std::system_error&) {
        }
    }
    const bool plantilla = booAsignarValoresBD(m_strBDVacia);
    if (lector.joinable())
        lector.join();
    if (!plantilla)
        return false;
    if (m_lngVersionPlantilla == 0) {
        platform::MsgBox(QStringLiteral("La versión de base de datos de escritura no es valida : %1").arg(m_lngVersionPlantilla),
            platform::vbInformation, kZel);
        return false;
    }
    vb::Trap trap(QStringLiteral("booComprobarVersion"));
    trap.step([&] {
        if (!m_clsConverBD)
            throw vb::Error(vb::errObjectNotSet);
        if (!leida)
            leida = m_clsConverBD->booLeerVersion(p_strBD, version);
    });
    if (trap.failed() || !leida)
        return false;
    if (version > m_lngVersionPlantilla) {
        platform::MsgBox(
            QStringLiteral("Está trabajando con una versión de programa inferior, debe instalarse la versión superior"),
            platform::vbOKOnly, kZel);
        return false;
    }
    m_lngVersionEscritura = version;
    p_booActualizar = version < m_lngVersionPlantilla;
    return true;
}

bool ClsConfInstalacion::booAsignarValoresBD(const QString& p_strBDVacia)
{
    m_lngVersionPlantilla = 0;
    m_strBDVacia = p_strBDVacia;
    vb::Trap trap(QStringLiteral("booAsignarValoresBD"));
    trap.step([&] {
        const dao::DatabasePtr db =
            dao::Database::open(kun::strComponerRuta(m_strCarpetaPrograma, p_strBDVacia), false, true);
        m_lngVersionPlantilla = gcs::ClsConversionBD::lngVersionDe(*db);
    });
    return trap.ok();
}

} // namespace tercio
