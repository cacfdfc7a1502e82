/*
 * Reads the data file through one handle while the new content gathers in a QSaveFile on the same
 * path; both open in the constructor, and Confirmar ends the pass.
 */
#include "PasadaFicheroDatos.h"

#include "LineasFormatoComun.h"
#include "core/Error.h"

namespace giix {

PasadaFicheroDatos::PasadaFicheroDatos(const QString& ruta) : m_entrada(ruta), m_salida(ruta)
{
    // With no fallback, opening fails if the temporary file cannot be created, rather than writing
    // straight over the file being read.
    m_salida.setDirectWriteFallback(false);
    if (!m_entrada.exists())
        throw vb::Error(vb::errFileNotFound);
    if (!m_entrada.open(QIODevice::ReadOnly))
        throw vb::Error(vb::errPathFileAccess, m_entrada.errorString());
    if (!m_salida.open(QIODevice::WriteOnly))
        throw vb::Error(vb::errPathFileAccess, m_salida.errorString());
}

bool PasadaFicheroDatos::booLeer(QByteArray& linea)
{
    if (m_entrada.atEnd())
        return false;
    linea = fc::sinFinLinea(m_entrada.readLine());
    return true;
}

void PasadaFicheroDatos::Escribir(const QByteArray& bytes)
{
    if (m_salida.write(bytes) != bytes.size())
        throw vb::Error(vb::errIo, m_salida.errorString());
}

void PasadaFicheroDatos::Confirmar()
{
    // Windows will not replace a file that is still open, so the input closes before the commit.
    m_entrada.close();
    if (!m_salida.commit())
        throw vb::Error(vb::errIo, m_salida.errorString());
}

} // namespace giix
