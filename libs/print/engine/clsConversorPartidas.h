// clsConversorPartidas: the built-in table that converts a box reference (box number and
// sequence) between the provincial numbering of the print definitions and the numbering of the
// common transmission format, in both directions.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

class clsConversorPartidas : public kv::Object {
public:
    clsConversorPartidas();

    // Provincial to common. Without a row the references come back as given and the type and
    // substitute value keep what the caller passed in. Never fails.
    void ConversionOrvalia_Comun(qint32 partidaOrvalia, qint32 secuenciaOrvalia, qint32& partidaComun,
                                 qint32& secuenciaComun, QString& tipoComun, QString& valorError) const;
    // Common to provincial; the generated flag is true unless the row says otherwise.
    void ConversionComun_Orvalia(qint32 partidaComun, qint32 secuenciaComun, qint32& partidaOrvalia,
                                 qint32& secuenciaOrvalia, QString& tipoOrvalia, bool& generable) const;

    // "K_" + box, then "_" + sequence, or "_K" for a negative sequence (every sequence).
    static QString strClaveConversion(qint32 partida, qint32 secuencia);

private:
    void CargarConversiones();
    void AgregarConversion(qint32 npOrvalia, qint32 nsOrvalia, const QString& tpOrvalia, qint32 npComun,
                           qint32 nsComun, const QString& tpComun, const QString& vecComun, bool generable);

    kv::CollectionPtr colConversionesOrvalia = kv::Collection::create();
    kv::CollectionPtr colConversionesComun = kv::Collection::create();
};

} // namespace giix
