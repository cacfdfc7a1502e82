// The symbology tables of the barcode control, from the published standards. Each table is one
// text split at every "ü": pair tables alternate key and pattern, list tables hold one piece per
// value. Widths are "n"/"w" (narrow, wide) or "1" to "4" (multiples of the narrow width).
#include "ZelBarCodeX.h"

namespace gdll {

namespace {

const QChar kSeparador(0x00FC);

QStringList partir(const QString& texto)
{
    return texto.split(kSeparador);
}

std::int16_t pares(const QStringList& t)
{
    return static_cast<std::int16_t>(t.size() / 2);
}

// Code 39: 0-9, A-Z, "-", ".", space, "$", "/", "+", "%", "*"; nine elements, bar first.
const char16_t* const kCode39 =
    u"0ünnnwwnwnnü1üwnnwnnnnwü2ünnwwnnnnwü3üwnwwnnnnnü4ünnnwwnnnwü5üwnnwwnnnnü6ünnwwwnnnnü"
    u"7ünnnwnnwnwü8üwnnwnnwnnü9ünnwwnnwnnüAüwnnnnwnnwüBünnwnnwnnwüCüwnwnnwnnnüDünnnnwwnnwü"
    u"EüwnnnwwnnnüFünnwnwwnnnüGünnnnnwwnwüHüwnnnnwwnnüIünnwnnwwnnüJünnnnwwwnnüKüwnnnnnnwwü"
    u"LünnwnnnnwwüMüwnwnnnnwnüNünnnnwnnwwüOüwnnnwnnwnüPünnwnwnnwnüQünnnnnnwwwüRüwnnnnnwwnü"
    u"SünnwnnnwwnüTünnnnwnwwnüUüwwnnnnnnwüVünwwnnnnnwüWüwwwnnnnnnüXünwnnwnnnwüYüwwnnwnnnnü"
    u"Zünwwnwnnnnü-ünwnnnnwnwü.üwwnnnnwnnü ünwwnnnwnnü$ünwnwnwnnnü/ünwnwnnnwnü+ünwnnnwnwnü"
    u"%ünnnwnwnwnü*ünwnnwnwnn";

// Code 39 full ASCII: the Code 39 characters of codes 0 to 127.
const char16_t* const kCode39Ext =
    u"%Uü$Aü$Bü$Cü$Dü$Eü$Fü$Gü$Hü$Iü$Jü$Kü$Lü$Mü$Nü$Oü$Pü$Qü$Rü$Sü$Tü$Uü$Vü$Wü$Xü$Yü$Zü"
    u"%Aü%Bü%Cü%Dü%Eü ü/Aü/Bü/Cü/Dü/Eü/Fü/Gü/Hü/Iü/Jü/Kü/Lü-ü.ü/Oü0ü1ü2ü3ü4ü5ü6ü7ü8ü9ü"
    u"/Zü%Fü%Gü%Hü%Iü%Jü%VüAüBüCüDüEüFüGüHüIüJüKüLüMüNüOüPüQüRüSüTüUüVüWüXüYüZü%Kü%Lü%Mü"
    u"%Nü%Oü%Wü+Aü+Bü+Cü+Dü+Eü+Fü+Gü+Hü+Iü+Jü+Kü+Lü+Mü+Nü+Oü+Pü+Qü+Rü+Sü+Tü+Uü+Vü+Wü+Xü"
    u"+Yü+Zü%Pü%Qü%Rü%Sü%T";

// Code 93: the 43 characters of Code 39 in value order, then the shifts "_1" ($) "_2" (%)
// "_3" (/) "_4" (+); six elements of 1 to 4 modules, bar first.
const char16_t* const kCode93 =
    u"0ü131112ü1ü111213ü2ü111312ü3ü111411ü4ü121113ü5ü121212ü6ü121311ü7ü111114ü8ü131211ü"
    u"9ü141111üAü211113üBü211212üCü211311üDü221112üEü221211üFü231111üGü112113üHü112212ü"
    u"Iü112311üJü122112üKü132111üLü111123üMü111222üNü111321üOü121122üPü131121üQü212112ü"
    u"Rü212211üSü211122üTü211221üUü221121üVü222111üWü112122üXü112221üYü122121üZü123111ü"
    u"-ü121131ü.ü311112ü ü311211ü$ü321111ü/ü112131ü+ü113121ü%ü211131ü_1ü121221ü_2ü312111ü"
    u"_3ü311121ü_4ü122211";

// 2 of 5 digits: five elements.
const char16_t* const kI25 =
    u"0ünnwwnü1üwnnnwü2ünwnnwü3üwwnnnü4ünnwnwü5üwnwnnü6ünwwnnü7ünnnwwü8üwnnwnü9ünwnwn";

// MSI digits: four bits, each "nw" (0) or "wn" (1).
const char16_t* const kMsi =
    u"0ünwnwnwnwü1ünwnwnwwnü2ünwnwwnnwü3ünwnwwnwnü4ünwwnnwnwü5ünwwnnwwnü6ünwwnwnnwü"
    u"7ünwwnwnwnü8üwnnwnwnwü9üwnnwnwwn";

// Code 11: 0-9 and "-", five elements.
const char16_t* const kCode11 =
    u"0ünnnnwü1üwnnnwü2ünwnnwü3üwwnnnü4ünnwnwü5üwnwnnü6ünwwnnü7ünnnwwü8üwnnwnü9üwnnnnü-ünnwnn";

// Codabar: 0-9, "-", "$", ":", "/", ".", "+", A-D; seven elements.
const char16_t* const kCodabar =
    u"0ünnnnnwwü1ünnnnwwnü2ünnnwnnwü3üwwnnnnnü4ünnwnnwnü5üwnnnnwnü6ünwnnnnwü7ünwnnwnnü"
    u"8ünwwnnnnü9üwnnwnnnü-ünnnwwnnü$ünnwwnnnü:üwnnnwnwü/üwnwnnnwü.üwnwnwnnü+ünnwnwnwü"
    u"AünnwwnwnüBünwnwnnwüCünnnwnwwüDünnnwwwn";

// POSTNET digits: five flags, "1" a tall bar.
const char16_t* const kPostnet =
    u"0ü11000ü1ü00011ü2ü00101ü3ü00110ü4ü01001ü5ü01010ü6ü01100ü7ü10001ü8ü10010ü9ü10100";

// UPC/EAN number set A (odd parity) and set B (even parity): space, bar, space, bar.
const char16_t* const kUpcOdd =
    u"0ü3211ü1ü2221ü2ü2122ü3ü1411ü4ü1132ü5ü1231ü6ü1114ü7ü1312ü8ü1213ü9ü3112";
const char16_t* const kUpcEven =
    u"0ü1123ü1ü1222ü2ü2212ü3ü1141ü4ü2311ü5ü1321ü6ü4111ü7ü2131ü8ü3121ü9ü2113";

// EAN-13 sets of the third to seventh digits by the leading digit.
const char16_t* const kEan13Parity = u"AAAAAüABABBüABBABüABBBAüBAABBüBBAABüBBBAAüBABABüBABBAüBBABA";
// UPC-E parity by check digit, number systems 0 and 1.
const char16_t* const kUpceParity0 =
    u"EEEOOOüEEOEOOüEEOOEOüEEOOOEüEOEEOOüEOOEEOüEOOOEEüEOEOEOüEOEOOEüEOOEOE";
const char16_t* const kUpceParity1 =
    u"OOOEEEüOOEOEEüOOEEOEüOOEEEOüOEOOEEüOEEOOEüOEEEOOüOEOEOEüOEOEEOüOEEOEO";
// 5-digit add-on parity by the last digit of its checksum.
const char16_t* const kSup5Parity = u"EEOOOüEOEOOüEOOEOüEOOOEüOEEOOüOOEEOüOOOEEüOEOEOüOEOOEüOOEOE";

// Code 128 element widths of values 0 to 102: bar, space, bar, space, bar, space.
const char16_t* const kCode128 =
    u"212222ü222122ü222221ü121223ü121322ü131222ü122213ü122312ü132212ü221213ü"
    u"221312ü231212ü112232ü122132ü122231ü113222ü123122ü123221ü223211ü221132ü"
    u"221231ü213212ü223112ü312131ü311222ü321122ü321221ü312212ü322112ü322211ü"
    u"212123ü212321ü232121ü111323ü131123ü131321ü112313ü132113ü132311ü211313ü"
    u"231113ü231311ü112133ü112331ü132131ü113123ü113321ü133121ü313121ü211331ü"
    u"231131ü213113ü213311ü213131ü311123ü311321ü331121ü312113ü312311ü332111ü"
    u"314111ü221411ü431111ü111224ü111422ü121124ü121421ü141122ü141221ü112214ü"
    u"112412ü122114ü122411ü142112ü142211ü241211ü221114ü413111ü241112ü134111ü"
    u"111242ü121142ü121241ü114212ü124112ü124211ü411212ü421112ü421211ü212141ü"
    u"214121ü412121ü111143ü111341ü131141ü114113ü114311ü411113ü411311ü113141ü"
    u"114131ü311141ü411131";

// Tokens of values 96 to 102 in every set.
QStringList fichas()
{
    QStringList t;
    for (int v = 96; v <= 102; ++v)
        t << QStringLiteral("_%1").arg(v);
    return t;
}

} // namespace

ZelBarCodeX::Tablas construirTablas()
{
    ZelBarCodeX::Tablas t;
    t.code39 = partir(QString::fromUtf16(kCode39));
    t.code39Ext = partir(QString::fromUtf16(kCode39Ext));
    t.code93 = partir(QString::fromUtf16(kCode93));
    // Code 93 full ASCII: the Code 39 representation with its four shift characters as tokens.
    for (const QString& e : std::as_const(t.code39Ext)) {
        if (e.size() != 2) {
            t.code93Ext << e;
            continue;
        }
        const int shift = QStringLiteral("$%/+").indexOf(e[0]) + 1;
        t.code93Ext << QStringLiteral("_%1").arg(shift) + e[1];
    }
    t.i25 = partir(QString::fromUtf16(kI25));
    t.msi = partir(QString::fromUtf16(kMsi));
    t.code11 = partir(QString::fromUtf16(kCode11));
    t.codabar = partir(QString::fromUtf16(kCodabar));
    t.postnet = partir(QString::fromUtf16(kPostnet));
    t.upcOdd = partir(QString::fromUtf16(kUpcOdd));
    t.upcEven = partir(QString::fromUtf16(kUpcEven));
    t.ean13Parity = partir(QString::fromUtf16(kEan13Parity));
    t.upceParity0 = partir(QString::fromUtf16(kUpceParity0));
    t.upceParity1 = partir(QString::fromUtf16(kUpceParity1));
    t.sup5Parity = partir(QString::fromUtf16(kSup5Parity));
    t.code128Patterns = partir(QString::fromUtf16(kCode128));

    // Set A: space to "_" (values 0-63), NUL to US (64-95); set B: space to "~" but the vertical
    // bar (token "_92"), then DEL as the token "_95"; set C: "00" to "99".
    for (int v = 0; v < 96; ++v)
        t.code128SetA << QString(QChar(v < 64 ? v + 32 : v - 64));
    for (int v = 0; v < 96; ++v)
        t.code128SetB << ((v == 92 || v == 95) ? QStringLiteral("_%1").arg(v) : QString(QChar(v + 32)));
    for (int v = 0; v < 100; ++v)
        t.code128SetC << QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    t.code128SetA << fichas();
    t.code128SetB << fichas();
    t.code128SetC << fichas().mid(4);

    t.nCode39 = pares(t.code39);
    t.nCode39Ext = static_cast<std::int16_t>(t.code39Ext.size());
    t.nCode93 = pares(t.code93);
    t.nCode93Ext = static_cast<std::int16_t>(t.code93Ext.size());
    t.nI25 = pares(t.i25);
    t.nMsi = pares(t.msi);
    t.nCode11 = pares(t.code11);
    t.nCodabar = pares(t.codabar);
    t.nPostnet = pares(t.postnet);
    t.nUpcOdd = pares(t.upcOdd);
    t.nUpcEven = pares(t.upcEven);
    t.nEan13Parity = static_cast<std::int16_t>(t.ean13Parity.size());
    t.nUpceParity0 = static_cast<std::int16_t>(t.upceParity0.size());
    t.nUpceParity1 = static_cast<std::int16_t>(t.upceParity1.size());
    t.nSup5Parity = static_cast<std::int16_t>(t.sup5Parity.size());
    t.nCode128 = static_cast<std::int16_t>(t.code128SetB.size());
    return t;
}

} // namespace gdll
