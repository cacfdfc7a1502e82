// Raw deflate in fixed blocks on several threads. Each thread works only on its own zlib stream
// and its own output buffers; the blocks are handed out by an atomic counter and put back together
// in order by the caller.
#include "DeflateBloques.h"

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

// Block i of the data: deflated after the window before it, ended on a byte boundary, or ending
// the stream when it is the last.
void comprimirBloque(const Datos& datos, qint64 tamBloque, qint64 i, bool ultimo, Bloque& b, Hilo& h)
{
    const qint64 desde = i * tamBloque;
    b.largo = std::min(tamBloque, datos.total() - desde);
    const auto* entrada = reinterpret_cast<const Bytef*>(datos.tramo(desde, b.largo, h.entrada));
    const auto largo = static_cast<uInt>(b.largo);
    b.crc = crc32(crc32(0L, Z_NULL, 0), entrada, largo);

    z_stream& z = h.z;
    if (deflateReset(&z) != Z_OK)
        return;
    const qint64 antes = std::min(kVentana, desde);
    if (antes > 0) {
        const auto* ventana = reinterpret_cast<const Bytef*>(datos.tramo(desde - antes, antes, h.ventana));
        if (deflateSetDictionary(&z, ventana, static_cast<uInt>(antes)) != Z_OK)
            return;
    }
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

} // namespace

int hilosPara(qint64 p_tamano, qint64 p_bloque)
{
    if (p_tamano < kUmbral || p_bloque <= 0)
        return 1;
    const qint64 bloques = (p_tamano + p_bloque - 1) / p_bloque;
    const int nucleos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int>(std::min<qint64>({nucleos, 8, bloques}));
}

Comprimido comprimir(const QList<QByteArray>& p_partes, int p_nivel, qint64 p_bloque, int p_hilos)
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

    std::atomic<qint64> siguiente{0};
    const auto trabajar = [&] {
        Hilo h;
        // Without a stream this thread takes no block; the others take them all.
        if (deflateInit2(&h.z, p_nivel, Z_DEFLATED, kBitsVentana, kNivelMemoria, Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        try {
            for (qint64 i = siguiente++; i < cuantos; i = siguiente++)
                comprimirBloque(datos, p_bloque, i, i == cuantos - 1, bloques[static_cast<std::size_t>(i)], h);
        } catch (const std::bad_alloc&) {
            // The block stays failed; the others go on and the whole fails below.
        }
        deflateEnd(&h.z);
    };
    const int hilos = static_cast<int>(std::clamp<qint64>(p_hilos, 1, cuantos));
    {
        std::vector<std::jthread> ayudantes;
        try {
            for (int h = 1; h < hilos; ++h)
                ayudantes.emplace_back(trabajar);
        } catch (const std::system_error&) {
            // Fewer threads: the caller's does what is left.
        }
        trabajar();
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
