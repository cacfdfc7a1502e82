// clsMD5: MD5 digests of texts and files, with this system's own finish of the last block.
//
// The block transform is RFC 1321's; the finish is not: a last block of 56 pending bytes gets no
// 0x80 byte, 57 to 63 pending bytes after a first block lose their tail to the bit length, the
// bit length is a signed 32-bit number, and a file whose digested length is a positive multiple
// of 64 never transforms its last block. Marks stored in files and published control values rely
// on exactly these digests, so no other MD5 can stand in.
#pragma once

#include "core/Collection.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace giix {

// Receiver of the progress of a file digest: one call per 64-byte block, with a new collection
// holding the percentage text ("33,33%"). Whatever the call raises is ignored.
class IProgressReceiver {
public:
    virtual ~IProgressReceiver() = default;
    virtual void ControlProceso(kv::Collection& progress) = 0;
};

class clsMD5 {
public:
    clsMD5() = default;

    // The caller's request to stop a file digest; asked to confirm at the end of the block.
    bool booSolicitudCancelacion = false;
    // The question of the confirmation box.
    QString strMensajeSolicitudCancelacion;

    const QString& strMarcaFichero() const { return m_marca; }
    std::int16_t intError() const { return m_error; }
    // The runtime's text of intError ("" when 0).
    QString strError() const;
    bool booProcesoOK() const { return m_error == 0; }

    // State words as signed decimal texts.
    QString RegisterA() const { return QString::number(static_cast<std::int32_t>(m_state[0])); }
    QString RegisterB() const { return QString::number(static_cast<std::int32_t>(m_state[1])); }
    QString RegisterC() const { return QString::number(static_cast<std::int32_t>(m_state[2])); }
    QString RegisterD() const { return QString::number(static_cast<std::int32_t>(m_state[3])); }

    // Digest of a file without its last p_lngLongitudMarca bytes, keyed by a 64-byte block of the
    // key when one is given (an empty key counts as given). Traps every failure into intError and
    // goes on; the mark's inner characters go to strMarcaFichero. A cancelled run gives "".
    QString DigestFileToHexStr(const QString& FileName, std::int32_t p_lngLongitudMarca,
                               const std::optional<QString>& p_strClave = std::nullopt,
                               IProgressReceiver* p_objControlProceso = nullptr);
    // The digest DigestFileToHexStr gives for a file holding these bytes (no mark length, no
    // progress): for bytes already in memory. Traps every failure into intError.
    QString DigestBytesToHexStr(const QByteArray& bytes, const std::optional<QString>& p_strClave = std::nullopt);
    // DigestBytesToHexStr in pieces, for bytes still being made: DigestBytesBegin, then
    // DigestBytesPart for whole 64-byte blocks that more bytes follow, then DigestBytesEnd with the
    // rest (at least one byte when blocks went before). The same digest as of all of them at once.
    void DigestBytesBegin(const std::optional<QString>& p_strClave = std::nullopt);
    void DigestBytesPart(const char* datos, qsizetype bloques);
    QString DigestBytesEnd(const char* datos, qsizetype bytes);
    // Digest of a text, one cp1252 byte per character. Raises vb::Error 6 for a character without
    // a single-byte code and for a bit length that does not fit.
    QString DigestStrToHexStr(const QString& SourceString);

    // The digest text of the current state (32 zeros on a new instance).
    QString GetValues() const;
    void MD5Init();
    // Finishes the digest. Raises vb::Error 6 when the bit length does not fit 32 signed bits.
    void MD5Final();
    // Feeds the first InputLen bytes of InputBuffer. Raises vb::Error 6 when the byte counter
    // overflows and 9 when InputLen passes the end of the buffer.
    void MD5Update(std::int32_t InputLen, const QByteArray& InputBuffer);
    // Rotates value left by bits mod 32 (sign of bits kept) when that is above 0; both arguments
    // are written back.
    static std::int32_t LongLeftRotate(std::int32_t& value, std::int32_t& bits);

    // Size of the reads of a file digest (a multiple of 64); the digest never depends on it.
    void setReadBufferSize(int bytes);

private:
    void update(const std::uint8_t* data, std::int32_t n);
    void transform(const std::uint8_t* block);
    void addToCounter(std::int32_t n);
    // Keys a digest with a 64-byte block of the key (the low byte of each character, padded with
    // blanks).
    void keyBlock(const QString& key);
    // Counts and transforms one block of a digest of blocks (size bytes, of which avail are at
    // data); the last block goes through the block buffer and finishes the digest.
    void digestBlock(const std::uint8_t* data, std::size_t avail, std::int32_t size, bool last);

    std::array<std::uint32_t, 4> m_state{};
    std::int32_t m_count = 0;
    std::array<std::uint8_t, 64> m_buffer{};
    std::int16_t m_error = 0;
    QString m_marca;
    int m_readSize = 64 * 1024;
};

} // namespace giix
