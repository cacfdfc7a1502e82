// clsGesMSG: a component's own message table (code, Spanish text, Basque text) held in memory,
// texts by code in the current language, and the labelling of a window's caption, control
// captions and tooltips from codes in their Tag and ToolTipText.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QString>

class QWidget;

namespace forms {

class clsGesMSG {
public:
    clsGesMSG();

    // "C" Spanish or "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // The catalogue: per code (without regard to case) a record with the texts under "C" and "E".
    kv::CollectionPtr colMensajes;
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strCampoCas = QStringLiteral("DES_CAS");
    QString strCampoEus = QStringLiteral("DES_EUS");
    QString strTabla = QStringLiteral("MENSAJES");

    // Loads the whole table, replacing the catalogue. False when the query fails or a code repeats
    // (the rows before it stay); the box names the failure.
    bool booCargar(const dao::DatabasePtr& p_Dtb);
    // The text in the current language; "" after a "No se pudo encontrar el mensaje" box.
    QString strMensaje(const QString& p_strCodigo);
    // Labels the window: its caption from a code, each control's caption from the code in its Tag
    // (with the prefix "MSG:" in prefix mode), each tooltip "TTT:<code>" from its code. A code
    // without a text shows the code itself.
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption, bool p_booCargarMensajesConPrefijoMSG);
    // The older labelling: the Tag used as it is, the caption empty when the code has no text, no tooltips.
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption);
};

} // namespace forms
