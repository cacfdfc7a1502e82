// The print options and page list dialogs, offscreen, with the boxes answered by the recorder.
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "ListView.h"
#include "Screens.h"
#include "ViewerFixture.h"
#include "clsGesMSG.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace viewertest;

namespace {

// Order and repeats are kept, since the tests compare typed order. A null collection gives an
// empty list.
QList<qint32> lista(const kv::CollectionPtr& c)
{
    QList<qint32> r;
    if (c)
        for (const kv::Variant& v : *c)
            r.append(v.toLong());
    return r;
}

// Builds pages in the shape the dialogs read: a page holds properties by name, and a property
// holds its text under VALOR. primeraHoja shifts only the sheet number: paginas(5, 3) gives sheets
// 3 to 7 described as "Hoja 1" to "Hoja 5", which tells a position from a sheet number.
kv::CollectionPtr paginas(int n, int primeraHoja = 1)
{
    auto c = kv::Collection::create();
    for (int i = 0; i < n; ++i) {
        auto p = kv::Collection::create();
        for (const auto& [nombre, valor] : {std::pair{QStringLiteral("NUM_HOJA"), QString::number(primeraHoja + i)},
                                            std::pair{QStringLiteral("DESCRIPCION"), QStringLiteral("Hoja %1").arg(i + 1)}}) {
            auto prop = kv::Collection::create();
            prop->add(valor, QStringLiteral("VALOR"));
            p->add(prop, nombre);
        }
        c->add(p);
    }
    return c;
}

// The message texts come from a table loaded once per test, and the dialogs keep a pointer to
// mensajes. They are locals of the test bodies, so they are gone before the fixture is destroyed.
class Dialogos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests compare the number of boxes with fixed values, so they rely on the recorder
        // holding none from an earlier test.
        kvtest::boxes();
        db = crearBase(dir);
        mensajes.strTabla = QStringLiteral("MI_MENSAJES_PROIMP");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no dialog is tried
        // without its texts.
        ASSERT_TRUE(mensajes.booCargar(db));
    }

    // A shown options dialog over six pages with two printers.
    std::unique_ptr<giix::F_OPCIMP> opciones(const QString& preferida = {}, QStringList impresoras = {
                                                                                QStringLiteral("Oficina"),
                                                                                QStringLiteral("Laser Planta 2")})
    {
        auto d = std::make_unique<giix::F_OPCIMP>();
        d->objGestorMensajes = &mensajes;
        d->lngPaginaMin = 1;
        d->lngPaginaMax = 6;
        d->lngPaginaActual = 2;
        d->strImpresora = preferida;
        d->colPaginasDocumento = paginas(6);
        // Printers come from these functions, so the result does not depend on the machine. The
        // list is captured by value because the parameter is gone once this function returns.
        d->fnImpresoras = [impresoras] { return impresoras; };
        // The default is the second printer, which makes choosing it distinguishable from falling
        // back to the first.
        d->fnImpresoraPredeterminada = [] { return QStringLiteral("Laser Planta 2"); };
        d->show();
        return d;
    }

    kvtest::TempDir dir;
    dao::DatabasePtr db;
    forms::clsGesMSG mensajes;
};

} // namespace

