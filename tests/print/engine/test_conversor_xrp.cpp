// XRP data files: the scanner that reads them into fields, and their conversion into print records
// and the RIM XML file laid out by a print library's definition files (fixtures/xrp).
#include "B_FUN_IMAGEN.h"
#include "TestSupport.h"
#include "clsConversorFormatos.h"
#include "clsParserXML.h"
#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace giix;

namespace {

QString fixturesXrp()
{
    return kvtest::sourceDir() + QStringLiteral("/engine/fixtures/xrp");
}

// A file that cannot be opened marks the test as failed and gives empty bytes, so the comparison
// that follows fails too instead of stopping the run.
QByteArray leerXrp(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

// A null collection gives an empty list. The error lists stay null until a first line is added, so
// tests can check for "no errors" without testing the pointer.
QStringList lineasXrp(const kv::CollectionPtr& c)
{
    QStringList r;
    if (c)
        for (const kv::Variant& v : *c)
            r << v.toString();
    return r;
}

// Looks for part of a line, so callers can leave out the variable end of a message, such as the
// text of a run-time error.
bool contiene(const kv::CollectionPtr& c, const QString& texto)
{
    for (const QString& l : lineasXrp(c))
        if (l.contains(texto))
            return true;
    return false;
}

// The log switch on (log lines reach the error lists) and the box recorder emptied.
class Xrp : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstablecerLogHabilitado(true);
        kvtest::boxes().clear();
    }
    // The log switch is shared by the whole process and would otherwise stay on for tests that
    // expect it off.
    void TearDown() override { EstablecerLogHabilitado(false); }

    // A copy of the fixture library in a temporary folder, so that a test can replace one file.
    QString biblioteca()
    {
        // QFile::copy does not overwrite. A second call in the same test keeps any file already
        // there, so a test that changed one must remove it before asking for a new copy. Only
        // plain files are taken; the golden subfolder is not copied.
        for (const QString& f : QDir(fixturesXrp()).entryList(QDir::Files))
            QFile::copy(fixturesXrp() + QLatin1Char('/') + f, dir.path() + QLatin1Char('/') + f);
        return dir.path();
    }
    QString escribir(const QString& nombre, const QByteArray& texto) { return dir.write(nombre, texto); }

    // Writes the text to the same F.XRP each time and scans it with a new parser, so nothing
    // carries over between calls except the error list the caller passes in.
    kv::CollectionPtr leerXRP(const QByteArray& texto, kv::CollectionPtr& errores)
    {
        clsParserXML p;
        return p.colObtenerDatosXRP(escribir(QStringLiteral("F.XRP"), texto), errores);
    }

    kvtest::TempDir dir;
};

// A field is itself a collection, with its text under VALOR. The name must exist, because the
// inner collection is used without a check; callers test the count first.
QString valorCampo(const kv::CollectionPtr& campos, const QString& nombre)
{
    return campos->collection(nombre)->text(QStringLiteral("VALOR"));
}

