// Paths of the attached-documents library's database and page images.
#include "RutasAnexos.h"

#include "DaoDatabase.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace anx {

namespace {
// Override of the database path; empty means none is set. A function-local static is built on
// first use, so it is ready even when asked for during static initialisation.
QString& rutaBD()
{
    static QString ruta;
    return ruta;
}
QString& carpetaWMF()
{
    static QString ruta;
    return ruta;
}
QString rutaEnvio()
{
    return platform::folder(platform::Folder::Program) + QStringLiteral("/_ANX/ANX10.MDB");
}
} // namespace

QString strRutaBaseDatos()
{
    // An override is returned as it stands: it is not checked for existence and nothing is copied
    // to it.
    if (!rutaBD().isEmpty())
        return rutaBD();
    const QString destino = platform::folder(platform::Folder::Data) + QStringLiteral("/_ANX/ANX10.MDB");
    // Only a missing file is seeded, so documents already stored are never overwritten by the
    // shipped database.
    if (!QFileInfo::exists(destino)) {
        const QString origen = rutaEnvio();
        if (QFileInfo::exists(origen)) {
            QDir().mkpath(QFileInfo(destino).absolutePath());
            try {
                dao::copyDatabase(origen, destino);
            } catch (...) {
                // The open that follows reports the missing database.
            }
        }
    }
    return destino;
}

QString strRutaDefinicionesEnvio()
{
    if (!rutaBD().isEmpty())
        return {};
    const QFileInfo envio(rutaEnvio());
    // This call may itself seed the writable database, so a first run already finds a file here.
    const QFileInfo datos(strRutaBaseDatos());
    // Canonical paths resolve links and "..", so one file reached by two spellings counts as the
    // same.
    if (!envio.isFile() || !datos.isFile() || envio.canonicalFilePath() == datos.canonicalFilePath())
        return {};
    return envio.absoluteFilePath();
}

void setRutaBaseDatos(const QString& p_strRuta)
{
    rutaBD() = p_strRuta;
}

QString strCarpetaWMF()
{
    if (!carpetaWMF().isEmpty())
        return carpetaWMF();
    return platform::folder(platform::Folder::Program) + QStringLiteral("/_ANX/_WMF");
}

void setCarpetaWMF(const QString& p_strRuta)
{
    carpetaWMF() = p_strRuta;
}

} // namespace anx
