/*
 * Unpacks files through the caller's zip service: one method writes a single file, the other fills
 * a folder from a package of encoded members. Both run their work inside a quiet trap, so a
 * missing service object or an error thrown midway becomes a log entry and a false result. The
 * folder method goes in stages through a temporary folder: unzip, list, decode, move. A failed
 * stage keeps the later ones from running, and the messages gather in the collection the caller
 * passes by reference.
 */
#include "clsGesDocZEL.h"

#include "B_FUN_IMAGEN.h"
#include "KUN_FIC.h"
#include "clsB64.h"
#include "core/vb.h"

#include <QDir>
#include <QTemporaryDir>

namespace giix {

namespace {

// Pairs are written key first, but the collection's add takes the value first and the key second,
// so the two are swapped here. {"FIC_ZIP", path} becomes an item holding path under the key
// FIC_ZIP.
kv::CollectionPtr parametros(std::initializer_list<std::pair<const char*, QString>> items)
{
    auto p = kv::Collection::create();
    for (const auto& [clave, valor] : items)
        p->add(valor, QString::fromLatin1(clave));
    return p;
}

} // namespace

bool clsGesDocZEL::booDescomprimir(const QString& p_strArchivo, const QString& p_strDestino,
                                   kv::CollectionPtr& p_colErrores)
{
    const QString tag = QStringLiteral("booDescomprimir");
    // Stays false unless the service itself answers true.
    bool ok = false;
    vb::Trap trap(tag);
    trap.quiet([&] {
        if (!objInterfaz)
            throw vb::Error(vb::errObjectNotSet);
        ok = objInterfaz->booEjecutarServicio(
            QStringLiteral("ZIP"), QStringLiteral("DESCOMPRIMIR"),
            parametros({{"FIC_ZIP", p_strArchivo}, {"FICHERO", p_strDestino}}), p_colErrores);
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, p_colErrores, true);
        ok = false;
    }
    return ok;
}

bool clsGesDocZEL::booDescomprimirCarpeta(const QString& p_strArchivo, const QString& p_strCarpetaDestino,
                                          kv::CollectionPtr& p_colErrores)
{
    const QString tag = QStringLiteral("booDescomprimirCarpeta");
    bool ok = true;
    vb::Trap trap(tag);
    trap.quiet([&] {
        if (!objInterfaz)
            throw vb::Error(vb::errObjectNotSet);
        // QTemporaryDir deletes the folder and its contents when zona goes out of scope, so the
        // early returns and a thrown error also clear away the unpacked members and their .dec
        // files.
        QTemporaryDir zona(QDir::tempPath() + QStringLiteral("/ZELPKG-XXXXXX"));
        if (!zona.isValid()
            || !objInterfaz->booEjecutarServicio(QStringLiteral("ZIP"), QStringLiteral("DESCOMPRIMIR_CARPETA"),
                                                 parametros({{"FIC_ZIP", p_strArchivo}, {"CARPETA", zona.path()}}),
                                                 p_colErrores)) {
            AgregarErrorLog(QStringLiteral("Error al descomprimir los archivos."), tag, p_colErrores, false);
            ok = false;
            return;
        }
        // The names are read before decoding starts, so the .dec files written beside the members
        // are not in the list.
        kv::Collection nombres;
        if (!kun::booObtenerListaArchivos(zona.path(), QStringLiteral("*.*"), &nombres, false, 0, true)) {
            AgregarErrorLog(QStringLiteral("Error al obtener los archivos de ") + p_strCarpetaDestino, tag, p_colErrores,
                            false);
            ok = false;
            return;
        }
        // Every member is decoded beside itself in the private folder before any is moved into
        // place.
        QStringList decodificados;
        for (const kv::Variant& v : nombres) {
            const QString nombre = v.toString();
            const QString origen = kun::strComponerRuta(zona.path(), nombre);
            const QString decodificado = origen + QStringLiteral(".dec");
            gxml::clsB64 b64;
            if (!b64.booInicializarModoKorvel()) {
                AgregarErrorLog(QStringLiteral("Error al inicializar B64"), tag, p_colErrores, false);
                ok = false;
                break;
            }
            // Leaving the loop with ok false also stops the move loop below at its first pass, so
            // one bad member keeps the whole package out of the destination.
            if (!b64.booDecodificarFichero(origen, decodificado)) {
                AgregarErrorLog(QStringLiteral("Error al decodificar B64"), tag, p_colErrores, false);
                ok = false;
                break;
            }
            decodificados.append(nombre);
        }
        for (const QString& nombre : decodificados) {
            if (!ok)
                break;
            const QString origen = kun::strComponerRuta(zona.path(), nombre) + QStringLiteral(".dec");
            const QString destino = kun::strComponerRuta(p_strCarpetaDestino, nombre);
            // Members moved before a failure here stay in the destination; the remaining ones are
            // not moved.
            if (!kun::booReemplazarFichero(origen, destino)) {
                AgregarErrorLog(QStringLiteral("Error al copiar '") + origen + QStringLiteral("' a '") + destino
                                    + QStringLiteral("'"),
                                tag, p_colErrores, false);
                ok = false;
            }
        }
        // Closing entry after the specific one logged in either loop; failures in unzipping or
        // listing return earlier and do not reach it.
        if (!ok)
            AgregarErrorLog(QStringLiteral("Error al decodificar archivos."), tag, p_colErrores, false);
    });
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, p_colErrores, true);
        ok = false;
    }
    return ok;
}

} // namespace giix
