// The program's message-box handler: real QMessageBox windows with the runtime's buttons and icons.
#pragma once

#include "platform/MsgBox.h"

namespace platform {

class QtMessageBoxHandler : public IMessageBoxHandler {
public:
    int show(const QString& text, int style, const QString& title) override;

    // The text as the box shows it: a label breaks lines only on LF, so CR LF and a lone CR
    // (which the system's texts use between two lines) become LF. The text itself is not changed.
    static QString displayText(const QString& text);
};

} // namespace platform
