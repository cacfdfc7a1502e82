// clsGenerarAyuda: places the help pages delivered flat as numbered data files. The list
// "_html/ayuda.txt" gives, line by line, the sub-folder and file name of page i, whose content is
// "_html/AyudaNNN.dat"; after a good distribution a copy of the list ("_html/ayudalog.txt") marks
// it done. The list and the data files are read from the install folder; the pages and the mark
// are written under the writable program folder.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace tercio {

class clsGenerarAyuda {
public:
    // Folders holding "_html" (default: the install folder to read, the writable program folder to
    // write).
    explicit clsGenerarAyuda(const QString& p_strCarpetaOrigen = QString(), const QString& p_strCarpetaDestino = QString());

    // Places the pages unless the done mark exists; with p_booBorrar set an earlier distribution is
    // redone. Errors are shown (title "Distribuir Ayuda") and never reach the caller.
    void DistribuirAyuda(bool p_booBorrar);

private:
    bool booRecuperarFicheros(const QString& p_strLista, const QString& p_strMarca);
    void RecomponerFicheros();

    QString m_strOrigen;   // "_html" of the install folder
    QString m_strDestino;  // "_html" of the writable program folder
    kv::CollectionPtr m_colEntradas = kv::Collection::create();
};

} // namespace tercio
