// The final file of the common XML transmission format: the envelope and headers around a data
// file, the header values by kind, and the failures that must leave the data file untouched.
#include "PrintFixture.h"
#include "TestSupport.h"
#include "clsGeneradorFtoComun.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using giix::clsGeneradorFtoComun;
using printtest::valoresCompletos;

namespace {

// Opens without QIODevice::Text, so line ends arrive as stored and the "\r\n" counts below hold on
// each platform. EXPECT_TRUE is used because ASSERT_TRUE can't stand in a function that returns a
// value; a file that won't open marks the test failed and yields empty bytes.
QByteArray leerFtoComun(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

QString fixturesFtoComun()
{
    return kvtest::sourceDir() + QStringLiteral("/engine/fixtures/ftocomun");
}

class FtoComun : public ::testing::Test {
protected:
    // The recorded boxes are reached through a function shared by the tests, so they are emptied
    // first; otherwise the exact counts below would include boxes from an earlier test.
    void SetUp() override { kvtest::boxes().clear(); }

    QString datos(const QByteArray& contenido) { return dir.write(QStringLiteral("DATOS.TXT"), contenido); }
    std::unique_ptr<clsGeneradorFtoComun> generador()
    {
        auto g = std::make_unique<clsGeneradorFtoComun>();
        // A fixed clock makes the output the same on each run, which the byte comparison with the
        // golden file needs.
        g->ahora = [] { return QDateTime(QDate(2011, 2, 5), QTime(9, 7, 3)); };
        g->colValoresObjetoPropiedad = valoresCompletos();
        return g;
    }

    kvtest::TempDir dir;
};

TEST_F(FtoComun, WrapsTheDataFileIntoTheGoldenFile)
{
    const QByteArray original = leerFtoComun(fixturesFtoComun() + QStringLiteral("/DATOS.TXT"));
    // The generator rewrites the file it is given, so the fixture is copied into the temporary
    // directory and stays as it was; the same path is read back afterwards.
    const QString ruta = datos(original);
    auto g = generador();
    g->strEjercicio = QStringLiteral("1999"); // held only: the year comes from CABECERA
    g->strHash = QStringLiteral("ABC");
    ASSERT_TRUE(g->booGenerarFichero(ruta));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    const QByteArray final = leerFtoComun(ruta);
    EXPECT_EQ(final, leerFtoComun(fixturesFtoComun() + QStringLiteral("/golden/ENVIO.XML")));
    // The envelope and headers bring 72 line ends of their own and the data's are added to them: a
    // data file with 10 line ends gives 82.
    EXPECT_EQ(final.count("\r\n"), 72 + original.count("\r\n"));

    // Well-formed, with the names holding "&" and "<" read back as written.
    QXmlStreamReader xml(final);
    QString nomd;
    // atEnd() also turns true on a parse error, so the loop ends on malformed output too, and
    // hasError() below tells the two cases apart. readElementText() gives the text with its
    // entities already resolved.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("NOMD"))
            nomd = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(nomd, QStringLiteral("Peña & Hijos <Norte>"));
}

TEST_F(FtoComun, EmptyDataFileAndEmptyLines)
{
    const QString ruta = datos(QByteArray());
    ASSERT_TRUE(generador()->booGenerarFichero(ruta));
    const QByteArray f = leerFtoComun(ruta);
    // With no data the section still holds one blank line, which is among the 72 line ends counted
    // next.
    EXPECT_TRUE(f.contains("         <D_DATOS>\r\n\r\n         </D_DATOS>\r\n"));
    EXPECT_EQ(f.count("\r\n"), 72);

    // Three data lines, the middle one empty and the last without a line end. Each comes out
    // indented by twelve spaces, even the empty one, "B" gains its missing line end, and the blank
    // line follows.
    const QString otra = datos("A\r\n\r\nB");
    ASSERT_TRUE(generador()->booGenerarFichero(otra));
    EXPECT_TRUE(leerFtoComun(otra).contains("<D_DATOS>\r\n            A\r\n            \r\n            B\r\n\r\n"));
}

// Each failure gives its message, a false result and the data file exactly as it was.
TEST_F(FtoComun, FailuresLeaveTheDataFileUnchanged)
{
    // An empty mensaje or titulo means that part of the box isn't compared. The two encoding cases
    // give only a title, the first two only a text.
    struct Caso {
        const char* nombre;
        std::function<void(clsGeneradorFtoComun&)> preparar;
        QByteArray contenido;
        QString mensaje;
        QString titulo;
    };
    const Caso casos[] = {
        {"missing property",
         [](clsGeneradorFtoComun& g) {
             g.colValoresObjetoPropiedad->collection(QStringLiteral("CABECERA"))->remove(QStringLiteral("NUM_CTA"));
         },
         "   <PAGINA NUM='1'>\r\n",
         QStringLiteral("No se encuentra la propiedad 'NUM_CTA' del objeto 'CABECERA' en la colección Objeto/Propiedad."),
         QString()},
        {"no values", [](clsGeneradorFtoComun& g) { g.colValoresObjetoPropiedad.reset(); }, "x\r\n",
         QStringLiteral("No se encuentra el objeto 'CABECERA' en la colección Objeto/Propiedad."), QString()},
        {"header value outside the encoding",
         [](clsGeneradorFtoComun& g) {
             // The value is present, so the lookup succeeds, and the failure appears under the
             // title of the record write instead. "Ł" exists in neither Latin-1 nor Windows-1252.
             g.colValoresObjetoPropiedad->collection(QStringLiteral("CABECERA"))
                 ->set(QStringLiteral("NOMBRE_CON"), QStringLiteral("Łukasz"));
         },
         "x\r\n", QString(), QStringLiteral("Escribir Registro")},
        {"data line outside the encoding", [](clsGeneradorFtoComun&) {}, "      <VALOR>10 \x80</VALOR>\r\n", QString(),
         QStringLiteral("Escribir Registro")},
    };
    for (const Caso& c : casos) {
        kvtest::boxes().clear();
        const QString ruta = datos(c.contenido);
        // A new generator per case keeps one case's setup, such as the reset collection, from
        // reaching the next.
        auto g = generador();
        c.preparar(*g);
        EXPECT_FALSE(g->booGenerarFichero(ruta)) << c.nombre;
        EXPECT_EQ(leerFtoComun(ruta), c.contenido) << c.nombre;
        // This one is an ASSERT because first() below needs at least one recorded box. At least
        // one is asked for, not exactly one, so further boxes may follow the first.
        ASSERT_GE(kvtest::boxes().count(), 1) << c.nombre;
        if (!c.mensaje.isEmpty()) {
            EXPECT_EQ(kvtest::boxes().boxes().first().text, c.mensaje) << c.nombre;
        }
        if (!c.titulo.isEmpty()) {
            EXPECT_EQ(kvtest::boxes().boxes().first().title, c.titulo) << c.nombre;
        }
    }
}

TEST_F(FtoComun, MissingDataFileCreatesNothing)
{
    // The path is never written. Opening it for writing would create it, so the check for its
    // absence shows that the failure comes before that.
    const QString ruta = dir.path() + QStringLiteral("/NONE.TXT");
    EXPECT_FALSE(generador()->booGenerarFichero(ruta));
    EXPECT_FALSE(QFile::exists(ruta));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booIncorporarFichero"));
}

TEST_F(FtoComun, SectionsAndConversions)
{
    auto g = generador();
    // This name is refused, with one box, although it is in lower case with a trailing space.
    // "OTRA" is accepted, but acceptance doesn't put a section into the file, as the last check on
    // it shows.
    EXPECT_FALSE(g->booAgregarSeccion(QStringLiteral("e_cabecera "), QStringLiteral("x")));
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(g->booAgregarSeccion(QStringLiteral("OTRA"), QStringLiteral("never written")));
    const QString ruta = datos("x\r\n");
    ASSERT_TRUE(g->booGenerarFichero(ruta));
    EXPECT_FALSE(leerFtoComun(ruta).contains("OTRA"));

    qint32 p = 0, s = 0;
    QString tipo, valor;
    // The results come back through reference arguments, and p and s are reused by the second
    // call. Since s holds 7 by then, the expected 0 also proves that the call writes it rather
    // than leaving it alone.
    g->ConversionOrvalia_Comun(2352, 0, p, s, tipo, valor);
    EXPECT_EQ(std::make_pair(p, s), std::make_pair(2322, 7));
    g->ConversionComun_Orvalia(1710, 2, p, s, tipo);
    EXPECT_EQ(std::make_pair(p, s), std::make_pair(-2309, 0));
}

TEST_F(FtoComun, ModelAndAdministrationAreSettings)
{
    // The default model is static and would leak into other tests, so it is put back before the
    // first ASSERT can end this one. The file still shows 347 after that, because the generator
    // took the value when it was created.
    const QString modelo = clsGeneradorFtoComun::strModeloPorDefecto();
    clsGeneradorFtoComun::EstablecerModelo(QStringLiteral("347"));
    auto g = generador();
    clsGeneradorFtoComun::EstablecerModelo(modelo);
    const QString ruta = datos("x\r\n");
    ASSERT_TRUE(g->booGenerarFichero(ruta));
    EXPECT_TRUE(leerFtoComun(ruta).contains("      <MODELO>347</MODELO>\r\n"));
}

} // namespace
