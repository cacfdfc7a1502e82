// A file name of the form prefix + zero-padded counter + extension, held open and locked.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace eg41 {

// strCrear takes the first counter whose file no other holder has locked, opens it, locks it and
// keeps it so while the object lives; destroying the object deletes the file.
class clsFicheroUnico {
public:
    clsFicheroUnico() = default;
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    const QString& strPrefijo() const { return m_strPrefijo; }
    void strPrefijo(const QString& prefix) { m_strPrefijo = prefix; }
    // Length of the name without extension: prefix plus counter digits.
    std::int16_t intLongitud() const { return m_intLongitud; }
    void intLongitud(std::int16_t length) { m_intLongitud = length; }
    bool booAbierto() const { return m_fd >= 0; }
    // Stored with a leading "."; a blank text, "." alone or a second "." is ignored.
    void strFileExt(const QString& ext);
    const QString& strFileExt() const { return m_strFileExt; }
    // Stored through FuncionesBasicas::strAddBS; a blank text is ignored.
    void strPath(const QString& path);
    const QString& strPath() const { return m_strPath; }
    const QString& strFileName() const { return m_strFileName; }
    const QString& strCodigo() const { return m_strCodigo; }

    // Finds, creates and locks a free file; its full path, "" when none could be had (already
    // open, no folder, no length, no room for counter digits, every counter taken).
    QString strCrear(const std::optional<QString>& p_strPath = std::nullopt,
        const std::optional<QString>& p_strPrefijo = std::nullopt,
        const std::optional<std::int16_t>& p_intLongitud = std::nullopt,
        const std::optional<QString>& p_strFileExt = std::nullopt,
        const std::optional<std::int32_t>& p_intCodigoInicio = std::nullopt);
    // Closes the file, releasing its name; always false.
    bool booCerrar();
    // Deletes the last file and closes it; always false.
    bool booBorrar();

private:
    QString m_strPrefijo;
    std::int16_t m_intLongitud = 0;
    QString m_strFileExt;
    QString m_strPath;
    int m_fd = -1;
    QString m_strCodigo;
    QString m_strFileName;
};

} // namespace eg41
