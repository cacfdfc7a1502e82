// The line forms of the XML files this library writes, from one set of rules for two outputs:
// text (the lines handed to callers) and cp1252 bytes appended to a buffer (what goes to files).
// Names, attribute values and values are all written as they are, without any escaping: the
// receiving service reads the filing file as text and cuts each record by its length, so a
// SUBREG value is its data-file line byte for byte.
#pragma once

#include "core/cp1252.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gxml::salida {

// A text given in two pieces written one after the other (an element name and its record number).
struct Texto {
    QStringView a;
    QStringView b;
    Texto() = default;
    Texto(QStringView x, QStringView y = {}) : a(x), b(y) {}
};

struct Atributo {
    QStringView nombre;
    Texto valor;
};

// Lines as text.
class SalidaTexto {
public:
    explicit SalidaTexto(QString& s) : m_s(s) {}
    void marca(QLatin1StringView m) { m_s += m; }
    void texto(QStringView t) { m_s += t; }

private:
    QString& m_s;
};

// Lines as cp1252 bytes at the end of a buffer; a character outside the code page is written as
// cp1252::encode writes it. The buffer is grown ahead in large steps and cut to what was written
// when the output is destroyed: no other writer may touch it meanwhile.
class SalidaCp1252 {
public:
    explicit SalidaCp1252(QByteArray& b) : m_b(b), m_usado(b.size()) {}
    ~SalidaCp1252() { m_b.resize(m_usado); }
    SalidaCp1252(const SalidaCp1252&) = delete;
    SalidaCp1252& operator=(const SalidaCp1252&) = delete;

    // The bytes written so far.
    qsizetype usados() const { return m_usado; }
    // Hands every byte of the buffer to vaciado(const char*, qsizetype) and starts it again from
    // empty, keeping its room.
    template <class Vaciado>
    void vaciar(Vaciado&& vaciado)
    {
        vaciado(static_cast<const char*>(m_datos ? m_datos : m_b.constData()), m_usado);
        m_usado = 0;
    }

    // The next n bytes of the output, for the caller to fill before anything else is written.
    char* reservar(qsizetype n) { return espacio(n); }
    void marca(QLatin1StringView m) { std::memcpy(espacio(m.size()), m.data(), static_cast<std::size_t>(m.size())); }
    void texto(QStringView t)
    {
        char* d = espacio(t.size());
        const char16_t* u = t.utf16();
        const char16_t* fin = u + t.size();
        u = llanos(u, fin, d);
        for (; u != fin; ++u)
            *d++ = byte(QChar(*u));
    }
private:
    // Copies the leading ASCII characters of [u, fin) one byte each to d, sixteen at a time;
    // answers where it stopped. What is left of a run shorter than sixteen, and every other
    // character, is for the caller's own loop.
    static const char16_t* llanos(const char16_t* u, const char16_t* fin, char*& d)
    {
#if defined(__SSE2__)
        const __m128i alto = _mm_set1_epi16(static_cast<short>(0xFF80));
        const __m128i cero = _mm_setzero_si128();
        const auto llano = [&](__m128i v) { return _mm_cmpeq_epi16(_mm_and_si128(v, alto), cero); };
        while (fin - u >= 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + 8));
            if (_mm_movemask_epi8(_mm_and_si128(llano(a), llano(b))) != 0xFFFF)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(a, b));
            u += 16;
            d += 16;
        }
#endif
        for (; u != fin && *u < 0x80; ++u)
            *d++ = static_cast<char>(*u);
        return u;
    }

    // ASCII is its own byte; anything else goes through the code page (one byte per character).
    static char byte(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 0x80)
            return static_cast<char>(u);
        const int b = cp1252::byteOf(c);
        return b < 0 ? '?' : static_cast<char>(b);
    }
    char* espacio(qsizetype n)
    {
        if (m_usado + n > m_tope)
            crecer(n);
        char* p = m_datos + m_usado;
        m_usado += n;
        return p;
    }
    // Makes the whole capacity (doubled when short) part of the buffer, to be written into.
    void crecer(qsizetype n)
    {
        const qsizetype minimo = m_usado + n;
        if (minimo > m_b.capacity())
            m_b.reserve(std::max<qsizetype>(minimo, 2 * m_b.capacity()));
        m_tope = std::max<qsizetype>(minimo, m_b.capacity());
        m_b.resize(m_tope);
        m_datos = m_b.data();
    }

    QByteArray& m_b;
    char* m_datos = nullptr;
    qsizetype m_usado;
    qsizetype m_tope = 0;
};