TEST_F(Dialogos, RangeTextsGivePagesInTypedOrderOrAreRefused)
{
    auto d = opciones();
    // Repeats and typed order survive, blanks are ignored and one trailing comma is allowed.
    // Decimals go to the nearest whole number, with halves going to the even one: 2.5 gives 2, 3.5
    // gives 4.
    const std::pair<const char*, QList<qint32>> aceptados[] = {
        {"1-3,5", {1, 2, 3, 5}}, {"5,1", {5, 1}},  {"2,2", {2, 2}},     {" 2 - 4 ", {2, 3, 4}},
        {"1,", {1}},             {"2.6", {3}},     {"2.5", {2}},        {"3.5", {4}},
        {"1-6", {1, 2, 3, 4, 5, 6}}, {"+4", {4}}, {"6-6,1", {6, 1}},
    };
    for (const auto& [texto, esperado] : aceptados) {
        SCOPED_TRACE(texto);
        // The same dialog serves all the texts, so an accepted text must replace the earlier
        // pages, not add to them.
        EXPECT_TRUE(d->booAgregarIntervalo(QString::fromUtf8(texto)));
        EXPECT_EQ(lista(d->colPaginas), esperado);
    }
    // An empty item is refused anywhere but after a last comma, and a range needs both ends in
    // ascending order. "6.6" rounds to 7, past the last page.
    for (const char* texto : {",1", "1,,2", "", "0", "7", "3-1", "1-2-3", "-2", "2-", "a", "1-x", "6.6", " , "}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(d->booAgregarIntervalo(QString::fromUtf8(texto)));
    }
}

TEST_F(Dialogos, OptionsHandBackPrinterCopiesAndPages)
{
    struct Caso {
        int opcion;
        const char* rango;
        const char* copias;
        qint32 actual;
        QList<qint32> paginas;
        qint32 copiasEsperadas;
    };
    // Option 0 is the current page, 1 the whole document and 2 the typed range. "3 copias" counts
    // as 3, from its leading number. Page 9 lies outside 1 to 6, so the dialog accepts but hands
    // back no pages.
    const Caso casos[] = {
        {0, "", "1", 2, {2}, 1},
        {0, "", "3 copias", 9, {}, 3},
        {1, "", "2", 2, {1, 2, 3, 4, 5, 6}, 2},
        {2, "4-5,1", "99", 2, {4, 5, 1}, 99},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcion);
        // Matches the printer in spite of case and outer blanks, and the name handed back is the
        // one in the list. A failed match would give "Oficina", as the refusals test shows.
        auto d = opciones(QStringLiteral("  laser planta 2 "));
        // Set after the dialog is shown: the current page is read on accepting.
        d->lngPaginaActual = c.actual;
        d->optOpciones(c.opcion)->setChecked(true);
        EXPECT_EQ(d->txtRango()->isEnabled(), c.opcion == 2);
        EXPECT_EQ(d->cmdRango()->isEnabled(), c.opcion == 2);
        d->txtRango()->setText(QString::fromUtf8(c.rango));
        d->txtCopias()->setText(QString::fromUtf8(c.copias));
        // click() does nothing on a disabled button, so this stops the case before the checks
        // below fail for a less obvious reason.
        ASSERT_TRUE(d->cmd(0)->isEnabled());
        d->cmd(0)->click();
        EXPECT_TRUE(d->booAceptar);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->strImpresora, QStringLiteral("Laser Planta 2"));
        EXPECT_EQ(d->lngCopias, c.copiasEsperadas);
        EXPECT_EQ(lista(d->colPaginas), c.paginas);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Dialogos, RefusalsKeepTheDialogOpen)
{
    auto d = opciones(QStringLiteral("Ninguna"));
    // An unknown preferred printer selects the first in the list, not the default; the default is
    // used when no preference is given, as the end of this test checks.
    EXPECT_EQ(d->cboImpresoras()->currentText(), QStringLiteral("Oficina"));
    d->optOpciones(2)->setChecked(true);
    d->txtRango()->setText(QStringLiteral("3-1"));
    d->cmd(0)->click();
    EXPECT_FALSE(d->booAceptar);
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Las páginas indicadas no son correctas."));

    // 0 and 100 sit just outside the limits of 1 and 99. The range is set to a valid one first, so
    // that the copies are the sole cause of the refusal.
    for (const char* copias : {"0", "abc", "100"}) {
        d->txtRango()->setText(QStringLiteral("1"));
        d->txtCopias()->setText(QString::fromUtf8(copias));
        d->cmd(0)->click();
        EXPECT_FALSE(d->booAceptar) << copias;
        // The range "1" was right, yet its page must not remain once the copies are refused.
        EXPECT_TRUE(d->colPaginas->isEmpty());
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El número de copias debe estar entre 1 y 99."));
    }
    d->cmd(1)->click();
    EXPECT_FALSE(d->booAceptar);
    EXPECT_FALSE(d->isVisible());

    // The close box, and a dialog without printers or without pages, never accept.
    auto cerrado = opciones();
    cerrado->close();
    EXPECT_FALSE(cerrado->booAceptar);
    EXPECT_TRUE(cerrado->colPaginas->isEmpty());
    // The temporary dialog lives until the end of the full expression, long enough for its button
    // to be asked.
    EXPECT_FALSE(opciones({}, {})->cmd(0)->isEnabled());
    auto sinPaginas = std::make_unique<giix::F_OPCIMP>();
    sinPaginas->fnImpresoras = [] { return QStringList{QStringLiteral("Oficina")}; };
    sinPaginas->show();
    EXPECT_FALSE(sinPaginas->cmd(0)->isEnabled());
    // No preferred printer: the default one.
    EXPECT_EQ(opciones()->cboImpresoras()->currentText(), QStringLiteral("Laser Planta 2"));
}

