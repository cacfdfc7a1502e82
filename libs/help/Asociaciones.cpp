// The associated program of a file, from the desktop's MIME database.
#include "Asociaciones.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace gayu {

namespace {

// The first line xdg-mime prints for the arguments; "" when it fails or is missing.
QString xdgMime(const QStringList& argumentos)
{
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), argumentos);
    // A program that cannot be started also makes waitForFinished return false, so a missing tool
    // and a failed query both give "". The call blocks its thread for up to five seconds.
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

class AsociacionesXdg final : public IAsociaciones {
public:
    ProgramaAsociado buscarPrograma(const QString& p_strFichero) override
    {
        ProgramaAsociado r;
        const QFileInfo info(p_strFichero);
        if (!info.exists()) {
            // For a missing "/a/b.html" the code is 2 when "/a" exists and 3 when the folder is
            // missing too.
            r.lngCodigo = info.dir().exists() ? 2 : 3;
            return r;
        }
        const QString tipo = xdgMime({QStringLiteral("query"), QStringLiteral("filetype"), info.absoluteFilePath()});
        // Two queries in a row: the file's type, then the desktop entry registered for that type.
        // An unknown type skips the second one and ends as code 31.
        r.strPrograma = tipo.isEmpty() ? QString() : xdgMime({QStringLiteral("query"), QStringLiteral("default"), tipo});
        if (r.strPrograma.isEmpty()) {
            r.lngCodigo = 31;
            return r;
        }
        r.lngCodigo = 42;
        // strPrograma is not empty here, so a failed browser query, which gives "", compares as
        // false.
        r.booNavegador = r.strPrograma == xdgMime({QStringLiteral("query"), QStringLiteral("default"),
                                                   QStringLiteral("x-scheme-handler/http")});
        return r;
    }
};

std::shared_ptr<IAsociaciones>& instalado()
{
    // Returned by reference so that setAsociaciones can replace the pointer in place.
    static std::shared_ptr<IAsociaciones> s = std::make_shared<AsociacionesXdg>();
    return s;
}

} // namespace

IAsociaciones& asociaciones()
{
    // The reference stays valid while the service is installed or someone else holds its shared
    // pointer.
    return *instalado();
}

std::shared_ptr<IAsociaciones> setAsociaciones(std::shared_ptr<IAsociaciones> p_servicio)
{
    auto anterior = instalado();
    // The holder is never left null, which asociaciones() relies on when it dereferences it.
    instalado() = p_servicio ? std::move(p_servicio) : std::make_shared<AsociacionesXdg>();
    return anterior;
}

QString strTextoResultado(long p_lngCodigo)
{
    switch (p_lngCodigo) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Path not found");
    case 5: return QStringLiteral("Access denied");
    case 8: return QStringLiteral("Out of memory");
    case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26: return QStringLiteral("A sharing violation occurred");
    case 27: return QStringLiteral("Incomplete or invalid file association");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31: return QStringLiteral("No association for file extension");
    case 32: return QStringLiteral("DLL not found");
    default: return QStringLiteral("Unknown error");
    }
}

} // namespace gayu
