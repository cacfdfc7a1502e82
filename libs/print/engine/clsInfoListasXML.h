// clsInfoListasXML: the boxes of printed lists, kept aside while a document prints and put in
// place of their list bookmarks when the common-format data file is completed. Sequences are
// renumbered by runs (a list's total boxes keep theirs); the TFI list is regrouped into entries of
// data boxes and administrator boxes first.
#pragma once

#include "core/Collection.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace giix {

class clsInfoListasXML {
public:
    // The box number of an administrator box of the TFI list.
    static constexpr qint32 kPartidaAdministrador = 4174;

    // True when the list (id trimmed, upper-cased) has data. Never reports.
    bool booListaRegistrada(const QString& lista) const;
    // Appends one box (its eight lines, five of them keyed) to a list, registering the list on
    // first use. The collection itself is kept, not a copy. False after a box.
    bool booAgregarDatosLista(const QString& lista, const kv::CollectionPtr& datos);
    // Rewrites the data file with each list's boxes in place of its bookmark line; a processed list
    // is forgotten. bd names the print-definitions database holding the total boxes. With no list
    // registered the file is not touched. False after a box; the file is then left as it was.
    bool booGenerarDatosListas(const QString& ficheroDatosFtoComun, const QString& bd);

    // The boxes of a registered list, in order (empty for an unknown list).
    QList<kv::CollectionPtr> colDatosLista(const QString& lista) const;

    // Renumbers a list's sequences by runs of equal printed sequence; boxes whose number is in
    // totales keep theirs. False when a box could not be read (after a box; the others go on).
    static bool booRecalcularNumerosSecuencia(const QList<kv::CollectionPtr>& lista, const QSet<qint64>& totales);
    // Regroups the TFI list into entries: a run of data boxes and the administrator run that
    // follows it; entries with the same data values merge; data boxes take the entry's number,
    // administrators number.k.
    static void GenerarDatosListaTFI(QList<kv::CollectionPtr>& lista);

private:
    // The box numbers of MI_TOTALES_ANEXOS1_2, read once per run; a failed read counts as none.
    const QSet<qint64>& totales(const QString& bd);

    QHash<QString, QList<kv::CollectionPtr>> colListas;
    QStringList colIdListas;
    std::optional<QSet<qint64>> m_totales;
};

} // namespace giix
