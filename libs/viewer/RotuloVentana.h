// Labels a window of the official documents from the print engine's message manager: the title
// from a code, each control tagged "MSG:<code>" (property "Tag") takes that message as its text and
// each tagged "TTT:<code>" as its tooltip. A code the manager lacks keeps the design text.
#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace forms {
class clsGesMSG;
}

namespace giix {

void RotularVentana(QWidget* ventana, forms::clsGesMSG* mensajes, const QString& codigoTitulo);
// The message of the code, or the fallback when the manager is none or lacks the code.
QString strTextoMensaje(forms::clsGesMSG* mensajes, const QString& codigo, const QString& alternativa);
// The Accept (default) and Cancel buttons of a dialog, tagged for their messages, right-aligned in
// the row returned; cmd[0] and cmd[1] receive them.
QHBoxLayout* BotonesAceptarCancelar(QWidget* ventana, QPushButton* (&cmd)[2]);

} // namespace giix