// Copies the pieces one after the other from destino on and lets each go; when they are large,
// on up to eight threads, each a run of them (the fresh pages they fill are then taken in parallel
// too).
inline void juntarPiezas(char* destino, std::span<QByteArray* const> piezas)
{
    std::vector<qsizetype> desde; // each piece's offset, then the total
    desde.reserve(piezas.size() + 1);
    qsizetype total = 0;
    for (const QByteArray* p : piezas) {
        desde.push_back(total);
        total += p->size();
    }
    desde.push_back(total);
    const auto copiar = [&](std::size_t primera, std::size_t fin) {
        for (std::size_t k = primera; k < fin; ++k) {
            std::memcpy(destino + desde[k], piezas[k]->constData(), static_cast<std::size_t>(piezas[k]->size()));
            *piezas[k] = QByteArray();
        }
    };
    constexpr qsizetype kPorHilo = qsizetype(1) << 18;
    const std::size_t hilos = std::min<std::size_t>({8, piezas.size(), static_cast<std::size_t>(total / kPorHilo)});
    // Run h: the pieces that begin in its share of the bytes.
    const auto inicioDe = [&](std::size_t h) {
        const qsizetype byte = static_cast<qsizetype>(static_cast<long double>(total) * h / hilos);
        return static_cast<std::size_t>(std::lower_bound(desde.begin(), desde.end() - 1, byte) - desde.begin());
    };
    std::size_t hecho = 0; // the pieces before it are handed to a thread
    {
        std::vector<std::jthread> copias;
        if (hilos >= 2) {
            try {
                for (std::size_t h = 0; h + 1 < hilos; ++h) {
                    const std::size_t fin = inicioDe(h + 1);
                    copias.emplace_back(copiar, hecho, fin);
                    hecho = fin;
                }
            } catch (const std::system_error&) {
            }
        }
        copiar(hecho, piezas.size());
    }
}

enum class Forma { Apertura, Cierre, Vacio, Valor };

// One line without its end: opening ("<e a='v'>"), closing ("</e>"), empty ("<e a='v' />") or
// valued ("<e a='v'>value</e>").
template <class Salida>
void linea(Salida& s, Forma forma, Texto elemento, std::span<const Atributo> atributos = {}, QStringView valor = {})
{
    const auto nombre = [&] {
        s.texto(elemento.a);
        s.texto(elemento.b);
    };
    if (forma == Forma::Cierre) {
        s.marca(QLatin1StringView("</"));
        nombre();
        s.marca(QLatin1StringView(">"));
        return;
    }
    s.marca(QLatin1StringView("<"));
    nombre();
    for (const Atributo& a : atributos) {
        s.marca(QLatin1StringView(" "));
        s.texto(a.nombre);
        s.marca(QLatin1StringView("='"));
        s.texto(a.valor.a);
        s.texto(a.valor.b);
        s.marca(QLatin1StringView("'"));
    }
    if (forma == Forma::Vacio) {
        s.marca(QLatin1StringView(" />"));
        return;
    }
    s.marca(QLatin1StringView(">"));
    if (forma == Forma::Valor) {
        s.texto(valor);
        s.marca(QLatin1StringView("</"));
        nombre();
        s.marca(QLatin1StringView(">"));
    }
}

// A value counts as empty when it is empty once its blanks are trimmed (vb::Trim trims blanks only).
inline bool esBlanco(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

// The element line of a format element: the plain form (no flags) or the CMP line with ID, IMP and
// PRC; the valued form, or the empty one for a blank value.
template <class Salida>
void lineaElemento(Salida& s, Texto nombre, QStringView contenido, std::optional<bool> imprimible,
                   std::optional<bool> tratable)
{
    const Forma forma = esBlanco(contenido) ? Forma::Vacio : Forma::Valor;
    if (!imprimible) {
        linea(s, forma, nombre, {}, contenido);
        return;
    }
    const Atributo atributos[] = {
        {u"ID", nombre},
        {u"IMP", Texto(*imprimible ? u"S" : u"N")},
        {u"PRC", Texto(tratable.value_or(false) ? u"S" : u"N")},
    };
    linea(s, forma, Texto(u"CMP"), atributos, contenido);
}

} // namespace gxml::salida
