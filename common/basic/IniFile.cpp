#include "IniFile.h"

#include "FileErrors.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include "core/cp1252.h"

namespace kun {

namespace {

// One line of the file as read: its bytes without the line end, and the line end itself
// ("\r\n", "\n" or "" for a last line without one).
struct Linea {
    QByteArray texto;
    QByteArray fin;
};

enum class Tipo { Otra, Seccion, Clave };

struct Analisis {
    Tipo tipo = Tipo::Otra;
    QString nombre; // section or key name, trimmed
    QString valor;  // value, trimmed, one pair of surrounding quotes dropped
};

bool esBlanco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString recortar(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && esBlanco(s.at(b)))
        ++b;
    while (e > b && esBlanco(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

Analisis analizar(const QByteArray& bytes)
{
    Analisis a;
    const QString line = recortar(cp1252::decode(bytes));
    if (line.isEmpty() || line.front() == QLatin1Char(';'))
        return a;
    if (line.front() == QLatin1Char('[')) {
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        a.tipo = Tipo::Seccion;
        a.nombre = recortar(close < 0 ? line.mid(1) : line.mid(1, close - 1));
        return a;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return a;
    a.tipo = Tipo::Clave;
    a.nombre = recortar(line.left(eq));
    QString v = recortar(line.mid(eq + 1));
    if (v.size() > 1 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    a.valor = v;
    return a;
}

bool mismoNombre(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QList<Linea> partirLineas(const QByteArray& data)
{
    QList<Linea> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype nl = data.indexOf('\n', start);
        if (nl < 0) {
            lines.append({data.mid(start), {}});
            break;
        }
        const bool crlf = nl > start && data.at(nl - 1) == '\r';
        lines.append({data.mid(start, nl - start - (crlf ? 1 : 0)), crlf ? QByteArray("\r\n") : QByteArray("\n")});
        start = nl + 1;
    }
    return lines;
}

// Where a key lives: the index of its section's header line and of its own line (-1 when absent),
// and the index after which a new key of the section goes.
struct Lugar {
    int seccion = -1;
    int clave = -1;
    int ultima = -1;
};

Lugar buscar(const QList<Linea>& lines, const QString& section, const QString& key)
{
    Lugar l;
    const QString sec = recortar(section);
    const QString k = recortar(key);
    for (int i = 0; i < lines.size(); ++i) {
        const Analisis a = analizar(lines.at(i).texto);
        if (a.tipo == Tipo::Seccion) {
            if (l.seccion >= 0)
                break; // the first section of the name counts
            if (mismoNombre(a.nombre, sec))
                l.seccion = l.ultima = i;
            continue;
        }
        if (l.seccion < 0)
            continue;
        if (!recortar(cp1252::decode(lines.at(i).texto)).isEmpty())
            l.ultima = i;
        if (a.tipo == Tipo::Clave && l.clave < 0 && mismoNombre(a.nombre, k))
            l.clave = i;
    }
    return l;
}

bool leerIni(const QString& path, QByteArray& data)
{
    QFile f(path);
    if (!f.exists()) {
        data.clear();
        return true;
    }
    if (!f.open(QIODevice::ReadOnly))
        return false;
    data = f.readAll();
    return true;
}

bool guardar(const QString& path, const QList<Linea>& lines)
{
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || detail::soloLectura(info)))
        return false;
    QByteArray out;
    for (const Linea& l : lines)
        out += l.texto + l.fin;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(out) != out.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QByteArray finDeLinea(const QList<Linea>& lines)
{
    for (const Linea& l : lines) {
        if (!l.fin.isEmpty())
            return l.fin;
    }
    return QByteArrayLiteral("\r\n");
}

} // namespace

IniFile::IniFile(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A file named without a full path is looked for in the client folder, as the profile calls
    // looked in the Windows folder.
    if (QDir::isRelativePath(p))
        p = platform::folder(platform::Folder::Client) + QLatin1Char('/') + p;
    m_path = p;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue, int bufferSize) const
{
    return IniSnapshot(m_path).value(section, key, defaultValue, bufferSize);
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return IniSnapshot(m_path).contains(section, key);
}

QStringList IniFile::keys(const QString& section) const
{
    return IniSnapshot(m_path).keys(section);
}

namespace {

// Whether an entry may be written: a section and a key, no line break anywhere (it would start a
// line that a later read takes for a section or a key of its own).
bool escribible(const IniFile::Valor& v)
{
    if (recortar(v.seccion).isEmpty() || recortar(v.clave).isEmpty())
        return false;
    const auto partido = [](const QString& t) {
        return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n'));
    };
    return !partido(v.seccion) && !partido(v.clave) && !partido(v.valor);
}

// Writes the entry into the lines; false when they already held it byte for byte.
bool aplicar(QList<Linea>& lines, const QByteArray& eol, const IniFile::Valor& v)
{
    const Lugar l = buscar(lines, v.seccion, v.clave);
    if (l.clave >= 0) {
        // The key keeps its spelling and its line end; only the value changes.
        const QString old = cp1252::decode(lines.at(l.clave).texto);
        const QString name = recortar(old.left(old.indexOf(QLatin1Char('='))));
        const QByteArray linea = cp1252::encode(name + QLatin1Char('=') + v.valor);
        if (linea == lines.at(l.clave).texto)
            return false;
        lines[l.clave].texto = linea;
        return true;
    }
    const QByteArray entry = cp1252::encode(recortar(v.clave) + QLatin1Char('=') + v.valor);
    if (l.seccion >= 0) {
        if (lines[l.ultima].fin.isEmpty())
            lines[l.ultima].fin = eol;
        lines.insert(l.ultima + 1, {entry, eol});
    } else {
        if (!lines.isEmpty() && lines.last().fin.isEmpty())
            lines.last().fin = eol;
        lines.append({cp1252::encode(QLatin1Char('[') + recortar(v.seccion) + QLatin1Char(']')), eol});
        lines.append({entry, eol});
    }
    return true;
}

} // namespace

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    return setValues({{section, key, value}});
}

bool IniFile::setValues(const QList<Valor>& valores)
{
    for (const Valor& v : valores) {
        if (!escribible(v)) {
            // Written one by one, as that many setValue calls would: those before it are written.
            bool todos = true;
            for (const Valor& w : valores)
                todos = (escribible(w) && setValues({w})) && todos;
            return todos;
        }
    }
    QByteArray data;
    if (!leerIni(m_path, data))
        return false;
    QList<Linea> lines = partirLineas(data);
    const QByteArray eol = finDeLinea(lines);
    bool cambiado = false;
    for (const Valor& v : valores)
        cambiado = aplicar(lines, eol, v) || cambiado;
    if (!cambiado) {
        // The file already holds every byte it would be given: it is not rewritten (nor flushed to
        // disk again), but a file or folder that could not be written still says so.
        const QFileInfo info(m_path);
        return info.isFile() && !detail::soloLectura(info) && QFileInfo(info.absolutePath()).isWritable();
    }
    return guardar(m_path, lines);
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    QByteArray data;
    if (!leerIni(m_path, data))
        return false;
    QList<Linea> lines = partirLineas(data);
    const Lugar l = buscar(lines, section, key);
    if (l.clave < 0)
        return true;
    lines.removeAt(l.clave);
    return guardar(m_path, lines);
}


IniSnapshot::IniSnapshot(const QString& path)
    : m_path(IniFile(path).path())
{
    QByteArray data;
    if (!leerIni(m_path, data))
        return;
    int current = -1;
    for (const Linea& line : partirLineas(data)) {
        const Analisis a = analizar(line.texto);
        if (a.tipo == Tipo::Seccion) {
            // Only the first section of a name counts: the keys of a repeated one are passed over.
            const QString folded = a.nombre.toCaseFolded();
            if (m_index.contains(folded)) {
                current = -1;
            } else {
                current = static_cast<int>(m_sections.size());
                m_index.insert(folded, current);
                m_sections.append({a.nombre, {}, {}});
            }
        } else if (a.tipo == Tipo::Clave && current >= 0) {
            Section& s = m_sections[current];
            const QString folded = a.nombre.toCaseFolded();
            if (!s.values.contains(folded)) {
                s.values.insert(folded, a.valor);
                if (!a.nombre.isEmpty())
                    s.keys.append(a.nombre);
            }
        }
    }
}

const IniSnapshot::Section* IniSnapshot::find(const QString& section) const
{
    const auto it = m_index.constFind(recortar(section).toCaseFolded());
    return it == m_index.constEnd() ? nullptr : &m_sections.at(*it);
}

QString IniSnapshot::value(const QString& section, const QString& key, const QString& defaultValue, int bufferSize) const
{
    const int limit = qMax(0, bufferSize - 1);
    QString result = defaultValue;
    while (!result.isEmpty() && esBlanco(result.back()))
        result.chop(1);
    if (const Section* s = find(section)) {
        const auto it = s->values.constFind(recortar(key).toCaseFolded());
        if (it != s->values.constEnd())
            result = *it;
    }
    return result.left(limit);
}

bool IniSnapshot::contains(const QString& section, const QString& key) const
{
    const Section* s = find(section);
    return s && s->values.contains(recortar(key).toCaseFolded());
}

QStringList IniSnapshot::keys(const QString& section) const
{
    const Section* s = find(section);
    return s ? s->keys : QStringList();
}

bool IniSnapshot::hasSection(const QString& section) const
{
    return find(section) != nullptr;
}

QStringList IniSnapshot::sections() const
{
    QStringList names;
    for (const Section& s : m_sections)
        names.append(s.name);
    return names;
}

} // namespace kun
