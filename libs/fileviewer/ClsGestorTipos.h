// ClsGestorTipos: the viewer's record types (parents in collective and individual files, the
// collective-only flag, the labelling field, the description) loaded from
// <strNombre>_REGISTROS_TRATABLES, and the key of the tree node last inserted per type.
#pragma once

#include "DaoDatabase.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace visor {

// One row of the record-type table.
struct ClsTipo {
    QString strTipo;
    QString strTipoPadreIndividual;
    QString strTipoPadreColectivo;
    QString strCampoContenido;
    // The fields whose values a record shares with the record of its parent type it belongs to
    // (column CAMPOS_PADRE, names separated by commas; empty: the latest record of that type).
    QStringList lstCamposPadre;
    bool booExclusivoColectivas = false;
    QString strDescripcion;
    QString strUltimoValorIns;
};

// The loaded types keyed by their code, compared without regard to letter case.
class ColeccionTipos {
public:
    int count() const { return static_cast<int>(m_tipos.size()); }
    bool contains(const QString& codigo) const { return m_indice.contains(codigo.toCaseFolded()); }
    // The type under a code; runtime error 5 when the collection lacks it.
    ClsTipo& item(const QString& codigo);
    const ClsTipo& item(const QString& codigo) const;
    // Adds under the type's code; runtime error 457 when the code is loaded already.
    void add(const ClsTipo& tipo);
    const QList<ClsTipo>& tipos() const { return m_tipos; }

private:
    QList<ClsTipo> m_tipos;
    QHash<QString, int> m_indice;
};

class ClsGestorTipos {
public:
    // The file shown is a collective filing file: chooses the parent column.
    bool booFicheroColectivo = true;
    QString strNombre = QStringLiteral("VISOR");
    // "C" selects the Spanish descriptions, any other value the Basque ones.
    QString strIdioma = QStringLiteral("C");
    ColeccionTipos colTipos;

    // Loads the table into colTipos (added to what is there). False when the query fails (the
    // query's own box) or a row fails (a "Cargar" box per failing row; the first of two rows with
    // one code is kept).
    bool booCargar(const dao::DatabasePtr& p_Dtb);
    // Look-ups by code; a code colTipos lacks gives "" (False) after a box with the operation's title.
    QString strObtenerTipoPadre(const QString& p_strTipo);
    QString strObtenerCampoContenido(const QString& p_strTipo);
    QString strObtenerDescripcion(const QString& p_strTipo);
    bool booExclusivoColectivas(const QString& p_strTipo);
    // The key of the node last inserted for a type; a code colTipos lacks: "Actualizar Valor" box.
    QString strValorUltimaInsercion(const QString& p_strTipo);
    void setStrValorUltimaInsercion(const QString& p_strTipo, const QString& p_strValor);
    // Forgets the last-inserted key of every type (each load of a file starts from none).
    void LimpiarUltimasInserciones();
};

} // namespace visor
