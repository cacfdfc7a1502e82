// What every class of the print engine shares: the library's default box title and the error box
// of a trapped step whose text carries more than the error's description.
#pragma once

#include "RegistroImpresion.h"

#include <QString>
#include <functional>

namespace giix {


// Shows a box with the library's default title (information icon unless a style is given).
int MsgBoxGIIX(const QString& texto, int estilo = 64);

// Runs one step; a runtime error shows description + suffix in an information box titled as
// given and gives false.
bool booPaso(const QString& titulo, const std::function<void()>& cuerpo, const QString& sufijo = {});

// The description of the runtime error being handled (call inside a catch block).
QString strErrorActual();
// Shows that description in an information box with the given title (inside a catch block).
void MostrarErrorActual(const QString& titulo);

} // namespace giix
