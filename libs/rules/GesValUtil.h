// Helpers shared by the rule files of the validation manager (not part of its interface).
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace gesval::detail {

inline const QString kNifProvisional = QStringLiteral("X0000000T");
// A name the rules ask the object manager for, as a text owning its buffer (a literal's text is
// not owned): the binding to the program's manager knows a text it holds again by its buffer.
inline QString nombrePropio(QStringView texto) { return texto.toString(); }
// Error of a text field holding a control character.
constexpr std::int32_t kErrorCaracteresDeControl = 9100;

// The runtime's numeric test of a text: blanks around, an optional sign, digits with at most
// one decimal point or comma, at least one digit.
bool esNumerico(const QString& texto);
// The runtime's conversion of a text to a 32-bit whole number (halves to even); a text that is
// not numeric is error 13, out of range error 6.
std::int32_t lngDeTexto(const QString& texto);
// True when the text holds a control character (U+0000-U+001F, U+007F-U+009F).
bool tieneCaracterDeControl(const QString& texto);
// True when the text is nothing but ASCII digits (or empty).
bool soloDigitos(const QString& texto);
// True when the text is nothing but "0" characters (or empty): the texts of ASCII digits whose
// value (the runtime's Val) is 0.
bool soloCeros(const QString& texto);
// Whether the texts are equal in capitals: vb::UCase(a) == vb::UCase(b).
bool igualesEnMayusculas(const QString& a, const QString& b);
// Words of a text split at blanks, runs of blanks counting as one.
int contarPalabras(const QString& texto);
// Row of a lookup list under a key: a missing list or key, or a row that is no collection, is
// a run-time error.
kv::Collection& fila(const kv::CollectionPtr& lista, const QString& clave);
// The same rows, held.
kv::CollectionPtr filaCompartida(const kv::CollectionPtr& lista, const QString& clave);
kv::CollectionPtr filaCompartida(const kv::CollectionPtr& lista, int posicion);
// Row of a lookup list at a position.
kv::Collection& fila(const kv::CollectionPtr& lista, int posicion);
// Description column handed back for a language: "DES_CAS" for "C", "DES_EUS" otherwise.
QString columnaDevuelta(const QString& idioma);
// Description column compared for a language: "DES_CAS" for "C", "DES_EUS" for "E", "" else.
QString columnaComparada(const QString& idioma);
// The description column of the other language: "DES_EUS" for "C", "DES_CAS" for "E", "" else.
// A name is valid in either language: data entered in one language file in the other.
QString columnaOtroIdioma(const QString& idioma);
// Whether a list's key is exactly "K_" followed by the number's text (kv::key(numero)).
bool claveNumerada(const QString& clave, int numero);

} // namespace gesval::detail
