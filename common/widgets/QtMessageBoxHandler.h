// The program's message-box handler: real QMessageBox windows with the runtime's buttons and icons.
#pragma once

#include "platform/MsgBox.h"

namespace platform {

class QtMessageBoxHandler : public IMessageBoxHandler {
public:
    int show(const QString& text, int style, const QString& title) override;
};

} // namespace platform
