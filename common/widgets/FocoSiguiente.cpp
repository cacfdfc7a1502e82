// Enter as Tab.
#include "FocoSiguiente.h"

#include "platform/UiHooks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kvw {

void MoverFocoSiguiente()
{
    // A Tab key press handed to the focused widget runs Qt's own Tab handling (the window's
    // focus chain and its rules), as the key typed on the keyboard would.
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(w, &tab);
}

void InstalarFocoSiguiente() { platform::setFocusNextControlHandler(&MoverFocoSiguiente); }

} // namespace kvw
