// clsGesMsgDll: the in-memory message catalog of this library's dialogs. Each owner loads one table
// of numbered texts (Castilian and Basque) compiled into its code and reads texts by number,
// always with the Castilian text as the default; a missing text shows as "$" + the default.
#pragma once

#include "core/Collection.h"

#include <QString>

class QObject;

namespace gdll {

// One row of a message table: number, Castilian text, Basque text.
struct FilaMensaje {
    int numero;
    const char16_t* cas;
    const char16_t* eus;
};

class clsGesMsgDll {
public:
    // Language of the catalog: only "E" selects Basque when rows are stored.
    QString strIdioma = QStringLiteral("C");

    // Stores a text under "M" + the leading number of p_strCodigo. A repeated number shows its
    // error in a box titled "CargarMensaje" and keeps the first text.
    void CargarMensaje(const QString& p_strMensaje, const QString& p_strCodigo);
    // The text stored for the number, or "$" + the default. Never fails.
    QString strMensaje(qint32 p_lngCodigo, const QString& p_strMensajeDefecto) const;
    // Relabels every control of the form whose "Tag" property is "M" + a number (trimmed, any
    // case) and whose caption ("text", or "title" for frames) is not empty; the caption is the
    // default of the lookup. Errors on one control are ignored.
    void CargarMensajesFormulario(QObject* p_Form) const;

private:
    kv::CollectionPtr m_entradas;
};

// Stores the text of the catalog's language (Basque for exactly "E"); the table name is ignored.
void CargarMensaje(clsGesMsgDll& p_objGesMsg, const QString& p_strTabla, const QString& p_strCodigo,
    const QString& p_strCastellano, const QString& p_strEuskera);
// Stores a whole table row by row, in its order.
void CargarTabla(clsGesMsgDll& p_objGesMsg, const QString& p_strTabla, const FilaMensaje* p_filas, int p_intFilas);
// Redraws the frame of every list view of the form: no frame, then a single one.
void RefrescarBordesListas(QObject* p_Form);

} // namespace gdll
