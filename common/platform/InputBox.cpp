/*
 * Passes a prompt to the one installed handler, and answers "" when boxes are silenced or no
 * handler is set.
 */
#include "InputBox.h"
#include "MsgBox.h"

namespace platform {

namespace {

std::shared_ptr<IInputBoxHandler>& handlerSlot()
{
    static std::shared_ptr<IInputBoxHandler> handler;
    return handler;
}

} // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // Comes first, so a silenced box does not trigger beforeUserWait either.
    if (CajasSilenciadas::contar())
        return QString();
    beforeUserWait();
    // This copy keeps the handler alive if it is replaced while show runs.
    const auto handler = handlerSlot();
    return handler ? handler->show(prompt, title, defaultText) : QString();
}

std::shared_ptr<IInputBoxHandler> setInputBoxHandler(std::shared_ptr<IInputBoxHandler> handler)
{
    auto previous = handlerSlot();
    handlerSlot() = std::move(handler);
    return previous;
}

} // namespace platform
