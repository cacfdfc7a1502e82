// The backup manager's restore: choice of the copy, key and digest checks, unpacking into a
// private "_TmpCs..." folder of the run, the checks of the unpacked database (integrity, year,
// design), the content report, a safety copy of the program database in "_bak", and the move of
// the data.
#include "clsGestorCopiaSeguridad.h"

#include "CopiaSeguridadComun.h"
#include "DaoDatabase.h"
#include "DaoLock.h"
#include "F_INFORME_CS.h"
#include "KUN_BAS.h"
#include "KUN_FIC.h"
#include "ResumenSha256.h"
#include "ZelIni.h"
#include "clsCompresorPkware.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace gcs {

namespace {

const QString kZelRestaurar = QStringLiteral("ZEL");

bool castellano(const QString& idioma) { return idioma == QLatin1String("C"); }

const QString kCarpetaRestaurar = QStringLiteral("_TmpCs");

// The engine's own check of every page, index and row of a database file, read-only.
bool booIntegra(const QString& ruta)
{
    try {
        const dao::DatabasePtr db = dao::Database::open(ruta, false, true);
        const dao::RecordsetPtr rs = db->openRecordset(QStringLiteral("PRAGMA integrity_check"));
        return !rs->eof() && dao::textOf(rs->value(0)) == QLatin1String("ok");
    } catch (...) {
        return false;
    }
}

// The design version of a database file without a box; -1 when it cannot be read.
std::int32_t versionSilenciosa(const QString& ruta)
{
    try {
        return ClsConversionBD::lngVersionDe(*dao::Database::open(ruta, false, true));
    } catch (...) {
        return -1;
    }
}

} // namespace

void clsGestorCopiaSeguridad::LimpiarRestos(const QString& p_strCarpetaTrabajo)
{
    if (!vb::Trim(p_strCarpetaTrabajo).isEmpty())
        detalle::BarrerRestos(p_strCarpetaTrabajo, kCarpetaRestaurar);
    detalle::BarrerRestos(kun::strDirectorioTemporal(), QLatin1String(detalle::kCarpetaTemporal));
}

QString clsGestorCopiaSeguridad::strNoSePudoCrear(const QString& p_strRuta) const
{
    return castellano(strIdioma) ? QStringLiteral("No se pudo crear '") + p_strRuta + QStringLiteral("'.")
                                 : QStringLiteral("Ezin izan da '") + p_strRuta + QStringLiteral("' sortu.");
}

void clsGestorCopiaSeguridad::Avisar(const QString& p_strCas, const QString& p_strEus) const
{
    platform::MsgBox(castellano(strIdioma) ? p_strCas : p_strEus, platform::vbInformation, kZelRestaurar);
}

