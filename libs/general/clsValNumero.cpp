// Number validator.
#include "clsValNumero.h"

#include "CaracteresEG41.h"

#include "core/Error.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace eg41 {

namespace {

using detail::isDigit;

// Adds one to a 16-bit count; past 32767 the runtime raises an overflow.
void increment(std::int16_t& count)
{
    if (count == std::numeric_limits<std::int16_t>::max())
        throw vb::Error(vb::errOverflow);
    ++count;
}

// The numeric value of a digit string; a value beyond the double range is an overflow.
double digitsValue(const QString& digits)
{
    if (digits.trimmed().isEmpty())
        return 0;
    const QByteArray latin = digits.toLatin1();
    const double value = std::strtod(latin.constData(), nullptr);
    if (std::isinf(value))
        throw vb::Error(vb::errOverflow);
    return value;
}

} // namespace

clsValNumero::clsValNumero() { Iniciar_Propiedades(); }

void clsValNumero::fail(const QString& title, const vb::Error& e)
{
    MostrarErrorEjecucion(title, e);
    m_state.intError(100);
}

void clsValNumero::Iniciar_Propiedades()
{
    m_booTiene_Signo = false;
    m_strSigno = QStringLiteral(" ");
    m_booPositivo = false;
    m_booNegativo = false;
    m_intNum_Ceros_Izquierda = 0;
    m_intNum_Enteros = 0;
    m_dblValor_Entero = 0;
    m_strValor_Entero.clear();
    m_booEs_Decimal = false;
    m_strSeparador_Decimal = QStringLiteral(" ");
    m_intNum_Decimales = 0;
    m_dblValor_Decimal = 0;
    m_strValor_Decimal.clear();
    m_booEs_Cero = false;
    m_dblValor_Numerico = 0;
}

void clsValNumero::strValor(const QString& value)
{
    m_state.strValor(value);
    m_state.analizarSiCambiado([this] {
        Iniciar_Propiedades();
        Analizar();
    });
}

bool clsValNumero::Analizar()
{
    if (!m_state.booValor_Iniciado())
        return false;
    try {
        const QString t = m_state.strValor();
        const int len = static_cast<int>(t.size());
        m_booPositivo = true;
        m_booNegativo = false;
        int start = 0; // 0-based
        const QChar first = t.at(0);
        if (isDigit(first)) {
            // read again with the integer part
        } else if (first == QLatin1Char('+') || first == QLatin1Char('-') || first == QLatin1Char(' ')) {
            m_booTiene_Signo = true;
            m_strSigno = QString(first);
            if (first == QLatin1Char('-')) {
                m_booPositivo = false;
                m_booNegativo = true;
            }
            start = 1;
        } else {
            m_state.intError(1);
            return false;
        }

        int decimalStart = len;
        bool nonZeroSeen = false;
        for (int i = start; i < len; ++i) {
            const QChar c = t.at(i);
            if (isDigit(c)) {
                if (c == QLatin1Char('0') && !nonZeroSeen) {
                    increment(m_intNum_Ceros_Izquierda);
                } else {
                    nonZeroSeen = true;
                    increment(m_intNum_Enteros);
                    m_strValor_Entero += c;
                }
            } else if (m_strSeparadores_Decimales_Validos.isEmpty() || m_strSeparadores_Decimales_Validos.contains(c)) {
                m_booEs_Decimal = true;
                m_strSeparador_Decimal = QString(c);
                decimalStart = i + 1;
                break;
            } else {
                m_state.intError(2);
                return false;
            }
        }

        if (m_intNum_Ceros_Izquierda > 0 && m_intNum_Enteros == 0) {
            m_strValor_Entero = QStringLiteral("0");
            m_intNum_Enteros = 1;
            --m_intNum_Ceros_Izquierda;
        }
        m_dblValor_Entero = digitsValue(m_strValor_Entero);

        for (int i = decimalStart; i < len; ++i) {
            const QChar c = t.at(i);
            if (!isDigit(c)) {
                m_state.intError(3);
                return false;
            }
            increment(m_intNum_Decimales);
            m_strValor_Decimal += c;
        }
        m_dblValor_Decimal = digitsValue(m_strValor_Decimal);
        m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
        m_dblValor_Numerico = m_dblValor_Entero + m_dblValor_Decimal / std::pow(10.0, m_intNum_Decimales);
        if (m_booNegativo)
            m_dblValor_Numerico *= -1;
        m_state.booFormato_Correcto(true);
        m_state.booValor_Correcto(true);
        return true;
    } catch (const vb::Error& e) {
        fail(QStringLiteral("Analizar"), e);
        return false;
    }
}

void clsValNumero::strSeparadores_Decimales_Validos(const QString& separators)
{
    if (separators == m_strSeparadores_Decimales_Validos)
        return;
    m_strSeparadores_Decimales_Validos = separators;
    if (m_state.booValor_Iniciado()) {
        m_state.booValor_Cambiado(true);
        strValor(m_state.strValor());
    }
}

QString clsValNumero::strEntero_con_miles(const std::optional<QString>& p_strSeparador_de_miles)
{
    if (!booFmt_Correcto())
        return {};
    const QString sep = p_strSeparador_de_miles ? p_strSeparador_de_miles->left(1) : QStringLiteral(".");
    QString result;
    int inGroup = 0;
    for (auto i = m_strValor_Entero.size() - 1; i >= 0; --i) {
        if (inGroup == 3) {
            result.prepend(sep);
            inGroup = 0;
        }
        result.prepend(m_strValor_Entero.at(i));
        ++inGroup;
    }
    return result;
}

bool clsValNumero::booEs_Cero() const { return booFmt_Correcto() && m_booEs_Cero; }
bool clsValNumero::booEs_Decimal() const { return booFmt_Correcto() && m_booEs_Decimal; }
QString clsValNumero::strSeparador_Decimal() const { return booFmt_Correcto() ? m_strSeparador_Decimal : QString(); }
double clsValNumero::dblValor_Entero() const { return booFmt_Correcto() ? m_dblValor_Entero : 0; }
double clsValNumero::dblValor_Numerico() const { return booFmt_Correcto() ? m_dblValor_Numerico : 0; }
double clsValNumero::dblValor_Decimal() const { return booFmt_Correcto() ? m_dblValor_Decimal : 0; }
QString clsValNumero::strValor_Entero() const { return booFmt_Correcto() ? m_strValor_Entero : QString(); }
QString clsValNumero::strValor_Decimal() const
{
    return booFmt_Correcto() && m_booEs_Decimal ? m_strValor_Decimal : QString();
}
std::int16_t clsValNumero::intNum_Enteros() const { return booFmt_Correcto() ? m_intNum_Enteros : 0; }
std::int16_t clsValNumero::intNum_Decimales() const { return booFmt_Correcto() ? m_intNum_Decimales : 0; }
QString clsValNumero::strSigno() const { return booFmt_Correcto() && m_booTiene_Signo ? m_strSigno : QString(); }
bool clsValNumero::booNegativo() const { return booFmt_Correcto() && m_booNegativo; }
bool clsValNumero::booPositivo() const { return booFmt_Correcto() && m_booPositivo; }
std::int16_t clsValNumero::intNum_Ceros_Izquierda() const { return booFmt_Correcto() ? m_intNum_Ceros_Izquierda : 0; }
bool clsValNumero::booTiene_Signo() const { return booFmt_Correcto() && m_booTiene_Signo; }

} // namespace eg41
