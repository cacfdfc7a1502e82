// INI files with the private-profile semantics: sections and keys found without regard to case,
// values trimmed (one pair of surrounding quotes dropped), cp1252 text, CRLF or LF lines. A write
// changes or adds one line and keeps every other byte of the file as it was.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kun {

class IniFile {
public:
    // A relative path is taken inside the client folder (in place of the Windows folder); "\" is
    // taken as "/".
    explicit IniFile(const QString& path);

    const QString& path() const { return m_path; }

    // The value of a key, trimmed, or the default (trailing blanks dropped) when the file, the
    // section or the key is absent; cut to bufferSize - 1 characters, as a profile buffer of that
    // size holds. The first section and key of a name count.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {},
                  int bufferSize = 256) const;
    // True when the section holds the key.
    bool contains(const QString& section, const QString& key) const;
    // The key names of the section, in file order (a repeated name once); empty when the file or
    // the section is absent.
    QStringList keys(const QString& section) const;

    // Writes key=value into the section, creating the file, the section and the key as needed.
    // False when the file cannot be read or written (a missing folder, a read-only file), and
    // when the section, the key or the value holds a line break (CR or LF): nothing is written.
    [[nodiscard]] bool setValue(const QString& section, const QString& key, const QString& value);
    struct Valor {
        QString seccion;
        QString clave;
        QString valor;
    };
    // The entries written in their order, as that many setValue calls would leave the file, read
    // and written once. False when any of them is not written.
    [[nodiscard]] bool setValues(const QList<Valor>& valores);
    // Removes the key's line; true also when there was nothing to remove.
    [[nodiscard]] bool removeKey(const QString& section, const QString& key);

private:
    QString m_path;
};

// An INI file read and parsed once, for a caller that reads many keys of one file: the same
// answers as IniFile gives, and the section names. An absent or unreadable file reads as empty.
class IniSnapshot {
public:
    // The path as IniFile takes it (a bare name lives in the client folder).
    explicit IniSnapshot(const QString& path);

    const QString& path() const { return m_path; }
    // As IniFile::value.
    QString value(const QString& section, const QString& key, const QString& defaultValue = {},
                  int bufferSize = 256) const;
    bool contains(const QString& section, const QString& key) const;
    QStringList keys(const QString& section) const;
    bool hasSection(const QString& section) const;
    // The section names in file order (a repeated name once, as first spelled).
    QStringList sections() const;

private:
    struct Section {
        QString name;
        QStringList keys;              // first spelling, file order
        QHash<QString, QString> values; // case-folded key -> value of its first line
    };
    const Section* find(const QString& section) const;

    QString m_path;
    QList<Section> m_sections;
    QHash<QString, int> m_index; // case-folded section name -> position in m_sections
};

} // namespace kun
