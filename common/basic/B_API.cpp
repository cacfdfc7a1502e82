#include "B_API.h"

#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/DesktopServices.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"

#include <QFileInfo>
#include <QUrl>

namespace kun::api {

namespace {

// A file address for the desktop; a relative path is taken from the current folder.
QUrl direccion(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(strRutaLocal(vb::Trim(path))).absoluteFilePath());
}

} // namespace

bool booLanzarProceso(const QString& commandLine, qint32 windowStyle, bool wait, QString& errorText)
{
    Q_UNUSED(windowStyle);
    errorText.clear();
    const QString line = vb::Trim(commandLine);
    if (line.isEmpty())
        return true;
    vb::Trap trap(QStringLiteral("booLanzarProceso"));
    trap.step([&] {
        QStringList parts = platform::splitCommandLine(line);
        const QString program = parts.isEmpty() ? QString() : parts.takeFirst();
        const platform::ProcessOutcome o = platform::startProgram(program, parts, wait);
        if (!o.started)
            throw vb::Error(o.errorNumber);
    });
    if (trap.failed())
        errorText = trap.lastDescription();
    return trap.ok();
}

bool booAbrirConProgramaAsociado(qint32 windowHandle, const QString& filePath, const QString& parameters,
                                 const QString& workingFolder)
{
    Q_UNUSED(windowHandle);
    Q_UNUSED(parameters);
    Q_UNUSED(workingFolder);
    vb::Trap trap(QStringLiteral("Abrir con programa asociado"));
    // The request's own answer is not examined: a file without an associated program still
    // counts as opened.
    trap.step([&] { platform::desktopServices().openUrl(direccion(filePath)); });
    return trap.ok();
}

bool booExplorarCarpeta(qint32 windowHandle, const QString& folderPath)
{
    Q_UNUSED(windowHandle);
    vb::Trap trap(QString{});
    trap.step([&] { platform::desktopServices().openUrl(direccion(folderPath)); });
    return trap.ok();
}

} // namespace kun::api
