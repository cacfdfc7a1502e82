// Common functions of the validators library (all but the INI procedures).
#include "FuncionesBasicas.h"

#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <QThread>
#include <cmath>

namespace eg41::FuncionesBasicas {

namespace {

// Code page 850, bytes 0x80 to 0xFF.
const char16_t kCp850High[128] = {
    0x00C7,
    0x00FC,
    0x00E9,
    0x00E2,
    0x00E4,
    0x00E0,
    0x00E5,
    0x00E7,
    0x00EA,
    0x00EB,
    0x00E8,
    0x00EF,
    0x00EE,
    0x00EC,
    0x00C4,
    0x00C5,
    0x00C9,
    0x00E6,
    0x00C6,
    0x00F4,
    0x00F6,
    0x00F2,
    0x00FB,
    0x00F9,
    0x00FF,
    0x00D6,
    0x00DC,
    0x00F8,
    0x00A3,
    0x00D8,
    0x00D7,
    0x0192,
    0x00E1,
    0x00ED,
    0x00F3,
    0x00FA,
    0x00F1,
    0x00D1,
    0x00AA,
    0x00BA,
    0x00BF,
    0x00AE,
    0x00AC,
    0x00BD,
    0x00BC,
    0x00A1,
    0x00AB,
    0x00BB,
    0x2591,
    0x2592,
    0x2593,
    0x2502,
    0x2524,
    0x00C1,
    0x00C2,
    0x00C0,
    0x00A9,
    0x2563,
    0x2551,
    0x2557,
    0x255D,
    0x00A2,
    0x00A5,
    0x2510,
    0x2514,
    0x2534,
    0x252C,
    0x251C,
    0x2500,
    0x253C,
    0x00E3,
    0x00C3,
    0x255A,
    0x2554,
    0x2569,
    0x2566,
    0x2560,
    0x2550,
    0x256C,
    0x00A4,
    0x00F0,
    0x00D0,
    0x00CA,
    0x00CB,
    0x00C8,
    0x0131,
    0x00CD,
    0x00CE,
    0x00CF,
    0x2518,
    0x250C,
    0x2588,
    0x2584,
    0x00A6,
    0x00CC,
    0x2580,
    0x00D3,
    0x00DF,
    0x00D4,
    0x00D2,
    0x00F5,
    0x00D5,
    0x00B5,
    0x00FE,
    0x00DE,
    0x00DA,
    0x00DB,
    0x00D9,
    0x00FD,
    0x00DD,
    0x00AF,
    0x00B4,
    0x00AD,
    0x00B1,
    0x2017,
    0x00BE,
    0x00B6,
    0x00A7,
    0x00F7,
    0x00B8,
    0x00B0,
    0x00A8,
    0x00B7,
    0x00B9,
    0x00B3,
    0x00B2,
    0x25A0,
    0x00A0,
};

QChar cp850ToUnicode(unsigned char b) { return b < 0x80 ? QChar(b) : QChar(kCp850High[b - 0x80]); }

const QHash<char16_t, unsigned char>& unicodeToCp850()
{
    static const QHash<char16_t, unsigned char> map = [] {
        QHash<char16_t, unsigned char> m;
        for (int i = 0; i < 128; ++i)
            m.insert(kCp850High[i], static_cast<unsigned char>(0x80 + i));
        return m;
    }();
    return map;
}

bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

} // namespace

void Parar(std::int32_t p_lngMilliseconds)
{
    if (p_lngMilliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(p_lngMilliseconds));
}

QString strGetTempPath() { return platform::folder(platform::Folder::Temp) + QLatin1Char('/'); }

QString strGetWindowsDirectory() { return platform::folder(platform::Folder::Client); }

QString strGetSystemDirectory() { return platform::folder(platform::Folder::System); }

QString strGetComputerName() { return QSysInfo::machineHostName(); }

QString strGetShortFileName(const QString& p_strFileName)
{
    return booStrVacio(p_strFileName) ? QString() : p_strFileName;
}

bool booStrVacio(const QString& p_strString) { return vb::Trim(p_strString).isEmpty(); }

QString strAddBS(const QString& p_strPath)
{
    QString path = vb::Trim(p_strPath);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool booExisteFile(const QString& p_strFile) { return !booStrVacio(p_strFile) && QFileInfo::exists(p_strFile); }

QString strOemToAnsi(const QString& p_strOEM)
{
    // The text goes to the ANSI code page, its bytes are read as OEM characters, and the result
    // comes back through the ANSI code page.
    const QByteArray bytes = cp1252::encode(p_strOEM);
    QString unicode;
    unicode.reserve(bytes.size());
    for (const char b : bytes)
        unicode += cp850ToUnicode(static_cast<unsigned char>(b));
    return cp1252::decode(cp1252::encode(unicode));
}

QString strAnsiToOem(const QString& p_strANSI)
{
    QByteArray oem;
    oem.reserve(p_strANSI.size());
    const auto& map = unicodeToCp850();
    for (const QChar c : cp1252::decode(cp1252::encode(p_strANSI))) {
        if (c.unicode() < 0x80)
            oem += static_cast<char>(c.unicode());
        else
            oem += static_cast<char>(map.value(c.unicode(), '?'));
    }
    return cp1252::decode(oem);
}

QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
    bool p_booCaseSensitive, std::int16_t p_intVeces)
{
    if (p_strDonde.isEmpty())
        return {};
    if (p_strOrigen.isEmpty() || p_intVeces == 0)
        return p_strDonde;
    const bool noCase = !p_booCaseSensitive;
    // A replacement that holds the searched text would be found again at once, forever.
    const bool skipReplacement = p_intVeces < 0 && vb::InStr(p_strDestino, p_strOrigen, noCase) > 0;
    QString text = p_strDonde;
    int position = 1;
    long long remaining = p_intVeces;
    while (remaining != 0) {
        const int found = vb::InStr(position, text, p_strOrigen, noCase);
        if (found == 0)
            break;
        text.replace(found - 1, p_strOrigen.size(), p_strDestino);
        position = skipReplacement ? found + static_cast<int>(p_strDestino.size()) : found;
        if (position > text.size())
            break;
        --remaining;
    }
    return text;
}

std::int16_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino)
{
    if (p_strLinea.size() > 32767)
        return 0;
    p_strDestino = QStringList { QString() };
    if (p_strLinea.isEmpty())
        return 0;
    if (p_strSeparador.isEmpty()) {
        p_strDestino[0] = p_strLinea;
        return 1;
    }
    const int length = static_cast<int>(p_strLinea.size());
    std::int16_t count = 0;
    int p = 0;
    while (p < length) {
        int found = vb::InStr(p + 1, p_strLinea, p_strSeparador);
        if (found == 0)
            found = length + 1;
        const QString part = p_strLinea.mid(p, found - p - 1);
        ++count;
        if (count == 1)
            p_strDestino[0] = part;
        else
            p_strDestino.append(part);
        p = found + static_cast<int>(p_strSeparador.size()) - 1;
    }
    return count;
}

