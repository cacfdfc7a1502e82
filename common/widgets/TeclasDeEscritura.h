// A window that opens by itself while the user may be typing into another (a question asked, or
// a list shown, on leaving a box) takes none of the keys of typing: a printable key without Alt,
// Ctrl or Meta (a letter, a digit, a blank) would answer it unseen, by a button's marked letter,
// by pressing the focused button or by moving in a list. Enter, Esc, Tab, the arrows and Alt
// with a marked letter work as ever.
#pragma once

#include <QObject>

class QWidget;

namespace kvw {

// Swallows the typing keys of the window it watches and of its controls.
class FiltroTeclasDeEscritura : public QObject {
public:
    // Watches the window and the controls it has now; the filter belongs to the window.
    static void Vigilar(QWidget& p_Ventana);

protected:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// While it lives, the modal window that has the user (one the program opens meanwhile) and its
// controls take no typing key.
class ModalSinEscritura : public QObject {
public:
    ModalSinEscritura();
    ~ModalSinEscritura() override;
    ModalSinEscritura(const ModalSinEscritura&) = delete;
    ModalSinEscritura& operator=(const ModalSinEscritura&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kvw
