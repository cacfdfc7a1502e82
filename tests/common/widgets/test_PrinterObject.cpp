// The printer object and ImprimirCadena: lines, positions, pages and fonts of a PDF document.
#include "Impresoras.h"
#include "KUN_IMP.h"
#include "PrinterObject.h"
#include "WidgetsTestSupport.h"
#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <gtest/gtest.h>

using kvw::PrinterObject;
using widgettest::pdfLines;
using widgettest::q;
using widgettest::runTool;

namespace {

// Takes the number from the "Pages:" line of the pdfinfo tool's report: mid(6) cuts off the six
// characters of the label and trimmed() the padding, so "Pages:   3" gives 3.
int pdfPages(const QString& pdf)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), { pdf });
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    // No "Pages:" line, as when the tool reports nothing: -1 equals no real page count, so the
    // comparison in the calling test fails.
    return -1;
}

// A printer on which the name "Courier new" is, or is not, installed; it records the names asked.
class FontTestPrinter : public PrinterObject {
public:
    explicit FontTestPrinter(bool hasCourierNew)
        : m_hasCourierNew(hasCourierNew)
    {
    }
    // Mutable because resolveFamily() is const and still has to record each name, in the order
    // asked.
    mutable QStringList asked;

protected:
    // Only the answer for "Courier new" is staged; other names get the real lookup of the base
    // class. In the "not installed" case the answer is a proportional family, so a caller has to
    // notice that it did not get a fixed-pitch font.
    QString resolveFamily(const QString& requested) const override
    {
        asked << requested;
        if (requested.compare(QLatin1String("Courier new"), Qt::CaseInsensitive) == 0)
            return m_hasCourierNew ? QStringLiteral("Courier New") : QStringLiteral("DejaVu Sans");
        return PrinterObject::resolveFamily(requested);
    }

private:
    bool m_hasCourierNew;
};

} // namespace

// ImprimirCadena called without a printer writes to the shared PrinterObject::instance(), so the
// state and the file can be checked through that object.
TEST(ImprimirCadena, LinesInBoldAndNormalReachThePdfInOrder)
{
    kvtest::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("listado.pdf"));
    PrinterObject& printer = PrinterObject::instance();
    printer.setPdfFile(pdf);
    EXPECT_EQ(printer.DeviceName(), QString());

    kun::ImprimirCadena(true, QStringLiteral("RELACION DE ERRORES DE VALIDACION"), 10);
    kun::ImprimirCadena(false, QStringLiteral("Declarado 1: NIF incorrecto"), 8);
    // An empty text is a call like the others, but pdfLines() reports no entry for it: five calls,
    // four expected lines.
    kun::ImprimirCadena(false, QString(), 8);
    kun::ImprimirCadena(true, QStringLiteral("Total errores: 2"), 8);
    kun::ImprimirCadena(false, QStringLiteral("Fin del listado"), 8);

    // The font is a fixed-pitch substitute of the original, with the size and weight asked.
    EXPECT_TRUE(QFontInfo(QFont(printer.FontName())).fixedPitch()) << printer.FontName().toStdString();
    // These are the values of the last call (8, normal); the bold of the line before it must not
    // remain.
    EXPECT_DOUBLE_EQ(printer.FontSize(), 8.0);
    EXPECT_FALSE(printer.FontBold());
    EXPECT_TRUE(printer.FontTransparent());
    EXPECT_EQ(printer.ScaleMode(), PrinterObject::vbTwips);
    printer.EndDoc();
    // The instance outlives this test, so its file name is taken away again; otherwise later
    // printouts of the shared printer would still aim at this folder.
    printer.setPdfFile(QString());

    EXPECT_EQ(pdfLines(pdf),
        (QStringList { QStringLiteral("RELACION DE ERRORES DE VALIDACION"),
            QStringLiteral("Declarado 1: NIF incorrecto"), QStringLiteral("Total errores: 2"),
            QStringLiteral("Fin del listado") }));
    // Both weights of the monospace font are embedded.
    const QString fonts = runTool(QStringLiteral("pdffonts"), { pdf });
    EXPECT_TRUE(fonts.contains(QLatin1String("Mono-Bold"))) << fonts.toStdString();
    // The blank after "Mono" keeps "Mono-Bold" from matching, so the normal weight needs an entry
    // of its own.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("Mono\\s")))) << fonts.toStdString();
    // A document whose file was set with setPdfFile() ends without a message to the user.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ImprimirCadena, FallsBackToCourierWithTheSameSizeAndWeight)
{
    kvtest::TempDir dir;
    {
        FontTestPrinter printer(true);
        printer.setPdfFile(dir.file(QStringLiteral("a.pdf")));
        kun::ImprimirCadena(printer, true, QStringLiteral("x"), 9);
        // One name asked: with the first choice available, the fallback is not even looked up.
        EXPECT_EQ(printer.asked, QStringList { QStringLiteral("Courier new") });
        EXPECT_EQ(printer.FontName(), q("Courier New"));
        printer.EndDoc();
    }
    {
        FontTestPrinter printer(false);
        printer.setPdfFile(dir.file(QStringLiteral("b.pdf")));
        kun::ImprimirCadena(printer, true, QStringLiteral("x"), 9);
        // The order matters: "Courier" is asked only after "Courier new" gave an unsuitable
        // family. Size and weight must survive this second change of font.
        EXPECT_EQ(printer.asked, (QStringList { QStringLiteral("Courier new"), QStringLiteral("Courier") }));
        EXPECT_TRUE(QFontInfo(QFont(printer.FontName())).fixedPitch()) << printer.FontName().toStdString();
        EXPECT_DOUBLE_EQ(printer.FontSize(), 9.0);
        EXPECT_TRUE(printer.FontBold());
        printer.EndDoc();
    }
}

