// The selection screen, the sort-order dialog and the filing driver's calls, over the list fixture
// and a recording driver.
#include "AnchoColumnas.h"
#include "Columnas.h"
#include "F_ORDEN.h"
#include "F_ORVANET.h"
#include "F_SELECCION.h"
#include "FilingTestSupport.h"
#include "IFilingDriver.h"
#include "IniFile.h"
#include "ListView.h"
#include "Screens.h"
#include "Controles.h"
#include "clsGesPresentacion.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using filingtest::cajas;
using filingtest::q;
using gpre::clsCampoConsulta;
using gpre::clsComboConsulta;
using gpre::clsGesPresentacion;
using gpre::F_ORDEN;
using gpre::F_SELECCION;

namespace {

// Records every call; answers and side effects are set by the test.
class DriverGrabador : public gpre::IFilingDriver {
public:
    // One call as the screen made it. The row pointers keep nothing alive and serve to check by
    // identity that the driver got the manager's own items.
    struct Llamada {
        QString operacion;
        QString tipo;
        QList<kv::Collection*> filas;
    };
    QList<Llamada> llamadas;
    // The defaults describe a run that is accepted, succeeds and asks for no reload; tests change
    // them between presses.
    bool validar = true;
    QStringList errores;
    bool presentar = true;
    bool refrescar = false;
    // Runs in the middle of a filing run, which lets a test act on the screen while it is busy.
    std::function<void()> durante;

    bool booValidarSeleccion(kv::CollectionPtr& p_Datos, QString& p_strTipo, kv::CollectionPtr& p_colErrores) override
    {
        llamadas << Llamada{q("validar"), p_strTipo, filas(*p_Datos)};
        // The errors are added whatever the answer is, so a test sets validar and errores together
        // to imitate a refusal.
        for (const QString& e : errores)
            p_colErrores->add(e);
        return validar;
    }
    bool booRealizarPresentacion(kv::CollectionPtr& p_Datos, QString& p_strTipo, bool& p_booRefresh,
                                 clsGesPresentacion&) override
    {
        llamadas << Llamada{q("presentar"), p_strTipo, filas(*p_Datos)};
        if (durante)
            durante();
        // The refresh request is independent of the result, so a failed run can also ask for the
        // list to be reloaded.
        p_booRefresh = refrescar;
        return presentar;
    }
    QStringList operaciones() const
    {
        QStringList out;
        // Joins operation and type: a validation followed by a paper run reads "validarP",
        // "presentarP".
        for (const auto& l : llamadas)
            out << l.operacion + l.tipo;
        return out;
    }

private:
    static QList<kv::Collection*> filas(const kv::Collection& datos)
    {
        QList<kv::Collection*> out;
        // Keeps the order in which the screen passed the rows, which the tests compare.
        for (const kv::Variant& v : datos)
            out << v.toObjectAs<kv::Collection>().get();
        return out;
    }
};

// A driver that changes payment forms.
class DriverFormaPago : public DriverGrabador {
public:
    int cambios = 0;
    // DriverGrabador leaves this operation to the interface's default, so the pair covers drivers
    // with and without support for it.
    bool booModificarFormaPago(clsGesPresentacion&, kv::CollectionPtr&) override
    {
        ++cambios;
        return true;
    }
};

class Seleccion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorded boxes are shared by the whole process; without this an earlier test's
        // messages would show up in cajas().
        kvtest::boxes().clear();
        // The list database is created before the manager is pointed at it. The configuration is
        // read from a different one, TERCIOR10.MDB in the build folder.
        filingtest::crearListaDeclaraciones(dir.file(q("TERCIOW10.MDB")), filingtest::filasListaDeclaraciones());
        g = std::make_unique<clsGesPresentacion>();
        g->strModelo = q("347");
        g->strCaption = q("Operaciones con terceros 2010");
        g->strBD = dir.file(q("TERCIOW10.MDB"));
        g->strConsulta = q("LST06");
        g->strFicConfiguracion = ini;
        ASSERT_TRUE(g->booCargarConfiguracion(kvtest::buildDir() + q("/bin/TERCIOR10.MDB")));
        driver = std::make_shared<DriverGrabador>();
        // The test and the manager share the driver, so answers changed later take effect on a
        // screen that is already open.
        g->objPresentacion = driver;
    }
    std::unique_ptr<F_SELECCION> pantalla()
    {
        // The screen works on the manager it is given and does not copy it: what the tests change
        // in g afterwards is seen by the screen. Settings that shape its layout have to be made
        // before this call, and g must outlive the screen.
        auto p = std::make_unique<F_SELECCION>(*g);
        p->show();
        return p;
    }
    static int filas(F_SELECCION& p) { return p.lstPresentacion()->itemCount(); }
    static void elegir(F_SELECCION& p, int k, const QString& texto)
    {
        QComboBox* c = p.cboSeleccion(k);
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so the signal is emitted by hand to trigger the filter.
        emit c->activated(i);
    }
    // Rows are counted from 1. The call adds to whatever is already selected, so a test that needs
    // just these rows clears the selection first.
    static void seleccionar(F_SELECCION& p, std::initializer_list<int> filas)
    {
        for (int f : filas)
            p.lstPresentacion()->item(f)->setSelected(true);
    }

    // Declared before the members that use its path, and therefore destroyed after the manager
    // that has its files in use.
    kvtest::TempDir dir;
    QString ini = dir.file(q("TERCIO_2010.INI"));
    std::unique_ptr<clsGesPresentacion> g;
    std::shared_ptr<DriverGrabador> driver;
};

