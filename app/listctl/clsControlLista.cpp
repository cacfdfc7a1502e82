// clsControlLista: column definition and row reader.
#include "clsControlLista.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace listctl {

// The one reader that goes past booExiste, so a missing row surfaces here as an error and not as a
// default.
kv::Variant clsControlLista::Propiedad(const QString& clave) const
{
    if (!m_fila)
        throw vb::Error(vb::errObjectNotSet);
    return m_fila->item(clave);
}

bool clsControlLista::booExiste(const QString& clave, kv::Variant* valor) const
{
    if (!m_fila || !m_fila->contains(clave))
        return false;
    if (valor)
        *valor = m_fila->item(clave);
    return true;
}

// An empty text counts as no value, so lngPropiedad gives 0 for "" and raises no error. A text of
// blanks does count: strPropiedad hands it on, while the numeric readers raise error 13 on it.
bool clsControlLista::booTieneValor(const QString& clave, kv::Variant* valor) const
{
    // Read into a local first, so the caller's variable stays untouched when the answer is False.
    kv::Variant v;
    if (!booExiste(clave, &v) || v.type() == kv::VarType::Empty || v.type() == kv::VarType::Null)
        return false;
    if (v.type() == kv::VarType::String && v.toString().isEmpty())
        return false;
    if (valor)
        *valor = v;
    return true;
}

namespace {

// A value as a number: numbers as they are, texts that read whole as a number; else error 13.
double numero(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Integer:
    case kv::VarType::Long:
    case kv::VarType::Double:
    case kv::VarType::Currency:
        return v.toDouble();
    case kv::VarType::Boolean:
        // True is -1 as in Basic, so lngPropiedad gives -1 for it, not 1.
        return v.toBool() ? -1 : 0;
    case kv::VarType::String: {
        bool ok = false;
        // The conversion follows the C locale whatever the user's settings: " 12.5 " gives 12.5,
        // but "12,5" does not read whole and ends in error 13.
        const double d = vb::Trim(v.toString()).toDouble(&ok);
        if (!ok)
            throw vb::Error(vb::errTypeMismatch);
        return d;
    }
    default:
        throw vb::Error(vb::errTypeMismatch);
    }
}

} // namespace

QString clsControlLista::strPropiedad(const QString& clave) const
{
    kv::Variant v;
    return booTieneValor(clave, &v) ? vb::CStr(v) : QString();
}

std::int32_t clsControlLista::lngPropiedad(const QString& clave) const
{
    kv::Variant v;
    return booTieneValor(clave, &v) ? vb::CLng(numero(v)) : 0;
}

std::int16_t clsControlLista::intPropiedad(const QString& clave) const
{
    kv::Variant v;
    return booTieneValor(clave, &v) ? vb::CInt(numero(v)) : std::int16_t(0);
}

kv::Currency clsControlLista::curPropiedad(const QString& clave) const
{
    kv::Variant v;
    if (!booTieneValor(clave, &v))
        return {};
    // A currency value is taken directly, since a detour through double could lose the last digits
    // of a large amount.
    return v.type() == kv::VarType::Currency ? v.toCurrency() : kv::Currency::fromDouble(numero(v));
}

double clsControlLista::dblPropiedad(const QString& clave) const
{
    kv::Variant v;
    return booTieneValor(clave, &v) ? numero(v) : 0;
}

bool clsControlLista::booTexto() const
{
    return strTipoDato == QLatin1String("STR") || strTipoDato == QLatin1String("TXT")
        || strTipoDato == QLatin1String("TX");
}

bool clsControlLista::booImporte() const
{
    return strTipoDato == QLatin1String("IMP") || strTipoDato == QLatin1String("IM");
}

bool clsControlLista::booPorcentaje() const
{
    // "PR2" passes; "PR" and "PR10" do not.
    return strTipoDato.size() == 3 && strTipoDato.startsWith(QLatin1String("PR"));
}

bool clsControlLista::booNumerico() const
{
    // Percentage codes are not among these, so a caller that wants them too has to ask
    // booPorcentaje as well.
    return booNumericoEntero() || booNumericoDecimal() || booNumericoDoble() || booImporte() || booNumericoNum()
        || booNumericoLng() || booNumericoCur();
}

// Nothing looks for an entry of the same field: adding a field twice leaves two entries.
bool booEstablecerOrden(const QString& campo, kv::Collection& orden, const QString& tipoOrden)
{
    vb::Trap trap(QStringLiteral("Establecer Orden"));
    auto entrada = kv::Collection::create();
    trap.step([&] {
        entrada->add(campo, QStringLiteral("CAMPO"));
        entrada->add(tipoOrden, QStringLiteral("TIPO_ORDEN"));
    });
    trap.step([&] { orden.add(entrada); });
    return trap.ok();
}

} // namespace listctl
