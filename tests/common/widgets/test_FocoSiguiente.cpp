// Enter as Tab: the focus moves as the Tab key moves it.
#include "B_Utilidades_Comun.h"
#include "FocoSiguiente.h"
#include "WidgetsTestSupport.h"
#include "ctlTextBox.h"
#include "platform/UiHooks.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// A frame holding a disabled field and a label, and a hidden field, stand between the first and
// the last field: Enter goes from one field to the other, and from the last back to the first.
TEST(FocoSiguiente, EnterMovesAsTabPassingOverWhatTakesNoFocus)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* primero = new QLineEdit(&form);
    layout->addWidget(primero);
    auto* marco = new QGroupBox(QStringLiteral("Marco"), &form);
    auto* marcoLayout = new QVBoxLayout(marco);
    marcoLayout->addWidget(new QLabel(QStringLiteral("Etiqueta"), marco));
    auto* apagado = new QLineEdit(marco);
    apagado->setEnabled(false);
    marcoLayout->addWidget(apagado);
    layout->addWidget(marco);
    auto* oculto = new QLineEdit(&form);
    layout->addWidget(oculto);
    oculto->hide();
    auto* ultimo = new kvw::ctlTextBox(&form);
    layout->addWidget(ultimo);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    kvw::InstalarFocoSiguiente();
    primero->setFocus();
    ASSERT_TRUE(primero->hasFocus());
    qint16 key = 13;
    kun::EnviarTecla_Tab(key);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(ultimo->Txt()->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");

    key = 13;
    kun::EnviarTecla_Tab(key);
    EXPECT_TRUE(primero->hasFocus());
    EXPECT_EQ(kvtest::boxes().count(), 0);
    platform::setFocusNextControlHandler({});
}
