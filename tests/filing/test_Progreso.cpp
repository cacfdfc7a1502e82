// The progress windows F_AVANCE and frmProgreso: steps, markers, auto-reverse, fast finish,
// timer, texts applied at load and the Cancel flag.
#include "Controles.h"
#include "EventosPendientes.h"
#include "F_AVANCE.h"
#include "FilingTestSupport.h"
#include "Screens.h"
#include "frmProgreso.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using filingtest::q;
using gpre::F_AVANCE;
using gpre::frmProgreso;

namespace {

// The clock of the windows' intervals for one test: the system's, which a pause moves on at once.
class RelojDeIntervalos {
public:
    RelojDeIntervalos()
        : m_base(gpre::lngRelojMs())
    {
        m_real.start();
        gpre::setRelojMs([this] { return m_base + m_real.elapsed() + m_adelanto; });
    }
    ~RelojDeIntervalos() { gpre::setRelojMs({}); }
    RelojDeIntervalos(const RelojDeIntervalos&) = delete;
    RelojDeIntervalos& operator=(const RelojDeIntervalos&) = delete;
    void pausa(qint64 p_lngMs) { m_adelanto += p_lngMs; }

private:
    qint64 m_base;
    QElapsedTimer m_real;
    qint64 m_adelanto = 0;
};

TEST(F_AVANCE, StepsFollowTheBarRules)
{
    struct Case {
        const char* name;
        int valor, maximo;
        double paso;
        bool autoReverse;
        int esperado;
    } cases[] = {
        {"plain step", 10, 100, 1, false, 11},
        {"full bar stays full", 100, 100, 1, false, 100},
        {"full bar starts again", 100, 100, 1, true, 2},
        {"a step past the maximum stops at it", 98, 100, 5, false, 100},
        {"halves to even (3.5)", 3, 100, 0.5, false, 4},
        {"halves to even (4.5)", 4, 100, 0.5, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        F_AVANCE v;
        v.lngMaximo = c.maximo;
        v.booAutoReverse = c.autoReverse;
        v.Mostrar();
        v.Incrementar(c.valor - 1, F_AVANCE::strSinMensaje());
        ASSERT_EQ(v.lngValor(), c.valor);
        v.Incrementar(c.paso, F_AVANCE::strSinMensaje());
        EXPECT_EQ(v.lngValor(), c.esperado);
        EXPECT_EQ(v.Pgb()->value(), c.esperado);
    }
}

TEST(F_AVANCE, TextsCancelAndLoading)
{
    F_AVANCE v;
    v.Avanzar(q("antes")); // not loaded: nothing
    EXPECT_EQ(v.lngValor(), 1);
    v.setStrTitulo(q("Cargando"));
    v.setStrCancelar(q("Cancelar"));
    v.setStrMensaje(q("Primero"));
    v.booHabilitarCancelar = true;
    v.Mostrar();
    EXPECT_TRUE(v.booCargado());
    EXPECT_TRUE(v.isWindow() && (v.windowFlags() & Qt::WindowStaysOnTopHint));
    EXPECT_EQ(v.lblTitulo()->text(), q("Cargando"));
    EXPECT_TRUE(v.lblTitulo()->font().bold());
    EXPECT_EQ(v.cmdCancelar()->text(), q("Cancelar"));
    EXPECT_EQ(v.lblMensaje()->text(), q("Primero"));

    v.Avanzar(F_AVANCE::strSinMensaje());
    EXPECT_EQ(v.lblMensaje()->text(), q("Primero"));
    v.Avanzar(QString());
    EXPECT_EQ(v.lblMensaje()->text(), QString());
    v.Avanzar(q("Registro 3"));
    EXPECT_EQ(v.lblMensaje()->text(), q("Registro 3"));
    EXPECT_TRUE(kvtest::saveScreen(v, q("F_AVANCE")));

    QTest::mouseClick(v.cmdCancelar(), Qt::LeftButton);
    QTest::mouseClick(v.cmdCancelar(), Qt::LeftButton);
    EXPECT_TRUE(v.booCancelarPulsado);
    EXPECT_TRUE(v.isVisible());

    // Settings applied at load wait for the next load.
    F_AVANCE w;
    w.Mostrar();
    w.booHabilitarCancelar = true;
    EXPECT_FALSE(w.cmdCancelar()->isEnabled());
    w.Descargar(false);
    EXPECT_FALSE(w.booCargado());
    EXPECT_FALSE(w.isVisible());
    w.Mostrar();
    EXPECT_TRUE(w.cmdCancelar()->isEnabled());
}

TEST(F_AVANCE, FastFinishRunsTheBarToFullThenCloses)
{
    F_AVANCE v;
    v.booHabilitarCancelar = true;
    v.Mostrar();
    v.Incrementar(39, F_AVANCE::strSinMensaje());
    ASSERT_EQ(v.lngValor(), 40);
    QList<int> vistos;
    QObject::connect(v.Pgb(), &QProgressBar::valueChanged, [&](int x) { vistos.append(x); });
    v.Descargar(true);
    EXPECT_EQ(vistos.size(), 60);
    EXPECT_EQ(vistos.last(), 100);
    EXPECT_FALSE(v.cmdCancelar()->isEnabled());
    EXPECT_FALSE(v.booCargado());

    // A step of 0 can never fill the bar: the finish stops instead of spinning.
    F_AVANCE w;
    w.lngIncremento = 0;
    w.Mostrar();
    w.Descargar(true);
    EXPECT_FALSE(w.booCargado());
}

TEST(F_AVANCE, TimerAdvancesByItself)
{
    F_AVANCE lento;
    lento.booAutoIncremento = true;
    lento.dblSegundos = 2.5;
    lento.Mostrar();
    EXPECT_TRUE(lento.Timer()->isActive());
    EXPECT_EQ(lento.Timer()->interval(), 2500);

    F_AVANCE nunca;
    nunca.booAutoIncremento = true;
    nunca.dblSegundos = 0.0009;
    nunca.Mostrar();
    EXPECT_FALSE(nunca.Timer()->isActive());

    F_AVANCE v;
    v.booAutoIncremento = true;
    v.dblSegundos = 0.01;
    v.setStrMensaje(q("fijo"));
    v.Mostrar();
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v.lngValor() > 1; }, 10000));
    EXPECT_EQ(v.lblMensaje()->text(), q("fijo"));
    v.Clear();
    EXPECT_EQ(v.lngMaximo, 100);
    EXPECT_FALSE(v.booAutoIncremento);
    EXPECT_FALSE(v.Timer()->isActive());
}

