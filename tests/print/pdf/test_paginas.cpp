// Page printing on a recording output and on PDF: when a page prints, listing and annex pages,
// stored pages and whole print-record files printed as one document, and the watermarks.
#include "B_Impresion.h"
#include "B_PRINTER.h"
#include "LectorPdf.h"
#include "PrintFixture.h"
#include "RegistrosImpresion.h"
#include "SuperficieImpresora.h"
#include "clsCampoImpresion.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;
using printtest::procesadorIniciado;
using printtest::SalidaGrabada;

namespace {

using printtest::listasP2;
using printtest::valores;

class Paginas : public ::testing::Test {
protected:
    void SetUp() override
    {
        pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
        // File mode without a writer: fields reach the recording output, nothing else is drawn.
        pi->EstablecerSalida(ClsProcesadorImpresion::ModoFichero, salida);
    }
    QStringList impresos() const
    {
        QStringList r;
        for (const auto& v : salida->valores)
            r << v.valor.trimmed();
        return r;
    }
    kvtest::TempDir dir;
    ProcesadorPtr pi;
    std::shared_ptr<SalidaGrabada> salida = std::make_shared<SalidaGrabada>();
};

TEST_F(Paginas, WhenAPagePrints)
{
    const PaginaPtr p2 = pi->objPagina(QStringLiteral("P2")); // not vital; lists LST1 (simple) and LST2 (detail)
    bool impresa = true;
    p2->ImprimirPag(*pi, valores({{101, QStringLiteral("   ")}}), false, listasP2(0), &impresa);
    EXPECT_FALSE(impresa);
    EXPECT_TRUE(salida->valores.isEmpty());

    p2->ImprimirPag(*pi, valores({{101, QStringLiteral("X")}}), true, listasP2(0), &impresa);
    EXPECT_TRUE(impresa);
    EXPECT_EQ(impresos(), QStringList({"X"}));

    salida->valores.clear();
    p2->ImprimirPag(*pi, valores({{101, QStringLiteral("Y")}}), false, listasP2(2), &impresa);
    EXPECT_TRUE(impresa);
    EXPECT_EQ(impresos(), QStringList({"Y", "N1", "1", "N2", "2", "T"}));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Lists without their data keep the page from printing, even when it must always print.
    salida->valores.clear();
    p2->ImprimirPag(*pi, valores({{101, QStringLiteral("Z")}}), true, {}, &impresa);
    EXPECT_FALSE(impresa);
    EXPECT_TRUE(salida->valores.isEmpty());
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Página: P2\r\nLista: LST1\r\nError: No se encuentran los datos de impresión."));

    // P1 is vital: it prints with no values (one "Valor Campo" box per missing value).
    kvtest::boxes().clear();
    pi->objPagina(QStringLiteral("P1"))->ImprimirPag(*pi, valores({{101, "A"}, {102, "1"}, {103, "2"}, {104, ""}}), false,
                                                     {}, &impresa);
    EXPECT_TRUE(impresa);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Paginas, ListingAndAnnexPagesTakeTheirRows)
{
    const PaginaPtr p3 = pi->objPagina(QStringLiteral("P3")); // vital ("x"); table fields 401, 402 on one row, 403 below
    auto filas = kv::Collection::create();
    for (int i = 1; i <= 25; ++i)
        filas->add(valores({{401, QStringLiteral("F%1").arg(i)}, {402, QString::number(i)}, {403, QString()}}));
    p3->ImprimirListado(*pi, valores({}), filas, 10, 300);
    EXPECT_EQ(filas->count(), 15);
    ASSERT_EQ(salida->valores.size(), 20);
    EXPECT_EQ(salida->valores[0].valor.trimmed(), QStringLiteral("F1"));
    EXPECT_EQ(salida->valores[18].valor.trimmed(), QStringLiteral("F10"));
    EXPECT_EQ(salida->valores[18].y, 2000 + 9 * 300);
    p3->ImprimirListado(*pi, valores({}), filas, 0, 300);
    EXPECT_EQ(filas->count(), 15);

    salida->valores.clear();
    auto anexo = kv::Collection::create();
    for (const char* v : {"UNO", "DOS", "TRES"}) {
        auto e = kv::Collection::create();
        e->add(QStringLiteral("100"), QStringLiteral("K_PX"));
        e->add(QStringLiteral("200"), QStringLiteral("K_PY"));
        e->add(QStringLiteral("I"), QStringLiteral("K_ALIN"));
        e->add(QStringLiteral("5"), QStringLiteral("K_LON"));
        e->add(QStringLiteral("T"), QStringLiteral("K_TIP"));
        e->add(QString::fromLatin1(v), QStringLiteral("K_VALOR"));
        anexo->add(e);
    }
    pi->objPagina(QStringLiteral("ANX"))->ImprimirAnexo(*pi, anexo);
    EXPECT_EQ(anexo->count(), 0);
    EXPECT_EQ(impresos(), QStringList({"UNO", "DOS", "TRES"}));
}

// Print-record files of fixture pages with real page images, printed back to PDF.
class Memorizadas : public ::testing::Test {
protected:
    void SetUp() override
    {
        superficie = std::make_shared<SuperficiePDF>(QStringLiteral("PDF"), [this] {
            return dir.file(QStringLiteral("impreso%1.pdf").arg(++n));
        });
        EstablecerSuperficieImpresora(superficie);
        pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
        QImage fondo(100, 100, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        for (const char* f : {"P1_C.WMF", "P2_C.WMF", "P3_C.WMF", "ANX_C.WMF"})
            ASSERT_TRUE(fondo.save(pi->strCarpetaWMF() + QLatin1Char('/') + QString::fromLatin1(f), "PNG"));
    }
    void TearDown() override
    {
        pi->DestruirCarpetasTemporales();
        EstablecerSuperficieImpresora({});
    }
    // A file-mode job printing P1 with a name, and P2 (NOIMPRIMIBLE); the print-record file's path.
    QString fichero(const QString& nombre)
    {
        const ProcesadorPtr f = pi->objProcesadorImpresion_ModoFichero("A", "R", false, QString(), {});
        EXPECT_TRUE(f);
        f->objPagina("P1")->ImprimirPag(*f, valores({{101, nombre}, {102, "1"}, {103, "2"}, {104, ""}}), true, {});
        f->objPagina("P2")->ImprimirPag(*f, valores({{101, nombre + "-NO"}}), true, listasP2(1));
        f->FinalizarDocumento();
        const QString copia = dir.file(nombre + QStringLiteral(".TXT"));
        QFile::copy(f->strFicheroDOC(), copia);
        return copia;
    }
    static QString texto(const QString& pdf) { return kvtest::pdfText(pdf); }
    static int paginas(const QString& pdf) { return kvtest::pdfPages(pdf); }
    kvtest::TempDir dir;
    int n = 0;
    std::shared_ptr<SuperficiePDF> superficie;
    ProcesadorPtr pi;
};

TEST_F(Memorizadas, TwoFilesPrintAsOneDocumentWithOnlyTheirPrintablePages)
{
    const QString a = fichero(QStringLiteral("ALFA"));
    const QString b = fichero(QStringLiteral("BETA"));
    EXPECT_TRUE(booImprimirDocumentoFichero(*pi, a, QString(), false));
    EXPECT_TRUE(booImprimirDocumentoFichero(*pi, b, QString(), false));
    Impresora_FinDocumento();
    ASSERT_EQ(superficie->documentos().size(), 1);
    const QString pdf = superficie->documentos().first();
    EXPECT_EQ(paginas(pdf), 2); // P1 of each file; P2 is NOIMPRIMIBLE; no blank last page
    const QString t = texto(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("ALFA")) && t.contains(QStringLiteral("BETA"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("-NO")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Memorizadas, ASecondDocRecordStopsTheFile)
{
    // Only a DOC record read between pages counts: one inside a page's records is passed over by
    // the page loading. Two DOC records in a row stop the file before any page.
    const QString a = fichero(QStringLiteral("ALFA"));
    QFile origen(a);
    ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
    const QByteArray bytes = origen.readAll();
    const QByteArray primera = bytes.left(bytes.indexOf("\r\n") + 2);
    const QString ruta = dir.write(QStringLiteral("DOBLE.TXT"), primera + bytes);
    EXPECT_FALSE(booImprimirDocumentoFichero(*pi, ruta, QString(), true));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El archivo contiene 2 registros de tipo 'DOC '."));
    EXPECT_TRUE(superficie->documentos().isEmpty());
}

TEST_F(Memorizadas, WatermarksOfTestBuildsAndInvalidCopies)
{
    const QString a = fichero(QStringLiteral("ALFA"));
    kv::CollectionPtr doc;
    const auto indice = colCargarIndicePaginas(a, doc);
    ASSERT_TRUE(indice);
    const auto pagina = colCargarPagina_PorIndice(a, indice->collection(1));
    ImprimirPaginaMemorizadaEnImpresora(*pi, doc, pagina, QString(), true, QString());
    const QString t = texto(superficie->documentos().value(0));
    // The watermark text under the fields (with its period) and over them (without), both at (0, 0).
    EXPECT_EQ(t.count(QStringLiteral("presentación")), 2) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("presentación.")), 1);

    ClsProcesadorImpresion prueba;
    ASSERT_TRUE(prueba.booIniciar(pi->objDtbImpresos(), "C", "DOC1", pi->strCarpetaWMF(), "X", 1, 0, 1));
    EXPECT_TRUE(prueba.booDesarrollo());
    ImprimirPaginaMemorizadaEnImpresora(prueba, doc, pagina, QString(), false, QString());
    const QString t2 = texto(superficie->documentos().value(1));
    EXPECT_EQ(t2.count(QStringLiteral("presentación")), 1) << t2.toStdString();
    EXPECT_EQ(t2.count(QStringLiteral("presentación.")), 1);
    EXPECT_TRUE(t2.contains(QStringLiteral("ALFA")));
}

} // namespace

namespace {

// A surface that records texts, pictures and page breaks as a reader of the page would see them.
class SuperficieTrazos : public ISuperficieImpresora {
public:
    QStringList trazos;
    QStringList impresoras() const override { return {QStringLiteral("PDF")}; }
    QString impresoraActual() const override { return QStringLiteral("PDF"); }
    void seleccionarImpresora(const QString&) override {}
    qint32 orientacion() const override { return m_orientacion; }
    void establecerOrientacion(qint32 o) override { m_orientacion = o; }
    void establecerFuente(const QString& f, double) override { m_fuente = f; }
    QString fuenteUsada() const override { return m_fuente; }
    void establecerColorTexto(QRgb) override {}
    double altoTexto(const QString&) const override { return 181; }
    void dibujarTexto(double x, double y, const QString& t) override
    {
        trazos << QStringLiteral("%1@%2,%3 o%4").arg(t).arg(x).arg(y).arg(m_orientacion);
    }
    void dibujarImagen(const ImagenImpresion&, double x, double y, double, double, bool) override
    {
        trazos << QStringLiteral("imagen@%1,%2").arg(x).arg(y);
    }
    void nuevaPagina() override { trazos << QStringLiteral("salto"); }
    void finDocumento() override { trazos << QStringLiteral("fin"); }
    void tituloDocumento(const QString&) override {}

private:
    qint32 m_orientacion = 1;
    QString m_fuente;
};

TEST_F(Memorizadas, PrinterModeAndFileModeGiveTheSamePages)
{
    auto s = std::make_shared<SuperficieTrazos>();
    EstablecerSuperficieImpresora(s);
    auto imprimir = [&](ClsProcesadorImpresion& p) {
        p.booImprimirPagina_y_Anexos("P1", valores({{101, "GARCIA"}, {102, "7"}, {103, "1.234,56"}, {104, ""}}), {}, true);
        auto filas = kv::Collection::create();
        filas->add(valores({{401, "F1"}, {402, "1"}, {403, ""}}));
        p.MAC_ImprimirListado(valores({}), filas, "P3", 10, "Listado");
        p.FinalizarDocumento();
    };
    const ProcesadorPtr impresora = pi->objProcesadorImpresion_ModoImpresion(QString());
    ASSERT_TRUE(impresora);
    imprimir(*impresora);
    const QStringList directo = s->trazos;

    s->trazos.clear();
    const ProcesadorPtr fichero = pi->objProcesadorImpresion_ModoFichero("A", "R", false, QString(), {});
    imprimir(*fichero);
    ASSERT_TRUE(booImprimirDocumentoFichero(*pi, fichero->strFicheroDOC(), QString(), true));
    EXPECT_EQ(s->trazos, directo);
    EXPECT_TRUE(directo.contains(QStringLiteral("GARCIA    @1000,490 o1"))) << directo.join(" | ").toStdString();
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace

namespace {

// Images named by a print-record file print only from the processor's image folder, its job
// folders and the file's own folder, as the screen draws them; one from anywhere else is not
// opened (the pre-printed image of the page included) and nothing else of the page is lost.
TEST_F(Memorizadas, ImagesOutsideTheAllowedFoldersAreNotPrinted)
{
    auto s = std::make_shared<SuperficieTrazos>();
    EstablecerSuperficieImpresora(s);
    kvtest::TempDir fuera;
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::black);
    const QString ajena = fuera.file(QStringLiteral("secreta.png"));
    const QString propia = pi->strCarpetaWMF() + QStringLiteral("/propia.png");
    ASSERT_TRUE(img.save(ajena));
    ASSERT_TRUE(img.save(propia));
    const auto registro = [&](const QString& preimpreso, const QString& campo) {
        return dir.write(QStringLiteral("IMG.TXT"),
                         ("DOC: CODIGO_APLICACION='X'\r\nPAG: COD_PAGINA='P1' PREIMPRESO_WMF='" + preimpreso
                          + "' NUM_CAMPOS='2'\r\nCAM: PX='10' PY='10' TIPO='BMP' VALOR='" + campo
                          + "'\r\nCAM: PX='10' PY='20' TIPO='TXT' VALOR='TEXTO'\r\n")
                             .toUtf8());
    };
    struct Caso {
        const char* nombre;
        QString preimpreso, campo;
        int imagenes;
        bool texto;
    } casos[] = {
        {"both allowed", propia, propia, 2, true},
        {"field image from elsewhere", propia, ajena, 1, true},
        {"pre-printed image from elsewhere", ajena, propia, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s->trazos.clear();
        kvtest::boxes().clear();
        booImprimirDocumentoFichero(*pi, registro(c.preimpreso, c.campo), QString(), true);
        EXPECT_EQ(s->trazos.filter(QStringLiteral("imagen@")).size(), c.imagenes) << s->trazos.join(" | ").toStdString();
        EXPECT_EQ(!s->trazos.filter(QStringLiteral("TEXTO")).isEmpty(), c.texto) << s->trazos.join(" | ").toStdString();
    }
}

} // namespace
