// The plain-text list report, its lines captured by a recording output; one run on the program's
// printer object into a PDF file.
#include "TestSupport.h"
#include "LectorPdf.h"
#include "clsInformeBase.h"

#include "Impresoras.h"
#include "PrinterObject.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What the report printed: each line as "B9|text" (bold flag, size), positioned lines as
// "@x,y|text", pages and the end of the document.
class SalidaGrabada : public anx::ISalidaInforme {
public:
    QStringList impresoras{QStringLiteral("Laser Oficina"), QStringLiteral("PDF")};
    QString elegida;
    int orientacion = 1;
    QStringList lineas;
    // Starts at 1 because the first page needs no NuevaPagina; a report that prints nothing
    // therefore still leaves 1 here.
    int paginas = 1;
    int documentos = 0;

    QStringList Impresoras() const override { return impresoras; }
    void SeleccionarImpresora(const QString& n) override { elegida = n; }
    void setOrientacion(int o) override { orientacion = o; }
    int Orientacion() const override { return orientacion; }
    void Linea(bool negrita, const QString& texto, int tamano) override
    {
        // The text is put in last, so a percent sign followed by a digit inside it is not taken
        // for a place to fill.
        lineas << QStringLiteral("%1%2|%3").arg(negrita ? QLatin1Char('B') : QLatin1Char('R')).arg(tamano).arg(texto);
    }
    void LineaEn(int x, int y, const QString& texto, int) override { lineas << QStringLiteral("@%1,%2|%3").arg(x).arg(y).arg(texto); }
    void NuevaPagina() override
    {
        ++paginas;
        lineas << QStringLiteral("--página--");
    }
    void FinDocumento() override { ++documentos; }

    // Footers are known by position: x 100 with y 15800 in portrait or 10800 in landscape. The
    // underscore line has a y 300 less, so it is not picked up. Everything after the first bar is
    // kept, even if the text has bars of its own.
    QStringList pies() const
    {
        QStringList p;
        for (const QString& l : lineas)
            if (l.startsWith(QStringLiteral("@100,15800|")) || l.startsWith(QStringLiteral("@100,10800|")))
                p << l.section(QLatin1Char('|'), 1);
        return p;
    }
    // Data rows are the plain lines of size 8; column titles are bold and text mode prints in size
    // 9, so neither is counted. mid(3) cuts off the R8 mark with its bar.
    QStringList filas() const
    {
        QStringList f;
        for (const QString& l : lineas)
            if (l.startsWith(QStringLiteral("R8|")))
                f << l.mid(3);
        return f;
    }
};

struct Informe {
    // Declared before informe, which is built from it: members are initialised in the order of
    // declaration. The shared pointer lets the tests read the output after printing.
    std::shared_ptr<SalidaGrabada> salida = std::make_shared<SalidaGrabada>();
    anx::clsInformeBase informe{salida};
    kv::CollectionPtr filas = kv::Collection::create();

    Informe()
    {
        informe.reloj = [] { return QDateTime(QDate(2010, 5, 7), QTime(9, 0)); };
        informe.strTitulo = QStringLiteral("Relación de documentos");
        // The report gets the collection while it is still empty. Rows added later by fila are
        // printed too because both sides hold the same collection, so a test may fill it up to the
        // call of Inicializar.
        informe.Datos(filas);
    }
    void fila(std::initializer_list<kv::Variant> valores)
    {
        auto f = kv::Collection::create();
        for (const kv::Variant& v : valores)
            f->add(v);
        filas->add(f);
    }
};

