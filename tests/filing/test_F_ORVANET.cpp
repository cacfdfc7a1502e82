// The online filing hand-off: whether it asks, what Yes opens, what is written back.
#include "F_ORVANET.h"
#include "FilingTestSupport.h"
#include "IniFile.h"
#include "Screens.h"
#include "platform/DesktopServices.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using filingtest::q;
using gpre::F_ORVANET;

namespace {

// Runs the window against a recorder in place of the real desktop services, so a Yes leaves a
// request to inspect and no browser opens.
class Orvanet : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Program, kvtest::buildDir() + q("/bin"));
        // setDesktopServices hands back the service it replaces; it is kept so that TearDown can
        // restore it for the tests that follow.
        anterior = platform::setDesktopServices(escritorio);
    }
    void TearDown() override
    {
        platform::setDesktopServices(anterior);
        platform::setFolder(platform::Folder::Program, {});
    }
    // Writes under "OrvaNet" while mostrar reads "Orvanet", so the tests rely on section names
    // matching whatever their case. A failed ASSERT ends this helper only, not the test that
    // called it.
    void ini(const char* clave, const char* valor)
    {
        ASSERT_TRUE(kun::IniFile(fichero).setValue(q("OrvaNet"), q(clave), q(valor)));
    }
    // The fallback text tells a key that was never written from one stored with an empty value.
    QString mostrar() const { return kun::IniFile(fichero).value(q("Orvanet"), q("Mostrar"), q("(ninguno)")); }
    // Answers the window once it is up: ticks the box when asked, then presses a button.
    bool preguntar(F_ORVANET& v, const char* idioma, int boton, bool marcar = false, const char* foto = nullptr)
    {
        // booConectarOrvanet returns only once the window has been answered, so the answer is
        // queued first and runs inside the window's own event loop. Passing v as context drops the
        // timer if v is destroyed before it fires.
        QTimer::singleShot(0, &v, [&v, boton, marcar, foto] {
            vista = v.isVisible();
            if (marcar)
                v.lblCheck()->isVisible() ? (void)QMetaObject::invokeMethod(v.chk(), "toggle") : (void)0;
            if (foto)
                kvtest::saveScreen(v, q(foto));
            // A negative button stands for closing the window without pressing Yes or No.
            if (boton < 0)
                v.close();
            else
                v.cmd(boton)->click();
        });
        // The caller passes the texts in the user's language; the window's own are Spanish.
        if (QString::fromUtf8(idioma).trimmed().compare(q("e"), Qt::CaseInsensitive) == 0)
            return v.booConectarOrvanet(q(idioma), q("Orvanet-en orrira sartu nahi duzu aitorpena transmititzeko?"),
                                        q("Ez galdetu berriro."),
                                        q("Internet bidez transmititzeko, Orvanet sisteman alta emanda egon behar duzu"),
                                        fichero);
        // Empty texts make the window fall back on its own Spanish ones.
        return v.booConectarOrvanet(q(idioma), {}, {}, {}, fichero);
    }

    kvtest::TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    QString fichero = dir.file(q("TERCIO_2010.INI"));
    std::shared_ptr<platform::DesktopServicesRecorder> escritorio = std::make_shared<platform::DesktopServicesRecorder>();
    std::shared_ptr<platform::IDesktopServices> anterior;
    // Static so that the timer's lambda can set it without capturing the fixture. It outlives each
    // test, so a test that checks it resets it first.
    static inline bool vista = false;
};

TEST_F(Orvanet, MostrarOtherThanSShowsNothing)
{
    for (const char* valor : {"N", "", "x"}) {
        SCOPED_TRACE(valor);
        ini("Mostrar", valor);
        F_ORVANET v;
        // Called directly, not through preguntar: no window comes up, so there is nothing to
        // answer.
        EXPECT_FALSE(v.booConectarOrvanet(q("C"), {}, {}, {}, fichero));
        EXPECT_FALSE(v.isVisible());
    }
    EXPECT_TRUE(escritorio->requests().isEmpty());
    // The last value tried is still there, so a call that shows nothing does not rewrite the
    // setting.
    EXPECT_EQ(mostrar(), q("x"));
}

