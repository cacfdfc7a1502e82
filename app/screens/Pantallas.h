// The main program's screen manager and the routines its edit windows share over it.
#pragma once

#include "clsGestorPantallas.h"

#include <QString>
#include <memory>

class QWidget;

namespace tercio {

// The screen manager, loaded at start-up and held for the whole run.
extern std::shared_ptr<roza::clsGestorPantallas> gobjGestorPantallas;

// Enables or disables the window's control bound to a property and, when asked, empties it;
// the screen manager's failures are ignored.
void HabilitarCampoPantalla(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                            const QString& p_strInterfaz, bool p_booHabilitar, bool p_booVaciar);

} // namespace tercio
