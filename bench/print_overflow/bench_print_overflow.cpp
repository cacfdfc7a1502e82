// Times a document whose simple list overflows onto 1,000 copies of its page (KV_BENCH_PAGINAS),
// each on an SVG page image, printed to PDF through the printer-mode processor; against drawing
// the same page image and texts straight with QPainter on a QPrinter. Prints the ratios. The engine
// prints first in the process (cold), then the same document again (warm); the raw drawing last.
#include "PaginaSvg.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "DaoDatabase.h"
#include "SuperficieImpresora.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Page L: a header value, list A of two blocks of 24 rows (two values a row) with its total
// after each block.
constexpr int kFilasBloque = 24;
// The page geometry is shared by the definitions and the raw drawing, so both sides put their
// texts at the same spots. Rows of the first block run from 1200 to 8100 with the total at 8400;
// the second block starts at 8700 and its total lies at 15900, still above the page height of
// 16838. The block step must stay above 24 * 300 = 7200, or the total would meet the next block.
constexpr int kBloques = 2;
constexpr int kFilasPagina = kFilasBloque * kBloques;
constexpr int kPyFila = 1200;
constexpr int kSalto = 300;
constexpr int kSaltoBloque = 7500;

// Creates the definitions of one page with a header field, two detail fields and a total field.
// Returns null when the schema file cannot be opened, which main checks before going on.
dao::DatabasePtr crearDefiniciones(const QString& ruta)
{
    auto db = dao::Database::create(ruta);
    QFile f(QStringLiteral(KV_SCHEMA_DEFINICIONES));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString sql = QStringLiteral("BEGIN;\n") + QString::fromUtf8(f.readAll());
    // The placeholders become 1200 for the detail row, 8400 for the total (1200 + 24 * 300), 24
    // rows, a step of 300, 1 for the blocks after the first, and 7500 between blocks.
    sql += QStringLiteral(
               "INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('OVR', 'Listado', 'Zerrenda', '');\n"
               "INSERT INTO MI_DEFIMP_PAGINAS VALUES ('OVR', 1, 'L', 'Listado', 'Zerrenda', 'L.WMF', 'L.WMF', '1', "
               "'', '', '', '', 'S', '', '');\n"
               "INSERT INTO [PARTIDAS MAESTRO] VALUES (700, 70, 'TX');\n"
               "INSERT INTO [PARTIDAS MAESTRO] VALUES (501, 51, 'TX');\n"
               "INSERT INTO [PARTIDAS MAESTRO] VALUES (502, 52, 'TX');\n"
               "INSERT INTO [PARTIDAS MAESTRO] VALUES (503, 53, 'TX');\n"
               "INSERT INTO MI_DEFIMP_CAMPOS VALUES ('OVR', 'L', 800, 400, 30, 700, 'T', 'I', '', '', '', '', '', "
               "'', '');\n"
               "INSERT INTO MI_DEFIMP_CAMPOS VALUES ('OVR', 'L', 800, %1, 30, 501, 'T', 'I', '', '', '', 'A', '', "
               "'DETALLE', '');\n"
               "INSERT INTO MI_DEFIMP_CAMPOS VALUES ('OVR', 'L', 6000, %1, 20, 502, 'T', 'D', '', '', '', 'A', '', "
               "'DETALLE', '');\n"
               "INSERT INTO MI_DEFIMP_CAMPOS VALUES ('OVR', 'L', 6000, %2, 20, 503, 'T', 'D', '', '', '', 'A', '', "
               "'TOTAL', '');\n"
               "INSERT INTO MI_DEFIMP_LISTAS VALUES ('OVR', 'A', 'L', 0, %3, %4, 'F', '', 0, 0, 0, %5, %6, 'SIMPLE', "
               "'');\n")
               .arg(kPyFila)
               .arg(kPyFila + kFilasBloque * kSalto)
               .arg(kFilasBloque)
               .arg(kSalto)
               .arg(kBloques - 1)
               .arg(kSaltoBloque);
    db->executeScript(sql + QStringLiteral("COMMIT;"));
    return db;
}

