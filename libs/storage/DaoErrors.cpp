// Engine error texts and the one table that maps SQLite failures to engine error numbers.
#include "DaoErrors.h"

#include <QHash>
#include <sqlite3.h>

namespace dao {

namespace {

// "|" marks where the name or detail goes.
const QHash<int, QString>& texts()
{
    // Built once, on the first call, and returned by reference, so the iterators that errorText()
    // and engineError() compare with cend() belong to the same table. The errReserved entry has to
    // stay, since engineError() falls back on it.
    static const QHash<int, QString> t = {
        {errReserved, QStringLiteral("Error reservado (|); no hay ningún mensaje para este error.")},
        {errNoCurrentRecord, QStringLiteral("No hay ningún registro activo.")},
        {errDuplicateKey,
         QStringLiteral("Los cambios solicitados en la tabla no se realizaron correctamente porque "
                        "crearían valores duplicados en el índice, clave principal o relación.")},
        {errFileNotFound, QStringLiteral("No se pudo encontrar el archivo '|'.")},
        {errDiskFull, QStringLiteral("No hay suficiente espacio en el disco.")},
        {errReadOnly, QStringLiteral("No se puede actualizar. La base de datos o el objeto es de sólo lectura.")},
        {errDiskOrNetwork, QStringLiteral("Error de disco o de red.")},
        {errFileInUse, QStringLiteral("No se pudo usar '|'; el archivo ya está en uso.")},
        {errCannotOpenFile, QStringLiteral("El motor de base de datos no puede abrir el archivo '|'.")},
        {errTooFewParameters, QStringLiteral("Pocos parámetros. Se esperaba |.")},
        {errSelectInExecute, QStringLiteral("No se puede ejecutar una consulta de selección.")},
        {errSyntax, QStringLiteral("Error de sintaxis en la expresión de consulta '|'.")},
        {errTableNotFound,
         QStringLiteral("El motor de base de datos no puede encontrar la tabla o consulta de entrada '|'.")},
        {errUnknownInsertField,
         QStringLiteral("La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: '|'.")},
        {errInvalidSql, QStringLiteral("Instrucción SQL no válida.")},
        {errSqlSyntax, QStringLiteral("Error de sintaxis en la instrucción INSERT INTO.")},
        {errTextAfterStatement, QStringLiteral("Se encontraron caracteres después del final de la instrucción SQL.")},
        {errRelatedRecordsExist,
         QStringLiteral("No se puede eliminar o cambiar el registro porque la tabla '|' contiene registros relacionados.")},
        {errRelatedRecordRequired,
         QStringLiteral("No se puede agregar o cambiar el registro porque se necesita un registro relacionado en la tabla '|'.")},
        {errDatabaseExists, QStringLiteral("La base de datos '|' ya existe.")},
        {errLocked, QStringLiteral("No se pudo actualizar; bloqueado actualmente.")},
        {errInvalidOperation, QStringLiteral("Operación no válida.")},
        {errItemNotFound, QStringLiteral("No se encontró el elemento en esta colección.")},
        {errFieldRequired, QStringLiteral("El campo '|' no puede contener un valor nulo.")},
        {errValidationRule, QStringLiteral("Uno o más valores han sido prohibidos por la regla de validación.")},
        {errUnrecognizedFormat, QStringLiteral("Formato de base de datos '|' no reconocido.")},
        {errHeldExclusively,
         QStringLiteral("No se puede abrir la base de datos '|': otro usuario la tiene abierta de forma exclusiva, "
                        "o la tiene abierta y no se puede abrir de forma exclusiva.")},
        {errQueryTooComplex, QStringLiteral("La consulta es demasiado compleja.")},
        {errObjectInvalid, QStringLiteral("Objeto no válido o ya no está definido.")},
        {errTypeMismatch, QStringLiteral("No coinciden los tipos de datos en la expresión de criterios.")},
    };
    return t;
}

// Takes the text by value, so the replacements change a copy and the table keeps its placeholders.
// With keepDetail false the detail is ignored.
QString fill(QString text, const QString& detail, bool keepDetail)
{
    if (text.contains(QLatin1Char('|'))) {
        if (keepDetail)
            return text.replace(QLatin1Char('|'), detail);
        // No name to put in: drop the placeholder with its quotes and the blank before it.
        text.replace(QStringLiteral(" '|'"), QString());
        // The longer forms go before the bare mark, otherwise empty quotes or brackets would be
        // left behind. "Error reservado (|); no hay" becomes "Error reservado; no hay".
        text.replace(QStringLiteral(" (|)"), QString());
        text.replace(QStringLiteral(" |"), QString());
        return text.replace(QLatin1Char('|'), QString());
    }
    // A text without a placeholder still shows its detail, after the full stop: "Ventas" with
    // errNoCurrentRecord gives "No hay ningún registro activo. (Ventas)".
    if (keepDetail && !detail.isEmpty())
        return text + QStringLiteral(" (") + detail + QLatin1Char(')');
    return text;
}

} // namespace

QString errorText(int number)
{
    const auto it = texts().constFind(number);
    // An unknown number gives a null string here, whereas engineError() gives the reserved text.
    return it == texts().cend() ? QString() : fill(*it, {}, false);
}

vb::Error engineError(int number, const QString& detail)
{
    const auto it = texts().constFind(number);
    // A number without an entry is shown inside the reserved text, as in "Error reservado
    // (99999);", and the caller's detail is dropped. For a known number an empty detail removes
    // the placeholder, so no empty quotes appear.
    const QString text = it == texts().cend() ? fill(texts().value(errReserved), QString::number(number), true)
                                              : fill(*it, detail, !detail.isEmpty());
    return vb::Error(number, text);
}

int mapSqliteError(int extendedCode, bool isDelete)
{
    // By SQLite's result codes only, extended codes first, then primary codes. A plain
    // SQLITE_ERROR says no more than that the statement is wrong: the layer finds what it lacks
    // from the statement itself (DaoDiagnosis.cpp) before it comes here.
    struct ByCode {
        int code;
        int number;
    };
    // The constraint kinds differ only above the low byte, so they have to be matched whole:
    // UNIQUE is 2067 and NOTNULL is 1299, and both reduce to 19, SQLITE_CONSTRAINT.
    static const ByCode extended[] = {
        {SQLITE_CONSTRAINT_PRIMARYKEY, errDuplicateKey},
        {SQLITE_CONSTRAINT_UNIQUE, errDuplicateKey},
        {SQLITE_CONSTRAINT_ROWID, errDuplicateKey},
        {SQLITE_CONSTRAINT_NOTNULL, errFieldRequired},
        {SQLITE_CONSTRAINT_CHECK, errValidationRule},
        {SQLITE_READONLY_DBMOVED, errReadOnly},
    };
    // The SQLITE_CONSTRAINT entry catches the constraint codes that have no entry of their own
    // above, such as SQLITE_CONSTRAINT_TRIGGER.
    static const ByCode primary[] = {
        {SQLITE_ERROR, errSyntax},
        {SQLITE_CONSTRAINT, errValidationRule},
        {SQLITE_BUSY, errLocked},
        {SQLITE_LOCKED, errLocked},
        {SQLITE_READONLY, errReadOnly},
        {SQLITE_CANTOPEN, errCannotOpenFile},
        {SQLITE_NOTADB, errUnrecognizedFormat},
        {SQLITE_CORRUPT, errUnrecognizedFormat},
        {SQLITE_FULL, errDiskFull},
        {SQLITE_IOERR, errDiskOrNetwork},
        {SQLITE_MISMATCH, errTypeMismatch},
        {SQLITE_RANGE, errTooFewParameters},
        {SQLITE_TOOBIG, errTypeMismatch},
    };

    // SQLite has one code for both sides of a broken foreign key, so the caller has to say whether
    // the statement was a delete. Deleting a parent that has children gives
    // errRelatedRecordsExist; inserting a child without its parent gives errRelatedRecordRequired.
    if (extendedCode == SQLITE_CONSTRAINT_FOREIGNKEY)
        return isDelete ? errRelatedRecordsExist : errRelatedRecordRequired;
    for (const auto& e : extended)
        if (e.code == extendedCode)
            return e.number;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, or 2 *
    // 256 + 5, which leaves 5, SQLITE_BUSY, and so errLocked. A code that is already primary stays
    // as it is.
    const int code = extendedCode & 0xff;
    for (const auto& p : primary)
        if (p.code == code)
            return p.number;
    // Codes in neither table end here, SQLITE_NOMEM for one, so the caller gets a number that has
    // a text.
    return errReserved;
}

} // namespace dao
