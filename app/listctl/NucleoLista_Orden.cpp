// The list's sort order: in memory, in the program INI file, and as the query's order clause.
#include "IniFile.h"
#include "NucleoLista.h"

#include "core/Error.h"
#include "core/vb.h"

#include <algorithm>
#include "platform/MsgBox.h"

namespace listctl {

namespace {

const QString kNumeroCampos = QStringLiteral("NUMEROCAMPOS");
// More stored fields than this are not read: a tampered count cannot make the list read forever.
constexpr std::int32_t kMaximoCamposOrden = 1000;

bool vacio(const QString& texto) { return vb::Trim(texto).isEmpty(); }

void avisoSinFicheroINI()
{
    platform::MsgBox(QStringLiteral("Debe indicar primero el Fichero INI del programa."), platform::vbExclamation,
                     QStringLiteral("CtrlLista"));
}

// "ASC" or "DESC" from a direction text; blank is "ASC"; "" for anything else.
QString strDireccion(const QString& texto)
{
    const QString d = vb::UCase(vb::Trim(texto));
    if (d.isEmpty() || d == QLatin1String("ASC"))
        return QStringLiteral("ASC");
    return d == QLatin1String("DESC") ? d : QString();
}

} // namespace

bool NucleoLista::booHayFicheroINI() const { return !vb::Trim(FicheroINI).isEmpty(); }

QString NucleoLista::INI_strLeerString(const QString& fichero, const QString& seccion, const QString& entrada,
                                       const QString& defecto)
{
    try {
        return kun::IniFile(fichero).value(seccion, entrada, defecto, 255);
    } catch (...) {
        return QString();
    }
}

std::int16_t NucleoLista::INI_intEscribirString(const QString& fichero, const QString& seccion,
                                                const QString& entrada, const QString& valor)
{
    try {
        return kun::IniFile(fichero).setValue(seccion, entrada, valor) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

kv::CollectionPtr NucleoLista::Orden()
{
    if (!booHayFicheroINI()) {
        avisoSinFicheroINI();
        return nullptr;
    }
    const QString numero = INI_strLeerString(FicheroINI, strSeccionOrden(), kNumeroCampos, QStringLiteral("0"));
    if (numero == QLatin1String("0"))
        return m_colOrden;
    double n = 0;
    try {
        n = vb::Val(numero);
    } catch (...) {
        n = 0;
    }
    return ObtenerColeccionINI(static_cast<std::int32_t>(std::clamp(n, 0.0, double(kMaximoCamposOrden))));
}

kv::CollectionPtr NucleoLista::ObtenerColeccionINI(std::int32_t numero)
{
    auto resultado = kv::Collection::create();
    const kun::IniSnapshot ini(FicheroINI);
    const QString seccion = strSeccionOrden();
    for (std::int32_t n = 1; n <= numero; ++n) {
        try {
            const QString campo = ini.value(seccion, QStringLiteral("CAMPO_") + QString::number(n), QStringLiteral("0"),
                                            255);
            if (vacio(campo))
                continue;
            // Only a field of the list and a known direction reach the order; the field is taken
            // as the definitions spell it.
            const ControlListaPtr d = definicion(vb::Trim(campo));
            const QString direccion = strDireccion(ini.value(seccion, QStringLiteral("ORDEN_") + QString::number(n),
                                                             QString(), 255));
            if (!d || vacio(d->strOrigenDato) || direccion.isEmpty())
                continue;
            auto item = kv::Collection::create();
            item->add(d->strOrigenDato, QStringLiteral("CAMPO"));
            item->add(direccion, QStringLiteral("TIPO_ORDEN"));
            resultado->add(item);
        } catch (...) {
            informar("ObtenerColeccionINI");
        }
    }
    return resultado;
}

void NucleoLista::setOrden(const kv::CollectionPtr& orden)
{
    m_colOrden = orden;
    if (!booHayFicheroINI()) {
        avisoSinFicheroINI();
        return;
    }
    if (!booGuardarOrden)
        return;
    const QString seccion = strSeccionOrden();
    if (!orden || orden->count() == 0) {
        (void)INI_intEscribirString(FicheroINI, seccion, kNumeroCampos, QStringLiteral("0"));
        return;
    }
    (void)INI_intEscribirString(FicheroINI, seccion, kNumeroCampos, QString::number(orden->count()));
    for (int n = 1; n <= orden->count(); ++n) {
        try {
            const kv::CollectionPtr item = orden->item(n).toObjectAs<kv::Collection>();
            (void)INI_intEscribirString(FicheroINI, seccion, QStringLiteral("CAMPO_") + QString::number(n),
                                        vb::CStr(item->item(1)));
            (void)INI_intEscribirString(FicheroINI, seccion, QStringLiteral("ORDEN_") + QString::number(n),
                                        vb::CStr(item->item(2)));
        } catch (...) {
            // A malformed entry is not stored.
        }
    }
}

bool NucleoLista::booEstablecerOrden(const QString& campo, const kv::CollectionPtr& orden, const QString& tipoOrden)
{
    if (!booHayFicheroINI()) {
        avisoSinFicheroINI();
        return false;
    }
    try {
        if (!vacio(INI_strLeerString(FicheroINI, QStringLiteral("CONFIGURACIONLISTAS"), m_nombreLista,
                                             QString())))
            return false;
        const kv::CollectionPtr col = orden ? orden : kv::Collection::create();
        if (!listctl::booEstablecerOrden(campo, *col, tipoOrden))
            return false;
        setOrden(col);
        return true;
    } catch (...) {
        informar("booEstablecerOrden");
        return false;
    }
}

QString NucleoLista::strTextoOrden(const kv::CollectionPtr& orden) const
{
    if (!orden)
        return QString();
    QStringList partes;
    for (const kv::Variant& v : *orden) {
        try {
            const kv::CollectionPtr item = v.toObjectAs<kv::Collection>();
            if (!item || item->count() < 2)
                continue;
            const ControlListaPtr d = definicion(vb::Trim(vb::CStr(item->item(1))));
            const QString direccion = strDireccion(vb::CStr(item->item(2)));
            if (!d || vacio(d->strOrigenDato) || direccion.isEmpty())
                continue;
            partes << d->strOrigenDato + QLatin1Char(' ') + direccion;
        } catch (...) {
            informar("Ordenar");
        }
    }
    return partes.join(QLatin1Char(','));
}

} // namespace listctl
