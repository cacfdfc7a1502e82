// Whole-file compression with the PKWARE Data Compression Library (implode, 4096-byte dictionary).
#pragma once

#include <QString>

namespace gdll {

class ResumenSha256;

// Holds no state: every call is complete in itself. Failures give false without a message and
// may leave a partial or empty destination behind (callers write to temporary files).
class clsCompresorPkware {
public:
    // Compression mode and dictionary of every stream the system writes (stream header 01 06).
    static constexpr unsigned kModo = 1;
    static constexpr unsigned kDiccionario = 4096;

    // Creates sDestiny anew (before the source is opened, so it exists even when the source
    // cannot be read) and compresses the whole of sSource into it.
    [[nodiscard]] bool bPKWCompress(const QString& sSource, const QString& sDestiny) const;
    // Expands the compressed file sSource into sDestiny, at most lngLimite bytes and never more
    // than the client setting (kun::zel::limiteDescompresion; lngLimite 0 gives that setting
    // alone) nor the free space of its folder. A
    // stream that expands further stops at the bound; a failed expansion removes sDestiny. A
    // digest given is fed the expanded bytes as they are written.
    [[nodiscard]] bool bPKWExtract(const QString& sSource, const QString& sDestiny) const;
    [[nodiscard]] bool bPKWExtract(
        const QString& sSource, const QString& sDestiny, qint64 lngLimite, ResumenSha256* resumen = nullptr) const;
};

} // namespace gdll
