// A window that waits for one it opened keeps the windows it owns usable.
#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace kvw {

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
