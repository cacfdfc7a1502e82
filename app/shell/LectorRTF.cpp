/*
 * Converts RTF bytes to HTML in a single pass, with no tree in between. Braces save and restore a
 * copy of the current state, control words change that state or write markup, and characters go
 * through one lambda that decides whether to drop them and which tags they need. Two states are
 * kept side by side, the one the source asks for and the one the output has open, and they are
 * brought together only when text is written.
 */
#include "LectorRTF.h"

#include "core/cp1252.h"

#include <QList>

namespace tercio {

namespace {

// Scoped to an RTF group: a copy is saved at an opening brace and put back at the closing one, so
// bold set inside a group ends with it.
struct Estado {
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool omitir = false;  // inside a destination that holds no text
    int saltoUnicode = 1; // characters of the fallback that follow a \u escape
};

QString escapar(QChar c)
{
    switch (c.unicode()) {
    case '<': return QStringLiteral("&lt;");
    case '>': return QStringLiteral("&gt;");
    case '&': return QStringLiteral("&amp;");
    default: return QString(c);
    }
}

} // namespace

QString strRTFaHTML(const QByteArray& p_rtf)
{
    QString html = QStringLiteral("<html><body><p>");
    QList<Estado> pila;
    Estado e;
    Estado abierto;  // the formatting the open HTML tags stand for
    int saltar = 0;  // fallback characters still to skip after \u
    // Closes in the reverse of the order in which texto opens, which keeps the tags properly
    // nested.
    auto cerrarFormato = [&] {
        if (abierto.subrayado) html += QStringLiteral("</u>");
        if (abierto.cursiva) html += QStringLiteral("</i>");
        if (abierto.negrita) html += QStringLiteral("</b>");
        abierto = Estado {};
    };
    // Expects text already escaped for HTML. One call counts as one fallback character, so a hex
    // escape uses up one unit of saltar just as a plain byte does.
    auto texto = [&](const QString& t) {
        if (e.omitir)
            return;
        if (saltar > 0) {
            --saltar;
            return;
        }
        // Comparing here, not at the control words, means that a format switched on and off with
        // no text between leaves no empty tags.
        if (abierto.negrita != e.negrita || abierto.cursiva != e.cursiva || abierto.subrayado != e.subrayado) {
            cerrarFormato();
            if (e.negrita) html += QStringLiteral("<b>");
            if (e.cursiva) html += QStringLiteral("<i>");
            if (e.subrayado) html += QStringLiteral("<u>");
            abierto.negrita = e.negrita;
            abierto.cursiva = e.cursiva;
            abierto.subrayado = e.subrayado;
        }
        html += t;
    };
    const int n = p_rtf.size();
    for (int i = 0; i < n; ++i) {
        const char c = p_rtf[i];
        if (c == '{') {
            pila.append(e);
        } else if (c == '}') {
            // A closing brace with no group open is ignored and the state stays as it is.
            if (!pila.isEmpty())
                e = pila.takeLast();
        } else if (c == '\\' && i + 1 < n) {
            const char s = p_rtf[i + 1];
            if (s == '\\' || s == '{' || s == '}') {
                texto(QString(QLatin1Char(s)));
                ++i;
            } else if (s == '\'' && i + 3 < n) {
                bool ok = false;
                const int byte = p_rtf.mid(i + 2, 2).toInt(&ok, 16);
                if (ok)
                    texto(escapar(cp1252::decode(QByteArray(1, static_cast<char>(byte))).at(0)));
                // Passes the quote and both digits; when they are not valid hex, nothing is
                // written for them.
                i += 3;
            } else if (s == '*') {
                // Lasts until the closing brace of the group brings back the saved state; groups
                // nested inside inherit it.
                e.omitir = true;
                ++i;
            } else if (s == '~') {
                texto(QStringLiteral("&nbsp;"));
                ++i;
            } else if (QChar::fromLatin1(s).isLetter()) {
                int j = i + 1;
                while (j < n && QChar::fromLatin1(p_rtf[j]).isLetter())
                    ++j;
                const QByteArray palabra = p_rtf.mid(i + 1, j - i - 1);
                int k = j;
                if (k < n && (p_rtf[k] == '-' || QChar::fromLatin1(p_rtf[k]).isDigit())) {
                    ++k;
                    while (k < n && QChar::fromLatin1(p_rtf[k]).isDigit())
                        ++k;
                }
                const bool hayParametro = k > j;
                // A missing number counts as 1, so \b turns bold on and \b0 turns it off.
                const int parametro = hayParametro ? p_rtf.mid(j, k - j).toInt() : 1;
                // One space after a control word only ends it and is not text; a second space
                // would be written.
                if (k < n && p_rtf[k] == ' ')
                    ++k;
                // The loop's own increment then lands on k, the first character not yet read.
                i = k - 1;
                if (palabra == "par") {
                    // Open tags must not cross the paragraph boundary; the next text reopens
                    // whatever the state still asks for.
                    cerrarFormato();
                    if (!e.omitir)
                        html += QStringLiteral("</p><p>");
                } else if (palabra == "line") {
                    texto(QStringLiteral("<br>"));
                } else if (palabra == "tab") {
                    texto(QStringLiteral("&emsp;"));
                } else if (palabra == "b") {
                    e.negrita = parametro != 0;
                } else if (palabra == "i") {
                    e.cursiva = parametro != 0;
                } else if (palabra == "ul") {
                    e.subrayado = parametro != 0;
                } else if (palabra == "ulnone") {
                    e.subrayado = false;
                } else if (palabra == "plain") {
                    e.negrita = e.cursiva = e.subrayado = false;
                } else if (palabra == "uc") {
                    e.saltoUnicode = parametro;
                } else if (palabra == "u") {
                    // RTF writes the code as a signed 16-bit number, so values above 32767 arrive
                    // negative: -3913 becomes 61623.
                    texto(escapar(QChar(static_cast<char16_t>(parametro < 0 ? parametro + 65536 : parametro))));
                    saltar = e.saltoUnicode;
                } else if (palabra == "fonttbl" || palabra == "colortbl" || palabra == "stylesheet"
                    || palabra == "info" || palabra == "pict" || palabra == "header" || palabra == "footer") {
                    e.omitir = true;
                }
            } else {
                // Other control symbols are dropped together with their backslash.
                ++i;
            }
        } else if (c == '\r' || c == '\n') {
            // Line ends in the source are not text.
        } else {
            texto(escapar(cp1252::decode(QByteArray(1, c)).at(0)));
        }
    }
    cerrarFormato();
    html += QStringLiteral("</p></body></html>");
    return html;
}

} // namespace tercio
