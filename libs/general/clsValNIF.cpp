// Tax identifier validator.
#include "clsValNIF.h"

#include "CaracteresEG41.h"

#include "core/Error.h"
#include "core/vb.h"

#include <vector>

namespace eg41 {

namespace {

// A letter's place in this list or in kLetrasPJ is also the place of its X in the kind marks. The
// "0" stands for any leading digit.
const QString kLetrasPF = QStringLiteral("0KLXYZTM");
const QString kLetrasPJ = QStringLiteral("ABCDEFGHNPQSJRUVW");
// Control letters by remainder of 23, starting with remainder 1; remainder 0 uses the last letter,
// T.
const QString kControlPF = QStringLiteral("RWAGMYFPDXBNJZSQVHLCKET");
const QString kControlPJ = QStringLiteral("JABCDEFGHI");
// Must not be less than the length of the longer kind list, kLetrasPJ with 17 letters, because a
// place in that list indexes marcas().
constexpr int kMarcas = 17;

using detail::isDigit;

// Texts the analysis stores, made once and shared: a one-character text of each character of a
// list, and the kind marks with the X at each place (the last one blank).
std::vector<QString> unaLetraDeCada(const QString& lista)
{
    std::vector<QString> r;
    for (const QChar c : lista)
        r.emplace_back(c);
    return r;
}

const std::vector<QString>& letrasControlPF()
{
    static const std::vector<QString> r = unaLetraDeCada(kControlPF);
    return r;
}

const std::vector<QString>& letrasControlPJ()
{
    static const std::vector<QString> r = unaLetraDeCada(kControlPJ);
    return r;
}

const std::vector<QString>& digitos()
{
    static const std::vector<QString> r = unaLetraDeCada(QStringLiteral("0123456789"));
    return r;
}

const std::vector<QString>& marcas()
{
    static const std::vector<QString> r = [] {
        // Row i has its X at place i. The extra row at index kMarcas stays blank and serves a
        // letter that is in no list.
        std::vector<QString> m(kMarcas + 1, QString(kMarcas, QLatin1Char(' ')));
        for (int i = 0; i < kMarcas; ++i)
            m[static_cast<std::size_t>(i)][i] = QLatin1Char('X');
        return m;
    }();
    return r;
}

// Both identifier forms have nine characters: error 1 when longer, 2 when shorter.
bool longitudNueve(clsValidacion& state, const QString& s)
{
    if (s.size() > 9) {
        state.intError(1);
        return false;
    }
    if (s.size() < 9) {
        state.intError(2);
        return false;
    }
    return true;
}

} // namespace

clsValNIF::clsValNIF(std::int16_t appRevision)
    : m_intAppRevision(appRevision)
{
}

// Common end of the catch blocks in this class: the error is reported, flagged, and its number
// becomes the analysis code, so a caller of Asignar_Valor reads a failure through intError and
// gets no vb::Error.
void clsValNIF::hook(const QString& procedure, const vb::Error& e)
{
    MostrarErrorEjecucion(QStringLiteral("[ValNif] ") + procedure, e);
    m_booErrorEjecucion = true;
    m_state.intError(static_cast<std::int16_t>(e.number()));
}

// Applies when the revision given to the constructor is above 0; with 0 or less the prefix has no
// special meaning.
bool clsValNIF::isTestPrefix(const QString& s) const
{
    return m_intAppRevision > 0 && s.startsWith(QLatin1String("OVTX"));
}

void clsValNIF::Iniciar_Propiedades()
{
    m_booPJ = false;
    m_booPF = false;
    m_strLetra_Control.clear();
    m_strDigito_Control.clear();
}

// Normalises the text, stores it and analyses it. The group selects the forms tried: 0 both, 1 the
// personal one, 2 the legal one.
void clsValNIF::Asignar_Valor(const QString& value, int group)
{
    m_booErrorEjecucion = false;
    try {
        QString s = vb::UCase(vb::Trim(value));
        // Fills short identifiers with zeros: "1234567L" becomes "01234567L" and "A58" becomes
        // "A00000058". Text that starts and ends with a digit is filled to eight, since its
        // control letter is missing, and so still fails the length check with error 2. Nine
        // characters or more are left alone.
        if (!m_booDesconocido && m_booAutoFormato && !s.isEmpty() && s.size() <= 8) {
            const bool firstDigit = isDigit(s.front());
            if (firstDigit && isDigit(s.back()))
                s = s.rightJustified(8, QLatin1Char('0'));
            else if (firstDigit)
                s = s.rightJustified(9, QLatin1Char('0'));
            else
                s = s.left(1) + s.mid(1).rightJustified(8, QLatin1Char('0'));
        }
        m_state.strValor(s);
        m_state.analizarSiCambiado([&] {
            Iniciar_Propiedades();
            if (Analizar(group))
                Validar(group);
        });
    } catch (const vb::Error& e) {
        hook(QStringLiteral("Asignar_Valor"), e);
    }
}

bool clsValNIF::Analizar(int group)
{
    if (!m_state.booValor_Iniciado())
        return false;
    try {
        const QString s = m_state.strValor();
        if (group == 0) {
            // The two kind lists share no letter, so a first character suits one form at most. The
            // legal form is tried after the personal one fails.
            if (AnalizarComoNif()) {
                m_state.booFormato_Correcto(true);
                m_booPF = true;
                // A text with the test prefix passes as the personal form, so the second flag is
                // set by hand and it reads as both kinds.
                if (isTestPrefix(s))
                    m_booPJ = true;
            } else if (AnalizarComoCif()) {
                m_state.booFormato_Correcto(true);
                m_booPJ = true;
            }
        } else if (group == 1) {
            if (AnalizarComoNif()) {
                m_state.booFormato_Correcto(true);
                m_booPF = true;
            }
        } else if (group == 2) {
            if (AnalizarComoCif()) {
                m_state.booFormato_Correcto(true);
                m_booPJ = true;
            }
        }
        // With booDesconocido on, the format counts as correct whatever the attempts found. Both
        // kind flags can then be false.
        if (m_booDesconocido)
            m_state.booFormato_Correcto(true);
    } catch (const vb::Error& e) {
        hook(QStringLiteral("Analizar"), e);
        return false;
    }
    return m_state.booFormato_Correcto();
}

// Resets the kind marks and marks the letter's place in its group's list; false when the
// letter is not in the list.
bool clsValNIF::marcaTipo(const QString& list, QChar letter)
{
    const auto pos = list.indexOf(letter);
    // Replaces the marks even on failure, with the blank row, so no kind is left from an earlier
    // letter. "B" is at place 1 of kLetrasPJ and gives row 1.
    m_strMarcasTipo = marcas()[pos < 0 ? kMarcas : static_cast<std::size_t>(pos)];
    return pos >= 0;
}

bool clsValNIF::AnalizarComoNif()
{
    try {
        const QString s = m_state.strValor();
        if (!longitudNueve(m_state, s))
            return false;
        // Y and Z are replaced by 1 and 2 in a copy for the arithmetic: "Y1234567" counts as
        // 11234567. The stored text keeps its letter.
        QString work = s;
        QChar kind;
        if (s.front() == QLatin1Char('Y')) {
            work = QStringLiteral("1") + s.mid(1);
            kind = QLatin1Char('Y');
        } else if (s.front() == QLatin1Char('Z')) {
            work = QStringLiteral("2") + s.mid(1);
            kind = QLatin1Char('Z');
        } else {
            // Must return before the list is consulted: "O" is not in kLetrasPF and would end with
            // error 4. The length of nine has already been required.
            if (isTestPrefix(s))
                return true;
            kind = s.front();
        }
        if (isDigit(kind))
            kind = QLatin1Char('0');
        // The marks are set while kind is still Y or Z, which is what lets booPFExtranjeroConNie_Y
        // and booPFExtranjeroConNie_Z recognise them after kind is changed to 0 below.
        if (!marcaTipo(kLetrasPF, kind)) {
            m_state.intError(4);
            return false;
        }
        if (kind == QLatin1Char('Y') || kind == QLatin1Char('Z'))
            kind = QLatin1Char('0'); // the first character of the working copy is now a digit
        // A leading digit is part of the number; the letters K, L, M, T and X are skipped, leaving
        // seven digits.
        const int start = kind == QLatin1Char('0') ? 0 : 1; // 0-based
        qint64 n = 0;
        // Stops before the ninth character, the typed control letter, which Validar compares
        // later.
        for (int i = start; i < 8; ++i) {
            if (!isDigit(work.at(i))) {
                m_state.intError(5);
                return false;
            }
            n = n * 10 + (work.at(i).unicode() - '0');
        }
        // 12345678 leaves remainder 14, which is index 13 of the list, Z. Remainder 0 is moved to
        // 23 so that r - 1 stays a valid index and gives T.
        qint64 r = n % 23;
        if (r == 0)
            r = 23;
        // The number 1 leaves the control letter empty. Validar then finds no match, because it
        // compares one typed character with an empty text.
        if (n != 1)
            m_strLetra_Control = letrasControlPF()[static_cast<std::size_t>(r - 1)];
        return true;
    } catch (const vb::Error& e) {
        hook(QStringLiteral("AnalizarComoNif"), e);
        return false;
    }
}

bool clsValNIF::AnalizarComoCif()
{
    try {
        const QString s = m_state.strValor();
        if (!longitudNueve(m_state, s))
            return false;
        const QChar kind = s.front();
        // No digit is in kLetrasPJ, so without this test a leading digit would be reported as 4
        // instead of 3.
        if (isDigit(kind)) {
            m_state.intError(3);
            return false;
        }
        if (!marcaTipo(kLetrasPJ, kind)) {
            m_state.intError(4);
            return false;
        }
        if (isTestPrefix(s))
            return true;
        int sum = 0;
        for (int i = 1; i < 8; ++i) {
            const QChar c = s.at(i);
            if (!isDigit(c)) {
                m_state.intError(5);
                return false;
            }
            const int d = c.unicode() - '0';
            if (i % 2 == 1) { // D1, D3, D5, D7: the digits of twice the digit
                const int twice = 2 * d;
                sum += twice / 10 + twice % 10;
            } else {
                sum += d;
            }
        }
        // For the digits 1234567 the doubled places add 2 + 6 + 1 + 5 = 14 and the others 2 + 4 +
        // 6 = 12. The sum 26 gives control digit 4 and letter D.
        const int c = sum % 10 == 0 ? 0 : 10 - sum % 10;
        // W and N get no control digit, so Validar can accept them by the letter alone. The letter
        // is stored for all kinds, and Validar decides whether it counts.
        if (kind != QLatin1Char('W') && kind != QLatin1Char('N'))
            m_strDigito_Control = digitos()[static_cast<std::size_t>(c)];
        m_strLetra_Control = letrasControlPJ()[static_cast<std::size_t>(c)];
        return true;
    } catch (const vb::Error& e) {
        hook(QStringLiteral("AnalizarComoCif"), e);
        return false;
    }
}

bool clsValNIF::Validar(int group)
{
    if (!m_state.booFormato_Correcto())
        return false;
    try {
        const QString s = m_state.strValor();
        // A view into s, not a copy: s must stay alive and unchanged while last is in use.
        const QStringView last = QStringView(s).right(1);
        if ((group == 0 || group == 1) && booPF()) {
            if (last == m_strLetra_Control || isTestPrefix(s))
                m_state.booValor_Correcto(true);
        }
        if ((group == 0 || group == 2) && booPJ()) {
            // Kinds P, Q, S and R must end in the control letter, as must N and W; the rest must
            // end in the digit. With the digits 1234567, "B" needs 4 and "P" needs D.
            const bool publicOrReligious = booPJInstitucionReligiosa() || booPJOrganismoEstatalLocal();
            if (last == m_strDigito_Control && !publicOrReligious)
                m_state.booValor_Correcto(true);
            else if (last == m_strLetra_Control && (booPJEntidadNoResidente() || publicOrReligious))
                m_state.booValor_Correcto(true);
            else if (isTestPrefix(s))
                m_state.booValor_Correcto(true);
        }
        if (m_booDesconocido)
            m_state.booValor_Correcto(true);
    } catch (const vb::Error& e) {
        hook(QStringLiteral("Validar"), e);
        return false;
    }
    return m_state.booValor_Correcto();
}

void clsValNIF::booDesconocido(bool value)
{
    if (value == m_booDesconocido)
        return;
    // Stored before the new analysis because Asignar_Valor and Analizar read it. The held text is
    // analysed with group 0, whichever group it was assigned with, and on switching off a short
    // text can now be filled with zeros.
    m_booDesconocido = value;
    if (m_state.booValor_Iniciado()) {
        m_state.booValor_Cambiado(true);
        Asignar_Valor(m_state.strValor(), 0);
    }
}

bool clsValNIF::booPJ() const { return m_state.booFormato_Correcto() && m_booPJ; }
bool clsValNIF::booPF() const { return m_state.booFormato_Correcto() && m_booPF; }
QString clsValNIF::strLetra_Control() const { return m_state.booFormato_Correcto() ? m_strLetra_Control : QString(); }
QString clsValNIF::strDigito_Control() const { return m_state.booFormato_Correcto() ? m_strDigito_Control : QString(); }

// The group flag is essential, since both lists share one set of marks: an X at place 1 means K
// for a person and B for a legal entity. The size test covers marks that are still empty.
bool clsValNIF::esTipo(bool groupFlag, const QString& list, QChar letter) const
{
    if (!groupFlag)
        return false;
    const auto pos = list.indexOf(letter);
    return pos >= 0 && pos < m_strMarcasTipo.size() && m_strMarcasTipo.at(pos) == QLatin1Char('X');
}

bool clsValNIF::esPF(QChar letter) const { return esTipo(booPF(), kLetrasPF, letter); }
bool clsValNIF::esPJ(QChar letter) const { return esTipo(booPJ(), kLetrasPJ, letter); }

// AnalizarComoNif turns a leading digit into "0" before marking, so this is true for any of the
// ten.
bool clsValNIF::booPFNormal() const { return esPF(QLatin1Char('0')); }
bool clsValNIF::booPFMenorDeEdad() const { return esPF(QLatin1Char('K')); }
bool clsValNIF::booPFResidenteEnExtranjero() const { return esPF(QLatin1Char('L')); }
bool clsValNIF::booPFExtranjeroConNie() const
{
    return booPFExtranjeroConNie_X() || booPFExtranjeroConNie_Y() || booPFExtranjeroConNie_Z();
}
bool clsValNIF::booPFExtranjeroConNie_X() const { return esPF(QLatin1Char('X')); }
bool clsValNIF::booPFExtranjeroConNie_Y() const { return esPF(QLatin1Char('Y')); }
bool clsValNIF::booPFExtranjeroConNie_Z() const { return esPF(QLatin1Char('Z')); }
bool clsValNIF::booPFExtranjeroConNieNoResidente() const { return esPF(QLatin1Char('M')); }
bool clsValNIF::booPFExtranjeroSinNie() const { return esPF(QLatin1Char('T')); }
bool clsValNIF::booPJSociedadAnonima() const { return esPJ(QLatin1Char('A')); }
bool clsValNIF::booPJSociedadLimitada() const { return esPJ(QLatin1Char('B')); }
bool clsValNIF::booPJSociedadColectiva() const { return esPJ(QLatin1Char('C')); }
bool clsValNIF::booPJSociedadComanditaria() const { return esPJ(QLatin1Char('D')); }
bool clsValNIF::booPJComunidadDeBienes() const { return esPJ(QLatin1Char('E')); }
bool clsValNIF::booPJSociedadCooperativa() const { return esPJ(QLatin1Char('F')); }
bool clsValNIF::booPJAsociacion() const { return esPJ(QLatin1Char('G')); }
bool clsValNIF::booPJSociedadCivil() const { return esPJ(QLatin1Char('J')); }
bool clsValNIF::booPJComunidadDePropietarios() const { return esPJ(QLatin1Char('H')); }
bool clsValNIF::booPJEntidadRegimenAtribucionRentas() const { return booPJComunidadDeBienes() || booPJSociedadCivil(); }
// Kinds N and W. Validar relies on this to accept the control letter for them.
bool clsValNIF::booPJEntidadNoResidente() const { return esPJ(QLatin1Char('N')) || booPJEstablecimientoNOResidente(); }
bool clsValNIF::booPJCorporacionLocal() const { return esPJ(QLatin1Char('P')); }
bool clsValNIF::booPJOrganismoAutonomo() const { return esPJ(QLatin1Char('Q')); }
bool clsValNIF::booPJOrganoDeLaAdministracion() const { return esPJ(QLatin1Char('S')); }
// Kinds P, Q and S. Adding a kind here also makes Validar demand a control letter for it and
// refuse the digit.
bool clsValNIF::booPJOrganismoEstatalLocal() const
{
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
}
bool clsValNIF::booPJUnionTemporalEmpresas() const { return esPJ(QLatin1Char('U')); }
bool clsValNIF::booPJOtrasAsociaciones() const { return esPJ(QLatin1Char('V')); }
bool clsValNIF::booPJEstablecimientoNOResidente() const { return esPJ(QLatin1Char('W')); }
bool clsValNIF::booPJInstitucionReligiosa() const { return esPJ(QLatin1Char('R')); }

} // namespace eg41
