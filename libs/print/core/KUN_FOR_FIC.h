// KUN_FOR_FIC: fixed-width record formats held in memory as nested keyed collections (a format
// holds records, a record holds fields); record texts built, recognised and taken apart with them;
// byte ranges copied out of a file.
//
// Every operation traps its failures: it shows the failure's description in an information box
// titled with its own name and answers none (nullptr), "" or false. Nothing is raised.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace giix {

// Keys of the three levels.
namespace forfic {
inline const QString FTO_NOM = QStringLiteral("FTO_NOM");
inline const QString FTO_REGS = QStringLiteral("FTO_REGS");
inline const QString REG_NOM = QStringLiteral("REG_NOM");
inline const QString REG_CPOS = QStringLiteral("REG_CPOS");
inline const QString REG_CPOS_TIPO = QStringLiteral("REG_CPOS_TIPO");
inline const QString REG_LONGITUD = QStringLiteral("REG_LONGITUD");
inline const QString CPO_NOM = QStringLiteral("CPO_NOM");
inline const QString CPO_TIP = QStringLiteral("CPO_TIP");
inline const QString CPO_LON = QStringLiteral("CPO_LON");
inline const QString CPO_VAL = QStringLiteral("CPO_VAL");
inline const QString CPO_DEFINE_TIPO = QStringLiteral("CPO_DEFINE_TIPO");
inline const QString POS_INI = QStringLiteral("POS_INI");
inline const QString POS_FIN = QStringLiteral("POS_FIN");
} // namespace forfic

using kv::CollectionPtr;

// A new format (name upper-cased and trimmed) with an empty record list.
CollectionPtr colNuevoFormato(const QString& nombre);
// A new record (name upper-cased and trimmed) with empty field lists.
CollectionPtr colNuevoRegistro(const QString& nombre);
// A new field; name, type and fixed value upper-cased and trimmed. With a record it is also added
// to it; none when that fails.
CollectionPtr colNuevoCampo(const QString& nombre, const QString& tipo, std::int32_t longitud,
                            const QString& valor, bool defineTipo, const CollectionPtr& registro);

// The record list of a format, the fields of a record, its type-defining fields; none (after a box
// with the application's title) when missing.
CollectionPtr colRegistrosFormato(const CollectionPtr& formato);
CollectionPtr colCamposRegistro(const CollectionPtr& registro);
CollectionPtr colCamposTipoRegistro(const CollectionPtr& registro);
// The record of a format by name (upper-cased and trimmed); none after a box when missing.
CollectionPtr colObtenerRegistro(const CollectionPtr& formato, const QString& nombre);

bool booAgregarRegistro(const CollectionPtr& formato, const CollectionPtr& registro);
bool booAgregarCampo(const CollectionPtr& registro, const CollectionPtr& campo);

// The record text from a value collection keyed by field name.
QString strGenerarRegistro(const CollectionPtr& registro, const CollectionPtr& valores);
// The value fitted to the field: "NUM" keeps its digits, the rightmost w, "0"-filled on the left;
// other types are trimmed, the leftmost w, blank-filled on the right; w <= 0 leaves it unfitted.
QString strValorCampo(const CollectionPtr& campo, const QString& valor);
// The first record of the format whose type fields hold their fixed values; its name goes to
// nombre (left alone when none matches).
bool booIdentificarRegistro(const CollectionPtr& formato, const QString& registro, QString& nombre);
// The trimmed text of every field of the record, keyed by field name.
CollectionPtr colValoresRegistro(const QString& registro, const CollectionPtr& formatoRegistro);
QString strExtraerCampoRegistro(const QString& registro, const CollectionPtr& campo);
// Stores POS_INI, POS_FIN of every field and REG_LONGITUD of every record (once only).
void ObtenerValoresCalculados(const CollectionPtr& formato);

// Copies `longitud` bytes from the 1-based `posicion` of a file into a text (one character per
// byte) or, with aFichero, into a file (a new "ZEL" temporary file when destino is empty). A
// missing source, or a range outside the file, fails with a box and copies nothing.
bool booExtraerCadenadeFichero(const QString& origen, std::int32_t posicion, std::int32_t longitud,
                               QString& destino, bool& aFichero);

} // namespace giix
