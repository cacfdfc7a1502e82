// Common functions of the validators library: waiting, folders, texts, alignment, rounding, INI
// files, splitting, collections, OEM/ANSI conversion and text replacement.
#pragma once

#include "core/Collection.h"
#include "core/Currency.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace eg41::FuncionesBasicas {

// Sleeps the calling thread.
void Parar(std::int32_t p_lngMilliseconds);
// The temporary folder with its final "/".
QString strGetTempPath();
// The client-wide folder that stands in for the Windows folder (no final "/").
QString strGetWindowsDirectory();
// The private folder that stands in for the System folder (no final "/").
QString strGetSystemDirectory();
// The host name; "" when unknown.
QString strGetComputerName();
// Paths have no short form here: the path itself, "" when it is blank.
QString strGetShortFileName(const QString& p_strFileName);

// True when the text is empty once blanks (spaces only) are removed at both ends.
bool booStrVacio(const QString& p_strString);
// The path trimmed, "\" turned into "/", with a final "/" added unless present. The case is kept:
// upper-casing a path breaks it on a case-sensitive file system.
QString strAddBS(const QString& p_strPath);
// True when the path is not blank and names an existing file or folder; false on any error.
bool booExisteFile(const QString& p_strFile);
// OEM (code page 850) text to ANSI (code page 1252) and back, character for character; a
// character without an equivalent becomes "?".
QString strOemToAnsi(const QString& p_strOEM);
QString strAnsiToOem(const QString& p_strANSI);

// Replaces at most p_intVeces occurrences from the left (a negative count: all of them). The
// search goes on at the start of the inserted replacement, except that with a negative count a
// replacement that contains the searched text is skipped over, so the replacement always ends.
QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
    bool p_booCaseSensitive = true, std::int16_t p_intVeces = 1);
// Splits a line at a separator into p_strDestino (element 1 of the runtime's array is index 0
// here); returns the number of parts. A trailing separator adds no empty part; an empty line
// gives 0 with one empty element; a line longer than 32767 characters gives 0 and leaves the list
// as it was. An empty separator gives the whole line as one part.
std::int16_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino);

// Alignment of a number: the sign ("+" or "-" in front) stays in front; the rest is filled with
// the first character of the fill text or cut (right alignment keeps the rightmost characters).
QString strAlinNumeroDer(
    const QString& p_strNumero, std::int16_t p_intLong, const QString& p_strCarRelleno = QStringLiteral("0"));
QString strAlinNumeroIzq(
    const QString& p_strNumero, std::int16_t p_intLong, const QString& p_strCarRelleno = QStringLiteral("0"));
// Alignment of a text in a width; the text unchanged for a negative width or an empty fill.
QString strAlinCadenaIzq(
    const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaCen(
    const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno = QStringLiteral(" "));
QString strAlinCadenaDer(
    const QString& p_strCadena, std::int16_t p_longitud, const QString& p_strCarRelleno = QStringLiteral(" "));

double dblMax(double p_dblNumero1, double p_dblNumero2);
double dblMin(double p_dblNumero1, double p_dblNumero2);
// Rounds halves upwards for every sign (2.5 gives 3, -2.5 gives -2); a negative count of
// decimals rounds to tens, hundreds...; 0 on an overflow.
double dblRound(double p_dblNumero, std::int16_t p_intDecimales = 0);
// Truncates toward minus infinity at the decimals.
double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales = 0);
// dblRound in currency arithmetic (the scale keeps at most four decimals); 0 on an error.
kv::Currency curRound(kv::Currency p_curNumero, std::int16_t p_intDecimales = 0);

// The key names of an INI section, in file order; returns their number (0 for a missing section).
std::int16_t INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion, QStringList& p_strEntradas);
// The value of a key (cut to 254 characters), or the default when the key is absent.
QString INI_strLeerString(
    const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada, const QString& p_strDefecto);
// Writes a value; non-zero when written, 0 on failure.
std::int16_t INI_intEscribirString(
    const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada, const QString& p_strValor);

// Removes every item; returns how many there were (0 for a missing collection).
std::int32_t lngClearColeccion(kv::Collection* p_col);
// As lngClearColeccion, then releases the caller's reference.
std::int32_t lngBorrarColeccion(kv::CollectionPtr& p_col);

} // namespace eg41::FuncionesBasicas
