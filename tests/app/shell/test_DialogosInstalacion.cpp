// The installation dialogs driven offscreen, and their pictures in build/screens.
#include "F_RED.h"
#include "F_RUTA_BD.h"
#include "F_SELECDIRECT.h"
#include "Screens.h"
#include "TestSupport.h"
#include "platform/InputBox.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace shelltest {
namespace {

using tercio::F_RED;
using tercio::F_RUTA_BD;
using tercio::F_SELECDIRECT;

// Renders a shown window into build/screens/<name>.png.
void pantalla(QWidget& w, const QString& nombre)
{
    // A picture that cannot be saved marks the test as failed, but the checks after it still run.
    EXPECT_TRUE(kvtest::saveScreen(w, nombre));
}

// The installed input-box recorder for one test.
class InputBoxes {
public:
    InputBoxes() : m_prev(platform::setInputBoxHandler(m_rec)) {}
    // Puts back the handler found at construction, so the recorder does not stay installed for the
    // tests that follow.
    ~InputBoxes() { platform::setInputBoxHandler(m_prev); }
    platform::InputBoxRecorder& operator*() { return *m_rec; }
    platform::InputBoxRecorder* operator->() { return m_rec.get(); }

private:
    // Must stay declared before m_prev: members are initialised in declaration order, and the
    // initialiser of m_prev hands this recorder to setInputBoxHandler, which returns the handler
    // it replaces.
    std::shared_ptr<platform::InputBoxRecorder> m_rec = std::make_shared<platform::InputBoxRecorder>();
    std::shared_ptr<platform::IInputBoxHandler> m_prev;
};

// Each block builds its own dialog, so a choice made in one cannot carry over to the next.
TEST(F_RED, ContinuarDevuelveLaOpcionElegidaYCerrarNoElige)
{
    {
        F_RED w;
        w.show();
        pantalla(w, QStringLiteral("F_RED"));
        EXPECT_TRUE(w.optRed(0)->isChecked());
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Cmd")), Qt::LeftButton);
        EXPECT_FALSE(w.booRed);
        EXPECT_FALSE(w.isVisible());
    }
    {
        F_RED w;
        w.show();
        w.optRed(1)->click();
        // The key goes to the window and not to the button, which checks that Return confirms
        // wherever the focus is within the dialog.
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_TRUE(w.booRed);
    }
    {
        F_RED w;
        w.show();
        w.optRed(1)->click();
        // The second option is already marked here, so booRed staying false shows that marking
        // alone decides nothing: the choice counts once it is confirmed.
        w.close();
        EXPECT_FALSE(w.booRed);
    }
}

class RutaBD : public ::testing::Test {
protected:
    // Expects a dialog already shown; it replaces the whole text and presses the accept button,
    // leaving the outcome in booAceptado, strRuta and the recorded message boxes.
    void aceptarCon(F_RUTA_BD& w, const QString& texto)
    {
        w.Txt()->setText(texto);
        QTest::mouseClick(w.Cmd(1), Qt::LeftButton);
    }
    kvtest::TempDir m_dir;
};

TEST_F(RutaBD, AceptarCreaLaCarpetaYQuitaLaBarraFinal)
{
    F_RUTA_BD w;
    w.show();
    pantalla(w, QStringLiteral("F_RUTA_BD"));
    // Neither Datos nor Red is made by the test, so accepting has to create both levels.
    const QString ruta = m_dir.file(QStringLiteral("Datos/Red"));
    // The slash is followed by a blank, so the blanks have to go first: "  X/Red/ " becomes
    // "X/Red/" and then "X/Red". Removing the slash before trimming would leave it in place.
    aceptarCon(w, QStringLiteral("  ") + ruta + QStringLiteral("/ "));
    EXPECT_TRUE(w.booAceptado);
    EXPECT_EQ(w.strRuta, ruta);
    EXPECT_TRUE(QDir(ruta).exists());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RutaBD, RutasQueNoSeAceptan)
{
    // A regular file used as the parent folder: nothing can be created beneath it, whatever the
    // permissions of the user running the test.
    const QString fichero = m_dir.write(QStringLiteral("no_carpeta"), "x");
    struct Caso {
        QString texto;
        QString mensaje;
    };
    // The last name alone has 260 characters, so the path passes the limit of 254 however short
    // the temporary folder's path is.
    const QString largo = m_dir.path() + QLatin1Char('/') + QString(260, QLatin1Char('a'));
    const Caso casos[] = {
        { QStringLiteral("   "), QStringLiteral("Debe especificar la ruta.") },
        { fichero + QStringLiteral("/Datos"), QStringLiteral("No se ha podido crear la carpeta ") + fichero + QStringLiteral("/Datos") },
        { largo, QStringLiteral("La ruta indicada es demasiado larga: como máximo puede tener 254 caracteres.") },
        { QStringLiteral("datos347"), QStringLiteral("Indique la ruta completa de la carpeta, desde la raíz (por ejemplo /srv/datos).") },
        { QStringLiteral("./datos/red"), QStringLiteral("Indique la ruta completa de la carpeta, desde la raíz (por ejemplo /srv/datos).") },
        { QStringLiteral("../compartida"), QStringLiteral("Indique la ruta completa de la carpeta, desde la raíz (por ejemplo /srv/datos).") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Emptied for each case, so that the count of one below refers to this case's message.
        kvtest::boxes().clear();
        F_RUTA_BD w;
        w.show();
        aceptarCon(w, c.texto);
        EXPECT_FALSE(w.booAceptado);
        EXPECT_TRUE(w.isVisible());
        // Stops the test if there is no box, because last() is read next.
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, c.mensaje);
    }
    // Rejected paths must leave nothing on disk; the relative one would have appeared under the
    // current directory.
    EXPECT_FALSE(QDir(largo).exists());
    EXPECT_FALSE(QDir(QStringLiteral("datos347")).exists());
}

TEST_F(RutaBD, CancelarYExaminar)
{
    F_RUTA_BD w;
    // Captured by reference below, so changing these two variables between clicks changes what the
    // browser answers.
    QString respuesta;
    bool acepta = false;
    w.fnExaminar = [&](QString& ruta) {
        ruta = respuesta;
        return acepta;
    };
    w.show();
    w.Txt()->setText(QStringLiteral("/previa"));
    // The browser overwrites its argument with an empty text and returns false, so keeping
    // "/previa" shows that the return value decides and not the text.
    QTest::mouseClick(w.Cmd(0), Qt::LeftButton);  // browser cancelled
    EXPECT_EQ(w.Txt()->text(), QStringLiteral("/previa"));
    respuesta = QStringLiteral("  /elegida ");
    acepta = true;
    QTest::mouseClick(w.Cmd(0), Qt::LeftButton);
    EXPECT_EQ(w.Txt()->text(), QStringLiteral("/elegida"));
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.Cmd(2), Qt::LeftButton);
    EXPECT_FALSE(w.booAceptado);
    EXPECT_EQ(w.strRuta, QString());
    EXPECT_FALSE(w.isVisible());
}

