// Vehicle plate validator.
#include "clsValMatricula.h"

#include "CaracteresEG41.h"

#include "General.h"

#include "core/vb.h"

namespace eg41 {

namespace {

// Capitals A to Z alone count. A lower-case letter or an accented one falls through to the
// separator test in the prefix and is an error in the suffix.
bool isLetter(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

using detail::isDigit;

} // namespace

clsValMatricula::clsValMatricula()
{
    // One-letter codes are written with a trailing blank, so each entry is two characters wide.
    // ValidarProvincia looks prefixes up by key in the collection filled here.
    General().booDescomponerCadena(
        QStringLiteral("VI|AB|A |AL|O |AV|BA|B |BU|CC|CA|S |CS|CR|CO|CU|GI|GR|GU|SS|H |HU|IB|J |LE|L |LU|M |MA|MU|"
                       "NA|OU|P |GC|PO|LO|SA|TF|SG|SE|SO|T |TE|TO|V |VA|BI|ZA|Z |CE|ML|C "),
        &m_colProvincias, QStringLiteral("|"), true, true);
}

// strFormato and strProvincia are read without the format guard that the other parts have, so this
// reset is what keeps the previous plate's codes from showing after a failed analysis.
void clsValMatricula::Iniciar_Propiedades()
{
    m_analisisFallido = false;
    m_intNum_Car_Prefijo = 0;
    m_strPrefijo.clear();
    m_booHay_Espacio_Prefijo = false;
    m_intNum_Digitos = 0;
    m_strDigitos.clear();
    m_intNum_Car_Sufijo = 0;
    m_strSufijo.clear();
    m_booHay_Espacio_Sufijo = false;
    m_booHay_Separador = false;
    m_strSeparador = QStringLiteral("0");
    m_strFormato.clear();
    m_strProvincia.clear();
}

void clsValMatricula::strValor(const QString& value)
{
    m_state.strValor(value);
    m_state.analizarSiCambiado([this] {
        Iniciar_Propiedades();
        if (Analizar())
            Validar();
    });
}

void clsValMatricula::strSeparadores_Validos(const QString& separators)
{
    if (separators == m_strSeparadores_Validos)
        return;
    m_strSeparadores_Validos = separators;
    if (m_state.booValor_Iniciado()) {
        // The plate itself does not change, so the change flag is raised by hand before the same
        // text is analysed again with the new separators.
        m_state.booValor_Cambiado(true);
        strValor(m_state.strValor());
    }
}

// Takes up to two letters or blanks and then an optional separator. Returns the 1-based place of
// the next unread character, or 0 after an error. A plate that starts with a digit has an empty
// prefix, which is valid: "1234BBB" returns 1.
int clsValMatricula::Analizar_Prefijo(int p)
{
    const QString t = m_state.strValor();
    while (p <= t.size()) {
        const QChar c = t.at(p - 1);
        if (isLetter(c) || c == QLatin1Char(' ')) {
            // A third letter is left unread, and Analizar_Digitos then finds no digit: "ABC1234"
            // ends with error 2.
            if (m_intNum_Car_Prefijo == 2)
                break;
            m_strPrefijo += c;
            ++m_intNum_Car_Prefijo;
            if (c == QLatin1Char(' '))
                m_booHay_Espacio_Prefijo = true;
            ++p;
        } else if (isDigit(c)) {
            break;
        } else {
            if (!m_strSeparadores_Validos.isEmpty() && !m_strSeparadores_Validos.contains(c)) {
                m_state.intError(1);
                return 0;
            }
            m_booHay_Separador = true;
            m_strSeparador = QString(c);
            ++p;
            break;
        }
    }
    // A separator needs something before it, so "-1234" and " -1234" both give error 1.
    if (m_booHay_Separador && (m_intNum_Car_Prefijo == 0 || vb::Trim(m_strPrefijo).isEmpty())) {
        m_state.intError(1);
        return 0;
    }
    return p;
}

// Reads up to six digits. A seventh is left for the suffix, which rejects it with error 3.
int clsValMatricula::Analizar_Digitos(int p)
{
    const QString t = m_state.strValor();
    while (p <= t.size()) {
        const QChar c = t.at(p - 1);
        if (!isDigit(c)) {
            // The separator is skipped here when it is the one that followed the prefix. Without
            // one there, as in "1234-BBB", the "-" stays unread and becomes error 3 in the suffix.
            if (m_booHay_Separador && QString(c) == m_strSeparador)
                ++p;
            break;
        }
        if (m_intNum_Digitos == 6)
            break;
        m_strDigitos += c;
        ++m_intNum_Digitos;
        ++p;
    }
    if (m_intNum_Digitos == 0) {
        m_state.intError(2);
        return 0;
    }
    return p;
}

int clsValMatricula::Analizar_Sufijo(int p)
{
    const QString t = m_state.strValor();
    while (p <= t.size()) {
        const QChar c = t.at(p - 1);
        if (!isLetter(c) && c != QLatin1Char(' ')) {
            m_state.intError(3);
            return 0;
        }
        // The character was already checked, so a fourth letter or blank is left over and Analizar
        // reports 4 for "1234BBBB", while a digit or sign in that place gives 3.
        if (m_intNum_Car_Sufijo == 3)
            break;
        m_strSufijo += c;
        ++m_intNum_Car_Sufijo;
        if (c == QLatin1Char(' '))
            m_booHay_Espacio_Sufijo = true;
        ++p;
    }
    return p;
}

bool clsValMatricula::Analizar()
{
    if (!m_state.booValor_Iniciado())
        return false;
    // The three readers must run in this order: each starts where the last one stopped, and the
    // digits need the separator that the prefix recorded.
    int p = Analizar_Prefijo(1);
    if (p != 0)
        p = Analizar_Digitos(p);
    if (p != 0)
        p = Analizar_Sufijo(p);
    if (p == 0) {
        m_analisisFallido = true;
        return false;
    }
    if (p <= m_state.strValor().size()) {
        m_state.intError(4);
        m_analisisFallido = true;
        return false;
    }
    // Validar and ValidarProvincia return false until this is set.
    m_state.booFormato_Correcto(true);
    return true;
}

bool clsValMatricula::Validar()
{
    if (!fmt())
        return false;
    // Three-letter suffixes belong to the national formats, which have no province. The prefix
    // must match exactly, so "E1234BBB" is "2E", while "E " with a blank gets no format.
    if (m_intNum_Car_Sufijo == 3) {
        if (!m_strSufijo.contains(QLatin1Char(' ')) && m_intNum_Digitos == 4) {
            if (m_strPrefijo == QLatin1String("E"))
                m_strFormato = QStringLiteral("2E");
            else if (m_strPrefijo == QLatin1String("R"))
                m_strFormato = QStringLiteral("2R");
            else if (m_strPrefijo == QLatin1String("C"))
                m_strFormato = QStringLiteral("2C");
            else if (m_strPrefijo.isEmpty())
                m_strFormato = QStringLiteral("2N");
        }
    } else if (m_intNum_Car_Prefijo == 2) {
        // The suffix "R" must be tested before the general one-letter case, or "AB12345R" would be
        // taken for format "12" instead of "15".
        if (m_intNum_Digitos == 4 && m_intNum_Car_Sufijo == 2)
            m_strFormato = QStringLiteral("11");
        else if (m_intNum_Digitos == 5 && m_strSufijo == QLatin1String("VE"))
            m_strFormato = QStringLiteral("14");
        else if (m_intNum_Digitos == 5 && m_strSufijo == QLatin1String("R"))
            m_strFormato = QStringLiteral("15");
        else if (m_intNum_Digitos == 5 && m_intNum_Car_Sufijo == 1)
            m_strFormato = QStringLiteral("12");
        else if (m_intNum_Digitos == 6 && m_intNum_Car_Sufijo == 0)
            m_strFormato = QStringLiteral("13");
        // When the province is unknown the format code stays set, so strFormato can read "11" for
        // a plate that is not correct.
        if (!m_strFormato.isEmpty() && !ValidarProvincia())
            return false;
    }
    if (!m_strFormato.isEmpty())
        m_state.booValor_Correcto(true);
    return m_state.booValor_Correcto();
}

bool clsValMatricula::ValidarProvincia()
{
    if (!fmt())
        return false;
    if (m_intNum_Car_Sufijo != 3 && m_intNum_Car_Prefijo == 2) {
        // A blank in the prefix counts towards its two characters, and the lookup is made without
        // it: "M -1234-AB" is format "11" and looks up "M".
        const QString province = vb::Trim(m_strPrefijo);
        if (General().booExisteClave(&m_colProvincias, province))
            m_strProvincia = province;
    }
    if (m_strProvincia.isEmpty())
        return false;
    m_state.booProvincia_Correcto(true);
    return true;
}

// A separator goes in beside a part that is not blank, even if none was typed: "AB1234CD" gives
// "AB-1234-CD" and "1234BBB" gives "1234-BBB".
QString clsValMatricula::strMatriculaS() const
{
    if (!fmt())
        return {};
    const QString s = m_booHay_Separador ? m_strSeparador : QStringLiteral("-");
    QString result = m_strPrefijo;
    if (!vb::Trim(m_strPrefijo).isEmpty())
        result += s;
    result += m_strDigitos;
    if (!vb::Trim(m_strSufijo).isEmpty())
        result += s;
    return result + m_strSufijo;
}

QString clsValMatricula::strMatricula() const { return fmt() ? m_strPrefijo + m_strDigitos + m_strSufijo : QString(); }
std::int16_t clsValMatricula::intNum_Car_Prefijo() const { return fmt() ? m_intNum_Car_Prefijo : 0; }
std::int16_t clsValMatricula::intNum_Digitos() const { return fmt() ? m_intNum_Digitos : 0; }
std::int16_t clsValMatricula::intNum_Car_Sufijo() const { return fmt() ? m_intNum_Car_Sufijo : 0; }
QString clsValMatricula::strPrefijo() const { return fmt() ? m_strPrefijo : QString(); }
bool clsValMatricula::booHay_Separador() const { return fmt() && m_booHay_Separador; }
bool clsValMatricula::booHay_Espacio_Sufijo() const { return fmt() && m_booHay_Espacio_Sufijo; }
bool clsValMatricula::booHay_Espacio_Prefijo() const { return fmt() && m_booHay_Espacio_Prefijo; }
QString clsValMatricula::strDigitos() const { return fmt() ? m_strDigitos : QString(); }
QString clsValMatricula::strSeparador() const { return fmt() ? m_strSeparador : QString(); }
QString clsValMatricula::strSufijo() const { return fmt() ? m_strSufijo : QString(); }

} // namespace eg41
