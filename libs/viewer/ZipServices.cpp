/*
 * Dispatches a zip request given by name to one of three operations built on
 * gdll::clsCompresorZip. booEjecutarServicio normalises the service and operation names, takes the
 * file names out of the parameter collection and hands them to the private methods, which answer
 * with a bool. Each refusal adds a text to the caller's errores collection, which the helpers
 * create when it is null. Every operation builds its own compressor, so nothing carries over from
 * one call to the next.
 */
#include "ZipServices.h"

#include "KUN_FIC.h"
#include "clsCompresorZip.h"

#include <QDir>
#include <QTemporaryDir>

namespace giix {

namespace {

// A null collection or a missing name gives an empty string, so an absent parameter reaches the
// operations as a blank path and is not reported here.
QString parametro(const kv::CollectionPtr& p, const QString& nombre)
{
    return p && p->contains(nombre) ? p->item(nombre).toString() : QString();
}

void anotar(kv::CollectionPtr& errores, const QString& texto)
{
    if (!errores)
        errores = kv::Collection::create();
    errores->add(texto);
}

// The reason an unpacking was refused for its size, under the key kMotivo so the caller can show
// it (the first one of a run counts).
void anotarMotivo(kv::CollectionPtr& errores, const QString& texto)
{
    if (!errores)
        errores = kv::Collection::create();
    if (errores->contains(ZipServices::kMotivo))
        errores->add(texto);
    else
        errores->add(texto, ZipServices::kMotivo);
}

// The extractor's reason when it has one, else the general message.
void anotarFallo(kv::CollectionPtr& errores, const gdll::clsCompresorZip& z, const QString& general)
{
    if (z.strError().isEmpty())
        anotar(errores, general);
    else
        anotarMotivo(errores, z.strError());
}

} // namespace

bool ZipServices::booEjecutarServicio(const QString& servicio, const QString& operacion,
                                      const kv::CollectionPtr& parametros, kv::CollectionPtr& errores)
{
    if (servicio.trimmed().toUpper() != QStringLiteral("ZIP")) {
        anotar(errores, QStringLiteral("Servicio desconocido: ") + servicio);
        return false;
    }
    // Trimmed and upper-cased, so " descomprimir " takes the same branch as "DESCOMPRIMIR"; the
    // unknown-operation message quotes the text as it was received.
    const QString op = operacion.trimmed().toUpper();
    if (op == QStringLiteral("COMPRIMIR"))
        return booComprimir(parametro(parametros, QStringLiteral("FICHERO")), parametro(parametros, QStringLiteral("FIC_ZIP")),
                            errores);
    if (op == QStringLiteral("DESCOMPRIMIR"))
        return booDescomprimir(parametro(parametros, QStringLiteral("FIC_ZIP")),
                               parametro(parametros, QStringLiteral("FICHERO")), errores);
    if (op == QStringLiteral("DESCOMPRIMIR_CARPETA"))
        return booDescomprimirCarpeta(parametro(parametros, QStringLiteral("FIC_ZIP")),
                                      parametro(parametros, QStringLiteral("CARPETA")), errores);
    anotar(errores, QStringLiteral("Operación desconocida: ") + operacion);
    return false;
}

bool ZipServices::booComprimir(const QString& fichero, const QString& zip, kv::CollectionPtr& errores)
{
    if (!kun::booExisteFichero(fichero) || zip.trimmed().isEmpty()) {
        anotar(errores, QStringLiteral("No se encuentra '") + fichero + QStringLiteral("'."));
        return false;
    }
    gdll::clsCompresorZip z;
    z.AddFile(fichero);
    if (!z.booComprimir(zip)) {
        anotar(errores, QStringLiteral("No se pudo crear '") + zip + QStringLiteral("'."));
        return false;
    }
    return true;
}

bool ZipServices::booDescomprimir(const QString& zip, const QString& fichero, kv::CollectionPtr& errores)
{
    // The member is unpacked into a private folder first, so the destination is only replaced by
    // a complete file.
    QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/ZELZIP-XXXXXX"));
    gdll::clsCompresorZip z;
    if (!tmp.isValid() || !z.booDescomprimir(zip, tmp.path())) {
        anotarFallo(errores, z, QStringLiteral("No se pudo descomprimir '") + zip + QStringLiteral("'."));
        return false;
    }
    // The destination is one file, so the zip must hold exactly one member: with none there is
    // nothing to deliver, and with two the choice would be arbitrary.
    if (z.colFiles()->count() != 1) {
        anotar(errores, QStringLiteral("El archivo '") + zip + QStringLiteral("' no contiene un único fichero."));
        return false;
    }
    // Members count from 1. The file has to leave the temporary folder here, because QTemporaryDir
    // deletes the folder with its contents when tmp goes out of scope.
    if (!kun::booReemplazarFichero(z.strArchivo(1), fichero)) {
        anotar(errores, QStringLiteral("No se pudo escribir '") + fichero + QStringLiteral("'."));
        return false;
    }
    return true;
}

bool ZipServices::booDescomprimirCarpeta(const QString& zip, const QString& carpeta, kv::CollectionPtr& errores)
{
    gdll::clsCompresorZip z;
    // The folder must exist beforehand; it is not created. Members go straight into it, without
    // the intermediate folder of booDescomprimir. When the folder check fails the extractor is not
    // run, and the error falls to the general message.
    if (!kun::booExisteCarpeta(carpeta) || !z.booDescomprimir(zip, carpeta)) {
        anotarFallo(errores, z,
                    QStringLiteral("No se pudo descomprimir '") + zip + QStringLiteral("' en '") + carpeta
                        + QStringLiteral("'."));
        return false;
    }
    return true;
}

} // namespace giix
