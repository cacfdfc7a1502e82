// ctlTextBox: the formatted text box.
#include "ctlTextBox.h"

#include "KUN_FOR.h"
#include "FuncionesBasicas_HOST.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>

namespace kvw {

// The inner box: hands typed characters, pastes and focus changes to its control.
class TxtEdit : public QLineEdit {
public:
    // Away with the activation, the focus came back to another control of this window (the
    // program moved it while the box was away): the box no longer shows itself current.
    void focoMovido(QWidget* ahora)
    {
        // A null widget means the application lost the focus, and a widget of another window that
        // a dialog has it; in both cases the box is still only away and stays lit.
        if (!m_awayWithActivation || !ahora || ahora == this || ahora->window() != window())
            return;
        m_awayWithActivation = false;
        if (m_owner)
            m_owner->apagar();
    }

    explicit TxtEdit(ctlTextBox* owner)
        : QLineEdit(owner)
        , m_owner(owner)
    {
        setObjectName(QStringLiteral("Txt"));
        // Text dragged into the box would change it without passing filterChar.
        setDragEnabled(false);
        setAcceptDrops(false);
        // Composed input would reach the box without the key filter.
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    // The control being destroyed: no more focus steps reach it.
    void desligar() { m_owner = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Tested before the text, since the shortcut would otherwise count as a command and
        // QLineEdit would paste unfiltered.
        if (event->matches(QKeySequence::Paste)) {
            m_owner->insertFiltered(QApplication::clipboard()->text());
            event->accept();
            return;
        }
        const QString text = event->text();
        // Ctrl with Alt is how AltGr arrives on some platforms, so such a key is typed text and
        // goes through the filter.
        const bool command = (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
        const bool editingKey = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
            || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
        // Arrows and function keys have no text, while Backspace, Delete, Enter and Esc carry a
        // control character that is not meant for the filter.
        if (text.isEmpty() || command || editingKey) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (text.size() > 1) {
            m_owner->insertFiltered(text);
            event->accept();
            return;
        }
        const std::optional<QChar> passed = m_owner->filterKey(text.at(0), hasSelectedText());
        if (!passed) {
            event->accept();
            return;
        }
        if (*passed == text.at(0)) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        // The filter changed the character (a folded accent, a capital): the event still holds the
        // typed one, so the new one is inserted here, replacing any selection.
        insert(QString(*passed));
        event->accept();
    }

    // The box neither enters nor leaves when the focus goes only because another window (a
    // message box, a dialog) or a popup menu took activation, and comes back with it.
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (!m_owner)
            return;
        // Both parts are needed: focus that comes back by a click or Tab counts as a new entry
        // even after an absence.
        const bool returning = m_awayWithActivation && byActivation(event->reason());
        m_awayWithActivation = false;
        if (!returning)
            m_owner->entering();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (!m_owner)
            return;
        if (byActivation(event->reason())) {
            // The box keeps its colours and entry value while away; focusInEvent or focoMovido
            // ends the absence.
            m_awayWithActivation = true;
            return;
        }
        // Runs before LostFocus, so its listeners read a number already cut to its digits.
        m_owner->leaving();
        // Leaving the box for another control of the program; not when the window is deactivated
        // or a popup opens.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            emit m_owner->LostFocus();
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu* menu = createStandardContextMenu();
        // The menu's paste goes through the key filter as well.
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("edit-paste")) {
                // The standard paste is unhooked first; left connected, the raw clipboard would be
                // pasted as well.
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this,
                    [this] { m_owner->insertFiltered(QApplication::clipboard()->text()); });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

private:
    static bool byActivation(Qt::FocusReason reason)
    {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }

    // Null once desligar has run; the focus handlers test it because Qt still moves the focus
    // while the control is torn down.
    ctlTextBox* m_owner;
    // True from a loss of focus by activation or popup until the focus returns to the box or lands
    // on another control of its window.
    bool m_awayWithActivation = false;
};

namespace {

// Ñ belongs to the alphabet here, but accented vowels do not: filterChar folds them before it
// looks at this list.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
// Characters refused in every format.
const QString kNeverTyped = QStringLiteral("<>[]'\"|*#");

// The red is in the low byte: 0xFF0000 gives (0, 0, 255), pure blue. bgrOf is the inverse.
QColor colorDeTextBox(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

std::int32_t bgrOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Argument coercions of a late-bound call: a value that cannot become the member's type is a
// type mismatch (error 13).
double numberArg(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Empty:
        return 0;
    case kv::VarType::Boolean:
        return v.toBool() ? -1 : 0;
    case kv::VarType::Integer:
    case kv::VarType::Long:
    case kv::VarType::Double:
    case kv::VarType::Currency:
        return v.toDouble();
    case kv::VarType::String: {
        // Takes one comma or point and no grouping: " 1,5 " becomes 1.5, while "1.234,5" and an
        // empty text raise 13.
        static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
        QString t = vb::Trim(v.toString());
        if (!plain.match(t).hasMatch())
            throw vb::Error(vb::errTypeMismatch);
        return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    default:
        throw vb::Error(vb::errTypeMismatch);
    }
}

std::int32_t longArg(const kv::Variant& v) { return vb::CLng(numberArg(v)); }

// Text is tried as a word first, in English or Spanish, then as a number: "falso" is false, "2" is
// true, "abc" raises 13 from numberArg. Empty counts as 0, so false.
bool flagArg(const kv::Variant& v)
{
    if (v.type() == kv::VarType::Boolean)
        return v.toBool();
    if (v.type() == kv::VarType::String) {
        const QString t = vb::UCase(vb::Trim(v.toString()));
        if (t == QLatin1String("TRUE") || t == QLatin1String("VERDADERO"))
            return true;
        if (t == QLatin1String("FALSE") || t == QLatin1String("FALSO"))
            return false;
    }
    return numberArg(v) != 0;
}

QString textArg(const kv::Variant& v)
{
    if (v.type() == kv::VarType::Null)
        throw vb::Error(94);
    if (v.type() == kv::VarType::Object)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CStr(v);
}

} // namespace

ctlTextBox::ctlTextBox(QWidget* parent)
    : QWidget(parent)
    , m_txt(new TxtEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txt);
    // The inner box takes the control's whole width and height, whatever size the host gives the
    // control (a line edit alone keeps its own height); in a host's layout the control sizes like
    // a line edit.
    setSizePolicy(m_txt->sizePolicy());
    // Set after the control has copied the line edit's own policy; the other way round the control
    // would take Expanding too.
    m_txt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Lifts the line edit's minimum size hint, so a host may make the control smaller than one
    // line of text.
    m_txt->setMinimumSize(1, 1);
    setFocusProxy(m_txt);
    m_txt->setMaxLength(32767);
    connect(m_txt, &QLineEdit::textChanged, this, [this] { emit Change(); });
    connect(qApp, &QApplication::focusChanged, m_txt, [this](QWidget*, QWidget* ahora) { m_txt->focoMovido(ahora); });
}

ctlTextBox::~ctlTextBox()
{
    // Focus moves while the widgets are torn down: the inner box stops following it first.
    QObject::disconnect(qApp, &QApplication::focusChanged, m_txt, nullptr);
    // The inner box is a child, deleted by the QWidget base after this body ends; a focus event
    // then must not reach the part already destroyed.
    m_txt->desligar();
}

QLineEdit* ctlTextBox::Txt() const { return m_txt; }

bool ctlTextBox::booTabStop() const { return (m_txt->focusPolicy() & Qt::TabFocus) != 0; }

void ctlTextBox::setBooTabStop(bool tabStop) { m_txt->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

// Builds the list filterChar checks against. An empty result means no list, as for FECHA and HORA
// or TEXTO with any character allowed. NUMERO with the sign on gives "0123456789,.-"; CODIGO gives
// the digits alone.
QString ctlTextBox::strCaracteresAceptados() const
{
    if (m_formato == QLatin1String("NUMERO") || m_formato == QLatin1String("IMPORTE"))
        return kDigits + QStringLiteral(",.") + (m_signo ? QStringLiteral("-") : QString());
    if (m_formato == QLatin1String("CODIGO"))
        return kDigits;
    if (m_formato == QLatin1String("TEXTO") && !m_cualquierCaracter) {
        QString accepted;
        if (m_digitos)
            accepted += kDigits;
        if (m_alfabeticos)
            accepted += kLetters + kLetters.toLower();
        if (m_espacios)
            accepted += QLatin1Char(' ');
        return accepted + m_otrosCaracteres;
    }
    return {};
}

// Answers the character to insert, perhaps not the one typed, or nothing when it is refused. The
// order counts: accents are folded and capitals made before the two lists are consulted, so in a
// capitals box both lists are compared with the capital letter. In TEXTO with letters and capitals
// on, "é" is folded, found among the letters and inserted as "E".
std::optional<QChar> ctlTextBox::filterChar(QChar typed, qsizetype currentLength, bool hasSelection) const
{
    const ushort code = typed.unicode();
    if (code == 8 || code == 9)
        return typed;
    QChar c = typed;
    if (code >= 127 && typed != QChar(u'ñ') && typed != QChar(u'Ñ')) {
        // An accented letter is taken as the plain letter it is stored as (the screen's fold:
        // "É" and "é" become "E"), so a name typed with its accents loses none of its letters;
        // any other character of this range is refused.
        if (!typed.isLetter())
            return std::nullopt;
        QString folded(typed);
        fbas::booConvertirCadenaHOSTPantalla(folded);
        if (folded.size() != 1 || !folded.at(0).isLetter())
            return std::nullopt;
        c = folded.at(0);
    }
    if (kNeverTyped.contains(c) || code == 10 || code == 13)
        return std::nullopt;
    // A box whose maximum was never set takes any length (the inner box's own limit aside).
    if (m_maxLength > 0 && currentLength >= m_maxLength && !hasSelection)
        return std::nullopt;
    if (m_formato == QLatin1String("TEXTO") && m_mayusculas)
        c = c.toUpper();
    const QString accepted = strCaracteresAceptados();
    if (!accepted.isEmpty() && !accepted.contains(c))
        return std::nullopt;
    if (!m_prohibidos.isEmpty() && m_prohibidos.contains(c))
        return std::nullopt;
    return c;
}

std::optional<QChar> ctlTextBox::filterKey(QChar typed, bool hasSelection) const
{
    return filterChar(typed, m_txt->text().size(), hasSelection);
}

void ctlTextBox::insertFiltered(const QString& text)
{
    // The selection is replaced, so the length limit counts the text without it.
    qsizetype length = m_txt->text().size() - m_txt->selectedText().size();
    QString passed;
    for (QChar c : text) {
        if (c.unicode() < 32)
            continue; // line breaks and tabs of a pasted text are no keys
        // The selection is already left out of the length, hence false. With a maximum of 5, CD
        // selected in ABCDE and XYZ pasted, the length starts at 3, X and Y fit, Z is refused:
        // ABXYE.
        const std::optional<QChar> r = filterChar(c, length, false);
        // A refused character is dropped and the rest goes on: 12a3 pasted into an empty CODIGO
        // box leaves 123.
        if (!r)
            continue;
        passed += *r;
        ++length;
    }
    // Inserted in one go, so Change is emitted once; with nothing left to insert the selection
    // stays, as an empty insert would delete it.
    if (!passed.isEmpty())
        m_txt->insert(passed);
}

void ctlTextBox::Enfocar()
{
    m_txt->setFocus(Qt::OtherFocusReason);
    // Called directly because setFocus sends no focus event when the box already has the focus; a
    // second run after focusInEvent repeats the same steps.
    entering();
    QCoreApplication::processEvents();
}

void ctlTextBox::setStrCodigo(const QString& code) { m_codigo = vb::UCase(vb::Trim(code)); }

std::int32_t ctlTextBox::lngCodigo() const
{
    std::int32_t result = 0;
    vb::Trap trap(QString {});
    trap.quiet([&] { result = vb::CLng(vb::Val(m_codigo)); });
    return result;
}

QString ctlTextBox::Text() const { return vb::Trim(m_txt->text()); }

void ctlTextBox::setText(const QString& text) { m_txt->setText(vb::Trim(text)); }

void ctlTextBox::setLngMaxLength(std::int32_t length)
{
    // The inner box refuses a negative maximum; the refusal is skipped.
    if (length < 0)
        return;
    m_maxLength = length;
    // Zero lifts the program's limit and returns to the inner box's widest; a maximum smaller than
    // the present text cuts that text at once.
    m_txt->setMaxLength(length > 0 ? length : 32767);
}

void ctlTextBox::setStrToolTipText(const QString& text) { m_txt->setToolTip(text); }

void ctlTextBox::setIntAlineacion(const kv::Variant& alignment)
{
    // A value that is no 16-bit number or no alignment is skipped.
    int value = -1;
    // Null, objects and text that is no number raise here and leave the alignment as it was.
    try {
        value = vb::CInt(numberArg(alignment));
    } catch (const vb::Error&) {
        return;
    }
    switch (value) {
    case 0:
        m_txt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case 1:
        m_txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case 2:
        m_txt->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    default:
        break;
    }
}

// The two contrasts meet at a luminance of about 0.179: (0.179 + 0.05) / 0.05 and 1.05 / (0.179 +
// 0.05) are both near 4.58, so the colour chosen does not fall below that.
QColor ColorTextoLegible(const QColor& fondo)
{
    // Black on light backgrounds, white on dark ones: either way at least 4.5:1.
    return luminanciaRelativa(fondo) >= 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

// Relative luminance as WCAG defines it: each channel is made linear, then weighted, green most.
// White gives 1, black 0 and the blue of a current box 0.0722.
double luminanciaRelativa(const QColor& color)
{
    auto canal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor c = color.toRgb();
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

// Sets the background in every state but the text only in the disabled one; the enabled text keeps
// the colour it had.
void PonerFondo(QWidget& caja, const QColor& fondo)
{
    QPalette p = caja.palette();
    p.setColor(QPalette::All, QPalette::Base, fondo);
    // A disabled box shows its value readable on its background, not in the style's pale grey.
    p.setColor(QPalette::Disabled, QPalette::Text, ColorTextoLegible(fondo));
    caja.setPalette(p);
}

// Disabling also ends the current state. A box that is not current turns white on each call, even
// when it was enabled already, so a colour for setLngBackColor has to be set after this.
void ctlTextBox::setBoxEnabled(bool enabled)
{
    m_txt->setEnabled(enabled);
    if (!enabled)
        m_actual = false;
    if (!m_actual)
        PonerFondo(*m_txt, Qt::white);
}

bool ctlTextBox::boxEnabled() const { return m_txt->isEnabled(); }

void ctlTextBox::setLngBackColor(std::int32_t color)
{
    // Ignored while the box is current, and not kept for later; leaving paints white whatever was
    // set before.
    if (!m_actual)
        PonerFondo(*m_txt, colorDeTextBox(color));
}

// While the box is current this is the blue of entering, 0xFF0000 or 16711680.
std::int32_t ctlTextBox::lngBackColor() const
{
    return bgrOf(m_txt->palette().color(QPalette::Active, QPalette::Base));
}

void ctlTextBox::setStrFormato(const QString& format)
{
    static const QStringList formats = { QStringLiteral("FECHA"), QStringLiteral("HORA"), QStringLiteral("TEXTO"),
        QStringLiteral("NUMERO"), QStringLiteral("IMPORTE"), QStringLiteral("CODIGO") };
    const QString f = vb::UCase(vb::Trim(format));
    m_formato = formats.contains(f) ? f : QStringLiteral("TEXTO");
}

void ctlTextBox::setColours(const QColor& background, const QColor& text)
{
    QPalette p = m_txt->palette();
    p.setColor(QPalette::All, QPalette::Base, background);
    p.setColor(QPalette::All, QPalette::Text, text);
    m_txt->setPalette(p);
}

void ctlTextBox::apagar()
{
    m_actual = false;
    m_txt->deselect();
    m_txt->setCursorPosition(0);
    setColours(Qt::white, Qt::black);
}

// Keeps the text untrimmed as the value on entry, selects everything so that typing replaces it,
// and marks the box current, which makes setLngBackColor leave the blue alone.
void ctlTextBox::entering()
{
    m_valorGotFocus = m_txt->text();
    m_txt->setSelection(0, static_cast<int>(m_txt->text().size()));
    setColours(QColor(0, 0, 255), Qt::white);
    m_actual = true;
}

// Puts the box out, then cuts NUMERO and IMPORTE to their allowed digits: the integer part loses
// digits on its left, the fraction on its right. With 6 digits of which 2 decimals, 4 are left for
// the integer part, and -12345,678 becomes -2345,67.
void ctlTextBox::leaving()
{
    m_actual = false;
    m_txt->deselect();
    m_txt->setCursorPosition(0);
    setColours(Qt::white, Qt::black);
    const QString text = vb::Trim(m_txt->text());
    if (text.isEmpty() || (m_formato != QLatin1String("NUMERO") && m_formato != QLatin1String("IMPORTE")))
        return;
    QString sign, integer, fraction;
    kun::voidTrocearNumero(text, sign, integer, fraction);
    const std::int64_t allowed = static_cast<std::int64_t>(m_numeroMaximoDigitos) - m_decimales;
    // No room for an integer digit, as with both settings at 0: the number is left uncut.
    if (allowed < 1)
        return;
    const qsizetype decimals = m_decimales < 0 ? 0 : m_decimales;
    // A number within its limits is not rewritten, so it keeps the form typed and no Change is
    // emitted.
    if (integer.size() <= allowed && fraction.size() <= decimals)
        return;
    if (integer.size() > allowed)
        integer = integer.right(allowed);
    if (fraction.size() > decimals)
        fraction = fraction.left(decimals);
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    m_txt->setText(sign + integer + (fraction.isEmpty() ? QString() : QLatin1Char(',') + fraction));
}

// ---- Late-bound access -------------------------------------------------------------------------

void ctlTextBox::setPropertyByName(const QString& name, const kv::Variant& value)
{
    using Setter = std::function<void(ctlTextBox&, const kv::Variant&)>;
    // Built on the first call and shared by the boxes. Keys are in lower case because the name is
    // lowered before the search. lngcodigo and strcaracteresaceptados can only be read, so they
    // have no entry and setting them raises 438.
    static const std::map<QString, Setter> setters = {
        { QStringLiteral("strvalorgotfocus"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setStrValorGotFocus(textArg(v)); } },
        { QStringLiteral("lngnumeromaximodigitos"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setLngNumeroMaximoDigitos(longArg(v)); } },
        { QStringLiteral("lngdecimales"), [](ctlTextBox& b, const kv::Variant& v) { b.setLngDecimales(longArg(v)); } },
        { QStringLiteral("boocualquiercaracter"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setBooCualquierCaracter(flagArg(v)); } },
        { QStringLiteral("booalfabeticos"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setBooAlfabeticos(flagArg(v)); } },
        { QStringLiteral("boodigitos"), [](ctlTextBox& b, const kv::Variant& v) { b.setBooDigitos(flagArg(v)); } },
        { QStringLiteral("booespacios"), [](ctlTextBox& b, const kv::Variant& v) { b.setBooEspacios(flagArg(v)); } },
        { QStringLiteral("strotroscaracteres"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setStrOtrosCaracteres(textArg(v)); } },
        { QStringLiteral("strprohibidos"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setStrProhibidos(textArg(v)); } },
        { QStringLiteral("bootabstop"), [](ctlTextBox& b, const kv::Variant& v) { b.setBooTabStop(flagArg(v)); } },
        { QStringLiteral("strcodigo"), [](ctlTextBox& b, const kv::Variant& v) { b.setStrCodigo(textArg(v)); } },
        { QStringLiteral("text"), [](ctlTextBox& b, const kv::Variant& v) { b.setText(textArg(v)); } },
        { QStringLiteral("lngmaxlength"), [](ctlTextBox& b, const kv::Variant& v) { b.setLngMaxLength(longArg(v)); } },
        { QStringLiteral("strtooltiptext"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setStrToolTipText(textArg(v)); } },
        { QStringLiteral("intalineacion"), [](ctlTextBox& b, const kv::Variant& v) { b.setIntAlineacion(v); } },
        { QStringLiteral("enabled"), [](ctlTextBox& b, const kv::Variant& v) { b.setBoxEnabled(flagArg(v)); } },
        { QStringLiteral("lngbackcolor"), [](ctlTextBox& b, const kv::Variant& v) { b.setLngBackColor(longArg(v)); } },
        { QStringLiteral("boosigno"), [](ctlTextBox& b, const kv::Variant& v) { b.setBooSigno(flagArg(v)); } },
        { QStringLiteral("strformato"), [](ctlTextBox& b, const kv::Variant& v) { b.setStrFormato(textArg(v)); } },
        { QStringLiteral("boomayusculas"),
            [](ctlTextBox& b, const kv::Variant& v) { b.setBooMayusculas(flagArg(v)); } },
    };
    const auto it = setters.find(name.toLower());
    if (it == setters.end())
        throw vb::Error(438);
    // The argument is converted before the setter runs, so a mismatch leaves the box unchanged;
    // intalineacion gets the raw value and skips a bad one instead of raising.
    it->second(*this, value);
}

kv::Variant ctlTextBox::propertyByName(const QString& name) const
{
    using Getter = std::function<kv::Variant(const ctlTextBox&)>;
    // Members that can only be set here (lngmaxlength, strtooltiptext, intalineacion, boosigno,
    // strformato, boomayusculas) have no entry, so reading them raises 438. A property that is
    // both read and written needs a line in each table.
    static const std::map<QString, Getter> getters = {
        { QStringLiteral("strvalorgotfocus"), [](const ctlTextBox& b) { return kv::Variant(b.strValorGotFocus()); } },
        { QStringLiteral("lngnumeromaximodigitos"),
            [](const ctlTextBox& b) { return kv::Variant(b.lngNumeroMaximoDigitos()); } },
        { QStringLiteral("lngdecimales"), [](const ctlTextBox& b) { return kv::Variant(b.lngDecimales()); } },
        { QStringLiteral("boocualquiercaracter"),
            [](const ctlTextBox& b) { return kv::Variant(b.booCualquierCaracter()); } },
        { QStringLiteral("booalfabeticos"), [](const ctlTextBox& b) { return kv::Variant(b.booAlfabeticos()); } },
        { QStringLiteral("boodigitos"), [](const ctlTextBox& b) { return kv::Variant(b.booDigitos()); } },
        { QStringLiteral("booespacios"), [](const ctlTextBox& b) { return kv::Variant(b.booEspacios()); } },
        { QStringLiteral("strotroscaracteres"),
            [](const ctlTextBox& b) { return kv::Variant(b.strOtrosCaracteres()); } },
        { QStringLiteral("strprohibidos"), [](const ctlTextBox& b) { return kv::Variant(b.strProhibidos()); } },
        { QStringLiteral("bootabstop"), [](const ctlTextBox& b) { return kv::Variant(b.booTabStop()); } },
        { QStringLiteral("strcaracteresaceptados"),
            [](const ctlTextBox& b) { return kv::Variant(b.strCaracteresAceptados()); } },
        { QStringLiteral("strcodigo"), [](const ctlTextBox& b) { return kv::Variant(b.strCodigo()); } },
        { QStringLiteral("lngcodigo"), [](const ctlTextBox& b) { return kv::Variant(b.lngCodigo()); } },
        { QStringLiteral("text"), [](const ctlTextBox& b) { return kv::Variant(b.Text()); } },
        { QStringLiteral("enabled"), [](const ctlTextBox& b) { return kv::Variant(b.boxEnabled()); } },
        { QStringLiteral("lngbackcolor"), [](const ctlTextBox& b) { return kv::Variant(b.lngBackColor()); } },
    };
    const auto it = getters.find(name.toLower());
    if (it == getters.end())
        throw vb::Error(438);
    return it->second(*this);
}

} // namespace kvw
