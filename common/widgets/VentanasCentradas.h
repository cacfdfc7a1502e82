// Window placement for the whole program: every top-level window gets an owner for the window
// manager (its parent's window, else the active window, else the main window) and opens centred
// over that owner, within the owner's screen, at the size it opens with (a message box, or a
// window that sizes itself while it is shown, is centred again once sized). Windows the code has
// already placed (moved before their first show), pop-ups, tool tips and splash windows are left
// alone.
#pragma once

class QApplication;
class QWidget;

namespace kvw {

// Installs the placement on the application; installing twice is harmless.
void InstalarVentanasCentradas(QApplication& app);

// The window a newly shown window belongs to: its parent's window, else the active window, else
// the visible main window (a QMainWindow). Null when there is none.
QWidget* ventanaPropietaria(const QWidget* ventana);

// Gives a window its owner (transient parent) and centres it over it; applied once per window.
void ColocarSobrePropietaria(QWidget& ventana);

} // namespace kvw
