// Writes text lines to a file as they are built, so that a file of any number of lines never
// needs them all in memory: each line in cp1252, each followed by CR LF (the last one may go
// without).
#pragma once

#include <QFile>
#include <QString>

namespace gfic {

class EscritorLineas {
public:
    // Creates the file, or empties it when it exists; false when it cannot be opened.
    bool booAbrir(const QString& fichero);
    // Writes one line; its line break is written before the next line or by booCerrar. False
    // when the file is not open or the write failed.
    bool booEscribir(const QString& linea);
    // Ends the last line (without its break when sinSaltoL) and closes the file; false when
    // anything could not be written.
    bool booCerrar(bool sinSaltoL = false);
    // Lines written so far.
    qint64 lngLineas() const { return m_lineas; }

private:
    QFile m_fichero;
    qint64 m_lineas = 0;
};

} // namespace gfic
