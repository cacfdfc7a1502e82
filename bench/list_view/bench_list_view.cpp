// List-view wrapper: 1,000 / 10,000 / 100,000 rows of six columns added (number detection on),
// sorted by a text column and turned into listing lines, next to plain QTreeWidget items built and
// sorted the same way. Each size runs in a fresh process: the wrapper's first run is cold, its
// second warm; the baseline last.
#include "ListView.h"
#include "clsListView.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>

#include "../support/CasosAislados.h"

namespace {

// Milliseconds for each step, kept with their fraction because the steps at 1,000 rows can be very
// short.
struct Tiempos {
    double agregar = 0, ordenar = 0, listar = 0;
};

// 100003 is prime, so indexes below it give distinct names in scattered order: 1 gives 007919, 13
// gives 002944 (102947 - 100003). The product fits an int up to index 271181; larger row counts
// need a wider type.
QString nombre(int i)
{
    return QStringLiteral("Declarado %1").arg((i * 7919) % 100003, 6, 10, QLatin1Char('0'));
}

// The control and its columns are set up before the clock starts, so the first figure covers the
// rows alone. Each call builds its own control, so a second run gains only from what the process
// keeps.
Tiempos envoltorio(int filas)
{
    Tiempos t;
    kvw::ListView control;
    forms::clsListView lv;
    lv.Conectar(&control, true, false, true);
    // The titles hold accented letters, hence the UTF-8 conversion.
    for (const char* titulo : {"NIF", "Nombre", "Clave", "Importe", "Metálico", "Inmuebles"})
        (void)lv.booAgregarColumna(QString::fromUtf8(titulo), 1500, 0, true, 0, QStringLiteral("12"));
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < filas; ++i) {
        kv::Collection fila;
        fila.add(QStringLiteral("%1H").arg(i, 8, 10, QLatin1Char('0')));
        fila.add(nombre(i));
        fila.add(QStringLiteral("A"));
        fila.add(QString::number(i * 3 + 1500));
        fila.add(QStringLiteral("0"));
        fila.add(QString::number(i % 7));
        (void)lv.booAgregarFila(fila, QStringLiteral("K_%1").arg(i), {}, false, {}, true);
    }
    t.agregar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    lv.booPermitirOrdenar(true);
    lv.OrdenarPorColumna(2, false);
    // Inside the timed span, so that sorting still pending is charged to this figure and not to
    // the listing.
    control.ensureSorted();
    t.ordenar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    kv::Collection anchos;
    for (int c = 0; c < 6; ++c)
        anchos.add(std::int32_t(12));
    const auto lineas = lv.lineasListado(QStringLiteral("Declarados"), anchos, nullptr);
    (void)lineas;
    // Read before the locals are destroyed, so freeing the rows and lines is not counted.
    t.listar = reloj.nsecsElapsed() / 1e6;
    return t;
}

// The same rows as plain items, sorted by Qt's own comparison.
Tiempos base(int filas)
{
    Tiempos t;
    QTreeWidget control;
    control.setColumnCount(6);
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < filas; ++i) {
        // Created without a parent; addTopLevelItem hands it to the tree, which deletes it.
        auto* it = new QTreeWidgetItem;
        it->setText(0, QStringLiteral("%1H").arg(i, 8, 10, QLatin1Char('0')));
        it->setText(1, nombre(i));
        it->setText(2, QStringLiteral("A"));
        it->setText(3, QString::number(i * 3 + 1500));
        it->setText(4, QStringLiteral("0"));
        it->setText(5, QString::number(i % 7));
        control.addTopLevelItem(it);
    }
    t.agregar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    // Qt counts columns from zero: 1 is the name.
    control.sortItems(1, Qt::AscendingOrder);
    t.ordenar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    QStringList lineas;
    for (int i = 0; i < control.topLevelItemCount(); ++i) {
        QString l;
        // Each cell is padded or cut to 12 characters plus a space, so a line has 78; "Declarado
        // 007919" becomes "Declarado 00".
        for (int c = 0; c < 6; ++c)
            l += control.topLevelItem(i)->text(c).leftJustified(12, QLatin1Char(' '), true) + QLatin1Char(' ');
        lineas << l;
    }
    t.listar = reloj.nsecsElapsed() / 1e6;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform when constructed; a value already
    // set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::casosAislados(
        argc, argv, {QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000")},
        "rows     run              add ms      sort ms      list ms", [](const QString& caso) {
            // Installed before the runs: a single message box recorded makes the case return 1.
            platform::ScopedMessageBoxRecorder boxes;
            const int n = caso.toInt();
            const Tiempos frio = envoltorio(n);
            const Tiempos caliente = envoltorio(n);
            const Tiempos b = base(n);
            const auto fila = [n](const char* que, const Tiempos& t) {
                std::printf("%-8d %-12s %12.1f %12.1f %12.1f\n", n, que, t.agregar, t.ordenar, t.listar);
            };
            fila("wrapper cold", frio);
            fila("wrapper warm", caliente);
            fila("raw", b);
            // Each step divided by the baseline's same step: 2.0 means twice its time.
            for (const auto& [que, t] : {std::pair{"cold x", frio}, {"warm x", caliente}})
                std::printf("%-8d %-12s %12.1f %12.1f %12.1f\n", n, que, t.agregar / b.agregar, t.ordenar / b.ordenar,
                            t.listar / b.listar);
            return boxes->count() == 0 ? 0 : 1;
        });
}
