// The toolkit's own file dialog in the program's language: Spanish from the toolkit's Spanish
// translations, Basque from the program's texts, switching with the program's language.
#include "TraduccionesToolkit.h"
#include "platform/MsgBox.h"
#include "Screens.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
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

    const QStringList cas = textosDialogo(QStringLiteral("C"), QFileDialog::AcceptOpen);
    for (const char* ingles : { "Look in:", "File &name:", "Files of type:", "&Open", "Cancel" })
        EXPECT_FALSE(cas.contains(QString::fromLatin1(ingles))) << ingles << " in " << cas.join('|').toStdString();
    EXPECT_TRUE(cas.contains(QApplication::translate("QFileDialog", "Look in:")));
    EXPECT_NE(QApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));

    const QStringList eus = textosDialogo(QStringLiteral("E"), QFileDialog::AcceptOpen);
    for (const char* euskera : { "Begiratu hemen:", "Fitxategi-i&zena:", "Fitxategi mota:", "&Ireki", "Utzi" })
        EXPECT_TRUE(eus.contains(QString::fromUtf8(euskera))) << euskera << " in " << eus.join('|').toStdString();
    EXPECT_TRUE(textosDialogo(QStringLiteral("E"), QFileDialog::AcceptSave).contains(QStringLiteral("&Gorde")));

    // Back in Spanish, the next dialog is Spanish again.
    EXPECT_EQ(textosDialogo(QStringLiteral("C"), QFileDialog::AcceptOpen), cas);
    platform::setMessageBoxLanguage(QStringLiteral("C"));
}

// What the detail view of a file dialog on `carpeta` shows for `nombre`: its type and its date;
// `foto` names the dialog's picture, when one is wanted.
QStringList columnasDialogo(const QString& carpeta, const QString& nombre, const QString& foto = {})
{
    QFileDialog d(nullptr, QStringLiteral("Fichero"), carpeta);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setViewMode(QFileDialog::Detail);
    d.show();
    auto* vista = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vista)
        return { QStringLiteral("no detail view") };
    QModelIndex fila;
    const bool listado = QTest::qWaitFor([&] {
        const QAbstractItemModel* m = vista->model();
        for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r)
            if (m->index(r, 0, vista->rootIndex()).data().toString() == nombre)
                fila = m->index(r, 0, vista->rootIndex());
        return fila.isValid();
    });
    if (!listado)
        return { QStringLiteral("not listed") };
    if (!foto.isEmpty())
        kvtest::saveScreen(d, foto);
    return { fila.siblingAtColumn(2).data().toString(), fila.siblingAtColumn(3).data().toString() };
}

// The file types and dates of the file dialog follow the program's language, not the desktop's
// (an English one here), and switch with it.
TEST(TraduccionesToolkit, TiposYFechasDelDialogoDeFicheros)
{
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(*QCoreApplication::instance()));
    kvtest::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
    const QString texto = dir.write(QStringLiteral("datos.txt"), "x");
    const QDateTime momento(QDate(2010, 12, 29), QTime(9, 5));
    {
        QFile fichero(texto);
        ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichero.setFileTime(momento, QFileDevice::FileModificationTime));
    }
    struct Caso {
        const char* idioma;
        const char* carpeta;
        const char* texto;
        const char* fecha;
    } casos[] = {
        { "C", "Carpeta", "documento de texto sencillo", "29/12/10 9:05" },
        { "E", "Karpeta", "testu soileko dokumentua", "10/12/29 09:05" },
        { "C", "Carpeta", "documento de texto sencillo", "29/12/10 9:05" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        kvw::AplicarIdiomaPrograma(QString::fromLatin1(c.idioma));
        const QStringList carpeta = columnasDialogo(dir.path(), QStringLiteral("carpeta"));
        const QStringList fichero = columnasDialogo(
            dir.path(), QStringLiteral("datos.txt"), QStringLiteral("QFileDialog_") + QString::fromLatin1(c.idioma));
        ASSERT_EQ(carpeta.size(), 2) << carpeta.join('|').toStdString();
        ASSERT_EQ(fichero.size(), 2) << fichero.join('|').toStdString();
        EXPECT_EQ(carpeta.first(), QString::fromUtf8(c.carpeta));
        EXPECT_EQ(fichero.first(), QString::fromUtf8(c.texto));
        EXPECT_EQ(fichero.last(), QString::fromLatin1(c.fecha));
    }
    kvw::AplicarIdiomaPrograma(QStringLiteral("C"));
}

// The Basque catalogue is built into the program, so it is found wherever the program runs from;
// a text it lacks comes in Spanish, not in English.
TEST(TraduccionesToolkit, ElCatalogoVascoYSuRespaldoEnCastellano)
{
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(*QCoreApplication::instance()));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/toolkit_eu.qm")));
    // The catalogue as built: it has the file dialog's texts, not the shortcut's below.
    QTranslator catalogo;
    ASSERT_TRUE(catalogo.load(QStringLiteral(":/i18n/toolkit_eu.qm")));
    EXPECT_EQ(catalogo.translate("QFileDialog", "Look in:"), QStringLiteral("Begiratu hemen:"));
    EXPECT_EQ(catalogo.translate("QShortcut", "Backspace"), QString());

    platform::setMessageBoxLanguage(QStringLiteral("C"));
    const QString castellano = QApplication::translate("QShortcut", "Backspace");
    platform::setMessageBoxLanguage(QStringLiteral("E"));
    const QString vasco = QApplication::translate("QShortcut", "Backspace");
    platform::setMessageBoxLanguage(QStringLiteral("C"));
    EXPECT_NE(castellano, QStringLiteral("Backspace"));
    EXPECT_EQ(vasco, castellano);
}

// Installing again leaves the application with one translator: once it is taken out, the toolkit
// speaks its own English.
TEST(TraduccionesToolkit, InstalarDosVecesDejaUnTraductor)
{
    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(app));
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(app));
    const QList<QTranslator*> traductores = app.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(traductores.size(), 1);
    platform::setMessageBoxLanguage(QStringLiteral("C"));
    ASSERT_NE(QApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QCoreApplication::removeTranslator(traductores.first());
    const QString sinTraductor = QApplication::translate("QFileDialog", "Look in:");
    ASSERT_TRUE(kvw::InstalarTraduccionesToolkit(app));
    EXPECT_EQ(sinTraductor, QStringLiteral("Look in:"));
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
