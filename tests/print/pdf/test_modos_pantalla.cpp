// The processor's output modes and document life (printer to PDF and print-record file sharing one
// set of pages, job folders), and the screen drawing of a stored page with its image lookup.
#include "B_PRINTER.h"
#include "LectorPdf.h"
#include "PantallaImpresion.h"
#include "PrintFixture.h"
#include "RegistrosImpresion.h"
#include "SuperficieImpresora.h"
#include "clsCampoImpresion.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;
using printtest::procesadorIniciado;

namespace {

using printtest::valores;

// Runs a started processor against a PDF surface and temporary job folders, then draws stored
// pages on a picture box, judging results by what they leave behind: PDF text, files on disk,
// recorded strokes and message boxes. The Modos fixture installs a shared printer surface before a
// test asks for a printer-mode processor, and takes it away afterwards. The Pantalla fixture needs
// no surface: it builds a document and page in memory plus their image files, and its tests pass
// these to the lookup and drawing functions with different folders.
QString textoPDF(const QString& pdf) { return kvtest::pdfText(pdf); }

class Modos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The callback names each PDF from a counter raised first, so names start at salida1.pdf.
        // It captures the fixture, so the surface must not be used after the fixture is gone.
        superficie = std::make_shared<SuperficiePDF>(QStringLiteral("PDF"), [this] {
            return dir.file(QStringLiteral("salida%1.pdf").arg(++n));
        });
        EstablecerSuperficieImpresora(superficie);
        maestro = procesadorIniciado(dir, crearBaseDefiniciones(dir));
        // Orientation and font are set to values other than the defaults, so a test can tell
        // whether a mode processor copied them.
        maestro->lngOrientacion(2);
        maestro->TipoLetra(QStringLiteral("Liberation Mono"));
    }
    // The installed surface is held outside the fixture; clearing it keeps the next test from
    // calling a callback whose fixture no longer exists.
    void TearDown() override { EstablecerSuperficieImpresora({}); }

    // Prints page P1's fields on a mode processor.
    static void imprimirP1(ClsProcesadorImpresion& pi, const QString& nombre)
    {
        // Field 104 gets an empty string instead of being left out, because a missing value raises
        // a message box and the caller expects none.
        for (const kv::Variant& v : *pi.colCamposPagina(QStringLiteral("P1")))
            v.toObjectAs<clsCampoImpresion>()->ImprimirCampo(
                pi, valores({{101, nombre}, {102, QStringLiteral("7")}, {103, QStringLiteral("1.234,56")}, {104, QString()}}));
    }

    // Declared first, so destroyed last: the surface and the processor are released while the
    // folder still exists.
    kvtest::TempDir dir;
    int n = 0;
    std::shared_ptr<SuperficiePDF> superficie;
    ProcesadorPtr maestro;
};

