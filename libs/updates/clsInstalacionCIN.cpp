/*
 * Installs a package into a folder of its own, and builds such packages from a folder. Installing
 * unpacks into a private work folder, replaces the target folder and copies each member to the
 * name and sub-path that the index gives it; the stamp is written last, so a failed install is
 * tried again on the next call. Building goes the other way and must write the member names and
 * index fields that installing reads. Both run their stages through a vb::Trap and remove the work
 * folder at the end, after a failure too.
 */
#include "clsInstalacionCIN.h"

#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "KUN_STR.h"
#include "clsCompresorZip.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace gdll {

namespace {

// Written by the build and looked for by the install, so a change here makes existing packages
// unreadable.
const QString kIndice = QStringLiteral("A00000.DAT");
const QString kSeccion = QStringLiteral("CIN");
const QString kClave = QStringLiteral("HASH");

// 1 gives "A00001.DAT". Numbering has to start at 1, because 0 would give the name of the index
// itself.
QString strMiembro(int n) { return QStringLiteral("A%1.DAT").arg(n, 5, 10, QLatin1Char('0')); }

void aviso(const QString& texto) { platform::MsgBox(texto, platform::vbInformation); }

// A name or sub-path of the index stays below the target folder: no "..", no absolute path, no
// drive, no NUL. A name is a single level. No level is hidden (begins with "."): such a file or
// folder would be left behind by the removal of the target folder and stop every later install.
bool booRutaSegura(const QString& texto, bool nombre)
{
    // An empty text passes every test here. For a sub-path it means the target folder itself; the
    // caller deals with an empty alias or name.
    if (texto.contains(QChar(0)) || texto.startsWith(QLatin1Char('/')) || texto.startsWith(QLatin1Char('\\')))
        return false;
    if (texto.size() >= 2 && texto.at(1) == QLatin1Char(':'))
        return false;
    // Both separators count as level breaks, so "docs\..\x" splits into "docs", ".." and "x" and
    // is refused for its second level.
    const QStringList niveles = QString(texto).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (nombre && niveles.size() != 1)
        return false;
    for (const QString& n : niveles) {
        // Trimmed first, so a level such as " .." does not slip past the test because of its
        // leading space.
        if (vb::Trim(n).startsWith(QLatin1Char('.')))
            return false;
    }
    return true;
}

// The package's folder is writable (a per-user install), or the package goes to the writable
// program folder.
bool booCarpetaPaqueteEscribible(const QString& paquete)
{
    // The question is put to the folder, not to the package, so the answer does not depend on the
    // package being there.
    return QFileInfo(QFileInfo(kun::strRutaLocal(vb::Trim(paquete))).absolutePath()).isWritable();
}

} // namespace

clsInstalacionCIN::clsInstalacionCIN() = default;

// Chooses the place by the same test as strArchivoSello, so the folder and its stamp end up side
// by side. For "ayuda.cin" in a writable folder the result is "ayuda" in that folder.
QString clsInstalacionCIN::strCarpetaDestino(const QString& p_strArchivoCIN)
{
    const QString nombre
        = kun::strExtraerNombreSinExtension(kun::strExtraerNombreFichero(kun::strRutaLocal(p_strArchivoCIN)));
    if (booCarpetaPaqueteEscribible(p_strArchivoCIN))
        return kun::strComponerRuta(kun::strExtraerRuta(kun::strRutaLocal(vb::Trim(p_strArchivoCIN)), true), nombre);
    return kun::strComponerRuta(platform::folder(platform::Folder::Data), nombre);
}

QString clsInstalacionCIN::strArchivoSello(const QString& p_strArchivoCIN)
{
    const QString local = kun::strRutaLocal(vb::Trim(p_strArchivoCIN));
    if (booCarpetaPaqueteEscribible(p_strArchivoCIN))
        return kun::strCambiarExtension(local, QStringLiteral("ini"));
    return kun::strComponerRuta(platform::folder(platform::Folder::Data),
        kun::strCambiarExtension(kun::strExtraerNombreFichero(local), QStringLiteral("ini")));
}

