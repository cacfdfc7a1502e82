// Shared state of the text validators.
#include "clsValidacion.h"

#include "core/Error.h"
#include "platform/MsgBox.h"

namespace eg41 {

void clsValidacion::strValor(const QString& value)
{
    if (value == m_strValor && m_booValor_Iniciado && !m_booValor_Cambiado)
        return;
    m_strValor = value;
    booFormato_Correcto(false);
    m_intError = 0;
    if (!value.isEmpty()) {
        m_booValor_Iniciado = true;
        m_booValor_Cambiado = true;
    } else {
        m_booValor_Iniciado = false;
    }
}

QString clsValidacion::strValor() const { return m_booValor_Iniciado ? m_strValor : QString(); }

bool clsValidacion::booFormato_Correcto() const { return m_booValor_Iniciado && m_booFormato_Correcto; }

void clsValidacion::booFormato_Correcto(bool v)
{
    m_booFormato_Correcto = v;
    if (!v)
        booValor_Correcto(false);
}

bool clsValidacion::booValor_Correcto() const { return booFormato_Correcto() && m_booValor_Correcto; }

void clsValidacion::booValor_Correcto(bool v)
{
    m_booValor_Correcto = v;
    if (v)
        m_intError = 0;
}

bool clsValidacion::booProvincia_Correcto() const { return booFormato_Correcto() && m_booProvincia_Correcto; }

void clsValidacion::booProvincia_Correcto(bool v)
{
    m_booProvincia_Correcto = v;
    if (v)
        m_intError = 0;
}

void MostrarErrorEjecucion(const QString& title, const vb::Error& error)
{
    platform::MsgBox(QStringLiteral("[") + QString::number(static_cast<std::int16_t>(error.number()))
            + QStringLiteral("]:") + error.description(),
        10, title);
}

} // namespace eg41