class SelecDirect : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(m_dir.file(QStringLiteral("Inicio/Una")));
        QDir().mkpath(m_dir.file(QStringLiteral("Inicio/Dos")));
    }
    QString inicio() const { return m_dir.file(QStringLiteral("Inicio")); }
    // The list entry of a folder path.
    static QListWidgetItem* entrada(F_SELECDIRECT& w, const QString& ruta)
    {
        // Compares the full path kept in the entry's user data, not the text displayed, and gives
        // nullptr when no entry has it.
        for (int i = 0; i < w.Dir()->count(); ++i)
            if (w.Dir()->item(i)->data(Qt::UserRole).toString() == ruta)
                return w.Dir()->item(i);
        return nullptr;
    }
    kvtest::TempDir m_dir;
};

TEST_F(SelecDirect, TextosSegunElIdioma)
{
    const struct {
        const char* idioma;
        const char* caption;
        const char* seleccionar;
        const char* unidades;
    } casos[] = { { "c", "Seleccionar directorio", "Seleccionar", "Unidades" },
        { "E", "Aukeratu Direktorioa", "Aukeratu", "Unitateak" } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        F_SELECDIRECT w;
        // Language and start folder are set before show(), and the captions are checked straight
        // after it.
        w.strIdioma = QString::fromLatin1(c.idioma);
        w.strArchivoDefecto = inicio();
        w.show();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.Cmd(0)->text(), QString::fromUtf8(c.seleccionar));
        EXPECT_EQ(w.Lbl(2)->text(), QString::fromUtf8(c.unidades));
        pantalla(w, QStringLiteral("F_SELECDIRECT_") + QString::fromLatin1(c.idioma).toUpper());
    }
}

