// How this library shows its modal windows: exec() in the program; tests replace it to drive the
// window and close it.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace gdll {

std::function<void(QDialog&)>& fnMostrarModal();
// The window that owns a new dialog of this library: the active window, if any.
QWidget* ventanaPropietaria();

} // namespace gdll
