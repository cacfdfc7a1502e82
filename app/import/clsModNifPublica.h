// clsModNifPublica: the change of a key field (a tax identifier) in one table of an open database,
// after the new value has been looked for in every registered table. It knows nothing of the
// declaration: its owner registers the tables, the person table and the question's texts.
#pragma once

#include "DaoDatabase.h"
#include "core/Variant.h"

#include <QList>
#include <QPair>
#include <QString>

namespace tercio {

class clsModNifPublica {
public:
    // First and last lines of the question asked when the new value is already in use.
    QString strMSG_NifCoincidente;
    QString strMSG_DeseaContinuar;
    // The person table (one row per tax id), its key field and its name field.
    QString strTablaPersonas;
    QString strCampoNifPersonas;
    QString strCampoNombrePersonas;

    // Changes p_strCampoNif of p_strTabla from the old value to the new one (only the rows whose
    // p_strCampo holds p_varValor when that field is given). When the new value is already in use
    // under a name the user is asked first (Yes sets p_booExistente; No or Cancel answer false
    // with an empty message and nothing changed). Then, in one savepoint, a person row left
    // behind under an unused new value is deleted, the moved rows lose the mark p_varValorErrorNif
    // of p_strCampoMarcaError when one of them carries it, and a new value without person row
    // gets a copy of the old one (3201, then the update once more). On any failure the database
    // is left as it was and p_strMensaje holds p_strMensajeDup (duplicate key), the database's
    // description, or nothing when there is nothing to show. No box of its own but the question.
    bool booModificacionNif(const QString& p_strTabla, const QString& p_strCampoNif, const QString& p_strMensajeDup,
        const QString& p_strNifAnterior, const QString& p_strNifNuevo, const dao::DatabasePtr& p_Dtb,
        QString& p_strMensaje, bool p_booTMP1, bool p_booTMP2, bool p_booTMP3, const QString& p_strCampo,
        const kv::Variant& p_varValor, const QString& p_strCampoMarcaError, const kv::Variant& p_varValorErrorNif,
        bool& p_booExistente);
    // Copies the person row of p_strNif under p_strNifNuevo, with its columns as they are stored.
    // False, writing nothing and showing nothing, when there is no such row; another failure shows
    // its description (information icon, empty title) and answers false.
    bool booDuplicarRegistro(const dao::DatabasePtr& p_Dtb, const QString& p_strNif, const QString& p_strNifNuevo);
    // Registers a table and field that hold tax ids (looked in, in registration order).
    bool booAgregarTabla(const QString& p_strTabla, const QString& p_strCampoNif);

    const QList<QPair<QString, QString>>& tablas() const { return m_colTablas; }

private:
    QList<QPair<QString, QString>> m_colTablas;
};

} // namespace tercio
