// Error numbers of the database engine and their texts; SQLite failures mapped to them.
#pragma once

#include "core/Error.h"

#include <QString>

namespace dao {

// Engine error numbers the system knows (the original engine's numbering).
enum EngineError : int {
    errNoCurrentRecord = 3021,
    errDuplicateKey = 3022,
    errFileNotFound = 3024,
    errReadOnly = 3027,
    errFileInUse = 3045,
    errCannotOpenFile = 3051,
    errTooFewParameters = 3061,
    errSelectInExecute = 3065,
    errSyntax = 3075,
    errTableNotFound = 3078,
    errUnknownInsertField = 3127,
    errSqlSyntax = 3134,
    errTextAfterStatement = 3142,
    errRelatedRecordsExist = 3200,
    errDatabaseExists = 3204,
    errRelatedRecordRequired = 3201,
    errLocked = 3218,
    errItemNotFound = 3265,
    errFieldRequired = 3314,
    errValidationRule = 3317,
    errUnrecognizedFormat = 3343,
    errHeldExclusively = 3356,
    // A statement the engine refuses as too long or too deeply nested.
    errQueryTooComplex = 3360,
    errTypeMismatch = 3464,
    errReserved = 3000,
    errDiskFull = 3026,
    errDiskOrNetwork = 3043,
    errInvalidSql = 3129,
    errInvalidOperation = 3219,
    errObjectInvalid = 3420,
};

// The standard Spanish text of an engine error number (without names filled in); "" when unknown.
QString errorText(int number);

// An engine error as thrown by the layer: the number and its text, with the name or detail it is
// about put in (a path, a table, SQLite's own words for a syntax error).
vb::Error engineError(int number, const QString& detail = {});

// Maps a SQLite result code (extended or primary) to an engine error number, by the code alone.
// The statement kind tells a foreign-key failure on DELETE (3200) from one on INSERT/UPDATE (3201).
int mapSqliteError(int extendedCode, bool isDelete);

} // namespace dao
