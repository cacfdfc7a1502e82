// The control manager on an offscreen window: proportional layout, remembered values, enabled
// states and tags.
#include "Controles.h"
#include "KUN_FINI.h"
#include "FormsTestSupport.h"
#include "clsManejadorControles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using forms::clsManejadorControles;

namespace {

using formstest::q;

// A window of 400 x 300 with absolutely placed controls, two of them a control array.
struct VentanaControles {
    // Every control is a child of w and goes with it. The members need no delete of their own.
    QWidget w;
    QLineEdit* txt = new QLineEdit(&w);
    QLabel* lbl = new QLabel(q("Etiqueta"), &w);
    QCheckBox* chk = new QCheckBox(&w);
    QPushButton* cmd0 = new QPushButton(&w);
    QPushButton* cmd1 = new QPushButton(&w);

    VentanaControles()
    {
        w.resize(400, 300);
        txt->setGeometry(100, 50, 200, 20);
        lbl->setGeometry(0, 10, 80, 20);
        chk->setGeometry(10, 80, 60, 20);
        // The odd left edge makes half of an odd window change end in .5 or not, as the rounding
        // cases of the resize test need.
        cmd0->setGeometry(101, 200, 80, 25);
        cmd1->setGeometry(200, 200, 80, 25);
        auto& r = roza::RegistroControles::de(&w);
        r.registrar(q("txtNombre"), txt);
        r.registrar(q("lblNombre"), lbl);
        r.registrar(q("chkOpcion"), chk);
        // Two buttons share the name "cmd" and differ by index, so finding one of them takes both
        // name and index.
        r.registrar(q("cmd"), 0, cmd0);
        r.registrar(q("cmd"), 1, cmd1);
    }
};

TEST(ManejadorControles, ResizeFollowsTheWindowByProportionWithHalvesToEven)
{
    VentanaControles v;
    clsManejadorControles m;
    // Records 400 x 300 as the size from which all changes are measured, so it has to run before
    // the controls are assigned and before the window is resized.
    m.InicializarFormularioNormal(&v.w);
    EXPECT_EQ(m.lngAnchoInicial(), 400);
    m.AsignarControlAdaptable(v.txt, true, false, false, false);         // width, whole change
    // A proportion of 2 passes on half of the window's change: new value = initial value + change
    // / 2. At a width of 1000 the left edge is 101 + 600 / 2 = 401.
    m.AsignarControlAdaptable(v.cmd0, false, false, true, true, 2, 2);  // left and top, half
    m.AsignarControlAdaptable(v.cmd1, false, false, true, false, 2);
    m.AsignarControlAdaptable(v.lbl, false, false, true, false);        // registered at left 0

    // Values are computed from the initial geometry, so repeating a size causes no drift. At 405 x
    // 301 the results 103.5, 200.5 and 202.5 round to the even 104, 200 and 202. A result of 0 or
    // less is not applied: at a width of 150 the text box would get 200 - 250 = -50 and keeps 200,
    // and the label, whose computed left is 0 at 400, stays at 5.
    struct Step {
        const char* name;
        int ancho, alto;
        int txtWidth, cmd0Left, cmd0Top, cmd1Left, lblLeft;
    } steps[] = {
        {"wider by 600", 1000, 300, 800, 401, 200, 500, 600},
        {"wider by 5 (halves to even)", 405, 301, 205, 104, 200, 202, 5},
        {"same size again", 405, 301, 205, 104, 200, 202, 5},
        {"back to the initial size", 400, 300, 200, 101, 200, 200, 5},
        {"narrower than a stretched control", 150, 300, 200, 101, 200, 75, 5},
        {"taller by 11", 400, 311, 200, 101, 206, 200, 5},
    };
    // The steps share one window and depend on their order, since a value that is not applied
    // keeps what an earlier step left.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        v.w.resize(s.ancho, s.alto);
        m.Resize(&v.w);
        EXPECT_EQ(v.txt->width(), s.txtWidth);
        EXPECT_EQ(v.cmd0->x(), s.cmd0Left);
        EXPECT_EQ(v.cmd0->y(), s.cmd0Top);
        EXPECT_EQ(v.cmd1->x(), s.cmd1Left);
        EXPECT_EQ(v.lbl->x(), s.lblLeft);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ManejadorControles, ResizeFailuresAreReportedAndTheRestIsApplied)
{
    {
        clsManejadorControles m;
        QWidget w;
        m.Resize(&w); // nothing registered: no message even uninitialised
        EXPECT_EQ(kvtest::boxes().count(), 0);
        QLabel l(&w);
        // Assigning a control requires an initialised manager; otherwise a box meant for the
        // developer appears.
        m.AsignarControlAdaptable(&l, true, true, true, true);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, q("No ha inicializado todavía el control"));
        EXPECT_EQ(kvtest::boxes().last().title, q("Desarrollo"));
    }
    kvtest::boxes().clear();
    VentanaControles v;
    clsManejadorControles m;
    m.InicializarFormularioNormal(&v.w);
    // Dividing by a proportion of 0 fails. The failure is reported and the text box keeps its
    // width of 200.
    m.AsignarControlAdaptable(v.txt, true, false, true, false, 0); // proportion 0
    m.AsignarControlAdaptable(v.cmd1, true, false, false, false);
    m.AsignarControlAdaptable(v.chk, true, false, false, false);
    // Deleting a child also removes it from its parent. The manager looks the button up again by
    // name and index, so it reports 'cmd' and '1' instead of touching the dead pointer.
    delete v.cmd1; // gone from the window
    v.cmd1 = nullptr;
    v.w.resize(500, 300);
    m.Resize(&v.w);
    EXPECT_EQ(v.txt->width(), 200);
    // This control is handled after the failing ones and still gets its change: 60 + 100.
    EXPECT_EQ(v.chk->width(), 160);
    QStringList titulos, textos;
    for (const auto& b : kvtest::boxes().boxes()) {
        titulos << b.title;
        textos << b.text;
    }
    EXPECT_EQ(titulos, (QStringList{q("Resize Control"), q("Resize Control"), q("Resize Control"), q("")}));
    EXPECT_EQ(textos.last(), q("No se pudo recuperar el control 'cmd' de índice '1'."));
}

