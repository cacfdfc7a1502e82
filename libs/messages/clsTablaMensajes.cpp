// clsTablaMensajes: one message group held in memory.
#include "clsTablaMensajes.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gmen {

namespace {

// Adding and looking up both build their key here, so the two cannot drift apart: number 7 in "C"
// is "K_000007_C".
QString clave(std::int32_t numero, const QString& idioma)
{
    return QStringLiteral("K_") + strFormaNumero(numero) + QLatin1Char('_') + idioma;
}

} // namespace

QString strFormaNumero(std::int32_t numero)
{
    // Widened to 64 bits because the lowest 32-bit value has no positive counterpart in 32 bits.
    // The padding applies to the digits alone: -42 gives "-000042", and 1234567 keeps its seven
    // digits.
    const qint64 n = numero;
    const QString digits = QString::number(n < 0 ? -n : n).rightJustified(6, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

void clsTablaMensajes::Inicializar()
{
    m_strNombre.clear();
    m_colTextos->clear();
}

bool clsTablaMensajes::booAgregarMensaje(std::int32_t p_lngIndice, const QString& p_strMensaje_CAS,
                                         const QString& p_strMensaje_EUS)
{
    vb::Trap trap(QStringLiteral("Agregar Mensaje"), platform::vbInformation);
    // Two separate steps, so a Spanish text that cannot be added does not keep the Basque one out;
    // the answer is false when either failed.
    trap.step([&] { m_colTextos->add(p_strMensaje_CAS, clave(p_lngIndice, QStringLiteral("C"))); });
    trap.step([&] { m_colTextos->add(p_strMensaje_EUS, clave(p_lngIndice, QStringLiteral("E"))); });
    return trap.ok();
}

QString clsTablaMensajes::strMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma) const
{
    const QString idioma = vb::UCase(vb::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E")
                                                                                  : QStringLiteral("C");
    const QString key = clave(p_lngIndice, idioma);
    if (m_colTextos->contains(key))
        return m_colTextos->text(key);
    // The box quotes the language as the caller passed it, while the search used the reduced "C"
    // or "E".
    platform::MsgBox(QStringLiteral("No se encuentra el mensaje número '") + QString::number(p_lngIndice)
                         + QStringLiteral("':'") + p_strIdioma + QStringLiteral("' en la tabla '") + m_strNombre
                         + QLatin1Char('\''),
                     platform::vbExclamation, QStringLiteral("Mensaje"));
    return {};
}

} // namespace gmen
