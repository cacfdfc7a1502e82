// The enabled state of a window's controls: saved (and optionally all disabled) before a long
// operation, restored afterwards, so controls that were disabled before stay disabled.
#pragma once

#include "core/Collection.h"

class QObject;

namespace kun {

// The list (emptied first) gets one item ("NAME", "INDEX", "ENABLED") per named control of the
// form with an "enabled" property, in the form's control order. ENABLED is the control's own
// state, not the one a disabled frame around it lends it; the inner widgets of a composite
// control (a class declaring the class info "compositeControl") are not controls of the form.
// INDEX is the control's "index" property, -1 when it is not part of a control array.
void AlmacenarEstadoControles(QObject* form, kv::Collection& lista, bool deshabilitar);
void RestaurarEstadoControles(QObject* form, kv::Collection& lista);
// Mode 1 enables, 2 disables, 3 restores the saved state; others change nothing. A listed
// control the form no longer has is passed over.
void EstablecerEstadoControles(QObject* form, kv::Collection& lista, int modo);

} // namespace kun
