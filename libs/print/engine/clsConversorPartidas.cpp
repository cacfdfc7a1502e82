/*
 * Converts box references between two numberings through a table built once in the constructor.
 * Each row is stored in two collections, one keyed by the provincial reference and one by the
 * common reference, so both directions use the same data. A lookup first copies its input to its
 * output, then tries the key with the exact sequence and after that the key standing for every
 * sequence. The lookups are const and swallow errors, so a reference without a row passes through
 * unchanged.
 */
#include "clsConversorPartidas.h"

#include "core/Error.h"
#include "platform/MsgBox.h"

#include <functional>

namespace giix {

// Both collections are created by their member initialisers, before this body runs and fills them.
clsConversorPartidas::clsConversorPartidas()
{
    CargarConversiones();
}

// The box keeps its sign: (-2308, 0) gives "K_-2308_0", and (6000, -1) gives "K_6000_K".
QString clsConversorPartidas::strClaveConversion(qint32 partida, qint32 secuencia)
{
    QString clave = QStringLiteral("K_") + QString::number(partida);
    if (secuencia >= 0)
        clave += QLatin1Char('_') + QString::number(secuencia);
    else
        clave += QStringLiteral("_K");
    return clave;
}

void clsConversorPartidas::CargarConversiones()
{
    const QString vacio;
    // Only the sequence changes in these ranges: 0 becomes 1 here, while the ranges from 1800 and
    // 2000 turn 1 into 0.
    for (qint32 n = 1700; n <= 1707; ++n)
        AgregarConversion(n, 0, vacio, n, 1, vacio, vacio, true);
    for (qint32 n = 1800; n <= 1813; ++n)
        AgregarConversion(n, 1, vacio, n, 0, vacio, vacio, true);
    // Every third box from 1814 on is not generated.
    for (qint32 n = 1814; n <= 1975; ++n)
        AgregarConversion(n, 1, vacio, n, 0, vacio, vacio, (n - 1814) % 3 != 0);
    // 1814, 1817, 1820 and so on get false. They still convert like their neighbours; only the
    // generated flag differs.
    for (qint32 n = 2000; n <= 2011; ++n)
        AgregarConversion(n, 1, vacio, n, 0, vacio, vacio, true);
    // Ten groups of five provincial boxes fold into the five common boxes 2320-2324; the group
    // number becomes the common sequence.
    for (qint32 n = 2320; n <= 2369; ++n)
        AgregarConversion(n, 0, vacio, 2320 + (n - 2320) % 5, 1 + (n - 2320) / 5, vacio, vacio, true);
    // A row for every sequence: the box changes and the caller's sequence is kept, so (-5249, 3)
    // becomes (6605, 3).
    AgregarConversion(-5249, -1, vacio, 6605, -1, vacio, vacio, true);
    // Three provincial boxes share common box 1710 and are told apart by sequence, so (1710, 2)
    // leads back to -2309. A sequence such as 4 has no row and stays as it is.
    AgregarConversion(-2308, 0, vacio, 1710, 1, vacio, vacio, true);
    AgregarConversion(-2309, 0, vacio, 1710, 2, vacio, vacio, true);
    AgregarConversion(-2310, 0, vacio, 1710, 3, vacio, vacio, true);
    // Box and sequence are unchanged by these rows; they exist for the type, "TX" on one side and
    // "ENT" on the other, and for the substitute value.
    for (qint32 n : {6000, 6100, 6200, 6300, 6400, 6470, 6474, 6475, 6530, 6533, 6534, 4035, 4004, 4014, 4023})
        AgregarConversion(n, -1, QStringLiteral("TX"), n, -1, QStringLiteral("ENT"), QStringLiteral("0000"), true);
    for (qint32 n : {3576, 3573})
        AgregarConversion(n, -1, QStringLiteral("TX"), n, -1, QStringLiteral("ENT"), QStringLiteral("99"), true);
}

void clsConversorPartidas::AgregarConversion(qint32 npOrvalia, qint32 nsOrvalia, const QString& tpOrvalia,
                                             qint32 npComun, qint32 nsComun, const QString& tpComun,
                                             const QString& vecComun, bool generable)
{
    // Each failing step is shown and the remaining ones still run.
    auto paso = [](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbInformation,
                             QStringLiteral("AgregarConversion"));
        }
    };
    // One row object serves both collections, so a change to it would show in both directions.
    auto fila = kv::Collection::create();
    paso([&] {
        fila->add(npOrvalia, QStringLiteral("NP_ORVALIA"));
        fila->add(nsOrvalia, QStringLiteral("NS_ORVALIA"));
        fila->add(tpOrvalia, QStringLiteral("TP_ORVALIA"));
        fila->add(npComun, QStringLiteral("NP_COMUN"));
        fila->add(nsComun, QStringLiteral("NS_COMUN"));
        fila->add(tpComun, QStringLiteral("TP_COMUN"));
        fila->add(vecComun, QStringLiteral("VEC_COMUN"));
        fila->add(generable, QStringLiteral("GENERABLE_ORVALIA"));
    });
    // The two insertions are separate steps, so an error in the provincial index does not keep the
    // row out of the common one.
    paso([&] { colConversionesOrvalia->add(fila, strClaveConversion(npOrvalia, nsOrvalia)); });
    paso([&] { colConversionesComun->add(fila, strClaveConversion(npComun, nsComun)); });
}