TEST_F(Seleccion, FiltersNarrowTheListAndSurviveAReloadAfterAFailedRun)
{
    auto p = pantalla();
    EXPECT_EQ(p->windowTitle(), g->strCaption);
    ASSERT_EQ(p->intCombos(), g->colCombos->count());
    EXPECT_EQ(filas(*p), 3);
    EXPECT_TRUE(p->cmd(1)->isEnabled());
    EXPECT_FALSE(p->cmd(3)->isVisibleTo(p.get())); // the payment form is not offered by default
    EXPECT_EQ(p->lbl(0)->toolTip(), g->strListaOrdenacion());
    EXPECT_FALSE(p->lbl(0)->text().isEmpty());
    EXPECT_EQ(p->cmd(4)->text(), q("&Salir"));

    // Two of the three declarations in the fixture have this destination.
    elegir(*p, 0, q("Internet"));
    EXPECT_EQ(filas(*p), 2);

    // The driver fails but asks for a refresh: filters and list are reloaded, the filter kept.
    driver->presentar = false;
    driver->refrescar = true;
    // Row 1 of the filtered list. Button 1 files on paper with type P; button 2 files by Internet
    // with type I.
    seleccionar(*p, {1});
    p->Pulsado(1);
    EXPECT_EQ(driver->operaciones(), (QStringList{q("validarP"), q("presentarP")}));
    EXPECT_EQ(p->cboSeleccion(0)->currentText(), q("Internet"));
    EXPECT_EQ(filas(*p), 2);
    EXPECT_TRUE(p->cmd(1)->isEnabled()); // the enabled states are back after the run
    EXPECT_TRUE(p->cmd(4)->isEnabled());
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(q("\n")).toStdString();

    // A filter that matches nothing leaves the filing buttons disabled and a press does nothing.
    elegir(*p, 1, q("@"));
    elegir(*p, 0, q("Papel"));
    EXPECT_EQ(filas(*p), 0);
    EXPECT_FALSE(p->cmd(1)->isEnabled());
    EXPECT_FALSE(p->lbl(2)->isEnabled());
    driver->llamadas.clear();
    // Pulsado is called directly, so this shows that the handler itself ignores a disabled button
    // and does not count on Qt blocking the click.
    p->Pulsado(2);
    EXPECT_TRUE(driver->llamadas.isEmpty());
    // The entry that lifts a filter has a translated text, so it is looked up through the message
    // manager and not written out here.
    elegir(*p, 0, g->objGestorMensajes->strMensaje(q("(TODOS)")));
    elegir(*p, 1, g->objGestorMensajes->strMensaje(q("(TODOS)")));
    EXPECT_EQ(filas(*p), 3);
    kvtest::saveScreen(*p, q("F_SELECCION"));
}

