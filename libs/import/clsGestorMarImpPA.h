// clsGestorMarImpPA: the import marks of a write database (table MARCAS_IMPORTACION, one
// identifier per filer that came in by import) and the marks file of a filing run.
#pragma once

#include "DaoDatabase.h"

#include <QString>

namespace gimp {

// Holds no state: every operation works on the database it is given. Identifiers are trimmed and
// upper-cased before use and go into statements as bound values. A refused statement answers
// false without a message; other failures show a box titled by the operation.
class clsGestorMarImpPA {
public:
    // Marks the identifier once (a blank one: nothing, true).
    bool booMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb);
    // Removes the identifier's mark or, with the flag, every mark that begins with it (compared
    // character by character: no wildcards). A blank identifier: nothing, true.
    bool booDesMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb,
                      bool p_booTodosLosQueComiencenPor = false);
    // True when the identifier is marked (a blank one never is).
    bool booMarcado(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb);
    // Makes sure the table with its column exists, and its index on the column; a table without
    // the column is dropped only when the user agrees.
    bool booComprobarBD(const dao::DatabasePtr& p_Dtb);
    // Writes the marks in ascending order, one per CR LF line (cp1252), to the marks file and its
    // path under [ZEL] FicheroMarcasImportacion of the parameter file.
    bool booGenerarFicheroMarcas(const dao::DatabasePtr& p_Dtb, const QString& p_strFicheroMarcas,
                                 const QString& p_strFicheroParametros);
};

} // namespace gimp
