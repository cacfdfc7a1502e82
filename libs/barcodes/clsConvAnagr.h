// The name code of a person's or an organisation's name: the name normalised (upper case,
// accents, stand-ins for Ñ, stray punctuation, abbreviated surnames and first names), Spanish
// particles dropped, and the leading letters of the first three words joined (4 + 3 + 1).
#pragma once

#include <QString>

namespace gdll {

class clsConvAnagr {
public:
    // Sets p_strAnagrama to the code, 0 to 8 characters. False when the normalised name is empty
    // (no box) or after a failure, shown in a box titled with the failing operation's name.
    bool booGenerarAnagrama(const QString& p_strNombreOrig, QString& p_strAnagrama) const;

    // The three name slots, each a word followed by a blank (or empty). False when the normalised
    // name is empty; the slots are then left as they were.
    bool booDescomponerNombre(const QString& nombre, QString& nombrePila, QString& apellido1, QString& apellido2) const;
    // Upper case, accents, stand-ins, control characters and slashes, abbreviations.
    QString strSustituirNombres(const QString& texto) const;
    // Accented letters replaced by their plain upper-case forms ("ñ" by "Ñ").
    QString strEquivalencias(const QString& texto) const;
};

} // namespace gdll