TEST_F(Seleccion, SelectedRowsReachTheDriverInOrderAndRefusalsAreShown)
{
    auto p = pantalla();
    // Selected as 3, then 1, but the driver must receive 1, then 3: the order of the list counts,
    // not the order of the clicks.
    seleccionar(*p, {3, 1});
    p->Pulsado(1);
    ASSERT_EQ(driver->llamadas.size(), 2);
    // Validation and filing must both be given the same two rows.
    for (const auto& l : driver->llamadas) {
        ASSERT_EQ(l.filas.size(), 2);
        EXPECT_EQ(l.filas[0], g->colDeclaraciones->collection(1).get()); // the items themselves
        EXPECT_EQ(l.filas[1], g->colDeclaraciones->collection(3).get());
        EXPECT_EQ(l.tipo, q("P"));
    }

    // An empty selection is passed on; a refusal shows the driver's first text, nothing else runs.
    p->lstPresentacion()->clearSelection();
    driver->llamadas.clear();
    driver->validar = false;
    driver->errores = {q("No hay declaraciones seleccionadas"), q("segunda")};
    p->Pulsado(1);
    // ASSERT, because the next line reads the first recorded call.
    ASSERT_EQ(driver->operaciones(), QStringList{q("validarP")});
    EXPECT_TRUE(driver->llamadas[0].filas.isEmpty());
    EXPECT_EQ(cajas(), QStringList{g->strCaption + q("|No hay declaraciones seleccionadas")});

    // No driver set: the box, and no run.
    kvtest::boxes().clear();
    // Takes the driver from the manager while the screen is open; the screen must notice at the
    // next press.
    g->objPresentacion.reset();
    p->Pulsado(2);
    EXPECT_EQ(cajas(), QStringList{g->strCaption + q("|No se ha establecido el objeto presentacion")});
    // The early way out must not leave the screen marked as busy, as a busy screen refuses to
    // close.
    EXPECT_FALSE(p->booProcesando());
}

TEST_F(Seleccion, OnlyASuccessfulInternetRunOffersTheHandOff)
{
    auto p = pantalla();
    int ofrecidas = 0;
    QTimer vigia;
    // The hand-off window holds up Pulsado until it is answered. This timer keeps firing inside
    // that window's event loop, counts the window and presses No; without it the test would hang.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<gpre::F_ORVANET*>(w); d && d->isVisible()) {
                ++ofrecidas;
                d->cmd(1)->click(); // No
            }
    });
    vigia.start(5);
    // Each row after the first changes one condition of the successful Internet run: the filing
    // fails, the validation refuses, or the run is on paper.
    struct Caso {
        int boton;
        bool validar, presentar;
        int ofrecidas;
    } casos[] = {{2, true, true, 1}, {2, true, false, 0}, {2, false, true, 0}, {1, true, true, 0}};
    for (const Caso& c : casos) {
        ofrecidas = 0;
        driver->validar = c.validar;
        driver->presentar = c.presentar;
        // Selected anew for each case so that every run starts with a row chosen, whatever the
        // previous one did to the selection.
        seleccionar(*p, {2});
        p->Pulsado(c.boton);
        EXPECT_EQ(ofrecidas, c.ofrecidas) << c.boton << c.validar << c.presentar;
    }
}

// The captions beside the filing buttons are part of them: a click on the words files as the
// button does; another mouse button, or a caption whose button is off, does nothing.
TEST_F(Seleccion, ClickingAFilingButtonsCaptionPressesTheButton)
{
    auto p = pantalla();
    driver->presentar = false; // no hand-off after an Internet run
    struct Caso {
        // A caption has the same index as its button, so lbl(1) stands for cmd(1).
        int etiqueta;
        Qt::MouseButton boton;
        QStringList operaciones;
    } casos[] = {{1, Qt::LeftButton, {q("validarP"), q("presentarP")}},
                 {2, Qt::LeftButton, {q("validarI"), q("presentarI")}},
                 {1, Qt::RightButton, {}}};
    for (const Caso& c : casos) {
        driver->llamadas.clear();
        seleccionar(*p, {2});
        // A real mouse event is sent, so the choice between left and right button is made by the
        // screen's own handling.
        QTest::mouseClick(p->lbl(c.etiqueta), c.boton);
        EXPECT_EQ(driver->operaciones(), c.operaciones) << c.etiqueta << " " << c.boton;
    }

    // Nothing listed: the buttons are off and so are their captions.
    elegir(*p, 1, q("@"));
    elegir(*p, 0, q("Papel"));
    ASSERT_EQ(filas(*p), 0);
    driver->llamadas.clear();
    for (int i : {1, 2})
        QTest::mouseClick(p->lbl(i), Qt::LeftButton);
    EXPECT_TRUE(driver->llamadas.isEmpty());
}

