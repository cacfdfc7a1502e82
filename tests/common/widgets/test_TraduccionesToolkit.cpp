// The toolkit's own file dialog in the program's language: Spanish from the toolkit's Spanish
// translations, Basque from the program's texts, switching with the program's language.
#include "TraduccionesToolkit.h"
#include "platform/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The texts a user reads in a file dialog: its labels and its buttons.
QStringList textosDialogo(const QString& idioma, QFileDialog::AcceptMode modo)
{
    platform::setMessageBoxLanguage(idioma);
    QFileDialog d(nullptr, QStringLiteral("Fichero"), QDir::tempPath());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(modo);
    d.show();
    QCoreApplication::processEvents();
    QStringList out;
    for (const QLabel* l : d.findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    for (const QAbstractButton* b : d.findChild<QDialogButtonBox*>()->buttons())
        out << b->text();
    return out;
}

TEST(TraduccionesToolkit, ElDialogoDeFicherosHablaElIdiomaDelPrograma)
{
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(*QCoreApplication::instance()))
        << "the toolkit's Spanish translations (qt6-translations-l10n) are not installed";
    // Installing twice leaves one translator.
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(*QCoreApplication::instance()));

    const QStringList cas = textosDialogo(QStringLiteral("C"), QFileDialog::AcceptOpen);
    for (const char* ingles : { "Look in:", "File &name:", "Files of type:", "&Open", "Cancel" })
        EXPECT_FALSE(cas.contains(QString::fromLatin1(ingles))) << ingles << " in " << cas.join('|').toStdString();
    EXPECT_TRUE(cas.contains(QApplication::translate("QFileDialog", "Look in:")));
    EXPECT_NE(QApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));

    const QStringList eus = textosDialogo(QStringLiteral("E"), QFileDialog::AcceptOpen);
    for (const char* euskera : { "Begiratu hemen:", "Fitxategi-&izena:", "Fitxategi mota:", "&Ireki", "Utzi" })
        EXPECT_TRUE(eus.contains(QString::fromUtf8(euskera))) << euskera << " in " << eus.join('|').toStdString();
    EXPECT_TRUE(textosDialogo(QStringLiteral("E"), QFileDialog::AcceptSave).contains(QStringLiteral("&Gorde")));

    // A Basque text the program has none for comes in Spanish, not in English.
    EXPECT_EQ(kvw::strTextoToolkitEuskera("QShortcut", "Backspace"), QString());
    EXPECT_EQ(QApplication::translate("QShortcut", "Backspace"),
        (platform::setMessageBoxLanguage(QStringLiteral("C")), QApplication::translate("QShortcut", "Backspace")));

    // Back in Spanish, the next dialog is Spanish again.
    EXPECT_EQ(textosDialogo(QStringLiteral("C"), QFileDialog::AcceptOpen), cas);
    platform::setMessageBoxLanguage(QStringLiteral("C"));
}

// The text boxes' context menu is the toolkit's: its entries in the program's language.
TEST(TraduccionesToolkit, ElMenuDeLasCajasDeTexto)
{
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(*QCoreApplication::instance()));
    for (const QString& idioma : { QStringLiteral("C"), QStringLiteral("E") }) {
        platform::setMessageBoxLanguage(idioma);
        QLineEdit caja;
        std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
        QStringList entradas;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                entradas << a->text().section(QLatin1Char('\t'), 0, 0);
        EXPECT_FALSE(entradas.contains(QStringLiteral("&Paste"))) << entradas.join('|').toStdString();
        if (idioma == QLatin1String("E")) {
            EXPECT_TRUE(entradas.contains(QStringLiteral("&Itsatsi"))) << entradas.join('|').toStdString();
        }
    }
    platform::setMessageBoxLanguage(QStringLiteral("C"));
}

} // namespace
