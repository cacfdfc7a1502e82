// Temporary file names.
#include "clsFicheroTemporal.h"

#include "FuncionesBasicas.h"

#include "core/vb.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace eg41 {

namespace {

// Only the first three characters of the prefix and the low 16 bits of the number are used: prefix
// "_$$" with number 26 gives "_$$001A.TMP" in the folder.
QString tempName(const QString& folder, const QString& prefix, unsigned number)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + prefix.left(3) + QStringLiteral("%1").arg(number & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper()
        + QStringLiteral(".TMP");
}

} // namespace

void clsFicheroTemporal::Borrar()
{
    if (!m_booCreado)
        return;
    QFile::remove(m_strNF_Temporal);
    m_strNF_Temporal.clear();
    m_booCreado = false;
}

bool clsFicheroTemporal::booReCrear()
{
    if (!m_booCreado)
        return false;
    QFile file(m_strNF_Temporal);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.close();
    return true;
}

QString clsFicheroTemporal::strCrear(const std::optional<QString>& p_strPath,
    const std::optional<QString>& p_strPrefijo, const std::optional<std::int16_t>& p_intIndice)
{
    // The state is reset first, so every early return leaves no name held. A file from an earlier
    // call stays on disk, and Borrar no longer reaches it.
    m_booCreado = false;
    m_strNF_Temporal.clear();
    const QString prefix = p_strPrefijo.value_or(QStringLiteral("_$$"));
    const std::int16_t index = p_intIndice.value_or(0);
    // A folder already stored, by an earlier call or by the strPath setter, wins over the
    // argument.
    if (FuncionesBasicas::booStrVacio(m_strPath)) {
        if (p_strPath && !FuncionesBasicas::booStrVacio(*p_strPath))
            m_strPath = *p_strPath;
        else
            m_strPath = FuncionesBasicas::strGetTempPath();
    }
    // The rejected folder stays stored, so later calls fail too until strPath sets another or the
    // folder exists.
    if (!QFileInfo(m_strPath).isDir())
        return {};

    QString name;
    if (index != 0) {
        // A negative index is taken as its 16-bit pattern, so -1 gives FFFF. No file is created on
        // this path.
        name = tempName(m_strPath, prefix, static_cast<unsigned>(static_cast<std::uint16_t>(index)));
    } else {
        // A unique number: the first one whose file can be created exclusively.
        const unsigned start = QRandomGenerator::global()->bounded(1u, 0x10000u);
        for (unsigned i = 0; i < 0xFFFF && name.isEmpty(); ++i) {
            // Wraps within 1 to 65535, so each number is tried once and 0 never: from a start of
            // 65535 the next number is 1.
            const unsigned number = (start + i - 1) % 0xFFFF + 1;
            const QString candidate = tempName(m_strPath, prefix, number);
            // O_EXCL makes the existence test and the creation one step, so two processes cannot
            // both obtain the same name.
            const int fd
                = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                ::close(fd);
                // The closed, empty file stays on disk and keeps the name reserved.
                name = candidate;
            } else if (errno != EEXIST) {
                // Only a name already in use is worth another try; other failures, such as a
                // folder without write permission, end the search.
                return {};
            }
        }
        if (name.isEmpty())
            return {};
    }
    m_strNF_Temporal = name;
    m_booCreado = true;
    return name;
}

} // namespace eg41
