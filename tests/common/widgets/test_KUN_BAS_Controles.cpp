// The enabled state of a window's controls: saved, disabled and restored.
#include "KUN_BAS_Controles.h"
#include "WidgetsTestSupport.h"
#include "ctlTextBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString nameAt(const kv::Collection& lista, int i) { return lista.collection(i)->text(QStringLiteral("NAME")); }
int indexAt(const kv::Collection& lista, int i) { return lista.collection(i)->item(QStringLiteral("INDEX")).toLong(); }
bool enabledAt(const kv::Collection& lista, int i) { return lista.collection(i)->item(QStringLiteral("ENABLED")).toBool(); }

template <class W> W* control(QWidget* parent, const char* name, int index = -1)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        w->setProperty("index", index);
    if (parent->layout())
        parent->layout()->addWidget(w);
    return w;
}

} // namespace

TEST(EstadoControles, SavedDisabledAndRestored)
{
    QWidget form;
    auto* aceptar = control<QPushButton>(&form, "cmdAceptar");
    auto* cmd0 = control<QPushButton>(&form, "cmd", 0);
    auto* cmd1 = control<QPushButton>(&form, "cmd", 1);
    cmd1->setEnabled(false);

    kv::Collection estado;
    estado.add(QStringLiteral("stale"));
    kun::AlmacenarEstadoControles(&form, estado, true);
    ASSERT_EQ(estado.count(), 3);
    EXPECT_EQ(nameAt(estado, 1), QStringLiteral("cmdAceptar"));
    EXPECT_EQ(indexAt(estado, 1), -1);
    EXPECT_EQ(indexAt(estado, 3), 1);
    EXPECT_FALSE(enabledAt(estado, 3));
    EXPECT_FALSE(aceptar->isEnabled());
    EXPECT_FALSE(cmd0->isEnabled());

    kun::EstablecerEstadoControles(&form, estado, 4); // changes nothing
    EXPECT_FALSE(aceptar->isEnabled());
    kun::EstablecerEstadoControles(&form, estado, 1);
    EXPECT_TRUE(cmd1->isEnabled());
    kun::EstablecerEstadoControles(&form, estado, 2);
    kun::RestaurarEstadoControles(&form, estado);
    EXPECT_TRUE(aceptar->isEnabled());
    EXPECT_TRUE(cmd0->isEnabled());
    EXPECT_FALSE(cmd1->isEnabled()); // was disabled before the save

    // A listed control that no longer exists is passed over.
    delete aceptar;
    kun::EstablecerEstadoControles(&form, estado, 2);
    EXPECT_FALSE(cmd0->isEnabled());
}

// A control inside a disabled frame keeps its own state: enabling the frame again after the
// restore enables it. Composite controls are one item each: the text box's inner field is no
// control of the form, so Txt(0) and Txt(1) restore each its own state.
TEST(EstadoControles, OwnStateOfControlsInFramesAndCompositeControls)
{
    QWidget form;
    new QVBoxLayout(&form);
    auto* fra = control<QGroupBox>(&form, "fraOpciones");
    new QVBoxLayout(fra);
    auto* cmdDentro = control<QPushButton>(fra, "cmdDentro");
    auto* cmdApagado = control<QPushButton>(fra, "cmdApagado");
    cmdApagado->setEnabled(false);
    auto* txt0 = control<kvw::ctlTextBox>(&form, "Txt", 0);
    auto* txt1 = control<kvw::ctlTextBox>(&form, "Txt", 1);
    txt1->setEnabled(false);
    fra->setEnabled(false);

    kv::Collection estado;
    kun::AlmacenarEstadoControles(&form, estado, true);
    QStringList items;
    for (int i = 1; i <= estado.count(); ++i)
        items << nameAt(estado, i) + QLatin1Char('(') + QString::number(indexAt(estado, i)) + QLatin1Char(')')
                + (enabledAt(estado, i) ? QStringLiteral("+") : QStringLiteral("-"));
    EXPECT_EQ(items.join(QLatin1Char(' ')),
              QStringLiteral("fraOpciones(-1)- Txt(0)+ Txt(1)- cmdDentro(-1)+ cmdApagado(-1)-"));
    for (QWidget* w : std::initializer_list<QWidget*>{ fra, cmdDentro, cmdApagado, txt0, txt1 })
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    kun::RestaurarEstadoControles(&form, estado);
    EXPECT_TRUE(txt0->isEnabled());
    EXPECT_TRUE(txt0->Txt()->isEnabled());
    EXPECT_FALSE(txt1->isEnabled());
    EXPECT_FALSE(fra->isEnabled());
    EXPECT_FALSE(cmdDentro->isEnabled()); // the frame around it is still disabled

    fra->setEnabled(true);
    EXPECT_TRUE(cmdDentro->isEnabled());
    EXPECT_FALSE(cmdApagado->isEnabled());
}
