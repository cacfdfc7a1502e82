#include "KUN_STR.h"

#include "KUN_COL.h"
#include "core/Error.h"
#include "core/vb.h"

namespace kun {

namespace {
const QString kModuloCadenas = QStringLiteral("Funciones generales de cadenas de caracteres");
}

bool DividirCadena(const QString& text, QString separator, QString& first, QString& rest, bool trim)
{
    bool result = false;
    vb::Trap trap(kModuloCadenas + QStringLiteral(":DividirCadena"));
    trap.step([&] {
        if (separator.isEmpty())
            separator = QStringLiteral("|");
        else if (separator.size() > 1)
            separator = separator.left(1);
        const int c = vb::InStr(1, text, separator);
        if (c == 0) {
            if (text.isEmpty()) {
                first.clear();
                rest.clear();
                result = false;
            } else {
                first = text;
                rest.clear();
                result = true;
            }
        } else {
            first = text.left(c - 1);
            rest = text.mid(c);
            result = true;
        }
        if (trim) {
            first = vb::Trim(first);
            rest = vb::Trim(rest);
        }
    });
    return result;
}

namespace {

// The parts DividirCadena gives one after the other, found by position instead of copying the
// rest of the text at every part. Hands each part's start and length, before its own trimming,
// to `parte`.
template <class Parte>
void recorrerPartes(const QString& text, const QString& separator, bool trim, Parte&& parte)
{
    const QChar sep = separator.isEmpty() ? QLatin1Char('|') : separator.at(0);
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end) {
        qsizetype c = text.indexOf(sep, pos);
        if (c >= end)
            c = -1;
        const qsizetype inicio = pos;
        const qsizetype largo = (c < 0 ? end : c) - pos;
        pos = c < 0 ? end : c + 1;
        if (trim) {
            while (pos < end && text.at(pos) == QLatin1Char(' '))
                ++pos;
            while (end > pos && text.at(end - 1) == QLatin1Char(' '))
                --end;
        }
        parte(inicio, largo);
    }
}

} // namespace

QStringList lstDescomponerCadena(const QString& text, const QString& separator, int minimumCount, bool trim)
{
    QStringList parts;
    recorrerPartes(text, separator, trim, [&](qsizetype inicio, qsizetype largo) {
        const QString part = text.mid(inicio, largo);
        parts.append(trim ? vb::Trim(part) : part);
    });
    while (parts.size() < minimumCount)
        parts.append(QString());
    return parts;
}

int lngContarPartes(const QString& text, const QString& separator, bool trim)
{
    int n = 0;
    recorrerPartes(text, separator, trim, [&](qsizetype, qsizetype) { ++n; });
    return n;
}

void DescomponerCadena(const QString& text, const QString& separator, kv::Collection* parts,
                       int minimumCount, bool trim, bool keyed)
{
    vb::Trap trap(kModuloCadenas + QStringLiteral(":DescomponerCadena"));
    trap.step([&] { VaciarColeccion(parts); });
    const QStringList partes = lstDescomponerCadena(text, separator, 0, trim);
    for (const QString& part : partes) {
        if (!parts || keyed) {
            trap.step([&] {
                if (!parts)
                    throw vb::Error(vb::errObjectNotSet);
                parts->add(part, part);
            });
        } else {
            parts->add(part);
        }
    }
    while (trap.ok() && parts && parts->count() < minimumCount) {
        trap.step([&] {
            if (keyed)
                parts->add(QString(), QString());
            else
                parts->add(QString());
        });
    }
}

} // namespace kun

namespace kun {

bool booTodoDigitos(const QString& text)
{
    bool result = true;
    vb::Trap trap(kModuloCadenas + QStringLiteral(":booTodoDigitos"));
    trap.step([&] {
        for (const QChar c : text) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                result = false;
                return;
            }
        }
    });
    return result && trap.ok();
}

QString strJustificar(const QString& text, qint16 kind, qint16 alignment, qint32 width)
{
    vb::Trap trap(kModuloCadenas + QStringLiteral(":strJustificar"));
    QString s = vb::Trim(text);
    const bool number = kind == jusNumero;
    if (number && !s.isEmpty() && (s.at(0) == QLatin1Char('+') || s.at(0) == QLatin1Char('-'))) {
        s[0] = QLatin1Char(' ');
        s = vb::Trim(s);
    }
    if (s.size() > width)
        trap.step([&] { s = vb::Trim(number ? vb::Right(s, width) : vb::Left(s, width)); });
    if (s.size() < width) {
        const QChar fill = number ? QLatin1Char('0') : QLatin1Char(' ');
        const qint32 missing = width - static_cast<qint32>(s.size());
        switch (alignment) {
        case jusIzquierda:
            s = vb::String(missing, fill) + s;
            break;
        case jusDerecha:
            s += vb::String(missing, fill);
            break;
        case jusCentro: {
            const qint32 before = missing / 2;
            s = vb::String(before, fill) + s + vb::String(missing - before, fill);
            break;
        }
        default:
            break;
        }
    }
    return s;
}

QString strJustificarTexto(const QString& text, qint16 alignment, qint32 width)
{
    return strJustificar(text, jusTexto, alignment, width);
}

kv::Variant varJustificarTexto(const QString& text, qint16 alignment, qint32 width)
{
    return kv::Variant(strJustificarTexto(text, alignment, width));
}

qint32 strBurcarCaracterDesdeElFinal(const QString& text, const QString& character)
{
    if (character.isEmpty())
        return 0;
    const QChar c = character.at(0);
    for (qsizetype i = text.size(); i >= 1; --i) {
        if (text.at(i - 1) == c)
            return static_cast<qint32>(i);
    }
    return 0;
}

QString strExtraerTextoDelimitado(const QString& text, const QString& opening, const QString& closing)
{
    QString result;
    vb::Trap trap(QStringLiteral("strExtraerTextoDelimitado"));
    trap.step([&] {
        const int c = vb::InStr(1, text, opening);
        if (c == 0)
            return;
        const int d = c + static_cast<int>(opening.size()) - 1;
        if (d >= text.size())
            return;
        const QString rest = text.mid(d);
        const int c2 = vb::InStr(1, rest, closing);
        if (c2 > 1)
            result = rest.left(c2 - 1);
    });
    return trap.ok() ? result : QString();
}

QString strQuitarComillas(const QString& text)
{
    QString s = text;
    while (!s.isEmpty() && s.front() == QLatin1Char('"')) {
        s[0] = QLatin1Char(' ');
        s = vb::Trim(s);
    }
    while (!s.isEmpty() && s.back() == QLatin1Char('"')) {
        s[s.size() - 1] = QLatin1Char(' ');
        s = vb::Trim(s);
    }
    return s;
}

} // namespace kun
