#include "ZelIni.h"

#include "IniFile.h"
#include "KUN_FIC.h"
#include "core/vb.h"

namespace kun::zel {

namespace {

QString leer(const QString& section, const QString& key, const QString& defaultValue = {})
{
    return IniFile(ruta()).value(section, key, defaultValue);
}

} // namespace

QString ruta()
{
    return strFicheroIniCliente();
}

QString programaAyuda(const QString& code)
{
    return strRutaLocal(leer(kProgramasAyuda, vb::UCase(vb::Trim(code))));
}

QString moduloImpresion(const QString& code)
{
    return strRutaLocal(leer(kModulosImpresion, vb::UCase(vb::Trim(code))));
}

OpcionesImpresion leerOpcionesImpresion()
{
    const OpcionesImpresion defaults;
    OpcionesImpresion o;
    o.localidad = leer(kOpcionesImpresion, kLocalidad, defaults.localidad);
    o.interesado = leer(kOpcionesImpresion, kInteresado, defaults.interesado);
    o.administracion = leer(kOpcionesImpresion, kAdministracion, defaults.administracion);
    o.impresora = leer(kOpcionesImpresion, kImpresora, defaults.impresora);
    return o;
}

bool grabarOpcionesImpresion(const OpcionesImpresion& options)
{
    IniFile ini(ruta());
    bool ok = ini.setValue(kOpcionesImpresion, kLocalidad, options.localidad);
    ok = ini.setValue(kOpcionesImpresion, kInteresado, options.interesado) && ok;
    ok = ini.setValue(kOpcionesImpresion, kAdministracion, options.administracion) && ok;
    ok = ini.setValue(kOpcionesImpresion, kImpresora, options.impresora) && ok;
    return ok;
}

OpcionesPdf leerOpcionesPdf()
{
    auto si = [](const QString& v) { return vb::UCase(vb::Trim(v)) == QStringLiteral("S"); };
    OpcionesPdf o;
    o.debug = si(leer(kPdf, kDebug, QStringLiteral("N")));
    o.copiaRC = si(leer(kPdf, kCopiaRC, QStringLiteral("N")));
    o.tipoRC = vb::UCase(vb::Trim(leer(kPdf, kTipoRC, QStringLiteral("A1")))) == QStringLiteral("A0")
                   ? QStringLiteral("A0")
                   : QStringLiteral("A1");
    return o;
}

qint64 limiteDescompresion()
{
    bool ok = false;
    const qint64 mb = vb::Trim(leer(kDescompresion, kLimiteMB)).toLongLong(&ok);
    // Capped so that the byte count cannot overflow.
    return (ok && mb > 0 ? qMin<qint64>(mb, 1 << 30) : kLimiteDescompresionMB) * 1024 * 1024;
}

} // namespace kun::zel