// The text identifies a state of the package without reading its content: a size of 1234567 ends
// the stamp as "000001234567", and a missing package gives "20000101-000000-000000000000". A
// package replaced by one of equal size and time counts as the same.
QString clsInstalacionCIN::strSello(const QString& p_strArchivoCIN)
{
    const QFileInfo fi(kun::strRutaLocal(vb::Trim(p_strArchivoCIN)));
    QDateTime fecha(QDate(2000, 1, 1), QTime(0, 0, 0));
    qint64 tamano = 0;
    if (fi.isFile()) {
        fecha = fi.lastModified();
        tamano = fi.size();
    }
    return fecha.toString(QStringLiteral("yyyyMMdd-HHmmss-"))
        + QStringLiteral("%1").arg(tamano, 12, 10, QLatin1Char('0'));
}

// Compares stamps alone and does not look at the target folder. A stamp file without the key reads
// as an empty text, which differs from any stamp, so the package is installed again.
bool clsInstalacionCIN::booInstalado(const QString& p_strArchivoCIN)
{
    const QString sello = strArchivoSello(p_strArchivoCIN);
    if (!kun::booExisteFichero(sello))
        return false;
    return kun::strLeerINI(kv::Variant(sello), kSeccion, kClave, QString()) == strSello(p_strArchivoCIN);
}

QString clsInstalacionCIN::strCarpetaTrabajo() const
{
    // The date, time and a number as the work folder's name begins, then random characters: the
    // folder is made new at once, the owner's alone, so no one can have placed it beforehand.
    const QString nombre = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))
        + QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1, 101), 3, 10, QLatin1Char('0'));
    // Gives an empty text when the folder cannot be made; both callers test for that before using
    // it.
    return kun::strCrearCarpetaPrivada(kun::strDirectorioTemporal(), nombre);
}

void clsInstalacionCIN::GestionarArchivoCIN(const QString& p_strArchivoCIN)
{
    try {
        if (kun::booExisteFichero(p_strArchivoCIN))
            (void)booInstalarPaquete_CIN(p_strArchivoCIN);
    } catch (...) {
    }
}

