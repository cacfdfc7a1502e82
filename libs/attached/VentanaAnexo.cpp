// The frame of the library's modal windows.
#include "VentanaAnexo.h"

#include "B_Utilidades_Comun.h"

#include <QApplication>
#include <QKeyEvent>

namespace anx {

VentanaAnexo::VentanaAnexo(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow())
{
    // Enter is seen before the focused control sees it, wherever the focus is in this window.
    QApplication::instance()->installEventFilter(this);
}

VentanaAnexo::~VentanaAnexo()
{
    QApplication::instance()->removeEventFilter(this);
}

void VentanaAnexo::showEvent(QShowEvent* event)
{
    if (!m_cargada) {
        m_cargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

bool VentanaAnexo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        if (w && w->window() == this && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && k->modifiers() == Qt::NoModifier) {
            qint16 tecla = 13;
            kun::EnviarTecla_Tab(tecla);
            return true;
        }
        // No window of this frame has a cancel button: Escape closes nothing.
        if (w && w->window() == this && k->key() == Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace anx
