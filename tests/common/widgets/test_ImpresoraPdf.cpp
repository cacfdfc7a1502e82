// The PDF printer of the printer object: a new file per printout, named to the user.
#include "Impresoras.h"
#include "KUN_IMP.h"
#include "PrinterObject.h"
#include "WidgetsTestSupport.h"
#include "platform/MsgBox.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>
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
    PrinterObject printer;
    printer.setImpresoraPdf();
    EXPECT_EQ(kvw::strImpresoraActual(printer), kvw::strImpresoraPdf());
    const QString ajeno = printer.pdfFile();
    QThread::msleep(1100);
    const QDateTime antes = QDateTime::currentDateTime().addMSecs(-999);
    kun::ImprimirCadena(printer, false, QStringLiteral("Linea"), 8);
    printer.EndDoc();
    const QString pdf = printer.ultimoPdf();
    EXPECT_NE(pdf, ajeno);
    const QString hora = QFileInfo(pdf).completeBaseName().mid(QStringLiteral("impresion-").size(), 15);
    EXPECT_GE(QDateTime::fromString(hora, QStringLiteral("yyyyMMdd-HHmmss")), antes.addMSecs(-antes.time().msec())) << pdf.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    kvw::setCarpetaPdf({});
}
