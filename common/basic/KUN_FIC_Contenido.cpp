// File contents in fixed blocks: append, split, compare.
#include "KUN_FIC.h"

#include "FileErrors.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QFileInfo>

namespace kun {

namespace {

// Bytes read at a time when appending and comparing. It bounds memory use only; the results do not
// depend on it.
constexpr qint64 kBloque = 5000;

// Opens a file for reading; a missing file is an error (error 53), never created.
void abrirLectura(QFile& file)
{
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        throw detail::openError(file.fileName(), true);
}

// Opens a file for reading and writing, created empty when missing.
void abrirEscritura(QFile& file)
{
    // ReadWrite creates a missing file but does not truncate an existing one. Appending relies on
    // that, and booExtraerCadenaFichero has to delete the old destination first.
    if (!file.open(QIODevice::ReadWrite))
        throw detail::openError(file.fileName(), false);
}

QByteArray leerContenido(QFile& file, qint64 size)
{
    const QByteArray block = file.read(size);
    // Callers get exactly size bytes or an exception. A short read without a device error means
    // that the file ended sooner than its measured size.
    if (block.size() != size)
        throw vb::Error(file.error() == QFileDevice::NoError ? vb::errInputPastEnd : vb::errIo);
    return block;
}

void escribir(QFile& file, const QByteArray& block)
{
    if (file.write(block) != block.size())
        throw vb::Error(vb::errDiskFull);
}

} // namespace

bool booAgregarFichero(const QString& destination, const QString& source)
{
    vb::Trap trap(QStringLiteral("booAgregarFichero"));
    QFile src(strRutaLocal(source));
    QFile dst(strRutaLocal(destination));
    // The source is opened first, so a missing one returns before abrirEscritura can create an
    // empty destination.
    if (!trap.step([&] { abrirLectura(src); }))
        return false;
    if (!trap.step([&] { abrirEscritura(dst); }))
        return false;
    trap.step([&] {
        // The file opens at position 0; without this move the new bytes would overwrite its
        // beginning.
        if (!dst.seek(dst.size()))
            throw vb::Error(vb::errIo);
    });
    // Measured once, before any write. 12000 bytes give n = 2 and r = 2000, so blocks of 5000,
    // 5000 and 2000; with 10000 bytes r is 0 and the extra round is skipped. An empty source
    // writes nothing.
    const qint64 size = src.size();
    const qint64 n = size / kBloque;
    const qint64 r = size % kBloque;
    for (qint64 i = 1; i <= n + 1; ++i) {
        const qint64 len = i <= n ? kBloque : r;
        if (len == 0)
            continue;
        trap.step([&] { escribir(dst, leerContenido(src, len)); });
    }
    trap.step([&] {
        // Writes may still sit in Qt's buffer, so a full disk can show up only here, before the
        // result is read.
        if (!dst.flush())
            throw vb::Error(vb::errDiskFull);
    });
    return trap.ok();
}

bool booExtraerCadenaFichero(const QString& source, const QString& destination, qint32 length,
                             QString& leadingText)
{
    booEliminarFichero(destination);
    leadingText.clear();
    // Zero must leave here, since the size is divided by length below. Negative lengths are
    // refused in the first step.
    if (length == 0)
        return booCopiarFichero(source, destination);

    vb::Trap trap(QStringLiteral("booExtraerCadenaFichero"));
    QFile src(strRutaLocal(source));
    QFile dst(strRutaLocal(destination));
    qint64 size = 0;
    if (!trap.step([&] {
            if (length < 0)
                throw vb::Error(vb::errInvalidCall);
            if (!QFileInfo(src.fileName()).isFile())
                throw detail::openError(src.fileName(), true);
            size = QFileInfo(src.fileName()).size();
        }))
        return false;
    if (!trap.step([&] { abrirLectura(src); }))
        return false;
    if (!trap.step([&] { abrirEscritura(dst); }))
        return false;
    // Blocks are length bytes long, so the first full one is exactly the leading text. With length
    // 100, 250 bytes give 100 as text, then 100 and 50 written.
    const qint64 k = size / length;
    const qint64 r = size % length;
    for (qint64 i = 1; i <= k + 1; ++i) {
        const qint64 len = i <= k ? length : r;
        if (len < 1)
            continue;
        trap.step([&] {
            const QByteArray block = leerContenido(src, len);
            // Both tests matter: a 60-byte source with length 100 has its only block in round 1,
            // but it is short and goes to the destination.
            if (i == 1 && len == length)
                leadingText = cp1252::decode(block);
            else
                escribir(dst, block);
        });
    }
    trap.step([&] {
        if (!dst.flush())
            throw vb::Error(vb::errDiskFull);
    });
    return trap.ok();
}

bool booCompararFicheros(const QString& first, const QString& second, QString& verdict, QString& detail)
{
    // Assumed equal from the start; each path that returns false overwrites it.
    verdict = QStringLiteral("Iguales");
    detail.clear();
    // Checked in order, so when both are missing the first one is named.
    for (const QString& path : {first, second}) {
        if (!booExisteFichero(path)) {
            verdict = QStringLiteral("Error");
            detail = QStringLiteral("No se encuentra ") + path;
            return false;
        }
    }
    // Trimmed as booExisteFichero does, so the files opened are the ones it found.
    const QString a = vb::Trim(strRutaLocal(first));
    const QString b = vb::Trim(strRutaLocal(second));
    const qint64 size = QFileInfo(a).size();
    // Different sizes settle the matter without reading. Equal sizes let one count of blocks serve
    // both files.
    if (size != QFileInfo(b).size()) {
        verdict = QStringLiteral("Diferentes");
        detail = QStringLiteral("Tamaño diferente");
        return false;
    }

    vb::Trap trap(QStringLiteral("Comparar Ficheros"));
    QFile fa(a);
    QFile fb(b);
    bool equal = true;
    // The box shows the failure's description, which also becomes the detail.
    const bool ok = trap.quiet([&] {
        abrirLectura(fa);
        abrirLectura(fb);
        const qint64 n = size / kBloque;
        const qint64 r = size % kBloque;
        // Stops at the first block that differs.
        for (qint64 i = 1; i <= n + 1 && equal; ++i) {
            const qint64 len = i <= n ? kBloque : r;
            if (len == 0)
                continue;
            if (leerContenido(fa, len) != leerContenido(fb, len))
                equal = false;
        }
    });
    // Must come before the test of equal, which is still true when a read failed before any
    // difference was found.
    if (!ok) {
        verdict = QStringLiteral("Error");
        detail = trap.lastDescription();
        platform::MsgBox(detail, platform::vbInformation, trap.title());
        return false;
    }
    if (!equal) {
        verdict = QStringLiteral("Diferentes");
        detail = QStringLiteral("Contenido diferente");
        return false;
    }
    return true;
}

} // namespace kun
