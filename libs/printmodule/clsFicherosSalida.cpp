/*
 * Moves a finished file to a drive or folder. booMostrar checks the source, takes the destination
 * from its argument or from the selector, and hands it to booCopiarFicheroSalida, which resolves
 * the drive letter through MapaUnidades and runs fnCopiar again for as long as the user answers
 * Retry. Failures travel as run-time error numbers, and the number decides between a retry box and
 * a plain message. BooAceptar is shared: booMostrar sets it and the copy clears it when a disk or
 * retry prompt is cancelled. The managers and file names must be set before booMostrar is called.
 */
#include "clsFicherosSalida.h"

#include "ClsGestorErrores.h"
#include "IniFile.h"
#include "KUN_FIC.h"
#include "clsGestorMensajes.h"
#include "clsGestorProgreso.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pm {

namespace {

const QString kTituloCopia = QStringLiteral("Generar Ficheros");

// Run-time error number of a failed system call on the destination.
int errorDeSistema(int e)
{
    // The grouping decides what the user is offered: booCopiarFicheroSalida gives Retry for disk
    // full, not ready and path not found, while permission and other errors end the copy after one
    // message.
    switch (e) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return vb::errDiskFull;
    case ENOMEDIUM:
    case ENODEV:
    case ENXIO:
    case EIO:
        return vb::errDiskNotReady;
    case ENOENT:
    case ENOTDIR:
        return vb::errPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return vb::errPermissionDenied;
    default:
        return vb::errIo;
    }
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Turns a manager pointer left null into a run-time error, so the surrounding step reports it
// where a plain dereference would crash.
template <class T>
T* requerido(T* p)
{
    if (!p)
        throw vb::Error(vb::errObjectNotSet);
    return p;
}

} // namespace

// ---- Drive letters ------------------------------------------------------------------------------

MapaUnidades::MapaUnidades()
{
    m_carpetas.insert(QLatin1Char('C'), QDir::homePath());
}

MapaUnidades MapaUnidades::desdeIni(const QString& p_strFicheroIni)
{
    // The map starts from the default constructor, so "C" keeps the home folder unless the section
    // names another. Keys that are not a single letter A to Z, and letters with an empty folder,
    // are skipped.
    MapaUnidades mapa;
    const kun::IniSnapshot ini(p_strFicheroIni);
    for (const QString& clave : ini.keys(QStringLiteral("Unidades"))) {
        const QString letra = vb::UCase(vb::Trim(clave));
        const QString carpeta = vb::Trim(ini.value(QStringLiteral("Unidades"), clave));
        if (letra.size() == 1 && letra.at(0) >= QLatin1Char('A') && letra.at(0) <= QLatin1Char('Z') &&
            !carpeta.isEmpty())
            mapa.asignar(letra.at(0), carpeta);
    }
    return mapa;
}

void MapaUnidades::asignar(QChar p_letra, const QString& p_strCarpeta)
{
    // Letters are stored in upper case because the lookups use upper case; a second assignment of
    // a letter replaces the first.
    m_carpetas.insert(p_letra.toUpper(), kun::strRutaLocal(p_strCarpeta));
}

QString MapaUnidades::strUnidad(const QString& p_strDestino)
{
    // The part before the colon may be longer than a letter: "a:\x" gives "A:", but "abc:x" gives
    // "ABC:". Callers therefore test for a size of 2 before treating the result as a drive.
    const qsizetype dosPuntos = p_strDestino.indexOf(QLatin1Char(':'));
    return dosPuntos < 0 ? QString() : vb::UCase(p_strDestino.left(dosPuntos + 1));
}

QString MapaUnidades::strRutaLocal(const QString& p_strDestino, int& p_intError) const
{
    p_intError = 0;
    const QString destino = vb::Trim(p_strDestino);
    const QString unidad = strUnidad(destino);
    // Only a letter and ":" is a drive; any other path is a folder as it stands.
    if (unidad.size() != 2 || unidad.at(0) < QLatin1Char('A') || unidad.at(0) > QLatin1Char('Z'))
        return kun::strRutaLocal(destino);
    const auto it = m_carpetas.constFind(unidad.at(0));
    if (it == m_carpetas.constEnd()) {
        p_intError = vb::errPathNotFound;
        return {};
    }
    // With D standing for /mnt/d, "d:\x" leaves "\x" to be joined to /mnt/d, and "D:" alone gives
    // the folder itself.
    const QString resto = destino.mid(unidad.size());
    return resto.isEmpty() ? it.value() : kun::strComponerRuta(it.value(), resto);
}

