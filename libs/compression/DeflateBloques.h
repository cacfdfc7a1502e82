// Raw deflate of large data on several cores. The data (pieces read one after the other) is cut
// into blocks of a fixed size, the first and the last of them into eighths (they are what is left
// to compress once the data is complete); each piece is compressed on its own at the level asked
// for, primed with the 32 KiB before it as dictionary, and ended on a byte boundary (the last one
// ends the stream), so that the outputs one after the other are one standard deflate stream. The
// cut does not depend on the number of threads: the same data and level give the same bytes
// whatever the threads or cores.
#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

namespace gdll::deflate_bloques {

// Size of a block of the stream.
constexpr qint64 kBloque = qint64(512) << 10;
// Data shorter than this is compressed as before, in one stream on the calling thread: threads
// would gain little and its bytes stay those of earlier versions.
constexpr qint64 kUmbral = qint64(4) << 20;

struct Comprimido {
    bool ok = false;       // false when zlib failed or memory ran out
    QByteArray datos;      // the raw deflate stream
    std::uint32_t crc = 0; // CRC-32 of the uncompressed data
    quint64 tamano = 0;    // bytes of uncompressed data
};

// The threads to use for p_tamano bytes cut into blocks of p_bloque: none besides the caller's
// below kUmbral, otherwise as many as the machine has cores, at most eight and at most one per
// block.
int hilosPara(qint64 p_tamano, qint64 p_bloque = kBloque);

// Blocks of a stream compressed ahead, while its data is still being made: each block but the
// first that lies wholly, with the window before it, in the bytes known so far and that more bytes
// follow (so it is not the last). comprimir takes them in place of compressing those blocks again.
class Adelanto {
public:
    // Blocks of p_bloque bytes at level p_nivel, on up to p_hilos threads; the bytes given to
    // avanzar are those of the stream from its offset p_inicio.
    Adelanto(int p_nivel, qint64 p_bloque, int p_hilos, qint64 p_inicio);

    int nivel() const { return m_nivel; }
    qint64 bloque() const { return m_bloque; }
    qint64 inicio() const { return m_inicio; }
    // The first p_hasta bytes at p_datos (the stream's from offset inicio()) are final: compresses
    // the blocks they complete, on this thread and others; returns when they are done.
    void avanzar(const char* p_datos, qint64 p_hasta);
    // Blocks done (for the tests).
    qint64 hechos() const;

private:
    friend Comprimido comprimir(const QList<QByteArray>&, int, qint64, int, Adelanto*);
    int m_nivel;
    qint64 m_bloque;
    int m_hilos;
    qint64 m_inicio;
    qint64 m_siguiente = 0; // the next block to look at
    std::vector<QByteArray> m_salidas;   // by block; null when not done
    std::vector<std::uint32_t> m_crcs;
};

// The pieces one after the other as one raw deflate stream at level p_nivel (1 to 9), blocks of
// p_bloque bytes compressed on p_hilos threads (the caller's among them). With p_adelanto (made at
// the same level and block size), the blocks it did are taken as they are: the caller sees to it
// that the pieces hold, from its offset, the very bytes it was given.
Comprimido comprimir(const QList<QByteArray>& p_partes, int p_nivel, qint64 p_bloque, int p_hilos,
                     Adelanto* p_adelanto = nullptr);

} // namespace gdll::deflate_bloques