namespace {

enum class Lado { Izq, Cen, Der };

// Fits a text to a length: a longer text is cut (keeping its right end when aligned right), a
// shorter one is filled with the first character of the fill text on the side away from the
// alignment. A negative length, or an empty fill for a short text, leaves the text as it is.
QString alinear(const QString& cadena, int longitud, const QString& relleno, Lado lado)
{
    const int n = static_cast<int>(cadena.size());
    if (longitud < 0)
        return cadena;
    if (n >= longitud)
        return lado == Lado::Der ? cadena.right(longitud) : cadena.left(longitud);
    if (relleno.isEmpty())
        return cadena;
    const int missing = longitud - n;
    const QChar fill = relleno.front();
    switch (lado) {
    case Lado::Izq:
        return cadena + QString(missing, fill);
    case Lado::Der:
        return QString(missing, fill) + cadena;
    case Lado::Cen:
        break;
    }
    const int behind = vb::CLng(missing / 2.0); // halves go to the even number
    return QString(missing - behind, fill) + cadena + QString(behind, fill);
}

// A number's digits aligned as a text; a leading sign stays in front and takes one place.
QString alinearNumero(const QString& numero, std::int16_t longitud, const QString& relleno, Lado lado)
{
    const bool hasSign = !numero.isEmpty() && isSign(numero.front());
    const QString sign = hasSign ? numero.left(1) : QString();
    const QString digits = hasSign ? numero.mid(1) : numero;
    const int width = hasSign ? longitud - 1 : longitud;
    return sign + alinear(digits, width, relleno, lado);
}

} // namespace

