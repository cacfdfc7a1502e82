// The print module's message texts: rows of a message table of its own database (CODIGO, TIPO,
// DES_CAS, DES_EUS) looked up by code and type in the run's language.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QString>
#include <memory>

namespace pm {

// The loaded rows, keyed "K_" + type + "_" + code (both trimmed and upper-cased).
class clsTablaMensajes {
public:
    QString strCampoCas = QStringLiteral("DES_CAS");
    QString strCampoEus = QStringLiteral("DES_EUS");

    void Clear();
    // Adds a row under its key; a key already present is refused (box "Agregar Mensaje").
    bool booAgregarMensaje(const QString& p_strTipoMensaje, const QString& p_strCodigoMensaje,
                           const kv::CollectionPtr& p_Mensaje);
    // The language column's text of a row, untrimmed; a missing row or column shows the
    // "Mensaje" warning and gives "".
    QString strMensaje(const QString& p_strTipo, const QString& p_strCodigo, const QString& p_strIdioma) const;

    static QString strClaveMensaje(const QString& tipo, const QString& codigo);

private:
    kv::CollectionPtr m_filas = kv::Collection::create();
};

class clsGestorMensajes {
public:
    // Loads every row of a table ("SELECT * ... ORDER BY [CODIGO]"); true when all were added.
    bool booCargarMensajes(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);
    // The trimmed text of a message; "E" (in any case, with blanks) is Basque, anything else
    // Spanish. "" when not found.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma) const;

private:
    clsTablaMensajes m_tabla;
};

} // namespace pm
