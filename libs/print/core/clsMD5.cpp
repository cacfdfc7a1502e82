/*
 * Computes digests by two routes that share the state words, the byte counter and the 64-byte
 * buffer. Texts and raw buffers go from MD5Init through MD5Update to MD5Final, and an incomplete
 * block waits in the buffer until more bytes fill it. Files and in-memory arrays go block by block
 * through digestBlock, after an optional key block. The first route raises its failures; the
 * second traps them into m_error and still returns a text, so its callers must look at
 * booProcesoOK. Starting a digest discards the one in progress.
 */
#include "clsMD5.h"

#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace giix {

namespace {

// F and G in forms with fewer dependent steps: z ^ (x & (y ^ z)) is (x & y) | (~x & z), and the two
// halves of G share no bit, so adding them is or-ing them.
constexpr std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return z ^ (x & (y ^ z)); }
constexpr std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return (x & z) + (y & ~z); }
constexpr std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return x ^ y ^ z; }
constexpr std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z) { return y ^ (x | ~z); }
// s must stay between 1 and 31: with 0 the right shift would be by 32 bits, which C++ leaves
// undefined. LongLeftRotate checks for that before it calls.
constexpr std::uint32_t rotl(std::uint32_t v, int s) { return (v << s) | (v >> (32 - s)); }

constexpr std::uint32_t K[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int S[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

// Runs one step of the file digest: a failure keeps its number and the run goes on.
template <class Body>
bool trapStep(std::int16_t& error, Body body)
{
    try {
        body();
        return true;
    } catch (...) {
        // A later failure replaces the number of an earlier one, so m_error ends with the last
        // failure of a run.
        error = static_cast<std::int16_t>(vb::toError(std::current_exception()).number());
        return false;
    }
}

} // namespace

QString clsMD5::strError() const
{
    return m_error == 0 ? QString() : vb::Error(m_error).description();
}

void clsMD5::setReadBufferSize(int bytes)
{
    // Rounds down to whole blocks with 64 as the floor: 1000 becomes 960, and 10 becomes 64.
    // DigestFileToHexStr cuts each read into blocks from its start, so another size would split a
    // block between two reads.
    m_readSize = std::max(64, bytes / 64 * 64);
}

void clsMD5::transform(const std::uint8_t* block)
{
    std::uint32_t x[16];
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i)
        x[i] = std::uint32_t(block[4 * i]) | (std::uint32_t(block[4 * i + 1]) << 8)
               | (std::uint32_t(block[4 * i + 2]) << 16) | (std::uint32_t(block[4 * i + 3]) << 24);
    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    // Unrolled, the round functions, message indexes and shifts become constants of each step.
#pragma GCC unroll 64
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = F(b, c, d);
            g = i;
        } else if (i < 32) {
            f = G(b, c, d);
            // Each round reads the 16 words in another order: here i = 16, 17, 18 takes words 1,
            // 6, 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = H(b, c, d);
            g = (3 * i + 5) % 16;
        } else {
            f = I(b, c, d);
            g = (7 * i) % 16;
        }
        // f was taken from the old b, c and d, so the registers may move only now; d is saved
        // first because a receives it at the end.
        const std::uint32_t t = d;
        d = c;
        c = b;
        b = b + rotl(a + K[i] + x[g] + f, S[i]);
        a = t;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

// Sums in 64 bits and checks before storing, so a failed call leaves the counter as it was. n may
// be negative: MD5Final uses that to move the counter back.
void clsMD5::addToCounter(std::int32_t n)
{
    const std::int64_t next = std::int64_t(m_count) + n;
    if (next > std::numeric_limits<std::int32_t>::max() || next < std::numeric_limits<std::int32_t>::min())
        throw vb::Error(vb::errOverflow);
    m_count = static_cast<std::int32_t>(next);
}

void clsMD5::MD5Init()
{
    m_count = 0;
    m_state = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
}

// The last m_count % 64 bytes wait in m_buffer, and a block is transformed as soon as it is full.
// With 60 waiting and 10 new bytes, 4 complete the block and 6 stay for the next call.
void clsMD5::update(const std::uint8_t* data, std::int32_t n)
{
    // Must be read before addToCounter changes the count. That call comes ahead of the copying so
    // that an overflow raises with the buffer untouched.
    const int pending = m_count % 64;
    addToCounter(n);
    if (n < 64 - pending) {
        if (n > 0)
            std::memcpy(m_buffer.data() + pending, data, static_cast<std::size_t>(n));
        return;
    }
    const int fill = 64 - pending;
    std::memcpy(m_buffer.data() + pending, data, static_cast<std::size_t>(fill));
    transform(m_buffer.data());
    std::int32_t i = fill;
    for (; i + 64 <= n; i += 64)
        transform(data + i);
    if (n - i > 0)
        std::memcpy(m_buffer.data(), data + i, static_cast<std::size_t>(n - i));
}

void clsMD5::MD5Update(std::int32_t InputLen, const QByteArray& InputBuffer)
{
    if (InputLen > InputBuffer.size())
        throw vb::Error(vb::errSubscript);
    update(reinterpret_cast<const std::uint8_t*>(InputBuffer.constData()), InputLen);
}

