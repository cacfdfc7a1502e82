// Large writes to files.
#pragma once

#include <QtGlobal>

#include <algorithm>

namespace platform {

// The most bytes one write call is given. Measured on Linux and ext4, one call with tens of megabytes
// took several times what the same bytes took a few MiB at a time (a 50 MB data file: 140-160 ms in
// one call, 50-90 ms in pieces), so large buffers are written in pieces of this size.
inline constexpr qsizetype kLargeWritePiece = qsizetype(4) << 20;

// Calls write(piece, bytes, offset) for the consecutive pieces of data[0, size), offset counted
// from data, each of at most kLargeWritePiece bytes; false at the first piece write refuses.
template <class Write>
bool writeInPieces(const char* data, qsizetype size, Write&& write)
{
    for (qsizetype offset = 0; offset < size; offset += kLargeWritePiece)
        if (!write(data + offset, std::min(kLargeWritePiece, size - offset), offset))
            return false;
    return true;
}

} // namespace platform
