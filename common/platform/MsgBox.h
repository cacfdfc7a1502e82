// The message-box service: every box of the system goes through MsgBox, so the program shows
// real boxes and tests answer them from a script.
#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace platform {

// Style numbers of the original runtime: buttons + icon.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// Answer numbers.
enum MsgBoxAnswer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

class IMessageBoxHandler {
public:
    virtual ~IMessageBoxHandler() = default;
    virtual int show(const QString& text, int style, const QString& title) = 0;
};

// Shows a box through the installed handler and returns the answer. With no handler installed
// the text goes to the log and the default button answers.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = {});

// Work done ahead on a second thread, to be thrown away and done again in the open should it
// have anything to tell the user: while a scope lives, the boxes (message or input) asked for on
// its thread are not shown nor passed to the handler; they are counted, and each answers with the
// button that gives up (Cancel, Abort, No; OK when alone; an input box: empty), so that no retry
// loop goes on unseen. The busy pointer is left alone too.
class CajasSilenciadas {
public:
    CajasSilenciadas();
    ~CajasSilenciadas();
    CajasSilenciadas(const CajasSilenciadas&) = delete;
    CajasSilenciadas& operator=(const CajasSilenciadas&) = delete;
    // How many boxes were asked for on this thread since the scope began.
    int pedidas() const { return m_pedidas; }
    // Counts one more box when the calling thread is in a scope; false otherwise.
    static bool contar();
    // Whether the calling thread is in a scope.
    static bool activa();

private:
    int m_pedidas = 0;
    CajasSilenciadas* m_anterior = nullptr;
};

// Installs a handler (nullptr restores the logging default); returns the previous one.
std::shared_ptr<IMessageBoxHandler> setMessageBoxHandler(std::shared_ptr<IMessageBoxHandler> handler);

// Called before every box (message or input) waits for the user, so that what holds others back
// meanwhile (a database's read lock) can be let go. One hook per program; returns the previous one.
using BeforeUserWait = void (*)();
BeforeUserWait setBeforeUserWait(BeforeUserWait hook);
void beforeUserWait();

// The answer of the default button of a style (first button unless vbDefaultButton2/3).
int defaultAnswer(int style);

// The program's language for the boxes' buttons: "E" Basque, anything else Spanish ("C"). Set at
// start-up and whenever the user switches language.
void setMessageBoxLanguage(const QString& idioma);
QString messageBoxLanguage();

// The caption of the button that gives an answer, in a language ("C" or "E"), with its accelerator.
QString buttonCaption(int answer, const QString& idioma);

// A handler for tests and headless runs: records every box and answers from a script, or with
// the default button when the script is empty.
class MessageBoxRecorder : public IMessageBoxHandler {
public:
    struct Box {
        QString text;
        int style = 0;
        QString title;
        int answer = 0;
    };

    int show(const QString& text, int style, const QString& title) override;

    void pushAnswer(int answer) { m_script.append(answer); }
    const QList<Box>& boxes() const { return m_boxes; }
    int count() const { return static_cast<int>(m_boxes.size()); }
    const Box& last() const { return m_boxes.last(); }
    void clear()
    {
        m_boxes.clear();
        m_script.clear();
        m_repeats = 0;
    }

    // Consecutive unscripted repeats of one box after which a Retry answer becomes Cancel.
    static constexpr int RunawayLimit = 100;

private:
    QList<Box> m_boxes;
    QList<int> m_script;
    int m_repeats = 0;
};

// Installs a recorder for the life of the object and restores the previous handler after.
class ScopedMessageBoxRecorder {
public:
    ScopedMessageBoxRecorder();
    ~ScopedMessageBoxRecorder();
    ScopedMessageBoxRecorder(const ScopedMessageBoxRecorder&) = delete;
    ScopedMessageBoxRecorder& operator=(const ScopedMessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator*() { return *m_recorder; }
    MessageBoxRecorder* operator->() { return m_recorder.get(); }

private:
    std::shared_ptr<MessageBoxRecorder> m_recorder;
    std::shared_ptr<IMessageBoxHandler> m_previous;
};

} // namespace platform