// Steps keep their value and hand it to the bar only every ~50 ms and at the end; the bar is read
// here directly (not through the accessor, which brings it up to date).
TEST(F_AVANCE, FastStepsReachTheBarAtTheEndAndAfterAPause)
{
    constexpr int kPasos = 200000;
    RelojDeIntervalos intervalos;
    F_AVANCE v;
    v.lngMaximo = 1000000;
    v.Mostrar();
    QProgressBar* barra = v.Pgb();
    int cambios = 0;
    QObject::connect(barra, &QProgressBar::valueChanged, [&] { ++cambios; });
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < kPasos; ++i)
        v.Avanzar(F_AVANCE::strSinMensaje());
    const qint64 ms = reloj.elapsed();
    EXPECT_EQ(v.lngValor(), kPasos + 1);
    EXPECT_LE(cambios, ms / 50 + 2) << "the bar was given more than one value per 50 ms";

    // A step after a pause is shown at once.
    intervalos.pausa(60);
    v.Avanzar(F_AVANCE::strSinMensaje());
    EXPECT_EQ(barra->value(), kPasos + 2);

    // Closing hands over the last value, whatever the clock says.
    v.Avanzar(F_AVANCE::strSinMensaje());
    v.Avanzar(F_AVANCE::strSinMensaje());
    v.Descargar(false);
    EXPECT_EQ(barra->value(), kPasos + 4);

    // The step that fills the bar is shown at once.
    F_AVANCE w;
    w.lngMaximo = 50000;
    w.Mostrar();
    QProgressBar* lleno = w.Pgb();
    for (int i = 0; i < 60000; ++i)
        w.Avanzar(F_AVANCE::strSinMensaje());
    EXPECT_EQ(lleno->value(), 50000);
}

TEST(frmProgreso, FastStepsReachTheBarAtTheEndAndAfterAPause)
{
    RelojDeIntervalos intervalos;
    frmProgreso v;
    v.Mostrar();
    v.fraEtiqueta()->setFixedWidth(roza::intTwipsAPixeles(6000, &v));
    const int trough = roza::intPixelesATwips(v.fraEtiqueta()->width(), &v);
    const auto ancho = [&](double twips) { return roza::intTwipsAPixeles(static_cast<int>(twips + 0.5), &v); };
    QLabel* barra = v.lblProgreso();
    constexpr int kTotal = 100000;
    v.setLngTotal(kTotal);
    v.lngIncremento = 1;
    int cambios = 0;
    struct Espia : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                ++*n;
            return false;
        }
    } espia;
    espia.n = &cambios;
    barra->installEventFilter(&espia);
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < kTotal / 2; ++i)
        v.Avanzar(frmProgreso::strSinMensaje());
    const qint64 ms = reloj.elapsed();
    EXPECT_LE(cambios, ms / 50 + 2) << "the bar was resized more than once per 50 ms";

    intervalos.pausa(60);
    v.Avanzar(frmProgreso::strSinMensaje());
    EXPECT_EQ(barra->width(), ancho((trough - 100) / double(kTotal) * (kTotal / 2 + 1)));

    // The last step is shown at once.
    for (int i = kTotal / 2 + 1; i < kTotal; ++i)
        v.Avanzar(frmProgreso::strSinMensaje());
    EXPECT_EQ(barra->width(), ancho(trough - 100));
    barra->removeEventFilter(&espia);
}