TEST_F(Seleccion, ClosingIsRefusedDuringARunAndSavesTheColumnLayout)
{
    auto p = pantalla();
    bool abiertaDurante = false;
    bool procesando = false;
    // Called by the driver inside Pulsado(1). What it sees is kept in flags and checked once the
    // run is over.
    driver->durante = [&] {
        p->close();
        abiertaDurante = p->isVisible() && p->booActivo;
        // During a run the exit button is off as well, so neither way of closing works.
        procesando = p->booProcesando() && !p->cmd(4)->isEnabled();
    };
    seleccionar(*p, {1});
    p->Pulsado(1);
    EXPECT_TRUE(abiertaDurante);
    EXPECT_TRUE(procesando);
    EXPECT_TRUE(p->isVisible());

    p->lstPresentacion()->setColumnWidth(0, 222);
    // Button 4 leaves the screen, and this is when the column layout is written to the ini file
    // read below.
    p->Pulsado(4);
    EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(p->booActivo);
    kun::IniFile f(ini);
    EXPECT_EQ(f.value(q("Configuracion"), q("Sorted")), q("N"));
    EXPECT_FALSE(f.value(q("Columna1"), q("Ancho")).isEmpty());
}

TEST_F(Seleccion, FilterCombosStandInOneRowAtTheirWidths)
{
    // Collection items count from 1 while the screen's combos count from 0, so item(1) is
    // cboSeleccion(0).
    auto& primero = *g->colCombos->item(1).toObjectAs<clsComboConsulta>();
    auto& segundo = *g->colCombos->item(2).toObjectAs<clsComboConsulta>();
    auto tercero = std::make_shared<clsComboConsulta>();
    tercero->strNombre = q("TERCERO");
    tercero->strDescripcion = q("Tercero");
    // The third filter borrows the fields and values of the second; only its name, caption and
    // width matter here.
    tercero->objCampoCodigo = segundo.objCampoCodigo;
    tercero->objCampoDescripcion = segundo.objCampoDescripcion;
    tercero->colValores = segundo.colValores;
    tercero->objGesPresentacion = g.get();
    g->colCombos->add(tercero, tercero->strNombre);
    primero.lngAnchura = 2000;
    // A width of 0 stands for the default, which the expected rectangles show to be 2000 twips.
    segundo.lngAnchura = 0;
    tercero->lngAnchura = 1200;

    auto p = pantalla();
    ASSERT_EQ(p->intCombos(), 3);
    // Each combo starts 100 twips after the end of the one before: 180 + 2000 + 100 = 2280 and
    // 2280 + 2000 + 100 = 4380.
    const QRect combos[] = {{180, 480, 2000, 315}, {2280, 480, 2000, 315}, {4380, 480, 1200, 315}};
    // By design the first label stands 30 twips to the right of its combo, 210 against 180. On
    // screen it is lined up with it, as the pixel checks below require.
    const QRect etiquetas[] = {{210, 240, 2000, 225}, {2280, 240, 2000, 225}, {4380, 240, 1200, 225}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(p->rectComboTwips(k), combos[k]) << k;
        EXPECT_EQ(p->rectLblComboTwips(k), etiquetas[k]) << k;
        EXPECT_TRUE(p->cboSeleccion(k)->isVisible());
    }
    EXPECT_EQ(p->lblCombo(2)->text(), q("Tercero"));
    // On screen: one row at those widths, each label over its combo, a fixed gap between them.
    const auto px = [&](int twips) { return roza::intTwipsAPixeles(twips, p.get()); };
    for (int k = 0; k < 3; ++k) {
        const QRect c = p->cboSeleccion(k)->geometry();
        const QRect l = p->lblCombo(k)->geometry();
        EXPECT_EQ(c.width(), px(combos[k].width())) << k;
        EXPECT_EQ(c.top(), p->cboSeleccion(0)->geometry().top()) << k;
        EXPECT_EQ(l.left(), c.left()) << k;
        EXPECT_EQ(l.width(), c.width()) << k;
        EXPECT_LT(l.bottom(), c.top()) << k;
        if (k > 0) {
            // QRect::right() is left + width - 1, so the 1 is added back before the gap of 100
            // twips.
            EXPECT_EQ(c.left(), p->cboSeleccion(k - 1)->geometry().right() + 1 + px(100)) << k;
        }
    }
}

