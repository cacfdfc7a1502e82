// Services of the windowing layer that libraries without windows ask for: the busy pointer and a
// move of the focus to the next control. The program installs them; unset, they do nothing.
#pragma once

#include <functional>

namespace platform {

// Shows (true) or resets (false) the busy pointer.
void setBusyPointer(bool busy);
void setBusyPointerHandler(std::function<void(bool)> handler);

// Moves the keyboard focus to the next control, as the Tab key does.
void focusNextControl();
void setFocusNextControlHandler(std::function<void()> handler);

} // namespace platform