// Each stage runs only while the earlier ones succeeded, whereas the clean-up near the end runs in
// either case. The old target folder goes only after the package has been unpacked, so a package
// that cannot be unpacked leaves the existing install in place.
bool clsInstalacionCIN::booInstalarPaquete_CIN(const QString& p_strArchivoCIN)
{
    vb::Trap t(QStringLiteral("booInstalarPaquete_CIN"));
    const QString destino = strCarpetaDestino(p_strArchivoCIN);
    QString trabajo;
    t.step([&] {
        if (!kun::booExisteFichero(p_strArchivoCIN)) {
            aviso(
                QStringLiteral("No se encontró el paquete de instalación: '") + p_strArchivoCIN + QStringLiteral("'."));
            t.fail();
        }
    });
    // Returns the state of the trap instead of plain true, so that a failure in the check above is
    // not lost.
    if (booInstalado(p_strArchivoCIN))
        return t.ok();

    if (t.ok())
        t.step([&] {
            trabajo = strCarpetaTrabajo();
            if (trabajo.isEmpty()) {
                aviso(QStringLiteral("No se puede crear la carpeta '") + kun::strDirectorioTemporal() + QStringLiteral("'."));
                t.fail();
            }
        });
    if (t.ok())
        t.step([&] {
            clsCompresorZip zip;
            if (!zip.booDescomprimir(p_strArchivoCIN, trabajo)) {
                aviso(QStringLiteral("No se pudo descomprimir el paquete de instalación '") + p_strArchivoCIN
                    + QStringLiteral("'."));
                t.fail();
            }
        });
    if (t.ok())
        t.step([&] {
            // A link in the target's place goes as a link; its target is never emptied.
            if ((kun::booExisteCarpeta(destino) || QFileInfo(destino).isSymLink())
                && !kun::booEliminarCarpeta(destino, true)) {
                aviso(QStringLiteral("No se pudo eliminar la carpeta '") + destino + QStringLiteral("'."));
                t.fail();
            }
        });
    const QString indice = kun::strComponerRuta(trabajo, kIndice);
    if (t.ok())
        t.step([&] {
            if (!kun::booExisteFichero(indice)) {
                aviso(QStringLiteral("No se encuentra el archivo de índices '") + indice + QStringLiteral("'."));
                t.fail();
            }
        });
    if (t.ok())
        t.step([&] {
            // The target is made anew here, so every level below it is the installer's own.
            if (!kun::booCrearRuta(kun::strExtraerRuta(destino, true)) || !kun::booCrearCarpeta(destino)) {
                aviso(QStringLiteral("No se pudo crear la carpeta '") + destino + QStringLiteral("'."));
                t.fail();
            }
        });
    if (t.ok())
        t.step([&] {
            QFile f(indice);
            if (!f.open(QIODevice::ReadOnly))
                throw vb::Error(vb::errFileNotFound, f.errorString());
            const QList<QByteArray> lineas = f.readAll().split('\n');
            f.close();
            for (QByteArray bytes : lineas) {
                if (t.failed())
                    break;
                if (bytes.endsWith('\r'))
                    bytes.chop(1);
                const QString linea = cp1252::decode(bytes);
                // This also drops the empty piece that follows the last line end of the index.
                if (vb::Trim(linea).isEmpty())
                    continue;
                QStringList campos;
                // Splitting has a trap of its own, so an error there is kept apart from the
                // install's; the failure is then passed on to the outer trap by hand.
                vb::Trap g(QStringLiteral("strGenerarRegistro"));
                g.step([&] { campos = kun::lstDescomponerCadena(linea, QStringLiteral("|"), 10, true); });
                if (g.failed()) {
                    t.fail();
                    break;
                }
                // value() gives an empty text for a field the line lacks, so short lines need no
                // count. A line "A00001.DAT | leeme.txt | docs\es" sends the member A00001.DAT to
                // docs/es/leeme.txt below the target.
                const QString alias = campos.value(0);
                const QString nombre = campos.value(1);
                const QString subruta = campos.value(2);
                // All three fields are tested before any path is built from them. One refused line
                // ends the whole install; files copied for earlier lines stay until the next
                // attempt replaces the folder.
                if (!booRutaSegura(alias, true) || !booRutaSegura(nombre, true) || !booRutaSegura(subruta, false)
                    || alias.isEmpty()) {
                    t.fail();
                    break;
                }
                const QString origen = kun::strComponerRuta(trabajo, alias);
                const QString carpeta = kun::strComponerRuta(destino, kun::strRutaLocal(subruta));
                const QString fichero = kun::strComponerRuta(carpeta, nombre);
                if (!kun::booExisteCarpeta(carpeta) && !kun::booCrearRuta(carpeta)) {
                    aviso(QStringLiteral("No se pudo crear la carpeta '") + carpeta + QStringLiteral("'."));
                    t.fail();
                    break;
                }
                if (nombre.isEmpty() || !kun::booCopiarFichero(origen, fichero)) {
                    t.fail();
                    break;
                }
                // Each member serves one index line: a second line with the same alias finds no
                // source any more. The result is not needed, as the work folder is removed later
                // anyway.
                kun::booEliminarFichero(origen);
            }
        });
    // Runs without asking t.ok(), so the unpacked files go after a failure too. The name is empty
    // when no work folder was made.
    t.step([&] {
        if (!trabajo.isEmpty() && kun::booExisteCarpeta(trabajo))
            kun::booEliminarCarpeta(trabajo, true);
    });
    // The stamp is written on success alone and after everything else; written earlier, it would
    // make a half-finished install pass for a complete one.
    if (t.failed())
        aviso(
            QStringLiteral("No se pudo instalar correctamente el paquete '") + p_strArchivoCIN + QStringLiteral("'."));
    else
        kun::EscribirINI(strArchivoSello(p_strArchivoCIN), kSeccion, kClave, strSello(p_strArchivoCIN));
    return t.ok();
}