TEST(ManejadorControles, MdiChildrenAndNormalWindowsHaveTheirOwnInitialisation)
{
    QMdiArea area;
    QWidget* hija = new QWidget;
    area.addSubWindow(hija);
    QWidget normal;
    normal.resize(300, 200);
    clsManejadorControles m;
    // Both calls use the initialiser meant for the other kind of window. Each is refused with a
    // box, and the initial width stays at -1, the value that means "not initialised".
    m.InicializarFormularioNormal(hija);
    m.InicializarFormularioMdiChild(&normal, 10, 10);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].text,
              q("Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild"));
    EXPECT_EQ(m.lngAnchoInicial(), -1);
    // For an MDI child the initial size is passed in by the caller; it is not read from the
    // window.
    m.InicializarFormularioMdiChild(hija, 640, 480);
    EXPECT_EQ(m.lngAnchoInicial(), 640);
    EXPECT_EQ(m.lngAltoInicial(), 480);
}

TEST(ManejadorControles, RememberedValuesRoundTripThroughTheIniFile)
{
    kvtest::TempDir dir;
    const QString ini = dir.file(q("VENTANA.INI"));
    VentanaControles v;
    clsManejadorControles m;
    m.InicializarFormularioNormal(&v.w);
    // Section, key and default are all trimmed, so this control ends up under Datos / Nombre with
    // the default "por defecto".
    m.AsignarControlConMemoria(v.txt, q(" Datos "), q(" Nombre "), q("  por defecto  "));
    m.AsignarControlConMemoria(v.chk, q("Datos"), q("Opcion"), q("1"));
    m.AsignarControlConMemoria(v.cmd1, q("Datos"), q("Boton"), q(""));

    // Missing keys: the defaults, trimmed. The button has no value property: one box, the rest goes on.
    m.CargarControlesConMemoria(&v.w, ini);
    EXPECT_EQ(v.txt->text(), q("por defecto"));
    EXPECT_EQ(v.chk->checkState(), Qt::Checked);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Cargar Controles con Memoria"));

    v.txt->setText(q(" escrito "));
    v.chk->setChecked(false);
    m.GuardarControlesConMemoria(&v.w, ini);
    // Section and key are found whatever their case, and the text was trimmed before it was
    // written.
    EXPECT_EQ(kun::strLeerINI(ini, q("DATOS"), q("nombre"), {}), q("escrito"));
    EXPECT_EQ(kun::strLeerINI(ini, q("Datos"), q("Opcion"), {}), q("0"));
    // The "?" would come back if the key did not exist. The empty result proves that an entry was
    // written for the button.
    EXPECT_EQ(kun::strLeerINI(ini, q("Datos"), q("Boton"), q("?")), QString()); // unreadable: the default

    VentanaControles otra;
    clsManejadorControles m2;
    m2.InicializarFormularioNormal(&otra.w);
    m2.AsignarControlConMemoria(otra.txt, q("Datos"), q("Nombre"), {});
    // The default is "1" but the file holds "0", so the unchecked box below shows that a stored
    // value wins over the default.
    m2.AsignarControlConMemoria(otra.chk, q("Datos"), q("Opcion"), q("1"));
    m2.CargarControlesConMemoria(&otra.w, ini);
    EXPECT_EQ(otra.txt->text(), q("escrito"));
    EXPECT_EQ(otra.chk->checkState(), Qt::Unchecked);

    // A stored value of 300 characters comes back cut to 255.
    ASSERT_TRUE(kun::EscribirINI(ini, q("Datos"), q("Nombre"), QString(300, QLatin1Char('x'))));
    m2.CargarControlesConMemoria(&otra.w, ini);
    EXPECT_EQ(otra.txt->text().size(), 255);
}

