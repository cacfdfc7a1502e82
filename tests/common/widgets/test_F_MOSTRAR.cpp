// The message and file viewer: lines from a file and from the caller, the text shown, printing.
#include "F_MOSTRAR.h"
#include "PrinterObject.h"
#include "Screens.h"
#include "WidgetsTestSupport.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using kvw::F_MOSTRAR;

TEST(F_MOSTRAR, FileLinesAfterAddedLinesShownAndPrinted)
{
    kvtest::TempDir dir;
    F_MOSTRAR ventana;
    ventana.strTitulo = QStringLiteral("Registros rechazados");
    ventana.AddMensaje(QStringLiteral("Fichero: importacion.txt"));
    // Three lines, the last without a line end; cp1252 text.
    ventana.strFichero = dir.write(QStringLiteral("Importacion.Log"),
                                   "      1  1A48001234 PE\xD1" "A\r\n          * NIF incorrecto\r\n      2  2B");
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Registros rechazados"));
    const QStringList esperado{QStringLiteral("Fichero: importacion.txt"), QStringLiteral("      1  1A48001234 PEÑA"),
                               QStringLiteral("          * NIF incorrecto"), QStringLiteral("      2  2B")};
    EXPECT_EQ(ventana.colMensajes, esperado);
    // The box's text ends with a line end after the last line.
    EXPECT_EQ(ventana.txtMensajes()->toPlainText(), esperado.join(QStringLiteral("\n")) + QStringLiteral("\n"));
    EXPECT_EQ(ventana.cboImpresoras()->isEnabled(), !kvw::PrinterObject::installedPrinters().isEmpty());
    EXPECT_EQ(ventana.cmd()->isEnabled(), ventana.cboImpresoras()->isEnabled());
    kvtest::saveScreen(ventana, QStringLiteral("F_MOSTRAR"));

    const QString pdf = dir.file(QStringLiteral("mostrar.pdf"));
    kvw::PrinterObject::instance().setPdfFile(pdf);
    ventana.Imprimir();
    kvw::PrinterObject::instance().setPdfFile(QString());
    // The PDF's text comes back with runs of blanks as one.
    QStringList impreso, simplificado;
    for (const QString& l : widgettest::pdfLines(pdf))
        impreso << l.simplified();
    for (const QString& l : esperado)
        simplificado << l.simplified();
    EXPECT_EQ(impreso, simplificado);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(F_MOSTRAR, NothingToShow)
{
    kvtest::TempDir dir;
    F_MOSTRAR ventana;
    ventana.strFichero = dir.file(QStringLiteral("no_existe.log"));
    ventana.show();
    EXPECT_TRUE(ventana.windowTitle().isEmpty());
    EXPECT_TRUE(ventana.colMensajes.isEmpty());
    EXPECT_TRUE(ventana.txtMensajes()->toPlainText().isEmpty());

    // No lines: nothing printed.
    const QString pdf = dir.file(QStringLiteral("vacio.pdf"));
    kvw::PrinterObject::instance().setPdfFile(pdf);
    ventana.Imprimir();
    kvw::PrinterObject::instance().setPdfFile(QString());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