TEST_F(Xrp, ScannerTakesFieldsApartAsWritten)
{
    kv::CollectionPtr errores;
    // Each field shows one rule: quotes inside a value, a value over two lines, a name with a
    // blank, single quotes, and no name at all. The list is closed by a lower-case tag, and what
    // comes after it, the field LATE, must be ignored.
    auto campos = leerXRP("<?xml version='1.0'?><D>ignored<FIELDS>\r\n"
                          "<FIELD NAME=\"uno\" tipo='t' VACIO= =X><VALUE> a\"b'c &amp; </VALUE></FIELD>junk\r\n"
                          "<FIELD NAME=DOS><VALUE>line one\r\n\tline two</VALUE></FIELD>\r\n"
                          "<FIELD NAME=\"TRES X\" OTRO=1><VALUE>3</VALUE></FIELD>"
                          "<FIELD NAME='CUATRO'><VALUE></VALUE></FIELD>"
                          "<FIELD TYPE=T><VALUE>no name</VALUE></FIELD>"
                          "</fields><FIELDS><FIELD NAME=LATE><VALUE>x</VALUE></FIELD></FIELDS>",
                          errores);
    ASSERT_TRUE(campos);
    ASSERT_EQ(campos->count(), 4);
    EXPECT_EQ(campos->keyAt(1), QStringLiteral("UNO"));
    // Both kinds of quote become #, presumably harmless to the record format only in that form,
    // while blanks and the entity &amp; are left as written.
    EXPECT_EQ(valorCampo(campos, QStringLiteral("uno")), QStringLiteral(" a#b#c &amp; "));
    // CR, LF and the tab are removed without leaving a blank, so the two lines run together.
    EXPECT_EQ(valorCampo(campos, QStringLiteral("DOS")), QStringLiteral("line oneline two"));
    // The name "TRES X" ends at its blank, and the rest is not part of the key.
    EXPECT_EQ(valorCampo(campos, QStringLiteral("TRES")), QStringLiteral("3"));
    // Only double quotes are stripped from an attribute. Single quotes stay in the name and are
    // needed to find the field.
    EXPECT_EQ(valorCampo(campos, QStringLiteral("'CUATRO'")), QString());

    auto props = campos->collection(QStringLiteral("UNO"))->collection(QStringLiteral("PROPIEDADES"));
    ASSERT_EQ(props->count(), 3); // NAME, TIPO and the nameless "=X"; "VACIO=" is passed over
    EXPECT_EQ(props->collection(QStringLiteral("TIPO"))->text(QStringLiteral("VALOR")), QStringLiteral("'T'"));
    EXPECT_EQ(props->collection(QStringLiteral("NAME"))->text(QStringLiteral("VALOR")), QStringLiteral("UNO"));
    EXPECT_TRUE(lineasXrp(errores).isEmpty());
}

TEST_F(Xrp, ScannerEdgeShapes)
{
    struct Caso {
        const char* nombre;
        QByteArray texto;
        QStringList campos;
    };
    // The list tags and </FIELD> are found in any case, but the opening <FIELD must be in
    // capitals, so the all-lower-case text gives no fields. A field counts only when its own
    // </FIELD> is there: B is lost in "list never closed". A missing or unclosed value does not
    // lose the field, a missing name does. The NUL case passes its length, 47, because a plain
    // literal would end at the first NUL.
    const Caso casos[] = {
        {"empty file", "", {}},
        {"no list", "<FIELD NAME=A><VALUE>1</VALUE></FIELD>", {}},
        {"lower-case tags", "<fields><field name=A><value>1</value></field></fields>", {}},
        {"lower-case boundaries only", "<fields><FIELD NAME=A><VALUE>1</VALUE></field></fields>", {"A"}},
        {"list never closed", "<FIELDS><FIELD NAME=A><VALUE>1</VALUE></FIELD><FIELD NAME=B><VALUE>2", {"A"}},
        {"unclosed value", "<FIELDS><FIELD NAME=A><VALUE>1</FIELD><FIELD NAME=B><VALUE>2</VALUE></FIELD>", {"A", "B"}},
        {"unclosed tag", "<FIELDS><FIELD NAME=A <VALUE>1</VALUE></FIELD></FIELDS>", {"A"}},
        {"missing value", "<FIELDS><FIELD NAME=A></FIELD></FIELDS>", {"A"}},
        {"name without value", "<FIELDS><FIELD NAME=><VALUE>1</VALUE></FIELD></FIELDS>", {}},
        {"NUL bytes", QByteArray("<FIE\0LDS><FIELD NAME=A><VALUE>1</VALUE></FIELD>", 47), {"A"}},
    };
    for (const Caso& c : casos) {
        kv::CollectionPtr errores;
        auto campos = leerXRP(c.texto, errores);
        // None of these shapes is an error: the result is a collection, at worst an empty one.
        ASSERT_TRUE(campos) << c.nombre;
        QStringList nombres;
        for (int i = 1; i <= campos->count(); ++i)
            nombres << campos->keyAt(i);
        EXPECT_EQ(nombres, c.campos) << c.nombre;
    }
}

