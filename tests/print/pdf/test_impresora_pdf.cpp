// Printer output to PDF: values, pictures by content and by name, page breaks, orientation per
// page, the printer-mode and file-mode processors and their job folders. Checked with pdftotext
// -bbox, pdfinfo and pdftoppm, as a reader of the printed file would see it.
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "DaoDatabase.h"
#include "Impresoras.h"
#include "LectorPdf.h"
#include "SuperficieImpresora.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPen>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSvgGenerator>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace giix;

namespace {

// The sheet's margin: positions count from the printable area's corner, 10 mm in from the paper's.
constexpr double kMargen = 10.0 / 25.4 * 72.0;

struct Palabra {
    QString texto;
    double xMin, yMin, xMax, yMax; // points
};

QString ejecutar(const QString& programa, const QStringList& argumentos)
{
    return QString::fromUtf8(kvtest::toolOutput(programa, argumentos));
}

QList<Palabra> palabras(const QString& pdf)
{
    const QString texto = kvtest::pdfWordBoxes(pdf);
    QList<Palabra> r;
    static const QRegularExpression re(QString::fromLatin1(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        r.append({m.captured(5).replace(QStringLiteral("&apos;"), QStringLiteral("'")), m.captured(1).toDouble(),
                  m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return r;
}

// "Pages" and every "Page n size" of pdfinfo.
QStringList info(const QString& pdf)
{
    const QString salida = ejecutar(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                               QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QStringList r;
    for (const QString& l : salida.split(QLatin1Char('\n')))
        if (l.startsWith(QLatin1String("Pages:")) || (l.startsWith(QLatin1String("Page ")) && l.contains(QLatin1String(" size:"))))
            r << l.simplified().replace(QRegularExpression(QStringLiteral(" pts.*")), QString());
    return r;
}

// The bounding box of the dark pixels of page 1 rendered at 72 dpi (one pixel per point).
QRect zonaOscura(const QString& pdf)
{
    ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                          QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, pdf});
    const QImage img(pdf + QStringLiteral(".png"));
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                r |= QRect(x, y, 1, 1);
    return r;
}

class ImpresoraPDF : public ::testing::Test {
protected:
    void SetUp() override
    {
        superficie = std::make_shared<SuperficiePDF>(QStringLiteral("PDF"), [this] {
            return dir.file(QStringLiteral("doc%1.pdf").arg(++n));
        });
        EstablecerSuperficieImpresora(superficie);
    }
    void TearDown() override { EstablecerSuperficieImpresora({}); }
    QString pdf(int i = 0) const { return superficie->documentos().value(i); }

    kvtest::TempDir dir;
    int n = 0;
    std::shared_ptr<SuperficiePDF> superficie;
    ClsProcesadorImpresion pi;
};

TEST_F(ImpresoraPDF, TextValuesAtTheirCellPosition)
{
    ASSERT_TRUE(booInicializarImpresora(QString(), 1));
    Impresora_ImprimirValor(pi, 2880, 1440, QStringLiteral("TXT"), QStringLiteral("A#B"));
    Impresora_ImprimirValor(pi, 2880, 2880, QStringLiteral(" mbo "), QStringLiteral("MARCA"));
    Impresora_ImprimirValor(pi, 2880, 4320, QStringLiteral("TXT"), QStringLiteral("NEGRO"));
    Impresora_FinDocumento();
    const QList<Palabra> w = palabras(pdf());
    ASSERT_EQ(w.size(), 3);
    EXPECT_EQ(w[0].texto, QStringLiteral("A'B"));
    // x 2880 twips is 144 points; the cell's top is 10 + (161 - height of "[") twips below y.
    EXPECT_NEAR(w[0].xMin, kMargen + 144, 1.5);
    const double alto = superficie->altoTexto(QStringLiteral("["));
    const double arriba = kMargen + (1440 + 10 + (161 - alto)) / 20.0;
    EXPECT_GE(w[0].yMin, arriba - 1);
    EXPECT_LE(w[0].yMax, arriba + alto / 20.0 + 1);
    EXPECT_EQ(w[1].texto, QStringLiteral("MARCA"));
    EXPECT_GT(w[1].yMax - w[1].yMin, w[0].yMax - w[0].yMin); // Impact 14 is larger
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The fonts a surface keeps (family, metrics, the ink of the text last measured) answer as a new
// surface that meets each font for the first time: fonts set in turn, more of them than it keeps,
// substituted and unknown ones, sizes apart by a fraction, texts with and without ink; before a
// document begins (a reference printer measures) and within one.
TEST_F(ImpresoraPDF, KeptFontsAnswerAsFontsMetAnew)
{
    struct Caso {
        const char* fuente;
        double puntos;
        QString texto;
    };
    const QList<Caso> casos = {
        {"Courier New", 8, QStringLiteral("[")},   {"COURIER", 8, QStringLiteral("[")},
        {"Courier New", 8, QStringLiteral("[")},   {"Impact", 14, QStringLiteral("MARCA")},
        {"COURIER", 8, QStringLiteral(" ")},       {"COURIER", 8, QString()},
        {"COURIER", 8, QStringLiteral("[")},       {"Fuente Inexistente", 9, QStringLiteral("ñÑ")},
        {"DejaVu Sans", 10, QStringLiteral("A B")}, {"DejaVu Sans", 10.5, QStringLiteral("A B")},
        {"Courier New", 8, QStringLiteral("   ")}, {"COURIER", 8, QStringLiteral("[")},
        {"Impact", 14, QStringLiteral("[")},       {"Courier New", 8, QStringLiteral("[")},
    };
    int nuevas = 0;
    const auto nueva = [&] {
        return std::make_unique<SuperficiePDF>(QStringLiteral("PDF"), [&] {
            return dir.file(QStringLiteral("nueva%1.pdf").arg(++nuevas));
        });
    };
    QSet<bool> tinta;
    for (const bool enDocumento : {false, true}) {
        if (enDocumento)
            superficie->dibujarTexto(0, 0, QStringLiteral("x"));
        // Forwards, backwards and forwards again: every font is met again after others took its place.
        QList<Caso> orden = casos;
        for (auto it = casos.crbegin(); it != casos.crend(); ++it)
            orden << *it;
        orden << casos;
        for (const Caso& c : orden) {
            const QString nombre = QString::fromLatin1(c.fuente);
            const auto primera = nueva();
            if (enDocumento)
                primera->dibujarTexto(0, 0, QStringLiteral("x"));
            primera->establecerFuente(nombre, c.puntos);
            superficie->establecerFuente(nombre, c.puntos);
            const std::string caso = QStringLiteral("%1 %2 '%3' %4")
                                         .arg(nombre)
                                         .arg(c.puntos)
                                         .arg(c.texto)
                                         .arg(enDocumento ? QStringLiteral("en documento") : QString())
                                         .toStdString();
            EXPECT_EQ(superficie->fuenteUsada(), primera->fuenteUsada()) << caso;
            const double alto = primera->altoTexto(c.texto);
            EXPECT_EQ(superficie->altoTexto(c.texto), alto) << caso;
            tinta << (alto > 0);
        }
    }
    // Texts with ink and without it were measured.
    EXPECT_EQ(tinta.size(), 2);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ImpresoraPDF, PagesBreaksAndOrientation)
{
    ASSERT_TRUE(booInicializarImpresora(QStringLiteral("pdf"), 1));
    Impresora_ImprimirValor(pi, 1000, 1000, QString(), QStringLiteral("UNO"));
    bool fallo = false;
    Impresora_NuevaPagina(fallo);
    EstablecerOrientacion(2);
    Impresora_ImprimirValor(pi, 1000, 1000, QString(), QStringLiteral("DOS"));
    Impresora_NuevaPagina(fallo); // a break and then the end: no empty sheet
    Impresora_FinDocumento();
    EXPECT_FALSE(fallo);
    EXPECT_EQ(info(pdf()), QStringList({"Pages: 2", "Page 1 size: 595 x 842", "Page 2 size: 842 x 595"}));

    // The next drawing begins a new document.
    Impresora_ImprimirValor(pi, 1000, 1000, QString(), QStringLiteral("TRES"));
    Impresora_FinDocumento();
    EXPECT_EQ(superficie->documentos().size(), 2);
    EXPECT_EQ(info(pdf(1)).first(), QStringLiteral("Pages: 1"));
}

TEST_F(ImpresoraPDF, PicturesBySizeInTheirNameOrOwnSize)
{
    QImage img(40, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QString conTamano = dir.file(QStringLiteral("ZELBMPRBC_X_2000_600.BMP"));
    ASSERT_TRUE(img.save(conTamano, "BMP"));
    ASSERT_TRUE(booInicializarImpresora(QString(), 1));
    Impresora_ImprimirImagen(conTamano, 1440, 1440);
    Impresora_FinDocumento();
    const QRect r = zonaOscura(pdf());
    EXPECT_NEAR(r.left(), kMargen + 72, 1);
    EXPECT_NEAR(r.top(), kMargen + 72, 1);
    EXPECT_NEAR(r.width(), 100, 2); // 2000 twips
    EXPECT_NEAR(r.height(), 30, 2); // 600 twips

    Impresora_ImprimirValor(pi, 0, 0, QStringLiteral("BMP"), QStringLiteral("   "));
    Impresora_ImprimirImagen(dir.file(QStringLiteral("NO.BMP")), 0, 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Imprimir Imagen: '") + dir.file("NO.BMP") + "'.");
}

TEST_F(ImpresoraPDF, SvgAndPngPageImagesPutTheBoxAtTheSameSpot)
{
    // A black box 1 inch from the top-left corner, 2 by 0.5 inches, on a page image of 8 by 10 inches.
    const QString svg = dir.file(QStringLiteral("PAGINA.WMF"));
    {
        QSvgGenerator g;
        g.setFileName(svg);
        g.setSize(QSize(768, 960));
        g.setViewBox(QRect(0, 0, 768, 960));
        g.setResolution(96);
        QPainter p(&g);
        p.fillRect(QRect(96, 96, 192, 48), Qt::black);
    }
    QImage png(2400, 3000, QImage::Format_RGB32); // 300 dpi
    png.fill(Qt::white);
    {
        QPainter p(&png);
        p.fillRect(QRect(300, 300, 600, 150), Qt::black);
    }
    png.setDotsPerMeterX(11811);
    png.setDotsPerMeterY(11811);
    const QString pngRuta = dir.file(QStringLiteral("PAGINA2.WMF"));
    ASSERT_TRUE(png.save(pngRuta, "PNG"));

    bool fallo = false;
    Impresora_ImprimirPreimpreso(svg, fallo);
    Impresora_FinDocumento();
    Impresora_ImprimirPreimpreso(pngRuta, fallo);
    Impresora_FinDocumento();
    EXPECT_FALSE(fallo);
    const QRect a = zonaOscura(pdf(0));
    const QRect b = zonaOscura(pdf(1));
    EXPECT_NEAR(a.left(), kMargen + 72, 1);
    EXPECT_NEAR(a.top(), kMargen + 72, 1);
    EXPECT_NEAR(a.width(), 144, 2);
    EXPECT_NEAR(a.height(), 36, 2);
    EXPECT_NEAR(b.left(), a.left(), 1);
    EXPECT_NEAR(b.top(), a.top(), 1);
    EXPECT_NEAR(b.width(), a.width(), 2);
    EXPECT_NEAR(b.height(), a.height(), 2);
}

// A form page (190 by 277 mm, framed at its edges) stands centred on the A4 sheet with at least
// 10 mm on every side, where any printer can print it.
TEST_F(ImpresoraPDF, AFormPageStandsCentredOnTheSheetWithItsMargins)
{
    const QString svg = dir.file(QStringLiteral("FORMULARIO.SVG"));
    {
        QSvgGenerator g;
        g.setFileName(svg);
        g.setSize(QSize(10772, 15704));
        g.setViewBox(QRect(0, 0, 10772, 15704));
        g.setResolution(1440);
        QPainter p(&g);
        p.setPen(QPen(Qt::black, 20));
        p.drawRect(QRect(20, 20, 10732, 15664));
    }
    bool fallo = false;
    Impresora_ImprimirPreimpreso(svg, fallo);
    Impresora_FinDocumento();
    ASSERT_FALSE(fallo);
    EXPECT_EQ(info(pdf()), (QStringList{QStringLiteral("Pages: 1"), QStringLiteral("Page 1 size: 595 x 842")}));
    const QRect marco = zonaOscura(pdf());
    ASSERT_FALSE(marco.isEmpty());
    const int derecha = 595 - (marco.right() + 1);
    const int abajo = 842 - (marco.bottom() + 1);
    EXPECT_GE(marco.left(), 28);
    EXPECT_GE(marco.top(), 28);
    EXPECT_GE(derecha, 28);
    EXPECT_GE(abajo, 28);
    EXPECT_LE(std::abs(marco.left() - derecha), 2);
    EXPECT_LE(std::abs(marco.top() - abajo), 2);
}

// A page image printed on every page is stored once in the file and referred to by each page; a
// file rewritten in place under the same name prints its new content.
TEST_F(ImpresoraPDF, PageImageIsStoredOnceAndReadAgainWhenItsFileChanges)
{
    const QString ruta = dir.file(QStringLiteral("FONDO.WMF"));
    const auto guardar = [&](int x) {
        QImage png(600, 750, QImage::Format_RGB32); // 75 dpi, 8 by 10 inches
        png.fill(Qt::white);
        QPainter(&png).fillRect(QRect(x, 75, 150, 38), Qt::black);
        png.setDotsPerMeterX(2953);
        png.setDotsPerMeterY(2953);
        ASSERT_TRUE(png.save(ruta, "PNG"));
    };
    guardar(75);
    bool fallo = false;
    for (int pagina = 0; pagina < 3; ++pagina) {
        if (pagina > 0)
            Impresora_NuevaPagina(fallo);
        Impresora_ImprimirPreimpreso(ruta, fallo);
        Impresora_ImprimirValor(pi, 1440, 1440 * 5, QString(), QStringLiteral("PAGINA%1").arg(pagina + 1));
    }
    Impresora_FinDocumento();
    EXPECT_FALSE(fallo);
    // pdfimages -list: one row per image drawn, the object number in the fourth column from the end
    // of the first eight (page num type width height color comp bpc enc interp object).
    QSet<QString> objetos;
    int filas = 0;
    for (const QString& l : ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf()}).split('\n')) {
        const QStringList c = l.simplified().split(QLatin1Char(' '));
        if (c.size() > 10 && c[2] == QLatin1String("image")) {
            ++filas;
            objetos << c[10];
        }
    }
    EXPECT_EQ(filas, 3);
    EXPECT_EQ(objetos.size(), 1) << "the page image is stored once";
    EXPECT_EQ(info(pdf()).first(), QStringLiteral("Pages: 3"));

    guardar(300);
    Impresora_ImprimirPreimpreso(ruta, fallo);
    Impresora_FinDocumento();
    EXPECT_NEAR(zonaOscura(pdf(1)).left(), kMargen + 288, 1) << "the rewritten file is read again";
}

TEST_F(ImpresoraPDF, MissingPrePrintedImageShowsItsBoxAndFieldsStillPrint)
{
    bool fallo = false;
    Impresora_ImprimirPreimpreso(dir.file(QStringLiteral("NO.WMF")), fallo);
    Impresora_ImprimirValor(pi, 1440, 1440, QString(), QStringLiteral("CAMPO"));
    Impresora_FinDocumento();
    EXPECT_FALSE(fallo);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Imprimir Preimpreso: No se encuentra: '") + dir.file("NO.WMF") + "'.");
    const QList<Palabra> w = palabras(pdf());
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].texto, QStringLiteral("CAMPO"));
}

// The system's printers are asked for once, when the surface is first used (a selection, the list
// or the current printer), not when it is installed.
TEST(ImpresorasPrograma, PrintersAreAskedForAtFirstUseOnly)
{
    for (int uso = 0; uso < 3; ++uso) {
        SCOPED_TRACE(uso);
        int veces = 0;
        SuperficiePDF s(
            [&veces] {
                ++veces;
                return std::make_pair(QStringList {QStringLiteral("LASER"), QStringLiteral("PDF")},
                                      QStringLiteral("LASER"));
            },
            QStringLiteral("PDF"), [] { return QString(); });
        EXPECT_EQ(veces, 0);
        if (uso == 0) {
            s.seleccionarImpresora(QStringLiteral("PDF"));
        } else if (uso == 1) {
            EXPECT_EQ(s.impresoras(), (QStringList {QStringLiteral("LASER"), QStringLiteral("PDF")}));
        }
        EXPECT_EQ(s.impresoraActual(), uso == 0 ? QStringLiteral("PDF") : QStringLiteral("LASER"));
        EXPECT_EQ(s.impresoras().size(), 2);
        EXPECT_EQ(veces, 1);
    }
}

// Selecting the PDF printer by name (any case, spaces around) asks the system for nothing, nor does
// printing on it; the list, asked for later, is the system's, and the selection stays. Any other
// name, or an empty one (the current printer), still needs the list.
TEST(ImpresorasPrograma, PdfPrinterIsSelectedWithoutAskingForTheSystemsPrinters)
{
    kvtest::TempDir dir;
    int veces = 0;
    const auto superficie = [&] {
        return std::make_shared<SuperficiePDF>(
            [&veces] {
                ++veces;
                return std::make_pair(QStringList {QStringLiteral("LASER"), QStringLiteral("PDF")},
                                      QStringLiteral("LASER"));
            },
            QStringLiteral("PDF"), [&dir] { return dir.file(QStringLiteral("hoja.pdf")); });
    };
    auto s = superficie();
    EstablecerSuperficieImpresora(s);
    ClsProcesadorImpresion pi;
    ASSERT_TRUE(booInicializarImpresora(QStringLiteral(" pdf "), 1));
    Impresora_ImprimirValor(pi, 1440, 1440, QString(), QStringLiteral("HOJA"));
    Impresora_FinDocumento();
    EXPECT_EQ(veces, 0);
    EXPECT_EQ(s->impresoraActual(), QStringLiteral("PDF"));
    ASSERT_EQ(s->documentos(), QStringList {dir.file(QStringLiteral("hoja.pdf"))});
    const QList<Palabra> w = palabras(s->documentos().first());
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].texto, QStringLiteral("HOJA"));
    EXPECT_EQ(s->impresoras().size(), 2);
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(s->impresoraActual(), QStringLiteral("PDF"));

    for (const QString& nombre : {QStringLiteral("LASER"), QString()}) {
        SCOPED_TRACE(nombre.toStdString());
        veces = 0;
        s = superficie();
        EstablecerSuperficieImpresora(s);
        ASSERT_TRUE(booSeleccionarImpresora(nombre));
        EXPECT_EQ(veces, 1);
        EXPECT_EQ(s->impresoraActual(), QStringLiteral("LASER"));
    }
    EstablecerSuperficieImpresora({});
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A printer name from the user or a parameter file names the PDF printer in any case with blanks
// around; no other name does.
TEST(ImpresorasPrograma, PdfPrinterIsKnownByItsNameInAnyCaseAndBlanks)
{
    for (const char* nombre : { "PDF", "pdf", " Pdf ", "PDF  " })
        EXPECT_TRUE(kvw::booEsImpresoraPdf(QString::fromLatin1(nombre))) << nombre;
    for (const char* nombre : { "", "PD F", "PDF1", "Microsoft Print to PDF", "XPDF" })
        EXPECT_FALSE(kvw::booEsImpresoraPdf(QString::fromLatin1(nombre))) << nombre;
}

// The program's surface: the installed printers and "PDF", whose documents go each to a new file in
// the folder $TERCIO_PDF_DIR names.
TEST(ImpresorasPrograma, PdfPrinterWritesEachDocumentToANewFileInItsFolder)
{
    kvtest::TempDir dir;
    const QString carpeta = dir.file(QStringLiteral("salidas/PDF"));
    qputenv("TERCIO_PDF_DIR", carpeta.toUtf8());
    InstalarSuperficieImpresoras();
    ISuperficieImpresora* s = superficieImpresora();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->impresoras(), kvw::ImpresorasDisponibles());
    EXPECT_EQ(s->impresoras().last(), QStringLiteral("PDF"));

    ClsProcesadorImpresion pi;
    // An unknown name keeps the current printer; "pdf" is found whatever its case.
    const QString antes = s->impresoraActual();
    ASSERT_TRUE(booSeleccionarImpresora(QStringLiteral("NO EXISTE")));
    EXPECT_EQ(s->impresoraActual(), antes);
    ASSERT_TRUE(booInicializarImpresora(QStringLiteral("pdf"), 2));
    EXPECT_EQ(s->impresoraActual(), QStringLiteral("PDF"));
    Impresora_ImprimirValor(pi, 1440, 1440, QString(), QStringLiteral("PRIMERO"));
    Impresora_FinDocumento();
    Impresora_ImprimirValor(pi, 1440, 1440, QString(), QStringLiteral("SEGUNDO"));
    Impresora_FinDocumento();
    auto* pdf = dynamic_cast<SuperficiePDF*>(s);
    ASSERT_TRUE(pdf);
    const QStringList documentos = pdf->documentos();
    EstablecerSuperficieImpresora({});
    qunsetenv("TERCIO_PDF_DIR");

    // Two files, both in the folder, in the order printed.
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
    ASSERT_EQ(documentos.size(), 2);
    const QString primero = documentos[0];
    const QString segundo = documentos[1];
    EXPECT_EQ(QFileInfo(primero).absolutePath(), QFileInfo(carpeta).absoluteFilePath());
    EXPECT_NE(primero, segundo);
    EXPECT_EQ(kvw::strUltimoFicheroPdf(), segundo);
    const QList<Palabra> a = palabras(primero);
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].texto, QStringLiteral("PRIMERO"));
    EXPECT_EQ(info(primero), QStringList({"Pages: 1", "Page 1 size: 842 x 595"}));
    const QList<Palabra> b = palabras(segundo);
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0].texto, QStringLiteral("SEGUNDO"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ImpresoraSinSuperficie, NoPrinterFailsSelectionWithoutABox)
{
    EstablecerSuperficieImpresora({});
    EXPECT_FALSE(booSeleccionarImpresora(QString()));
    EXPECT_FALSE(booInicializarImpresora(QStringLiteral("PDF"), 1));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace

namespace {

// A surface that records fonts and texts, substituting "DejaVu Sans" for fonts it does not have.
class SuperficieGrabada : public ISuperficieImpresora {
public:
    QStringList trazos;
    QString fuente;
    QStringList impresoras() const override { return {QStringLiteral("A"), QStringLiteral("B")}; }
    QString impresoraActual() const override { return actual; }
    void seleccionarImpresora(const QString& n) override { actual = n; }
    qint32 orientacion() const override { return orient; }
    void establecerOrientacion(qint32 o) override { orient = o; trazos << QStringLiteral("orientacion %1").arg(o); }
    void establecerFuente(const QString& n, double puntos) override
    {
        fuente = n;
        trazos << QStringLiteral("fuente %1 %2").arg(n).arg(puntos);
    }
    QString fuenteUsada() const override
    {
        return fuente.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 || fuente == QLatin1String("COURIER")
            ? QStringLiteral("Courier New")
            : fuente == QLatin1String("Impact") ? fuente : QStringLiteral("DejaVu Sans");
    }
    void establecerColorTexto(QRgb c) override { trazos << QStringLiteral("color %1").arg(qGray(c)); }
    double altoTexto(const QString&) const override { return 181; }
    void dibujarTexto(double x, double y, const QString& t) override { trazos << QStringLiteral("%1@%2,%3").arg(t).arg(x).arg(y); }
    void dibujarImagen(const ImagenImpresion&, double, double, double, double, bool) override {}
    void nuevaPagina() override {}
    void finDocumento() override {}
    void tituloDocumento(const QString&) override {}
    QString actual = QStringLiteral("A");
    qint32 orient = 1;
};

TEST(ImpresoraGrabada, SelectionFontFallbackAndMarks)
{
    auto s = std::make_shared<SuperficieGrabada>();
    EstablecerSuperficieImpresora(s);
    EXPECT_TRUE(booSeleccionarImpresora(QStringLiteral(" b ")));
    EXPECT_EQ(s->actual, QStringLiteral("B"));
    EXPECT_TRUE(booSeleccionarImpresora(QStringLiteral("NINGUNA"))); // keeps the current one
    EXPECT_EQ(s->actual, QStringLiteral("B"));
    for (qint32 o : {0, 3, -1, 1})
        EstablecerOrientacion(o);
    EstablecerOrientacion(2);
    EXPECT_EQ(s->trazos, QStringList({"orientacion 2"}));

    s->trazos.clear();
    ClsProcesadorImpresion pi;
    pi.TipoLetra(QStringLiteral("Fuente Inexistente"));
    Impresora_ImprimirValor(pi, 100, 1000, QStringLiteral("TXT"), QStringLiteral("X"));
    Impresora_ImprimirValor(pi, 100, 2000, QStringLiteral(" mbo "), QStringLiteral("M#"));
    EXPECT_EQ(s->trazos, QStringList({
                             "fuente Fuente Inexistente 8", "fuente COURIER 8", "X@100,990", // 1000 + 10 + (161 - 181)
                             "fuente Fuente Inexistente 8", "fuente COURIER 8", "color 128", "fuente Impact 14",
                             "M'@100,1990", "color 0",
                         }));
    EstablecerSuperficieImpresora({});
}

} // namespace

namespace {

// A PDF's bytes without its creation time.
QByteArray sinFecha(const QString& pdf)
{
    QByteArray b = kvtest::readAll(pdf);
    static const QRegularExpression re(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
    return QString::fromLatin1(b).replace(re, QStringLiteral("/CreationDate ()")).toLatin1();
}

// A page image in colour with a box, written as PNG.
QString fondoPng(const kvtest::TempDir& dir, const QString& nombre, QColor color)
{
    QImage png(600, 750, QImage::Format_RGB32);
    png.fill(Qt::white);
    QPainter(&png).fillRect(QRect(75, 75, 150, 38), color);
    png.setDotsPerMeterX(2953);
    png.setDotsPerMeterY(2953);
    const QString ruta = dir.file(nombre);
    EXPECT_TRUE(png.save(ruta, "PNG"));
    return ruta;
}

} // namespace

// A document begun ahead with its page image: taken over by the first drawing when that is the
// image as foreseen (its hidden file is then the one being written), dropped otherwise; either way
// the file is the one printed without it, under the name given at the first drawing, and no hidden
// file is left.
TEST_F(ImpresoraPDF, DocumentBegunAheadPrintsAsWithoutIt)
{
    const QString fondo = fondoPng(dir, QStringLiteral("FONDO.PNG"), Qt::red);
    const QString otro = fondoPng(dir, QStringLiteral("OTRO.PNG"), Qt::blue);
    const QString oculto = dir.file(QStringLiteral(".adelantado.part"));
    struct Caso {
        const char* nombre;
        QString imagen; // what the document is begun ahead with
        std::function<void()> antes; // then, before the first drawing
        bool tomado;
    };
    const QList<Caso> casos = {
        {"the page image as foreseen", fondo, [] {}, true},
        {"an orientation set back as it was", fondo, [] { EstablecerOrientacion(2); EstablecerOrientacion(1); }, true},
        {"another picture", otro, [] {}, false},
        {"a picture that cannot load", dir.file(QStringLiteral("NO.PNG")), [] {}, false},
        {"a text drawn first", fondo, [&] { Impresora_ImprimirValor(pi, 0, 0, QString(), QStringLiteral("CERO")); },
         false},
        {"another orientation", fondo, [] { EstablecerOrientacion(2); }, false},
        {"a title set", fondo, [&] { superficie->tituloDocumento(QStringLiteral("TITULO")); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The printing as the sheet does it: the page image first, values, a second page.
        bool ocultoEscrito = false;
        const auto imprimir = [&](bool adelantado) {
            EstablecerOrientacion(1);
            superficie->tituloDocumento(QString());
            if (adelantado)
                superficie->adelantarDocumento([r = c.imagen] { return ImagenImpresion::cargar(r); }, oculto);
            bool fallo = false;
            ASSERT_TRUE(booInicializarImpresora(QStringLiteral("PDF"), 0));
            c.antes();
            Impresora_ImprimirPreimpreso(fondo, fallo);
            ocultoEscrito = QFileInfo::exists(oculto);
            Impresora_ImprimirValor(pi, 1440, 1440, QString(), QStringLiteral("UNO"));
            Impresora_NuevaPagina(fallo);
            Impresora_ImprimirPreimpreso(fondo, fallo);
            Impresora_ImprimirValor(pi, 1440, 2880, QString(), QStringLiteral("DOS"));
            Impresora_FinDocumento();
            EXPECT_FALSE(fallo);
        };
        const qsizetype n0 = superficie->documentos().size();
        imprimir(false);
        imprimir(true);
        ASSERT_EQ(superficie->documentos().size(), n0 + 2);
        const QByteArray esperado = sinFecha(pdf(static_cast<int>(n0)));
        ASSERT_FALSE(esperado.isEmpty());
        EXPECT_EQ(sinFecha(pdf(static_cast<int>(n0 + 1))), esperado);
        EXPECT_EQ(ocultoEscrito, c.tomado);
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Dropped without any drawing: no document and no file.
    const qsizetype antes = superficie->documentos().size();
    superficie->adelantarDocumento([&fondo] { return ImagenImpresion::cargar(fondo); }, oculto);
    superficie->descartarAdelanto();
    EXPECT_EQ(superficie->documentos().size(), antes);
    EXPECT_FALSE(QFileInfo::exists(oculto));
}

namespace {

// What the PDF printer's documents were drawn on before they had a PDF writer of their own: a
// high-resolution QPrinter writing a PDF, laid out as the forms are, painting inside the margins.
struct DocumentoEnQPrinter {
    QPrinter impresora {QPrinter::HighResolution};
    QPainter p;
    double escala = 1;

    DocumentoEnQPrinter(const QString& fichero, const QString& titulo)
    {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(fichero);
        impresora.setDocName(titulo);
        impresora.setFullPage(false);
        impresora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        EXPECT_TRUE(p.begin(&impresora));
        escala = impresora.resolution() / 1440.0;
    }
    void texto(double x, double y, const QString& t)
    {
        QFont f(QStringLiteral("Courier New"));
        f.setPointSizeF(8);
        p.setFont(f);
        p.setPen(QColor(qRgb(0, 0, 0)));
        p.drawText(QPointF(x * escala, y * escala + QFontMetricsF(f, &impresora).ascent()), t);
    }
};

} // namespace

// A document on the PDF printer, begun ahead or not, is the file the QPrinter it was drawn on before
// wrote: the same page sizes and margins, title, resolution, page image, texts and their places.
TEST_F(ImpresoraPDF, PdfDocumentIsWhatTheQPrinterWrote)
{
    const QString fondo = fondoPng(dir, QStringLiteral("FONDO.PNG"), Qt::red);
    const std::shared_ptr<ImagenImpresion> imagen = ImagenImpresion::cargar(fondo);
    ASSERT_TRUE(imagen);
    for (const bool adelantado : {false, true}) {
        SCOPED_TRACE(adelantado ? "begun ahead" : "begun at its first drawing");
        superficie->establecerOrientacion(1);
        superficie->tituloDocumento(QStringLiteral("Hoja informativa"));
        superficie->establecerFuente(QStringLiteral("Courier New"), 8);
        if (adelantado)
            superficie->adelantarDocumento([imagen] { return imagen; }, dir.file(QStringLiteral(".adelantado.part")));
        superficie->dibujarImagen(*imagen, 0, 0, 0, 0, false);
        superficie->dibujarTexto(1440, 1440, QStringLiteral("UNO [1]"));
        superficie->dibujarTexto(0, 15000, QStringLiteral("ABAJO"));
        superficie->nuevaPagina();
        superficie->establecerOrientacion(2);
        superficie->dibujarTexto(2880, 720, QStringLiteral("DOS"));
        superficie->finDocumento();
        const QString hecho = superficie->documentos().constLast();

        const QString esperado = dir.file(adelantado ? QStringLiteral("qprinter2.pdf") : QStringLiteral("qprinter1.pdf"));
        {
            DocumentoEnQPrinter d(esperado, QStringLiteral("Hoja informativa"));
            imagen->dibujar(d.p, QRectF(0, 0, imagen->anchoTwips() * d.escala, imagen->altoTwips() * d.escala), false);
            d.texto(1440, 1440, QStringLiteral("UNO [1]"));
            d.texto(0, 15000, QStringLiteral("ABAJO"));
            d.impresora.setPageOrientation(QPageLayout::Landscape);
            d.impresora.newPage();
            d.texto(2880, 720, QStringLiteral("DOS"));
            EXPECT_TRUE(d.p.end());
        }
        const QByteArray bytes = sinFecha(hecho);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, sinFecha(esperado));
        EXPECT_EQ(info(hecho), QStringList({"Pages: 2", "Page 1 size: 595 x 842", "Page 2 size: 842 x 595"}));
        // Fixed expectations beside the comparison: x 1440 twips is 72 points in from the margin.
        const QList<Palabra> w = palabras(hecho);
        ASSERT_EQ(w.size(), 4);
        EXPECT_EQ(w[0].texto, QStringLiteral("UNO"));
        EXPECT_NEAR(w[0].xMin, kMargen + 72, 1.5);
        EXPECT_NEAR(w[2].xMin, kMargen, 1.5);
        EXPECT_NEAR(w[3].xMin, kMargen + 144, 1.5);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

namespace {
bool sistemaImpresionCargado()
{
    QFile f(QStringLiteral("/proc/self/maps"));
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const QByteArray mapas = f.readAll();
    return mapas.contains("libcups") || mapas.contains("/printsupport/");
}
} // namespace

// Printing on the PDF printer (measures before a document, a document begun ahead, one begun at its
// first drawing) loads nothing of the print system: checked in a process of its own, which runs this
// same test with KV_PRUEBA_PROCESO_PROPIO set.
TEST(ImpresoraPdfSinSistema, PdfPrinterLeavesThePrintSystemUnloaded)
{
    if (!qEnvironmentVariableIsSet("KV_PRUEBA_PROCESO_PROPIO")) {
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("KV_PRUEBA_PROCESO_PROPIO"), QStringLiteral("1"));
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::MergedChannels);
        hijo.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=ImpresoraPdfSinSistema.PdfPrinterLeavesThePrintSystemUnloaded")});
        ASSERT_TRUE(hijo.waitForFinished(60000));
        const QString salida = QString::fromUtf8(hijo.readAll());
        EXPECT_EQ(hijo.exitCode(), 0) << salida.toStdString();
        EXPECT_TRUE(salida.contains(QLatin1String("[  PASSED  ] 1 test"))) << salida.toStdString();
        return;
    }
    ASSERT_FALSE(sistemaImpresionCargado()) << "loaded before printing: nothing to show";
    kvtest::TempDir dir;
    int n = 0;
    auto s = std::make_shared<SuperficiePDF>(QStringLiteral("PDF"),
                                             [&] { return dir.file(QStringLiteral("doc%1.pdf").arg(++n)); });
    EstablecerSuperficieImpresora(s);
    const QString fondo = fondoPng(dir, QStringLiteral("FONDO.PNG"), Qt::red);
    ClsProcesadorImpresion pi;
    EXPECT_GT(s->altoTexto(QStringLiteral("[")), 0);
    for (const bool adelantado : {true, false}) {
        if (adelantado)
            s->adelantarDocumento([&fondo] { return ImagenImpresion::cargar(fondo); },
                                  dir.file(QStringLiteral(".adelantado.part")));
        bool fallo = false;
        ASSERT_TRUE(booInicializarImpresora(QStringLiteral("PDF"), 1));
        Impresora_ImprimirPreimpreso(fondo, fallo);
        Impresora_ImprimirValor(pi, 1440, 1440, QString(), QStringLiteral("UNO"));
        Impresora_NuevaPagina(fallo);
        Impresora_ImprimirValor(pi, 1440, 1440, QString(), QStringLiteral("DOS"));
        Impresora_FinDocumento();
        EXPECT_FALSE(fallo);
    }
    EstablecerSuperficieImpresora({});
    ASSERT_EQ(s->documentos().size(), 2);
    for (const QString& d : s->documentos())
        EXPECT_EQ(info(d), QStringList({"Pages: 2", "Page 1 size: 595 x 842", "Page 2 size: 595 x 842"}));
    EXPECT_FALSE(sistemaImpresionCargado());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
