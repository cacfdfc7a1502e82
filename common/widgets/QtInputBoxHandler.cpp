/*
 * Asks for one line of text in a modal dialog over the active window and answers a null string
 * when it is cancelled.
 */
#include "QtInputBoxHandler.h"

#include <QApplication>
#include <QInputDialog>

namespace platform {

QString QtInputBoxHandler::show(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(),
        title.isEmpty() ? QApplication::applicationName() : title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

} // namespace platform
