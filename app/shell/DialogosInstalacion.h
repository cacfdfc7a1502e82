// The look shared by the installation dialogs.
#pragma once

#include <QString>

class QHBoxLayout;
class QLayout;
class QWidget;

namespace tercio {

// The dialog's top row: the network icon and, on its right, the bold heading above the content.
QHBoxLayout* filaCabecera(QWidget* p_dialogo, const QString& p_strTitulo, QLayout* p_contenido);

} // namespace tercio