QString clsGestorCopiaSeguridad::strCarpetaBak() const
{
    return strComponerRutaCopia(strCarpetaTrabajo, QStringLiteral("_bak"));
}

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor)
{
    p_booCancelado = false;
    bool fallo = false;
    vb::Trap trap(QStringLiteral("Restaurar"));
    LimpiarRestos(strCarpetaTrabajo);
    // A restore folder of this run alone, made new (no one can have placed it, nor a link in its
    // place), removed on every way out and, should the run be killed, at the next start.
    detalle::CarpetaPrivada run(strCarpetaTrabajo, kCarpetaRestaurar);
    const QString carpeta = run.strRuta();
    m_strCarpetaRun = carpeta;
    if (carpeta.isEmpty()) {
        platform::MsgBox(strNoSePudoCrear(strComponerRutaCopia(strCarpetaTrabajo, kCarpetaRestaurar)));
        fallo = true;
    }

    QString copia;
    if (!fallo) {
        trap.step([&] {
            PeticionFichero peticion;
            peticion.booGuardar = false;
            peticion.strIdioma = strIdioma;
            peticion.strPathDefecto = strCarpetaSeleccionArchivos;
            peticion.colExtensiones.append({ QStringLiteral("*.ZEL"), QStringLiteral("Copia de seguridad"),
                QStringLiteral("Segurtasun  kopia") });
            const ElegirFichero& elegir = gfnElegirFichero();
            if (!elegir || !elegir(peticion, copia))
                p_booCancelado = true;
        });
        fallo = trap.failed();
    }

    QString restaurada;
    QString programa;
    if (!fallo && !p_booCancelado) {
        detalle::RelojOcupado reloj;
        if (vb::Trim(copia).isEmpty() || !booRecuperarCabeceras(copia) || !booMiembrosPermitidos(programa)
            || !booRecomponerRestaurar(copia, carpeta, p_booCancelado, restaurada))
            fallo = true;
    }

    if (!fallo && !p_booCancelado) {
        if (!kun::booExisteFichero(restaurada)) {
            platform::MsgBox(castellano(strIdioma)
                    ? QStringLiteral("No se pudo completar la restauración ya que no se encontró el archivo "
                                     "temporal de la copia: '") + restaurada + QStringLiteral("'.")
                    : QStringLiteral("Ezin izan da berreskuratzea osatu, ez delako aurkitu kopiaren aldi baterako "
                                     "fitxategia: '") + restaurada + QStringLiteral("'."));
            fallo = true;
        } else if (!kun::booExisteFichero(programa)) {
            platform::MsgBox(castellano(strIdioma) ? QStringLiteral("No se pudo encontrar la base de datos del programa.")
                                                   : QStringLiteral("Ez da aurkitu programaren datu-basea."));
            fallo = true;
        } else if (!booComprobarRestaurada(copia, restaurada, programa, p_booCancelado)) {
            fallo = true;
        } else if (!p_booCancelado) {
            detalle::RelojOcupado reloj;
            fallo = !booCopiaDeSeguridadPrevia(programa) || !booMoverDatos(restaurada, programa, p_booUtilizarConversor);
        }
    }
    m_strCarpetaRun.clear();
    return !fallo && trap.ok();
}

bool clsGestorCopiaSeguridad::booMiembrosPermitidos(QString& p_strPrograma)
{
    // The program database is the file listed for the copy's last member, under its listed name;
    // a member's own name never chooses a file of the work folder.
    p_strPrograma.clear();
    for (const Miembro& m : m_colCabeceras) {
        const QString sub = vb::UCase(vb::Trim(m.strSubRuta));
        const QString nombre = vb::UCase(vb::Trim(m.strNombre));
        if (m_colFicheros.empty()) {
            p_strPrograma = strComponerRutaCopia(strCarpetaTrabajo, nombre);
            continue;
        }
        const auto listado = std::find_if(m_colFicheros.begin(), m_colFicheros.end(), [&](const Fichero& f) {
            return vb::UCase(vb::Trim(f.strSubRuta)) == sub && vb::UCase(vb::Trim(f.strNombre)) == nombre;
        });
        if (listado == m_colFicheros.end()) {
            const QString miembro = sub.isEmpty() ? vb::Trim(m.strNombre)
                                                  : vb::Trim(m.strSubRuta) + QLatin1Char('/') + vb::Trim(m.strNombre);
            Avisar(QStringLiteral("La copia de seguridad contiene el fichero '") + miembro
                    + QStringLiteral("', que no es de los que guardan las copias de este programa. No se recuperarán "
                                     "los datos."),
                QStringLiteral("Segurtasun-kopiak '") + miembro
                    + QStringLiteral("' fitxategia dauka, eta ez da programa honen kopiek gordetzen dutenetakoa. Ez "
                                     "dira datuak berreskuratuko."));
            return false;
        }
        p_strPrograma = strComponerRutaCopia(strCarpetaTrabajo, strComponerRutaCopia(listado->strSubRuta, listado->strNombre));
    }
    return true;
}