// A return inside the main step leaves only that step, so the clean-up below still runs. hecho
// becomes true at its very end, which makes each early return a failure.
bool clsInstalacionCIN::booGenerarPaquete_CIN(const QString& p_strCarpetaOrigen, const QString& p_strArchivoCIN)
{
    vb::Trap t(QStringLiteral("booGenerarPaquete_CIN"));
    // Made absolute and cleaned because the listed paths are compared with it, and cut by its
    // length, further down.
    const QString origen = QDir::cleanPath(QFileInfo(kun::strRutaLocal(p_strCarpetaOrigen)).absoluteFilePath());
    QString trabajo = strCarpetaTrabajo();
    bool hecho = false;
    t.step([&] {
        if (trabajo.isEmpty()) {
            aviso(QStringLiteral("No se pudo crear '") + kun::strDirectorioTemporal() + QStringLiteral("'."));
            return;
        }
        auto lista = kv::Collection::create();
        if (!kun::booObtenerListaArchivos(origen, QStringLiteral("*.*"), lista.get(), true, 0, true)) {
            aviso(QStringLiteral("No se pudo recuperar la lista de archivos a comprimir de la carpeta '") + origen
                + QStringLiteral("'."));
            return;
        }
        QByteArray indice;
        clsCompresorZip zip;
        // The index is named first but its content is not written until the loop has seen all
        // files. It must be on disk before booComprimir runs.
        zip.AddFile(kun::strComponerRuta(trabajo, kIndice));
        for (int i = 1; i <= lista->count(); ++i) {
            const QString ruta = lista->item(i).toString();
            const QString carpeta = kun::strExtraerRuta(ruta, true);
            // The added "/" keeps whole levels apart: with the source "/a/b", a file in "/a/bc" is
            // refused, while one directly in "/a/b" passes.
            if (!(carpeta + QLatin1Char('/')).startsWith(origen + QLatin1Char('/'))) {
                platform::MsgBox(
                    QStringLiteral("Error al recuperar archivo: ") + ruta + QStringLiteral(" (Ruta incorrecta)."),
                    platform::vbOKOnly);
                return;
            }
            // Sub-paths are stored with "\" between levels, as the format has it.
            QString subruta = vb::Trim(carpeta.mid(origen.size()));
            // For the source "/a/b" and the folder "/a/b/docs/es" the cut leaves "/docs/es". The
            // leading slash has to go, since the install refuses sub-paths that begin with one.
            // The result is "docs\es", or an empty text for files directly in the source.
            if (subruta.startsWith(QLatin1Char('/')))
                subruta.remove(0, 1);
            subruta.replace(QLatin1Char('/'), QLatin1Char('\\'));
            const QString alias = strMiembro(i);
            // The file is copied under its alias so that it unpacks under the name the index uses
            // for it.
            const QString copia = kun::strComponerRuta(trabajo, alias);
            if (!kun::booCopiarFichero(ruta, copia))
                return;
            zip.AddFile(copia);
            indice += cp1252::encode(alias + QStringLiteral(" | ") + kun::strExtraerNombreFichero(ruta)
                + QStringLiteral(" | ") + subruta + QStringLiteral("\r\n"));
        }
        QFile f(kun::strComponerRuta(trabajo, kIndice));
        // A short write counts as an error, because a cut index would leave members that no line
        // names.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(indice) != indice.size())
            throw vb::Error(vb::errIo, f.errorString());
        f.close();
        // An existing package is deleted only now, with all members and the index ready, so an
        // earlier failure leaves it as it was.
        if (kun::booExisteFichero(p_strArchivoCIN) && !kun::booEliminarFichero(p_strArchivoCIN)) {
            aviso(QStringLiteral("No se pudo eliminar '") + p_strArchivoCIN + QStringLiteral("'."));
            return;
        }
        if (!zip.booComprimir(p_strArchivoCIN)) {
            aviso(QStringLiteral("Error al obtener el archivo comprimido '") + p_strArchivoCIN + QStringLiteral("'."));
            return;
        }
        hecho = true;
    });
    t.step([&] {
        if (!trabajo.isEmpty() && kun::booExisteCarpeta(trabajo))
            kun::booEliminarCarpeta(trabajo, true);
    });
    // An error during the clean-up also gives false, even though the package has been written by
    // then.
    return hecho && t.ok();
}

} // namespace gdll
