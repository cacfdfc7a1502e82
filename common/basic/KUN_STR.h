// String functions ("Funciones generales de cadenas de caracteres").
#pragma once

#include "core/Collection.h"
#include "core/Variant.h"

#include <QString>
#include <QStringList>

namespace kun {

// Justification kinds and alignments of strJustificar.
enum JustificacionTipo : qint16 { jusTexto = 31, jusNumero = 33 };
enum JustificacionAlineacion : qint16 { jusIzquierda = 10, jusDerecha = 11, jusCentro = 12 };

// Splits text at the first separator into first and rest; false only for an empty text
// without separator. An empty separator means "|"; a longer one counts by its first character.
bool DividirCadena(const QString& text, QString separator, QString& first, QString& rest, bool trim = false);

// Splits a whole text into parts (emptied first); fills up with empty texts to a minimum count.
// With keyed true each part is added under its own text; a repeated part shows a box and is
// left out.
void DescomponerCadena(const QString& text, const QString& separator, kv::Collection* parts,
                       int minimumCount, bool trim, bool keyed);
// The same parts as a list of texts (never keyed), for callers that only read them.
QStringList lstDescomponerCadena(const QString& text, const QString& separator, int minimumCount, bool trim);
// How many parts lstDescomponerCadena gives without minimumCount, counted without copying them.
int lngContarPartes(const QString& text, const QString& separator, bool trim);

// True when every character is a digit 0-9; the empty text counts as digits.
bool booTodoDigitos(const QString& text);

// Brings a trimmed text to a width. Kind 33 (number) drops a leading sign, keeps the rightmost
// characters when cut and fills with "0"; every other kind keeps the leftmost and fills with
// blanks. Alignment 10 fills in front, 11 behind, 12 both (odd extra behind), others not at all.
// A negative width shows a box and gives the trimmed text.
QString strJustificar(const QString& text, qint16 kind, qint16 alignment, qint32 width);
// strJustificar with kind 31 (text).
QString strJustificarTexto(const QString& text, qint16 alignment, qint32 width);
kv::Variant varJustificarTexto(const QString& text, qint16 alignment, qint32 width);

// 1-based position of the last occurrence of the first character of `character`; 0 when absent
// or when `character` is empty.
qint32 strBurcarCaracterDesdeElFinal(const QString& text, const QString& character);

// The text between the first opening delimiter and the next closing one; "" when not found.
QString strExtraerTextoDelimitado(const QString& text, const QString& opening, const QString& closing);

// Strips leading, then trailing double quotes (trimming after each); other texts unchanged.
QString strQuitarComillas(const QString& text);

} // namespace kun