TEST_F(Modos, PrinterAndFileModeShareThePagesOfTheStartedProcessor)
{
    // The surface calls itself "PDF"; the request must succeed despite the blanks and the lower
    // case.
    const ProcesadorPtr impresora = maestro->objProcesadorImpresion_ModoImpresion(QStringLiteral(" pdf "));
    ASSERT_TRUE(impresora);
    EXPECT_EQ(impresora->lngModoImpresion(), ClsProcesadorImpresion::ModoImpresora);
    EXPECT_EQ(impresora->colPaginas(), maestro->colPaginas());
    EXPECT_EQ(impresora->lngOrientacion(), 1); // settings start from the defaults
    EXPECT_EQ(impresora->strTipoLetra(), QStringLiteral("COURIER NEW"));
    EXPECT_EQ(impresora->strFicheroDOC(), QString());
    imprimirP1(*impresora, QStringLiteral("GARCIA"));
    impresora->FinalizarDocumento();
    ASSERT_EQ(superficie->documentos().size(), 1);
    const QString texto = textoPDF(superficie->documentos().first());
    EXPECT_TRUE(texto.contains(QStringLiteral("GARCIA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("1.234,56")));

    const ProcesadorPtr a = maestro->objProcesadorImpresion_ModoFichero("A", "REF", false, QString(), {});
    const ProcesadorPtr b = maestro->objProcesadorImpresion_ModoFichero("I", "REF", true, QString(), {});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->colPaginas(), maestro->colPaginas());
    // Each file-mode processor adds its own job folder to the list of the started one. The list
    // counts from 1.
    EXPECT_EQ(maestro->colCarpetasTemporales->count(), 2);
    const QString carpetaA = maestro->colCarpetasTemporales->text(1);
    const QString carpetaB = maestro->colCarpetasTemporales->text(2);
    EXPECT_NE(carpetaA, carpetaB);
    EXPECT_TRUE(QFileInfo(carpetaA).fileName().startsWith(QLatin1Char('P')));
    EXPECT_EQ(QFileInfo(carpetaA).dir().dirName(), QStringLiteral("ZEL"));
    // The layout is base/ZEL/P..., so dir() gives ZEL and one step up gives the base.
    QDir base = QFileInfo(carpetaA).dir();
    base.cdUp(); // the private base of the job folders
    const auto privado = QFileInfo(base.path()).permissions();
    EXPECT_FALSE(privado & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));

    imprimirP1(*a, QStringLiteral("GARCIA"));
    a->FinalizarDocumento();
    EXPECT_EQ(a->strFicheroDOC(), carpetaA + QStringLiteral("/KVM34710.TXT"));
    kv::CollectionPtr doc;
    // The call returns the page index and fills doc through its reference; an index entry then
    // locates one page in the file.
    const auto indice = colCargarIndicePaginas(a->strFicheroDOC(), doc);
    ASSERT_TRUE(indice);
    const auto pagina = colCargarPagina_PorIndice(a->strFicheroDOC(), indice->collection(1));
    ASSERT_TRUE(pagina);
    // Values are stored padded to the field's length: GARCIA has 6 characters and 4 blanks follow,
    // making 10.
    EXPECT_EQ(strPropiedadObjeto(pagina->collection("CAMPOS")->collection(1), "VALOR"), QStringLiteral("GARCIA    "));

    a->Cerrar_DOC();
    a->Cerrar_DOC(); // nothing left to close
    EXPECT_FALSE(QDir(carpetaA).exists());
    EXPECT_EQ(a->lngModoImpresion(), ClsProcesadorImpresion::ModoFichero);
    EXPECT_EQ(a->strFicheroDOC(), QString());
    EXPECT_TRUE(QDir(carpetaB).exists());
    // Folder A is already gone, so this must cope with that, remove B and leave the list empty.
    maestro->DestruirCarpetasTemporales();
    EXPECT_FALSE(QDir(carpetaB).exists());
    EXPECT_EQ(maestro->colCarpetasTemporales->count(), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Modos, OrientationAndEndingByMode)
{
    const ProcesadorPtr impresora = maestro->objProcesadorImpresion_ModoImpresion(QString());
    ASSERT_TRUE(impresora);
    impresora->lngOrientacion(2);
    // Without an argument the processor's own orientation goes to the surface; with one, the
    // argument does.
    impresora->EstablecerOrientacion();
    EXPECT_EQ(superficie->orientacion(), 2);
    impresora->EstablecerOrientacion(1);
    EXPECT_EQ(superficie->orientacion(), 1);
    const ProcesadorPtr fichero = maestro->objProcesadorImpresion_ModoFichero("A", "R", false, QString(), {});
    // The surface is at 1, so asking for 2 would show if file mode touched it.
    fichero->EstablecerOrientacion(2);
    EXPECT_EQ(superficie->orientacion(), 1);
    maestro->FinalizarDocumento(); // mode 0: nothing
    EXPECT_TRUE(superficie->documentos().isEmpty());
    maestro->DestruirCarpetasTemporales();

    // With no surface installed, a printer-mode request gives a null pointer.
    EstablecerSuperficieImpresora({});
    EXPECT_FALSE(maestro->objProcesadorImpresion_ModoImpresion(QStringLiteral("PDF")));
}

// A picture box that records what is drawn on it.
class PicGrabada : public IPictureBox {
public:
    QStringList trazos;
    void CargarImagen(const ImagenImpresion& i) override
    {
        // Size is recorded in twips: the 96x48 pixel background comes out as 1440x720, 15 twips
        // per pixel.
        trazos << QStringLiteral("fondo %1x%2").arg(qRound(i.anchoTwips())).arg(qRound(i.altoTwips()));
    }
    void DibujarTexto(qint32 x, qint32 y, const QString& t, const QString& f, double puntos, QRgb) override
    {
        trazos << QStringLiteral("%1@%2,%3 %4 %5").arg(t).arg(x).arg(y).arg(f).arg(puntos);
    }
    void DibujarImagen(const ImagenImpresion&, qint32 x, qint32 y, qint32 w, qint32 h) override
    {
        trazos << QStringLiteral("imagen@%1,%2 %3x%4").arg(x).arg(y).arg(w).arg(h);
    }
};

class Pantalla : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage fondo(96, 48, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        // The folders and file are lower case while the lookup path is upper case, so on a
        // case-sensitive file system only a lookup that ignores case finds them.
        QDir().mkpath(dir.file(QStringLiteral("img/abc/2.1")));
        // The format is given because Qt would otherwise choose it from the .wmf extension. The
        // loader must likewise recognise PNG content under that name.
        ASSERT_TRUE(fondo.save(dir.file(QStringLiteral("img/abc/2.1/p01.wmf")), "PNG"));
        ASSERT_TRUE(fondo.save(dir.file(QStringLiteral("alternativa.png")), "PNG"));
        // The name carries the drawing size: 2000 by 600 twips, not the 1440 by 720 its pixels
        // would give.
        ASSERT_TRUE(fondo.save(dir.file(QStringLiteral("ZELBMPRBC_A_2000_600_X.BMP")), "BMP"));
        doc = colPropiedadesDOC();
        // With a third argument this function sets the property; with two it reads it.
        strPropiedadObjeto(doc, QStringLiteral("CODIGO_APLICACION"), QStringLiteral("abc"));
        strPropiedadObjeto(doc, QStringLiteral("VERSION_APLICACION"), QStringLiteral("2.1"));
        pagina = colNuevaPagina();
        // Only the file name of this path survives; the folders are replaced by application code
        // and version.
        strPropiedadPagina(pagina, QStringLiteral("PREIMPRESO_WMF"), QStringLiteral("C:\\X\\p01.wmf"));
        AgregarCampo(pagina, 1000, 2000, QStringLiteral("A#C"), QStringLiteral("TXT"), {}, {}, 0, {}, {}, {}, {}, {});
        AgregarCampo(pagina, 500, 600, QStringLiteral("NO VALE"), QStringLiteral("MBO"), {}, {}, 0, {}, {}, {}, {}, {});
        AgregarCampo(pagina, 300, 400, dir.file(QStringLiteral("ZELBMPRBC_A_2000_600_X.BMP")), QStringLiteral("BMP"), {},
                     {}, 0, {}, {}, {}, {}, {});
        // This file does not exist: the field must leave neither a stroke nor a message box.
        AgregarCampo(pagina, 300, 400, dir.file(QStringLiteral("NO.BMP")), QStringLiteral("BMP"), {}, {}, 0, {}, {},
                     {}, {}, {});
        // The type is matched with regard to case, so "bmp" is drawn as text.
        AgregarCampo(pagina, 10, 100, QStringLiteral("ruta"), QStringLiteral("bmp"), {}, {}, 0, {}, {}, {}, {}, {});
    }
    kvtest::TempDir dir;
    kv::CollectionPtr doc;
    kv::CollectionPtr pagina;
};

TEST_F(Pantalla, StoredPageDrawnWithItsImageFoundWithoutRegardToCase)
{
    EXPECT_EQ(strSubRutaFicheroImagen(doc, pagina), QStringLiteral("ABC/2.1/P01.WMF"));
    PicGrabada pic;
    ASSERT_TRUE(booCargarImpresoEnPictureBox(pic, doc, QString(), pagina, dir.file("img"), QString(), false));
    // Strokes follow the order in which fields were added, after the background. Plain text goes
    // character by character, 96 twips apart and 40 above its stored position: x 1000, 1096, 1192
    // and y 2000 to 1960. The # prints as an apostrophe. MBO text is drawn whole, and images keep
    // their y.
    EXPECT_EQ(pic.trazos, QStringList({
                              "fondo 1440x720",
                              "A@1000,1960 Courier New 8", "'@1096,1960 Courier New 8", "C@1192,1960 Courier New 8",
                              "NO VALE@500,560 Impact 14",
                              "imagen@300,400 2000x600",
                              "r@10,60 Courier New 8", "u@106,60 Courier New 8", "t@202,60 Courier New 8",
                              "a@298,60 Courier New 8",
                          }));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The real picture box draws the same page into an image at 15 twips per pixel.
    PictureBoxImagen imagen;
    ASSERT_TRUE(booCargarImpresoEnPictureBox(imagen, doc, QString(), pagina, dir.file("img"), QString(), false));
    EXPECT_EQ(imagen.imagen().size(), QSize(96, 48));
}

TEST_F(Pantalla, AlternativeImageWithItsNoteAndFolderOnlyLookups)
{
    PicGrabada pic;
    // The folder "otra" was never created, so the lookup fails and the alternative image becomes
    // the background.
    ASSERT_TRUE(booCargarImpresoEnPictureBox(pic, doc, QString(), pagina, dir.file("otra"), dir.file("alternativa.png"),
                                             false));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo localizar el preimpreso 'ABC/2.1/P01.WMF'."));
    EXPECT_TRUE(pic.trazos.first().startsWith(QStringLiteral("fondo")));
    EXPECT_TRUE(pic.trazos.contains(QStringLiteral("P@10,-30 Courier New 8"))); // the note's first character

    // A stored path that exists is used unless the folder alone is asked for.
    strPropiedadPagina(pagina, QStringLiteral("PREIMPRESO_WMF"), dir.file(QStringLiteral("alternativa.png")));
    QString hallado;
    EXPECT_TRUE(booObtenerPreimpreso(doc, pagina, dir.file("img"), hallado, false));
    EXPECT_EQ(hallado, dir.file(QStringLiteral("alternativa.png")));
    // With the last flag true the stored path is ignored, and the image folder holds no such file.
    EXPECT_FALSE(booObtenerPreimpreso(doc, pagina, dir.file("img"), hallado, true));
}

TEST_F(Pantalla, PathsFromOutsideDocumentsOpenOnlyUnderTheImageOrJobFolder)
{
    // A document from elsewhere names a local file outside the allowed folders: not opened.
    strPropiedadPagina(pagina, QStringLiteral("PREIMPRESO_WMF"), dir.file(QStringLiteral("alternativa.png")));
    const CarpetasPermitidas permitidas{{dir.file(QStringLiteral("img"))}};
    QString hallado;
    // The file exists and would be found without the list, so the refusal comes from the allowed
    // folders alone.
    EXPECT_FALSE(booObtenerPreimpreso(doc, pagina, dir.file("otra"), hallado, false, permitidas));
    PicGrabada pic;
    // An image path passed directly is checked too, and refusal comes before any field is drawn.
    EXPECT_FALSE(booCargarImpresoEnPictureBox(pic, doc, dir.file("alternativa.png"), pagina, QString(), QString(), false,
                                              permitidas));
    EXPECT_TRUE(pic.trazos.isEmpty());
    // Under the image folder it is found, and the field image outside it is skipped.
    strPropiedadPagina(pagina, QStringLiteral("PREIMPRESO_WMF"), QStringLiteral("p01.wmf"));
    ASSERT_TRUE(booCargarImpresoEnPictureBox(pic, doc, QString(), pagina, dir.file("img"), QString(), false, permitidas));
    EXPECT_FALSE(pic.trazos.join('|').contains(QStringLiteral("imagen@")));
    EXPECT_TRUE(CarpetasPermitidas{{dir.file("img")}}.booPermitida(dir.file("img/abc/2.1/p01.wmf")));
    // The path begins with the allowed folder but resolves outside it, so comparing plain prefixes
    // would wrongly accept it.
    EXPECT_FALSE(CarpetasPermitidas{{dir.file("img")}}.booPermitida(dir.file("img/../alternativa.png")));
}

} // namespace