// Sum of the widths of the list's columns.
int anchoColumnas(kvw::ListView& l)
{
    int total = 0;
    // A hidden column has width 0 in Qt, so it adds nothing to the sum.
    for (int i = 0; i < l.header()->count(); ++i)
        total += l.columnWidth(i);
    return total;
}

// At the font sizes of a desktop the window at its designed size is short of room: the name
// gives it up, and codes, counts, amounts, dates, times and destinations stay whole.
TEST_F(Seleccion, AtDesktopFontSizesOnlyTheNameIsCut)
{
    // The font belongs to the whole application and is put back at the end, so that later tests
    // measure with the usual one.
    const QFont antes = QApplication::font();
    for (int puntos : {10, 12, 14, 16}) {
        SCOPED_TRACE(puntos);
        QFont f(q("DejaVu Sans"));
        f.setPointSize(puntos);
        QApplication::setFont(f);
        // A first opening: no column layout stored yet.
        g->strFicConfiguracion = dir.file(q("F%1.INI").arg(puntos));
        auto p = pantalla();
        // Lets pending layout and resize events run, so that the widths measured below are the
        // final ones.
        QApplication::processEvents();
        kvw::ListView& l = *p->lstPresentacion();
        // The columns together must fit the visible part of the list, so nothing has to be
        // scrolled sideways.
        EXPECT_LE(anchoColumnas(l), l.viewport()->width());
        for (int i = 0; i < l.header()->count(); ++i) {
            if (l.isColumnHidden(i) || l.headerItem()->text(i) == q("Nombre o razón social"))
                continue;
            // The cast is needed because QTreeView redeclares sizeHintForColumn as protected,
            // while it is public in QAbstractItemView.
            EXPECT_GE(l.columnWidth(i), static_cast<QAbstractItemView&>(l).sizeHintForColumn(i))
                << l.headerItem()->text(i).toStdString();
        }
        kvtest::saveScreen(*p, q("F_SELECCION_%1pt").arg(puntos));
    }
    QApplication::setFont(antes);
}

// A list opened narrower than its columns need grows its window, within the screen, until no
// heading is cut; made narrower again by the user, the window keeps that width.
TEST_F(Seleccion, AWindowOpenedTooNarrowGrowsOnceForItsHeadings)
{
    // Built directly and not through pantalla, because the window has to be narrowed before its
    // first showing.
    F_SELECCION p(*g);
    p.resize(450, p.height());
    p.show();
    QApplication::processEvents();
    const kvw::ListView& l = *p.lstPresentacion();
    EXPECT_GT(p.width(), 450);
    EXPECT_LE(p.width(), kvw::intAnchoMaximoVentana(p));
    EXPECT_EQ(kvtest::titulosCortados(*l.header()).join(QLatin1Char('\n')).toStdString(), "");
    // Narrower than the grown window but not below what Qt allows: at a width of 700 with a
    // minimum of 500 it is 640. A smaller request would be raised to the minimum and the
    // comparison below would fail.
    const int estrecha = std::max(p.minimumSizeHint().width(), p.width() - 60);
    p.resize(estrecha, p.height());
    QApplication::processEvents();
    EXPECT_EQ(p.width(), estrecha);
}

TEST_F(Seleccion, ColumnsFillTheListUntilTheUserSizesOne)
{
    auto p = pantalla();
    QApplication::processEvents();
    kvw::ListView& l = *p->lstPresentacion();
    EXPECT_EQ(anchoColumnas(l), l.viewport()->width());
    // A column needs the larger of two widths, that of its widest value and that of its heading.
    for (int i = 0; i < l.header()->count(); ++i) // no value or header is cut
        EXPECT_GE(l.columnWidth(i), std::max(static_cast<QAbstractItemView&>(l).sizeHintForColumn(i),
                                             l.header()->sectionSizeHint(i)))
            << i;
    // The extra 200 pixels must be shared out among the columns, as none has been sized by hand
    // yet.
    p->resize(p->width() + 200, p->height());
    QApplication::processEvents();
    EXPECT_EQ(anchoColumnas(l), l.viewport()->width());

    // A column sized by hand stays as it is, in this window and the next one.
    kvtest::ArrastrarBordeColumna(*l.header(), 0, 222);
    ASSERT_EQ(l.columnWidth(0), 222);
    p->resize(p->width() - 100, p->height());
    QApplication::processEvents();
    EXPECT_EQ(l.columnWidth(0), 222);
    // Leaving through button 4 stores the layout, and the second window reads it from the same ini
    // file.
    p->Pulsado(4);
    auto otra = pantalla();
    QApplication::processEvents();
    EXPECT_EQ(otra->lstPresentacion()->columnWidth(0), 222);
}