TEST(InformeBase, RowsPerPageAndPageTotals)
{
    struct Caso {
        int orientacion, filas;
        QStringList pies;
    };
    const QString fecha = QStringLiteral("07/05/2010");
    // Date and page number are 80 blanks apart in portrait and 125 in landscape.
    const auto pie = [&](int apaisado, int p, int n) {
        return fecha + QString(apaisado ? 125 : 80, QLatin1Char(' ')) + QStringLiteral("Pág. %1 / %2").arg(p).arg(n);
    };
    // A page takes 33 rows in portrait and 20 in landscape. 66 rows fill exactly two pages and
    // must not open a third; 34 and 21 put one row on a second page. No rows means no footer and
    // no document.
    const Caso casos[] = {
        {1, 33, {pie(0, 1, 1)}},
        {1, 34, {pie(0, 1, 2), pie(0, 2, 2)}},
        {1, 66, {pie(0, 1, 2), pie(0, 2, 2)}},
        {2, 20, {pie(1, 1, 1)}},
        {2, 21, {pie(1, 1, 2), pie(1, 2, 2)}},
        {1, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 rows, orientation %2").arg(c.filas).arg(c.orientacion).toStdString());
        Informe r;
        r.informe.Orientacion = c.orientacion;
        r.informe.AddCol(QStringLiteral("NIF"), 9, 11, 0);
        for (int i = 0; i < c.filas; ++i)
            r.fila({QStringLiteral("%1").arg(i)});
        r.informe.Inicializar();
        EXPECT_EQ(r.salida->pies(), c.pies);
        EXPECT_EQ(r.salida->paginas, std::max<int>(1, static_cast<int>(c.pies.size())));
        EXPECT_EQ(r.salida->documentos, c.filas > 0 ? 1 : 0) << "an empty list prints nothing at all";
        EXPECT_EQ(r.salida->filas().size(), c.filas);
        if (c.filas > 0) {
            EXPECT_TRUE(r.salida->lineas.contains(QStringLiteral("@100,%1|").arg(c.orientacion == 2 ? 10500 : 15500)
                                                  + QString(c.orientacion == 2 ? 150 : 118, QLatin1Char('_'))));
        }
    }
}

TEST(InformeBase, CellsFittedAndFormatted)
{
    // The expected cells have Spanish separators, as in -1.234,50, so the locale is set here and
    // not taken from the machine.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    struct Caso {
        const char* nombre;
        int ancho, alin, tipo;
        kv::Variant valor;
        QString celda;
    };
    // Alignment 10 is right, 11 left and 12 centred; abc centred in 8 leaves 5 blanks, 2 before
    // and 3 after. Type 33 rounds halves to the even number, so 2.5 gives 2 and 3.5 gives 4, and
    // leaves negatives blank, while 34 shows them with two decimals. Zeros are blank in 34 and 35.
    // Type 36 has three decimals; 32 pads day and month to two digits and leaves an empty date
    // blank.
    const Caso casos[] = {
        {"centred", 8, 12, 0, QStringLiteral("abc"), QStringLiteral("  abc   ")},
        {"right", 6, 10, 0, QStringLiteral("abc"), QStringLiteral("   abc")},
        {"cut then trimmed", 4, 11, 0, QStringLiteral("ab  cd"), QStringLiteral("ab  ")},
        {"leading blanks kept", 6, 11, 0, QStringLiteral(" ab"), QStringLiteral(" ab   ")},
        {"33 half to even down", 6, 10, 33, 2.5, QStringLiteral("     2")},
        {"33 half to even up", 6, 10, 33, 3.5, QStringLiteral("     4")},
        {"33 grouping", 10, 10, 33, 1234567.0, QStringLiteral(" 1.234.567")},
        {"33 negative blank", 4, 10, 33, -3.0, QStringLiteral("    ")},
        {"34 negative shown", 9, 10, 34, -1234.5, QStringLiteral("-1.234,50")},
        {"34 zero blank", 8, 10, 34, 0.0, QStringLiteral("        ")},
        {"35 zero blank", 6, 10, 35, 0.0, QStringLiteral("      ")},
        {"36 three decimals", 8, 10, 36, 1.5, QStringLiteral("   1,500")},
        {"32 date", 10, 11, 32, QStringLiteral("7/5/2010"), QStringLiteral("07/05/2010")},
        {"32 empty blank", 10, 11, 32, QString(), QStringLiteral("          ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(anx::informes::strJustificar(anx::informes::strFormatearValor(c.tipo, c.valor), 31, c.alin, c.ancho),
                  c.celda);
    }
}

TEST(InformeBase, TotalsLabelAndASecondPrintStartsAfresh)
{
    Informe r;
    r.informe.Literal_Total = QStringLiteral("TOTAL");
    r.informe.AddCol(QStringLiteral("Nombre"), 8, 11, 0);
    r.informe.AddCol(QStringLiteral("Importe"), 6, 10, 33, 0, true);
    r.informe.AddCol(QStringLiteral("Otro"), 6, 10, 33, 0, true);
    // The sums take what can be read as a number: 1.0 and the text 2 give 3, and the third row's
    // text adds nothing. The last column sums to 0, which prints as blanks.
    r.fila({QStringLiteral("A"), 1.0, 0.0});
    r.fila({QStringLiteral("B"), QStringLiteral("2"), 0.0});
    r.fila({QStringLiteral("C"), QStringLiteral("no es número"), 0.0});
    r.informe.Inicializar();
    // TOTAL is centred in its 8 places, 1 blank before and 2 after, and each cell is followed by
    // one blank.
    const QString totales = QStringLiteral(" TOTAL  ") + QLatin1Char(' ') + QStringLiteral("     3") + QLatin1Char(' ')
                            + QString(6, QLatin1Char(' ')) + QLatin1Char(' ');
    EXPECT_TRUE(r.salida->lineas.contains(QStringLiteral("B9|") + totales)) << r.salida->lineas.join(QLatin1Char('\n')).toStdString();
    // Inicializar has set the position, counted from 1, to the first column that is not totalled.
    EXPECT_EQ(r.informe.Pos_Total, 1);
    // Clearing the lines leaves only the second print to look at; sums kept from the first would
    // show 6.
    r.salida->lineas.clear();
    r.informe.Inicializar();
    EXPECT_TRUE(r.salida->lineas.contains(QStringLiteral("B9|") + totales)) << "totals counted once per print";

    // Every column totalled: no label; a position on a totalled column prints the label there.
    Informe s;
    s.informe.Literal_Total = QStringLiteral("T");
    s.informe.AddCol(QStringLiteral("A"), 3, 10, 33, 0, true);
    s.fila({5.0});
    s.informe.Inicializar();
    EXPECT_TRUE(s.salida->lineas.contains(QStringLiteral("B9|  5 ")));
    // 0 means that no column was free for the label, so only the sum of 5 prints.
    EXPECT_EQ(s.informe.Pos_Total, 0);
    // Set by hand, the position wins over the sum: the label is centred in the 3 places where the
    // 5 stood.
    s.informe.Pos_Total = 1;
    s.salida->lineas.clear();
    s.informe.Inicializar();
    EXPECT_TRUE(s.salida->lineas.contains(QStringLiteral("B9| T  ")));
}

TEST(InformeBase, HeaderLinesColumnTitlesAndBasqueFooter)
{
    Informe r;
    r.informe.strIdioma = QStringLiteral("EUS");
    r.informe.strSubTitulo = QStringLiteral("Azpititulua");
    r.informe.AddItemCabecera(QStringLiteral("perdido"), 5); // before any header line: dropped
    r.informe.AddLineaCabecera();
    // "IFZ:" has 4 characters in a width of 5 and a blank follows each item, so two blanks come
    // before the number.
    r.informe.AddItemCabecera(QStringLiteral("IFZ:"), 5);
    r.informe.AddItemCabecera(QStringLiteral("12345678Z"), 9);
    r.informe.AddCol(QStringLiteral("Izena"), 6, 11, 0, 12);
    r.fila({QStringLiteral("ANE")});
    r.informe.Inicializar();
    const QStringList& l = r.salida->lineas;
    ASSERT_GE(l.size(), 10);
    // Title, subtitle and header line come in bold with empty lines between them, and three empty
    // lines part them from the column titles.
    EXPECT_EQ(l.mid(0, 8), (QStringList{QStringLiteral("B9|"), QStringLiteral("B16|Relación de documentos"), QStringLiteral("B9|"),
                                        QStringLiteral("B12|Azpititulua"), QStringLiteral("B9|"),
                                        QStringLiteral("B9|IFZ:  12345678Z "), QStringLiteral("B9|"), QStringLiteral("B9|")}));
    EXPECT_EQ(l[8], QStringLiteral("B9|"));
    EXPECT_EQ(l[9], QStringLiteral("B8|Izena  "));
    // EUS puts the year first in the date and changes the page word to "Orr."; the 80 blanks of
    // portrait stay.
    EXPECT_EQ(r.salida->pies(), QStringList{QStringLiteral("2010/05/07") + QString(80, QLatin1Char(' ')) + QStringLiteral("Orr. 1 / 1")});
    // A footer line of its own replaces date and page.
    Informe s;
    s.informe.strLineaPie = QStringLiteral("Pie propio");
    s.informe.AddCol(QStringLiteral("A"), 3, 11, 0);
    s.fila({QStringLiteral("x")});
    s.informe.Inicializar();
    EXPECT_EQ(s.salida->pies(), QStringList{QStringLiteral("Pie propio")});
}

TEST(InformeBase, PrinterChoice)
{
    struct Caso {
        QStringList instaladas;
        QString pedida, elegida;
        int documentos;
    };
    // The name is compared without regard to case or outer blanks, and the installed spelling is
    // the one chosen. An unknown name chooses nothing, but the report still prints. With no
    // printers there is no document at all.
    const Caso casos[] = {
        {{QStringLiteral("LASER OFICINA"), QStringLiteral("PDF")}, QStringLiteral(" laser oficina "), QStringLiteral("LASER OFICINA"), 1},
        {{QStringLiteral("PDF")}, QStringLiteral("NINGUNA"), QString(), 1},
        {{}, QString(), QString(), 0},
    };
    for (const Caso& c : casos) {
        Informe r;
        r.salida->impresoras = c.instaladas;
        r.informe.strImpresora = c.pedida;
        r.informe.AddCol(QStringLiteral("A"), 3, 11, 0);
        r.fila({QStringLiteral("x")});
        r.informe.Inicializar();
        EXPECT_EQ(r.salida->elegida, c.elegida);
        EXPECT_EQ(r.salida->documentos, c.documentos);
    }
}

TEST(InformeBase, TextModeBreaksLinesAndCountsThePagesItPrints)
{
    struct Caso {
        const char* nombre;
        QString texto;
        QStringList lineas;
    };
    // 60 + 1 + 89 is 150 characters. The break falls after the blank, which stays on the first
    // line of 61 although 100 would fit; the remaining 89 need no cut.
    const QString p150 = QString(60, QLatin1Char('a')) + QLatin1Char(' ') + QString(89, QLatin1Char('b'));
    const QString p120 = QString(120, QLatin1Char('c'));
    const Caso casos[] = {
        {"two words", QStringLiteral("uno dos"), {QStringLiteral("uno dos")}},
        {"break at the last blank", p150, {QString(60, QLatin1Char('a')) + QLatin1Char(' '), QString(89, QLatin1Char('b'))}},
        {"hard cut at 100", p120, {QString(100, QLatin1Char('c')), QString(20, QLatin1Char('c'))}},
        {"two paragraphs", QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {"empty line between", QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Informe r;
        r.informe.ModoTexto = true;
        r.informe.m_Texto = c.texto;
        r.informe.Inicializar();
        QStringList impresas;
        for (const QString& l : r.salida->lineas)
            if (l.startsWith(QStringLiteral("R9|")))
                impresas << l.mid(3);
        EXPECT_EQ(impresas, c.lineas);
        EXPECT_EQ(r.salida->pies().last().right(5), QStringLiteral("1 / 1"));
    }
    // 65 lines fill one page; 66 need two, whatever the paragraphs' lengths.
    for (const int n : {65, 66}) {
        QStringList parrafos;
        for (int i = 0; i < n; ++i)
            parrafos << QStringLiteral("linea");
        Informe r;
        r.informe.ModoTexto = true;
        r.informe.m_Texto = parrafos.join(QStringLiteral("\r\n"));
        r.informe.Inicializar();
        EXPECT_EQ(r.salida->pies().last().right(5), n == 65 ? QStringLiteral("1 / 1") : QStringLiteral("2 / 2"));
    }
    // A long paragraph that wraps into 3 lines counts 3.
    EXPECT_EQ(anx::clsInformeBase::lngLineasTexto(QString(250, QLatin1Char('x')), 100), 3);
    EXPECT_EQ(anx::clsInformeBase::lngLineasTexto(QString(), 100), 0);
    // Although an empty text counts 0 lines, text mode prints one page with its footer, unlike an
    // empty list, which prints nothing.
    Informe vacio;
    vacio.informe.ModoTexto = true;
    vacio.informe.Inicializar();
    EXPECT_EQ(vacio.salida->pies().last().right(5), QStringLiteral("1 / 1"));
}

TEST(InformeBase, PrintsOnTheProgramsPrinterIntoAPdf)
{
    kvtest::TempDir dir;
    kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
    {
        // Built without an output, so it prints on the program's own printer object. The block
        // ends the report's life before the file is looked for.
        anx::clsInformeBase informe;
        informe.strImpresora = QStringLiteral("pdf");
        informe.strTitulo = QStringLiteral("LISTADO");
        informe.reloj = [] { return QDateTime(QDate(2010, 5, 7), QTime(9, 0)); };
        informe.AddCol(QStringLiteral("NIF"), 9, 11, 0);
        auto filas = kv::Collection::create();
        // 34 rows are one more than a portrait page takes, so NIF33 lands on page 2.
        for (int i = 0; i < 34; ++i) {
            auto f = kv::Collection::create();
            f->add(QStringLiteral("NIF%1").arg(i));
            filas->add(f);
        }
        informe.Datos(filas);
        informe.Inicializar();
    }
    const QStringList pdfs = QDir(dir.file(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString texto = kvtest::pdfText(dir.file(QStringLiteral("PDF/") + pdfs.first()), kvtest::PdfLayout::ReadingOrder);
    EXPECT_TRUE(texto.contains(QStringLiteral("Pág. 1 / 2"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Pág. 2 / 2")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NIF33")));
    kvw::setCarpetaPdf(QString());
    // The printer object is shared by the whole process, so its file name is cleared along with
    // the folder; a later test must not meet paths inside this test's directory.
    kvw::PrinterObject::instance().setPdfFile(QString());
}

// Where the words of a PDF print: (page, top in points) of each word equal to the text, or of
// each underscore line when the text is empty.
QList<QPair<int, double>> palabra(const QString& pdf, const QString& texto)
{
    const QString html = kvtest::pdfWordBoxes(pdf);
    QList<QPair<int, double>> r;
    int pagina = 0;
    // Two alternatives in one pattern: a page opening, which fills no group, or a word with its
    // top and its text. A single pass in document order is what lets the counter tell the page of
    // each word.
    static const QRegularExpression marca(QStringLiteral("<page |<word [^>]*yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = marca.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page")))
            ++pagina;
        else if (texto.isEmpty() ? m.captured(2).startsWith(QStringLiteral("__________")) : m.captured(2) == texto)
            r << qMakePair(pagina, m.captured(1).toDouble());
    }
    return r;
}

TEST(InformeBase, TheTotalsLinePrintsAboveTheFooterLine)
{
    // The header's lines push the body down: when the totals no longer fit above the footer's
    // line, they go to a page of their own, counted in every footer. 0 pages: whichever the
    // measure gives, as long as the totals stay clear of the footer.
    struct Caso {
        int orientacion, cabeceras, filas, paginas;
    };
    // In portrait with 2 header lines, 32 rows still fit one page but the totals do not, so there
    // are 2 pages. 66 rows fill two pages and the totals take a third. In landscape 20 rows fill
    // the page and the totals move to a second.
    const Caso casos[] = {{1, 0, 10, 1}, {1, 0, 33, 0}, {1, 1, 32, 0}, {1, 2, 32, 2}, {1, 1, 66, 3},
                          {2, 0, 19, 0}, {2, 1, 20, 2}, {2, 3, 17, 0}};
    for (const Caso c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 rows, %2 header lines, orientation %3").arg(c.filas).arg(c.cabeceras).arg(c.orientacion).toStdString());
        kvtest::TempDir dir;
        kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
        {
            anx::clsInformeBase informe;
            informe.strImpresora = QStringLiteral("PDF");
            informe.Orientacion = c.orientacion;
            informe.strTitulo = QStringLiteral("Relación de documentos");
            informe.strSubTitulo = QStringLiteral("Contestaciones");
            informe.Literal_Total = QStringLiteral("SUMA");
            informe.reloj = [] { return QDateTime(QDate(2010, 5, 7), QTime(9, 0)); };
            for (int i = 0; i < c.cabeceras; ++i) {
                informe.AddLineaCabecera();
                informe.AddItemCabecera(QStringLiteral("Línea %1").arg(i + 1), 20);
            }
            informe.AddCol(QStringLiteral("Nombre"), 10, 11, 0);
            informe.AddCol(QStringLiteral("Importe"), 8, 10, 33, 0, true);
            auto filas = kv::Collection::create();
            for (int i = 0; i < c.filas; ++i) {
                auto f = kv::Collection::create();
                f->add(QStringLiteral("FILA%1").arg(i));
                f->add(1.0);
                filas->add(f);
            }
            informe.Datos(filas);
            informe.Inicializar();
        }
        const QStringList pdfs = QDir(dir.file(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        const QString pdf = dir.file(QStringLiteral("PDF/") + pdfs.first());
        const auto suma = palabra(pdf, QStringLiteral("SUMA"));
        // The date stands once in each footer, so the number of hits is the number of pages.
        const auto pies = palabra(pdf, QStringLiteral("07/05/2010"));
        ASSERT_EQ(suma.size(), 1);
        if (c.paginas > 0) {
            EXPECT_EQ(pies.size(), c.paginas);
        }
        const int paginas = static_cast<int>(pies.size());
        EXPECT_EQ(suma.first().first, paginas) << "the totals print on the last page";
        // The lowest underscore line of that page is the footer's (cut at the page's edge).
        double linea = 0;
        // Heights are measured from the top of the page, so the largest one is the lowest line.
        for (const auto& [pagina, y] : palabra(pdf, QString()))
            if (pagina == suma.first().first)
                linea = std::max(linea, y);
        // The position is the top of the word, so 10 points are added for its height before the
        // two are compared.
        EXPECT_LE(suma.first().second + 10, linea) << "the totals line ends above the footer's line";
        const QString impreso = kvtest::pdfText(pdf, kvtest::PdfLayout::ReadingOrder);
        // Each footer must already count a page that holds the totals alone, so the page total has
        // to be settled before the first footer prints.
        for (int p = 1; p <= paginas; ++p)
            EXPECT_TRUE(impreso.contains(QStringLiteral("Pág. %1 / %2").arg(p).arg(paginas))) << p;
        kvw::setCarpetaPdf(QString());
        kvw::PrinterObject::instance().setPdfFile(QString());
    }
}

} // namespace