bool clsGestorCopiaSeguridad::booRecomponerRestaurar(
    const QString& p_strCopia, const QString& p_strCarpeta, bool& p_booCancelado, QString& p_strRestaurada)
{
    p_booCancelado = false;
    p_strRestaurada.clear();
    // Every member, and all of them together, within the client's unpacking bound, whatever
    // their lines declare.
    const qint64 limite = kun::zel::limiteDescompresion();
    qint64 declarado = 0;
    for (const Miembro& m : m_colCabeceras)
        declarado += m.lngTamOrig;
    if (declarado > limite) {
        Avisar(QStringLiteral("No se ha podido descomprimir el fichero"), QStringLiteral("Fitxategia ezin izan da deskonprimatu"));
        return false;
    }
    qint64 usado = 0;
    int n = 0;
    const bool ok = booRecorrerMiembros(p_strCopia, [&](const Miembro& m, const QString& t1) {
        // Unpacked under a name of the restore's own, never one the member gives.
        const QString destino = p_strCarpeta + QStringLiteral("/MIEMBRO%1").arg(++n);
        // The expanded content's digest is taken as the bytes are written, not read back.
        gdll::ResumenSha256 resumen;
        if (!booDescomprimirFichero(destino, t1, qMax<qint64>(1, qMin(m.lngTamOrig, limite - usado)), &resumen)) {
            // The one member of a copy is expanded for its content check: there a failure
            // counts as a refused content.
            p_booCancelado = m_colCabeceras.size() == 1;
            return false;
        }
        const qint64 tam = QFileInfo(destino).size();
        if (tam != m.lngTamOrig || (!m.bytResumenOrig.isEmpty() && resumen.resultado() != m.bytResumenOrig)) {
            AvisarCopiaDanada();
            return false;
        }
        usado += tam;
        p_strRestaurada = destino;
        return true;
    });
    if (!ok)
        p_strRestaurada.clear();
    return ok || p_booCancelado;
}

bool clsGestorCopiaSeguridad::booComprobarRestaurada(
    const QString& p_strCopia, const QString& p_strRestaurada, const QString& p_strPrograma, bool& p_booCancelado)
{
    if (detalle::booEsBaseDatosJet(p_strRestaurada)) {
        // A copy made by the program's former versions: its database cannot be read here.
        Avisar(QStringLiteral("La copia de seguridad contiene una base de datos de una versión anterior del "
                              "programa, que no se puede leer. No se recuperarán los datos."),
            QStringLiteral("Segurtasun-kopiak programaren aurreko bertsio bateko datu-basea du, eta ezin da "
                           "irakurri. Ez dira datuak berreskuratuko."));
        p_booCancelado = true;
        return true;
    }
    if (!detalle::booEsBaseDatos(p_strRestaurada) || !booIntegra(p_strRestaurada)) {
        Avisar(QStringLiteral("La base de datos de la copia de seguridad está dañada: no supera la comprobación de "
                              "integridad. No se recuperarán los datos."),
            QStringLiteral("Segurtasun-kopiaren datu-basea kaltetuta dago: ez du osotasun-egiaztapena gainditzen. "
                           "Ez dira datuak berreskuratuko."));
        return false;
    }
    if (!colConsultas.isEmpty() && !kun::booComprobarBaseDatos(p_strRestaurada, 2, QStringLiteral("RESUMEN_DECLARANTES"))) {
        Avisar(QStringLiteral("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio"),
            QStringLiteral("Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia"));
        p_booCancelado = true;
        return true;
    }
    // A database of the program's own design version replaces the program's whole: it must have
    // every table and column the program needs, as the start checks them.
    if (fnComprobarDiseno && versionSilenciosa(p_strRestaurada) == versionSilenciosa(p_strPrograma)) {
        bool diseno = false;
        {
            platform::CajasSilenciadas silencio;
            diseno = fnComprobarDiseno(p_strRestaurada) && silencio.pedidas() == 0;
        }
        if (!diseno) {
            Avisar(QStringLiteral("La base de datos de la copia de seguridad no tiene las tablas y los campos que "
                                  "necesita el programa. No se recuperarán los datos."),
                QStringLiteral("Segurtasun-kopiaren datu-baseak ez ditu programak behar dituen taulak eta eremuak. "
                               "Ez dira datuak berreskuratuko."));
            return false;
        }
    }
    if (m_colCabeceras.size() == 1)
        return booAceptarContenido(p_strCopia, p_strRestaurada, p_booCancelado);
    return true;
}

