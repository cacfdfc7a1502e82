#include "B_Utilidades_Comun.h"

#include "IniFile.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"
#include "platform/UiHooks.h"

#include <QCoreApplication>
#include <QSet>
#include <QDir>
#include <QObject>
#include <QVariant>

namespace kun {

namespace {

constexpr int kBufferINIRuta = 1024;
const QString kTituloINI = QStringLiteral("Leer INI");

bool lanzar(const QString& program, const QStringList& arguments, bool wait)
{
    vb::Trap trap(QStringLiteral("booLanzarProceso"));
    trap.step([&] {
        const platform::ProcessOutcome o = platform::startProgram(program, arguments, wait);
        if (!o.started)
            throw vb::Error(o.errorNumber);
    });
    return trap.ok();
}

} // namespace

kv::Variant varResolverRutaINI(const QString& folder, const QString& fileName)
{
    QString f = strRutaLocal(folder);
    if (vb::UCase(vb::Trim(f)) == QStringLiteral("($WINDIR)"))
        f = strCarpetaWindows();
    if (f.isEmpty())
        f = QDir::currentPath();
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return kv::Variant(vb::Trim(vb::Trim(f) + vb::Trim(strRutaLocal(fileName))));
}

QString strCarpetaWindows()
{
    return platform::folder(platform::Folder::Client);
}

QString strRecortarBuffer(const QString& buffer, qint32 length)
{
    if (length <= 0)
        return {};
    return buffer.left(length);
}

QString strLeerINIRuta(const QString& folder, const QString& fileName, const QString& section, const QString& key,
                       const QString& defaultValue)
{
    QString result;
    vb::Trap trap(kTituloINI);
    trap.step([&] {
        const QString path = varResolverRutaINI(folder, fileName).toString();
        result = IniFile(path).value(section, key, defaultValue, kBufferINIRuta);
    });
    return result;
}

bool EscribirINIRuta(const QString& folder, const QString& fileName, const QString& section, const QString& key,
                     const QString& value)
{
    bool written = false;
    vb::Trap trap(kTituloINI);
    trap.step([&] { written = IniFile(varResolverRutaINI(folder, fileName).toString()).setValue(section, key, value); });
    return written;
}

bool EscribirINIFichero(const QString& path, const QString& section, const QString& key, const QString& value)
{
    bool written = false;
    vb::Trap trap(kTituloINI);
    trap.step([&] { written = IniFile(path).setValue(section, key, value); });
    return written;
}

bool EscribirINIFichero(const QString& path, const QList<IniFile::Valor>& valores)
{
    bool written = false;
    vb::Trap trap(kTituloINI);
    trap.step([&] { written = IniFile(path).setValues(valores); });
    return written;
}

void AvisarEscrituraINI(const QString& path)
{
    static QSet<QString> avisados;
    if (avisados.contains(path))
        return;
    avisados.insert(path);
    platform::MsgBox(QStringLiteral("No se pudo guardar la configuración en el fichero '") + path
                         + QStringLiteral("'. Compruebe que existe su carpeta y que se puede escribir en él."),
                     platform::vbExclamation, QString());
}

bool booLanzarProceso(const QString& commandLine, bool wait, qint32& windowStyle)
{
    Q_UNUSED(windowStyle);
    const QString line = vb::Trim(commandLine);
    if (line.isEmpty())
        return true;
    QStringList parts = platform::splitCommandLine(line);
    const QString program = parts.isEmpty() ? QString() : parts.takeFirst();
    return lanzar(program, parts, wait);
}

bool booLanzarProceso(const QString& program, const QStringList& arguments, bool wait)
{
    if (vb::Trim(program).isEmpty())
        return true;
    return lanzar(program, arguments, wait);
}

void EnviarTecla_Tab(qint16& keyCode)
{
    try {
        platform::focusNextControl();
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        platform::MsgBox(e.description() + QStringLiteral("\r\nen B_Utilidades_Comun.EnviarTecla_Tab.\r\n"),
                         platform::vbInformation, QStringLiteral("Error"));
    }
    keyCode = 0;
}

void MostrarVersionTitulo(QObject* form, int major, int minor, int revision)
{
    if (!form)
        return;
    const QString caption = form->property("windowTitle").toString();
    const QString suffix = revision == 0
                               ? QStringLiteral("(v%1.%2)").arg(major).arg(minor)
                               : QStringLiteral("(Test v%1.%2.%3)").arg(major).arg(minor).arg(revision);
    form->setProperty("windowTitle", caption + QLatin1Char(' ') + suffix);
}

void MostrarVersionTitulo(QObject* form)
{
    const QStringList v = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    const int major = v.value(0).toInt();
    const int minor = v.value(1).toInt();
    MostrarVersionTitulo(form, major, minor, TERCIO_REVISION);
}

} // namespace kun