TEST_F(Dialogos, PageListButtonPutsTickedPositionsIntoTheRange)
{
    auto d = opciones();
    d->optOpciones(2)->setChecked(true);
    // This earlier text must be replaced by the ticked pages, not extended with them.
    d->txtRango()->setText(QStringLiteral("6"));
    bool visto = false;
    // click() on the range button does not return while the modal list is open, so the answer is
    // queued beforehand and runs in the list's own event loop. filas and aceptar are copied
    // because marcar has returned by then. An ASSERT inside leaves only the lambda, hence visto to
    // show that the list was really reached.
    auto marcar = [&](QList<int> filas, bool aceptar) {
        QTimer::singleShot(0, [&visto, filas, aceptar] {
            auto* l = qobject_cast<giix::F_LISTA_PAGINAS*>(QApplication::activeModalWidget());
            ASSERT_NE(l, nullptr);
            visto = true;
            EXPECT_TRUE(l->lvPaginas()->checkboxes());
            for (int f : filas)
                l->lvPaginas()->item(f)->setChecked(true);
            l->cmd(aceptar ? 0 : 1)->click();
        });
    };
    marcar({4, 1, 3}, true);
    d->cmdRango()->click();
    EXPECT_TRUE(visto);
    // Ticked as 4, 1, 3 but written in list order.
    EXPECT_EQ(d->txtRango()->text(), QStringLiteral("1, 3, 4"));
    visto = false;
    marcar({2}, false);
    d->cmdRango()->click();
    EXPECT_TRUE(visto);
    // Row 2 was ticked before cancelling, and the range still keeps its text.
    EXPECT_EQ(d->txtRango()->text(), QStringLiteral("1, 3, 4"));
}

