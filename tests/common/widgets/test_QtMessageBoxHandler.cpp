// The program's real message box: its buttons speak the program's language and answer with the
// original answer numbers.
#include "QtMessageBoxHandler.h"
#include "TitulosVentanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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
