// The code and description pick list: loading, sorting, accepting and cancelling, driven
// offscreen; the modal call is answered by a timer that works the window like a user.
#include "F_LISTA.h"
#include "FlexGrid.h"
#include "Controles.h"
#include "ScreensFixture.h"
#include "Screens.h"
#include "clsGestorPantallas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using roza::F_LISTA;

namespace {

// Builds a pick list from triples of code, Spanish text and Basque text, giving one record per
// entry with the fields CODIGO, DES_CAS and DES_EUS. The order of the entries is the list order
// that an unsorted window shows.
kv::CollectionPtr lista(std::initializer_list<std::array<const char*, 3>> entradas)
{
    auto l = kv::Collection::create();
    for (const auto& e : entradas) {
        auto c = kv::Collection::create();
        c->add(QString::fromUtf8(e[0]), QStringLiteral("CODIGO"));
        c->add(QString::fromUtf8(e[1]), QStringLiteral("DES_CAS"));
        c->add(QString::fromUtf8(e[2]), QStringLiteral("DES_EUS"));
        l->add(c, kv::key(QString::fromUtf8(e[0])));
    }
    return l;
}

// The given order 2, 10, 1 differs from the sorted ones: by number it is 1, 2, 10, by text it
// would be 1, 10, 2, and by description 2, 1, 10. A test can therefore tell from the rows which
// order was applied.
kv::CollectionPtr provincias()
{
    return lista({{"2", "ALBACETE", "ALBACETE"}, {"10", "CACERES", "CACERES"}, {"1", "ARABA", "ARABA"}});
}

// Reads from row 0, as this grid's first row is already data and not a heading.
QStringList columna(const roza::FlexGrid& g, int c)
{
    QStringList out;
    for (int r = 0; r < g.Rows(); ++r)
        out.append(g.TextMatrix(r, c));
    return out;
}

// Runs `usuario` on the pick list as soon as it is shown modally.
void alMostrarse(std::function<void(F_LISTA&)> usuario)
{
    // The timer fires only once an event loop runs, here the one inside the modal call, so it must
    // be set before that call. The function is captured by value because alMostrarse has returned
    // by then. What the function itself captures by reference lives in the test, which is still
    // waiting in the modal call.
    QTimer::singleShot(0, [usuario] {
        // The cast gives null both when no window is modal and when the modal one is of another
        // class; the assertion then leaves this lambda only, not the test.
        auto* w = qobject_cast<F_LISTA*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        usuario(*w);
    });
}

TEST(F_LISTA, SortsByCodeAsNumbersAndReturnsTheChosenRow)
{
    roza::clsGestorPantallas gestor;
    // A code from before the call shows that accepting overwrites it.
    QString codigo = QStringLiteral("previo"), descripcion;
    QStringList vistos;
    alMostrarse([&](F_LISTA& w) {
        vistos = columna(*w.grdLista(), 0);
        // Rows count from 0, so after the sort to 1, 2, 10 this is code 2, ALBACETE.
        w.grdLista()->setRow(1); // as a user's click: the whole row is taken
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    });
    // Blocks until the click above closes the window, so vistos is filled only after this line.
    EXPECT_TRUE(gestor.booDesplegarListaDescripciones(provincias(), QStringLiteral("C"), codigo, descripcion,
                                                      QStringLiteral("Provincias")));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
    EXPECT_EQ(codigo, QStringLiteral("2"));
    EXPECT_EQ(descripcion, QStringLiteral("ALBACETE"));
}

TEST(F_LISTA, SortByDescriptionDoubleClickAndEscape)
{
    roza::clsGestorPantallas gestor;
    QString codigo, descripcion;
    alMostrarse([](F_LISTA& w) {
        QTest::mouseClick(w.opt(1), Qt::LeftButton);
        EXPECT_EQ(columna(*w.grdLista(), 1),
                  (QStringList{QStringLiteral("ALBACETE"), QStringLiteral("ARABA"), QStringLiteral("CACERES")}));
        // Sorting leaves the first row selected across to the last column, so accepting straight
        // away takes ALBACETE, code 2.
        EXPECT_EQ(w.grdLista()->RowSel(), 0);
        EXPECT_EQ(w.grdLista()->ColSel(), 1);
        // The signal is raised directly, without a mouse event, so this checks what the window
        // does on it and not how the grid detects a double click.
        Q_EMIT w.grdLista()->DblClick();
    });
    EXPECT_TRUE(gestor.booDesplegarListaDescripciones(provincias(), QStringLiteral("C"), codigo, descripcion));
    EXPECT_EQ(codigo, QStringLiteral("2"));

    // Cancelling empties both results; codigo still holds 2 from the accepted call.
    alMostrarse([](F_LISTA& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_FALSE(gestor.booDesplegarListaDescripciones(provincias(), QStringLiteral("C"), codigo, descripcion));
    EXPECT_EQ(codigo, QString());
    EXPECT_EQ(descripcion, QString());

    // The description order chosen in the first call is not kept: the new window sorts by code
    // again, so its first row is 1 and not 2.
    alMostrarse([](F_LISTA& w) { QTest::keyClick(w.grdLista(), Qt::Key_Return); });
    EXPECT_TRUE(gestor.booDesplegarListaDescripciones(provincias(), QStringLiteral("C"), codigo, descripcion));
    EXPECT_EQ(codigo, QStringLiteral("1")) << "Enter accepts the first row, selected at load";
    EXPECT_TRUE(kvtest::boxes().boxes().isEmpty());
}

TEST(F_LISTA, AnEmptyListCanOnlyBeCancelled)
{
    F_LISTA w;
    w.Lista = kv::Collection::create();
    w.show();
    // With nothing to list the grid still has one blank row, so a row count of 1 does not mean
    // there is something to choose. The disabled button and grid tell the two apart.
    EXPECT_EQ(w.grdLista()->Rows(), 1);
    EXPECT_EQ(w.grdLista()->TextMatrix(0, 0), QString());
    EXPECT_FALSE(w.cmd(0)->isEnabled());
    EXPECT_FALSE(w.grdLista()->isEnabled());
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible()) << "Enter does nothing while accepting is disabled";
    QTest::mouseClick(w.cmd(1), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.booAceptar);
    EXPECT_EQ(w.strCodigo, QString());
}

TEST(F_LISTA, CaptionsTitlesAndLanguage)
{
    // The first four texts are what the caller sets, the other five what the window must show for
    // them.
    struct Caso {
        const char* nombre;
        QString idioma, titulo, op1, op2;
        QString caption, aceptar, o1, o2, descripcion;
    };
    const Caso casos[] = {
        {"Spanish defaults", QStringLiteral("C"), QString(), QString(), QString(), QStringLiteral(" Orvalko Kontseilua"),
         QStringLiteral("&Aceptar"), QStringLiteral("Ordenar por código"), QStringLiteral("Ordenar por descripción"),
         QStringLiteral("Álava")},
        {"Basque", QStringLiteral("E"), QStringLiteral("Probintziak"), QString(), QString(),
         QStringLiteral(" Probintziak"), QStringLiteral("&Onartu"), QStringLiteral("Ordenatu kodearen arabera"),
         QStringLiteral("Ordenatu deskripzioaren arabera"), QStringLiteral("Araba")},
        {"lower-case e is Spanish; blank captions are the defaults", QStringLiteral("e"), QStringLiteral("T"),
         QStringLiteral("   "), QStringLiteral("Por nombre"), QStringLiteral(" T"), QStringLiteral("&Aceptar"),
         QStringLiteral("Ordenar por código"), QStringLiteral("Por nombre"), QStringLiteral("Álava")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        F_LISTA w;
        w.Lista = lista({{"01", "Álava", "Araba"}});
        w.strIdioma = c.idioma;
        // Left unset when the case has no title, so that the window's own default title is what
        // gets checked.
        if (!c.titulo.isEmpty())
            w.strTitulo = c.titulo;
        w.strDescripcionOption1 = c.op1;
        w.strDescripcionOption2 = c.op2;
        w.Cargar();
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(w.cmd(0)->text(), c.aceptar);
        EXPECT_EQ(w.opt(0)->text(), c.o1);
        EXPECT_EQ(w.opt(1)->text(), c.o2);
        EXPECT_EQ(w.grdLista()->TextMatrix(0, 1), c.descripcion);
    }
}

TEST(F_LISTA, NotSortableKeepsTheListOrderAndHidesTheOptions)
{
    F_LISTA w;
    w.Lista = provincias();
    // Must be set before showing, since the window reads it while loading.
    w.booOrdenable = false;
    w.show();
    EXPECT_FALSE(w.opt(0)->isVisible());
    EXPECT_FALSE(w.opt(1)->isVisible());
    EXPECT_TRUE(w.opt(0)->isChecked());
    EXPECT_EQ(columna(*w.grdLista(), 0), (QStringList{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("1")}));
}

TEST(F_LISTA, DescriptionColumnWidthAndWindowSize)
{
    F_LISTA corta;
    corta.Lista = provincias();
    corta.Cargar();
    // Widths are in twips. Short descriptions leave the second column at 3500, its least width.
    EXPECT_EQ(corta.grdLista()->ColWidth(0), 1000);
    EXPECT_EQ(corta.grdLista()->ColWidth(1), 3500);

    F_LISTA larga;
    const QString texto(90, QLatin1Char('w'));
    larga.Lista = lista({{"1", "x", "x"}});
    // The list counts from 1. The long text replaces the description before loading, when the
    // column is measured.
    larga.Lista->collection(1)->set(QStringLiteral("DES_CAS"), texto);
    larga.lngAncho = 9000;
    larga.Cargar();
    // The expected width is that of the upper-cased text in the grid's own font, so it follows
    // whichever font the machine has.
    const int medido = roza::intPixelesATwips(
        QFontMetrics(larga.grdLista()->font()).horizontalAdvance(texto.toUpper()), larga.grdLista());
    EXPECT_EQ(larga.grdLista()->ColWidth(1), medido);
    // Makes sure the text really passes the least width; otherwise the check above would not show
    // that the column grows.
    EXPECT_GT(medido, 3500);
    EXPECT_EQ(larga.width(), roza::intTwipsAPixeles(9000, &larga));
}

TEST(F_LISTA, Pictures)
{
    const auto larga = lista({{"01", "Álava", "Araba"}, {"20", "Gipuzkoa", "Gipuzkoa"}, {"48", "Orvalia", "Orvalia"},
                              {"28", "Madrid", "Madril"}, {"08", "Barcelona", "Bartzelona"}});
    for (const char* idioma : {"C", "E"}) {
        F_LISTA w;
        w.Lista = larga;
        w.strIdioma = QString::fromLatin1(idioma);
        w.strTitulo = QString::fromUtf8(idioma[0] == 'C' ? "Provincias" : "Probintziak");
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_LISTA_") + QString::fromLatin1(idioma)));
    }
}

} // namespace
