// The print-record file: record syntax, the page index by byte position, loading pages back,
// appending files, and the file-mode page writer with its job folder and image copies.
#include "F_PROCESADOR_DOC.h"
#include "PrintFixture.h"
#include "RegistrosImpresion.h"
#include "clsCampoImpresion.h"
#include "core/cp1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;
using printtest::procesadorIniciado;

namespace {

using printtest::valores;

// Produces print-record files, through a file-mode job or as literal text, and reads them back
// with the page index, the page loader and the appender. Records are lines ended by CR LF, made of
// a kind, a colon and NAME='value' pairs; a PAG record is followed by the CAM records of its
// fields. Trabajo holds one complete job: its constructor connects processor and writer, and
// escribir then opens the document, prints the pages and closes the file. Tests read that file
// before calling Cerrar, which deletes the job folder.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

// The written file with what changes from run to run (date, time, job folder) replaced.
QByteArray normalizado(const QString& ruta, const QString& carpeta, const QString& imagenes)
{
    // The bytes are decoded so that the replacements work on text, then encoded again so that the
    // comparison with the golden file is still made on bytes.
    QString texto = cp1252::decode(leer(ruta));
    texto.replace(carpeta, QStringLiteral("<JOB>"));
    texto.replace(imagenes, QStringLiteral("<WMF>"));
    // Only a date and time of the full shape are replaced. A malformed one stays in the text and
    // makes the comparison fail.
    texto.replace(QRegularExpression(QStringLiteral("FECHA='\\d\\d/\\d\\d/\\d{4}' HORA='\\d\\d:\\d\\d:\\d\\d'")),
                  QStringLiteral("FECHA='<FECHA>' HORA='<HORA>'"));
    return cp1252::encode(texto);
}

// Writes the fixture document DOC1 in file mode: page 1 with an apostrophe, a CR LF, an image and
// an amount; page 2 (NOIMPRIMIBLE) with its lists; the annex page with the overflow of LST1; and
// page 3 with its old-kind list row.
struct Trabajo {
    // Declared first on purpose: members are built in this order and destroyed in reverse, so the
    // folder with the database and the image outlives the processor and the writer.
    kvtest::TempDir dir;
    ProcesadorPtr pi;
    std::shared_ptr<F_PROCESADOR_DOC> doc = std::make_shared<F_PROCESADOR_DOC>();
    // The job folder, made by strCrearCarpetaTrabajo and not placed under dir by this code.
    // Closing the writer removes it.
    QString carpeta;
    QString imagen;

    // Leaves the job ready but not open: nothing is written until escribir runs. The output is set
    // last, when both processor and writer exist.
    Trabajo()
    {
        pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
        pi->strGrupo = QStringLiteral("G1");
        carpeta = strCrearCarpetaTrabajo();
        // The content is not a real bitmap, and the job still copies it, so these tests say
        // nothing about reading the picture.
        imagen = dir.write(QStringLiteral("ZELBMPRBC_A_2000_600_1.BMP"), QByteArray("BM fake"));
        pi->EstablecerSalida(ClsProcesadorImpresion::ModoFichero, doc);
    }

    // Opens the page in the writer from its definition, then lets each field print its own value
    // out of datos, which is keyed by field number. The order matters, since a value needs an open
    // page to go to.
    void pagina(const char* codigo, const kv::CollectionPtr& datos)
    {
        const PaginaPtr p = pi->objPagina(QString::fromLatin1(codigo));
        doc->booCargarPreimpreso(pi->strCarpetaWMF() + QLatin1Char('/') + p->strFichero, p->strNumHoja,
                                 p->strDescripcion, p->strOrientacion, p->strEspecial, p->strCodigo,
                                 p->strIdPagFtoComun);
        // Fields come in position order, not by number, and the CAM records follow it. On P1 that
        // is 104, 101, 103, 102, so the image is the first record.
        for (const kv::Variant& v : *p->colCampos(*pi))
            v.toObjectAs<clsCampoImpresion>()->ImprimirCampo(*pi, datos);
    }

