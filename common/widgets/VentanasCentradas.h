// Window placement for the whole program: every top-level window gets an owner for the window
// manager (its parent's window, else the active window, else the main window) and opens centred
// over that owner, within the owner's screen, at the size it opens with (a message box, or a
// window that sizes itself while it is shown, is centred again once sized). Windows the code has
// already placed (moved before their first show), pop-ups, tool tips and splash windows are left
// alone. A window that waits for one it opened keeps the windows it owns usable
// (EsperaDeVentana).
#pragma once

#include <QList>
#include <QPointer>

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

// A window waiting for another, for the scope of the object: nothing of the waiting window's own
// can be used (its menu bar, central area, tool and status bars are disabled), while the window
// itself stays enabled, so that the windows it owns stay usable: in Qt a disabled window disables
// every window that has it as parent, the one waited for, its message boxes and the dialogs given
// the active window as parent among them. Waits nest; each gives back only what it disabled.
class EsperaDeVentana {
public:
    explicit EsperaDeVentana(QWidget& p_Ventana);
    ~EsperaDeVentana();
    EsperaDeVentana(const EsperaDeVentana&) = delete;
    EsperaDeVentana& operator=(const EsperaDeVentana&) = delete;

private:
    QPointer<QWidget> m_ventana;
    QList<QPointer<QWidget>> m_deshabilitados;
};

// True while a wait (EsperaDeVentana) holds the window's own controls disabled.
bool booEnEspera(const QWidget& p_Ventana);

} // namespace kvw
