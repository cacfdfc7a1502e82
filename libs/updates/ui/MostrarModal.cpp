#include "MostrarModal.h"

#include <QApplication>
#include <QDialog>

namespace gdll {

std::function<void(QDialog&)>& fnMostrarModal()
{
    static std::function<void(QDialog&)> f = [](QDialog& d) { d.exec(); };
    return f;
}

QWidget* ventanaPropietaria() { return QApplication::activeWindow(); }

} // namespace gdll
