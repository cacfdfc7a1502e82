// The program's real message box: its buttons speak the program's language and answer with the
// original answer numbers.
#include "QtMessageBoxHandler.h"
#include "TitulosVentanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shows one box, reads its buttons' captions and clicks the one captioned `clic`.
int MostrarYPulsar(int style, const QString& clic, QStringList& captions)
{
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QAbstractButton* pulsar = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            captions.append(b->text());
            if (b->text() == clic)
                pulsar = b;
        }
        ASSERT_NE(pulsar, nullptr) << clic.toStdString();
        pulsar->click();
    });
    platform::QtMessageBoxHandler handler;
    return handler.show(QStringLiteral("texto"), style, QStringLiteral("ZEL"));
}

} // namespace

TEST(QtMessageBoxHandler, ButtonsInTheProgramsLanguage)
{
    using namespace platform;
    const struct {
        const char* idioma;
        int style;
        const char* clic;
        int answer;
        QStringList captions;
    } cases[] = {
        {"C", vbYesNo, "&No", vbNo, {"&Sí", "&No"}},
        {"C", vbYesNoCancel, "&Cancelar", vbCancel, {"&Sí", "&No", "&Cancelar"}},
        {"C", vbOKOnly, "&Aceptar", vbOK, {"&Aceptar"}},
        {"C", vbRetryCancel, "&Reintentar", vbRetry, {"&Reintentar", "&Cancelar"}},
        {"E", vbYesNo, "&Bai", vbYes, {"&Bai", "&Ez"}},
        {"E", vbOKCancel, "&Utzi", vbCancel, {"&Onartu", "&Utzi"}},
        {"E", vbYesNoCancel, "&Ez", vbNo, {"&Bai", "&Ez", "&Utzi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.style));
        setMessageBoxLanguage(QString::fromLatin1(c.idioma));
        QStringList captions;
        EXPECT_EQ(MostrarYPulsar(c.style, QString::fromUtf8(c.clic), captions), c.answer);
        QStringList esperadas = c.captions;
        captions.sort();
        esperadas.sort();
        EXPECT_EQ(captions, esperadas);
    }
    setMessageBoxLanguage(QStringLiteral("C"));
}

// The box may open while the user is typing into a window: what is typed next (letters, blanks,
// digits, each to whatever has the focus as the keyboard sends it) answers nothing, marked
// letters included; Alt with the marked letter, Enter, Esc and Tab answer as ever.
TEST(QtMessageBoxHandler, TypedTextAnswersNothingDeliberateKeysDo)
{
    using namespace platform;
    struct Tecla {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const struct {
        const char* idioma;
        int style;
        const char* typed;
        QList<Tecla> keys;
        int answer;
    } cases[] = {
        {"C", vbYesNo + vbInformation, "SANCHEZ PEREZ LUIS", {{Qt::Key_N, Qt::AltModifier}}, vbNo},
        {"C", vbYesNo, "si no 12 ", {{Qt::Key_S, Qt::AltModifier}}, vbYes},
        {"C", vbYesNo, "NO SI", {{Qt::Key_Return}}, vbYes},
        {"C", vbYesNoCancel, "Cancelar nada", {{Qt::Key_Escape}}, vbCancel},
        {"E", vbYesNo, "BAI EZ ETXEBERRIA", {{Qt::Key_E, Qt::AltModifier}}, vbNo},
        {"E", vbYesNo + vbDefaultButton2, "ez bai", {{Qt::Key_Return}}, vbNo},
        {"E", vbYesNo, "Bai Ez", {{Qt::Key_Tab}, {Qt::Key_Return}}, vbNo},
        {"C", vbOKOnly, "a ", {{Qt::Key_Enter}}, vbOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.typed);
        setMessageBoxLanguage(QString::fromLatin1(c.idioma));
        bool abierta = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            [&] {
                ASSERT_TRUE(QTest::qWaitForWindowActive(box));
                for (const QChar ch : QString::fromUtf8(c.typed)) {
                    QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                    ASSERT_EQ(QApplication::activeModalWidget(), box) << "answered by " << ch.toLatin1();
                    for (QAbstractButton* b : box->buttons())
                        ASSERT_FALSE(b->isDown()) << "pressed by " << ch.toLatin1();
                }
                abierta = true;
                for (const Tecla& t : c.keys)
                    QTest::keyClick(QApplication::focusWidget(), t.key, t.modifiers);
            }();
            // A mnemonic presses its button for a moment before it answers.
            (void)QTest::qWaitFor([&] { return QApplication::activeModalWidget() != box; }, 2000);
            // A box still open after a failure is closed, so that the test goes on.
            if (QApplication::activeModalWidget() == box)
                box->done(-1);
        });
        QtMessageBoxHandler handler;
        EXPECT_EQ(handler.show(QStringLiteral("texto"), c.style, QStringLiteral("ZEL")), c.answer);
        EXPECT_TRUE(abierta);
    }
    setMessageBoxLanguage(QStringLiteral("C"));
}

TEST(QtMessageBoxHandler, LanguageOtherThanBasqueIsSpanish)
{
    platform::setMessageBoxLanguage(QStringLiteral(" e "));
    EXPECT_EQ(platform::messageBoxLanguage(), QStringLiteral("E"));
    platform::setMessageBoxLanguage(QStringLiteral("X"));
    EXPECT_EQ(platform::messageBoxLanguage(), QStringLiteral("C"));
}

// A box with a short text is as wide as its title needs, from the moment it shows (the box sizes
// itself to its text and buttons, which cut the administration's title to "Orva…eilua").
TEST(QtMessageBoxHandler, TheBoxIsWideEnoughForItsTitle)
{
    for (const char* titulo : {"Orvalko Kontseilua", "Recuperar Copia de Seguridad", "Segurtasun-kopia berreskuratu",
                               "Informe de la Copia de Seguridad"}) {
        SCOPED_TRACE(titulo);
        int ancho = 0, necesario = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ancho = box->width();
            necesario = kvw::intAnchoParaTitulo(*box);
            box->button(QMessageBox::Ok)->click();
        });
        platform::QtMessageBoxHandler handler;
        handler.show(QStringLiteral("Hecho."), platform::vbOKOnly | platform::vbInformation, QString::fromUtf8(titulo));
        EXPECT_GT(necesario, 0);
        EXPECT_GE(ancho, necesario);
    }
}