TEST_F(Dialogos, PageListSingleAndSelectionModes)
{
    // Single mode: preselection and the chosen position (a list position, not the sheet number).
    struct Caso {
        qint32 entrada;
        int elegir; // 0 = keep the preselection
        qint32 salida;
    };
    // With no page given (0) the first is preselected. Choosing row 5 hands back 5 although its
    // sheet number is 7.
    for (const Caso& c : {Caso{0, 0, 1}, Caso{3, 0, 3}, Caso{2, 5, 5}}) {
        giix::F_LISTA_PAGINAS l;
        l.objGesMensajes = &mensajes;
        l.colPaginas = paginas(5, 3);
        l.lngPaginaSeleccionada = c.entrada;
        l.show();
        ASSERT_EQ(l.lvPaginas()->itemCount(), 5);
        EXPECT_EQ(l.lvPaginas()->item(1)->text(1), QStringLiteral("3"));
        if (c.elegir) {
            // Drops the preselected row, so that only the new choice is left selected.
            l.lvPaginas()->clearSelection();
            l.lvPaginas()->item(c.elegir)->setSelected(true);
        }
        l.cmd(0)->click();
        EXPECT_TRUE(l.booAceptar);
        EXPECT_EQ(l.lngPaginaSeleccionada, c.salida);
    }
    {
        giix::F_LISTA_PAGINAS l;
        l.colPaginas = paginas(5);
        // Position 9 does not exist among five pages: nothing is preselected and accepting is
        // refused. The box has its text here without a message manager.
        l.lngPaginaSeleccionada = 9;
        l.show();
        EXPECT_TRUE(l.lvPaginas()->selectedItems().isEmpty());
        l.cmd(0)->click();
        EXPECT_FALSE(l.booAceptar);
        EXPECT_TRUE(l.isVisible());
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Debe seleccionar una página."));
        // Showing it again does not reload the list.
        l.hide();
        l.colPaginas = paginas(2);
        l.show();
        EXPECT_EQ(l.lvPaginas()->itemCount(), 5);
    }
    // Selection mode: ticked rows ascending; nothing ticked or no pages keeps it open.
    giix::F_LISTA_PAGINAS s;
    s.objGesMensajes = &mensajes;
    s.booModoSeleccion = true;
    s.colPaginas = paginas(5);
    s.show();
    s.cmd(0)->click();
    EXPECT_FALSE(s.booAceptar);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Debe seleccionar alguna página."));
    // Ticked from the bottom up to show that the result follows the rows and not the order of
    // ticking.
    s.lvPaginas()->item(4)->setChecked(true);
    s.lvPaginas()->item(2)->setChecked(true);
    kvtest::saveScreen(s, QStringLiteral("F_LISTA_PAGINAS"));
    s.cmd(0)->click();
    EXPECT_TRUE(s.booAceptar);
    EXPECT_EQ(lista(s.colPaginasSeleccionadas), (QList<qint32>{2, 4}));

    // With no page collection set, the list must open empty and refuse to accept.
    giix::F_LISTA_PAGINAS vacia;
    vacia.booModoSeleccion = true;
    vacia.show();
    EXPECT_EQ(vacia.lvPaginas()->itemCount(), 0);
    vacia.cmd(0)->click();
    EXPECT_FALSE(vacia.booAceptar);
}

TEST_F(Dialogos, CaptionsInBasqueAndFallbacksForMissingCodes)
{
    // The language is chosen before the dialogs are created and shown. The change stays in this
    // test, since each one has its own mensajes.
    mensajes.strIdioma = QStringLiteral("E");
    auto d = opciones();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ZIRRIBORROAK inprimatzeko aukerak"));
    EXPECT_EQ(d->cmd(1)->text(), QStringLiteral("&Utzi"));
    EXPECT_EQ(d->optOpciones(1)->text(), QStringLiteral("Orri guztien ZIRRIBORROAK inprimatu"));
    EXPECT_EQ(d->cmdRango()->toolTip(), QStringLiteral("Orrien zerrendatik hautatu"));
    kvtest::saveScreen(*d, QStringLiteral("F_OPCIMP"));
    giix::F_LISTA_PAGINAS l;
    l.objGesMensajes = &mensajes;
    l.colPaginas = paginas(3);
    l.show();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Dokumentuaren orriak"));
    EXPECT_EQ(l.lvPaginas()->headerText(1), QStringLiteral("Orr."));

    // Without the codes the design texts stay; an alternative title wins.
    forms::clsGesMSG vacio;
    // An empty collection stands for a manager that knows none of the codes.
    vacio.colMensajes = kv::Collection::create();
    auto f = std::make_unique<giix::F_OPCIMP>();
    f->objGestorMensajes = &vacio;
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Opciones de impresión de BORRADORES"));
    EXPECT_EQ(f->cmd(0)->text(), QStringLiteral("&Aceptar"));
    giix::F_LISTA_PAGINAS t;
    t.objGesMensajes = &vacio;
    t.strTituloAlternativo = QStringLiteral("Ir a la página");
    t.show();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Ir a la página"));
    EXPECT_EQ(t.lvPaginas()->headerText(0), QStringLiteral("Pos."));
    // A code that is not found falls back silently, without a box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