TEST_F(Seleccion, CaptionsStayWholeOnOneLineInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        // Replaced only after the previous round's screen is gone, since that screen was working
        // on the old manager. The language is set before the configuration is loaded.
        g = std::make_unique<clsGesPresentacion>();
        g->strModelo = q("347");
        g->strIdioma = q(idioma);
        g->strCaption = q("Operaciones con terceros 2010");
        g->strBD = dir.file(q("TERCIOW10.MDB"));
        g->strConsulta = q("LST06");
        g->strFicConfiguracion = dir.file(q("E_%1.INI").arg(q(idioma)));
        ASSERT_TRUE(g->booCargarConfiguracion(kvtest::buildDir() + q("/bin/TERCIOR10.MDB")));
        auto p = pantalla();
        // Comparing with a std::string compares the characters; two plain const char pointers
        // would be compared by address.
        const QString nombre = idioma == std::string("C") ? q("F_SELECCION") : q("F_SELECCION_E");
        if (idioma != std::string("C")) {
            kvtest::saveScreen(*p, nombre);
        }
        // At the designed size and at the smallest the window allows.
        for (const QSize tam : {p->size(), p->minimumSizeHint()}) {
            p->resize(tam);
            QApplication::processEvents();
            EXPECT_GE(p->width(), p->minimumSizeHint().width());
            QList<QWidget*> controles{p->cmdSelAll(), p->cmdImprimirLista(), p->lbl(4)};
            for (int i : {0, 4})
                controles << p->cmd(i);
            for (int i : {1, 2})
                controles << p->lbl(i);
            for (QWidget* w : controles) {
                // A control narrower than its size hint would have its caption cut.
                EXPECT_GE(w->width(), w->sizeHint().width()) << nombre.toStdString() << " " << w->objectName().toStdString()
                                                             << " " << tam.width();
                if (auto* lbl = qobject_cast<QLabel*>(w)) {
                    EXPECT_FALSE(lbl->wordWrap());
                }
            }
            // The sort order fits or is cut with an ellipsis; the whole of it is in the tooltip.
            const QLabel* orden = p->lbl(0);
            // Measures the text actually shown, ellipsis included, against the width of the label.
            EXPECT_LE(orden->fontMetrics().horizontalAdvance(orden->text()), orden->width());
            EXPECT_EQ(orden->toolTip(), g->strListaOrdenacion());
        }
    }
}

TEST_F(Seleccion, PaymentFormButtonWantsOneRow)
{
    // Set before the screen is built, as this is what makes button 3 visible.
    g->booHabilitarFormaPago = true;
    auto d = std::make_shared<DriverFormaPago>();
    g->objPresentacion = d;
    auto p = pantalla();
    EXPECT_TRUE(p->cmd(3)->isVisibleTo(p.get()));
    p->Pulsado(3); // nothing selected: nothing happens
    seleccionar(*p, {1, 2});
    p->Pulsado(3);
    // Neither press may have reached the driver. The single box below comes from the press with
    // two rows, so the one with no selection was silent.
    EXPECT_EQ(d->cambios, 0);
    EXPECT_EQ(cajas(), QStringList{q("Cambiar Forma de Pago|") + g->objGestorMensajes->strMensaje(q("M_FP_SELUNA"))});

    kvtest::boxes().clear();
    p->lstPresentacion()->clearSelection();
    // One row is what the operation needs, and it must be selected again after the list is
    // reloaded.
    seleccionar(*p, {2});
    p->Pulsado(3);
    EXPECT_EQ(d->cambios, 1);
    EXPECT_TRUE(p->lstPresentacion()->item(2)->isSelected()); // selected again after the reload

    // A driver without the operation: the failure is reported under the handler's title.
    g->objPresentacion = driver;
    // Row 2 is still selected, so the press gets as far as the driver and fails there.
    p->Pulsado(3);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("cmd Click"));
}