// The number is padded to six digits, so the text has 32 characters up to row 999,999, two more
// than the 30 given to its field. The raw drawing cuts it to 30 for that reason.
QString nombreFila(int i)
{
    return QStringLiteral("DECLARADO %1 APELLIDO NOMBRE").arg(i, 6, 10, QLatin1Char('0'));
}
// Row 105 gives "735,05": 105 * 7 before the comma and 105 % 100, padded to two digits, after it.
QString importeFila(int i)
{
    return QStringLiteral("%1,%2").arg(i * 7).arg(i % 100, 2, 10, QLatin1Char('0'));
}

// The list data: rows of the two detail values and the total row.
kv::CollectionPtr datosListas(int filas)
{
    // Nests the data as list A, then DATOS with one collection per row and TOTALES with the
    // total's value. The keys 501 to 503 must match the numbers of the master rows in the
    // definitions; the rows themselves have no key and go by their order.
    auto datos = kv::Collection::create();
    for (int i = 1; i <= filas; ++i) {
        auto fila = kv::Collection::create();
        fila->add(nombreFila(i), kv::key(501));
        fila->add(importeFila(i), kv::key(502));
        datos->add(fila);
    }
    auto totales = kv::Collection::create();
    totales->add(QStringLiteral("TOTAL"), kv::key(503));
    auto a = kv::Collection::create();
    a->add(datos, QStringLiteral("DATOS"));
    a->add(totales, QStringLiteral("TOTALES"));
    auto listas = kv::Collection::create();
    listas->add(a, QStringLiteral("A"));
    return listas;
}

// Counts page objects by their type entry in the raw bytes. The character after "/Page" is part of
// each pattern, so the "/Type /Pages" nodes of the page tree are not counted. A file that cannot
// be opened gives -1, which never equals the expected page count.
int paginasPDF(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray b = f.readAll();
    return static_cast<int>(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ")
                            + b.count("/Type /Page>"));
}

} // namespace

