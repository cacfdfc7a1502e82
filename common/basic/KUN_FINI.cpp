#include "KUN_FINI.h"

#include "IniFile.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

namespace kun {

namespace {

constexpr int kBufferINI = 256;

} // namespace

QString strLeerINI(const kv::Variant& file, const QString& section, const QString& key, const QString& defaultValue)
{
    QString result;
    vb::Trap trap(QString(), platform::vbOKOnly);
    trap.step([&] {
        const QString path = vb::CStr(file);
        result = vb::Trim(IniFile(path).value(section, key, defaultValue, kBufferINI));
    });
    return result;
}

QString strLeerINI(const IniSnapshot& file, const QString& section, const QString& key, const QString& defaultValue)
{
    QString result;
    vb::Trap trap(QString(), platform::vbOKOnly);
    trap.step([&] { result = vb::Trim(file.value(section, key, defaultValue, kBufferINI)); });
    return result;
}

bool EscribirINI(const QString& file, const QString& section, const QString& key, const QString& value)
{
    bool written = false;
    vb::Trap trap(QString(), platform::vbOKOnly);
    trap.step([&] { written = IniFile(file).setValue(section, key, value); });
    return written;
}

bool EscribirINI(const QString& file, const QList<IniFile::Valor>& values)
{
    bool written = false;
    vb::Trap trap(QString(), platform::vbOKOnly);
    trap.step([&] { written = IniFile(file).setValues(values); });
    return written;
}

QString strCarpetaProgramaAyuda(const QString& programCode, const QString& iniName)
{
    vb::Trap trap(QStringLiteral("Carpeta Red"));
    QString result;
    const QString path =
        strLeerINI(kv::Variant(strFicheroIniCliente()), QStringLiteral("PROGRAMAS DE AYUDA"), programCode, QString());
    if (vb::Trim(path).isEmpty())
        return result;
    QString folder;
    QString ini;
    trap.step([&] {
        folder = strExtraerRuta(path, false);
        ini = strComponerRuta(folder, iniName);
    });
    const QString tipo = strLeerINI(kv::Variant(ini), QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion"), QString());
    if (vb::UCase(vb::Trim(tipo)) == QStringLiteral("RED"))
        result = strRutaLocal(strLeerINI(kv::Variant(ini), QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"), QString()));
    else
        result = folder;
    return result;
}

void GrabarMarcaOrigenPrograma(const QString& parameterFile)
{
    vb::Trap trap(QStringLiteral("GrabarMarcaOrigenPrograma"));
    const QString instal = strComponerRuta(platform::folder(platform::Folder::Program), QStringLiteral("Instal.ini"));
    QString mark;
    trap.step([&] {
        mark = strLeerINI(kv::Variant(instal), QStringLiteral("Opciones"), QStringLiteral("TIPO_ORIGEN"), QStringLiteral("I"));
    });
    trap.step([&] { EscribirINI(parameterFile, QStringLiteral("Parametros"), QStringLiteral("TIPO_ORIGEN"), mark); });
}

} // namespace kun
