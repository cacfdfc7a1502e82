// The print library's process log (ERR/INF lines kept by the caller and stored Base64-encoded) and
// three small helpers of the print engine: the test-build flag, the "NULL:" marker of print
// definitions and the drawing size carried in the names of temporary barcode bitmaps.
//
// Nothing here shows a box: failures leave the result as computed so far.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

// The library-wide log switch; off when the library is loaded. Lines are added only while it is on.
bool booLogHabilitado();
void EstablecerLogHabilitado(bool on);

// Adds "[ERR]:[tag]:" + message (with "[EJEC]:" before the message when runTime is set).
void AgregarErrorLog(const QString& mensaje, const QString& tag, kv::CollectionPtr& log, bool runTime);
// Adds "[INF]:[tag]:" + message.
void AgregarInformacionLog(const QString& mensaje, const QString& tag, kv::CollectionPtr& log);
// Adds every message of the collection, in order, as an error line without the run-time mark.
void AgregarErroresLog(const QString& tag, const kv::CollectionPtr& mensajes, kv::CollectionPtr& log);
// The common step: when the switch is on, creates the log if it is none and appends
// "[" + type (trimmed, upper-cased) + "]:[" + tag + "]:" + message.
void AgregarLineaLog(const QString& mensaje, const QString& tipo, const QString& tag, kv::CollectionPtr& log);

// The folder of the log files: the private system folder (in place of the library's own folder).
QString strCarpetaLog();
// Writes <log folder>/<name>.LOG: the lines with CR LF as cp1252 text, Base64-encoded in the
// program's own alphabet with line breaks, mode 0600. Written even for a none or empty log.
void GrabarFicheroLog(const kv::CollectionPtr& log, const QString& nombre);

// True for a test build (revision above 0).
bool booModoPruebas(int revision = TERCIO_REVISION);
// True when the text, trimmed and upper-cased, contains "NULL:".
bool booValorNulo(const QString& texto);
// True with the two numbers when the file name (no folder, no extension, trimmed, upper-cased)
// begins with "ZELBMPRBC" and has at least four "_" parts: the third and fourth parts' leading
// numbers. Otherwise false with both numbers 0.
bool booDescomponerNombreBMP(const QString& ruta, qint32& ancho, qint32& alto);

} // namespace giix
