// The formatted text box: formats, key filter, length limit, paste, leaving rewrite, properties by name.
#include "WidgetsTestSupport.h"
#include "core/Error.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <functional>
#include <cmath>
#include <gtest/gtest.h>

using kvw::ctlTextBox;
using widgettest::q;
using widgettest::typeText;

namespace {

using kvtest::errorOf;

// A shown window with two boxes, so focus can move from one to the other.
struct Window {
    // Parent of both boxes, so Qt deletes them with it: the raw pointers below last as long as the
    // struct and need no delete.
    QWidget window;
    ctlTextBox* box;
    ctlTextBox* other;
    // The boxes' entering and leaving steps run on focus changes, and a widget only has the focus
    // in an active window. The constructor therefore shows and activates the window and waits for
    // it, so a test can call Enfocar() straight away.
    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        box = new ctlTextBox(&window);
        other = new ctlTextBox(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
};

// One row of settings for configure(). The defaults equal the state of a new box, so a case names
// only what differs. The tables fill it with designated initialisers, which must follow the order
// of declaration: moving a field breaks the rows that name it.
struct BoxSetup {
    const char* format = "TEXTO";
    bool sign = false;
    bool upper = false;
    bool anyCharacter = true;
    bool letters = false;
    bool digits = false;
    bool spaces = false;
    const char* others = "";
    const char* forbidden = "";
    // 0 sets no limit: configure() writes it in every case that leaves it alone, and those cases
    // still type ten characters and more.
    int maxLength = 0;
};

// Writes all ten settings, through their names rather than the setters, so each table case also
// passes through the lookup by name and its conversion from a variant. Nothing is left from an
// earlier setup.
void configure(ctlTextBox& box, const BoxSetup& s)
{
    box.setPropertyByName(QStringLiteral("strFormato"), q(s.format));
    box.setPropertyByName(QStringLiteral("booSigno"), s.sign);
    box.setPropertyByName(QStringLiteral("booMayusculas"), s.upper);
    box.setPropertyByName(QStringLiteral("booCualquierCaracter"), s.anyCharacter);
    box.setPropertyByName(QStringLiteral("booAlfabeticos"), s.letters);
    box.setPropertyByName(QStringLiteral("booDigitos"), s.digits);
    box.setPropertyByName(QStringLiteral("booEspacios"), s.spaces);
    box.setPropertyByName(QStringLiteral("strOtrosCaracteres"), q(s.others));
    box.setPropertyByName(QStringLiteral("strProhibidos"), q(s.forbidden));
    box.setPropertyByName(QStringLiteral("lngMaxLength"), std::int32_t(s.maxLength));
}

} // namespace

// The starting state that BoxSetup's defaults repeat; a change here has to be made there as well.
TEST(CtlTextBox, StartsAsAnAnyCharacterTextBox)
{
    ctlTextBox box;
    EXPECT_EQ(box.format(), q("TEXTO"));
    EXPECT_FALSE(box.signAllowed());
    EXPECT_FALSE(box.upperCase());
    EXPECT_TRUE(box.booCualquierCaracter());
    EXPECT_FALSE(box.booAlfabeticos() || box.booDigitos() || box.booEspacios());
    EXPECT_EQ(box.lngNumeroMaximoDigitos(), 0);
    EXPECT_EQ(box.lngDecimales(), 0);
    EXPECT_EQ(box.strCodigo(), QString());
    EXPECT_EQ(box.strCaracteresAceptados(), QString());
    EXPECT_EQ(box.Txt()->objectName(), q("Txt"));
}

// The name is trimmed and upper-cased before it is compared, so " fecha " is stored as FECHA. A
// name that is not known, and one with nothing in it, is stored as TEXTO.
TEST(CtlTextBox, FormatIsOneOfSixOrText)
{
    const struct {
        const char* given;
        const char* stored;
    } cases[] = {
        { " fecha ", "FECHA" },
        { "Hora", "HORA" },
        { "numero", "NUMERO" },
        { "IMPORTE", "IMPORTE" },
        { "codigo", "CODIGO" },
        { "texto", "TEXTO" },
        { "DINERO", "TEXTO" },
        { "", "TEXTO" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ctlTextBox box;
        // Moves the box off its default first. In a new box, already TEXTO, a setter that just
        // ignored "DINERO" would pass; here it would leave CODIGO and fail.
        box.setStrFormato(QStringLiteral("CODIGO"));
        box.setStrFormato(q(c.given));
        EXPECT_EQ(box.format(), q(c.stored));
    }
}

// The format decides before the flags do. NUMERO and IMPORTE take digits, comma and point, plus
// the minus when the sign is allowed; CODIGO takes digits alone even with the sign allowed; FECHA
// ignores the digits flag. The letters, digits, spaces and others flags build a list only in TEXTO
// with any character switched off.
TEST(CtlTextBox, AcceptedCharactersByFormat)
{
    // The comparison below is of whole strings, so order counts: digits, capitals, small letters,
    // the space, then the other characters as given, with Ñ and ñ standing after N and n.
    const QString letters = q("ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz");
    const struct {
        BoxSetup setup;
        QString accepted;
    } cases[] = {
        { { .format = "NUMERO" }, q("0123456789,.") },
        { { .format = "IMPORTE", .sign = true }, q("0123456789,.-") },
        { { .format = "CODIGO", .sign = true }, q("0123456789") },
        { { .format = "FECHA", .anyCharacter = false, .digits = true }, QString() },
        { { .format = "HORA" }, QString() },
        { { .format = "TEXTO" }, QString() },
        { { .format = "TEXTO", .anyCharacter = false }, QString() },
        { { .format = "TEXTO", .anyCharacter = false, .letters = true, .digits = true, .spaces = true, .others = "-/" },
            q("0123456789") + letters + q(" -/") },
        { { .format = "TEXTO", .anyCharacter = false, .others = "XY" }, q("XY") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup.format);
        ctlTextBox box;
        configure(box, c.setup);
        EXPECT_EQ(box.strCaracteresAceptados(), c.accepted);
    }
}

// Each character is judged by itself and a refused one is dropped without stopping the rest: in a
// NUMERO box without sign, "-12,5a.3" loses the minus and the a and leaves "12,5.3". Nothing
// checks here that the result is a well-formed number.
TEST(CtlTextBox, TypingKeepsOnlyWhatTheFilterAccepts)
{
    // The rows fix the order of the steps. Upper-casing comes before the accepted and forbidden
    // lists: with "ABC" accepted, a becomes A and passes while d becomes D and is refused; with X
    // forbidden, "axb" gives "AB". An accented letter becomes its plain capital even in a box that
    // is not upper-case, so é is stored as E, but ñ stays as typed. Signs such as < [ ' " | * #
    // are refused even when any character is accepted.
    const struct {
        const char* name;
        BoxSetup setup;
        const char* typed;
        const char* text;
    } cases[] = {
        { "number without sign", { .format = "NUMERO" }, "-12,5a.3", "12,5.3" },
        { "number with sign", { .format = "NUMERO", .sign = true }, "-12,5", "-12,5" },
        { "amount", { .format = "IMPORTE", .sign = true }, "+1 234,50€", "1234,50" },
        { "code", { .format = "CODIGO", .sign = true }, "12a-.3ñ", "123" },
        { "never typed", {}, "a<b>c[d]e'f\"g|h*i#j", "abcdefghij" },
        { "accented letters as stored, other signs refused, ñ passes", {}, "áéíóúüçÁ€©ñÑ", "AEIOUUCAñÑ" },
        { "accented capital in an upper-case name", { .upper = true }, "josé muñoz", "JOSE MUÑOZ" },
        { "accented letter among letters only", { .anyCharacter = false, .letters = true }, "Éa1", "Ea" },
        { "accented letter in a code box", { .format = "CODIGO" }, "1é2", "12" },
        { "upper case", { .upper = true }, "abc ñz1", "ABC ÑZ1" },
        { "upper case before accepted", { .upper = true, .anyCharacter = false, .others = "ABC" }, "abcdABC",
            "ABCABC" },
        { "upper case only in text", { .format = "FECHA", .upper = true }, "abc", "abc" },
        { "letters only", { .anyCharacter = false, .letters = true }, "a1 bÑ-", "abÑ" },
        { "digits and spaces", { .anyCharacter = false, .digits = true, .spaces = true }, "a1 b2", "1 2" },
        { "others", { .anyCharacter = false, .others = "-/" }, "a-b/c", "-/" },
        { "forbidden in text", { .forbidden = "xz" }, "xyz", "y" },
        { "forbidden in number", { .format = "NUMERO", .forbidden = "5" }, "1525", "12" },
        { "forbidden after upper case", { .upper = true, .forbidden = "X" }, "axb", "AB" },
        { "date any character", { .format = "FECHA" }, "05/06/2010", "05/06/2010" },
        { "time any character", { .format = "HORA" }, "10:30", "10:30" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new box for each case, since typed text would otherwise add up from one case to the
        // next.
        ctlTextBox box;
        configure(box, c.setup);
        typeText(box.Txt(), q(c.typed));
        // Text() trims its ends, so the rows about spaces are decided by blanks inside the text:
        // "a1 b2" keeps "1 2".
        EXPECT_EQ(box.Text(), q(c.text));
    }
}

// The limit is on the length the text would have after the key, so a key that replaces selected
// text still fits in a full box.
TEST(CtlTextBox, MaximumLengthRefusesTypingUnlessTextIsSelected)
{
    ctlTextBox box;
    configure(box, { .maxLength = 3 });
    QTest::keyClicks(box.Txt(), QStringLiteral("12345"));
    EXPECT_EQ(box.Text(), q("123"));
    // An empty result means the key is refused. The second argument says whether text is selected:
    // with three characters of three in the box, the same 9 is refused without a selection and
    // accepted with one.
    EXPECT_FALSE(box.filterKey(QLatin1Char('9'), false).has_value());
    EXPECT_TRUE(box.filterKey(QLatin1Char('9'), true).has_value());

    // Selects the "2" of "123". The 9 takes its place and the selection is gone, so the 8 that
    // follows meets a full box again.
    box.Txt()->setSelection(1, 1);
    QTest::keyClicks(box.Txt(), QStringLiteral("9"));
    EXPECT_EQ(box.Text(), q("193"));
    QTest::keyClicks(box.Txt(), QStringLiteral("8"));
    EXPECT_EQ(box.Text(), q("193"));

    // Backspace still works at the limit (the caret stands after the 9); a box whose maximum was
    // never set takes any length.
    QTest::keyClick(box.Txt(), Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), q("13"));
    ctlTextBox unlimited;
    QTest::keyClicks(unlimited.Txt(), QStringLiteral("0123456789012345678901234567890123456789"));
    EXPECT_EQ(unlimited.Text().size(), 40);
}

// A paste is filtered character by character like typing, then cut to the room left. With a limit
// of 5 and "12" in the box, "abcdef" gives "12abc"; with a limit of 4 and the "23" of "1234"
// selected, two places are free and the result is "1ab4". If no character passes, nothing is
// inserted and the selected text is not deleted.
TEST(CtlTextBox, PasteGoesThroughTheFilter)
{
    const struct {
        const char* name;
        BoxSetup setup;
        const char* before;
        int selectFrom, selectLength;
        const char* clipboard;
        const char* text;
    } cases[] = {
        { "number without sign", { .format = "NUMERO" }, "", 0, 0, "-1a2.3,4", "12.3,4" },
        { "refused characters and line breaks", {}, "", 0, 0, "O'Brien <x>\r\n#1", "OBrien x1" },
        { "upper case and forbidden", { .upper = true, .forbidden = "Q" }, "", 0, 0, "aqb", "AB" },
        { "length limit", { .maxLength = 5 }, "12", 0, 0, "abcdef", "12abc" },
        { "replaces the selection", { .maxLength = 4 }, "1234", 1, 2, "abcdef", "1ab4" },
        { "all refused keeps the selection", { .format = "CODIGO" }, "1234", 0, 4, "abc", "1234" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctlTextBox box;
        configure(box, c.setup);
        box.setText(q(c.before));
        // The caret goes to the end so that a paste without a selection adds to the text, as
        // "12abc" needs.
        box.Txt()->setCursorPosition(static_cast<int>(box.Txt()->text().size()));
        if (c.selectLength > 0)
            box.Txt()->setSelection(c.selectFrom, c.selectLength);
        // The clipboard is shared by the whole application, so each case fills it just before its
        // own paste.
        QApplication::clipboard()->setText(q(c.clipboard));
        QTest::keyClick(box.Txt(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.Text(), q(c.text));
    }
}

// On leaving, a number keeps at most maxDigits minus decimals whole digits, counted from the
// right, and its decimals are cut, not rounded. With 5 and 2, "123456,789" keeps three whole
// digits and two decimals: "456,78". A missing whole part is written as 0, so "-,555" becomes
// "-0,55"; a number that already fits is not padded, so "12,5" stays. With 4 and 0, "12,5" loses
// its comma too.
TEST(CtlTextBox, LeavingRewritesNumbersBeyondTheirDigits)
{
    const struct {
        const char* format;
        int maxDigits, decimals;
        const char* text;
        const char* after;
    } cases[] = {
        { "IMPORTE", 5, 2, "123456,789", "456,78" },
        { "IMPORTE", 5, 2, "12,5", "12,5" },
        { "IMPORTE", 5, 2, "1.5", "1.5" },
        { "IMPORTE", 5, 2, "-,555", "-0,55" },
        { "IMPORTE", 5, 2, "1.234.567", "567" },
        { "NUMERO", 4, 0, "123456", "3456" },
        { "NUMERO", 4, 0, "12,5", "12" },
        { "IMPORTE", 2, 2, "123456,789", "123456,789" }, // maximum not above the decimals
        { "IMPORTE", 0, 0, "123456,789", "123456,789" },
        { "TEXTO", 2, 0, "123456,789", "123456,789" },
        { "CODIGO", 2, 0, "123456", "123456" },
    };
    // One window serves all the cases, so each case must set format, digits, decimals and text
    // before it moves the focus.
    Window w;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        w.box->setStrFormato(q(c.format));
        w.box->setLngNumeroMaximoDigitos(c.maxDigits);
        w.box->setLngDecimales(c.decimals);
        // Text set by the program is not cut to the digits here; it stays whole until the box is
        // left.
        w.box->setText(q(c.text));
        w.box->Enfocar();
        // Moving to the second box is what runs the rewrite. It also leaves the focus outside the
        // first box, so the next case's Enfocar() is a real entry.
        w.other->Enfocar();
        EXPECT_EQ(w.box->Text(), q(c.after));
    }
}

// Entering remembers the text, selects it all and changes the colours; leaving undoes the
// selection and the colours and may rewrite the text. Only a change of text raises Change, not the
// entry itself.
TEST(CtlTextBox, EnteringAndLeavingHighlightAndRemember)
{
    Window w;
    w.box->setText(q("  abc  "));
    // Connected after the first text is set, so the count starts at 0 for the change that follows.
    QSignalSpy changes(w.box, &ctlTextBox::Change);
    // Written to the inner line edit directly, so the blanks at both ends are there to be
    // remembered on entry; Text() would show them trimmed.
    w.box->Txt()->setText(q(" abc "));
    EXPECT_EQ(changes.count(), 1);

    w.box->Enfocar();
    EXPECT_TRUE(w.box->Txt()->hasFocus());
    EXPECT_EQ(w.box->strValorGotFocus(), q(" abc ")); // untrimmed
    EXPECT_EQ(w.box->Txt()->selectedText(), q(" abc "));
    EXPECT_EQ(w.box->lngBackColor(), 0xFF0000); // blue as &H00BBGGRR
    EXPECT_EQ(w.box->Txt()->palette().color(QPalette::Text), QColor(Qt::white));

    // Entry selected the whole text, so this key replaces it instead of adding to it, and the
    // replacement counts as one Change.
    typeText(w.box->Txt(), q("x"));
    EXPECT_EQ(w.box->Text(), q("x"));
    EXPECT_EQ(changes.count(), 2);

    w.other->Enfocar();
    EXPECT_FALSE(w.box->Txt()->hasSelectedText());
    EXPECT_EQ(w.box->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(w.box->Txt()->palette().color(QPalette::Text), QColor(Qt::black));

    // The rewrite on leaving raises Change too.
    w.box->setStrFormato(q("NUMERO"));
    w.box->setLngNumeroMaximoDigitos(2);
    w.box->setText(q("1234"));
    // Taken after the new text is set, so the difference at the end holds just the rewrite from
    // "1234" to "34".
    const int before = static_cast<int>(changes.count());
    w.box->Enfocar();
    w.other->Enfocar();
    EXPECT_EQ(w.box->Text(), q("34"));
    EXPECT_EQ(changes.count(), before + 1);
}

// Names match in any mix of case, and values are converted to the property's type: 12.0 is read
// back as the integer 12, "1" sets the alignment to the right, and both -1 and "Verdadero" count
// as true.
TEST(CtlTextBox, MembersByNameIgnoreCase)
{
    ctlTextBox box;
    box.setPropertyByName(QStringLiteral("LNGMAXLENGTH"), std::int32_t(7));
    box.setPropertyByName(QStringLiteral("strformato"), q("importe"));
    box.setPropertyByName(QStringLiteral("BooSigno"), true);
    box.setPropertyByName(QStringLiteral("booMAYUSCULAS"), true);
    box.setPropertyByName(QStringLiteral("lngdecimales"), std::int32_t(2));
    box.setPropertyByName(QStringLiteral("LngNumeroMaximoDigitos"), 12.0);
    box.setPropertyByName(QStringLiteral("strToolTipText"), q("Importe"));
    box.setPropertyByName(QStringLiteral("intAlineacion"), q("1"));
    box.setPropertyByName(QStringLiteral("booCualquierCaracter"), false);
    box.setPropertyByName(QStringLiteral("booAlfabeticos"), std::int32_t(-1));
    box.setPropertyByName(QStringLiteral("booDigitos"), q("Verdadero"));
    box.setPropertyByName(QStringLiteral("booEspacios"), true);
    box.setPropertyByName(QStringLiteral("strOtrosCaracteres"), q("-/"));
    box.setPropertyByName(QStringLiteral("strProhibidos"), q("0"));
    box.setPropertyByName(QStringLiteral("lngBackColor"), std::int32_t(0x0000FF));

    EXPECT_EQ(box.Txt()->maxLength(), 7);
    EXPECT_EQ(box.format(), q("IMPORTE"));
    EXPECT_TRUE(box.signAllowed());
    EXPECT_TRUE(box.upperCase());
    EXPECT_EQ(box.propertyByName(QStringLiteral("LNGDECIMALES")), kv::Variant(std::int32_t(2)));
    EXPECT_EQ(box.propertyByName(QStringLiteral("lngnumeromaximodigitos")), kv::Variant(std::int32_t(12)));
    EXPECT_EQ(box.Txt()->toolTip(), q("Importe"));
    EXPECT_TRUE(box.Txt()->alignment() & Qt::AlignRight);
    EXPECT_EQ(box.propertyByName(QStringLiteral("booCualquierCaracter")), kv::Variant(false));
    EXPECT_EQ(box.propertyByName(QStringLiteral("booAlfabeticos")), kv::Variant(true));
    EXPECT_EQ(box.propertyByName(QStringLiteral("BOODIGITOS")), kv::Variant(true));
    EXPECT_EQ(box.propertyByName(QStringLiteral("booespacios")), kv::Variant(true));
    EXPECT_EQ(box.propertyByName(QStringLiteral("strOtrosCaracteres")), kv::Variant(q("-/")));
    EXPECT_EQ(box.propertyByName(QStringLiteral("strProhibidos")), kv::Variant(q("0")));
    EXPECT_EQ(box.propertyByName(QStringLiteral("lngBackColor")), kv::Variant(std::int32_t(0x0000FF)));
    // The colour number keeps red in its low byte, so 0x0000FF is red and not blue.
    EXPECT_EQ(box.Txt()->palette().color(QPalette::Base), QColor(255, 0, 0));
    // The format is IMPORTE with sign, so the letters, digits, spaces and other characters set
    // above do not appear in the list.
    EXPECT_EQ(box.propertyByName(QStringLiteral("strCaracteresAceptados")), kv::Variant(q("0123456789,.-")));

    box.setPropertyByName(QStringLiteral("text"), q("  12,50  "));
    EXPECT_EQ(box.propertyByName(QStringLiteral("TEXT")), kv::Variant(q("12,50")));
    box.setPropertyByName(QStringLiteral("strCodigo"), q("  12a "));
    // The code is trimmed and upper-cased when stored, and its number is read from the digits it
    // starts with: "  12a " gives "12A" and 12.
    EXPECT_EQ(box.propertyByName(QStringLiteral("strcodigo")), kv::Variant(q("12A")));
    EXPECT_EQ(box.propertyByName(QStringLiteral("lngCodigo")), kv::Variant(std::int32_t(12)));
    box.setPropertyByName(QStringLiteral("bootabstop"), false);
    EXPECT_EQ(box.propertyByName(QStringLiteral("booTabStop")), kv::Variant(false));
    box.setPropertyByName(QStringLiteral("strValorGotFocus"), q("x"));
    EXPECT_EQ(box.propertyByName(QStringLiteral("strvalorgotfocus")), kv::Variant(q("x")));

    // Error 438 answers a name the box does not have, and also the reading of lngMaxLength, which
    // by name can only be set. Error 13 answers a value that cannot be converted, such as "siete"
    // for a length.
    EXPECT_EQ(errorOf([&] { box.setPropertyByName(QStringLiteral("lngAncho"), std::int32_t(1)); }), 438);
    EXPECT_EQ(errorOf([&] { (void)box.propertyByName(QStringLiteral("lngMaxLength")); }), 438);
    EXPECT_EQ(errorOf([&] { box.setPropertyByName(QStringLiteral("lngMaxLength"), q("siete")); }), 13);
    EXPECT_EQ(errorOf([&] { box.setPropertyByName(QStringLiteral("booSigno"), q("quizá")); }), 13);
}

// A value the box refuses is skipped inside the member, directly and by name; the box keeps what
// it had.
TEST(CtlTextBox, RefusedValuesAreSkipped)
{
    ctlTextBox box;
    // Both settings start away from a new box's own, so a refused value that reset them, instead
    // of leaving them alone, would show.
    box.setLngMaxLength(7);
    box.setIntAlineacion(std::int32_t(1));
    const struct {
        const char* member;
        kv::Variant value;
    } refused[] = {
        { "lngMaxLength", std::int32_t(-1) },
        { "intAlineacion", std::int32_t(7) },
        { "intAlineacion", std::int32_t(-1) },
        { "intAlineacion", 70000.0 },
        { "intAlineacion", q("siete") },
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.member);
        // 0 means no error was raised. The alignment skips even the text "siete", whereas the same
        // text given to lngMaxLength raises error 13.
        EXPECT_EQ(errorOf([&] { box.setPropertyByName(q(r.member), r.value); }), 0);
        EXPECT_EQ(box.Txt()->maxLength(), 7);
        // The control and its inner line edit each report a maximum, and a refused value must
        // leave the two equal.
        EXPECT_EQ(box.maxLength(), 7);
        EXPECT_TRUE(box.Txt()->alignment() & Qt::AlignRight);
    }
    box.setLngMaxLength(-5);
    box.setIntAlineacion(std::int32_t(7));
    EXPECT_EQ(box.Txt()->maxLength(), 7);
    EXPECT_TRUE(box.Txt()->alignment() & Qt::AlignRight);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A message box or dialog taking activation is no leaving of the box, and its return no entering:
// the text is not rewritten and the value on entering is the one from before the box.
TEST(CtlTextBox, AnotherWindowTakingActivationNeitherLeavesNorEnters)
{
    Window w;
    w.box->setStrFormato(q("NUMERO"));
    w.box->setLngNumeroMaximoDigitos(2);
    w.box->setText(q("12"));
    w.box->Enfocar();
    // Entry selected "12", so typing replaces it with "1234", two digits over the maximum. A
    // leaving step run by mistake would turn it into "34", which is how the checks below would
    // notice it.
    typeText(w.box->Txt(), q("1234"));
    ASSERT_EQ(w.box->Text(), q("1234"));

    {
        QDialog dialog(&w.window);
        // Gives the dialog a control of its own that can take the focus.
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        dialog.resize(200, 100);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Lets pending focus events reach the box before it is checked; otherwise a wrong rewrite
        // could come after the checks.
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.box->Txt()->hasFocus());
        EXPECT_EQ(w.box->Text(), q("1234"));
        EXPECT_EQ(w.box->lngBackColor(), 0xFF0000); // still highlighted
    }
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.box->Txt()->hasFocus());
    // "12" is the text from the real entry. Had the return of the window counted as a new entry,
    // this would be "1234".
    EXPECT_EQ(w.box->strValorGotFocus(), q("12"));
    EXPECT_EQ(w.box->Text(), q("1234"));

    // Leaving for a control of the same window runs the leaving steps as ever.
    w.other->Enfocar();
    // The rewrite put off while the dialog was open happens now: "1234" is cut to its last two
    // digits.
    EXPECT_EQ(w.box->Text(), q("34"));
    EXPECT_EQ(w.box->lngBackColor(), 0xFFFFFF);
    // And entering again takes the value anew.
    w.box->Enfocar();
    EXPECT_EQ(w.box->strValorGotFocus(), q("34"));
}

// A box away with the activation (a lookup or a message box open) while the program moves the
// focus to another control: when the window is back, only that control shows itself current.
TEST(CtlTextBox, OnlyTheBoxWithTheFocusShowsTheCurrentColours)
{
    Window w;
    w.box->Enfocar();
    ASSERT_EQ(w.box->lngBackColor(), 0xFF0000);
    {
        QDialog dialog(&w.window);
        dialog.resize(200, 100);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The window is not active, so this only settles which control will have the focus when it
        // is active again. The first box lost the focus to the dialog, which does not count as
        // leaving, so its highlight has to be taken off when the window returns.
        w.other->Txt()->setFocus(Qt::OtherFocusReason);
    }
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.other->Txt()->hasFocus());
    // The second box gets its focus from the window's activation, yet this counts as its entry
    // because it was not the box in use before.
    EXPECT_EQ(w.other->lngBackColor(), 0xFF0000);
    EXPECT_EQ(w.box->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(w.box->Txt()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_FALSE(w.box->Txt()->hasSelectedText());
}

// Disabled boxes (a stored tax id, a name from a lookup) keep their value readable on whatever
// background the screen gives them: contrast of at least 4.5:1, computed from the palette.
TEST(CtlTextBox, ADisabledBoxIsReadableOnItsBackground)
{
    // Relative luminance as the web accessibility guidelines define it: each channel is made
    // linear first, then weighted, green the most. Black gives 0 and white 1.
    auto luminancia = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    // Lighter over darker, each plus 0.05, so the order of the two colours does not matter and the
    // ratio runs from 1 to 21. For the mid grey 0x808080, luminance about 0.216, black text gives
    // about 5.3 and white about 3.9, so there only dark text reaches 4.5.
    auto contraste = [&](const QPalette& p) {
        const double a = luminancia(p.color(QPalette::Disabled, QPalette::Text));
        const double b = luminancia(p.color(QPalette::Disabled, QPalette::Base));
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    };
    // White, the screens' pale yellow and grey for disabled fields, a mid grey, a dark colour.
    for (const std::int32_t fondo : {0xFFFFFF, 0xC0FFFF, 0xE0E0E0, 0x808080, 0x800000, 0x000000}) {
        SCOPED_TRACE(fondo);
        ctlTextBox box;
        // Disabling comes before the colour because a change of the enabled state puts the
        // background back to white; the other way round, every case would test white.
        box.setBoxEnabled(false);
        box.setLngBackColor(fondo);
        EXPECT_GE(contraste(box.Txt()->palette()), 4.5);
        QLineEdit linea;
        linea.setEnabled(false);
        // Takes the number apart from its low byte up, red, green, blue: 0xC0FFFF becomes red 255,
        // green 255, blue 192, the pale yellow.
        kvw::PonerFondo(linea, QColor(fondo & 0xFF, (fondo >> 8) & 0xFF, (fondo >> 16) & 0xFF));
        EXPECT_GE(contraste(linea.palette()), 4.5);
    }
}

TEST(CtlTextBox, CodeTextAndEnabled)
{
    // The number is read from the start of the code up to the first character that cannot belong
    // to it, so "A12" gives 0. Halves round to the even neighbour: "2.5" gives 2 and "3.5X" gives
    // 4. A number too large for 32 bits gives 0 and raises no error.
    const struct {
        const char* code;
        std::int32_t value;
    } codes[]
        = { { "12A", 12 }, { "", 0 }, { "A12", 0 }, { " 7 ", 7 }, { "2.5", 2 }, { "3.5X", 4 }, { "99999999999", 0 } };
    ctlTextBox box;
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        box.setStrCodigo(q(c.code));
        EXPECT_EQ(box.lngCodigo(), c.value);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    box.Txt()->setText(q("  abc  "));
    EXPECT_EQ(box.Text(), q("abc"));

    box.setLngBackColor(0x00FF00);
    box.setBoxEnabled(false);
    EXPECT_FALSE(box.boxEnabled());
    // Changing the enabled state sets the background to white, and enabling the box again does not
    // bring the green back: a host that wants its own colour must set it after the state.
    EXPECT_EQ(box.lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(box.Txt()->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    box.setBoxEnabled(true);
    EXPECT_TRUE(box.boxEnabled());
    EXPECT_EQ(box.lngBackColor(), 0xFFFFFF);
}

// The inner box fills the control whatever size the host gives it, taller than a text line
// included.
TEST(CtlTextBox, InnerBoxTakesTheControlsSize)
{
    QWidget window;
    auto* box = new ctlTextBox(&window);
    window.show();
    for (const QSize size : { QSize(200, 60), QSize(80, 14), QSize(300, 25) }) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        box->setGeometry(QRect(QPoint(5, 5), size));
        // Delivers any pending resize or layout work before the inner box is measured.
        QCoreApplication::processEvents();
        // The inner geometry is relative to the control, so it starts at 0,0 although the control
        // itself stands at 5,5.
        EXPECT_EQ(box->Txt()->geometry(), QRect(QPoint(0, 0), size));
    }

    // In a host's layout the control keeps the height of a line edit, not collapsed or stretched.
    QWidget host;
    // Far taller than one line, so a control that let the layout stretch it would be seen at once.
    host.resize(300, 400);
    auto* layout = new QVBoxLayout(&host);
    auto* laid = new ctlTextBox(&host);
    layout->addWidget(laid);
    host.show();
    QCoreApplication::processEvents();
    // Measured from a plain line edit because the height depends on the style and font in use, and
    // a fixed number would tie the test to one desktop.
    const int lineHeight = QLineEdit().sizeHint().height();
    EXPECT_EQ(laid->height(), lineHeight);
    EXPECT_EQ(laid->Txt()->geometry(), laid->rect());
}
