/*
 * Answers a box request in one of three ways: a silencing scope on the calling thread counts it
 * and gives up, otherwise the installed handler shows it, otherwise the text is logged and the
 * default button answers. The hook for waiting runs after the silence check and before the other
 * two. Handler, language and hook are program-wide slots, while silencing is per thread. Handlers
 * and scopes nest by remembering their predecessor, so they must end in reverse order.
 */
#include "MsgBox.h"

#include <QtGlobal>
#include <utility>

namespace platform {

namespace {

std::shared_ptr<IMessageBoxHandler>& handlerSlotMsgBox()
{
    static std::shared_ptr<IMessageBoxHandler> handler;
    return handler;
}

} // namespace

int defaultAnswer(int style)
{
    // The low three bits pick the row. vbYesNo + vbQuestion + vbDefaultButton2 is 292: 292 & 7 is
    // 4 and the 256 bit makes which 1, so the answer is vbNo.
    const int buttons = style & 7;
    int which = 0;
    if (style & vbDefaultButton2)
        which = 1;
    else if (style & vbDefaultButton3)
        which = 2;
    // Two-button rows repeat their last answer, so a third-button default still lands on a real
    // button.
    static const int answers[6][3] = {
        {vbOK, vbOK, vbOK},
        {vbOK, vbCancel, vbCancel},
        {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},
        {vbYes, vbNo, vbNo},
        {vbRetry, vbCancel, vbCancel},
    };
    return buttons < 6 ? answers[buttons][which] : vbOK;
}

namespace {
QString& languageSlot()
{
    static QString idioma = QStringLiteral("C");
    return idioma;
}
} // namespace

void setMessageBoxLanguage(const QString& idioma)
{
    // Normalised here, so the slot holds just "C" or "E".
    languageSlot() = idioma.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0 ? QStringLiteral("E")
                                                                                          : QStringLiteral("C");
}

QString messageBoxLanguage()
{
    return languageSlot();
}

QString buttonCaption(int answer, const QString& idioma)
{
    const bool eus = idioma.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    switch (answer) {
    case vbOK: return eus ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar");
    case vbCancel: return eus ? QStringLiteral("&Utzi") : QStringLiteral("&Cancelar");
    case vbAbort: return eus ? QStringLiteral("&Eten") : QStringLiteral("A&nular");
    case vbRetry: return eus ? QStringLiteral("&Berriro saiatu") : QStringLiteral("&Reintentar");
    case vbIgnore: return eus ? QStringLiteral("E&z ikusi") : QStringLiteral("&Omitir");
    case vbYes: return eus ? QStringLiteral("&Bai") : QStringLiteral("&Sí");
    case vbNo: return eus ? QStringLiteral("&Ez") : QStringLiteral("&No");
    default: return {};
    }
}

static BeforeUserWait& beforeUserWaitSlot()
{
    static BeforeUserWait hook = nullptr;
    return hook;
}

BeforeUserWait setBeforeUserWait(BeforeUserWait hook)
{
    return std::exchange(beforeUserWaitSlot(), hook);
}

void beforeUserWait()
{
    if (const BeforeUserWait hook = beforeUserWaitSlot())
        hook();
}

namespace {
// The innermost scope of this thread, null outside one; the scopes link through m_anterior as a
// stack.
thread_local CajasSilenciadas* t_silencio = nullptr;
} // namespace

CajasSilenciadas::CajasSilenciadas()
    : m_anterior(t_silencio)
{
    t_silencio = this;
}

CajasSilenciadas::~CajasSilenciadas()
{
    t_silencio = m_anterior;
}

bool CajasSilenciadas::activa()
{
    return t_silencio != nullptr;
}

bool CajasSilenciadas::contar()
{
    if (!t_silencio)
        return false;
    // Just the innermost scope counts the box; enclosing ones are not told.
    ++t_silencio->m_pedidas;
    return true;
}

int MsgBox(const QString& text, int style, const QString& title)
{
    // Must come before the hook and the handler: a silenced box may neither release what the hook
    // releases nor be shown.
    if (CajasSilenciadas::contar()) {
        switch (style & 7) {
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel: return vbCancel;
        case vbAbortRetryIgnore: return vbAbort;
        case vbYesNo: return vbNo;
        default: return vbOK;
        }
    }
    beforeUserWait();
    // A copy, so the handler stays alive during show even if it is replaced meanwhile.
    const auto handler = handlerSlotMsgBox();
    if (handler)
        return handler->show(text, style, title);
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
    return defaultAnswer(style);
}

std::shared_ptr<IMessageBoxHandler> setMessageBoxHandler(std::shared_ptr<IMessageBoxHandler> handler)
{
    auto previous = handlerSlotMsgBox();
    handlerSlotMsgBox() = std::move(handler);
    return previous;
}

int MessageBoxRecorder::show(const QString& text, int style, const QString& title)
{
    int answer = m_script.isEmpty() ? defaultAnswer(style) : m_script.takeFirst();
    // An unscripted box that keeps coming back (a Retry loop) is ended with Cancel where the box
    // has one, so a headless run can never spin forever.
    const bool repeated = !m_boxes.isEmpty() && m_boxes.last().text == text && m_boxes.last().style == style;
    // The first showing counts 0, so the limit of 100 is reached at the 101st identical box in a
    // row.
    m_repeats = repeated ? m_repeats + 1 : 0;
    if (m_script.isEmpty() && m_repeats >= RunawayLimit && answer == vbRetry)
        answer = vbCancel;
    m_boxes.append(Box{text, style, title, answer});
    return answer;
}

ScopedMessageBoxRecorder::ScopedMessageBoxRecorder()
    : m_recorder(std::make_shared<MessageBoxRecorder>())
{
    m_previous = setMessageBoxHandler(m_recorder);
}

ScopedMessageBoxRecorder::~ScopedMessageBoxRecorder()
{
    setMessageBoxHandler(m_previous);
}

} // namespace platform
