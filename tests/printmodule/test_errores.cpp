// The print module's error file: kinds and limits, descriptions split over continuation records,
// the ways of writing, and the mended faults (grave errors always "GRV", failed writes reported).
#include "ClsGestorErrores.h"
#include "ClsPresentacion_Log.h"
#include "PrintModuleSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace pmtest;

namespace {

// An error layout whose description field is 10 characters wide, and one without type "ERROR".
QString formatoEstrecho()
{
    const QString columnas = QStringLiteral(
        "(TIPO_REG TEXT, ORDEN INTEGER, CONTADOR TEXT, NOMBRE TEXT, TIPO_DATO TEXT, LONGITUD INTEGER, VAL_DEF TEXT,"
        " DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, DEFINE_REG TEXT, OBLIGATORIO TEXT);\n");
    QString s = QStringLiteral("CREATE TABLE FTO ") + columnas + QStringLiteral("CREATE TABLE OTRO ") + columnas;
    // The widths 4, 6, 3, 5 and 10 with a one-character filler between fields make records of 32
    // characters, with fields starting at 0, 5, 12, 16 and 22. The tests cut the lines at those
    // positions, so a change here must be carried over to them. OTRO loads as a layout but has
    // only the type AVISO.
    s += QStringLiteral(
        "INSERT INTO FTO VALUES ('ERROR',1,'1','CORRELATIVO','NUM',4,'','','','','NUMERO_CERO,','N','N'),"
        "('ERROR',2,'0','S1','TXT',1,'FILLER','','','','FILLER,','N','N'),"
        "('ERROR',3,'3','REFERENCIA','TXT',6,'','','','','TEXTO,','N','N'),"
        "('ERROR',4,'0','S2','TXT',1,'FILLER','','','','FILLER,','N','N'),"
        "('ERROR',5,'5','CODIGO','TXT',3,'','','','','TEXTO,','N','N'),"
        "('ERROR',6,'0','S3','TXT',1,'FILLER','','','','FILLER,','N','N'),"
        "('ERROR',7,'7','TIPO_ERROR','TXT',5,'','','','','TEXTO,','N','N'),"
        "('ERROR',8,'0','S4','TXT',1,'FILLER','','','','FILLER,','N','N'),"
        "('ERROR',9,'9','DESCRIPCION_ERROR','TXT',10,'','','','','TEXTO,','N','N');\n"
        "INSERT INTO OTRO VALUES ('AVISO',1,'1','TEXTO','TXT',20,'','','','','TEXTO,','N','N');\n");
    return s;
}

// The order of the members matters: db and fichero are initialised from dir, so dir has to come
// first.
struct Estrecho {
    kvtest::TempDir dir;
    dao::DatabasePtr db = baseFixture(dir, formatoEstrecho());
    pm::ClsGestorErrores g;
    QString fichero = dir.file(QStringLiteral("errores.txt"));
    Estrecho()
    {
        g.setStrFicheroErrores(fichero);
        EXPECT_TRUE(g.booInicializar(db, QStringLiteral("FTO")));
    }
};

// Builds one error entry by hand. A number given as text stays text, which lets a test pass one
// that cannot be read, such as "uno"; anything else goes in as a 32-bit integer.
kv::CollectionPtr entrada(const QVariant& numero, const QString& codigo, const QString& tipo, const QString& descripcion,
                          const QString& referencia = {})
{
    auto e = kv::Collection::create();
    if (numero.typeId() == QMetaType::QString)
        e->add(numero.toString(), QStringLiteral("CORRELATIVO"));
    else
        e->add(static_cast<std::int32_t>(numero.toInt()), QStringLiteral("CORRELATIVO"));
    e->add(codigo, QStringLiteral("CODIGO"));
    e->add(tipo, QStringLiteral("TIPO"));
    e->add(descripcion, QStringLiteral("DESCRIPCION"));
    e->add(referencia, QStringLiteral("REFERENCIA"));
    return e;
}

} // namespace

