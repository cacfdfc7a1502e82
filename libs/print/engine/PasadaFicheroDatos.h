// One pass over the common-format data file: its lines are read in turn and the new content is
// written to a file beside it, which replaces the data file only when the pass is confirmed. A
// pass that fails, or is dropped unconfirmed, leaves the data file as it was.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace giix {

class PasadaFicheroDatos {
public:
    // Opens the data file and the new file; a runtime error when either cannot be opened.
    explicit PasadaFicheroDatos(const QString& ruta);

    // The next line without its line end; false at the end of the file.
    bool booLeer(QByteArray& linea);
    // Appends bytes to the new file; a runtime error when the write fails.
    void Escribir(const QByteArray& bytes);
    // Replaces the data file by the new file; a runtime error when that fails.
    void Confirmar();

private:
    QFile m_entrada;
    QSaveFile m_salida;
};

} // namespace giix
