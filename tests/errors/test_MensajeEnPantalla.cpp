// A registered error's text keeps its lone CR; only the box shows it as a line break.
#include "ErrorsFixture.h"
#include "QtMessageBoxHandler.h"

#include <gtest/gtest.h>

TEST(MensajeEnPantalla, LoneCarriageReturnBreaksTheLineOnlyOnScreen)
{
    errtest::Loaded f;
    gerr::clsRegError r;
    r.lngCodigo = 3;
    r.strObjeto = QStringLiteral("DECLARADO");
    r.objCampo->strNombre = QStringLiteral("NIF");
    QString campo;
    const QString text = r.strMsgBox(*f.gestor, QStringLiteral("C"), campo);
    // The field part and the error part are joined by a lone CR, which stays in the text itself.
    EXPECT_EQ(text, QStringLiteral("Campo: NIF del declarado\rNIF incorrecto"));

    // Each text is paired with what the box shows. CR, LF and CRLF each become one line break, so
    // "\r\r\n" gives two: one for the lone CR and one for the pair.
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {text, QStringLiteral("Campo: NIF del declarado\nNIF incorrecto")},
        {text + QStringLiteral("\r\n\r\n¿Desea continuar?"),
         QStringLiteral("Campo: NIF del declarado\nNIF incorrecto\n\n¿Desea continuar?")},
        {QStringLiteral("una\nlínea\r\r\n"), QStringLiteral("una\nlínea\n\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::QtMessageBoxHandler::displayText(c.text), c.shown);
}
