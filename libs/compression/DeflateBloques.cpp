// Raw deflate in fixed blocks on several threads. Each thread works only on its own zlib stream
// and its own output buffers; the blocks are handed out by an atomic counter and put back together
// in order by the caller.
#include "DeflateBloques.h"

#include "platform/Processors.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace gdll::deflate_bloques {

namespace {

// Window of the deflate stream, and so the most of the data before a block it can refer to.
constexpr qint64 kVentana = qint64(1) << 15;
// The zlib settings the zip library uses for its own deflate: raw stream, full window, most memory.
constexpr int kBitsVentana = -15;
constexpr int kNivelMemoria = 9;

// The pieces as one run of bytes, read by offset.
class Datos {
public:
    explicit Datos(const QList<QByteArray>& partes)
    {
        for (const QByteArray& p : partes) {
            if (p.isEmpty())
                continue;
            m_inicios.push_back(m_total);
            m_partes.push_back(&p);
            m_total += p.size();
        }
    }

    qint64 total() const { return m_total; }

    // Bytes [desde, desde + largo): a pointer into the piece holding them all, or into `copia`
    // where they run over several pieces.
    const char* tramo(qint64 desde, qint64 largo, std::vector<char>& copia) const
    {
        if (largo == 0)
            return nullptr;
        std::size_t i = pieza(desde);
        const qint64 dentro = desde - m_inicios[i];
        if (dentro + largo <= m_partes[i]->size())
            return m_partes[i]->constData() + dentro;
        copia.resize(static_cast<std::size_t>(largo));
        qint64 hecho = 0;
        for (qint64 en = dentro; hecho < largo; ++i, en = 0) {
            const qint64 n = std::min(largo - hecho, m_partes[i]->size() - en);
            std::memcpy(copia.data() + hecho, m_partes[i]->constData() + en, static_cast<std::size_t>(n));
            hecho += n;
        }
        return copia.data();
    }

private:
    // The piece holding byte `at` (at < total).
    std::size_t pieza(qint64 at) const
    {
        const auto it = std::upper_bound(m_inicios.begin(), m_inicios.end(), at);
        return static_cast<std::size_t>(it - m_inicios.begin()) - 1;
    }

    std::vector<const QByteArray*> m_partes;
    std::vector<qint64> m_inicios;
    qint64 m_total = 0;
};

struct Bloque {
    QByteArray salida;
    uLong crc = 0;
    qint64 largo = 0;
    bool ok = false;
};

// What a thread works with: its zlib stream, made once at the level asked for and reset for each
// block (a reset stream compresses as a new one, without allocating and clearing its tables
// again), and its own buffers.
struct Hilo {
    z_stream z{};
    std::vector<char> entrada; // a block that runs over several pieces
    std::vector<char> ventana; // the window before a block, when it does
    std::vector<char> salida;  // the block's compressed bytes, copied out at their size
};

// A block's bytes (largo at entrada), deflated after the window before it (antes bytes at ventana),
// ended on a byte boundary, or ending the stream when it is the last.
void comprimirTramo(const Bytef* entrada, qint64 p_largo, const Bytef* ventana, qint64 antes, bool ultimo, Bloque& b,
                    Hilo& h)
{
    b.largo = p_largo;
    const auto largo = static_cast<uInt>(b.largo);
    b.crc = crc32(crc32(0L, Z_NULL, 0), entrada, largo);

    z_stream& z = h.z;
    if (deflateReset(&z) != Z_OK)
        return;
    if (antes > 0 && deflateSetDictionary(&z, ventana, static_cast<uInt>(antes)) != Z_OK)
        return;
    const int fin = ultimo ? Z_FINISH : Z_SYNC_FLUSH;
    h.salida.resize(static_cast<std::size_t>(deflateBound(&z, largo)) + 64);
    z.next_in = const_cast<Bytef*>(entrada);
    z.avail_in = largo;
    std::size_t hecho = 0;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(h.salida.data() + hecho);
        z.avail_out = static_cast<uInt>(h.salida.size() - hecho);
        const int r = deflate(&z, fin);
        hecho = h.salida.size() - z.avail_out;
        if (r == Z_STREAM_END)
            break;
        if (r != Z_OK)
            return;
        // A flush is complete when it left output room unused.
        if (!ultimo && z.avail_out > 0)
            break;
        // Output full: room for more.
        h.salida.resize(h.salida.size() + 4096);
    }
    b.salida = QByteArray(h.salida.data(), static_cast<qsizetype>(hecho));
    b.ok = true;
}