int main(int argc, char** argv)
{
    // This must come before the application object, which picks its platform plugin on
    // construction. A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    auto cajas = std::make_shared<platform::MessageBoxRecorder>();
    platform::setMessageBoxHandler(cajas);
    QTemporaryDir dir;
    // KV_BENCH_CONSERVAR keeps the PDF files for a look.
    if (!qEnvironmentVariableIsEmpty("KV_BENCH_CONSERVAR")) {
        dir.setAutoRemove(false);
        std::printf("files in %s\n", qPrintable(dir.path()));
    }
    // An unset, non-numeric, zero or negative value falls back to 1,000 pages.
    const int kPaginas =
        qEnvironmentVariableIntValue("KV_BENCH_PAGINAS") > 0 ? qEnvironmentVariableIntValue("KV_BENCH_PAGINAS") : 1000;
    // Whole pages only: 1,000 pages take 48,000 rows, so the last page is full and the expected
    // page count is exact.
    const int filas = kPaginas * kFilasPagina;

    const QString wmf = dir.filePath(QStringLiteral("WMF"));
    QDir().mkpath(wmf);
    // The file holds SVG although its name ends in WMF, because the page definition asks for
    // L.WMF. The raw side loads this same file.
    escribirPaginaSvg(wmf + QStringLiteral("/L.WMF"));
    const auto db = crearDefiniciones(dir.filePath(QStringLiteral("DEFIMP.MDB")));
    if (!db) {
        std::printf("cannot read the definitions schema\n");
        return 1;
    }

    int n = 0;
    // Each request for a name raises the counter, so the warm run does not overwrite the cold
    // run's PDF. The callback holds n and dir by reference, so both must outlive its use.
    auto superficie = std::make_shared<giix::SuperficiePDF>(
        QStringLiteral("PDF"), [&] { return dir.filePath(QStringLiteral("motor%1.pdf").arg(++n)); });
    giix::EstablecerSuperficieImpresora(superficie);
    giix::ClsProcesadorImpresion maestro;
    // The master processor starts outside the timed part; each run below times only the processor
    // obtained from it, the printing and the end of the document.
    if (!maestro.booIniciar(db, QStringLiteral("C"), QStringLiteral("OVR"), wmf, QStringLiteral("X"), 1, 0, 0)) {
        std::printf("cannot start the processor\n");
        return 1;
    }
    const auto listas = datosListas(filas);
    auto cabecera = kv::Collection::create();
    cabecera->add(QStringLiteral("LISTADO DE DECLARADOS"), kv::key(700));

    bool ok = true;
    const auto imprimir = [&] {
        QElapsedTimer reloj;
        reloj.start();
        const giix::ProcesadorPtr pi = maestro.objProcesadorImpresion_ModoImpresion(QString());
        // The earlier result stands last in the condition, so a failed first run does not skip the
        // second, yet still leaves ok false at the end.
        ok = pi && pi->booImprimirPagina_y_Anexos(QStringLiteral("L"), cabecera, listas, true) && ok;
        if (pi)
            pi->FinalizarDocumento();
        // Ending the printer document inside the timed part makes the figure cover finishing the
        // PDF as well.
        giix::Impresora_FinDocumento();
        return reloj.nsecsElapsed() / 1e6;
    };
    const double motor = imprimir();
    const double caliente = imprimir();
    // The first document is the cold run's, and its pages and size are the ones reported. If none
    // was made, the name is empty and the page count becomes -1.
    const QString pdfMotor = superficie->documentos().value(0);

    // Raw: the page image rendered once, drawn on every page with the same texts at the same spots.
    const QString pdfDirecto = dir.filePath(QStringLiteral("directo.pdf"));
    QElapsedTimer t;
    t.start();
    {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdfDirecto);
        // Declared after the printer, the painter is destroyed first; that ends the PDF inside
        // this scope, before the raw time is read.
        QPainter p(&impresora);
        QSvgRenderer svg(wmf + QStringLiteral("/L.WMF"));
        // These pixels are A4 at 300 dpi. A new QImage has undefined contents, so it is filled
        // with white before the SVG is drawn on it.
        QImage fondo(2480, 3508, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        {
            QPainter pf(&fondo);
            svg.render(&pf);
        }
        // Positions are in 1/1440 inch. At a resolution of 1200 dpi the scale is about 0.83, and x
        // = 800 lands on dot 667.
        const double escala = impresora.resolution() / 1440.0;
        QFont f(QStringLiteral("Courier New"));
        f.setPointSizeF(8);
        p.setFont(f);
        const auto texto = [&](int x, int y, const QString& s) {
            // drawText takes the baseline, so the text is moved down by 160 units, the 8 points of
            // the font, to hang below y instead of standing on it.
            p.drawText(QPointF(x * escala, (y + 160) * escala), s);
        };
        for (int pagina = 0; pagina < kPaginas; ++pagina) {
            // The painter already opened the first page; calling newPage there too would leave a
            // blank page at the front.
            if (pagina > 0)
                impresora.newPage();
            p.drawImage(QRectF(0, 0, 11906 * escala, 16838 * escala), fondo);
            texto(800, 400, QStringLiteral("LISTADO DE DECLARADOS"));
            for (int b = 0; b < kBloques; ++b) {
                for (int r = 0; r < kFilasBloque; ++r) {
                    // Row numbers start at 1 and run on across blocks and pages, as in the list
                    // data. The first row of the second block on the second page is 48 + 24 + 0 +
                    // 1 = 73, drawn at y = 8700.
                    const int i = pagina * kFilasPagina + b * kFilasBloque + r + 1;
                    const int y = kPyFila + b * kSaltoBloque + r * kSalto;
                    texto(800, y, nombreFila(i).left(30));
                    texto(6000, y, importeFila(i));
                }
                texto(6000, kPyFila + b * kSaltoBloque + kFilasBloque * kSalto, QStringLiteral("TOTAL"));
            }
        }
    }
    const double directo = t.nsecsElapsed() / 1e6;

    const int paginas = paginasPDF(pdfMotor);
    std::printf("%-40s %10s %10s %10s %8s %8s\n", "work", "cold ms", "warm ms", "raw ms", "cold x", "warm x");
    std::printf("%-40s %10.1f %10.1f %10.1f %8.1f %8.1f   (%d rows, %d pages against %d, %.1f MB against %.1f MB, "
                "%lld boxes)\n",
                "overflowing list on an SVG page to PDF", motor, caliente, directo, motor / directo, caliente / directo,
                filas, paginas,
                paginasPDF(pdfDirecto), QFileInfo(pdfMotor).size() / 1e6, QFileInfo(pdfDirecto).size() / 1e6,
                static_cast<long long>(cajas->count()));
    // Lets go of the surface while the locals that its name callback refers to still exist.
    giix::EstablecerSuperficieImpresora({});
    // Success needs both runs printed, exactly the expected pages in the cold PDF and no message
    // box; the times have no limit and cannot fail the run.
    return ok && paginas == kPaginas && cajas->count() == 0 ? 0 : 1;
}
