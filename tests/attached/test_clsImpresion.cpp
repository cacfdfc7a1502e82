// Document printing: cutting texts into lines, what stays on the normal page and what goes to the
// annex pages, the sheet counts, and the whole print into the PDF printer.
#include "AnxFixture.h"
#include "LectorPdf.h"
#include "PRINCIPAL.h"
#include "RutasAnexos.h"
#include "clsImpresion.h"
#include "clsRequerimiento.h"

#include "ClsProcesadorImpresion.h"
#include "Impresoras.h"
#include "SuperficieImpresora.h"
#include "clsPaginaImpresion.h"

#include "clsInterfazAlmacDAO36.h"

#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>
#include <QImage>

using namespace anxtest;

namespace {

// Checks the printing code from its smallest step outwards: texts cut into lines, lines divided
// between a page and its annex pages, then whole documents printed to PDF and read back. The first
// two tests call static functions and need no set-up; the others use a fixture that loads database
// rows, makes page images and starts the library before each test. Message boxes are recorded, so
// a test acts and then counts them. The options callback is set through a static call and outlives
// the test that sets it, so the fixture clears it.
QStringList textos(const kv::Collection& c)
{
    QStringList t;
    for (const kv::Variant& v : c)
        t << v.toString();
    return t;
}

TEST(TextoAColeccion, CutsAtBlanksLineBreaksAndLengthInCapitalsWithoutAccents)
{
    struct Caso {
        const char* nombre;
        QString texto;
        int longitud;
        QStringList lineas;
    };
    // The length counts the blank at a break: "AAAA BBBB CCCC DDDD " is exactly 20 characters with
    // it, and EEEE starts the next line. The 25 letters have no blank to break at, so they split
    // into 20 and 5. Accents go but Ñ stays; CR LF, a lone LF and a lone CR each end one line.
    const Caso casos[] = {
        {"one line", QStringLiteral("uno dos"), 20, {QStringLiteral("UNO DOS")}},
        {"accents and eñe", QStringLiteral("camión año"), 20, {QStringLiteral("CAMION AÑO")}},
        {"break keeps the blank", QStringLiteral("aaaa bbbb cccc dddd eeee"), 20,
         {QStringLiteral("AAAA BBBB CCCC DDDD "), QStringLiteral("EEEE")}},
        {"long word cut at L", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 20,
         {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), QStringLiteral("UVWXY")}},
        {"CR LF ends a line", QStringLiteral("a\r\nb"), 20, {QStringLiteral("A"), QStringLiteral("B")}},
        {"two pairs give an empty line", QStringLiteral("a\r\n\r\nb"), 20, {QStringLiteral("A"), QString(), QStringLiteral("B")}},
        {"LF alone ends a line too", QStringLiteral("a\nb\rc"), 20, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        {"ending CR LF gives one empty line", QStringLiteral("a\r\n"), 20, {QStringLiteral("A"), QString()}},
        {"blank text still ends its line", QStringLiteral("   "), 20, {QStringLiteral("   ")}},
        {"length below 1: one line", QStringLiteral("texto sin cortar"), 0, {QStringLiteral("TEXTO SIN CORTAR")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kv::Collection lineas;
        anx::clsImpresion::TextoAColeccion(lineas, c.texto, c.longitud);
        EXPECT_EQ(textos(lineas), c.lineas);
    }
}

TEST(CalcularNumeroHojas, CeilingAndDefinitionsWithoutSheets)
{
    // Each row is lines, lines per sheet and expected sheets: 80/40 gives 2, and 81/40 gives 3
    // because one line over opens a sheet. A sheet size of 0 or -1 gives 0 sheets, so it must not
    // reach the division.
    const int casos[][3] = {{0, 40, 0}, {1, 40, 1}, {40, 40, 1}, {80, 40, 2}, {81, 40, 3}, {5, 0, 0}, {5, -1, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(anx::clsImpresion::CalcularNumeroHojas(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

class ImpresionTest : public AnxTest {
protected:
    // The rows, page images, folders, printer surface and database path are all in place before
    // iniciar starts the library.
    void SetUp() override
    {
        AnxTest::SetUp();
        ejecutar(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/impresion_req.sql"))));
        // Page images of the fixture pages.
        const QString wmf = dir.file(QStringLiteral("_WMF"));
        QDir().mkpath(wmf);
        QImage fondo(794, 1123, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        // The format is passed explicitly because QImage::save goes by the file suffix when it
        // gets none, and these PNG images carry a WMF suffix.
        for (const char* f : {"N1.WMF", "AX.WMF"})
            ASSERT_TRUE(fondo.save(wmf + QLatin1Char('/') + QString::fromLatin1(f), "PNG"));
        anx::setCarpetaWMF(wmf);
        kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
        giix::InstalarSuperficieImpresoras();
        req.setStrBDProgramaAyuda(rutaLecturaConstruida());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // library that did not start; the recorded boxes go into the message to tell why.
        ASSERT_TRUE(iniciar(req)) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
        // Boxes from the start are dropped so that a test can expect exactly 0 or 1 of its own.
        kvtest::boxes().clear();
    }
    void TearDown() override
    {
        // The tests' callbacks capture locals by reference, and those are gone once the test body
        // has returned, so the callback is cleared before anything else is shut down.
        anx::clsImpresion::setPedirOpciones({});
        anx::FinalizarLibreria(req);
        kvw::setCarpetaPdf(QString());
        AnxTest::TearDown();
    }
    // Builds the fields that colDatosListas reads: K_7 supplies the lines of L1 and LA, K_8 those
    // of LB. The value comes first in add and the key second.
    kv::CollectionPtr mac(const QString& alegaciones, const QString& documentacion = {})
    {
        auto m = kv::Collection::create();
        m->add(QStringLiteral("CONCEPTO"), QStringLiteral("K_1"));
        m->add(alegaciones, QStringLiteral("K_7"));
        m->add(documentacion, QStringLiteral("K_8"));
        return m;
    }
    // Each element of a list is itself a collection, one per printed line, with the text under the
    // field's key. The key must be the list's own: LB's lines are read with K_8.
    static QStringList lineas(const kv::CollectionPtr& lista, const QString& clave = QStringLiteral("K_7"))
    {
        QStringList t;
        for (const kv::Variant& v : *lista)
            t << v.toObjectAs<kv::Collection>()->text(clave);
        return t;
    }
    QStringList pdfs() { return QDir(dir.file(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    anx::clsRequerimiento req;
};

TEST_F(ImpresionTest, LinesKeptOnThePageAndSentToTheAnnexWithTheSheetCount)
{
    struct Caso {
        const char* nombre;
        QString texto;
        QStringList pagina, anexo;
        QString hojas;
    };
    const auto n = [](int desde, int hasta) {
        QStringList l;
        for (int i = desde; i <= hasta; ++i)
            l << QStringLiteral("LINEA %1").arg(i);
        return l;
    };
    // Lines are joined by CR LF with none after the last, because a closing one would add an empty
    // line and shift the counts at the limits.
    const auto texto = [](int cuantas) {
        QStringList l;
        for (int i = 1; i <= cuantas; ++i)
            l << QStringLiteral("línea %1").arg(i);
        return l.join(QStringLiteral("\r\n"));
    };
    // Page N1 keeps 3 lines and an annex sheet holds 4. With 7 lines, 4 go over and fill 1 sheet;
    // with 8, 5 go over and need 2. When nothing goes over, the count is empty rather than 0. A
    // blank text gives no line here, unlike in TextoAColeccion, where it gives one.
    const Caso casos[] = {
        {"blank text", QStringLiteral("  "), {}, {}, QString()},
        {"one line", texto(1), n(1, 1), {}, QString()},
        {"exactly the page", texto(3), n(1, 3), {}, QString()},
        {"one over", texto(4), n(1, 3), n(4, 4), QStringLiteral("1")},
        {"a full sheet", texto(7), n(1, 3), n(4, 7), QStringLiteral("1")},
        {"one over a sheet", texto(8), n(1, 3), n(4, 8), QStringLiteral("2")},
    };
    giix::ClsProcesadorImpresion& motor = *req.contexto()->gobjProcesadorImpresion;
    const giix::PaginaPtr n1 = motor.objPagina(QStringLiteral("N1"));
    ASSERT_TRUE(n1);
    anx::clsImpresion impresion;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // colDatosListas adds to the annex collection it is given and keeps what is there, so each
        // case needs an empty one.
        const auto anexos = kv::Collection::create();
        const kv::CollectionPtr listas = impresion.colDatosListas(*n1, mac(c.texto), anexos);
        const kv::CollectionPtr l1 = listas->collection(QStringLiteral("L1"));
        EXPECT_EQ(lineas(l1->collection(QStringLiteral("DATOS"))), c.pagina);
        const kv::CollectionPtr totales = l1->collection(QStringLiteral("TOTALES"));
        EXPECT_EQ(totales->text(QStringLiteral("K_90")), c.hojas);
        EXPECT_EQ(totales->text(QStringLiteral("K_91")), c.hojas) << "both total fields";
        // Without overflow the annex page must not be entered at all, not even with an empty list.
        if (c.anexo.isEmpty()) {
            EXPECT_EQ(anexos->count(), 0);
        } else {
            ASSERT_TRUE(anexos->contains(QStringLiteral("AX")));
            EXPECT_EQ(lineas(anexos->collection(QStringLiteral("AX"))->collection(QStringLiteral("L1"))), c.anexo);
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ImpresionTest, ListsNamingOneAnnexPageShareItAndBadDefinitionsAreReported)
{
    // A separate processor for RE2 on the database that iniciar opened; the one in req's context
    // is left as it is. As this test starts it, it also removes its temporary folders at the end.
    auto otro = std::make_shared<giix::ClsProcesadorImpresion>();
    ASSERT_TRUE(otro->booIniciar(req.contexto()->gobjInterfazBD->Dtb(), QStringLiteral("C"), QStringLiteral("RE2"),
                                 anx::strCarpetaWMF(), QStringLiteral("ANX10"), 1, 0, 0));
    const giix::PaginaPtr m1 = otro->objPagina(QStringLiteral("M1"));
    ASSERT_TRUE(m1);
    anx::clsImpresion impresion;
    const auto anexos = kv::Collection::create();
    // LA: 1 line on the page, the rest to AY; LB: detail without length, no lines on its page.
    const kv::CollectionPtr listas =
        impresion.colDatosListas(*m1, mac(QStringLiteral("uno dos tres"), QStringLiteral("documento entero")), anexos);
    // The cut falls after the second blank: "UNO DOS " stays on the page with its blank, and TRES
    // goes to AY.
    EXPECT_EQ(lineas(listas->collection(QStringLiteral("LA"))->collection(QStringLiteral("DATOS"))), QStringList{QStringLiteral("UNO DOS ")});
    EXPECT_EQ(listas->collection(QStringLiteral("LA"))->collection(QStringLiteral("TOTALES"))->text(QStringLiteral("K_92")),
              QStringLiteral("1"));
    // LB's own values: its detail key and its sheet count (0: no sheet size), never LA's.
    const kv::CollectionPtr totalesB = listas->collection(QStringLiteral("LB"))->collection(QStringLiteral("TOTALES"));
    EXPECT_EQ(totalesB->count(), 1);
    EXPECT_EQ(totalesB->text(QStringLiteral("K_90")), QString());
    // Two lists overflow but one entry is made: annex lines are keyed by page name first and by
    // list name below it.
    ASSERT_EQ(anexos->count(), 1);
    // Kept across the second call below, so the later check also proves that lines are added to
    // this same collection and that it is not replaced.
    const kv::CollectionPtr ay = anexos->collection(QStringLiteral("AY"));
    EXPECT_EQ(lineas(ay->collection(QStringLiteral("LA"))), QStringList{QStringLiteral("TRES")});
    EXPECT_EQ(lineas(ay->collection(QStringLiteral("LB")), QStringLiteral("K_8")), QStringList{QStringLiteral("DOCUMENTO ENTERO")});
    // A second page's overflow into the same annex page and list joins it.
    impresion.colDatosListas(*m1, mac(QStringLiteral("cuatro cinco")), anexos);
    // CUATRO takes the one page line and CINCO goes over, behind the TRES already there.
    EXPECT_EQ(lineas(ay->collection(QStringLiteral("LA"))), (QStringList{QStringLiteral("TRES"), QStringLiteral("CINCO")}));
    const QStringList cajas = kvtest::boxLines();
    EXPECT_TRUE(cajas.size() >= 2) << cajas.join(QLatin1Char('\n')).toStdString();
    for (const QString& c : cajas)
        EXPECT_TRUE(c.startsWith(QStringLiteral("Imprimir página normal|Definición de impresión incorrecta"))) << c.toStdString();
    otro->DestruirCarpetasTemporales();
}

TEST_F(ImpresionTest, PrintsOneRecordFileOncePerCopyIntoThePdf)
{
    // The text has five lines: three stay on the page and two go to one annex sheet, so a copy
    // takes 2 pages.
    ejecutar(QStringLiteral(
        "INSERT INTO REQUERIMIENTO (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, NUM_REQ, CON_NIF, ALEGACION) VALUES "
        "(1, 'Modelo 347 - Declaración anual de operaciones con terceras personas', 2010, '20', 'R-1', '12345678Z', "
        "'primera línea\r\nsegunda\r\ntercera\r\ncuarta en el anexo\r\nquinta');"
        "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, CPO, MUN, PRO) VALUES ('12345678Z', 'ANE', 'K', '48001', 'BORVAL', 'ORBANIA');"));
    // The record file is made once and printed as often as copies are asked for; a box in the
    // document's language names the PDF file the "PDF" printer wrote.
    struct Caso {
        QString copias, idioma;
        bool impreso;
        int paginas;
        QString aviso;
    };
    // Three copies make 6 pages in one file, not three files. With 0 copies nothing prints, no box
    // appears and the result is false, even though the options were accepted.
    const Caso casos[] = {{QStringLiteral("0"), QStringLiteral("C"), false, 0, QString()},
                          {QStringLiteral("3"), QStringLiteral("C"), true, 6, QStringLiteral("Se ha impreso en el fichero PDF:\n")},
                          {QStringLiteral("1"), QStringLiteral("E"), true, 2, QStringLiteral("PDF fitxategi honetan inprimatu da:\n")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.copias.toStdString());
        // The previous case's folder is removed so that the one PDF found below is this case's;
        // printing creates the folder again.
        QDir(dir.file(QStringLiteral("PDF"))).removeRecursively();
        kvtest::boxes().clear();
        QString visto;
        // Stands in for the user's choice by filling the reference parameters and returning true.
        // It captures c and visto of this turn of the loop, so it is set anew in each one.
        anx::clsImpresion::setPedirOpciones([&](const anx::ContextoPtr&, const QString& idioma, QString& loc, QString& fecha,
                                                QString& impresora, QString& copias) {
            visto = idioma;
            loc = QStringLiteral("BORVAL");
            fecha = QStringLiteral("07/05/2010");
            impresora = QStringLiteral("PDF");
            copias = c.copias;
            return true;
        });
        req.setLngSecuencia(1);
        EXPECT_EQ(anx::booImprimirDocumento(req, c.idioma, QStringLiteral("Contestación")), c.impreso);
        EXPECT_EQ(visto, c.idioma);
        const QStringList ficheros = pdfs();
        if (!c.impreso) {
            EXPECT_TRUE(ficheros.isEmpty());
            EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_EQ(ficheros.size(), 1);
        const QString pdf = dir.file(QStringLiteral("PDF/") + ficheros.first());
        ASSERT_EQ(kvtest::boxes().count(), 1) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(kvtest::boxes().last().text, c.aviso + QFileInfo(pdf).absoluteFilePath());
        EXPECT_EQ(kvtest::pdfPages(pdf), c.paginas);
        const QString texto = kvtest::pdfText(pdf, kvtest::PdfLayout::ReadingOrder);
        // A copy is 2 pages, so half the page count is the number of copies, and each copy holds
        // the line once.
        EXPECT_EQ(texto.count(QStringLiteral("PRIMERA LINEA")), c.paginas / 2) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("CUARTA EN EL ANEXO")), c.paginas / 2);
    }
}

TEST_F(ImpresionTest, AnIncompleteOrInvalidDocumentPrintsNothing)
{
    bool preguntado = false;
    anx::clsImpresion::setPedirOpciones([&](auto&&...) {
        preguntado = true;
        return true;
    });
    // No such answer: nothing loads.
    req.setLngSecuencia(5);
    EXPECT_FALSE(anx::booImprimirDocumento(req, QStringLiteral("C"), QStringLiteral("Contestación")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El documento no está completo: no se puede imprimir."));
    // Stored without its mandatory fields: the validation speaks, nothing is asked.
    kvtest::boxes().clear();
    ejecutar(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA) VALUES (6);"));
    req.setLngSecuencia(6);
    EXPECT_FALSE(anx::booImprimirDocumento(req, QStringLiteral("C"), QStringLiteral("Contestación")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Contestación a requerimiento"));
    // Covers both attempts above: neither the missing row nor the invalid one may get as far as
    // the options.
    EXPECT_FALSE(preguntado);
    EXPECT_TRUE(pdfs().isEmpty());
}

} // namespace
