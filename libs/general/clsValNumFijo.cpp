// Fixed number validator.
#include "clsValNumFijo.h"

#include "CaracteresEG41.h"

#include "FuncionesBasicas.h"
#include "core/Error.h"
#include "core/vb.h"

namespace eg41 {

namespace {

const QString kLetras = QStringLiteral("ABCDEFGHYJKLMNXPQRSTUVW");

using detail::isDigit;

// Zero-fills a short value: digit-first values to 7 digits (8 with a final letter); a
// letter-first value keeps its letter, gets its digit places filled to 7 and keeps a final
// non-digit as the control letter.
QString autoFormat(const QString& v)
{
    if (v.isEmpty() || v.size() >= 8)
        return v;
    if (isDigit(v.front()))
        return v.rightJustified(isDigit(v.back()) ? 7 : 8, QLatin1Char('0'));
    if (v.size() == 1)
        return v;
    QString digits = v.mid(1);
    QString control;
    if (!isDigit(digits.back())) {
        control = digits.right(1);
        digits.chop(1);
    }
    return v.left(1) + digits.rightJustified(7, QLatin1Char('0')) + control;
}

} // namespace

QString clsValNumFijo::strLetraControl() const { return m_state.booFormato_Correcto() ? m_strLetraControl : QString(); }

void clsValNumFijo::strValor(const QString& value)
{
    try {
        QString v = vb::UCase(vb::Trim(value));
        if (m_booAutoFormato)
            v = autoFormat(v);
        m_state.strValor(v);
        m_state.analizarSiCambiado([this] {
            LimpiarResultados();
            if (AnalizarFormato())
                ComprobarLetra();
        });
    } catch (const vb::Error&) {
        // The store counts as failed; what the state holds stays.
    }
}

void clsValNumFijo::LimpiarResultados()
{
    m_strLetraControl.clear();
    m_strTipo.clear();
}

bool clsValNumFijo::AnalizarFormato()
{
    const QString v = m_state.strValor();
    const int s = isDigit(v.front()) ? 0 : 1; // 0-based start
    const auto rest = v.size() - s;
    if (rest > 8) {
        m_state.intError(1);
        return false;
    }
    if (rest < 8) {
        m_state.intError(2);
        return false;
    }
    const QString digits = v.mid(s, 7);
    for (const QChar c : digits) {
        if (!isDigit(c)) {
            m_state.intError(5);
            return false;
        }
    }
    const QString n = QStringLiteral("1048") + digits;
    int odd = 0;
    int even = 0;
    for (int i = 0; i < n.size(); ++i)
        (i % 2 == 0 ? odd : even) += n.at(i).unicode() - '0';
    const int x = (FuncionesBasicas::strAlinNumeroDer(QString::number(odd), 2, QStringLiteral("0"))
        + FuncionesBasicas::strAlinNumeroDer(QString::number(even), 2, QStringLiteral("0")))
                      .toInt();
    m_strLetraControl = kLetras.at(x % 23);
    m_strTipo = s == 0 ? QString() : v.left(1);
    m_state.booFormato_Correcto(true);
    return true;
}

bool clsValNumFijo::ComprobarLetra()
{
    if (m_state.booFormato_Correcto() && m_state.strValor().right(1) == m_strLetraControl)
        m_state.booValor_Correcto(true);
    return m_state.booValor_Correcto();
}

} // namespace eg41