// The bytes [desde, desde + largo) of the data, after the window before them.
void comprimirTrozo(const Datos& datos, qint64 desde, qint64 largo, bool ultimo, Bloque& b, Hilo& h)
{
    const auto* entrada = reinterpret_cast<const Bytef*>(datos.tramo(desde, largo, h.entrada));
    const qint64 antes = std::min(kVentana, desde);
    const auto* ventana = antes > 0 ? reinterpret_cast<const Bytef*>(datos.tramo(desde - antes, antes, h.ventana)) : nullptr;
    comprimirTramo(entrada, largo, ventana, antes, ultimo, b, h);
}

// Runs trabajar(hilo) on p_hilos threads, the caller's among them, each with its own zlib stream
// at the level asked for; a thread without a stream does nothing.
template <class Trabajo>
void enHilos(int p_nivel, int p_hilos, const Trabajo& trabajo)
{
    const auto trabajar = [&] {
        Hilo h;
        if (deflateInit2(&h.z, p_nivel, Z_DEFLATED, kBitsVentana, kNivelMemoria, Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        try {
            trabajo(h);
        } catch (const std::bad_alloc&) {
            // The block stays failed; the others go on and the whole fails (or is done again).
        }
        deflateEnd(&h.z);
    };
    std::vector<std::jthread> ayudantes;
    try {
        for (int i = 1; i < p_hilos; ++i)
            ayudantes.emplace_back(trabajar);
    } catch (const std::system_error&) {
        // Fewer threads: the caller's does what is left.
    }
    trabajar();
}

} // namespace

Adelanto::Adelanto(int p_nivel, qint64 p_bloque, int p_hilos, qint64 p_inicio)
    : m_nivel(p_nivel), m_bloque(p_bloque), m_hilos(std::max(1, p_hilos)), m_inicio(p_inicio)
{
}

qint64 Adelanto::hechos() const
{
    return std::count_if(m_salidas.begin(), m_salidas.end(), [](const QByteArray& s) { return !s.isNull(); });
}

void Adelanto::avanzar(const char* p_datos, qint64 p_hasta)
{
    if (m_nivel < 1 || m_nivel > 9 || m_bloque <= 0 || m_bloque > (qint64(1) << 30) || m_inicio < 0)
        return;
    // Block i is done when its window starts at or after the first byte given and more bytes
    // follow its end.
    const qint64 fin = m_inicio + p_hasta;
    // Block 0, which holds the head, is cut otherwise (comprimir).
    qint64 desde = std::max<qint64>(m_siguiente, 1);
    while (desde * m_bloque - std::min(kVentana, desde * m_bloque) < m_inicio)
        ++desde;
    const qint64 hasta = std::max<qint64>(desde, fin > 0 ? (fin - 1) / m_bloque : 0);
    if (hasta <= desde)
        return;
    m_siguiente = hasta;
    try {
        m_salidas.resize(static_cast<std::size_t>(hasta));
        m_crcs.resize(static_cast<std::size_t>(hasta));
    } catch (const std::bad_alloc&) {
        return;
    }
    std::atomic<qint64> siguiente{desde};
    enHilos(m_nivel, static_cast<int>(std::min<qint64>(m_hilos, hasta - desde)), [&](Hilo& h) {
        for (qint64 i = siguiente++; i < hasta; i = siguiente++) {
            const qint64 en = i * m_bloque - m_inicio;
            const qint64 antes = std::min(kVentana, i * m_bloque);
            const auto* base = reinterpret_cast<const Bytef*>(p_datos);
            Bloque b;
            comprimirTramo(base + en, m_bloque, base + en - antes, antes, false, b, h);
            if (b.ok) {
                m_crcs[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(b.crc);
                m_salidas[static_cast<std::size_t>(i)] = std::move(b.salida);
            }
        }
    });
}

int hilosPara(qint64 p_tamano, qint64 p_bloque)
{
    if (p_tamano < kUmbral || p_bloque <= 0)
        return 1;
    const qint64 bloques = (p_tamano + p_bloque - 1) / p_bloque;
    const int nucleos = static_cast<int>(platform::processorCount());
    return static_cast<int>(std::min<qint64>({nucleos, 8, bloques}));
}

Comprimido comprimir(const QList<QByteArray>& p_partes, int p_nivel, qint64 p_bloque, int p_hilos, Adelanto* p_adelanto)
{
    Comprimido r;
    if (p_nivel < 1 || p_nivel > 9 || p_bloque <= 0 || p_bloque > (qint64(1) << 30))
        return r;
    const Datos datos(p_partes);
    const qint64 cuantos = std::max<qint64>(1, (datos.total() + p_bloque - 1) / p_bloque);
    std::vector<Bloque> bloques;
    try {
        bloques.resize(static_cast<std::size_t>(cuantos));
    } catch (const std::bad_alloc&) {
        return r;
    }

    // The blocks done ahead, but for the first and the last (its end differs from when it was
    // done ahead).
    if (p_adelanto && p_adelanto->m_nivel == p_nivel && p_adelanto->m_bloque == p_bloque) {
        const qint64 hechos = std::min<qint64>(static_cast<qint64>(p_adelanto->m_salidas.size()), cuantos - 1);
        for (qint64 i = 1; i < hechos; ++i) {
            QByteArray& salida = p_adelanto->m_salidas[static_cast<std::size_t>(i)];
            if (salida.isNull())
                continue;
            Bloque& b = bloques[static_cast<std::size_t>(i)];
            b.salida = std::move(salida);
            b.crc = p_adelanto->m_crcs[static_cast<std::size_t>(i)];
            b.largo = p_bloque;
            b.ok = true;
        }
    }
    // What is left, in runs: a block each, but for the first and the last, which are what is left
    // to do once the data is complete (the head is made last): each of them is cut into eighths,
    // deflated on threads of their own. The cut depends on the data's length only.
    struct Tramo {
        qint64 desde, largo;
        bool ultimo;
        std::size_t bloque;
    };
    std::vector<Tramo> tramos;
    const qint64 octavo = std::max<qint64>(1, p_bloque / 8);
    try {
        for (qint64 i = 0; i < cuantos; ++i) {
            if (bloques[static_cast<std::size_t>(i)].ok)
                continue;
            const qint64 desde = i * p_bloque;
            const qint64 largo = std::min(p_bloque, datos.total() - desde);
            const qint64 paso = i == 0 || i == cuantos - 1 ? octavo : p_bloque;
            qint64 en = 0;
            do {
                const qint64 n = std::min(paso, largo - en);
                tramos.push_back({desde + en, n, i == cuantos - 1 && en + n >= largo, static_cast<std::size_t>(i)});
                en += n;
            } while (en < largo);
        }
    } catch (const std::bad_alloc&) {
        return r;
    }
    std::vector<Bloque> hechos;
    try {
        hechos.resize(tramos.size());
    } catch (const std::bad_alloc&) {
        return r;
    }
    std::atomic<std::size_t> siguiente{0};
    enHilos(p_nivel, static_cast<int>(std::clamp<qint64>(p_hilos, 1, std::max<qint64>(qint64(tramos.size()), 1))),
            [&](Hilo& h) {
                for (std::size_t i = siguiente++; i < tramos.size(); i = siguiente++)
                    comprimirTrozo(datos, tramos[i].desde, tramos[i].largo, tramos[i].ultimo, hechos[i], h);
            });
    // Each block put together from its runs, in order.
    for (std::size_t k = 0; k < tramos.size(); ++k) {
        Bloque& h = hechos[k];
        if (!h.ok)
            return r;
        Bloque& b = bloques[tramos[k].bloque];
        if (!b.ok) {
            b = std::move(h);
            continue;
        }
        try {
            b.salida.append(h.salida);
        } catch (const std::bad_alloc&) {
            return r;
        }
        b.crc = crc32_combine(b.crc, h.crc, static_cast<z_off_t>(h.largo));
        b.largo += h.largo;
        h.salida = QByteArray();
    }

    qsizetype total = 0;
    for (const Bloque& b : bloques) {
        if (!b.ok)
            return r;
        total += b.salida.size();
    }
    try {
        r.datos.reserve(total);
    } catch (const std::bad_alloc&) {
        return r;
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    for (Bloque& b : bloques) {
        r.datos.append(b.salida);
        b.salida = QByteArray();
        crc = crc32_combine(crc, b.crc, static_cast<z_off_t>(b.largo));
    }
    r.crc = static_cast<std::uint32_t>(crc);
    r.tamano = static_cast<quint64>(datos.total());
    r.ok = true;
    return r;
}

} // namespace gdll::deflate_bloques
