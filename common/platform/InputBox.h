// The input-box service: a prompt with one line of text to type. The program shows a real
// dialog; tests answer from a script. A cancelled box answers "".
#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace platform {

class IInputBoxHandler {
public:
    virtual ~IInputBoxHandler() = default;
    virtual QString show(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

// Asks through the installed handler. With no handler installed the box counts as cancelled.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// Installs a handler (nullptr restores the default); returns the previous one.
std::shared_ptr<IInputBoxHandler> setInputBoxHandler(std::shared_ptr<IInputBoxHandler> handler);

// A handler for tests: records every prompt and answers from a script ("" once it runs out).
class InputBoxRecorder : public IInputBoxHandler {
public:
    struct Request {
        QString prompt;
        QString title;
        QString defaultText;
    };
    QString show(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        m_requests.append({ prompt, title, defaultText });
        return m_script.isEmpty() ? QString() : m_script.takeFirst();
    }
    void pushAnswer(const QString& answer) { m_script.append(answer); }
    const QList<Request>& requests() const { return m_requests; }

private:
    QList<Request> m_requests;
    QList<QString> m_script;
};

} // namespace platform