void clsMD5::MD5Final()
{
    const std::int32_t n = m_count;
    const std::int64_t bits = std::int64_t(n) * 8;
    // The limit is 268,435,455 bytes, key block included; one more makes 2,147,483,648 bits, past
    // the signed maximum.
    if (bits > std::numeric_limits<std::int32_t>::max() || bits < std::numeric_limits<std::int32_t>::min())
        throw vb::Error(vb::errOverflow);
    const int p = n % 64;
    std::uint8_t padding[64] = {0x80};
    if (p < 56) {
        update(padding, 56 - p);
    } else if (p > 56 && n < 64) {
        // The padding spills into a second block: for 60 bytes, 4 fill the first and 56 open the
        // next, which leaves room for the length. A keyed digest has already counted 64 bytes and
        // never comes here.
        update(padding, 120 - p);
    } else if (p > 56) {
        // The counter is set back to 120 so that the length lands on positions 56 to 63 of the
        // pending block, over its last bytes.
        addToCounter(120 - n);
    }
    const auto len = static_cast<std::uint32_t>(static_cast<std::int32_t>(bits));
    const std::uint8_t tail[8] = {std::uint8_t(len), std::uint8_t(len >> 8), std::uint8_t(len >> 16),
                                  std::uint8_t(len >> 24), 0, 0, 0, 0};
    update(tail, 8);
}

QString clsMD5::GetValues() const
{
    QString out;
    out.reserve(32);
    static const char digits[] = "0123456789ABCDEF";
    for (std::uint32_t word : m_state)
        for (int i = 0; i < 4; ++i) {
            // Each word is written low byte first: 0x67452301 gives "01234567".
            const std::uint8_t b = std::uint8_t(word >> (8 * i));
            out.append(QLatin1Char(digits[b >> 4]));
            out.append(QLatin1Char(digits[b & 15]));
        }
    return out;
}

std::int32_t clsMD5::LongLeftRotate(std::int32_t& value, std::int32_t& bits)
{
    bits = bits % 32;
    if (bits > 0)
        value = static_cast<std::int32_t>(rotl(static_cast<std::uint32_t>(value), bits));
    return value;
}

// Converts the whole text before feeding it, so a character without a code raises with the digest
// still in its initial state. update transforms a full block at once, while digestBlock leaves out
// a full last block; a text of 64 bytes and a file of the same bytes therefore take different
// paths.
QString clsMD5::DigestStrToHexStr(const QString& SourceString)
{
    MD5Init();
    QByteArray bytes;
    bytes.reserve(SourceString.size());
    for (QChar c : SourceString) {
        const int b = cp1252::byteOf(c);
        if (b < 0)
            throw vb::Error(vb::errOverflow);
        bytes.append(static_cast<char>(b));
    }
    MD5Update(static_cast<std::int32_t>(bytes.size()), bytes);
    MD5Final();
    return GetValues();
}

void clsMD5::keyBlock(const QString& key)
{
    trapStep(m_error, [&] {
        std::uint8_t block[64];
        for (int i = 0; i < 64; ++i)
            block[i] = i < key.size() ? std::uint8_t(key.at(i).unicode() & 0xFF) : 0x20;
        addToCounter(64);
        transform(block);
    });
}

void clsMD5::digestBlock(const std::uint8_t* data, std::size_t avail, std::int32_t size, bool last)
{
    if (!last && avail == 64) {
        trapStep(m_error, [&] { addToCounter(size); });
        transform(data);
        return;
    }
    // The last block goes through the block buffer, as every finish reads it there.
    if (avail > 0)
        std::memcpy(m_buffer.data(), data, avail);
    // Counts size, not avail, so a file read short still counts the bytes its length promised.
    // MD5Final takes the pending position from this count, so counting has to come first.
    trapStep(m_error, [&] { addToCounter(size); });
    if (last)
        trapStep(m_error, [&] { MD5Final(); });
    else
        transform(m_buffer.data());
}

QString clsMD5::DigestBytesToHexStr(const QByteArray& bytes, const std::optional<QString>& p_strClave)
{
    DigestBytesBegin(p_strClave);
    return DigestBytesEnd(bytes.constData(), bytes.size());
}

// The key goes in before any data. No key adds no block, while an empty key adds 64 blanks, so the
// two give different digests.
void clsMD5::DigestBytesBegin(const std::optional<QString>& p_strClave)
{
    m_error = 0;
    m_marca.clear();
    MD5Init();
    if (p_strClave)
        keyBlock(*p_strClave);
}

void clsMD5::DigestBytesPart(const char* datos, qsizetype bloques)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(datos);
    for (qsizetype i = 0; i < bloques; ++i)
        digestBlock(data + 64 * i, 64, 64, false);
}

