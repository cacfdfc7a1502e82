// Date validator.
#include "clsValFecha.h"

#include "CaracteresEG41.h"

#include <QDate>

namespace eg41 {

namespace {

using detail::isDigit;

// Gregorian rule, with year 0 never a leap year. A century year needs a century number divisible
// by 4: 1900 gives 19 and is common, 2000 gives 20 and is leap.
bool booBisiesto(int year)
{
    if (year == 0)
        return false;
    if (year % 100 != 0)
        return year % 4 == 0;
    return (year / 100) % 4 == 0;
}

} // namespace

// An empty currentYear is replaced by the system clock, so Asignar_Siglo_Ano can call
// m_currentYear without testing it.
clsValFecha::clsValFecha(ReglaSiglo regla, std::function<int()> currentYear)
    : m_regla(regla)
    , m_currentYear(currentYear ? std::move(currentYear) : [] { return QDate::currentDate().year(); })
{
    Iniciar_Propiedades();
}

// Clears the results of an analysis but leaves the settings (format, separators, year limits) as
// they are, because a change of setting runs through here too.
void clsValFecha::Iniciar_Propiedades()
{
    m_error = false;
    m_digitosDia = m_dia = 0;
    m_strDia.clear();
    m_digitosMes = m_mes = 0;
    m_strMes.clear();
    m_digitosAno = m_ano = 0;
    m_strAno.clear();
    m_haySeparador = false;
    m_separador = QStringLiteral("0");
    m_anoConSiglo = 0;
    m_strAnoConSiglo.clear();
}

void clsValFecha::strValor(const QString& value)
{
    m_state.strValor(value);
    m_state.analizarSiCambiado([this] {
        // Parts of the previous text must go before the new one is read, since a failed analysis
        // fills in just the parts it reached. The calendar check runs after a complete read.
        Iniciar_Propiedades();
        if (Analizar())
            booValidarFecha();
    });
}

bool clsValFecha::Analizar()
{
    if (!m_state.booValor_Iniciado())
        return false;
    const Parte order[2][3] = { { Parte::Dia, Parte::Mes, Parte::Ano }, { Parte::Ano, Parte::Mes, Parte::Dia } };
    // This test must come before the table is indexed: m_Formato can hold any 32-bit value and the
    // table has rows 0 and 1. Another value ends the analysis without setting an error code.
    if (m_Formato != tipffDDMMAAAA && m_Formato != tipffaaaammdd)
        return false;
    const Parte* parts = order[m_Formato];
    int p = 1;
    for (int i = 0; i < 3; ++i) {
        // p is the 1-based place of the next unread character and passes from part to part. The
        // first part alone may introduce a separator.
        p = AnalizarParte(parts[i], p, i == 0);
        if (m_state.intError() > 0 || p == 0)
            return false;
    }
    // Text is left after three complete parts. In "01/02/20245" the year stops after four digits,
    // p is 11 and so is the length, which gives error 4.
    if (p <= m_state.strValor().size()) {
        m_state.intError(4);
        return false;
    }
    // Has to be set before Asignar_Siglo_Ano, which does nothing while the format is not correct.
    m_state.booFormato_Correcto(true);
    Asignar_Siglo_Ano();
    return true;
}

// Reads one part from the 1-based start; returns the position after it, 0 after an error.
int clsValFecha::AnalizarParte(Parte parte, int start, bool separatorAllowed)
{
    if (start == 0)
        return 0;
    const QString t = m_state.strValor();
    const int maxDigits = parte == Parte::Ano ? 4 : 2;
    QString digits;
    bool error = false;
    int p = start;
    while (p <= t.size()) {
        const QChar c = t.at(p - 1);
        if (isDigit(c)) {
            // A digit beyond the part's width is left for the next part, which is how text without
            // separators is split: "01022024" reads as 01, 02 and 2024.
            if (digits.size() == maxDigits)
                break;
            digits += c;
            ++p;
            continue;
        }
        if (parte == Parte::Mes) {
            // After the month the same separator as after the first part is required, so
            // "1/2/2024" is read and "1/2-2024" stops with error 2.
            if (m_haySeparador && QString(c) == m_separador)
                ++p;
            else
                error = true;
        } else if (separatorAllowed && (m_strSeparadores_Validos.isEmpty() || m_strSeparadores_Validos.contains(c))) {
            // Reached after the first part, with a character from the valid list or, when that
            // list is empty, with any character that is not a digit. It is remembered because the
            // month must be followed by the same one.
            m_haySeparador = true;
            m_separador = QString(c);
            ++p;
        } else {
            error = true;
        }
        break;
    }
    // A part needs at least one digit, even when a valid separator was consumed: "/02/2024" gives
    // error 1.
    if (digits.isEmpty())
        error = true;
    if (error) {
        m_error = true;
        m_state.intError(parte == Parte::Dia ? 1 : parte == Parte::Mes ? 2 : 3);
        return 0;
    }
    // At most four digits were collected, so the value cannot exceed 9999 and fits in 16 bits.
    const auto count = static_cast<std::int16_t>(digits.size());
    const auto value = static_cast<std::int16_t>(digits.toInt());
    switch (parte) {
    case Parte::Dia:
        m_strDia = digits;
        m_digitosDia = count;
        m_dia = value;
        break;
    case Parte::Mes:
        m_strMes = digits;
        m_digitosMes = count;
        m_mes = value;
        break;
    case Parte::Ano:
        m_strAno = digits;
        m_digitosAno = count;
        m_ano = value;
        break;
    }
    return p;
}

// The century depends on how many digits were typed, not on the value: "5" becomes 2005, while
// "0005" stays year 5. The number and its text are set together and must agree.
void clsValFecha::Asignar_Siglo_Ano()
{
    if (!fmt())
        return;
    const int clock = m_currentYear();
    const int r = clock > 2000 ? clock : 2020;
    switch (m_digitosAno) {
    case 1:
        m_anoConSiglo = static_cast<std::int16_t>(m_ano + 2000);
        m_strAnoConSiglo = QStringLiteral("200") + m_strAno;
        break;
    case 2: {
        // With a reference year of 2024 the limit is 25 for General and 24 for Presentacion, so a
        // typed "25" becomes 2025 under the first and 1925 under the second.
        const int limit = m_regla == ReglaSiglo::Presentacion ? r % 2000 : (r + 1) % 2000;
        if (m_ano > limit) {
            m_anoConSiglo = static_cast<std::int16_t>(1900 + m_ano);
            m_strAnoConSiglo = QStringLiteral("19") + m_strAno;
        } else {
            m_anoConSiglo = static_cast<std::int16_t>(2000 + m_ano);
            m_strAnoConSiglo = QStringLiteral("20") + m_strAno;
        }
        break;
    }
    case 3:
        // Three digits lack just the millennium: "024" becomes 2024 and "999" becomes 1999.
        if (m_ano < 500) {
            m_anoConSiglo = static_cast<std::int16_t>(2000 + m_ano);
            m_strAnoConSiglo = QStringLiteral("2") + m_strAno;
        } else {
            m_anoConSiglo = static_cast<std::int16_t>(1000 + m_ano);
            m_strAnoConSiglo = QStringLiteral("1") + m_strAno;
        }
        break;
    default:
        m_anoConSiglo = m_ano;
        m_strAnoConSiglo = m_strAno;
        break;
    }
}

// The first failing check decides the code, and the order matters: the month must be known to be
// in 1..12 before it indexes longMonths. 31 February stops at the short-month check with 14, so 15
// is reached by day 30.
bool clsValFecha::booValidarFecha()
{
    // One letter per month from January, S for a month of 31 days.
    static const QString longMonths = QStringLiteral("SNSNSNSSNSNS");
    int code = 0;
    if (m_dia < 1 || m_dia > 31)
        code = 10;
    else if (m_mes < 1 || m_mes > 12)
        code = 11;
    else if (m_anoConSiglo > m_intAno_Mayor_Valido)
        code = 12;
    else if (m_anoConSiglo < m_intAno_Menor_Valido)
        code = 13;
    else if (m_dia == 31 && longMonths.at(m_mes - 1) != QLatin1Char('S'))
        code = 14;
    else if (m_mes == 2 && m_dia > 29)
        code = 15;
    else if (m_mes == 2 && m_dia == 29 && !booBisiesto(m_anoConSiglo))
        code = 16;
    if (code != 0) {
        m_state.intError(static_cast<std::int16_t>(code));
        return false;
    }
    m_state.booValor_Correcto(true);
    return m_state.booValor_Correcto();
}

void clsValFecha::strSeparadores_Validos(const QString& separators)
{
    if (separators == m_strSeparadores_Validos)
        return;
    m_strSeparadores_Validos = separators;
    if (m_state.booValor_Iniciado()) {
        // The held text stays the same, so the change flag is raised by hand before the text is
        // handed back to strValor for a new analysis under the new setting.
        m_state.booValor_Cambiado(true);
        strValor(m_state.strValor());
    }
}

// Any value is stored. One outside tipFormatoFecha makes Analizar stop early, and strFecha and
// strFechaS return an empty text.
void clsValFecha::Formato(std::int32_t formato)
{
    if (formato == m_Formato)
        return;
    m_Formato = formato;
    if (m_state.booValor_Iniciado()) {
        m_state.booValor_Cambiado(true);
        strValor(m_state.strValor());
    }
}

// The limits may not meet or cross, so the order of two calls matters. To move the range from
// 1900..1950 to 2000..2050, set the highest year first; a lowest year of 2000 would be ignored
// while the highest is 1950.
void clsValFecha::intAno_Mayor_Valido(std::int16_t year)
{
    if (year < 1500 || year > 2500 || year == m_intAno_Mayor_Valido || year <= m_intAno_Menor_Valido)
        return;
    m_intAno_Mayor_Valido = year;
    if (m_state.booValor_Iniciado()) {
        m_state.booValor_Cambiado(true);
        strValor(m_state.strValor());
    }
}

void clsValFecha::intAno_Menor_Valido(std::int16_t year)
{
    if (year < 1500 || year > 2500 || year == m_intAno_Menor_Valido || year >= m_intAno_Mayor_Valido)
        return;
    m_intAno_Menor_Valido = year;
    if (m_state.booValor_Iniciado()) {
        m_state.booValor_Cambiado(true);
        strValor(m_state.strValor());
    }
}

// The guard in these readers hides parts left by a failed analysis: "12/x" stores day 12 before
// the month fails, yet intDia returns 0.
std::int16_t clsValFecha::intDia() const { return fmt() ? m_dia : 0; }
std::int16_t clsValFecha::intMes() const { return fmt() ? m_mes : 0; }
std::int16_t clsValFecha::intAno() const { return fmt() ? m_ano : 0; }
std::int16_t clsValFecha::intAno_con_siglo() const { return fmt() ? m_anoConSiglo : 0; }
std::int16_t clsValFecha::intNum_Digitos_Dia() const { return fmt() ? m_digitosDia : 0; }
std::int16_t clsValFecha::intNum_Digitos_Mes() const { return fmt() ? m_digitosMes : 0; }
std::int16_t clsValFecha::intNum_Digitos_Ano() const { return fmt() ? m_digitosAno : 0; }
QString clsValFecha::strDia() const { return fmt() ? m_strDia : QString(); }
QString clsValFecha::strMes() const { return fmt() ? m_strMes : QString(); }
QString clsValFecha::strAno() const { return fmt() ? m_strAno : QString(); }
bool clsValFecha::booHay_Separador() const { return fmt() && m_haySeparador; }
QString clsValFecha::strSeparador() const { return fmt() ? m_separador : QString(); }
QString clsValFecha::strAno_con_Siglo() const { return fmt() ? m_strAnoConSiglo : QString(); }
// Taken from the year with century, so a year typed as "5" gives "05".
QString clsValFecha::strAno_aa() const { return strAno_con_Siglo().right(2); }

// Pads by the number of digits typed; a month typed as "02" already has its zero.
QString clsValFecha::strMes_mm() const
{
    if (!fmt())
        return {};
    return m_digitosMes == 1 ? QStringLiteral("0") + m_strMes : m_strMes;
}

QString clsValFecha::strDia_dd() const
{
    if (!fmt())
        return {};
    return m_digitosDia == 1 ? QStringLiteral("0") + m_strDia : m_strDia;
}

// An absent, empty or blank-led argument falls back to the separator typed, then to "/". "1-2-24"
// comes back from strFechaS_ddmmaa as "01-02-24" and "010224" as "01/02/24". Of a longer argument
// the first character is used.
QString clsValFecha::withSeparators(
    const std::optional<QString>& separator, const QString& a, const QString& b, const QString& c) const
{
    if (!fmt())
        return {};
    QString s = QStringLiteral(" ");
    if (separator)
        s = separator->isEmpty() ? QStringLiteral(" ") : separator->left(1);
    if (s == QLatin1String(" "))
        s = m_haySeparador ? m_separador : QStringLiteral("/");
    return a + s + b + s + c;
}

QString clsValFecha::strFechaS_ddmmaa(const std::optional<QString>& p_strSeparador) const
{
    return withSeparators(p_strSeparador, strDia_dd(), strMes_mm(), strAno_aa());
}

QString clsValFecha::strFechaS_ddmmaaaa(const std::optional<QString>& p_strSeparador) const
{
    return withSeparators(p_strSeparador, strDia_dd(), strMes_mm(), strAno_aaaa());
}

QString clsValFecha::strFechaS_aammdd(const std::optional<QString>& p_strSeparador) const
{
    return withSeparators(p_strSeparador, strAno_aa(), strMes_mm(), strDia_dd());
}

QString clsValFecha::strFechaS_aaaammdd(const std::optional<QString>& p_strSeparador) const
{
    return withSeparators(p_strSeparador, strAno_aaaa(), strMes_mm(), strDia_dd());
}

QString clsValFecha::strFecha_ddmmaa() const { return fmt() ? strDia_dd() + strMes_mm() + strAno_aa() : QString(); }
QString clsValFecha::strFecha_ddmmaaaa() const { return fmt() ? strDia_dd() + strMes_mm() + strAno_aaaa() : QString(); }
QString clsValFecha::strFecha_aaaammdd() const { return fmt() ? strAno_aaaa() + strMes_mm() + strDia_dd() : QString(); }

kv::Variant clsValFecha::strFecha_aammdd() const
{
    if (!fmt())
        return {};
    return kv::Variant(strAno_aa() + strMes_mm() + strDia_dd());
}

QString clsValFecha::strFecha() const
{
    if (m_Formato == tipffDDMMAAAA)
        return strFecha_ddmmaaaa();
    if (m_Formato == tipffaaaammdd)
        return strFecha_aaaammdd();
    return {};
}

QString clsValFecha::strFechaS() const
{
    if (m_Formato == tipffDDMMAAAA)
        return strFechaS_ddmmaaaa();
    if (m_Formato == tipffaaaammdd)
        return strFechaS_aaaammdd();
    return {};
}

} // namespace eg41