TEST(ImprimirCadena, FailuresArePassedOverSilently)
{
    PrinterObject printer;
    printer.setPdfFile(QStringLiteral("/nonexistent-folder/x/listado.pdf"));
    EXPECT_NO_THROW(kun::ImprimirCadena(printer, false, QStringLiteral("linea"), 8));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Page 0 means that no document is open: the failed start left none half begun.
    EXPECT_EQ(printer.Page(), 0);
    // The printer object itself reports the failure as the runtime's printer error.
    try {
        printer.Print(QStringLiteral("linea"));
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), PrinterObject::errPrinter);
    }
}

TEST(PrinterObject, PrintMovesToTheNextLineAndBreaksPages)
{
    kvtest::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("paginas.pdf"));
    PrinterObject printer;
    printer.setPdfFile(pdf);
    printer.setFontName(QStringLiteral("Courier new"));
    printer.setFontSize(12);
    const double line = printer.TextHeight(QStringLiteral("X"));
    ASSERT_GT(line, 0);

    // A starting X other than 0 shows that Print really returns to the left edge, and does not
    // merely leave X where it was.
    printer.setCurrentX(500);
    printer.Print(QStringLiteral("uno"));
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), line);
    printer.Print(QString()); // an empty line still moves down
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 2 * line);
    // PrintText stays on its line, with X at the end of the text, so the "cd" printed next joins
    // it as "abcd".
    printer.PrintText(QStringLiteral("ab"));
    EXPECT_DOUBLE_EQ(printer.CurrentX(), printer.TextWidth(QStringLiteral("ab")));
    // Holds only in a fixed-pitch font, where the narrow "i" is as wide as "a" or "b".
    EXPECT_DOUBLE_EQ(printer.TextWidth(QStringLiteral("ab")), 2 * printer.TextWidth(QStringLiteral("i")));
    printer.Print(QStringLiteral("cd"));

    // Fill the page: the line that no longer fits goes to the top of page 2.
    const int perPage = static_cast<int>(printer.ScaleHeight() / line);
    // Three lines are already used: "uno", the empty one and "abcd". The count goes on from there,
    // so each "linea N" is also the Nth line printed. With room for 60 lines, "linea 60" closes
    // page 1 and "linea 61" opens page 2, leaving Y one line down.
    int printed = 3;
    while (printer.Page() == 1) {
        printer.Print(QStringLiteral("linea %1").arg(++printed));
        // Stops the loop if the page never changes.
        ASSERT_LT(printed, 1000);
    }
    EXPECT_EQ(printed, perPage + 1);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), line);

    printer.NewPage();
    EXPECT_EQ(printer.Page(), 3);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
    printer.Print(QStringLiteral("tercera"));
    printer.EndDoc();
    EXPECT_EQ(printer.Page(), 0);

    EXPECT_EQ(pdfPages(pdf), 3);
    const QStringList lines = pdfLines(pdf);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.at(0), q("uno"));
    EXPECT_EQ(lines.at(1), q("abcd"));
    // pdfLines() marks a page break with an entry "\f"; its neighbours are the last line of page 1
    // and the first of page 2.
    const int firstBreak = static_cast<int>(lines.indexOf(QStringLiteral("\f")));
    ASSERT_GT(firstBreak, 0);
    EXPECT_EQ(lines.at(firstBreak - 1), QStringLiteral("linea %1").arg(perPage));
    EXPECT_EQ(lines.at(firstBreak + 1), QStringLiteral("linea %1").arg(perPage + 1));
    EXPECT_TRUE(lines.contains(QStringLiteral("tercera")));
}