TEST_F(SelecDirect, NavegaConUnClicYSeleccionaLaCarpetaAbierta)
{
    F_SELECDIRECT w;
    // The start folder is given with a trailing slash, which strCarpeta() must not keep.
    w.strArchivoDefecto = inicio() + QLatin1Char('/');
    w.show();
    EXPECT_EQ(w.strCarpeta(), inicio());
    ASSERT_NE(entrada(w, inicio() + QStringLiteral("/Una")), nullptr);
    // Emits the list's signal directly, so the entry needs no visible position on screen for a
    // mouse click.
    w.Dir()->itemClicked(entrada(w, inicio() + QStringLiteral("/Una")));
    EXPECT_EQ(w.strCarpeta(), inicio() + QStringLiteral("/Una"));
    // An ancestor entry goes back up.
    w.Dir()->itemClicked(entrada(w, m_dir.path()));
    EXPECT_EQ(w.strCarpeta(), m_dir.path());
    // Selects the folder that is open, here the ancestor just reached, with no entry picked inside
    // it.
    QTest::mouseClick(w.Cmd(0), Qt::LeftButton);
    EXPECT_TRUE(w.booAceptado);
    EXPECT_EQ(w.strPath, m_dir.path());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(SelecDirect, CrearCarpeta)
{
    // Declared before the dialog and therefore destroyed after it, so the recorder stays installed
    // for the dialog's whole life.
    InputBoxes entradas;
    F_SELECDIRECT w;
    w.strArchivoDefecto = inicio();
    w.show();

    // Answers are queued before the click, since the checks right after the click already expect
    // the name to have been asked for and handled.
    entradas->pushAnswer(QStringLiteral("   "));  // blanks: nothing
    QTest::mouseClick(w.Cmd(2), Qt::LeftButton);
    EXPECT_EQ(w.strCarpeta(), inicio());
    ASSERT_EQ(entradas->requests().size(), 1);
    EXPECT_EQ(entradas->requests()[0].prompt, QStringLiteral("Escriba el nombre de la nueva carpeta"));
    EXPECT_EQ(entradas->requests()[0].title, QStringLiteral("Crear Carpeta"));

    entradas->pushAnswer(QStringLiteral("Nueva"));
    QTest::mouseClick(w.Cmd(2), Qt::LeftButton);
    EXPECT_EQ(w.strCarpeta(), inicio() + QStringLiteral("/Nueva"));
    EXPECT_TRUE(QDir(inicio() + QStringLiteral("/Nueva")).exists());

    entradas->pushAnswer(QStringLiteral("Nueva"));  // exists already: moves into it, no message
    // Goes back up first; from inside Nueva the same answer would mean Nueva/Nueva, a folder that
    // does not exist yet.
    w.Dir()->itemClicked(entrada(w, inicio()));
    QTest::mouseClick(w.Cmd(2), Qt::LeftButton);
    EXPECT_EQ(w.strCarpeta(), inicio() + QStringLiteral("/Nueva"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A folder that cannot be made: the box "Click Boton" and the list stays.
    QFile f(inicio() + QStringLiteral("/Nueva/fichero"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The name needs "fichero" to be a folder, but it is the regular file just written, so the
    // creation fails.
    entradas->pushAnswer(QStringLiteral("fichero/sub"));
    QTest::mouseClick(w.Cmd(2), Qt::LeftButton);
    EXPECT_EQ(w.strCarpeta(), inicio() + QStringLiteral("/Nueva"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Click Boton"));
}

TEST(F_SELECDIRECT_Ruta, SeAcortaPorCarpetasHastaCaber)
{
    // The same metrics measure the room and are passed to the function, so the expected cuts hold
    // even if another font is substituted.
    const QFont fuente(QStringLiteral("Monospace"), 10);
    const QFontMetrics m(fuente);
    const QString ruta = QStringLiteral("/home/Archivos de programa/Datos/Red");
    struct Caso {
        QString ruta;
        QString cabe;  // the text whose width is the room given
        QString esperado;
    };
    // Leading folders turn into ".." one at a time until the text fits. With the room of
    // "/../../../Red", home, Archivos de programa and Datos are all replaced, as
    // "/../../Datos/Red" is still too wide. A text without separators comes back unchanged, even
    // when it does not fit.
    const Caso casos[] = {
        { ruta, ruta, ruta },
        { ruta, QStringLiteral("/../Archivos de programa/Datos/Red"), QStringLiteral("/../Archivos de programa/Datos/Red") },
        { ruta, QStringLiteral("/../../../Red"), QStringLiteral("/../../../Red") },
        { ruta, QStringLiteral("R"), QStringLiteral("/../../../Red") },  // the last name always stays
        { QStringLiteral("SinSeparador"), QStringLiteral("S"), QStringLiteral("SinSeparador") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(F_SELECDIRECT::strRutaAcortada(c.ruta, m, m.horizontalAdvance(c.cabe)), c.esperado);
    }
}

} // namespace
} // namespace shelltest
