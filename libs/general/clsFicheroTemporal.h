// Temporary file names that nobody else uses.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace eg41 {

// strCrear makes a new temporary file (prefix of at most three characters, hexadecimal number,
// ".TMP") in a folder, the temporary folder by default, and holds its name. Destroying the
// object does not delete the file: Borrar does.
class clsFicheroTemporal {
public:
    // Deletes the held file (errors ignored) and forgets its name.
    void Borrar();
    bool booCreado() const { return m_booCreado; }
    // Empties the held file again (creating it when it is gone); false when no name is held or the
    // file cannot be opened.
    bool booReCrear();
    // Index 0 (the default) creates a new empty file with a unique number; another index only
    // builds the name from that number. The folder is fixed by the first call (p_strPath, else the
    // temporary folder) and kept. Returns the full path, "" on failure (no name is then held).
    QString strCrear(const std::optional<QString>& p_strPath = std::nullopt,
        const std::optional<QString>& p_strPrefijo = std::nullopt,
        const std::optional<std::int16_t>& p_intIndice = std::nullopt);
    QString strNF_Temporal() const { return m_booCreado ? m_strNF_Temporal : QString(); }
    void strPath(const QString& path) { m_strPath = path; }
    const QString& strPath() const { return m_strPath; }

private:
    bool m_booCreado = false;
    QString m_strNF_Temporal;
    QString m_strPath;
};

} // namespace eg41
