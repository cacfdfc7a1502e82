// The name code of a name.
#include "clsConvAnagr.h"

#include "KUN_STR.h"
#include "core/Collection.h"
#include "core/Error.h"
#include "core/vb.h"

namespace gdll {

namespace {

// Matched against whole words in exact case, so text has to be in upper case before esParticula
// sees it.
const QStringList kParticulas = {"Y", "DE", "LA", "DEL", "EL", "LOS", "LAS", "AL", "L@S"};

// Characters that stand for "Ñ" where the keyboard or the source lacked it.
const QString kSustitutosEnye = QStringLiteral("#$\u00CF\u00B4\u00A6|\u00D0\u00A5\u00A7\u00AF{}\\");

const QList<QPair<QString, QString>> kAbreviaturas = {
    {"ALREZ", "ALVAREZ"},  {"DGUEZ", "DOMINGUEZ"}, {"FDEZ", "FERNANDEZ"}, {"FEDEZ", "FERNANDEZ"},
    {"GLEZ", "GONZALEZ"},  {"GRREZ", "GUTIERREZ"}, {"HDEZ", "HERNANDEZ"}, {"JNEZ", "JIMENEZ"},
    {"MNEZ", "MARTINEZ"},  {"MTNEZ", "MARTINEZ"},  {"MDEZ", "MENENDEZ"},  {"RREZ", "RAMIREZ"},
    {"RGUEZ", "RODRIGUEZ"}, {"SCHEZ", "SANCHEZ"},  {"VQUEZ", "VAZQUEZ"},  {"FCO", "FRANCISCO"},
};

// Each of these becomes a blank instead of vanishing, so "GARCIA-LOPEZ" turns into two words.
const QString kPuntuacion = QStringLiteral("*-_,;.:\"");

// Accented letters and their replacements, applied in order.
const QList<QPair<QString, QChar>> kEquivalencias = {
    {QStringLiteral("âäàáãåÂÄÀÁÃÅ"), QLatin1Char('A')},
    {QStringLiteral("éêëèÉÊËÈ"), QLatin1Char('E')},
    {QStringLiteral("íîïìÍÎÏÌ"), QLatin1Char('I')},
    {QStringLiteral("ôöòóõÔÖÒÓÕ"), QLatin1Char('O')},
    {QStringLiteral("ûüùúÛÜÙÚ"), QLatin1Char('U')},
    {QStringLiteral("ñ"), QChar(0x00D1)},
    {QStringLiteral("Ýÿ"), QLatin1Char('Y')},
};

bool esParticula(const QString& palabra)
{
    return kParticulas.contains(palabra);
}

// Only the ASCII digits count; QChar::isDigit would also accept the digits of other scripts.
bool esDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The words of a text split at blanks, runs of blanks giving no empty words.
QStringList palabras(const QString& texto)
{
    const kv::CollectionPtr col = kv::Collection::create();
    kun::DescomponerCadena(texto, QStringLiteral(" "), col.get(), 0, true, false);
    QStringList r;
    // The collection counts from 1, not from 0.
    for (int i = 1; i <= col->count(); ++i)
        r << col->text(i);
    return r;
}

} // namespace

QString clsConvAnagr::strEquivalencias(const QString& texto) const
{
    QString r;
    vb::Trap trap(QStringLiteral("strEquivalencias"));
    trap.step([&] {
        r = texto;
        for (const auto& [de, a] : kEquivalencias)
            for (QChar c : de)
                r.replace(c, a);
    });
    return trap.ok() ? r : QString();
}

// An empty result stands for a blank name and for a failure alike; booDescomponerNombre returns
// False on both.
QString clsConvAnagr::strSustituirNombres(const QString& texto) const
{
    QString r;
    vb::Trap trap(QStringLiteral("strSustituirNombres"));
    trap.step([&] { r = vb::UCase(vb::LTrim(texto)); });
    trap.step([&] { r = strEquivalencias(r); });
    trap.step([&] {
        // The loop swaps one character for one, so the length taken here stays right. The
        // abbreviations, which lengthen the text, wait for the step after it.
        const qsizetype n = r.size();
        for (qsizetype i = 0; i < n; ++i) {
            // This test has to come before the one for codes below 40: "#" (35) and "$" (36) stand
            // for "Ñ" and would otherwise be blanked.
            if (kSustitutosEnye.contains(r[i], Qt::CaseInsensitive))
                r[i] = QChar(0x00D1);
            // Besides control characters this blanks the signs up to the apostrophe (39), so
            // "O'DONNELL" becomes the two words "O DONNELL".
            if (r[i].unicode() < 40) {
                r[i] = QLatin1Char(' ');
            } else if (r[i] == QLatin1Char('/') && i > 0) {
                // A slash stays between blanks, beside a digit, or in "S/N"; otherwise it stands
                // for "Ñ". The character before has already been replaced.
                const QChar antes = r[i - 1];
                // "MU/OZ" becomes "MUÑOZ", while "C/5" keeps its slash. At the end of the text the
                // next character is null, neither blank nor digit, so a final slash becomes "Ñ"
                // unless a digit precedes it.
                const QChar despues = i + 1 < n ? r[i + 1] : QChar();
                const bool queda = (antes == QLatin1Char(' ') && despues == QLatin1Char(' ')) || esDigito(antes)
                                   || esDigito(despues) || r.mid(i - 1, 3) == QLatin1String("S/N");
                if (!queda)
                    r[i] = QChar(0x00D1);
            }
        }
    });
    trap.step([&] {
        for (const auto& [abreviatura, completo] : kAbreviaturas)
            r.replace(abreviatura, completo);
    });
    return trap.ok() ? r : QString();
}

// Words fill first surname, second surname and first name in that order. "DE LA CRUZ GARCIA ANA"
// puts DE, LA and then CRUZ in the first slot, GARCIA in the second and ANA in the third; words
// after the third slot is filled are ignored. Slots are not cleared first, so callers pass empty
// strings.
bool clsConvAnagr::booDescomponerNombre(const QString& nombre, QString& nombrePila, QString& apellido1,
                                        QString& apellido2) const
{
    vb::Trap trap(QStringLiteral("booDescomponerNombre"));
    QString normal;
    trap.step([&] { normal = strSustituirNombres(nombre); });
    if (normal.isEmpty())
        return false;
    trap.step([&] {
        // Particles before a word are overwritten by it: only other words move to the next slot.
        int hueco = 1;
        for (const QString& palabra : palabras(normal)) {
            if (hueco == 1)
                apellido1 = palabra + QLatin1Char(' ');
            else if (hueco == 2)
                apellido2 = palabra + QLatin1Char(' ');
            else if (hueco == 3)
                nombrePila = palabra + QLatin1Char(' ');
            if (!esParticula(palabra))
                ++hueco;
        }
        // With two words only, the second is taken as the first name: "GARCIA ANA" ends with an
        // empty second surname.
        if (nombrePila.isEmpty() && !apellido2.isEmpty()) {
            nombrePila = apellido2;
            apellido2.clear();
        }
    });
    return trap.ok();
}

// "GARCIA LOPEZ ANA" gives "GARC" + "LOP" + "A", and "GARCIA ANA" gives "GARC" + "ANA". The two
// arguments must be different strings, because the result is cleared before the name is read.
bool clsConvAnagr::booGenerarAnagrama(const QString& p_strNombreOrig, QString& p_strAnagrama) const
{
    p_strAnagrama.clear();
    vb::Trap trap(QStringLiteral("booGenerarAnagrama"));
    QString nombre;
    QString apellido1;
    QString apellido2;
    if (!booDescomponerNombre(p_strNombreOrig, nombre, apellido1, apellido2))
        return false;
    trap.step([&] {
        QString texto = apellido1 + QLatin1Char(' ') + apellido2 + QLatin1Char(' ') + nombre;
        for (QChar p : kPuntuacion)
            texto.replace(p, QLatin1Char(' '));
        QStringList lista;
        for (const QString& palabra : palabras(texto)) {
            const QString w = vb::Trim(vb::UCase(palabra));
            // Particles are tested again because a slot can still hold one, as in "GARCIA DE", and
            // because removing punctuation can uncover more.
            if (!w.isEmpty() && !esParticula(w))
                lista << w;
        }
        // Shorter words give what they have, without padding, so the code's length varies.
        if (!lista.isEmpty())
            p_strAnagrama += lista[0].left(4);
        if (lista.size() >= 2)
            p_strAnagrama += lista[1].left(3);
        if (lista.size() >= 3)
            p_strAnagrama += lista[2].left(1);
    });
    return trap.ok();
}

} // namespace gdll
