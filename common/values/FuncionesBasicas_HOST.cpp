// Host character conversion: one Windows-1252 code in, one code out.
#include "FuncionesBasicas_HOST.h"

#include "core/Error.h"
#include "core/cp1252.h"

#include <array>

namespace fbas {

namespace {

// Replaces each character of a text by looking it up in a prepared table. hostCode holds the
// mapping for one code, and tabla runs it once over all 256 codes for each of the 16 combinations
// of these four switches. booConvertir_Cadena_HOST picks the table for its switches and overwrites
// the text in place, one character for one; the two short functions at the end only fix the
// switches.
struct Rules {
    bool blankStar;
    bool parentheses;
    bool blankHash;
    bool upperCase;
};

int hostCode(int code, const Rules& rules)
{
    if (code < 32)
        return 32;
    if (code < 128) {
        // The quotes, square brackets, caret and backquote listed first turn into blanks whatever
        // the rules say; star, hash and angle brackets depend on their switches.
        switch (code) {
        case 34:
        case 39:
        case 91:
        case 93:
        case 94:
        case 96:
            return 32;
        case 35:
            return rules.blankHash ? 32 : code;
        case 42:
            return rules.blankStar ? 32 : code;
        case 60:
            return rules.parentheses ? '(' : code;
        case 62:
            return rules.parentheses ? ')' : code;
        default:
            break;
        }
        if (code >= 123)
            return 32;
        if (code >= 'a' && code <= 'z' && rules.upperCase)
            return code - 32;
        return code;
    }
    switch (code) {
    case 128:
        return 'E';
    case 209:
    case 241:
    case 165:
    case 208:
        return 209;
    default:
        break;
    }
    // Lower-case accented codes lie 32 above the upper-case ones and share their result, so é
    // (233) and É (201) both give "E" even with upperCase off.
    if ((code >= 192 && code <= 198) || (code >= 224 && code <= 230))
        return 'A';
    if ((code >= 200 && code <= 203) || (code >= 232 && code <= 235))
        return 'E';
    if ((code >= 204 && code <= 207) || (code >= 236 && code <= 239))
        return 'I';
    if ((code >= 210 && code <= 214) || (code >= 242 && code <= 246))
        return 'O';
    if ((code >= 217 && code <= 220) || (code >= 249 && code <= 252))
        return 'U';
    switch (code) {
    case 162:
    case 199:
    case 231:
    case 169:
        return 'C';
    case 163:
        return 'L';
    case 221:
    case 253:
    case 255:
        return 'Y';
    case 174:
        return 'R';
    case 215:
        return 'X';
    case 216:
    case 248:
        return '0';
    case 222:
    case 254:
        return 'P';
    case 223:
        return 'B';
    case 240:
        return 'O';
    case 247:
        return '/';
    // Anything above 127 not named so far becomes a blank, such as the no-break space, 160.
    default:
        return 32;
    }
}

// The converted character of every Windows-1252 code, per combination of the rules (made once).
const std::array<QChar, 256>& tabla(const Rules& rules)
{
    static const auto tablas = [] {
        std::array<std::array<QChar, 256>, 16> t {};
        for (int m = 0; m < 16; ++m) {
            // These bits must match the index computed at the end of tabla. Star and hash without
            // the other two give 1 + 4, table 5.
            const Rules r { (m & 1) != 0, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0 };
            QByteArray bytes(256, '\0');
            for (int code = 0; code < 256; ++code)
                bytes[code] = static_cast<char>(hostCode(code, r));
            // Decoding all codes in one go relies on one character per byte, so that position and
            // code coincide.
            const QString convertidos = cp1252::decode(bytes);
            for (int code = 0; code < 256; ++code)
                t[m][code] = convertidos.at(code);
        }
        return t;
    }();
    const int m = (rules.blankStar ? 1 : 0) | (rules.parentheses ? 2 : 0) | (rules.blankHash ? 4 : 0)
        | (rules.upperCase ? 8 : 0);
    return tablas[m];
}

} // namespace

bool booConvertir_Cadena_HOST(QString& text, bool blankStar, bool parentheses, bool blankHash, bool upperCase)
{
    const Rules rules { blankStar, parentheses, blankHash, upperCase };
    const qsizetype length = text.size();
    vb::Trap trap(QStringLiteral("booConvertir_Cadena_HOST"));
    trap.step([&] {
        const std::array<QChar, 256>& convertido = tabla(rules);
        // data() detaches the string, so other QString copies sharing its contents keep the old
        // text.
        QChar* c = text.data();
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t u = c[i].unicode();
            // Below 0x80 the Unicode value is already the Windows-1252 code. Others need byteOf:
            // the euro sign, U+20AC, is code 128 and ends as "E".
            const int code = u < 0x80 ? int(u) : cp1252::byteOf(c[i]);
            // A character the code page cannot hold counts as "?" and stays "?".
            c[i] = code < 0 ? QLatin1Char('?') : convertido[static_cast<std::size_t>(code)];
        }
    });
    // The text is rewritten in place, so after a failure its beginning may already be converted.
    return trap.ok() && text.size() == length;
}

bool booConvertirCadenaHOSTPantalla(QString& text) { return booConvertir_Cadena_HOST(text, true, false, true, false); }

bool booConvertirCadenaHOST(QString& text) { return booConvertir_Cadena_HOST(text, true, true, true, true); }

} // namespace fbas
