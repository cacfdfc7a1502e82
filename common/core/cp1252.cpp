#include "cp1252.h"

#include <cstdint>
#include <cstring>

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cp1252 {

namespace {

// Unicode code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes, which decode to
// the C1 control of the same number, as Windows does.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178,
};

} // namespace

int byteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    if (u >= 0x80 && u <= 0x9F)
        return High[u - 0x80] == 0 ? int(u) : -1;
    for (int i = 0; i < 32; ++i)
        if (High[i] == u && u != 0)
            return 0x80 + i;
    return -1;
}

char* encodeTo(const QString& text, char* dest)
{
    const char16_t* u = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const fin = u + text.size();
    // One character at a time, from u up to hasta.
    const auto unoAUno = [&](const char16_t* hasta) {
        for (; u < hasta; ++u) {
            const int b = *u < 0x80 ? int(*u) : byteOf(QChar(*u));
            *dest++ = b < 0 ? '?' : static_cast<char>(b);
        }
    };
#if defined(__SSE2__)
    // Characters that are their own byte (below 0x100, outside 0x80..0x9F) go sixteen at a time
    // (whole data files of plain text come through here); a block holding any other character
    // goes one at a time.
    const __m128i alto = _mm_set1_epi16(static_cast<short>(0xFF00));
    const __m128i c1 = _mm_set1_epi16(static_cast<short>(0xFFE0));
    const __m128i c1Valor = _mm_set1_epi16(0x80);
    const __m128i cero = _mm_setzero_si128();
    const auto propios = [&](__m128i v) {
        return _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(v, c1), c1Valor),
            _mm_cmpeq_epi16(_mm_and_si128(v, alto), cero));
    };
    while (fin - u >= 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + 8));
        if (_mm_movemask_epi8(_mm_and_si128(propios(a), propios(b))) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest), _mm_packus_epi16(a, b));
            u += 16;
            dest += 16;
        } else {
            unoAUno(u + 16);
        }
    }
#endif
    unoAUno(fin);
    return dest;
}

QByteArray encode(const QString& text)
{
    // Written in place: whole data files go through here.
    QByteArray out(text.size(), Qt::Uninitialized);
    encodeTo(text, out.data());
    return out;
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QString decode(const char* data, qsizetype size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // Every byte outside 0x80..0x9F is its own code point, as in Latin-1: a text without those
    // bytes (looked for eight at a time) is widened by Qt's own Latin-1 copy.
    bool altos = false;
    qsizetype i = 0;
    for (; i + 8 <= size && !altos; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i, sizeof w);
        // A zero byte of v marks a byte whose top three bits are 100.
        const std::uint64_t v = (w & 0xE0E0E0E0E0E0E0E0ull) ^ 0x8080808080808080ull;
        altos = ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
    }
    for (; i < size && !altos; ++i)
        altos = (bytes[i] & 0xE0) == 0x80;
    if (!altos && size > 0)
        return QString::fromLatin1(data, size);
    QString out(size, Qt::Uninitialized);
    QChar* d = out.data();
    for (i = 0; i < size; ++i) {
        const unsigned char b = bytes[i];
        d[i] = (b >= 0x80 && b <= 0x9F && High[b - 0x80] != 0) ? QChar(High[b - 0x80]) : QChar(b);
    }
    return out;
}

bool representable(const QString& text)
{
    for (QChar c : text)
        if (byteOf(c) < 0)
            return false;
    return true;
}

} // namespace cp1252
