// The print library's process log and the print engine's small helpers.
#include "B_FUN_IMAGEN.h"

#include "basic/KUN_FIC.h"
#include "basic/KUN_STR.h"
#include "clsB64.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QFile>

namespace giix {

namespace {
// One switch for the whole process, off at the start. While it is off AgregarLineaLog adds
// nothing, but GrabarFicheroLog still writes.
bool g_logHabilitado = false;
}

bool booLogHabilitado()
{
    return g_logHabilitado;
}

void EstablecerLogHabilitado(bool on)
{
    g_logHabilitado = on;
}

// Creates the collection with the first line, so a null log stays null while the switch is off.
// Type " err " and tag T give "[ERR]:[T]:" before the message. Failures are swallowed so that
// logging does not break its caller.
void AgregarLineaLog(const QString& mensaje, const QString& tipo, const QString& tag, kv::CollectionPtr& log)
{
    if (!g_logHabilitado)
        return;
    try {
        if (!log)
            log = kv::Collection::create();
        log->add(QStringLiteral("[") + vb::UCase(vb::Trim(tipo)) + QStringLiteral("]:[") + tag + QStringLiteral("]:")
                 + mensaje);
    } catch (...) {
    }
}

void AgregarErrorLog(const QString& mensaje, const QString& tag, kv::CollectionPtr& log, bool runTime)
{
    AgregarLineaLog(runTime ? QStringLiteral("[EJEC]:") + mensaje : mensaje, QStringLiteral("ERR"), tag, log);
}

void AgregarInformacionLog(const QString& mensaje, const QString& tag, kv::CollectionPtr& log)
{
    AgregarLineaLog(mensaje, QStringLiteral("INF"), tag, log);
}

// A message that cannot be turned into text ends the loop: lines before it stay, and those after
// it are not added.
void AgregarErroresLog(const QString& tag, const kv::CollectionPtr& mensajes, kv::CollectionPtr& log)
{
    if (!mensajes)
        return;
    try {
        for (const kv::Variant& m : *mensajes)
            AgregarErrorLog(vb::CStr(m), tag, log, false);
    } catch (...) {
    }
}

QString strCarpetaLog()
{
    return platform::folder(platform::Folder::System);
}

// Writes the lines as plain text to a temporary file, then encodes that file into the log. A null
// log leaves the temporary file empty, and the encoding is still tried.
void GrabarFicheroLog(const kv::CollectionPtr& log, const QString& nombre)
{
    const QString destino = kun::strComponerRuta(strCarpetaLog(), nombre + QStringLiteral(".LOG"));
    const QString temporal = kun::strNuevoFicheroTemporal(QStringLiteral("ZEL"));
    if (temporal.isEmpty())
        return;
    bool ok = true;
    try {
        QFile f(temporal);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ok = false;
        if (ok && log) {
            QByteArray bytes;
            for (const kv::Variant& linea : *log)
                bytes += cp1252::encode(vb::CStr(linea)) + "\r\n";
            ok = f.write(bytes) == bytes.size();
        }
    } catch (...) {
        ok = false;
    }
    // The QFile has gone out of scope by now, so its bytes are written out and the file is closed
    // before the coder opens it by name.
    if (ok) {
        gxml::clsB64 b64;
        b64.booInicializarModoKorvel();
        if (b64.booCodificarFichero(temporal, destino, true))
            QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    kun::booEliminarFichero(temporal);
}

bool booModoPruebas(int revision)
{
    return revision > 0;
}

// Matches anywhere in the text and in either case: "x null:1" counts, "null" without the colon
// does not.
bool booValorNulo(const QString& texto)
{
    return vb::UCase(vb::Trim(texto)).contains(QStringLiteral("NULL:"));
}

bool booDescomponerNombreBMP(const QString& ruta, qint32& ancho, qint32& alto)
{
    ancho = 0;
    alto = 0;
    try {
        const QString nombre = vb::UCase(vb::Trim(kun::strExtraerNombreSinExtension(kun::strRutaLocal(ruta))));
        if (!nombre.startsWith(QStringLiteral("ZELBMPRBC")))
            return false;
        kv::Collection partes;
        kun::DescomponerCadena(nombre, QStringLiteral("_"), &partes, 0, false, false);
        if (partes.count() < 4)
            return false;
        // ZELBMPRBC_7_640_480 gives width 640 and height 480. A number out of range raises and
        // ends in false, when ancho may already be set, so both values count only on true.
        ancho = vb::CLng(vb::Val(partes.text(3)));
        alto = vb::CLng(vb::Val(partes.text(4)));
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace giix
