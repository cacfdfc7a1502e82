// The backup manager's restore: choice of the copy, key check, unpacking into a fresh "_TmpCs",
// the content report, a safety copy of the program database in "_bak", and the move of the data.
#include "clsGestorCopiaSeguridad.h"

#include "CopiaSeguridadComun.h"
#include "DaoDatabase.h"
#include "DaoLock.h"
#include "F_INFORME_CS.h"
#include "KUN_BAS.h"
#include "KUN_FIC.h"
#include "clsCompresorPkware.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gcs {

namespace {

const QString kZelRestaurar = QStringLiteral("ZEL");

bool castellano(const QString& idioma) { return idioma == QLatin1String("C"); }

} // namespace

QString clsGestorCopiaSeguridad::strCarpetaBak() const
{
    return strComponerRutaCopia(strCarpetaTrabajo, QStringLiteral("_bak"));
}

QString clsGestorCopiaSeguridad::strSiguienteBak(const QString& p_strNombre) const
{
    const QString base = kun::strExtraerNombreSinExtension(vb::Trim(p_strNombre));
    for (int n = 1;; ++n) {
        const QString ruta = strComponerRutaCopia(strCarpetaBak(), base + QString::number(n) + QStringLiteral(".BAK"));
        if (!QFileInfo::exists(ruta))
            return ruta;
    }
}

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor)
{
    p_booCancelado = false;
    bool fallo = false;
    vb::Trap trap(QStringLiteral("Restaurar"));
    const QString carpeta = strComponerRutaCopia(strCarpetaTrabajo, QStringLiteral("_TmpCs"));
    // A fresh restore folder: whatever an earlier run left there goes first.
    if (QFileInfo::exists(carpeta))
        kun::booEliminarCarpeta(carpeta, true);
    if (QFileInfo::exists(carpeta) || !kun::booCrearRuta(carpeta)) {
        platform::MsgBox(QStringLiteral("No se pudo crear '") + carpeta + QStringLiteral("'."));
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
    if (!fallo && !p_booCancelado) {
        detalle::RelojOcupado reloj;
        if (vb::Trim(copia).isEmpty() || !booRecuperarCabeceras(copia)
            || !booRecomponerRestaurar(copia, carpeta, p_booCancelado, restaurada))
            fallo = true;
    }

    if (!fallo && !p_booCancelado) {
        const QString programa = strComponerRutaCopia(strCarpetaTrabajo, kun::strExtraerNombreFichero(restaurada));
        if (!kun::booExisteFichero(restaurada)) {
            platform::MsgBox(QStringLiteral("No se pudo completar la restauración ya que no se encontró el archivo "
                                            "temporal de la copia: '")
                + restaurada + QStringLiteral("'."));
            fallo = true;
        } else if (!kun::booExisteFichero(programa)) {
            platform::MsgBox(QStringLiteral("No se pudo encontrar la base de datos del programa."));
            fallo = true;
        } else {
            detalle::RelojOcupado reloj;
            fallo = !booCopiaDeSeguridadPrevia(programa) || !booMoverDatos(restaurada, programa, p_booUtilizarConversor);
        }
    }

    // The restore folder never outlives the call.
    if (QFileInfo::exists(carpeta))
        kun::booEliminarCarpeta(carpeta, true);
    return !fallo && trap.ok();
}

bool clsGestorCopiaSeguridad::booRecomponerRestaurar(
    const QString& p_strCopia, const QString& p_strCarpeta, bool& p_booCancelado, QString& p_strRestaurada)
{
    p_booCancelado = false;
    p_strRestaurada.clear();
    const bool unico = m_colCabeceras.size() == 1;
    return booRecorrerMiembros(p_strCopia, [&](const Miembro& m, const QString& t1) {
        const QString destino = strComponerRutaCopia(p_strCarpeta, strComponerRutaCopia(m.strSubRuta, m.strNombre));
        if (unico) {
            bool cancelado = false;
            if (!booAceptarContenido(p_strCopia, t1, m.lngTamOrig, cancelado) || cancelado) {
                p_booCancelado = true;
                return false;
            }
        }
        QDir().mkpath(QFileInfo(destino).absolutePath());
        if (!booDescomprimirFichero(destino, t1, m.lngTamOrig))
            return false;
        p_strRestaurada = destino;
        return true;
    }) || p_booCancelado;
}

bool clsGestorCopiaSeguridad::booAceptarContenido(
    const QString& p_strCopia, const QString& p_strComprimido, qint64 p_lngTamOrig, bool& p_booCancelado)
{
    p_booCancelado = false;
    QString t2;
    bool aceptado = false;
    vb::Trap trap(QStringLiteral("Restaurar"));
    trap.step([&] {
        t2 = detalle::strTemporal();
        if (!booDescomprimirFichero(t2, p_strComprimido, p_lngTamOrig))
            return;
        if (detalle::booEsBaseDatosJet(t2)) {
            // A copy made by the program's former versions: its database cannot be read here.
            platform::MsgBox(castellano(strIdioma)
                    ? QStringLiteral("La copia de seguridad contiene una base de datos de una versión anterior del "
                                     "programa, que no se puede leer. No se recuperarán los datos.")
                    : QStringLiteral("Segurtasun-kopiak programaren aurreko bertsio bateko datu-basea du, eta ezin da "
                                     "irakurri. Ez dira datuak berreskuratuko."),
                platform::vbInformation, kZelRestaurar);
            return;
        }
        const bool deEsteEjercicio = detalle::booEsBaseDatos(t2)
                                     && kun::booComprobarBaseDatos(t2, 2, QStringLiteral("RESUMEN_DECLARANTES"));
        if (colConsultas.isEmpty()) {
            aceptado = true;
            return;
        }
        if (!deEsteEjercicio) {
            platform::MsgBox(castellano(strIdioma)
                    ? QStringLiteral("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio")
                    : QStringLiteral("Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia"),
                platform::vbInformation, kZelRestaurar);
            return;
        }
        platform::setBusyPointer(false);
        ClsLLamarInforme informe;
        informe.strBDL = strBDLectura;
        informe.strConfiguracion = strFIni;
        informe.strRutaCs = p_strCopia;
        informe.strIdioma = strIdioma;
        informe.strBDE = t2;
        for (const QString& consulta : colConsultas)
            (void)informe.booAgregarConsultas(consulta);
        informe.strTituloListaElementos = strTituloListaElementos;
        informe.strTituloNumElementos = strTituloNumElementos;
        informe.MostrarFormularioInforme();
        aceptado = informe.booAceptar;
        platform::setBusyPointer(true);
    });
    if (!t2.isEmpty())
        dao::removeDatabaseFile(t2);
    p_booCancelado = !aceptado;
    return true;
}

bool clsGestorCopiaSeguridad::booDescomprimirFichero(
    const QString& p_strDestino, const QString& p_strComprimido, qint64 p_lngTamOrig)
{
    if (gdll::clsCompresorPkware().bPKWExtract(p_strComprimido, p_strDestino, p_lngTamOrig))
        return true;
    platform::MsgBox(castellano(strIdioma) ? QStringLiteral("No se ha podido descomprimir el fichero")
                                           : QStringLiteral("Fitxategia ezin izan da deskonprimatu"),
        platform::vbInformation, kZelRestaurar);
    return false;
}

bool clsGestorCopiaSeguridad::booCopiaDeSeguridadPrevia(const QString& p_strBD)
{
    vb::Trap trap(QStringLiteral("Restaurar"));
    trap.step([&] {
        if (!kun::booCrearRuta(strCarpetaBak()))
            throw vb::Error(vb::errPathNotFound, QStringLiteral("No se pudo crear '") + strCarpetaBak() + QStringLiteral("'."));
        const QString bak = strSiguienteBak(m_colCabeceras.empty() ? kun::strExtraerNombreFichero(p_strBD)
                                                                   : m_colCabeceras.front().strNombre);
        // The engine's copy: exactly the rows the program database holds now.
        if (detalle::booEsBaseDatos(p_strBD)) {
            dao::copyDatabase(p_strBD, bak);
            // The safety copy is a plain file kept for the user: no lock file beside it.
            QFile::remove(dao::FileLock::sidecarPath(bak));
        }
        else if (!kun::booCopiarFichero(p_strBD, bak))
            throw vb::Error(vb::errPathFileAccess);
        strFicheroBAK = bak;
    });
    return trap.ok();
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
