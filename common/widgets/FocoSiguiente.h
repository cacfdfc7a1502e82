// Enter as Tab: the move of the keyboard focus to the next control that the data-entry windows
// make on Enter, installed as the platform's focus service.
#pragma once

namespace kvw {

// Moves the focus from the focused widget as the Tab key does: by the window's tab order,
// passing over disabled, hidden and no-focus widgets (frames, labels). Nothing happens when no
// widget has the focus.
void MoverFocoSiguiente();

// Makes MoverFocoSiguiente the platform's focus service (platform::focusNextControl).
void InstalarFocoSiguiente();

} // namespace kvw