bool clsGestorCopiaSeguridad::booAceptarContenido(
    const QString& p_strCopia, const QString& p_strRestaurada, bool& p_booCancelado)
{
    if (colConsultas.isEmpty())
        return true;
    bool aceptado = false;
    vb::Trap trap(QStringLiteral("Restaurar"));
    trap.step([&] {
        platform::setBusyPointer(false);
        ClsLLamarInforme informe;
        informe.strBDL = strBDLectura;
        informe.strConfiguracion = strFIni;
        informe.strRutaCs = p_strCopia;
        informe.strIdioma = strIdioma;
        informe.strBDE = p_strRestaurada;
        for (const QString& consulta : colConsultas)
            (void)informe.booAgregarConsultas(consulta);
        informe.strTituloListaElementos = strTituloListaElementos;
        informe.strTituloNumElementos = strTituloNumElementos;
        informe.MostrarFormularioInforme();
        aceptado = informe.booAceptar;
        platform::setBusyPointer(true);
    });
    p_booCancelado = !aceptado;
    return true;
}

bool clsGestorCopiaSeguridad::booDescomprimirFichero(
    const QString& p_strDestino, const QString& p_strComprimido, qint64 p_lngLimite, gdll::ResumenSha256* p_resumen)
{
    if (gdll::clsCompresorPkware().bPKWExtract(p_strComprimido, p_strDestino, p_lngLimite, p_resumen))
        return true;
    Avisar(QStringLiteral("No se ha podido descomprimir el fichero"), QStringLiteral("Fitxategia ezin izan da deskonprimatu"));
    return false;
}

bool clsGestorCopiaSeguridad::booCopiaDeSeguridadPrevia(const QString& p_strBD)
{
    bool rechazada = false;
    vb::Trap trap(QStringLiteral("Restaurar"));
    trap.step([&] {
        // "_bak" is a folder of the work folder itself: a link in its place would take the whole
        // database somewhere else. The copy goes in through the folder opened here.
        detalle::CarpetaPropia bak(strCarpetaTrabajo, QStringLiteral("_bak"));
        if (!bak.abierta()) {
            rechazada = true;
            return;
        }
        // Made whole in the run's folder and only then renamed into "_bak", where nothing is
        // ever removed: a killed restore leaves no half copy there.
        const QString copia = m_strCarpetaRun + QStringLiteral("/ANTERIOR.BAK");
        // The engine's copy: exactly the rows the program database holds now.
        if (detalle::booEsBaseDatos(p_strBD)) {
            dao::copyDatabase(p_strBD, copia);
            // The safety copy is a plain file kept for the user: no lock file beside it.
            QFile::remove(dao::FileLock::sidecarPath(copia));
        }
        else if (!kun::booCopiarFichero(p_strBD, copia))
            throw vb::Error(vb::errPathFileAccess);
        const QString nombre = bak.strMoverNumerado(copia,
            kun::strExtraerNombreSinExtension(vb::Trim(kun::strExtraerNombreFichero(p_strBD))), QStringLiteral(".BAK"));
        strFicheroBAK = strComponerRutaCopia(strCarpetaBak(), nombre);
    });
    if (rechazada)
        Avisar(QStringLiteral("No se puede guardar la copia de los datos actuales: '") + strCarpetaBak()
                + QStringLiteral("' no es una carpeta de la carpeta de trabajo (es un enlace o un fichero). No se "
                                 "recuperarán los datos."),
            QStringLiteral("Ezin da oraingo datuen kopia gorde: '") + strCarpetaBak()
                + QStringLiteral("' ez da lan-karpetako karpeta bat (esteka edo fitxategia da). Ez dira datuak "
                                 "berreskuratuko."));
    return !rechazada && trap.ok();
}

bool clsGestorCopiaSeguridad::booMoverDatos(const QString& p_strRestaurada, const QString& p_strPrograma, bool p_booUtilizarConversor)
{
    if (p_booUtilizarConversor)
        return objConversorBD && objConversorBD->booTranspasarDatos(p_strRestaurada, p_strPrograma);
    // The whole database is replaced through the engine, never by a file copy under a connection.
    vb::Trap trap(QStringLiteral("Restaurar"));
    trap.step([&] { dao::Database::open(p_strPrograma, true, false)->restoreFrom(p_strRestaurada); });
    return trap.ok();
}

} // namespace gcs
