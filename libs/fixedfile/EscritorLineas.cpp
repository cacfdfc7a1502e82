// Line-by-line writing of text files in cp1252.
#include "EscritorLineas.h"

#include "core/cp1252.h"

namespace gfic {

namespace {

// Writes cp1252 lines with each break held back until the next line or the close, so lines a and b
// give "a", CR LF, "b" and the closing call decides on the last break.
const QByteArray kSalto = QByteArrayLiteral("\r\n");

} // namespace

bool EscritorLineas::booAbrir(const QString& fichero)
{
    m_lineas = 0;
    if (m_fichero.isOpen())
        m_fichero.close();
    m_fichero.setFileName(fichero);
    return m_fichero.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool EscritorLineas::booEscribir(const QString& linea)
{
    if (!m_fichero.isOpen())
        return false;
    if (m_lineas > 0 && m_fichero.write(kSalto) != kSalto.size())
        return false;
    const QByteArray bytes = cp1252::encode(linea);
    if (m_fichero.write(bytes) != bytes.size())
        return false;
    ++m_lineas;
    return true;
}

bool EscritorLineas::booCerrar(bool sinSaltoL)
{
    if (!m_fichero.isOpen())
        return false;
    bool ok = true;
    // A file without lines stays empty whatever sinSaltoL says.
    if (m_lineas > 0 && !sinSaltoL)
        ok = m_fichero.write(kSalto) == kSalto.size();
    // Flush comes first in the condition so that it runs even after a failed break.
    ok = m_fichero.flush() && ok;
    m_fichero.close();
    return ok && m_fichero.error() == QFileDevice::NoError;
}

} // namespace gfic