// Example: (2327, 0) gives box 2320 + 7 % 5 = 2322 and sequence 1 + 7 / 5 = 2. (6000, 5) matches
// only the row for every sequence and gives (6000, 5) with type "ENT" and substitute "0000".
void clsConversorPartidas::ConversionOrvalia_Comun(qint32 partidaOrvalia, qint32 secuenciaOrvalia,
                                                   qint32& partidaComun, qint32& secuenciaComun, QString& tipoComun,
                                                   QString& valorError) const
{
    partidaComun = partidaOrvalia;
    secuenciaComun = secuenciaOrvalia;
    try {
        const QString exacta = strClaveConversion(partidaOrvalia, secuenciaOrvalia);
        const QString todas = strClaveConversion(partidaOrvalia, -1);
        // The exact key wins over the general one. For a negative sequence the two keys are equal,
        // so the row's own -1 is returned.
        const bool porSecuencia = colConversionesOrvalia->contains(exacta);
        if (!porSecuencia && !colConversionesOrvalia->contains(todas))
            return;
        const kv::CollectionPtr fila = colConversionesOrvalia->collection(porSecuencia ? exacta : todas);
        partidaComun = fila->item(QStringLiteral("NP_COMUN")).toLong();
        // A row for every sequence holds -1, which must not replace the real sequence of the
        // caller.
        if (porSecuencia)
            secuenciaComun = fila->item(QStringLiteral("NS_COMUN")).toLong();
        tipoComun = fila->text(QStringLiteral("TP_COMUN"));
        valorError = fila->text(QStringLiteral("VEC_COMUN"));
    } catch (...) {
    }
}

// The reverse lookup: (2322, 2) returns to (2327, 0), and (1814, 0) gives (1814, 1) with generable
// false.
void clsConversorPartidas::ConversionComun_Orvalia(qint32 partidaComun, qint32 secuenciaComun,
                                                   qint32& partidaOrvalia, qint32& secuenciaOrvalia,
                                                   QString& tipoOrvalia, bool& generable) const
{
    // Set before the lookup, so a reference without a row counts as generated. tipoOrvalia gets no
    // such default and keeps the caller's value.
    generable = true;
    partidaOrvalia = partidaComun;
    secuenciaOrvalia = secuenciaComun;
    try {
        const QString exacta = strClaveConversion(partidaComun, secuenciaComun);
        const QString todas = strClaveConversion(partidaComun, -1);
        const bool porSecuencia = colConversionesComun->contains(exacta);
        if (!porSecuencia && !colConversionesComun->contains(todas))
            return;
        const kv::CollectionPtr fila = colConversionesComun->collection(porSecuencia ? exacta : todas);
        partidaOrvalia = fila->item(QStringLiteral("NP_ORVALIA")).toLong();
        if (porSecuencia)
            secuenciaOrvalia = fila->item(QStringLiteral("NS_ORVALIA")).toLong();
        generable = fila->item(QStringLiteral("GENERABLE_ORVALIA")).toBool();
        tipoOrvalia = fila->text(QStringLiteral("TP_ORVALIA"));
    } catch (...) {
    }
}

} // namespace giix