TEST_F(Xrp, DuplicateNamesAndAttributesLoseTheField)
{
    kv::CollectionPtr errores;
    // Names are compared without case, so "a" repeats "A" and the first one stays. The field with
    // two NAME attributes is dropped whole: neither B nor C appears.
    auto campos = leerXRP("<FIELDS><FIELD NAME=A><VALUE>1</VALUE></FIELD><FIELD NAME=a><VALUE>2</VALUE></FIELD>"
                          "<FIELD NAME=B NAME=C><VALUE>3</VALUE></FIELD></FIELDS>",
                          errores);
    ASSERT_TRUE(campos);
    ASSERT_EQ(campos->count(), 1);
    EXPECT_EQ(valorCampo(campos, QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_TRUE(contiene(errores, QStringLiteral("[ERR]:[AgregarCampoXRP]:Campo duplicado en el XML: 'A' (se ignora).")));
    // One run-time line for the duplicate field, one for the repeated attribute.
    int ejecucion = 0;
    for (const QString& l : lineasXrp(errores))
        ejecucion += l.startsWith(QStringLiteral("[ERR]:[AgregarCampoXRP]:[EJEC]:"));
    EXPECT_EQ(ejecucion, 2);
}

TEST_F(Xrp, UnreadableFileGivesNoCollection)
{
    kv::CollectionPtr errores;
    clsParserXML p;
    // A null result means that the file could not be read, which differs from the empty collection
    // that an empty file gives.
    EXPECT_FALSE(p.colObtenerDatosXRP(dir.path() + QStringLiteral("/NONE.XRP"), errores));
    EXPECT_FALSE(p.colObtenerDatosXRP(dir.path(), errores)); // a folder
    ASSERT_EQ(lineasXrp(errores).size(), 2);
    EXPECT_TRUE(lineasXrp(errores).at(0).startsWith(QStringLiteral("[ERR]:[colObtenerDatosXRP]:[EJEC]:")));

    // The return value does not depend on the log: with the switch off the failure is still
    // reported as null, only without a line.
    EstablecerLogHabilitado(false);
    kv::CollectionPtr sinLog;
    EXPECT_FALSE(p.colObtenerDatosXRP(dir.path() + QStringLiteral("/NONE.XRP"), sinLog));
    EXPECT_TRUE(lineasXrp(sinLog).isEmpty());
}

TEST_F(Xrp, TerminaConNeedsTheOnlyOccurrenceAtTheEnd)
{
    EXPECT_TRUE(clsParserXML::booTerminaCon(QStringLiteral("ab</field>"), QStringLiteral("</FIELD>")));
    // The search takes the first occurrence, at position 0 here, so a text that does end in the
    // tag is refused when the tag also appears earlier.
    EXPECT_FALSE(clsParserXML::booTerminaCon(QStringLiteral("</FIELD>x</FIELD>"), QStringLiteral("</FIELD>")));
    EXPECT_FALSE(clsParserXML::booTerminaCon(QStringLiteral("</FIELD>x"), QStringLiteral("</FIELD>")));
    EXPECT_FALSE(clsParserXML::booTerminaCon(QStringLiteral("D>"), QStringLiteral("</FIELD>")));
}

// Random cuts, splices and byte flips of the fixture never crash the scanner, and every field it
// returns has a name.
TEST_F(Xrp, FuzzedInputsNeverCrash)
{
    const QByteArray base = leerXrp(fixturesXrp() + QStringLiteral("/DATOS.XRP"));
    // The seed is fixed, so every run tries the same 400 inputs and a failure comes back at the
    // same value of i.
    QRandomGenerator rng(347);
    // The NUL piece is built with a length, since a literal "\0" would become an empty array. The
    // bound 12 in the loop below must follow the number of pieces here.
    const QByteArray piezas[] = {"<FIELDS>", "</FIELDS>", "<FIELD", "</FIELD>", "<VALUE>", "</VALUE>", "=", "\"",
                                 " ", ">", QByteArray(1, '\0'), "\r\n"};
    for (int i = 0; i < 400; ++i) {
        // The upper bound is exclusive, so the + 1 lets the cut keep the whole file, just as it
        // lets a piece be inserted at the very end.
        QByteArray t = base.left(rng.bounded(base.size() + 1));
        for (int k = rng.bounded(6); k > 0; --k)
            t.insert(rng.bounded(t.size() + 1), piezas[rng.bounded(12)]);
        // The cut can leave nothing, and then there is no byte to change; the loop has to stop
        // before it indexes an empty array.
        for (int k = rng.bounded(4); k > 0 && !t.isEmpty(); --k)
            t[rng.bounded(t.size())] = static_cast<char>(rng.bounded(256));
        kv::CollectionPtr errores;
        auto campos = leerXRP(t, errores);
        ASSERT_TRUE(campos);
        for (const kv::Variant& v : *campos)
            EXPECT_FALSE(v.toObjectAs<kv::Collection>()->text(QStringLiteral("NOMBRE")).isEmpty());
    }
}

TEST_F(Xrp, HugeFieldIsReadWhole)
{
    // Three million characters in one value; the size shows that no buffer limit cuts it.
    QByteArray grande(3'000'000, 'x');
    kv::CollectionPtr errores;
    auto campos = leerXRP("<FIELDS><FIELD NAME=G><VALUE>" + grande + "</VALUE></FIELD></FIELDS>", errores);
    ASSERT_TRUE(campos);
    EXPECT_EQ(valorCampo(campos, QStringLiteral("G")).size(), grande.size());
}

// ---- conversion ----

QDateTime fechaFija()
{
    // Stands in for the converter's clock, so that its output can be compared with stored files on
    // any day.
    return QDateTime(QDate(2011, 1, 31), QTime(9, 5, 7));
}

// What a conversion leaves behind. The record collection exists from the start because the
// converter adds to the one it is given, whereas the error list begins as null and is created when
// needed.
struct Resultado {
    bool ok = false;
    bool falta = false;
    kv::CollectionPtr errores;
    kv::CollectionPtr registros = kv::Collection::create();
};

// Converts with the definition files of a library folder. The default model "d100 " differs from
// the table's D100 in case and a trailing blank, so each test using it also relies on the model
// being cleaned up.
Resultado convertir(const QString& lib, const QString& modelo = QStringLiteral("d100 "),
                    const QString& idioma = QStringLiteral("C"), bool online = true)
{
    clsConversorFormatos c;
    // Keeps missing fields from showing boxes; they still reach the error list and the flag.
    c.booOmitirMsgCampoNoEncontrado = true;
    c.ahora = fechaFija;
    Resultado r;
    QString rim;
    r.ok = c.booXRP_to_RIM(lib + QStringLiteral("/DATOS.XRP"), lib + QStringLiteral("/DOCS.TXT"),
                           lib + QStringLiteral("/PAGS.TXT"), lib + QStringLiteral("/CPOS.TXT"),
                           lib + QStringLiteral("/FXML.TXT"), rim, QStringLiteral("TERCIO"), QStringLiteral("1.0"),
                           modelo, idioma, online, r.registros, r.errores, r.falta);
    return r;
}

TEST_F(Xrp, FixtureConvertsToGoldenFiles)
{
    clsConversorFormatos c;
    c.ahora = fechaFija;
    const QString lib = fixturesXrp();
    QString rim = dir.path() + QStringLiteral("/OUT.RIM");
    kv::CollectionPtr errores;
    // Starts as true so that the check below proves the converter clears it when nothing is
    // missing.
    bool falta = true;
    ASSERT_TRUE(c.booXRP_to_RIM(lib + QStringLiteral("/DATOS.XRP"), lib + QStringLiteral("/DOCS.TXT"),
                                lib + QStringLiteral("/PAGS.TXT"), lib + QStringLiteral("/CPOS.TXT"),
                                lib + QStringLiteral("/FXML.TXT"), rim, QStringLiteral("TERCIO"),
                                QStringLiteral("1.0"), QStringLiteral("D100"), QStringLiteral("C"), true, nullptr,
                                errores, falta));
    EXPECT_FALSE(falta);
    EXPECT_TRUE(lineasXrp(errores).isEmpty()) << lineasXrp(errores).join(QLatin1Char('\n')).toStdString();
    // Compared byte for byte, so line ends, order and padding count as well as the values.
    EXPECT_EQ(leerXrp(rim), leerXrp(lib + QStringLiteral("/golden/RIM_C.TXT")));

    const QString xml = dir.path() + QStringLiteral("/OUT.XML");
    // This call takes the library folder and finds the four definition files in it by their fixed
    // names. It runs in the other language and reuses the error list, which is known to be empty.
    ASSERT_TRUE(c.booGenerarXML_RIM(lib + QStringLiteral("/DATOS.XRP"), lib, xml, QStringLiteral("TERCIO"),
                                    QStringLiteral("1.0"), QStringLiteral("D100"), QStringLiteral("E"), errores,
                                    falta));
    EXPECT_FALSE(falta);
    EXPECT_EQ(leerXrp(xml), leerXrp(lib + QStringLiteral("/golden/RIM_E.XML")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Xrp, TemporaryRimFileIsNamedBackAndOfflineKeepsTheFirstPage)
{
    clsConversorFormatos c;
    c.ahora = fechaFija;
    const QString lib = fixturesXrp();
    // An empty name asks the converter to choose a file and to return its path in this variable.
    QString rim;
    kv::CollectionPtr errores;
    bool falta = false;
    // The language is empty and the pages still come out with the suffix C, as if C had been
    // given. The false before the null record list selects offline mode, which stops after the
    // first page.
    ASSERT_TRUE(c.booXRP_to_RIM(lib + QStringLiteral("/DATOS.XRP"), lib + QStringLiteral("/DOCS.TXT"),
                                lib + QStringLiteral("/PAGS.TXT"), lib + QStringLiteral("/CPOS.TXT"),
                                lib + QStringLiteral("/FXML.TXT"), rim, QStringLiteral("TERCIO"),
                                QStringLiteral("1.0"), QStringLiteral("D100"), QString(), false, nullptr, errores,
                                falta));
    ASSERT_FALSE(rim.isEmpty());
    const QByteArray texto = leerXrp(rim);
    // The converter chose the place, so the test removes the file itself once the text is in
    // memory.
    QFile::remove(rim);
    // DOC, the first PAG and its seven CAM records (the all-blank field has none).
    EXPECT_EQ(texto.count("\r\n"), 9);
    EXPECT_TRUE(texto.contains("COD_PAGINA='D100_P1C'"));
    EXPECT_FALSE(texto.contains("D100_P2C"));
}

TEST_F(Xrp, MissingValuesSetTheFlagAndAreReported)
{
    const QString lib = biblioteca();
    QByteArray xrp = leerXrp(lib + QStringLiteral("/DATOS.XRP"));
    // Two different gaps are prepared. Here the layout still names CUOTA but the data no longer
    // has it; below, the layout loses its line for counter 20, so there is not even an XML name to
    // look for. That is why the second message has no XML code.
    xrp.replace("NAME=\"CUOTA\"", "NAME=\"OTRA\"");
    escribir(QStringLiteral("DATOS.XRP"), xrp);
    QByteArray fxml = leerXrp(lib + QStringLiteral("/FXML.TXT"));
    fxml.replace("RP100;20;TELEFONO;N\r\n", "");
    escribir(QStringLiteral("FXML.TXT"), fxml);

    // The converter is set up here and not through convertir, which would suppress the boxes this
    // test counts.
    clsConversorFormatos c;
    Resultado r;
    QString rim;
    r.ok = c.booXRP_to_RIM(lib + QStringLiteral("/DATOS.XRP"), lib + QStringLiteral("/DOCS.TXT"),
                           lib + QStringLiteral("/PAGS.TXT"), lib + QStringLiteral("/CPOS.TXT"),
                           lib + QStringLiteral("/FXML.TXT"), rim, QString(), QString(), QStringLiteral("D100"),
                           QStringLiteral("C"), true, r.registros, r.errores, r.falta);
    // Missing values do not make the conversion fail. A caller has to look at the flag to know
    // that the output is incomplete.
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.falta);
    const QStringList esperados = {
        QStringLiteral("[ERR]:[booObtenerValorXRP]:Campo de impresión no encontrado. Código Númerico del campo: 10. "
                       "Código XML: 'CUOTA'."),
        QStringLiteral("[ERR]:[booObtenerValorXRP]:Campo de impresión no encontrado. Código Númerico del campo: 20."),
    };
    EXPECT_EQ(lineasXrp(r.errores), esperados);
    ASSERT_EQ(kvtest::boxes().count(), 2); // shown unless told to omit them
    // The box shows the same text as the log line without its type and tag, so the prefix is cut
    // off before comparing.
    EXPECT_EQ(kvtest::boxes().boxes().at(1).text, esperados.at(1).mid(QStringLiteral("[ERR]:[booObtenerValorXRP]:").size()));
    EXPECT_TRUE(contiene(r.registros, QStringLiteral("NUM_CAMPOS='6'"))); // page 2 without CUOTA
}

TEST_F(Xrp, DefinitionFaultsFailWithTheirMessages)
{
    struct Caso {
        const char* nombre;
        QString fichero;
        QByteArray buscar, poner;
        QString mensaje;
    };
    // Each case changes one text in one file. A repeated or renamed document gives 2 or 0 matches
    // where exactly one is needed. Giving a row of P3 to P1 splits the rows of P1 into two runs,
    // and the rows of a page must stand together. The last two raise a run-time error: a column
    // missing from the header, and a counter that is not a number.
    const Caso casos[] = {
        {"document twice", QStringLiteral("DOCS.TXT"), "D200;RP200", "D100;RP200",
         QStringLiteral("[ERR]:[booXRP_to_RIM]:Error en la carga del fichero de documentos: Se cargaron 2 documentos.")},
        {"document absent", QStringLiteral("DOCS.TXT"), "D100;", "D101;",
         QStringLiteral("[ERR]:[booXRP_to_RIM]:Error en la carga del fichero de documentos: Se cargaron 0 documentos.")},
        {"page split in two runs", QStringLiteral("CPOS.TXT"), "D100;P3;1000;1000", "D100;P1;1000;1000",
         QStringLiteral("[ERR]:[booXRP_to_RIM]:Error al cargar ")},
        {"page without fields", QStringLiteral("PAGS.TXT"), "D100;P3;", "D100;P9;",
         QStringLiteral("[ERR]:[booXRP_to_RIM]:No se pudo recuperar los campos de la página 'P9'.")},
        {"no XML layout", QStringLiteral("DOCS.TXT"), "rp100 ", "RP999",
         QStringLiteral("[ERR]:[booXRP_to_RIM]:Error en la carga del fichero de formato XML: Se cargaron 0 formatos XML.")},
        {"missing column", QStringLiteral("DOCS.TXT"), "RP_ASOCIADO", "RP",
         QStringLiteral("[ERR]:[booXRP_to_RIM]:[EJEC]:")},
        {"empty counter", QStringLiteral("CPOS.TXT"), ";T;7;", ";T;;",
         QStringLiteral("[ERR]:[booXRP_to_RIM]:[EJEC]:")},
    };
    for (const Caso& c : casos) {
        const QString lib = biblioteca();
        QByteArray t = leerXrp(lib + QLatin1Char('/') + c.fichero);
        // If the fixture no longer held the text, the replacement would do nothing and the case
        // would test an undamaged library.
        ASSERT_TRUE(t.contains(c.buscar)) << c.nombre;
        t.replace(c.buscar, c.poner);
        escribir(c.fichero, t);
        Resultado r = convertir(lib);
        EXPECT_FALSE(r.ok) << c.nombre;
        EXPECT_TRUE(contiene(r.errores, c.mensaje)) << c.nombre << "\n"
                                                   << lineasXrp(r.errores).join(QLatin1Char('\n')).toStdString();
        if (QByteArray(c.nombre) == "empty counter") {
            EXPECT_TRUE(r.falta);
            // The failure stops the writing: page 1 never gets its PAG record.
            EXPECT_FALSE(contiene(r.registros, QStringLiteral("PAG:")));
        }
        // A page whose fields cannot be found is not written, not even as an empty page record.
        if (QByteArray(c.nombre) == "page without fields") {
            EXPECT_FALSE(contiene(r.registros, QStringLiteral("COD_PAGINA='D100_P3C'")));
        }
        // Needed for the next case: copying does not overwrite, so the damaged file would stay and
        // mix two faults.
        QFile::remove(lib + QLatin1Char('/') + c.fichero);
    }
}

TEST_F(Xrp, MissingFilesAreAllReportedBeforeAnythingIsTried)
{
    clsConversorFormatos c;
    kv::CollectionPtr informe;
    // Set to true beforehand: missing files are not missing values, and the call has to clear the
    // flag even though it fails early.
    bool falta = true;
    const QString vacia = dir.path() + QStringLiteral("/vacia");
    QDir().mkpath(vacia);
    EXPECT_FALSE(c.booGenerarXML_RIM(vacia + QStringLiteral("/D.XRP"), vacia, dir.path() + QStringLiteral("/R.XML"),
                                     QString(), QString(), QStringLiteral("D100"), QStringLiteral("C"), informe, falta));
    EXPECT_FALSE(falta);
    QStringList esperados;
    // The data file comes first, then the definition files, in the order in which they are
    // reported. All five appear in one report, so the user need not repeat the run for each
    // missing file.
    for (const char* f : {"D.XRP", "DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
        esperados << QStringLiteral("No se encuentra: ") + vacia + QLatin1Char('/') + QLatin1String(f);
    EXPECT_EQ(lineasXrp(informe), esperados);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/R.XML")));
}

TEST_F(Xrp, UnwritableRimXmlIsReported)
{
    clsConversorFormatos c;
    c.booOmitirMsgCampoNoEncontrado = true;
    kv::CollectionPtr informe;
    bool falta = false;
    // The folder of the target does not exist, so the conversion itself succeeds and only the
    // writing of the XML fails. The message names the step that failed.
    EXPECT_FALSE(c.booGenerarXML_RIM(fixturesXrp() + QStringLiteral("/DATOS.XRP"), fixturesXrp(),
                                     dir.path() + QStringLiteral("/no/such/R.XML"), QString(), QString(),
                                     QStringLiteral("D100"), QStringLiteral("C"), informe, falta));
    EXPECT_TRUE(contiene(informe, QStringLiteral("Error de ejecución: booGenerarFicRIM_XML: ")));
}

TEST_F(Xrp, LanguageSelectsColumnsAndBilingualSuffix)
{
    // With E both uses of the language agree: the description comes from the Basque column and the
    // value from the field with the suffix E. The blanks after the value fill it up to the field's
    // width.
    const Resultado eus = convertir(fixturesXrp(), QStringLiteral("D100"), QStringLiteral("E"));
    EXPECT_TRUE(contiene(eus.registros, QStringLiteral("VALOR='Eragiketak          '")));
    EXPECT_TRUE(contiene(eus.registros, QStringLiteral("DESCRIPCION='Likidazioa'")));
    // "e" picks the Spanish columns but looks up CONCEPTO_e, which the keys match without case.
    const Resultado e = convertir(fixturesXrp(), QStringLiteral("D100"), QStringLiteral("e"));
    EXPECT_TRUE(contiene(e.registros, QStringLiteral("DESCRIPCION='Liquidación'")));
    EXPECT_TRUE(contiene(e.registros, QStringLiteral("VALOR='Eragiketak          '")));
}

} // namespace