    // The assertion inside returns only from this method, so a caller goes on even if the document
    // could not be opened.
    void escribir()
    {
        ASSERT_TRUE(doc->booIniciarDOC(carpeta, QStringLiteral("A"), QStringLiteral("REF-1"), 1, *pi, QString(), {}));
        pagina("P1", valores({{101, QStringLiteral("It's 5")}, {102, QStringLiteral("7")},
                              {103, QStringLiteral("1.234,56")}, {104, imagen}}));
        // Finishes the page filled so far; the next call to pagina then describes a new one.
        doc->NuevaPagina();
        pagina("P2", valores({{101, QStringLiteral("línea\r\notra")}}));
        // List data has two parts: DATOS holds one collection of values per row, and TOTALES holds
        // a single set of values for the totals.
        auto lst1 = kv::Collection::create();
        auto elementos = kv::Collection::create();
        elementos->add(valores({{201, QStringLiteral("GARCIA & HIJOS")}, {202, QStringLiteral("10,00")}}));
        lst1->add(elementos, QStringLiteral("DATOS"));
        lst1->add(valores({{203, QStringLiteral("10,00")}}), QStringLiteral("TOTALES"));
        // The list prints into the page open at this moment, so the call must stand between the
        // loading of P2 and the next NuevaPagina.
        pi->objPagina("P2")->objListaImpresion("LST1")->booImprimir(*pi, lst1);
        doc->NuevaPagina();
        pagina("ANX", valores({}));
        auto anexo = kv::Collection::create();
        auto filas = kv::Collection::create();
        // The value imitates the record syntax, with quotes and a TIPO property inside. The index
        // test reads it back to show that it cannot change the type of its own record.
        filas->add(valores({{201, QStringLiteral("X\" TIPO=\"BMP")}, {202, QStringLiteral("5")}}));
        anexo->add(filas, QStringLiteral("DATOS"));
        anexo->add(valores({}), QStringLiteral("TOTALES"));
        pi->objPagina("ANX")->objListaImpresion("LST1")->booImprimir(*pi, anexo);
        doc->NuevaPagina();
        doc->NuevaPagina(); // an empty page is reused, never written
        pagina("P3", valores({{401, QStringLiteral("FILA")}, {402, QStringLiteral("1")}, {403, QStringLiteral("")}}));
        // P3 is still open here, as no NuevaPagina follows it; ending the document writes it out
        // and closes the file.
        doc->FinDocumento();
    }
};

TEST(RegistrosEscritura, FixtureDocumentEqualsTheGoldenFile)
{
    Trabajo t;
    t.escribir();
    const QString fichero = t.doc->strFicheroDOC();
    EXPECT_EQ(fichero, t.carpeta + QStringLiteral("/KVM34710.TXT"));
    const QByteArray golden = leer(kvtest::sourceDir() + QStringLiteral("/engine/fixtures/documento_fichero.txt"));
    const QByteArray escrito = normalizado(fichero, t.carpeta, t.pi->strCarpetaWMF());
    if (escrito != golden) {
        // Left in the build folder to compare by hand.
        QFile actual(kvtest::buildDir() + QStringLiteral("/documento_fichero.actual.txt"));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(escrito);
    }
    // Compared as standard strings, so that a failure prints readable text.
    EXPECT_EQ(escrito.toStdString(), golden.toStdString());
    // The image was copied into the job folder under the name that keeps its size.
    EXPECT_TRUE(QFile::exists(t.carpeta + QStringLiteral("/ZELBMPRBC_A_2000_600_1_T0000001.BMP")));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Closing deletes the job folder with the record file and the image copy, so it comes after
    // every check on them.
    t.doc->Cerrar();
    EXPECT_FALSE(QDir(t.carpeta).exists());
}

TEST(RegistrosLectura, IndexHoldsPrintablePagesAtTheirByteOffsets)
{
    Trabajo t;
    t.escribir();
    const QString fichero = t.doc->strFicheroDOC();
    const QByteArray bytes = leer(fichero);

    kv::CollectionPtr doc;
    // The index is returned and the DOC record comes back through the second argument, so both are
    // checked before use.
    const kv::CollectionPtr indice = colCargarIndicePaginas(fichero, doc);
    ASSERT_TRUE(indice);
    ASSERT_TRUE(doc);
    EXPECT_EQ(strPropiedadObjeto(doc, QStringLiteral("REFERENCIA")), QStringLiteral("REF-1"));
    // Offsets of every PAG line, 1-based; the second page is NOIMPRIMIBLE and is left out.
    QList<qint64> offsets;
    // The first hit stands on the P itself, so its 1-based offset is i + 1. Later searches hit the
    // CR before PAG, two bytes ahead of the P, hence i + 3. Searching with the line break keeps a
    // PAG: inside a value from counting as a record.
    for (qsizetype i = bytes.indexOf("PAG:"); i >= 0; i = bytes.indexOf("\r\nPAG:", i + 1))
        offsets << (bytes.at(i) == 'P' ? i + 1 : i + 3);
    // Four pages were written: P1, P2, ANX and P3. The repeated NuevaPagina added none.
    ASSERT_EQ(offsets.size(), 4);
    // The first page starts directly after the DOC line: the position of its CR, plus 2 for the
    // line break, plus 1 for counting from 1.
    EXPECT_EQ(offsets[0], bytes.indexOf("\r\n") + 2 + 1);
    ASSERT_EQ(indice->count(), 3);
    // P2 has offsets[1] and is missing here, but it still takes up bytes, so the later offsets are
    // not shifted.
    const QList<qint64> esperados = {offsets[0], offsets[2], offsets[3]};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(strPropiedadObjeto(indice->collection(i + 1), QStringLiteral("SEEK")), QString::number(esperados[i]));

    // Each page loads back by its index entry with the fields as written.
    const kv::CollectionPtr p1 = colCargarPagina_PorIndice(fichero, indice->collection(1));
    ASSERT_TRUE(p1);
    // COD_PAGINA carries the name of the preprint file without extension, P1_C from P1_C.WMF, and
    // not the page code P1.
    EXPECT_EQ(strPropiedadPagina(p1, QStringLiteral("COD_PAGINA")), QStringLiteral("P1_C"));
    const kv::CollectionPtr campos = p1->collection(QStringLiteral("CAMPOS"));
    ASSERT_EQ(campos->count(), 4);
    EXPECT_EQ(strPropiedadObjeto(campos->collection(1), QStringLiteral("TIPO")), QStringLiteral("BMP"));
    // The apostrophe would end the quoted value, so it was written as a blank. The 6 characters of
    // "It s 5" are then filled with 4 blanks to a width of 10.
    EXPECT_EQ(strPropiedadObjeto(campos->collection(2), QStringLiteral("VALOR")), QStringLiteral("It s 5    "));

    // A value written from X" TIPO="BMP reads back as text.
    const kv::CollectionPtr anexo = colCargarPagina_PorIndice(fichero, indice->collection(2));
    ASSERT_TRUE(anexo);
    const kv::CollectionPtr campoAnexo = anexo->collection(QStringLiteral("CAMPOS"))->collection(1);
    // The value had 12 characters. Both quotes became blanks and the text was cut to 10, which
    // removes the final MP and leaves the B.
    EXPECT_EQ(strPropiedadObjeto(campoAnexo, QStringLiteral("VALOR")), QStringLiteral("X  TIPO= B"));
    EXPECT_EQ(strPropiedadObjeto(campoAnexo, QStringLiteral("TIPO")), QStringLiteral("TXT"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(RegistrosLectura, SplittingLinesAndReadingProperties)
{
    // The kind is the text before the first colon, trimmed and in upper case; the content is the
    // rest with its blanks untouched. A line without a colon, or with nothing before it, is
    // refused.
    const struct {
        const char* linea;
        bool ok;
        const char* tipo;
        const char* contenido;
    } casos[] = {
        {"CAM: PX='1'", true, "CAM", " PX='1'"}, {" pag :", true, "PAG", ""}, {"sin dos puntos", false, "", ""},
        {":PAG", false, "", ""},                   {"D:", true, "D", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        // Both outputs start with a dummy text, so the refused cases prove that they are emptied
        // and do not keep an old value.
        QString tipo = QStringLiteral("x");
        QString contenido = QStringLiteral("x");
        EXPECT_EQ(booDescomponerRegistroImpresion(QString::fromLatin1(c.linea), tipo, contenido), c.ok);
        EXPECT_EQ(tipo, QString::fromLatin1(c.tipo));
        EXPECT_EQ(contenido, QString::fromLatin1(c.contenido));
    }

    // Blanks around the equals sign, either kind of quote, and = or : inside a value are accepted.
    // C is never closed, so it is dropped without a message and three of the four properties
    // remain.
    const kv::CollectionPtr l =
        colObtenerValoresRegistro(QStringLiteral("  px = '1 = 2: 3'  Valor=\"a\" b='x' C='abierto"));
    ASSERT_TRUE(l);
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(strPropiedadObjeto(l, QStringLiteral("PX")), QStringLiteral("1 = 2: 3"));
    EXPECT_EQ(strPropiedadObjeto(l, QStringLiteral("valor")), QStringLiteral("a"));
    // Each property is a collection of its own, found by name in any case, and stores that name in
    // upper case under PROPIEDAD.
    EXPECT_EQ(l->collection(QStringLiteral("B"))->text(QStringLiteral("PROPIEDAD")), QStringLiteral("B"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // With a repeated name the first value wins: A stays 1, and the second one is reported in a
    // box.
    const kv::CollectionPtr repetida = colObtenerValoresRegistro(QStringLiteral(" A='1' A='2'"));
    EXPECT_EQ(strPropiedadObjeto(repetida, QStringLiteral("A")), QStringLiteral("1"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("AgregarPropiedad"));

    // A missing property gives an empty string and a box that quotes the name as asked, here in
    // lower case.
    EXPECT_EQ(strPropiedadObjeto(repetida, QStringLiteral("z")), QString());
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encontró la propiedad 'z'."));
}

TEST(RegistrosLectura, RecordLineSyntax)
{
    auto pagina = colNuevaPagina();
    AgregarCampo(pagina, 120, 345, QStringLiteral("ABC"), QStringLiteral("TXT"), QString(), QStringLiteral("0"), 0,
                 QString(), QString(), QString(), QString(), QString());
    // Every property is written, in a fixed order and with '' when it has no value, so a record
    // always has the same shape.
    EXPECT_EQ(strRegistro(QStringLiteral("CAM"), pagina->collection(QStringLiteral("CAMPOS"))->collection(1)),
              QStringLiteral("CAM: PX='120' PY='345' VALOR='ABC' TIPO='TXT' PARTIDA_CONTADOR='' PARTIDA_NUMERO='0' "
                             "PARTIDA_SECUENCIA='0' PARTIDA_TIPO='' LISTA_MARCA='' LISTA_ID='' LISTA_TIPO='' "
                             "LISTA_FTO_COMUN=''"));
    auto destino = kv::Collection::create();
    // The line is added to destino instead of being returned. NUM_CAMPOS is blank although the
    // page already has a field, so AgregarCampo does not keep the count.
    EXPECT_TRUE(booGenerarRegistro({}, QStringLiteral("PAG"), pagina->collection(QStringLiteral("PROPIEDADES")), destino));
    ASSERT_EQ(destino->count(), 1);
    EXPECT_TRUE(destino->text(1).startsWith(QStringLiteral("PAG: COD_PAGINA='' PREIMPRESO_WMF='' NUM_CAMPOS=''")));
}

TEST(RegistrosLectura, ExtraFieldCountsAndEmptyPages)
{
    kvtest::TempDir dir;
    // Pages A and B share the identifier A1, so the same extra field is offered to both. C
    // declares 3 fields and has only 1.
    const QString fichero = dir.write(
        QStringLiteral("D.TXT"),
        "DOC: CODIGO_APLICACION='X'\r\n"
        "PAG: COD_PAGINA='A' NUM_CAMPOS='2' ESPECIAL='' IDENTIFICATIVO='A1'\r\n"
        "CAM: PX='1' VALOR='uno'\r\n"
        "CAM: PX='2' VALOR='dos'\r\n"
        "PAG: COD_PAGINA='B' NUM_CAMPOS='0' ESPECIAL=' NOIMPRIMIBLE' IDENTIFICATIVO='A1'\r\n"
        "PAG: COD_PAGINA='C' NUM_CAMPOS='3' ESPECIAL='noimprimible'\r\n"
        "CAM: PX='5' VALOR='cinco'\r\n");
    kv::CollectionPtr doc;
    const kv::CollectionPtr indice = colCargarIndicePaginas(fichero, doc);
    ASSERT_TRUE(indice);
    EXPECT_EQ(indice->count(), 3); // ESPECIAL with a blank or in lower case is indexed

    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The loader reads from the current position of the file, so the DOC line has to be consumed
    // first.
    f.readLine();
    auto extra = colPropiedadesCAM();
    strPropiedadObjeto(extra, QStringLiteral("VALOR"), QStringLiteral("extra"));
    const kv::CollectionPtr a = colCargarPagina(f, QStringLiteral("A1"), extra);
    ASSERT_TRUE(a);
    const kv::CollectionPtr camposA = a->collection(QStringLiteral("CAMPOS"));
    // Two fields from the file plus the extra one make 3. The extra goes in as the second entry,
    // between "uno" and "dos", and does not disturb the check against the declared 2.
    ASSERT_EQ(camposA->count(), 3);
    EXPECT_EQ(strPropiedadObjeto(camposA->collection(2), QStringLiteral("VALOR")), QStringLiteral("extra"));
    // B has no fields: no extra entry, no count message; the channel stops at C's line.
    const kv::CollectionPtr b = colCargarPagina(f, QStringLiteral("A1"), extra);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->collection(QStringLiteral("CAMPOS"))->count(), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Reading continues at C, where 1 field is found instead of 3. The page is refused as a whole
    // and null is returned, not a page with the fields that were there.
    EXPECT_FALSE(colCargarPagina(f));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Error al cargar la página, se esperaba cargar 3, pero se cargaron 1."));
}

// Field counts and positions from the file that fit no integer are an error of that page, reported
// once, never a wrapped number.
TEST(RegistrosLectura, CountsAndPositionsPastAnyIntegerFailThePage)
{
    kvtest::TempDir dir;
    // The first three are too large for any integer, in hexadecimal, octal and exponent form. The
    // last is the greatest 32-bit value, and counting the extra field would take it one past the
    // range.
    for (const char* cuenta : {"&HFFFFFFFFFFFFFFFFFFFF", "&O7777777777777777777777777", "1E30", "2147483647"}) {
        SCOPED_TRACE(cuenta);
        kvtest::boxes().clear();
        const QString fichero = dir.write(QStringLiteral("D.TXT"), QByteArray("PAG: COD_PAGINA='A' NUM_CAMPOS='") + cuenta
                                                                     + "' IDENTIFICATIVO='A1'\r\nCAM: PX='1' VALOR='uno'\r\n");
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        auto extra = colPropiedadesCAM();
        EXPECT_FALSE(colCargarPagina(f, QStringLiteral("A1"), extra));
        EXPECT_EQ(kvtest::boxes().count(), 1);
    }
    const QString fichero = dir.write(QStringLiteral("E.TXT"), "PAG: NUM_CAMPOS='0'\r\n");
    // 99 is a valid number but lies beyond the 21 bytes of the file; the other positions fit no
    // integer. Each one must end in a null page and exactly one box.
    for (const char* seek : {"1E30", "-1E30", "&HFFFFFFFFFFFFFFFFFF", "99"}) {
        SCOPED_TRACE(seek);
        kvtest::boxes().clear();
        // The index entry is made by hand from a record line, and SEEK is its only property.
        const auto entrada = colObtenerValoresRegistro(QStringLiteral("SEEK='%1'").arg(QString::fromLatin1(seek)));
        ASSERT_TRUE(entrada);
        EXPECT_FALSE(colCargarPagina_PorIndice(fichero, entrada));
        EXPECT_EQ(kvtest::boxes().count(), 1);
    }
}

TEST(RegistrosLectura, AppendingSkipsTheDocRecord)
{
    kvtest::TempDir dir;
    const QString destino = dir.write(QStringLiteral("D.TXT"), "DOC: A='1'\r\nPAG: NUM_CAMPOS='0'\r\n");
    // The line "basura" has no colon, so it is no record and is left out of the result together
    // with the DOC line.
    const QString origen = dir.write(QStringLiteral("O.TXT"), "DOC: A='2'\r\nPAG: NUM_CAMPOS='1'\r\nbasura\r\nCAM: PX='1'\r\n");
    EXPECT_TRUE(booAgregarFicImpresion(origen, destino));
    EXPECT_EQ(leer(destino), QByteArray("DOC: A='1'\r\nPAG: NUM_CAMPOS='0'\r\nPAG: NUM_CAMPOS='1'\r\nCAM: PX='1'\r\n"));
    // A destination that does not exist is created. The DOC record is skipped here as well, so the
    // new file starts with a PAG line.
    EXPECT_TRUE(booAgregarFicImpresion(origen, dir.file(QStringLiteral("NUEVO.TXT"))));
    EXPECT_EQ(leer(dir.file(QStringLiteral("NUEVO.TXT"))), QByteArray("PAG: NUM_CAMPOS='1'\r\nCAM: PX='1'\r\n"));
}

TEST(RegistrosEscritura, WriterRefusals)
{
    kvtest::TempDir dir;
    auto pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
    F_PROCESADOR_DOC doc;
    // No document or page is open, so the value is refused with a box whose title is the name of
    // the method.
    EXPECT_FALSE(doc.booImprimirValor(1, 1, QStringLiteral("x"), QString(), QString(), 0, 0, QString(), QString(),
                                      QString(), QString(), QString()));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error de paginación"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booImprimirValor"));

    EXPECT_FALSE(doc.booIniciarDOC(dir.file(QStringLiteral("NO")), "A", "R", 1, *pi, QString(), {}));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra la carpeta '") + dir.file("NO") + "'.");
    EXPECT_EQ(kvtest::boxes().last().style, 0);
    doc.FinDocumento(); // closes what is open and reports nothing
    const int cajas = kvtest::boxes().count();

    // An image without extension, a lower-case "bmp" kind (stored as given, no copy).
    const QString carpeta = strCrearCarpetaTrabajo();
    // A refused start does not spoil the writer: the same object opens normally once the folder
    // exists.
    ASSERT_TRUE(doc.booIniciarDOC(carpeta, "A", "R", 1, *pi, QString(), {}));
    EXPECT_EQ(kvtest::boxes().count(), cajas);
    const QString logo = dir.write(QStringLiteral("LOGO"), "x");
    // The copy is named T0000001_LOGO. from the job's counter and the file's name; the dot stays
    // although there is no extension to follow it.
    EXPECT_TRUE(doc.booImprimirValor(1, 1, logo, QStringLiteral("BMP"), "", 0, 0, "", "", "", "", ""));
    // The kind is compared with its case, so "bmp" is stored as an ordinary value with the full
    // source path.
    EXPECT_TRUE(doc.booImprimirValor(1, 2, logo, QStringLiteral("bmp"), "", 0, 0, "", "", "", "", ""));
    // An image file that does not exist makes the call return false, so the caller learns of it at
    // once.
    EXPECT_FALSE(doc.booImprimirValor(1, 3, dir.file("NO.BMP"), QStringLiteral("BMP"), "", 0, 0, "", "", "", "", ""));
    doc.FinDocumento();
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/T0000001_LOGO.")));
    // The file name is still known after the document has ended, which lets the record be read
    // before Cerrar deletes the folder.
    EXPECT_TRUE(QString::fromLatin1(leer(doc.strFicheroDOC())).contains(QStringLiteral("VALOR='") + logo + "' TIPO='bmp'"));
    doc.Cerrar();
    EXPECT_FALSE(QDir(carpeta).exists());
}

} // namespace