// A run names every party as it steps; the label shows the text of the step the bar shows, at
// most once per 50 ms, the last step's text at the end and a held text once the interval ends.
TEST(frmProgreso, StepTextsFollowTheBar)
{
    frmProgreso v;
    v.Mostrar();
    constexpr int kTotal = 50000;
    v.setLngTotal(kTotal);
    v.lngIncremento = 1;
    QLabel* etiqueta = v.lblProceso();
    int cambios = 0;

    v.Avanzar(q("Declarado 1"));
    EXPECT_EQ(etiqueta->text(), q("Declarado 1")); // the first step at once
    QElapsedTimer reloj;
    reloj.start();
    QString anterior = etiqueta->text();
    for (int i = 2; i < kTotal / 2; ++i) {
        v.Avanzar(q("Declarado %1").arg(i));
        if (etiqueta->text() != anterior) {
            ++cambios;
            anterior = etiqueta->text();
        }
    }
    EXPECT_LE(cambios, reloj.elapsed() / 50 + 2) << "the label changed more than once per 50 ms";
    // The held text is shown once the interval ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return etiqueta->text() == q("Declarado %1").arg(kTotal / 2 - 1); }, 10000))
        << etiqueta->text().toStdString();

    for (int i = kTotal / 2; i <= kTotal; ++i)
        v.Avanzar(q("Declarado %1").arg(i));
    EXPECT_EQ(etiqueta->text(), q("Declarado %1").arg(kTotal)); // the last step at once

    // A text without a step is shown at once; closing shows a held one.
    v.Incrementar(-1, q("Totales"));
    EXPECT_EQ(etiqueta->text(), q("Totales"));
    v.setLngTotal(kTotal);
    v.Avanzar(q("A"));
    v.Avanzar(q("B"));
    v.Avanzar(q("C"));
    v.Descargar();
    EXPECT_EQ(etiqueta->text(), q("C"));
}

TEST(frmProgreso, BarGrowsWithTheStepsDone)
{
    frmProgreso v;
    v.setStrTitulo(q("Presentación"));
    v.setStrCancelar(q("Cancelar"));
    v.setStrProceso(q("no se ve")); // before loading: not shown
    v.booHabilitarCancelar = true;
    v.Mostrar();
    EXPECT_EQ(v.windowTitle(), q("Presentación"));
    EXPECT_EQ(v.lblProcesoGeneral()->text(), QString());
    EXPECT_TRUE(v.lblProgreso()->isHidden());

    v.fraEtiqueta()->setFixedWidth(roza::intTwipsAPixeles(6000, &v));
    const int trough = roza::intPixelesATwips(v.fraEtiqueta()->width(), &v);
    const auto ancho = [&](double twips) { return roza::intTwipsAPixeles(static_cast<int>(twips + 0.5), &v); };

    v.Incrementar(1, q("uno")); // total 0: width 0
    EXPECT_EQ(v.lblProgreso()->width(), 0);
    EXPECT_FALSE(v.lblProgreso()->isHidden());
    v.setLngTotal(4);
    v.lngIncremento = 1;
    v.Avanzar(q("A"));
    v.Avanzar(q("B"));
    EXPECT_EQ(v.lblProgreso()->width(), ancho((trough - 100) / 4.0 * 2));
    v.Incrementar(-1, q("solo el texto"));
    EXPECT_EQ(v.lblProceso()->text(), q("solo el texto"));
    EXPECT_EQ(v.lngPasosHechos(), 2);
    v.Incrementar(3, frmProgreso::strSinMensaje());
    EXPECT_EQ(v.lblProgreso()->width(), ancho(trough - 50)); // past the trough
    EXPECT_EQ(v.lblProceso()->text(), q("solo el texto"));
    v.setStrProceso(q("Declarante 12345678Z"));
    EXPECT_EQ(v.lblProcesoGeneral()->text(), q("Declarante 12345678Z"));
    v.setLngTotal(10);
    EXPECT_EQ(v.lblProgreso()->width(), 0);
    v.Avanzar(q("Declarado 1 de 10"));
    v.Avanzar(q("Declarado 2 de 10"));
    v.Avanzar(q("Declarado 3 de 10"));
    // The picture once the held text is shown.
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v.lblProceso()->text() == q("Declarado 3 de 10"); }, 10000));
    EXPECT_TRUE(kvtest::saveScreen(v, q("frmProgreso")));

    QTest::mouseClick(v.cmdCancelar(), Qt::LeftButton);
    EXPECT_TRUE(v.booCancelarPulsado);
    v.Descargar();
    EXPECT_FALSE(v.booCargado());
    v.Clear();
    EXPECT_FALSE(v.booCancelarPulsado);
    EXPECT_EQ(v.lngTotal(), 10);
    EXPECT_EQ(v.lngIncremento, 1);
}

} // namespace