TEST_F(Seleccion, SortDialogEditsTheManagersOrder)
{
    // Reads the order straight from the manager each time, so the checks below show that every
    // press takes effect at once, while the dialog is still open.
    const auto nombres = [&] {
        QStringList out;
        for (const kv::Variant& v : *g->colOrden)
            out << v.toObjectAs<clsCampoConsulta>()->strNombre;
        return out;
    };
    // The dialog lists columns by description while the order is checked by name; this translates
    // between them.
    const auto descripcion = [&](const char* nombre) {
        return g->colCampos->item(q(nombre)).toObjectAs<clsCampoConsulta>()->strDescripcion;
    };
    // List 0 holds the available columns and list 1 those in the order. Buttons 0 and 1 add one or
    // all, 2 and 3 remove one or all, acting on the current entry where one is needed.
    const auto pulsarSobre = [](F_ORDEN& o, int lista, const QString& texto, int boton) {
        const auto encontrados = o.lst(lista)->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(encontrados.size(), 1) << texto.toStdString();
        o.lst(lista)->setCurrentItem(encontrados[0]);
        o.Pulsado(boton);
    };

    {
        F_ORDEN o(*g);
        EXPECT_FALSE(o.booDatosModificados);
        // Emptying the order gives the rest of the test a known start, whatever the configuration
        // sorts by.
        o.Pulsado(3); // "<<"
        EXPECT_TRUE(nombres().isEmpty());
        EXPECT_TRUE(o.booDatosModificados);
        EXPECT_EQ(o.lst(1)->count(), 0);
        o.lst(0)->setCurrentRow(-1);
        pulsarSobre(o, 0, descripcion("NOMBRE"), 0);
        pulsarSobre(o, 0, descripcion("NIF"), 0);
        EXPECT_EQ(nombres(), (QStringList{q("NOMBRE"), q("NIF")}));
        // The available list keeps the columns' own order and leaves out the ones in the order.
        const int disponibles = o.lst(0)->count();
        o.Pulsado(1); // ">>"
        EXPECT_EQ(nombres().size(), 2 + disponibles);
        EXPECT_EQ(nombres().mid(0, 2), (QStringList{q("NOMBRE"), q("NIF")}));
        int ultimo = 0;
        // Positions 3 onwards are the columns that ">>" added. Their places in colCampos must rise
        // steadily, which shows that they came in the columns' own order after the two chosen by
        // hand.
        for (int i = 3; i <= g->colOrden->count(); ++i) {
            const int pos = g->colCampos->indexOf(nombres()[i - 1]);
            EXPECT_GT(pos, ultimo);
            ultimo = pos;
        }
        EXPECT_EQ(o.lst(0)->count(), 0);
        o.Pulsado(1); // nothing left to add
        EXPECT_EQ(nombres().size(), 2 + disponibles);
        // Taking out the first entry moves the second up, so NIF now leads both in the manager and
        // in the list.
        pulsarSobre(o, 1, descripcion("NOMBRE"), 2); // "<"
        EXPECT_EQ(nombres().first(), q("NIF"));
        EXPECT_EQ(o.lst(1)->item(0)->text(), descripcion("NIF"));
        kvtest::saveScreen(o, q("F_ORDEN"));
    }
    {
        // Opening and closing without a press changes nothing; an arrow without a current entry neither.
        const QStringList antes = nombres();
        F_ORDEN o(*g);
        // No current entry, so the "<" below has nothing to act on and must not mark the order as
        // changed.
        o.lst(1)->setCurrentRow(-1);
        o.Pulsado(2);
        EXPECT_FALSE(o.booDatosModificados);
        EXPECT_EQ(nombres(), antes);
        EXPECT_EQ(o.windowTitle(), g->objGestorMensajes->strMensaje(q("M_FORM_ORDEN")));
    }
}

TEST_F(Seleccion, ManagerShowsTheScreenUntilItCloses)
{
    bool vista = false;
    // Queued before the call below, which returns only when the screen closes. The timer inspects
    // the screen from inside that wait and then leaves through button 4; otherwise the call would
    // not end.
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<F_SELECCION*>(g->frmSeleccion.data());
        vista = p && p->isVisible() && p->lstPresentacion()->itemCount() == 3;
        if (p)
            p->Pulsado(4);
    });
    EXPECT_TRUE(g->booMostrarPantallaSeleccion());
    EXPECT_TRUE(vista);
    // The manager's pointer to the screen must be empty again once the call has returned.
    EXPECT_TRUE(g->frmSeleccion.isNull());
}

} // namespace