TEST(ErroresModulo, DescriptionsSplitAtBlanksWithoutLosingCharacters)
{
    // A piece takes up to 10 characters and ends at a blank if it can; a longer word is cut at 10.
    // So 25 digits give 10, 10 and 5. In the last case "   leading" fills the first 10 exactly,
    // then " blanks he" goes back to the blank before "here".
    struct Caso {
        const char* descripcion;
        QStringList piezas; // as written, trimmed by the engine
    } casos[] = {
        {"", {}},
        {"0123456789", {"0123456789"}},
        {"abcd efgh ijkl", {"abcd efgh", "ijkl"}},
        // A word ending exactly at character 10 stays whole when a blank follows.
        {"abcdefghij klm", {"abcdefghij", "klm"}},
        {"0123456789012345678901234", {"0123456789", "0123456789", "01234"}},
        {"   leading blanks here", {"leading", "blanks", "here"}},
    };
    for (const Caso& c : casos) {
        // A new error file for each case, since writes are appended and lines of an earlier case
        // would be counted too.
        Estrecho t;
        ASSERT_TRUE(t.g.booGrabarError(*entrada(7, "E01", "AVI", QString::fromUtf8(c.descripcion), "NIF")));
        const QStringList l = lineas(t.fichero);
        QStringList piezas;
        for (int i = 0; i < l.size(); ++i) {
            ASSERT_EQ(l[i].size(), 32) << c.descripcion;
            piezas << l[i].mid(22).trimmed();
            EXPECT_EQ(l[i].left(4), QStringLiteral("0007"));
            EXPECT_EQ(l[i].mid(5, 6).trimmed(), QStringLiteral("NIF"));
            // Continuation records repeat the number and the reference, but carry 000 as code and
            // dashes as type. A reader can tell them from a new error that way.
            EXPECT_EQ(l[i].mid(12, 3), i == 0 ? QStringLiteral("E01") : QStringLiteral("000")) << c.descripcion;
            EXPECT_EQ(l[i].mid(16, 5), i == 0 ? QStringLiteral("AVI  ") : QStringLiteral("-----")) << c.descripcion;
        }
        // An empty description leaves no record at all, so the expected list is empty for the
        // first case.
        EXPECT_EQ(piezas, c.piezas) << c.descripcion;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ErroresModulo, KindsCountAgainstTheirLimits)
{
    // Counting needs neither a layout nor a file, so the manager is used here without being
    // initialised.
    pm::ClsGestorErrores g;
    // The first 1000 errors go into primeros. col starts with the 1001st, so a count of 1 shows
    // that the 1002nd was dropped.
    kv::Collection col, primeros;
    // Default grave limit 1000: the 1001st is accepted and passes the limit, the next is dropped.
    for (int i = 1; i <= 1000; ++i)
        ASSERT_TRUE(g.booActualizarColeccionErrores(i, "300", "GRV", "x", "", primeros));
    EXPECT_FALSE(g.booDemasiadosErroresGraves());
    EXPECT_TRUE(g.booActualizarColeccionErrores(1001, "300", "grave", "x", "", col));
    EXPECT_TRUE(g.booDemasiadosErroresGraves());
    // Dropping is not a failure: the call returns true, yet neither the counter nor the collection
    // grows.
    EXPECT_TRUE(g.booActualizarColeccionErrores(1002, "300", "GRV", "x", "", col));
    EXPECT_EQ(g.lngErroresGraves(), 1001);
    EXPECT_EQ(col.count(), 1);

    // A limit below 1 is no limit.
    g.setLngNumMaximoAvisos(0);
    for (int i = 0; i < 3000; ++i)
        g.booActualizarColeccionErrores(0, "330", " avi ", "x", "", col);
    EXPECT_EQ(g.lngAvisos(), 3000);
    EXPECT_FALSE(g.booDemasiadosAvisos());

    // With a limit of 2 the third message is still kept and passes the limit; the fourth is
    // dropped, so the counter stops at 3.
    g.setLngNumMaximoMensajes(2);
    for (int i = 0; i < 4; ++i)
        g.booActualizarColeccionErrores(0, "340", "MENSAJE", "x", "", col);
    EXPECT_EQ(g.lngMensajes(), 3);
    EXPECT_TRUE(g.booDemasiadosMensajes());

    // Other types: accepted, uncounted, kept as given.
    const int antes = col.count();
    g.booActualizarColeccionErrores(4, "123", "Nota", "x", "", col);
    EXPECT_EQ(col.count(), antes + 1);
    // The collection counts from 1, so count() is the position of the last item added.
    EXPECT_EQ(col.collection(col.count())->text("TIPO"), QStringLiteral("Nota"));
    EXPECT_EQ(g.lngErroresGraves() + g.lngAvisos() + g.lngMensajes(), 1001 + 3000 + 3);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ErroresModulo, GraveErrorsAreWrittenGrvAndTheDriverStopsOnThem)
{
    kvtest::TempDir dir;
    pm::ClsGestorErrores g;
    g.setStrFicheroErrores(dir.file("ZELERR.TXT"));
    ASSERT_TRUE(g.booInicializar(baseModulo(), QStringLiteral("MI_FORMATO_ERRORES")));
    // This code goes into the records of booGrabarErrorEjGrave, which takes no code of its own;
    // that record's number is 0.
    g.setStrCodigoErroresEjecucion(QStringLiteral("399"));
    ASSERT_TRUE(g.booGrabarErrorEjGrave(QStringLiteral("El módulo de impresión no terminó correctamente"), ""));
    kv::Collection col;
    g.booActualizarColeccionErrores(2, "311", "grv", "minúsculas", "B20987654", col);
    g.booActualizarColeccionErrores(2, "312", "GRAVE", "largo", "B20987654", col);
    g.booActualizarColeccionErrores(3, "330", "avi", "aviso", "", col);
    ASSERT_TRUE(g.booGrabarListaErrores(col));

    bool crlf = false;
    const QStringList l = lineas(dir.file("ZELERR.TXT"), &crlf);
    ASSERT_EQ(l.size(), 4);
    EXPECT_TRUE(crlf);
    QStringList tipos;
    for (const QString& s : l) {
        EXPECT_EQ(s.size(), 166);
        tipos << campos(s).tipo;
    }
    // "grv" and "GRAVE" are both written as "GRV", while "avi" keeps the case it was given.
    EXPECT_EQ(tipos, (QStringList{"GRV", "GRV", "GRV", "avi"}));
    EXPECT_EQ(campos(l[0]).codigo, QStringLiteral("399"));
    EXPECT_EQ(campos(l[0]).correlativo, QStringLiteral("0000000000"));
    EXPECT_EQ(campos(l[1]).referencia, QStringLiteral("B20987654"));
    EXPECT_EQ(campos(l[1]).descripcion, QStringLiteral("minúsculas"));
    // Reads the file back through the driver's own check, which has to find a grave error in it.
    EXPECT_TRUE(tercio::booHayErrorGrave(baseLectura(), dir.file("ZELERR.TXT")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ErroresModulo, HeldOpenAndAppendedWritesFollowEachOther)
{
    Estrecho t;
    // Appended before opening: lost when the file is opened (emptied).
    ASSERT_TRUE(t.g.booGrabarError(*entrada(1, "A", "AVI", "perdido")));
    // Opening empties the file. From here until closing, booActualizarFicheroErrores writes to the
    // open file, while booGrabarError is used only before and after.
    ASSERT_TRUE(t.g.booAbrirFicErrores());
    EXPECT_TRUE(t.g.booActualizarFicheroErrores(2, "B", "AVI", "uno", ""));
    EXPECT_TRUE(t.g.booActualizarFicheroErrores(3, "C", "MEN", "dos", ""));
    ASSERT_TRUE(t.g.booCerrarFicErrores());
    EXPECT_TRUE(t.g.booCerrarFicErrores()) << "closing twice does nothing";
    ASSERT_TRUE(t.g.booGrabarError(*entrada(4, "D", "AVI", "tres")));
    QStringList textos;
    for (const QString& s : lineas(t.fichero))
        textos << s.mid(22).trimmed();
    EXPECT_EQ(textos, (QStringList{"uno", "dos", "tres"}));

    // An empty description writes nothing; an empty list still creates the file.
    EXPECT_TRUE(t.g.booGrabarError(*entrada(5, "E", "AVI", "")));
    EXPECT_EQ(lineas(t.fichero).size(), 3);
    kvtest::TempDir otro;
    // Only the path changes; the layout loaded earlier stays in use without a new booInicializar.
    t.g.setStrFicheroErrores(otro.file("nuevo.txt"));
    kv::Collection vacia;
    EXPECT_TRUE(t.g.booGrabarListaErrores(vacia));
    EXPECT_TRUE(QFile::exists(otro.file("nuevo.txt")));
    EXPECT_EQ(kvtest::readAll(otro.file("nuevo.txt")).size(), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ErroresModulo, FailedWritesAreReportedNotPassedOff)
{
    // Held-open write with no file open: a box, and false.
    {
        Estrecho t;
        // This call does not open the file by itself: without booAbrirFicErrores it fails and does
        // not create one.
        EXPECT_FALSE(t.g.booActualizarFicheroErrores(1, "A", "GRV", "sin fichero", ""));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Escritura De Fichero Errores"));
        EXPECT_FALSE(QFile::exists(t.fichero));
    }
    kvtest::boxes().clear();
    // A layout without record type "ERROR": nothing is written, not even an empty line.
    {
        kvtest::TempDir dir;
        auto db = baseFixture(dir, formatoEstrecho());
        pm::ClsGestorErrores g;
        g.setStrFicheroErrores(dir.file("e.txt"));
        // Loading the layout succeeds even without the type "ERROR". The lack shows only when a
        // record is to be written.
        ASSERT_TRUE(g.booInicializar(db, QStringLiteral("OTRO")));
        EXPECT_FALSE(g.booGrabarErrorEjGrave(QStringLiteral("grave"), QString()));
        EXPECT_EQ(kvtest::readAll(dir.file("e.txt")).size(), 0);
        EXPECT_GE(kvtest::boxes().count(), 1);
    }
    kvtest::boxes().clear();
    // Entries that cannot be read: a missing item or a number that is not one.
    {
        Estrecho t;
        auto sinCodigo = entrada(1, "A", "AVI", "x");
        sinCodigo->remove(QStringLiteral("CODIGO"));
        EXPECT_FALSE(t.g.booGrabarError(*sinCodigo));
        EXPECT_FALSE(t.g.booGrabarError(*entrada(QStringLiteral("uno"), "A", "AVI", "x")));
        // Text is accepted as a number once its blanks are off: " 12 " is written as 0012. The two
        // rejected entries left no line, and each raised its own box.
        EXPECT_TRUE(t.g.booGrabarError(*entrada(QStringLiteral(" 12 "), "A", "AVI", "x")));
        const QStringList l = lineas(t.fichero);
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].left(4), QStringLiteral("0012"));
        EXPECT_EQ(kvtest::boxes().count(), 2);
        for (const auto& b : kvtest::boxes().boxes())
            EXPECT_EQ(b.title, QStringLiteral("Escribir Fichero Errores"));
    }
    kvtest::boxes().clear();
    // A file that cannot be created.
    {
        Estrecho t;
        // Setting the path checks nothing. The missing folder comes out only when a call tries to
        // write or open, and both calls below report it.
        t.g.setStrFicheroErrores(t.dir.file("no/existe/e.txt"));
        EXPECT_FALSE(t.g.booGrabarErrorEjGrave(QStringLiteral("x"), QString()));
        EXPECT_FALSE(t.g.booAbrirFicErrores());
        ASSERT_GE(kvtest::boxes().count(), 2);
        EXPECT_EQ(kvtest::boxes().boxes().first().title, QStringLiteral("Grabar Error"));
    }
}
