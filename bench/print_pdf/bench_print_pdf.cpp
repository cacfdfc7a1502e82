// Times 1,000 pages (KV_BENCH_PAGINAS) of 50 values each on an SVG page background printed to PDF through the print
// engine's printer output, against drawing the same texts straight with QPainter on a QPrinter over
// the background rendered once at 300 dpi, and prints the ratios. The engine prints first in the
// process (cold), then again with other values (warm); the raw drawing runs last, with the second
// run's values.
#include "PaginaSvg.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "SuperficieImpresora.h"
#include "platform/MsgBox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::setMessageBoxHandler(std::make_shared<platform::MessageBoxRecorder>());
    QTemporaryDir dir;
    // KV_BENCH_CONSERVAR keeps the PDF files for a look.
    if (!qEnvironmentVariableIsEmpty("KV_BENCH_CONSERVAR")) {
        dir.setAutoRemove(false);
        std::printf("files in %s\n", qPrintable(dir.path()));
    }
    const QString svg = dir.filePath(QStringLiteral("PAGINA.WMF"));
    escribirPaginaSvg(svg);
    const int kPaginas = qEnvironmentVariableIntValue("KV_BENCH_PAGINAS") > 0 ? qEnvironmentVariableIntValue("KV_BENCH_PAGINAS") : 1000;
    const bool conFondo = qEnvironmentVariableIsEmpty("KV_BENCH_SIN_FONDO");
    constexpr int kValores = 50;

    int n = 0;
    auto superficie = std::make_shared<giix::SuperficiePDF>(
        QStringLiteral("PDF"), [&] { return dir.filePath(QStringLiteral("motor%1.pdf").arg(++n)); });
    giix::EstablecerSuperficieImpresora(superficie);
    bool fallo = false;
    // The engine's document: first in the process (cold), then again with other values (warm).
    const auto imprimir = [&](int desde) {
        giix::ClsProcesadorImpresion pi;
        QElapsedTimer reloj;
        reloj.start();
        giix::booInicializarImpresora(QString(), 1);
        for (int p = 0; p < kPaginas; ++p) {
            if (p > 0)
                giix::Impresora_NuevaPagina(fallo);
            if (conFondo)
                giix::Impresora_ImprimirPreimpreso(svg, fallo);
            for (int v = 0; v < kValores; ++v)
                giix::Impresora_ImprimirValor(pi, 800 + (v % 2) * 6000, 600 + v * 300, QStringLiteral("TXT"),
                                              QStringLiteral("VALOR %1-%2").arg(desde + p).arg(v));
        }
        giix::Impresora_FinDocumento();
        return reloj.nsecsElapsed() / 1e6;
    };
    const double motor = imprimir(0);
    const double caliente = imprimir(kPaginas);

    QElapsedTimer t;
    t.start();
    {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(dir.filePath(QStringLiteral("directo.pdf")));
        QPainter p(&impresora);
        QSvgRenderer svgFondo(svg);
        QImage fondo(2480, 3508, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        {
            QPainter pf(&fondo);
            svgFondo.render(&pf);
        }
        const double escala = impresora.resolution() / 1440.0;
        QFont f(QStringLiteral("Courier New"));
        f.setPointSizeF(8);
        p.setFont(f);
        for (int pagina = 0; pagina < kPaginas; ++pagina) {
            if (pagina > 0)
                impresora.newPage();
            if (conFondo)
                p.drawImage(QRectF(0, 0, 11906 * escala, 16838 * escala), fondo);
            for (int v = 0; v < kValores; ++v)
                p.drawText(QPointF((800 + (v % 2) * 6000) * escala, (600 + v * 300 + 160) * escala),
                           QStringLiteral("VALOR %1-%2").arg(kPaginas + pagina).arg(v));
        }
    }
    const double directo = t.nsecsElapsed() / 1e6;
    std::printf("%-44s %10s %10s %10s %8s %8s\n", "work", "cold ms", "warm ms", "raw ms", "cold x", "warm x");
    std::printf("%-44s %10.1f %10.1f %10.1f %8.1f %8.1f   (%d pages, %.1f MB against %.1f MB, failure %d)\n",
                "pages x 50 values on an SVG page to PDF", motor, caliente, directo, motor / directo, caliente / directo,
                kPaginas,
                QFileInfo(superficie->documentos().value(0)).size() / 1e6,
                QFileInfo(dir.filePath(QStringLiteral("directo.pdf"))).size() / 1e6, fallo ? 1 : 0);
    giix::EstablecerSuperficieImpresora({});
    return 0;
}
