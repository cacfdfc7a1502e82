// Times the print engine against raw work measured in the same run, and prints the ratios:
// - starting a processor on 200 pages with 20,000 fields (two lists per page) against reading the
//   same page and list rows with plain SQLite statements;
// - loading every page's fields at first use against reading the field rows raw;
// - fitting and placing 1,000,000 values through a field against padding the texts by hand;
// - writing and indexing a print-record file of 10,000 pages of 20 fields against writing and
//   reading the same bytes line by line.
// The engine's side of each step runs before its raw side. The start runs first in the process
// (cold), then a second processor starts on the same definitions (warm).
#include "ClsProcesadorImpresion.h"
#include "F_PROCESADOR_DOC.h"
#include "RegistrosImpresion.h"
#include "DaoDatabase.h"
#include "clsCampoImpresion.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kPaginas = 200;
// The labels printed in main spell out the totals that these two constants give (200 pages, 400
// lists, 4,000 list fields), so changing either one means changing that text as well.
constexpr int kCamposPorPagina = 100;

// Builds the definitions database from one script: the schema file, then 1 document, 100 master
// rows, 200 pages, 400 lists and 20,000 fields. main calls it before starting a timer, and a
// schema file that cannot be opened ends the process with code 1.
void crear(const QString& ruta)
{
    auto db = dao::Database::create(ruta);
    QFile f(QStringLiteral(KV_SCHEMA_DEFINICIONES));
    if (!f.open(QIODevice::ReadOnly))
        std::exit(1);
    // One transaction around the whole script lets SQLite commit once; without it each of the
    // 20,701 inserts would be a commit of its own.
    QString sql = QStringLiteral("BEGIN;\n") + QString::fromUtf8(f.readAll());
    sql += QStringLiteral("INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('D', 'Doc', 'Doc', 'A,B');\n");
    // One master row per field number, so the join in the raw queries finds a single row for each
    // field and does not multiply the rows read.
    for (int c = 1; c <= kCamposPorPagina; ++c)
        sql += QStringLiteral("INSERT INTO [PARTIDAS MAESTRO] VALUES (%1, %1, 'AN');\n").arg(c);
    for (int p = 1; p <= kPaginas; ++p) {
        sql += QStringLiteral("INSERT INTO MI_DEFIMP_PAGINAS VALUES ('D', %1, 'P%1', 'Pag', 'Pag', 'P.WMF', 'P.WMF', "
                              "'%1', '', 'V', '', '', 'S', '', 'A=1');\n")
                   .arg(p);
        sql += QStringLiteral("INSERT INTO MI_DEFIMP_LISTAS VALUES ('D', 'L%1A', 'P%1', 0, 10, 200, 'F', '', 0, 0, 0, "
                              "0, 0, 'SIMPLE', '');\n"
                              "INSERT INTO MI_DEFIMP_LISTAS VALUES ('D', 'L%1B', 'P%1', 0, 10, 200, 'F', '', 0, 0, 0, "
                              "0, 0, 'SIMPLE', '');\n")
                   .arg(p);
        for (int c = 1; c <= kCamposPorPagina; ++c) {
            // Fields 1 to 10 go to list A of the page and 11 to 20 to list B; 21 to 100 get an
            // empty list id and belong to the page itself. On page 7, field 15 falls in L7B.
            const QString lista = c <= 10 ? QStringLiteral("L%1A").arg(p) : c <= 20 ? QStringLiteral("L%1B").arg(p)
                                                                                   : QString();
            // The chained calls fill %1 to %4 one by one and the last call fills %5 and %6
            // together. Field 37 gets 700 (100 * 7) and 600 (200 * 3).
            sql += QStringLiteral("INSERT INTO MI_DEFIMP_CAMPOS VALUES ('D', 'P%1', %2, %3, 10, %4, 'T', 'I', '', '', "
                                  "'', '%5', '', '%6', '');\n")
                       .arg(p)
                       .arg(100 * (c % 10))
                       .arg(200 * (c / 10))
                       .arg(c)
                       .arg(lista, lista.isEmpty() ? QString() : QStringLiteral("DETALLE"));
        }
    }
    db->executeScript(sql + QStringLiteral("COMMIT;"));
}

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// Output that draws nothing and only adds up the characters it receives, so the timed loop pays
// for fitting and placing but not for a device. Both print methods feed the same counter,
// whichever one the engine calls.
class SalidaNula : public giix::ISalidaImpresion {
public:
    qint64 n = 0;
    void ImprimirValor(qint32, qint32, const QString&, const QString& v) override { n += v.size(); }
    bool booImprimirValor(const giix::ValorPaginaFichero& c) override { n += c.valor.size(); return true; }
    bool booModoGeneracionFicXML() const override { return false; }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The recorder's count is checked after the start: a single message box there counts as a
    // failed start, even if booIniciar returned true.
    auto boxes = std::make_shared<platform::MessageBoxRecorder>();
    platform::setMessageBoxHandler(boxes);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("DEFIMP.MDB"));
    crear(ruta);
    QDir().mkpath(dir.filePath(QStringLiteral("WMF")));
    // The database is opened before the timer starts, and both processors and the raw queries
    // share this connection, so opening it weighs on neither side.
    auto db = dao::Database::open(ruta, false, true);

    std::printf("%-44s %10s %10s %8s\n", "work", "engine ms", "raw ms", "ratio");

    QElapsedTimer t;
    t.start();
    giix::ClsProcesadorImpresion pi;
    const bool ok = pi.booIniciar(db, QStringLiteral("C"), QStringLiteral("D"), dir.filePath(QStringLiteral("WMF")),
                                  QStringLiteral("B"), 1, 0, 0);
    // Read before the checks below, so that they do not count as start time.
    const double inicio = ms(t);
    if (!ok || pi.lngNumPaginas() != kPaginas || boxes->count() > 0) {
        std::printf("start failed (%d pages, %d boxes)\n", pi.lngNumPaginas(), boxes->count());
        return 1;
    }
    t.restart();
    {
        // The inner scope destroys the second processor before the clock is read, so the warm
        // figure includes its destruction. The first processor lives on to the end of main, and
        // its cold figure does not.
        giix::ClsProcesadorImpresion otro;
        if (!otro.booIniciar(db, QStringLiteral("C"), QStringLiteral("D"), dir.filePath(QStringLiteral("WMF")),
                             QStringLiteral("B"), 1, 0, 0))
            return 1;
    }
    const double inicioCaliente = ms(t);

    QElapsedTimer raw;
    raw.start();
    // Sums the rows of the three queries: 200 pages, 400 lists and the 4,000 fields that have a
    // list id, 4,600 in all.
    qint64 filas = 0;
    for (const char* sql : {"SELECT * FROM MI_DEFIMP_PAGINAS ORDER BY ORDEN", "SELECT * FROM MI_DEFIMP_LISTAS",
                            "SELECT F.*, PM.PARTIDA, PM.TIPO FROM MI_DEFIMP_CAMPOS F JOIN [PARTIDAS MAESTRO] PM ON "
                            "F.CONTADORPARTIDA = PM.CONTADOR WHERE F.LST_ID <> ''"}) {
        auto rs = db->openRecordset(QString::fromLatin1(sql));
        filas += rs->recordCount();
    }
    const double rawInicio = ms(raw);
    std::printf("%-44s %10.1f %10.1f %8.1f   (%lld rows; warm %.1f ms, %.1f x)\n",
                "start: 200 pages, 400 lists, 4,000 list fields", inicio, rawInicio, inicio / rawInicio,
                static_cast<long long>(filas), inicioCaliente, inicioCaliente / rawInicio);

    t.restart();
    // These are the first calls that ask this processor for its field counts, so the loading falls
    // inside the time; asking earlier would move that cost out of the measurement.
    qint64 campos = 0;
    for (int p = 1; p <= kPaginas; ++p)
        campos += pi.lngNumCampos(QStringLiteral("P%1").arg(p));
    const double cargaCampos = ms(t);
    raw.restart();
    // Unlike the start's field query, this one has no filter on the list id, so the raw side reads
    // all 20,000 field rows, list fields included.
    auto rs = db->openRecordset(QStringLiteral("SELECT F.*, PM.PARTIDA, PM.TIPO FROM MI_DEFIMP_CAMPOS F JOIN "
                                               "[PARTIDAS MAESTRO] PM ON F.CONTADORPARTIDA = PM.CONTADOR"));
    const double rawCampos = ms(raw);
    std::printf("%-44s %10.1f %10.1f %8.1f   (%lld page fields of %d rows)\n", "page fields at first use",
                cargaCampos, rawCampos, cargaCampos / rawCampos, static_cast<long long>(campos), rs->recordCount());

    // Fitting and placing values: one field per alignment, values of varying length.
    auto salida = std::make_shared<SalidaNula>();
    // The caller keeps its own pointer to the output, because the character total is read from it
    // after the loop.
    pi.EstablecerSalida(giix::ClsProcesadorImpresion::ModoImpresora, salida);
    constexpr int kValores = 1000000;
    QStringList textos;
    // Lengths run from 1 to 16 around the field's length of 10, so some texts need padding, some
    // fit exactly and some are too long. Text 30 is 15 letters E.
    for (int i = 0; i < 64; ++i)
        textos << QString(i % 16 + 1, QLatin1Char('A' + i % 26));
    giix::clsCampoImpresion campo;
    campo.lngLongitud = 10;
    campo.strTipo = QStringLiteral("TXT");
    const QString alineaciones[] = {QStringLiteral("I"), QStringLiteral("D"), QStringLiteral("C")};
    t.restart();
    // 3 and 64 share no factor, so each text meets each alignment once every 192 values.
    for (int i = 0; i < kValores; ++i) {
        campo.strAlineacion = alineaciones[i % 3];
        campo.ImprimirValorEnPosicion(pi, campo.strAjustarValorImpresion(textos[i % 64], &pi), 100, 200 + i % 50, 0);
    }
    const double valores = ms(t);
    raw.restart();
    qint64 n = 0;
    for (int i = 0; i < kValores; ++i) {
        const QString& v = textos[i % 64];
        // Pads on the right or cuts to 10 characters whatever the alignment, so the raw total is
        // 10 for each value, 10,000,000 in all. Printing that total also keeps the loop's result
        // in use.
        n += (v.size() < 10 ? v + QString(10 - v.size(), QLatin1Char(' ')) : v.left(10)).size();
    }
    const double rawValores = ms(raw);
    std::printf("%-44s %10.1f %10.1f %8.1f   (%lld / %lld chars)\n", "fit and place 1,000,000 values", valores,
                rawValores, valores / rawValores, static_cast<long long>(salida->n), static_cast<long long>(n));

    // A 10,000-page print-record file through the file-mode writer, then its page index.
    const int kPaginasFichero = qEnvironmentVariableIntValue("KV_BENCH_PAGINAS") > 0 ? qEnvironmentVariableIntValue("KV_BENCH_PAGINAS") : 10000;
    constexpr int kCamposFichero = 20;
    auto doc = std::make_shared<giix::F_PROCESADOR_DOC>();
    pi.EstablecerSalida(giix::ClsProcesadorImpresion::ModoFichero, doc);
    // The working folder is created before the clock restarts; opening the document, writing it
    // and ending it are all timed.
    const QString carpeta = giix::strCrearCarpetaTrabajo();
    t.restart();
    if (!doc->booIniciarDOC(carpeta, QStringLiteral("A"), QStringLiteral("R"), 1, pi, QString(), {}))
        return 1;
    // Each turn sets the page's form first, then writes its 20 values, then ends the page, the
    // last page included.
    for (int p = 1; p <= kPaginasFichero; ++p) {
        doc->booCargarPreimpreso(QStringLiteral("P.WMF"), QString::number(p), QStringLiteral("Pagina"),
                                 QStringLiteral("V"), QString(), QStringLiteral("P1"), QString::number(p));
        for (int c = 1; c <= kCamposFichero; ++c)
            doc->booImprimirValor(100 * c, 200 * c, QStringLiteral("VALOR %1").arg(c), QStringLiteral("TXT"),
                                  QString::number(c), 0, c, QStringLiteral("AN"), QString(), QString(), QString(),
                                  QString());
        doc->NuevaPagina();
    }
    // The document is ended before the clock is read and before the index opens the file, so the
    // index works on the finished document.
    doc->FinDocumento();
    const double escritura = ms(t);
    t.restart();
    kv::CollectionPtr cabecera;
    const kv::CollectionPtr indice = giix::colCargarIndicePaginas(doc->strFicheroDOC(), cabecera);
    const double indexado = ms(t);

    QFile original(doc->strFicheroDOC());
    original.open(QIODevice::ReadOnly);
    const QByteArray bytes = original.readAll();
    // Reading and splitting happen before the raw clock restarts, so the raw write starts from
    // lines already in memory. The split drops the newlines, and the loop below puts them back.
    const QList<QByteArray> lineas = bytes.split('\n');
    raw.restart();
    {
        // The file closes at the end of this scope, which flushes its buffer within the timed part
        // and leaves the copy complete for the raw read.
        QFile copia(dir.filePath(QStringLiteral("COPIA.TXT")));
        copia.open(QIODevice::WriteOnly);
        for (const QByteArray& l : lineas)
            copia.write(l + '\n');
    }
    const double rawEscritura = ms(raw);
    raw.restart();
    qint64 paginasLeidas = 0;
    {
        QFile copia(dir.filePath(QStringLiteral("COPIA.TXT")));
        copia.open(QIODevice::ReadOnly);
        // A line that starts with PAG: counts as one page, which gives a figure to hold against
        // the number of entries in the engine's index.
        while (!copia.atEnd())
            paginasLeidas += copia.readLine().startsWith("PAG:") ? 1 : 0;
    }
    const double rawLectura = ms(raw);
    std::printf("%-44s %10.1f %10.1f %8.1f   (%.1f MB)\n", "write 10,000 pages of 20 fields", escritura,
                rawEscritura, escritura / rawEscritura, bytes.size() / 1e6);
    // A null index prints as -1 pages instead of being dereferenced.
    std::printf("%-44s %10.1f %10.1f %8.1f   (%d / %lld pages)\n", "index the 10,000-page file", indexado, rawLectura,
                indexado / rawLectura, indice ? indice->count() : -1, static_cast<long long>(paginasLeidas));
    doc->Cerrar();
    return 0;
}
