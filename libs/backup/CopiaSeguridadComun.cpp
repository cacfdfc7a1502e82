// Small file helpers shared by the backup manager's routines.
#include "CopiaSeguridadComun.h"

#include "KUN_FIC.h"
#include "clsFicTemporal.h"
#include "core/Error.h"
#include "platform/UiHooks.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

namespace gcs::detalle {

namespace {

constexpr qint64 kBloque = 64 * 1024;

// Moves the next n bytes of one open file to the end of another, in blocks; error 62 when the
// origin ends first.
void moverBloques(QFile& origen, QFile& destino, qint64 n)
{
    while (n > 0) {
        const QByteArray bloque = origen.read(qMin(n, kBloque));
        if (bloque.isEmpty())
            throw vb::Error(vb::errInputPastEnd);
        if (destino.write(bloque) != bloque.size())
            throw vb::Error(vb::errDiskFull);
        n -= bloque.size();
    }
}

QByteArray cabeza(const QString& ruta, qint64 n)
{
    QFile f(kun::strRutaLocal(ruta));
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

} // namespace

RelojOcupado::RelojOcupado()
{
    platform::setBusyPointer(true);
}

RelojOcupado::~RelojOcupado()
{
    platform::setBusyPointer(false);
}

QString strTemporal()
{
    const QString t = gdll::clsFicTemporal().strCrear();
    if (t.isEmpty())
        throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se pudo crear un fichero temporal."));
    return t;
}

void AnexarFichero(QFile& p_destino, const QString& p_strOrigen)
{
    QFile origen(kun::strRutaLocal(p_strOrigen));
    if (!origen.open(QIODevice::ReadOnly))
        throw vb::Error(vb::errFileNotFound, origen.errorString());
    if (!p_destino.seek(p_destino.size()))
        throw vb::Error(vb::errIo);
    moverBloques(origen, p_destino, origen.size());
}

void CopiarTramo(QFile& p_origen, qint64 p_lngBytes, const QString& p_strDestino)
{
    QFile destino(kun::strRutaLocal(p_strDestino));
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw vb::Error(vb::errPathFileAccess, destino.errorString());
    moverBloques(p_origen, destino, p_lngBytes);
    if (!destino.flush())
        throw vb::Error(vb::errDiskFull);
}

bool booEsBaseDatos(const QString& p_strRuta)
{
    return cabeza(p_strRuta, 16) == QByteArrayLiteral("SQLite format 3\0");
}

bool booEsBaseDatosJet(const QString& p_strRuta)
{
    const QByteArray c = cabeza(p_strRuta, 20);
    return c.size() == 20 && c.startsWith(QByteArrayLiteral("\0\1\0\0"))
           && (c.mid(4) == QByteArrayLiteral("Standard Jet DB\0") || c.mid(4) == QByteArrayLiteral("Standard ACE DB\0"));
}

QString strTemporalJunto(const QString& p_strDestino)
{
    const QString destino = kun::strRutaLocal(p_strDestino);
    for (int intento = 0; intento < 16; ++intento) {
        const QString t = destino
                          + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(t).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return t;
        }
        if (errno != EEXIST)
            break;
    }
    throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se puede escribir en '") + p_strDestino + QStringLiteral("'."));
}

void RenombrarSobre(const QString& p_strOrigen, const QString& p_strDestino)
{
    const QString destino = kun::strRutaLocal(p_strDestino);
    if (::rename(QFile::encodeName(kun::strRutaLocal(p_strOrigen)).constData(), QFile::encodeName(destino).constData())
        != 0)
        throw vb::Error(vb::errPathFileAccess, QString::fromLocal8Bit(strerror(errno)));
    const int dir = ::open(QFile::encodeName(QFileInfo(destino).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace gcs::detalle
