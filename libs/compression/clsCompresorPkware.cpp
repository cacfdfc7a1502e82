// Whole-file compression with the PKWARE Data Compression Library.
#include "clsCompresorPkware.h"

#include "PkwareDcl.h"

#include "KUN_FIC.h"
#include "core/Error.h"

#include "ZelIni.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace gdll {

namespace {

// An unexpected error shows its description in a plain box with the default title.
constexpr int kEstiloError = 0;

} // namespace

bool clsCompresorPkware::bPKWCompress(const QString& sSource, const QString& sDestiny) const
{
    bool ok = false;
    vb::Trap trap(QString{}, kEstiloError);
    trap.step([&] {
        QFile destino(kun::strRutaLocal(sDestiny));
        const bool destinoAbierto = !sDestiny.isEmpty() && destino.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QFile origen(kun::strRutaLocal(sSource));
        const bool origenAbierto = !sSource.isEmpty() && origen.open(QIODevice::ReadOnly);
        if (destinoAbierto)
            ok = origenAbierto && dcl::implode(origen, destino, kModo, kDiccionario) == dcl::Ok;
        // Flushing at close can still fail (a full disk).
        if (destinoAbierto && !destino.flush())
            ok = false;
    });
    return ok && trap.ok();
}

bool clsCompresorPkware::bPKWExtract(const QString& sSource, const QString& sDestiny) const
{
    return bPKWExtract(sSource, sDestiny, 0);
}

bool clsCompresorPkware::bPKWExtract(
    const QString& sSource, const QString& sDestiny, qint64 lngLimite, ResumenSha256* resumen) const
{
    bool ok = false;
    vb::Trap trap(QString{}, kEstiloError);
    trap.step([&] {
        QFile origen(kun::strRutaLocal(sSource));
        if (sSource.isEmpty() || !origen.open(QIODevice::ReadOnly))
            return;
        QFile destino(kun::strRutaLocal(sDestiny));
        if (sDestiny.isEmpty() || !destino.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        // A bound the caller gives (a size a file declares) never goes past the client's.
        qint64 limite = kun::zel::limiteDescompresion();
        if (lngLimite > 0)
            limite = qMin(limite, lngLimite);
        const QStorageInfo disco(QFileInfo(destino).absolutePath());
        if (disco.isValid() && disco.bytesAvailable() >= 0)
            limite = qMin(limite, disco.bytesAvailable());
        ok = dcl::explode(origen, destino, limite, resumen) == dcl::Ok && destino.flush();
        if (!ok)
            destino.remove();
    });
    return ok && trap.ok();
}

} // namespace gdll
