// The keys of typing kept from windows that open by themselves.
#include "TeclasDeEscritura.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kvw {

namespace {

// A printable key typed without Alt, Ctrl or Meta: a letter, a digit, a blank.
bool booTeclaDeEscritura(const QKeyEvent& p_Tecla)
{
    const bool conModificador
        = (p_Tecla.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0;
    // Enter, Esc and Tab carry a control character as text and the arrows carry none, so neither
    // kind counts as typing.
    return !conModificador && !p_Tecla.text().isEmpty() && p_Tecla.text().at(0).isPrint();
}

bool booEsTeclaDeEscritura(const QEvent* event)
{
    // The type is tested before the cast; releases count too, since a focused button answers when
    // the blank is let go.
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && booTeclaDeEscritura(*static_cast<const QKeyEvent*>(event));
}

} // namespace

void FiltroTeclasDeEscritura::Vigilar(QWidget& p_Ventana)
{
    auto* filtro = new FiltroTeclasDeEscritura(&p_Ventana);
    p_Ventana.installEventFilter(filtro);
    // Keys go straight to the focused control, so each needs the filter itself; controls added
    // after this call are not watched.
    for (QWidget* w : p_Ventana.findChildren<QWidget*>())
        w->installEventFilter(filtro);
}

bool FiltroTeclasDeEscritura::eventFilter(QObject* watched, QEvent* event)
{
    return booEsTeclaDeEscritura(event) || QObject::eventFilter(watched, event);
}

ModalSinEscritura::ModalSinEscritura() { qApp->installEventFilter(this); }

ModalSinEscritura::~ModalSinEscritura() { qApp->removeEventFilter(this); }

bool ModalSinEscritura::eventFilter(QObject* watched, QEvent* event)
{
    if (booEsTeclaDeEscritura(event)) {
        // Looked up at each key, because the modal window may open long after this object was
        // made.
        QWidget* modal = QApplication::activeModalWidget();
        auto* w = qobject_cast<QWidget*>(watched);
        if (modal && w && (w == modal || modal->isAncestorOf(w)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kvw
