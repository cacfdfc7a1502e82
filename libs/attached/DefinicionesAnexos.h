// The definitions of the library's database follow the running program. The data folder's
// ANX10.MDB holds the documents and persons the user stored and, beside them, the definitions the
// library reads (objects, connections, screens, messages, print definitions, period texts, list
// queries). Those are the program's: whenever the file shipped in the program folder is not the
// one the data folder's definitions came from, they are replaced from it in one immediate
// transaction, the document tables kept with their rows and given the columns the shipped design
// adds. A stamp of the shipped file kept in the data folder's file tells the two apart.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace anx {

// The tables of the user's documents and persons: the only ones the library writes.
const QStringList& tablasDocumentos();

// Stamp of a shipped database: a hash of its bytes, in hex.
QString strHuellaDefiniciones(const QString& p_strEnvio);

// Brings the definitions of the database at p_strBD to those of the shipped file p_strEnvio when
// the stamp it keeps is not the shipped file's. True when it replaced them, false when they were
// the shipped ones already (another copy of the program may have just replaced them). A failure
// raises the storage layer's error and changes nothing.
bool booRenovarDefiniciones(const QString& p_strBD, const QString& p_strEnvio);

// For the tests: called with 0 once the stamp is found old, before the lock is taken, then inside
// the refresh's transaction after each of its steps, with the step's number from 1.
void setAlPasoRenovacion(std::function<void(int)> p_fn);

} // namespace anx