TEST(ManejadorControles, EnabledStatesSurviveDisablingAndRestoreTwice)
{
    VentanaControles v;
    // Two controls start disabled, so that restoring the saved states can be told apart from
    // simply enabling everything.
    v.lbl->setEnabled(false);
    v.cmd1->setEnabled(false);
    clsManejadorControles m;
    // The snapshot has to come before the disabling, or it would record every control as disabled.
    m.GuardarEstadoControles(&v.w);
    m.DeshabilitarControles(&v.w);
    // The casts give the braced list one element type, which the loop needs to deduce it from
    // three different pointer types.
    for (QWidget* c : {static_cast<QWidget*>(v.txt), static_cast<QWidget*>(v.cmd0), static_cast<QWidget*>(v.chk)})
        EXPECT_FALSE(c->isEnabled());
    // Two rounds show that restoring does not use up the snapshot. Each round ends with everything
    // disabled again, ready for the next.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        m.RecuperarEstadoControles(&v.w);
        EXPECT_TRUE(v.txt->isEnabled());
        EXPECT_TRUE(v.cmd0->isEnabled());
        EXPECT_FALSE(v.cmd1->isEnabled()); // element 1 of the array, found by name and index
        EXPECT_FALSE(v.lbl->isEnabled());
        m.DeshabilitarControles(&v.w);
    }
    // A second snapshot replaces the first.
    v.lbl->setEnabled(true);
    m.GuardarEstadoControles(&v.w);
    m.DeshabilitarControles(&v.w);
    m.RecuperarEstadoControles(&v.w);
    EXPECT_TRUE(v.lbl->isEnabled());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ManejadorControles, ControlsByTag)
{
    VentanaControles v;
    roza::AsignarPropiedad(v.txt, q("Tag"), q(" nombre "));
    roza::AsignarPropiedad(v.lbl, q("Tag"), q("Titulo"));
    // Tags are trimmed and upper-cased before being used as keys, so " nombre " and "NOMBRE" are
    // one key. The text box keeps it, as the reads and writes below show.
    roza::AsignarPropiedad(v.cmd0, q("Tag"), q("NOMBRE")); // collides with the text box
    clsManejadorControles m;
    m.RecuperarTagControles(&v.w);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("Hay valor de Tag duplicado: 'NOMBRE'."));

    v.txt->setText(q("  Ana  "));
    // Reading trims the control's text, and the tag asked for is normalised like the stored ones.
    EXPECT_EQ(m.strValorControl(q("Nombre ")), q("Ana"));
    v.lbl->setText(q("  Cabecera "));
    EXPECT_EQ(m.strValorControl(q("titulo")), q("Cabecera")); // a label has no Text: its caption
    // The two-argument form writes the value and, unlike reading, keeps its blanks.
    m.strValorControl(q("TITULO"), q(" Nuevo "));
    EXPECT_EQ(v.lbl->text(), q(" Nuevo "));
    m.strValorControl(q("nombre"), q("Luis"));
    EXPECT_EQ(v.txt->text(), q("Luis"));

    kvtest::boxes().clear();
    // An unknown tag returns empty text and raises a box that quotes the tag in its normalised
    // form.
    EXPECT_EQ(m.strValorControl(q("otro")), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("No se pudo encontrar ningún control con el TAG: 'OTRO'"));
}

} // namespace
