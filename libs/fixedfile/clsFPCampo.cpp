// clsFPCampo: a field of a user-defined layout.
#include "clsFPCampo.h"

#include "ClsCampo.h"
#include "GeneralFicheros.h"
#include "IniFile.h"
#include "KUN_FINI.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <cmath>

namespace gfic {

namespace {

// Handles one field of a fixed-width layout: stores it as a section of an INI file, and turns
// record text into values and back. For reading, booCargar fills the members, strExtraerValor cuts
// the field's text out of a record, strValorClave brings it to a comparable form and booValidar
// checks it. For writing, strObtenerValorSalida pads or cuts a value to the field's width. NUM and
// TXT have their own rules in those methods, while another type falls through their branches.
// Loading and saving go key by key in steps of a vb::Trap, which remembers a failure and lets the
// remaining keys be handled.
constexpr auto kBoxInfoFPCampo = platform::vbInformation;

QString sn(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

// A whole number of a key; an empty or non-numeric text is a conversion error.
long entero(const QString& texto)
{
    double v = 0;
    if (!booTextoNumerico(texto, v))
        throw vb::Error(vb::errTypeMismatch);
    return vb::CLng(v);
}

QString dosDigitos(long n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// Saving and loading both take the section name from here, so the two must keep the same form:
// format section "Formato02" and number 7 give "Formato02_Campo07".
QString clsFPCampo::strClaveCampoINI(const QString& claveFormato, long numero)
{
    return claveFormato + QStringLiteral("_Campo") + dosDigitos(numero);
}

// The number goes into the section name and is not written as a key. The result joins two kinds of
// failure: ok falls when a write reports false, trap.ok() when a step throws.
bool clsFPCampo::booGuardar(const QString& fichero, const QString& claveFormato, long numero) const
{
    vb::Trap trap(QStringLiteral("Guardar campo de formato personalizado"));
    const QString s = strClaveCampoINI(claveFormato, numero);
    bool ok = true;
    // One step per key, so a key that cannot be written does not keep the later ones from being
    // tried.
    auto escribir = [&](const char* clave, const QString& valor) {
        trap.step([&] {
            if (!kun::EscribirINI(fichero, s, QString::fromLatin1(clave), valor))
                ok = false;
        });
    };
    escribir("NOMBRE", strNombre);
    escribir("OBLIGATORIO", sn(booObligatorio));
    escribir("CLAVE", sn(booClave));
    escribir("DES_CAS", strDescripcionCAS);
    escribir("DES_EUS", strDescripcionEUS);
    escribir("TIPO", strTipo);
    escribir("P_INICIAL", QString::number(lngPosicionInicial));
    escribir("LONGITUD", QString::number(lnglongitud));
    escribir("LMAX", QString::number(lngLongitudMaxima));
    escribir("VDEF", strValorDefecto);
    escribir("IMPORTABLE", sn(booImportable));
    escribir("MODIFICABLE", sn(booModificable));
    escribir("TAG", strTag);
    escribir("CONTADOR", QString::number(lngContador));
    return ok && trap.ok();
}

// Parses the whole file for this one field. A caller that loads many fields should build the
// snapshot once and use the other overload, as clsFPFormato does.
bool clsFPCampo::booCargar(const QString& fichero, const QString& claveFormatoINI, long numero)
{
    return booCargar(kun::IniSnapshot(fichero), claveFormatoINI, numero);
}

bool clsFPCampo::booCargar(const kun::IniSnapshot& fichero, const QString& claveFormatoINI, long numero)
{
    vb::Trap trap(QStringLiteral("Cargar campo de formato personalizado"));
    const QString s = strClaveCampoINI(claveFormatoINI, numero);
    auto leer = [&](const char* clave, const QString& defecto) {
        return kun::strLeerINI(fichero, s, QString::fromLatin1(clave), defecto);
    };
    const QString s_ = QStringLiteral("S");
    trap.step([&] { strNombre = leer("NOMBRE", QString()); });
    // Only the exact text "S" means true; "s" or "SI" reads as false. A missing key means no for
    // OBLIGATORIO and CLAVE, but yes for IMPORTABLE and MODIFICABLE.
    trap.step([&] { booObligatorio = leer("OBLIGATORIO", QStringLiteral("N")) == s_; });
    trap.step([&] { booClave = leer("CLAVE", QStringLiteral("N")) == s_; });
    trap.step([&] { strDescripcionCAS = leer("DES_CAS", QString()); });
    trap.step([&] { strDescripcionEUS = leer("DES_EUS", QStringLiteral("@")); });
    trap.step([&] { strTipo = leer("TIPO", QStringLiteral("TXT")); });
    // A text that does not convert throws before the assignment, so the member keeps its former
    // value and the trap makes the load return false.
    trap.step([&] { lngPosicionInicial = entero(leer("P_INICIAL", QStringLiteral("0"))); });
    trap.step([&] { lnglongitud = entero(leer("LONGITUD", QStringLiteral("0"))); });
    trap.step([&] { lngLongitudMaxima = entero(leer("LMAX", QStringLiteral("0"))); });
    trap.step([&] { strValorDefecto = leer("VDEF", QString()); });
    trap.step([&] { booImportable = leer("IMPORTABLE", QStringLiteral("S")) == s_; });
    trap.step([&] { booModificable = leer("MODIFICABLE", QStringLiteral("S")) == s_; });
    trap.step([&] { strTag = leer("TAG", QString()); });
    // Val accepts a missing or empty text as 0, so unlike the positions and lengths a field
    // without a counter is no error. Counter 0 leaves the field out when values are read by
    // counter.
    trap.step([&] { lngContador = vb::CLng(vb::Val(leer("CONTADOR", QString()))); });
    // Must come after TIPO and VDEF, because the key form depends on the type: "007" becomes "7"
    // in a NUM field and " ab " becomes "AB" in a TXT field. With any other type the default ends
    // up empty.
    trap.step([&] { strValorDefecto = strValorClave(strValorDefecto); });
    return trap.ok();
}

QString clsFPCampo::strExtraerValor(const QString& registro) const
{
    vb::Trap trap(QStringLiteral("Extraer Valor del Campo '") + strNombre + QStringLiteral("'."));
    QString texto;
    trap.step([&] {
        // Positions count from 1. A record that ends inside the field gives the part that is
        // there: with position 5, length 4 and a record of 6 characters, the result is the last 2.
        // A field without position or length gives an empty text.
        if (lnglongitud > 0 && lngPosicionInicial > 0 && registro.size() >= lngPosicionInicial)
            texto = vb::Mid(registro, static_cast<int>(lngPosicionInicial), static_cast<int>(lnglongitud));
    });
    return texto;
}

QString clsFPCampo::strValorClave(const QString& valor) const
{
    vb::Trap trap{QString()};
    QString clave;
    trap.step([&] {
        if (strTipo == QLatin1String("NUM")) {
            // Val reads the leading number, so "0012" and "12" give the same key "12", and an
            // empty text gives "0".
            const double v = vb::Val(valor);
            // Whole values go through an integer so that the key shows neither decimals nor an
            // exponent. Below 1e15 a double still holds whole numbers exactly, so the cast loses
            // nothing.
            clave = (std::floor(v) == v && std::fabs(v) < 1e15) ? QString::number(static_cast<long long>(v))
                                                                : vb::Trim(vb::CStr(v));
        } else if (strTipo == QLatin1String("TXT")) {
            clave = vb::Trim(vb::UCase(valor));
        }
    });
    return clave;
}

bool clsFPCampo::booComprobarValorNumerico(const QString& texto, QString& digitos, bool& todoCeros) const
{
    digitos.clear();
    todoCeros = true;
    for (QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        digitos.append(c);
        if (c != QLatin1Char('0'))
            todoCeros = false;
    }
    return true;
}

bool clsFPCampo::booValidar(const QString& valor, bool& errorObligatorio, bool& errorTipo) const
{
    errorObligatorio = false;
    errorTipo = false;
    vb::Trap trap(QStringLiteral("Validar campo: '") + strNombre + QStringLiteral("'."));
    trap.step([&] {
        bool vacio = false;
        if (strTipo == QLatin1String("NUM")) {
            QString digitos;
            bool ceros = true;
            if (!booComprobarValorNumerico(valor, digitos, ceros))
                errorTipo = true;
            // A number made of zeros counts as empty, so "000" in a mandatory NUM field is an
            // error. For "A1" no digit was read, so a mandatory field reports both errors.
            vacio = ceros;
        } else if (strTipo == QLatin1String("TXT")) {
            vacio = valor.isEmpty();
        }
        if (booObligatorio && vacio)
            errorObligatorio = true;
    });
    // trap.ok() keeps a value from passing when the check itself threw before setting a flag.
    return !errorObligatorio && !errorTipo && trap.ok();
}

// Looks the value up under the trimmed, upper-cased field name. An exception here becomes an empty
// text, so that a value that cannot be fetched comes out as padding instead of stopping the
// record.
QString clsFPCampo::strValorColeccion(kv::Collection& valores) const
{
    try {
        return textoValor(valores.item(vb::Trim(vb::UCase(strNombre))));
    } catch (...) {
        return {};
    }
}

QString clsFPCampo::strObtenerValorSalida(kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("Obtener Valor Salida"));
    QString valor;
    trap.step([&] {
        valor = vb::Trim(strValorColeccion(valores));
        const int largo = static_cast<int>(lnglongitud);
        if (strTipo == QLatin1String("NUM")) {
            QString digitos;
            bool ceros = true;
            // A wrong number is reported but does not fail the output: the digits before the first
            // other character are used, so "12A4" goes on as "12" and "-5" as an empty text, which
            // is then filled with zeros.
            if (!booComprobarValorNumerico(valor, digitos, ceros)) {
                platform::MsgBox(QStringLiteral("Intenta asignar un valor no numérico '") + valor
                                     + QStringLiteral("' al campo '") + strNombre
                                     + QStringLiteral("'.\r\nEl valor que será asignado será: '") + digitos
                                     + QStringLiteral("'"),
                                 kBoxInfoFPCampo, QStringLiteral("Fichero con Formato Personalizado"));
                valor = digitos;
            }
            // Numbers keep their right end and texts their left end. With width 5, "42" becomes
            // "00042" and "1234567" becomes "34567", whereas the text "ABCDEFG" becomes "ABCDE".
            valor = valor.size() < largo ? QString(largo - valor.size(), QLatin1Char('0')) + valor : valor.right(largo);
        } else if (strTipo == QLatin1String("TXT")) {
            valor = valor.size() < largo ? valor + QString(largo - valor.size(), QLatin1Char(' ')) : valor.left(largo);
        }
    });
    return valor;
}

// The items have no key, so their order is the contract with whoever reads the row.
// ObtenerDatosFormato puts two items before them, which makes the initial position the third item
// of its rows.
void clsFPCampo::ObtenerDatosCampo(kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("Obtener Datos Campo"));
    trap.step([&] {
        valores.add(static_cast<std::int32_t>(lngPosicionInicial));
        valores.add(static_cast<std::int32_t>(lngPosicionFinal()));
        valores.add(static_cast<std::int32_t>(lnglongitud));
        valores.add(strTipo);
        valores.add(strValorDefecto);
        valores.add(strNombre);
        valores.add(strDescripcionCAS);
        valores.add(booObligatorio);
        valores.add(booClave);
        valores.add(static_cast<std::int32_t>(lnglongitud));
        // An importable field still adds an empty item here, so that rows have the same number of
        // items either way.
        valores.add(booImportable ? QString() : QStringLiteral("IMPORTACION_OCULTO"));
    });
}

} // namespace gfic
