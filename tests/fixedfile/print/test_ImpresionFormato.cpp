// The layout report of a format printed through the printer object into a PDF file.
#include "FixedFileTestSupport.h"
#include "ImpresoraPrinterObject.h"
#include "PrinterObject.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// Sends two batches of lines through one installed line printer into a single PDF. The flag false
// leaves the document open for the next batch and true closes it, so the file is read only after
// the second call.
TEST(ImpresionFormato, LayoutReportGoesToAPdfDocument)
{
    kvtest::TempDir dir;
    kvw::PrinterObject printer;
    const QString pdf = dir.file(QStringLiteral("formato.pdf"));
    printer.setPdfFile(pdf);
    // The installed object works on the local printer, so the previous one is kept for the last
    // line to put back.
    auto anterior = gfic::setImpresoraLineas(std::make_shared<gfic::ImpresoraPrinterObject>(&printer));

    auto f = fftest::formato(QStringLiteral("1"), {{.nombre = "TIPO", .tipo = "NUM", .longitud = 1, .valDef = "1"},
                                                   {.nombre = "NIF", .tipo = "TXT", .longitud = 9, .contador = 3}});
    kv::Collection lineas;
    f->ObtenerInforme(lineas);
    ASSERT_EQ(lineas.count(), 7);
    // Many lines run onto a second page on their own.
    kv::Collection largas;
    for (int i = 0; i < 150; ++i)
        largas.add(lineas.text(4));
    EXPECT_TRUE(gfic::booImprimirLineas(lineas, false));
    EXPECT_TRUE(printer.documentOpen());
    EXPECT_TRUE(gfic::booImprimirLineas(largas, true));
    EXPECT_FALSE(printer.documentOpen());
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    const QByteArray bytes = kvtest::readAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" keeps the page tree's "/Type /Pages" out of the count.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
    gfic::setImpresoraLineas(anterior);
}