TEST_F(Orvanet, YesWithTheBoxTickedOpensTheLanguagesPageAndNeverAsksAgain)
{
    // The spaces and the lower case are deliberate: the stored S and the language " e " below must
    // both be recognised after trimming and whatever their case.
    ini("Mostrar", " s ");
    vista = false;
    F_ORVANET v;
    EXPECT_TRUE(preguntar(v, " e ", 0, true, "F_ORVANET_E"));
    EXPECT_TRUE(vista);
    EXPECT_EQ(v.cmd(0)->text(), q("&Bai"));
    ASSERT_EQ(escritorio->requests().size(), 1);
    EXPECT_EQ(escritorio->requests().first().toString(), q("https://orvanet.example/acceso/eu/"));
    EXPECT_EQ(mostrar(), q("N"));
    F_ORVANET otra;
    // The ticked box has stored N, so a second window returns false at once and needs no answer.
    EXPECT_FALSE(otra.booConectarOrvanet(q("E"), {}, {}, {}, fichero));
}

TEST_F(Orvanet, AnswersAndWhatTheyLeave)
{
    struct Caso {
        const char* name;
        int boton; // 0 Yes, 1 No, -1 close box
        bool marcar;
        bool resultado;
        int abiertas;
        // The value in the file afterwards. An answer with the box unticked writes S even though
        // the key was absent; the close box writes nothing.
        const char* mostrar;
    } casos[] = {
        {"No with the box ticked", 1, true, false, 0, "N"},
        {"No", 1, false, false, 0, "S"},
        {"Yes", 0, false, true, 1, "S"},
        {"close box", -1, false, false, 0, "(ninguno)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        // Each case starts without a settings file, which also shows that a missing Mostrar still
        // asks.
        QFile::remove(fichero);
        // A new recorder makes the request count belong to this case alone.
        escritorio = std::make_shared<platform::DesktopServicesRecorder>();
        platform::setDesktopServices(escritorio);
        F_ORVANET v;
        EXPECT_EQ(preguntar(v, "C", c.boton, c.marcar), c.resultado);
        EXPECT_EQ(escritorio->requests().size(), c.abiertas);
        EXPECT_EQ(mostrar(), q(c.mostrar));
        EXPECT_FALSE(v.booActivo);
    }
}

TEST_F(Orvanet, OnlyWebAddressesFromTheIniAreOpened)
{
    struct Caso {
        const char* valor;
        // Values with an http or https scheme are opened as given; a path, another scheme or an
        // empty value is replaced by the default page of the language.
        const char* abierta;
    } casos[] = {
        {"https://otra.example/entrada", "https://otra.example/entrada"},
        {"http://otra.example/x y", "http://otra.example/x%20y"},
        {"/usr/bin/xterm", "https://orvanet.example/acceso/es/"},
        {"file:///etc/passwd", "https://orvanet.example/acceso/es/"},
        {"", "https://orvanet.example/acceso/es/"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        ini("WWWCas", c.valor);
        ini("Mostrar", "S");
        escritorio = std::make_shared<platform::DesktopServicesRecorder>();
        platform::setDesktopServices(escritorio);
        F_ORVANET v;
        EXPECT_TRUE(preguntar(v, "C", 0));
        ASSERT_EQ(escritorio->requests().size(), 1);
        // Compared in fully encoded form, since the default toString would show %20 as a plain
        // space.
        EXPECT_EQ(escritorio->requests().first().toString(QUrl::FullyEncoded), q(c.abierta));
    }
}

TEST_F(Orvanet, TextsBoxAndRefusedOpen)
{
    ini("MostrarCheck", "N");
    // The recorder now answers that the page could not be opened.
    escritorio->setAnswer(false);
    F_ORVANET v;
    // Uses its own timer because the labels have to be examined while the window is still up.
    QTimer::singleShot(0, &v, [&v] {
        EXPECT_FALSE(v.chk()->isVisible());
        EXPECT_FALSE(v.lblCheck()->isVisible());
        EXPECT_EQ(v.lblPregunta()->text(), q("¿Pregunta?"));
        EXPECT_EQ(v.lblAviso()->text(),
                  q("Para transmitir por Internet, debe estar dado de alta en el sistema Orvanet"));
        EXPECT_EQ(v.cmd(1)->text(), q("&No"));
        kvtest::saveScreen(v, q("F_ORVANET"));
        v.cmd(0)->click();
    });
    // "x" is no known language and gives the Spanish texts. The result is true even though opening
    // fails: it reports the user's Yes, and the failure is shown in a box.
    EXPECT_TRUE(v.booConectarOrvanet(q("x"), q("¿Pregunta?"), {}, {}, fichero));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Abrir con programa asociado"));
    EXPECT_EQ(mostrar(), q("S"));
}

} // namespace
