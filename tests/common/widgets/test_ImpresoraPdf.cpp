// The PDF printer of the printer object: a new file per printout, named to the user.
#include "Impresoras.h"
#include "KUN_IMP.h"
#include "PrinterObject.h"
#include "WidgetsTestSupport.h"
#include "platform/MsgBox.h"

#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>

using kvw::PrinterObject;

// Without an installed printer the PDF printer takes each printout: a new file per document in
// its folder, named to the user when the document ends (in the program's language).
TEST(PrinterObject, WithoutPrintersEachDocumentGoesToANewPdfNamedToTheUser)
{
    if (!PrinterObject::installedPrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    kvtest::TempDir dir;
    qunsetenv("TERCIO_PRINT_PDF");
    kvw::setCarpetaPdf(dir.path());
    PrinterObject printer;
    QStringList ficheros;
    for (const char* idioma : {"C", "E"}) {
        platform::setMessageBoxLanguage(QString::fromLatin1(idioma));
        kvtest::boxes().clear();
        kun::ImprimirCadena(printer, false, QStringLiteral("Linea de la lista"), 8);
        printer.EndDoc();
        ficheros << printer.ultimoPdf();
        ASSERT_TRUE(ficheros.last().startsWith(dir.path())) << ficheros.last().toStdString();
        EXPECT_TRUE(QFileInfo::exists(ficheros.last()));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_TRUE(kvtest::boxes().last().text.contains(ficheros.last()));
        EXPECT_TRUE(kvtest::boxes().last().text.startsWith(
            QString::fromUtf8(idioma[0] == 'C' ? "Se ha impreso" : "PDF fitxategi")));
    }
    platform::setMessageBoxLanguage(QStringLiteral("C"));
    EXPECT_NE(ficheros.at(0), ficheros.at(1));
    // A document never begun writes nothing and says nothing.
    kvtest::boxes().clear();
    printer.EndDoc();
    EXPECT_EQ(kvtest::boxes().count(), 0);
    kvw::setCarpetaPdf({});
}

// A printout of the PDF printer is named when it begins: the printer choice asking which printer
// is current, or a name taken for another job, never dates a later document or is written over.
TEST(PrinterObject, ThePdfOfADocumentIsNamedWhenItBegins)
{
    kvtest::TempDir dir;
    qunsetenv("TERCIO_PRINT_PDF");
    kvw::setCarpetaPdf(dir.path());
    QDateTime ahora(QDate(2011, 2, 10), QTime(9, 30, 0));
    kvw::setRelojPdf([&ahora] { return ahora; });
    PrinterObject printer;
    printer.setImpresoraPdf();
    EXPECT_EQ(kvw::strImpresoraActual(printer), kvw::strImpresoraPdf());
    EXPECT_EQ(printer.pdfFile(), dir.file(QStringLiteral("impresion-20110210-093000.pdf")));
    ahora = ahora.addSecs(75);
    kun::ImprimirCadena(printer, false, QStringLiteral("Linea"), 8);
    printer.EndDoc();
    const QString pdf = printer.ultimoPdf();
    EXPECT_EQ(pdf, dir.file(QStringLiteral("impresion-20110210-093115.pdf")));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // A second document in the same second takes a running number.
    kun::ImprimirCadena(printer, false, QStringLiteral("Linea"), 8);
    printer.EndDoc();
    EXPECT_EQ(printer.ultimoPdf(), dir.file(QStringLiteral("impresion-20110210-093115-2.pdf")));
    kvw::setRelojPdf({});
    kvw::setCarpetaPdf({});
}
