// The folder chooser widget: places, opening folders, following clicks.
#include "ArbolCarpetas.h"
#include "Screens.h"
#include "WidgetsTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Resolves links and trailing slashes so that paths compare equal however they were written. It
// gives an empty text for a path that does not exist, so it must be called while the folder is
// there.
QString canonica(const QString& ruta) { return QFileInfo(ruta).canonicalFilePath(); }

TEST(ArbolCarpetas, LosLugaresLlevanALaCarpetaDeTrabajoYALaPersonalDeUnaVez)
{
    kvtest::TempDir trabajo;
    kvw::ArbolCarpetas arbol;
    arbol.agregarLugar(QStringLiteral("Carpeta de trabajo"), trabajo.path());
    QComboBox* u = arbol.Unidad();
    // At least the added place, the home folder and the root are listed.
    ASSERT_GE(u->count(), 3);
    EXPECT_EQ(u->itemData(0).toString(), canonica(trabajo.path()));
    EXPECT_NE(u->findData(canonica(QDir::homePath())), -1);
    EXPECT_NE(u->findData(QDir::rootPath()), -1);

    QSignalSpy cambios(&arbol, &kvw::ArbolCarpetas::rutaCambiada);
    u->setCurrentIndex(0);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit u->activated(0);
    EXPECT_EQ(arbol.strRuta(), canonica(trabajo.path()));
    EXPECT_EQ(cambios.count(), 1);

    const int casa = u->findData(canonica(QDir::homePath()));
    u->setCurrentIndex(casa);
    emit u->activated(casa);
    EXPECT_EQ(arbol.strRuta(), canonica(QDir::homePath()));

    // Adding the same place again moves it to the top rather than listing it twice.
    const int antes = u->count();
    // The trailing slash checks that places are compared as folders, not as raw text.
    arbol.agregarLugar(QStringLiteral("Trabajo"), trabajo.path() + QLatin1Char('/'));
    EXPECT_EQ(u->count(), antes);
    EXPECT_TRUE(u->itemText(0).startsWith(QStringLiteral("Trabajo (")));
}

TEST(ArbolCarpetas, AbrirSigueLaCarpetaYSeQuedaDondeEstabaSiNoExiste)
{
    kvtest::TempDir trabajo;
    QDir(trabajo.path()).mkpath(QStringLiteral("uno/dos"));
    kvw::ArbolCarpetas arbol;
    arbol.agregarLugar(QStringLiteral("Trabajo"), trabajo.path());
    ASSERT_TRUE(arbol.booAbrir(trabajo.file(QStringLiteral("uno/dos"))));
    EXPECT_EQ(arbol.strRuta(), canonica(trabajo.file(QStringLiteral("uno/dos"))));
    // The combo shows the place that holds the open folder.
    EXPECT_EQ(arbol.Unidad()->currentIndex(), 0);

    // A missing folder and an empty path are both refused, and the open folder stays as it was.
    EXPECT_FALSE(arbol.booAbrir(trabajo.file(QStringLiteral("no-existe"))));
    EXPECT_FALSE(arbol.booAbrir(QString()));
    EXPECT_EQ(arbol.strRuta(), canonica(trabajo.file(QStringLiteral("uno/dos"))));

    // A click on a folder of the tree opens it.
    auto* modelo = qobject_cast<QFileSystemModel*>(arbol.Carpeta()->model());
    ASSERT_NE(modelo, nullptr);
    const QModelIndex uno = modelo->index(canonica(trabajo.file(QStringLiteral("uno"))));
    ASSERT_TRUE(uno.isValid());
    emit arbol.Carpeta()->clicked(uno);
    EXPECT_EQ(arbol.strRuta(), canonica(trabajo.file(QStringLiteral("uno"))));
    EXPECT_EQ(arbol.Carpeta()->currentIndex(), uno);

    // A place gone meanwhile asks whether to try again; giving up puts the combo back.
    kvtest::TempDir efimera;
    arbol.agregarLugar(QStringLiteral("Efimera"), efimera.path());
    // Taken before the folder is removed, since its canonical path would be empty afterwards.
    const QString ruta = canonica(efimera.path());
    ASSERT_TRUE(QDir(ruta).removeRecursively());
    int preguntas = 0;
    arbol.fnLugarNoDisponible = [&](const QString& lugar) {
        EXPECT_EQ(lugar, ruta);
        // The first question answers true (1 < 2), so the widget tries again; the second answers
        // false and ends the retries, hence two questions.
        return ++preguntas < 2;
    };
    // The place added last is at the top, so index 0 is the removed folder.
    arbol.Unidad()->setCurrentIndex(0);
    emit arbol.Unidad()->activated(0);
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(arbol.strRuta(), canonica(trabajo.file(QStringLiteral("uno"))));
    // The combo returns to the place that holds the still open "uno", not to the entry just
    // chosen.
    EXPECT_EQ(arbol.Unidad()->itemData(arbol.Unidad()->currentIndex()).toString(), canonica(trabajo.path()));

    arbol.resize(320, 360);
    EXPECT_TRUE(kvtest::saveScreen(arbol, QStringLiteral("ArbolCarpetas")));
}

} // namespace