// ---- The copy -------------------------------------------------------------------------------------

clsFicherosSalida::clsFicherosSalida()
    : Unidades(MapaUnidades::desdeIni(kun::strFicheroIniCliente()))
    , fnCopiar(&clsFicherosSalida::CopiarFichero)
{
}

// Returns 0 or a run-time error number. From the creation of the temporary file onwards, a failure
// unlinks it before returning, and the Descriptor objects close what is still open on whichever
// path is taken.
int clsFicherosSalida::CopiarFichero(const QString& origen, const QString& destino)
{
    const QByteArray rutaOrigen = QFile::encodeName(origen);
    Descriptor in;
    in.fd = ::open(rutaOrigen.constData(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0)
        return vb::errFileNotFound;
    struct stat info {};
    if (::fstat(in.fd, &info) != 0)
        return vb::errIo;

    // The copy goes under a name of its own beside the target, so a target of that name stays
    // whole until the copy is complete.
    const QFileInfo objetivo(destino);
    // The temporary file must lie in the target's own folder, because rename works only within one
    // file system. mkostemp writes the generated name into this buffer, so later uses of temporal
    // refer to the real file.
    QByteArray temporal =
        QFile::encodeName(objetivo.absolutePath() + QStringLiteral("/.") + objetivo.fileName() + QStringLiteral(".XXXXXX"));
    Descriptor out;
    out.fd = ::mkostemp(temporal.data(), O_CLOEXEC);
    if (out.fd < 0)
        return errorDeSistema(errno);
    // The error number is passed by value, so it is read before unlink has a chance to change
    // errno.
    const auto fallo = [&](int e) {
        ::unlink(temporal.constData());
        return errorDeSistema(e);
    };
    // mkostemp creates the file readable and writable by its owner alone; the source's permission
    // bits are put back here, without the set-user, set-group and sticky bits.
    if (::fchmod(out.fd, info.st_mode & 0777) != 0)
        return fallo(errno);

    char bloque[65536];
    off_t copiados = 0;
    for (;;) {
        const ssize_t leidos = ::read(in.fd, bloque, sizeof bloque);
        if (leidos < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, since unlink may overwrite errno.
            const int e = errno;
            ::unlink(temporal.constData());
            return e == ENOENT ? vb::errFileNotFound : vb::errIo;
        }
        if (leidos == 0)
            break;
        // write may accept fewer bytes than asked, so the rest of the block is offered again from
        // where it stopped. An interrupted call is repeated without advancing.
        for (ssize_t hecho = 0; hecho < leidos;) {
            const ssize_t escritos = ::write(out.fd, bloque + hecho, static_cast<size_t>(leidos - hecho));
            if (escritos < 0) {
                if (errno == EINTR)
                    continue;
                return fallo(errno);
            }
            hecho += escritos;
        }
        copiados += leidos;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(out.fd) != 0)
        return fallo(errno);
    struct stat escrito {};
    if (::fstat(out.fd, &escrito) != 0)
        return fallo(errno);
    // Two comparisons: what was written against what was read, and that against the size the
    // source had when opened. A source of 1000 bytes that grows to 1200 during the copy fails
    // here. EIO becomes "not ready", so the user is offered a retry.
    if (escrito.st_size != copiados || copiados != info.st_size)
        return fallo(EIO);
    // close can report a late write error, so its result counts. The descriptor is reset whatever
    // the result, or the destructor would close the same number twice.
    const int cerrado = ::close(out.fd);
    out.fd = -1;
    if (cerrado != 0)
        return fallo(errno);
    // rename replaces an existing target in one step; until then the old file can still be read
    // under its name.
    if (::rename(temporal.constData(), QFile::encodeName(destino).constData()) != 0)
        return fallo(errno);
    return 0;
}

bool clsFicherosSalida::booExisteRuta(const QString& p_strRuta)
{
    if (p_strRuta.isEmpty())
        return false;
    // stat follows links, and a folder counts as existing too. A failure of any kind, not just a
    // missing entry, reads as "does not exist".
    struct stat info {};
    return ::stat(QFile::encodeName(kun::strRutaLocal(p_strRuta)).constData(), &info) == 0;
}

bool clsFicherosSalida::booNuevoDisco(QString& strDestino)
{
    bool resultado = false;
    vb::Trap trap(QStringLiteral("Nuevo Disco"));
    // No box appears when the drive's folder is already there. An unmapped letter or a missing
    // folder asks for a disk, and any answer but Cancel counts as inserted; the copy loop tests
    // the folder again, so a wrong answer leads to the retry box.
    trap.step([&] {
        int error = 0;
        const QString local = Unidades.strRutaLocal(strDestino, error);
        if (error == 0 && !local.isEmpty() && QFileInfo::exists(local)) {
            resultado = true;
            return;
        }
        const QString texto = strIdioma == QLatin1String("C") ? QStringLiteral("Inserte un disco en la unidad ")
                                                               : QStringLiteral("Sar ezazu disko unitatean:");
        resultado = platform::MsgBox(texto + vb::UCase(strDestino), platform::vbOKCancel,
                                     QStringLiteral("Atención...")) != platform::vbCancel;
    });
    return resultado && trap.ok();
}

bool clsFicherosSalida::booCopiarFicheroSalida(QString& strDestino, long& lngTamano, kv::Collection* colErrores)
{
    // Becomes true for an empty destination, a refused size, a cancelled prompt or a failed step,
    // and is not reset afterwards; the method returns its negation.
    bool cancelado = false;
    bool ocupado = false;
    // A failing step shows its description, as the runtime's handler does, and cancels the copy.
    vb::Trap trap(kTituloCopia);
    // A failed step does not stop the steps after it, such as the progress texts, but the copy
    // loop is not entered once cancelado is set.
    const auto paso = [&](const std::function<void()>& cuerpo) {
        if (trap.quiet(cuerpo))
            return true;
        platform::setBusyPointer(false);
        ocupado = false;
        platform::MsgBox(trap.lastDescription(), platform::vbInformation, kTituloCopia);
        cancelado = true;
        return false;
    };
    const auto mensaje = [&](const char* codigo, const char* tipo) {
        return requerido(GestorMensajes)->strMensaje(QLatin1String(codigo), QLatin1String(tipo), strIdioma);
    };

    const QString destinoCompleto = kun::strComponerRuta(strDestino, strFicheroSalida);
    QString texto300;
    paso([&] { texto300 = mensaje("300", "MEN"); });
    paso([&] {
        requerido(GestorProgreso)->curProgreso(100);
        GestorProgreso->strProcesoEnCurso(texto300);
    });
    paso([&] { requerido(GestorProgreso)->strProcesoGeneral(destinoCompleto); });

    // Set only after fnCopiar returns 0; the removal of the source depends on it alone.
    bool copiado = false;
    if (strDestino.isEmpty()) {
        cancelado = true;
    } else if (booExisteRuta(strFicheroDisco)) {
        const QString unidad = MapaUnidades::strUnidad(strDestino);
        if (unidad == QLatin1String("A:") || unidad == QLatin1String("B:")) {
            // Exactly 1,400,000 bytes still fit; one byte more is refused with message 308 and no
            // disk is asked for.
            if (lngTamano <= kMaxDiskette) {
                BooAceptar = true;
                if (!booNuevoDisco(strDestino)) {
                    BooAceptar = false;
                    cancelado = true;
                }
            } else {
                // Set before reporting, so the copy stays refused whether or not the error entry
                // can be written.
                cancelado = true;
                paso([&] {
                    const QString texto = mensaje("308", "GRV");
                    if (colErrores)
                        requerido(GestorErrores)
                            ->booActualizarColeccionErrores(0, QStringLiteral("308"), QStringLiteral("GRV"), texto,
                                                            QString(), *colErrores);
                    else
                        requerido(GestorErrores)
                            ->booActualizarFicheroErrores(0, QStringLiteral("308"), QStringLiteral("GRV"), texto,
                                                          QString());
                });
            }
        }

        // A disk error asks Retry or Cancel. Cancel is the default: nobody can change a disk in
        // a run without a user, whose boxes take their default answer.
        while (!cancelado) {
            // The path is worked out again on each pass, because the folder may have appeared
            // since the last box.
            int error = 0;
            const QString local = Unidades.strRutaLocal(destinoCompleto, error);
            // A drive whose folder is not there has no disk in it.
            int sinUnidad = 0;
            // Without this test a missing drive folder would fail inside the copy as ENOENT and
            // show message 307 instead of 306.
            if (error == 0 && unidad.size() == 2 && !QFileInfo::exists(Unidades.strRutaLocal(unidad, sinUnidad)))
                error = vb::errDiskNotReady;
            if (error == 0)
                error = fnCopiar(strFicheroDisco, local);
            if (error == 0) {
                copiado = true;
                break;
            }
            platform::setBusyPointer(false);
            ocupado = false;
            const char* codigo = error == vb::errDiskFull       ? "305"
                                 : error == vb::errDiskNotReady ? "306"
                                 : error == vb::errPathNotFound ? "307"
                                                                : nullptr;
            // Errors outside the three retryable ones show their own description and end the loop,
            // since asking again would not change the outcome.
            if (!codigo) {
                platform::MsgBox(vb::Error(error).description(), platform::vbInformation, kTituloCopia);
                cancelado = true;
                break;
            }
            QString texto;
            // If the message text cannot be obtained, paso has already shown why and set
            // cancelado, so there is no retry box to build.
            if (!paso([&] { texto = mensaje(codigo, "MEN"); }))
                break;
            const int respuesta =
                platform::MsgBox(texto + QStringLiteral(": ") + strDestino,
                                 platform::vbCritical | platform::vbRetryCancel | platform::vbDefaultButton2, kTituloCopia);
            if (respuesta != platform::vbRetry) {
                BooAceptar = false;
                cancelado = true;
                break;
            }
            // The pointer goes busy again for the next attempt; ocupado remembers this so that it
            // is restored on the way out.
            platform::setBusyPointer(true);
            ocupado = true;
        }
    }

    // A complete copy is a move; the source stays after a cancel, a refusal or a failure.
    if (copiado)
        paso([&] {
            // A source that cannot be removed is reported through paso, so the method returns
            // false although the finished copy is already in the destination.
            if (!QFile::remove(strFicheroDisco))
                throw vb::Error(vb::errPermissionDenied);
        });
    if (ocupado)
        platform::setBusyPointer(false);
    return !cancelado;
}

bool clsFicherosSalida::booMostrar(const QString& p_strUnidad, kv::Collection* p_colErrores)
{
    vb::Trap trap(QStringLiteral("Mostrar"));
    QString destino = p_strUnidad;
    long tamano = 0;
    // The source is checked before any dialog opens. The size taken here is the one later compared
    // with the diskette limit.
    trap.step([&] {
        const QFileInfo fuente(strFicheroDisco);
        if (strFicheroDisco.isEmpty() || !fuente.isFile())
            throw vb::Error(vb::errFileNotFound);
        tamano = static_cast<long>(fuente.size());
    });

    if (destino.isEmpty()) {
        platform::setBusyPointer(false);
        std::unique_ptr<ISelectorDestino> selector;
        QString ruta;
        bool aceptado = false;
        trap.step([&] {
            if (FabricaSelector)
                selector = FabricaSelector();
            // Without a factory, or with one that returns null, the result is the same as a dialog
            // the user cancelled: nothing is copied and BooAceptar is false, yet this is not an
            // error.
            aceptado = selector && selector->booMostrar(GestorMensajes, strIdioma, ruta);
        });
        // Pending events, such as those from the closing dialog, are handled before the copy
        // occupies the thread. There is no queue to serve without an application object.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        BooAceptar = aceptado;
        if (aceptado && !booCopiarFicheroSalida(ruta, tamano, p_colErrores))
            trap.fail();
    } else {
        destino = vb::Trim(destino);
        // A bare letter is taken as a drive: "d" becomes "D:". Longer text is passed on as given,
        // apart from the trimming.
        if (destino.size() < 2)
            destino = vb::UCase(destino) + QLatin1Char(':');
        BooAceptar = true;
        if (!booCopiarFicheroSalida(destino, tamano, p_colErrores))
            trap.fail();
    }
    return trap.ok();
}

} // namespace pm