TEST(PrinterObject, ScaleModesConvertPositions)
{
    PrinterObject printer;
    printer.setCurrentY(1440);
    printer.setCurrentX(2880);
    // The position was set in twips, 1440 to the inch, so X is 2 inches and Y is 1. The other rows
    // are the same point converted: 2 inches are 144 points, 5.08 cm or 192 pixels at 96 per inch.
    // A character is 120 twips wide and 240 high, hence 2880 / 120 = 24 and 1440 / 240 = 6.
    const struct {
        int mode;
        double x, y;
    } cases[] = {
        { PrinterObject::vbTwips, 2880, 1440 },
        { PrinterObject::vbPoints, 144, 72 },
        { PrinterObject::vbInches, 2, 1 },
        { PrinterObject::vbCentimeters, 5.08, 2.54 },
        { PrinterObject::vbMillimeters, 50.8, 25.4 },
        { PrinterObject::vbPixels, 192, 96 },
        { PrinterObject::vbCharacters, 24, 6 },
    };
    // One printer goes through all the modes without its position being set again: changing the
    // scale must convert the position, not move it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        printer.setScaleMode(c.mode);
        EXPECT_NEAR(printer.CurrentX(), c.x, 1e-9);
        EXPECT_NEAR(printer.CurrentY(), c.y, 1e-9);
    }
    printer.setScaleMode(PrinterObject::vbInches);
    const double widthInches = printer.ScaleWidth();
    printer.setScaleMode(PrinterObject::vbTwips);
    EXPECT_NEAR(printer.ScaleWidth(), widthInches * 1440, 1e-6);
    EXPECT_THROW(printer.setScaleMode(9), vb::Error);
    EXPECT_FALSE(printer.documentOpen()); // measuring begins no document
}

// A PDF takes its name only when its document ends, whole and owner-only; until then (a run that
// dies) and after KillDoc, nothing is under that name. A PDF folder made here is the owner's only.
TEST(PrinterObjectPdf, ThePdfAppearsWholeAndOwnerOnlyAtEndDoc)
{
    kvtest::TempDir dir;
    kvw::setCarpetaPdf(dir.file(QStringLiteral("pdf")));
    const QString pdf = kvw::strNuevoFicheroPdf();
    kvw::setCarpetaPdf(QString());
    // The mask 0x0077 covers the group and other bits of QFileDevice::Permissions; nothing may be
    // left of them, whatever the owner has.
    EXPECT_EQ(QFileInfo(dir.file(QStringLiteral("pdf"))).permissions() & 0x0077, QFileDevice::Permissions());

    const QString antiguo = QStringLiteral("%PDF-1.4 antiguo\n%%EOF\n");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antiguo.toLatin1());
    }
    // Hidden files are listed too, so that a leftover working file with a leading dot would show
    // up.
    const auto ficheros = [&] {
        return QDir(dir.file(QStringLiteral("pdf"))).entryList(QDir::Files | QDir::Hidden);
    };
    PrinterObject printer;
    printer.setPdfFile(pdf);
    printer.Print(QStringLiteral("primera"));
    printer.NewPage();
    printer.Print(QStringLiteral("segunda"));
    // Half way, the earlier file of the name is untouched.
    EXPECT_EQ(kvtest::readAll(pdf), antiguo.toLatin1());
    printer.EndDoc();
    EXPECT_EQ(pdfPages(pdf), 2);
    EXPECT_EQ(QFileInfo(pdf).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(ficheros(), QStringList{QFileInfo(pdf).fileName()});

    // A killed document leaves the finished one and nothing else.
    const QByteArray completo = kvtest::readAll(pdf);
    // The second document aims at the same finished file, so KillDoc is tested where it could do
    // damage: the bytes must stay equal to those read before.
    printer.setPdfFile(pdf);
    printer.Print(QStringLiteral("abortada"));
    printer.KillDoc();
    EXPECT_EQ(kvtest::readAll(pdf), completo);
    EXPECT_EQ(ficheros(), QStringList{QFileInfo(pdf).fileName()});
    printer.setPdfFile(QString());
}
