// The program's input-box handler: a QInputDialog with one line of text.
#pragma once

#include "platform/InputBox.h"

namespace platform {

class QtInputBoxHandler : public IInputBoxHandler {
public:
    QString show(const QString& prompt, const QString& title, const QString& defaultText) override;
};

} // namespace platform
