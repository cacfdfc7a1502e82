// The import-marks file: the identifiers of records that came in by import.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace gdll {

class clsGestorMarImpMI {
public:
    clsGestorMarImpMI();

    // Loads the marks file named by [ZEL] FicheroMarcasImportacion of the parameter file, replacing
    // the marks held. No key (or no parameter file) means no marks and true. A marks file that
    // cannot be read shows a box and gives false; a read error half way keeps the marks read.
    [[nodiscard]] bool booCargarFicheroMarcas(const QString& p_strFicheroParametros);
    // True when the identifier, trimmed and upper-cased, is marked.
    bool booMarcado(const QString& p_strID) const;
    // Adds one identifier (trimmed, upper-cased) in memory; blanks and repeats add nothing.
    void AgregarIdentificador(const QString& p_strID);

private:
    kv::CollectionPtr m_colMarcas;
};

} // namespace gdll