QString strAlinNumeroDer(const QString& p_strNumero, std::int16_t p_intLong, const QString& p_strCarRelleno)
{
    return alinearNumero(p_strNumero, p_intLong, p_strCarRelleno, Lado::Der);
}

QString strAlinNumeroIzq(const QString& p_strNumero, std::int16_t p_intLong, const QString& p_strCarRelleno)
{
    return alinearNumero(p_strNumero, p_intLong, p_strCarRelleno, Lado::Izq);
}

QString strAlinCadenaIzq(const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno)
{
    return alinear(p_strCadena, p_longitud, p_strCarRelleno, Lado::Izq);
}

QString strAlinCadenaCen(const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno)
{
    return alinear(p_strCadena, p_longitud, p_strCarRelleno, Lado::Cen);
}

QString strAlinCadenaDer(const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno)
{
    return alinear(p_strCadena, p_longitud, p_strCarRelleno, Lado::Der);
}

double dblMax(double p_dblNumero1, double p_dblNumero2)
{
    return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblMin(double p_dblNumero1, double p_dblNumero2)
{
    return p_dblNumero1 > p_dblNumero2 ? p_dblNumero2 : p_dblNumero1;
}

double dblRound(double p_dblNumero, std::int16_t p_intDecimales)
{
    if (std::floor(p_dblNumero) == p_dblNumero && p_intDecimales >= 0)
        return p_dblNumero;
    const double scale = std::pow(10.0, p_intDecimales);
    const double y = p_dblNumero * scale;
    if (!std::isfinite(y) || scale == 0)
        return 0;
    double g = std::floor(y);
    if (y - g >= 0.5)
        g += 1;
    return g / scale;
}

double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales)
{
    if (std::floor(p_dblNumero) == p_dblNumero)
        return p_dblNumero;
    const double scale = std::pow(10.0, p_intDecimales);
    const double y = p_dblNumero * scale;
    if (!std::isfinite(y) || scale == 0)
        return p_dblNumero;
    return std::floor(y) / scale;
}

kv::Currency curRound(kv::Currency p_curNumero, std::int16_t p_intDecimales)
{
    if (p_curNumero.fractionRaw() == 0 && p_intDecimales >= 0)
        return p_curNumero;
    try {
        const kv::Currency scale = kv::Currency::fromDouble(std::pow(10.0, p_intDecimales));
        if (scale.isZero())
            throw vb::Error(vb::errDivisionByZero);
        const kv::Currency y = p_curNumero * scale;
        // floor of y in ten-thousandths
        std::int64_t g = y.raw() / kv::Currency::Scale;
        if (y.raw() % kv::Currency::Scale < 0)
            --g;
        if (y.raw() - g * kv::Currency::Scale >= kv::Currency::Scale / 2)
            ++g;
        return kv::Currency::fromDouble(static_cast<double>(g) / scale.toDouble());
    } catch (const vb::Error&) {
        return {};
    }
}

std::int32_t lngClearColeccion(kv::Collection* p_col)
{
    if (!p_col)
        return 0;
    const std::int32_t count = p_col->count();
    for (std::int32_t i = 0; i < count; ++i) {
        try {
            p_col->remove(1);
        } catch (const vb::Error&) {
            // a failing removal is skipped and counted all the same
        }
    }
    return count;
}

std::int32_t lngBorrarColeccion(kv::CollectionPtr& p_col)
{
    if (!p_col)
        return 0;
    const std::int32_t count = lngClearColeccion(p_col.get());
    p_col.reset();
    return count;
}

} // namespace eg41::FuncionesBasicas
