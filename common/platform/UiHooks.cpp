#include "UiHooks.h"
#include "MsgBox.h"

#include <utility>

namespace platform {

namespace {

std::function<void(bool)>& busyHandler()
{
    static std::function<void(bool)> handler;
    return handler;
}

std::function<void()>& focusHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void setBusyPointer(bool busy)
{
    // The pointer belongs to the windows' thread; work done ahead elsewhere does not touch it.
    if (CajasSilenciadas::activa())
        return;
    if (busyHandler())
        busyHandler()(busy);
}

void setBusyPointerHandler(std::function<void(bool)> handler)
{
    busyHandler() = std::move(handler);
}

void focusNextControl()
{
    if (focusHandler())
        focusHandler()();
}

void setFocusNextControlHandler(std::function<void()> handler)
{
    focusHandler() = std::move(handler);
}

} // namespace platform