QString clsMD5::DigestBytesEnd(const char* datos, qsizetype bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(datos);
    const std::int64_t size = bytes;
    const std::int64_t blocks = (size + 63) / 64;
    for (std::int64_t i = 1; i <= blocks; ++i) {
        const std::int64_t offset = (i - 1) * 64;
        const std::size_t avail = static_cast<std::size_t>(std::min<std::int64_t>(64, size - offset));
        digestBlock(data + offset, avail, static_cast<std::int32_t>(avail), i == blocks);
    }
    // With no bytes, no block has finished the digest, so it is done here. After earlier parts,
    // their last block would already be transformed, which the digest of all the bytes at once
    // does not do.
    if (blocks <= 0)
        trapStep(m_error, [&] { MD5Final(); });
    return GetValues();
}

QString clsMD5::DigestFileToHexStr(const QString& FileName, std::int32_t p_lngLongitudMarca,
                                   const std::optional<QString>& p_strClave, IProgressReceiver* p_objControlProceso)
{
    const std::int32_t markLength = p_lngLongitudMarca;
    m_error = 0;
    m_marca.clear();
    booSolicitudCancelacion = false;

    QFile file(FileName);
    bool open = false;
    // A file that cannot be opened does not end the run: blocks stays 0 and the digest is still
    // finished, so the returned text looks normal and only m_error tells the failure.
    trapStep(m_error, [&] {
        if (!QFileInfo(FileName).isFile() || !file.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound);
        open = true;
    });
    MD5Init();
    if (p_strClave)
        keyBlock(*p_strClave);

    bool cancelled = false;
    std::int64_t digested = 0;
    std::int64_t blocks = 0;
    std::int64_t remainder = 0;
    if (open) {
        // A 165-byte file with a 35-byte mark gives 130 digested bytes, remainder 2 and 3 blocks.
        // A file shorter than its mark gives a negative count, no blocks and, further down,
        // errInputPastEnd.
        digested = file.size() - markLength;
        remainder = digested % 64;
        blocks = digested / 64 + (remainder > 0 ? 1 : 0);
    }

    // Blocks are taken from larger reads; each one is still counted, reported and transformed by
    // itself, so the read size never shows in the digest.
    std::vector<std::uint8_t> chunk;
    std::int64_t chunkStart = 0; // index of the first block of the chunk
    std::int64_t chunkBlocks = 0;
    for (std::int64_t i = 1; i <= blocks; ++i) {
        if (p_objControlProceso) {
            try {
                auto progress = kv::Collection::create();
                progress->add(vb::FormatNumber(100.0 / double(blocks) * double(i), QStringLiteral("##0.00"))
                              + QLatin1Char('%'));
                p_objControlProceso->ControlProceso(*progress);
            } catch (...) {
            }
        }
        const std::int64_t index = i - 1;
        if (index >= chunkStart + chunkBlocks) {
            trapStep(m_error, [&] {
                chunk.resize(static_cast<std::size_t>(m_readSize));
                const qint64 got = file.read(reinterpret_cast<char*>(chunk.data()), m_readSize);
                if (got < 0)
                    throw vb::Error(vb::errIo);
                chunk.resize(static_cast<std::size_t>(got));
            });
            chunkStart = index;
            chunkBlocks = std::max<std::int64_t>(1, (std::int64_t(chunk.size()) + 63) / 64);
        }
        const std::size_t offset = static_cast<std::size_t>((index - chunkStart) * 64);
        const bool last = i == blocks;
        const std::int32_t size = last && remainder > 0 ? std::int32_t(remainder) : 64;
        // A read may reach into the mark, so avail can exceed size on the last block: with 2 bytes
        // left and a 35-byte mark, 37 are copied. MD5Final then overwrites the block from position
        // 2 with padding and length, which keeps the mark out of the digest.
        const std::size_t avail = offset < chunk.size() ? std::min<std::size_t>(64, chunk.size() - offset) : 0;
        digestBlock(chunk.data() + offset, avail, size, last);
        if (booSolicitudCancelacion) {
            // A refusal clears the request so that the next block does not ask again. An
            // acceptance ends the run without setting m_error, so the empty result is what tells
            // the caller.
            const int answer = platform::MsgBox(strMensajeSolicitudCancelacion, platform::vbYesNo | platform::vbQuestion,
                                                QString());
            if (answer == platform::vbYes) {
                cancelled = true;
                break;
            }
            booSolicitudCancelacion = false;
        }
    }
    if (blocks <= 0 && !cancelled)
        trapStep(m_error, [&] { MD5Final(); });

    if (!cancelled && markLength > 0) {
        QString raw;
        trapStep(m_error, [&] {
            if (!open)
                throw vb::Error(vb::errBadFileName);
            if (digested < 0 || !file.seek(digested))
                throw vb::Error(vb::errInputPastEnd);
            if (markLength > 64)
                throw vb::Error(vb::errSubscript);
            const QByteArray bytes = file.read(markLength);
            raw = cp1252::decode(bytes);
            // Stored whole first, then cut: for 35 bytes, mid(1, 32) drops the first character and
            // the last two. With a length under 3 the uncut text remains in m_marca.
            m_marca = raw;
            if (markLength < 3)
                throw vb::Error(vb::errInvalidCall);
            m_marca = raw.mid(1, markLength - 3);
        });
    }
    file.close();
    return cancelled ? QString() : GetValues();
}

} // namespace giix
