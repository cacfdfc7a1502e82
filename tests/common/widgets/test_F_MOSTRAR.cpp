// The message and file viewer: lines from a file and from the caller, the text shown, printing.
#include "F_MOSTRAR.h"
#include "Impresoras.h"
#include "PrinterObject.h"
#include "Screens.h"
#include "WidgetsTestSupport.h"
#include "platform/MsgBox.h"

#include <QComboBox>
#include <QDir>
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
    // The list offers what every printer list offers, "PDF" included, so printing works without
    // an installed printer.
    QStringList listadas;
    for (int i = 0; i < ventana.cboImpresoras()->count(); ++i)
        listadas << ventana.cboImpresoras()->itemText(i);
    EXPECT_EQ(listadas, kvw::ImpresorasDisponibles());
    EXPECT_TRUE(ventana.cboImpresoras()->isEnabled());
    EXPECT_TRUE(ventana.cmd()->isEnabled());
    kvtest::saveScreen(ventana, QStringLiteral("F_MOSTRAR"));

    // The user picks "PDF" and presses Print: a new file in the PDF printer's folder, and a box
    // that names it.
    kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
    ventana.cboImpresoras()->setCurrentIndex(ventana.cboImpresoras()->findText(kvw::strImpresoraPdf()));
    ventana.cmd()->click();
    kvw::setCarpetaPdf(QString());
    kvw::PrinterObject::instance().setPdfFile(QString());
    const QStringList hechos = QDir(dir.file(QStringLiteral("PDF"))).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
    ASSERT_EQ(hechos.size(), 1);
    const QString pdf = dir.file(QStringLiteral("PDF/") + hechos.first());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.contains(pdf)) << kvtest::boxes().last().text.toStdString();
    kvtest::boxes().clear();
    // The PDF's text comes back with runs of blanks as one.
    QStringList impreso, simplificado;
    for (const QString& l : widgettest::pdfLines(pdf))
        impreso << l.simplified();
    for (const QString& l : esperado)
        simplificado << l.simplified();
    EXPECT_EQ(impreso, simplificado);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The print button speaks the program's language.
TEST(F_MOSTRAR, PrintButtonInBothLanguages)
{
    for (const auto& [idioma, texto] : { std::pair { "C", "Imprimir" }, std::pair { "E", "Inprimatu" } }) {
        platform::setMessageBoxLanguage(QString::fromLatin1(idioma));
        F_MOSTRAR ventana;
        ventana.strTitulo = QString::fromLatin1(texto);
        ventana.AddMensaje(QStringLiteral("      1  UNA LINEA RECHAZADA"));
        ventana.show();
        EXPECT_EQ(ventana.cmd()->toolTip(), QString::fromLatin1(texto));
        if (ventana.cmd()->icon().isNull()) {
            EXPECT_EQ(ventana.cmd()->text(), QString::fromLatin1(texto));
        }
        kvtest::saveScreen(ventana, QStringLiteral("F_MOSTRAR_") + QString::fromLatin1(idioma));
    }
    platform::setMessageBoxLanguage(QStringLiteral("C"));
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
