// Raw deflate of large data on several cores. The data (pieces read one after the other) is cut
// into blocks of a fixed size; each block is compressed on its own at the level asked for, primed
// with the 32 KiB before it as dictionary, and ended on a byte boundary (the last one ends the
// stream), so that the blocks' outputs one after the other are one standard deflate stream. The
// cut does not depend on the number of threads: the same data and level give the same bytes
// whatever the threads or cores.
#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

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

// The pieces one after the other as one raw deflate stream at level p_nivel (1 to 9), blocks of
// p_bloque bytes compressed on p_hilos threads (the caller's among them).
Comprimido comprimir(const QList<QByteArray>& p_partes, int p_nivel, qint64 p_bloque, int p_hilos);

} // namespace gdll::deflate_bloques
