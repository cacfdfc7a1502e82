// The print processor's start on a definitions database: documents, pages, marks, lookups,
// settings and the messages of a failed start.
#include "PrintFixture.h"
#include "clsCampoImpresion.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;
using printtest::procesadorIniciado;

namespace {

// Starts print processors on definitions databases built by the shared fixture and compares what
// they loaded (page codes, page members, marks, fields) with the values expected from the rows.
// Except for the settings test, the tests here work in a temporary folder of their own. The
// message box recorder behind kvtest::boxes() is shared state: blocks that expect an exact list of
// messages clear it before the call under test. The codigos helper reduces a page collection to
// its codes in collection order, so order and content are compared in one expectation.
QStringList codigos(const kv::CollectionPtr& paginas)
{
    QStringList r;
    for (const kv::Variant& v : *paginas)
        r << v.toObjectAs<clsPaginaImpresion>()->strCodigo;
    return r;
}

// Gives the recorded box texts in the order the boxes appeared. Title and style are left out, so a
// test that cares about them reads the boxes directly.
QStringList textos()
{
    QStringList r;
    for (const auto& b : kvtest::boxes().boxes())
        r << b.text;
    return r;
}

TEST(ProcesadorInicio, PagesInOrderWithAnnexPagesApart)
{
    kvtest::TempDir dir;
    auto pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
    // The joined texts are printed on failure, so an unexpected message shows what it said and not
    // just that it came.
    EXPECT_EQ(kvtest::boxes().count(), 0) << textos().join("|").toStdString();
    // ANX stands third among all pages. The two partial collections keep the same relative order,
    // and the page count covers both: 3 normal + 1 annex = 4.
    EXPECT_EQ(codigos(pi->colPaginas()), QStringList({"P1", "P2", "ANX", "P3"}));
    EXPECT_EQ(codigos(pi->colPaginasNormales()), QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(codigos(pi->colPaginasAnexo()), QStringList({"ANX"}));
    EXPECT_EQ(pi->lngNumPaginas(), 4);
    // Page numbers start at 1, so 3 is ANX. Number 5 is past the four pages and gives an empty
    // string.
    EXPECT_EQ(pi->strCodigoPagina(3), QStringLiteral("ANX"));
    EXPECT_EQ(pi->strCodigoPagina(5), QString());
    // The code is matched without its outer blanks and without regard to case.
    EXPECT_TRUE(pi->booEsPaginaAnexo(QStringLiteral(" anx ")));
    EXPECT_FALSE(pi->booEsPaginaAnexo(QStringLiteral("P1")));
    EXPECT_EQ(pi->strCodigoAplicacion(), QStringLiteral("KVM34710"));
    EXPECT_EQ(pi->strVersionAplicacion(), QStringLiteral("V0105"));
    EXPECT_FALSE(pi->booDesarrollo());
    ASSERT_TRUE(pi->objGesMensajes());
    EXPECT_EQ(pi->objGesMensajes()->strTabla, QStringLiteral("MI_MENSAJES_PROIMP"));
    EXPECT_EQ(pi->objGesMensajes()->strMensaje(QStringLiteral("2")), QStringLiteral("Imprimir"));
    // The shipped messages of the document dialogs sit beside the fixture's.
    EXPECT_FALSE(pi->objGesMensajes()->strMensaje(QStringLiteral("ACEPTAR_BOTON")).isEmpty());
    // Mode processors share the manager.
    EXPECT_EQ(pi->objProcesadorImpresion_ModoFichero("A", "R", false, QString(), {})->objGesMensajes(),
              pi->objGesMensajes());
    pi->DestruirCarpetasTemporales();
}

TEST(ProcesadorInicio, PageMembersFromTheRow)
{
    kvtest::TempDir dir;
    auto pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
    // Blanks and case are ignored here too, so " p1 " finds the page that reports itself as P1.
    const PaginaPtr p1 = pi->objPagina(QStringLiteral(" p1 "));
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->strDocumento, QStringLiteral("DOC1"));
    EXPECT_EQ(p1->strDescripcion, QStringLiteral("Página uno"));
    EXPECT_EQ(p1->strFichero, QStringLiteral("P1_C.WMF"));
    EXPECT_TRUE(p1->booVital);
    EXPECT_EQ(p1->strIdPagFtoComun, QStringLiteral("1")); // blank: takes NUM_HOJA
    EXPECT_EQ(p1->strOrientacion, QStringLiteral("V"));
    // The letter and the number are two views of one setting: V gives 1 here and H gives 2 for P2
    // below.
    EXPECT_EQ(p1->lngOrientacion(), 1);
    // Five values separated by tabs, in a fixed order that starts with code, description and file.
    // Changing the order or dropping a value breaks this text.
    EXPECT_EQ(p1->strPropiedadesGrid(), QStringLiteral("P1\tPágina uno\tP1_C.WMF\tS\tT1"));

    const PaginaPtr p2 = pi->objPagina(QStringLiteral("P2"));
    ASSERT_TRUE(p2);
    EXPECT_EQ(p2->strOrientacion, QStringLiteral("H"));
    EXPECT_EQ(p2->lngOrientacion(), 2);
    EXPECT_EQ(p2->strIdPagFtoComun, QStringLiteral("F2"));
    EXPECT_EQ(p2->strEspecial, QStringLiteral("NOIMPRIMIBLE"));
    EXPECT_FALSE(p2->booVital);
    EXPECT_TRUE(pi->objPagina(QStringLiteral("P3"))->booVital); // "x"
    EXPECT_TRUE(pi->objPagina(QStringLiteral("ANX"))->booEsAnexo());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ProcesadorInicio, MarksOfThePagesAgainstTheDocumentsRegister)
{
    kvtest::TempDir dir;
    auto pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
    const PaginaPtr p1 = pi->objPagina(QStringLiteral("P1"));
    EXPECT_EQ(p1->strMarca(QStringLiteral("barras")), QStringLiteral("4"));
    // COPIA and ZONA have no value on P1, yet asking for them gives an empty string and no box.
    // That differs from OTRA below, whose name the page does not know at all.
    EXPECT_EQ(p1->strMarca(QStringLiteral("COPIA")), QString());
    EXPECT_EQ(p1->strMarca(QStringLiteral("ZONA")), QString());
    EXPECT_EQ(pi->objPagina(QStringLiteral("P2"))->strMarca(QStringLiteral("zona")), QStringLiteral("NORTE"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // With a second argument the same method name stores a value. The mark's name is trimmed and
    // matched in any case, while the value keeps its case: "adm" comes back as "adm".
    p1->strMarca(QStringLiteral(" copia "), QStringLiteral("adm"));
    EXPECT_EQ(p1->strMarca(QStringLiteral("COPIA")), QStringLiteral("adm"));
    // An unknown mark also returns an empty string, so the return value alone cannot tell it from
    // a mark without a value; the box makes the difference.
    EXPECT_EQ(p1->strMarca(QStringLiteral("OTRA")), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra la marca 'OTRA' en la página 'P1'."));
    EXPECT_EQ(kvtest::boxes().last().style, 0);
}

TEST(ProcesadorInicio, EveryDocumentWhenNoCodeAndNoPageForAnUnknownCode)
{
    kvtest::TempDir dir;
    // MALA has to go before all documents are loaded together, since its unregistered mark makes a
    // start fail, as FailuresAreReported shows.
    auto db = crearBaseDefiniciones(dir, {"documento.sql"}, QStringLiteral("DELETE FROM MI_DEFIMP_DOCUMENTOS WHERE "
                                                                           "ID_DOCUMENTO = 'MALA';"));
    // An empty document code means no filter. DOC1 brings 4 of the 6 pages and d'a brings A1,
    // which leaves one page for the third document.
    auto todos = procesadorIniciado(dir, db, QString());
    EXPECT_EQ(todos->lngNumPaginas(), 6);
    EXPECT_EQ(todos->colDocumentos()->count(), 3);

    // A code that matches no document yields a processor without pages.
    auto ninguno = procesadorIniciado(dir, db, QStringLiteral("NO_EXISTE"));
    EXPECT_EQ(ninguno->lngNumPaginas(), 0);

    // The apostrophe in the code must reach the query as data; if it ended a text literal early,
    // page A1 would not be found.
    auto apostrofo = procesadorIniciado(dir, db, QStringLiteral("d'a"));
    EXPECT_EQ(codigos(apostrofo->colPaginas()), QStringList({"A1"}));
}

TEST(ProcesadorInicio, LanguageChoosesTheColumns)
{
    // The language is trimmed and matched as a whole, not by its beginning: "eus" and " e " choose
    // the _E file, while "EU" falls back to the _C file just as an empty language does.
    const struct {
        const char* idioma;
        const char* fichero;
    } casos[] = {{"eus", "P1_E.WMF"}, {" e ", "P1_E.WMF"}, {"EU", "P1_C.WMF"}, {"", "P1_C.WMF"}, {"C", "P1_C.WMF"}};
    kvtest::TempDir dir;
    auto db = crearBaseDefiniciones(dir);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        // The language is a start parameter, so each case starts a new processor on the same
        // database.
        auto pi = procesadorIniciado(dir, db, QStringLiteral("DOC1"), QString::fromLatin1(c.idioma));
        EXPECT_EQ(pi->objPagina(QStringLiteral("P1"))->strFichero, QString::fromLatin1(c.fichero));
    }
}

// The blocks show how far a start gets before it fails. A bad mark or table name leaves no pages,
// whereas a missing image folder is reported with the definitions already in memory. Each block
// has its own processor, so nothing loaded in one can hide a failure in another.
TEST(ProcesadorInicio, FailuresAreReported)
{
    kvtest::TempDir dir;
    auto db = crearBaseDefiniciones(dir);
    // The image folder must exist for the blocks that test something else, or the start would
    // complain about the folder as well.
    QDir().mkpath(dir.file(QStringLiteral("WMF")));
    const QString wmf = dir.file(QStringLiteral("WMF"));
    const QString titulo = QStringLiteral("KVM10_GIIX");

    {
        SCOPED_TRACE("unregistered mark");
        ClsProcesadorImpresion pi;
        kvtest::boxes().clear();
        EXPECT_FALSE(pi.booIniciar(db, "C", "MALA", wmf, "X", 1, 0, 0));
        // Two boxes are expected in this order: first the detail with document, page and mark, in
        // style 0, then the summary naming the database, in style 64 and with the title.
        EXPECT_EQ(textos(), QStringList({
                                "Documento: 'MALA'.\r\nPágina: 'M1'.\r\nMarca no registrada: OTRA=2'.",
                                "Error en la carga de la definición de los impresos de '" + db->path() + "'.",
                            }));
        EXPECT_EQ(kvtest::boxes().boxes().first().style, 0);
        EXPECT_EQ(kvtest::boxes().boxes().last().style, 64);
        EXPECT_EQ(kvtest::boxes().boxes().last().title, titulo);
        // The page before the failing mark was not kept.
        EXPECT_EQ(pi.lngNumPaginas(), 0);
    }
    {
        SCOPED_TRACE("missing image folder");
        ClsProcesadorImpresion pi;
        kvtest::boxes().clear();
        EXPECT_FALSE(pi.booIniciar(db, "C", "DOC1", dir.file("NO_EXISTE"), "X", 1, 0, 0));
        EXPECT_EQ(textos(), QStringList({"No se encuentra la carpeta '" + dir.file("NO_EXISTE") + "'."}));
        // Definitions and messages were loaded all the same.
        EXPECT_EQ(pi.lngNumPaginas(), 4);
        EXPECT_TRUE(pi.objGesMensajes());
    }
    {
        SCOPED_TRACE("missing message table");
        auto sinMensajes = crearBaseDefiniciones(dir, {"documento.sql"}, "DROP TABLE MI_MENSAJES_PROIMP;");
        ClsProcesadorImpresion pi;
        kvtest::boxes().clear();
        EXPECT_FALSE(pi.booIniciar(sinMensajes, "C", "DOC1", wmf, "X", 1, 0, 0));
        // The number of boxes is left open here; only the last one, about the message manager, is
        // fixed.
        ASSERT_GE(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo cargar el gestor de mensajes"));
    }
    {
        SCOPED_TRACE("table name that is not a plain name");
        ClsProcesadorImpresion pi;
        kvtest::boxes().clear();
        // The bracket would close a quoted table name and turn the rest into SQL. The name is
        // refused as a whole with a single box, and no page is loaded.
        EXPECT_FALSE(pi.booIniciar(db, "C", "DOC1", wmf, "X", 1, 0, 0, "MI_DEFIMP_DOCUMENTOS] WHERE 1=1; --"));
        EXPECT_EQ(textos(), QStringList({"Nombre de tabla no válido: 'MI_DEFIMP_DOCUMENTOS] WHERE 1=1; --'."}));
        EXPECT_EQ(pi.lngNumPaginas(), 0);
    }
    {
        SCOPED_TRACE("unknown page");
        auto pi = procesadorIniciado(dir, db);
        kvtest::boxes().clear();
        EXPECT_FALSE(pi->objPagina(QStringLiteral(" zz ")));
        EXPECT_FALSE(pi->colCamposPagina(QStringLiteral("zz")));
        // The message quotes the code exactly as the caller passed it, so the blanks of ' zz '
        // stay although the lookup ignores them. Both methods report the same text and return
        // null.
        EXPECT_EQ(textos(), QStringList({"No se pudo recuperar la página ' zz '.", "No se pudo recuperar la página 'zz'."}));
        EXPECT_EQ(kvtest::boxes().boxes().first().style, 0);
    }
}

TEST(ProcesadorInicio, MarkSyntax)
{
    // Blanks around name, equals sign and value are dropped, and a trailing comma adds no mark. A
    // second equals sign is a syntax error that stops the start. The empty item in
    // "BARRAS=7,,COPIA" only raises a box: the start succeeds and BARRAS keeps 7. A null mensaje
    // means no box may appear, and a null barras skips the value check.
    const struct {
        const char* marcas;
        bool ok;
        const char* mensaje;
        const char* barras;
    } casos[] = {
        {"barras = 4 ,", true, nullptr, "4"},
        {"BARRAS=1=2", false, "Error de sintaxis en la marca: 'BARRAS=1=2'.", nullptr},
        {"BARRAS=7,,COPIA", true, "No se encuentra la marca '' en la página 'P1'.", "7"},
        {"BARRAS=7, OTRA=1", false, "Marca no registrada: OTRA=1'.", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marcas);
        kvtest::TempDir dir;
        // The case text goes straight into an SQL literal, so a new case must not contain an
        // apostrophe. The database is built again for each case because the UPDATE changes its
        // row.
        auto db = crearBaseDefiniciones(dir, {"documento.sql"},
                                        QStringLiteral("UPDATE MI_DEFIMP_PAGINAS SET MARCAS = '%1' WHERE ID_PAGINA = 'p1';")
                                            .arg(QString::fromLatin1(c.marcas)));
        QDir().mkpath(dir.file("WMF"));
        kvtest::boxes().clear();
        ClsProcesadorImpresion pi;
        EXPECT_EQ(pi.booIniciar(db, "C", "DOC1", dir.file("WMF"), "X", 1, 0, 0), c.ok);
        if (c.mensaje) {
            ASSERT_GE(kvtest::boxes().count(), 1);
            // Only the end of the first box is compared, because the text may begin with the
            // document and page concerned.
            EXPECT_TRUE(kvtest::boxes().boxes().first().text.endsWith(QString::fromUtf8(c.mensaje)))
                << kvtest::boxes().boxes().first().text.toStdString();
        } else {
            EXPECT_EQ(kvtest::boxes().count(), 0);
        }
        if (c.barras) {
            EXPECT_EQ(pi.objPagina("P1")->strMarca("BARRAS"), QString::fromLatin1(c.barras));
        }
    }
}

TEST(ProcesadorAjustes, SettingsKeepOrRefuseTheirValues)
{
    // This processor is never started: the settings work without a database. The count of 1
    // further down needs the recorder to be empty when the test begins.
    ClsProcesadorImpresion pi;
    EXPECT_EQ(pi.strTipoLetra(), QStringLiteral("COURIER NEW"));
    // A blank font name is replaced by COURIER, which is not the initial COURIER NEW.
    pi.TipoLetra(QStringLiteral("  "));
    EXPECT_EQ(pi.strTipoLetra(), QStringLiteral("COURIER"));
    pi.strImpresora(QStringLiteral(" PDF "));
    EXPECT_EQ(pi.strImpresora(), QStringLiteral("PDF"));

    pi.lngOrientacion(2);
    // Only the refused 3 raises a box, and the earlier 2 stays in force.
    pi.lngOrientacion(3);
    EXPECT_EQ(pi.lngOrientacion(), 2);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Código de orientación de página incorrecto: 3"));

    pi.TamanoLetra(QStringLiteral("9.5"));
    EXPECT_EQ(pi.dblTamanoLetra(), 9.5);
    // Text that is no number leaves the 9.5 alone, while an empty text further down sets the size
    // to 0. Copies follow the same rule: "tres" keeps 3 and an empty text gives 0.
    pi.TamanoLetra(QStringLiteral("grande"));
    EXPECT_EQ(pi.dblTamanoLetra(), 9.5);
    pi.TamanoLetra(QString());
    EXPECT_EQ(pi.dblTamanoLetra(), 0);

    pi.Copias(QStringLiteral("3"));
    pi.Copias(QStringLiteral("tres"));
    EXPECT_EQ(pi.lngNumCopias(), 3);
    pi.Copias(QString());
    EXPECT_EQ(pi.lngNumCopias(), 0);
}

TEST(ProcesadorCampos, PageFieldsLoadOnceInPositionOrder)
{
    kvtest::TempDir dir;
    auto pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
    const kv::CollectionPtr campos = pi->colCamposPagina(QStringLiteral("p1"));
    ASSERT_TRUE(campos);
    // Each entry reads counter@x,y, so a wrong order shows the positions that caused it. At y 500
    // field 101 precedes 103 because x 1000 is less than 3000; field 102 comes last with y 800
    // despite its smaller x.
    QStringList orden;
    for (const kv::Variant& v : *campos) {
        const auto c = v.toObjectAs<clsCampoImpresion>();
        orden << QStringLiteral("%1@%2,%3").arg(c->lngContador).arg(c->lngPx).arg(c->lngPy);
    }
    // Top to bottom, then left to right; the field without a box is not there.
    EXPECT_EQ(orden, QStringList({"104@200,200", "101@1000,500", "103@3000,500", "102@1000,800"}));
    EXPECT_EQ(pi->colCamposPagina(QStringLiteral("P1")), campos); // cached: the same collection
    EXPECT_EQ(pi->lngNumCampos(QStringLiteral("P1")), 4);
    // This count does not trim its argument: " p1 " finds nothing and gives 0 without a box,
    // unlike objPagina.
    EXPECT_EQ(pi->lngNumCampos(QStringLiteral(" p1 ")), 0);
    // New-kind list fields belong to their lists, not to the page.
    EXPECT_EQ(pi->lngNumCampos(QStringLiteral("P2")), 1);
    // The index is 1-based and follows position order, so 4 is field 102 at 1000,800 and not the
    // fourth by number. Index 5 is past the end and gives an empty string without a box.
    EXPECT_EQ(pi->objPagina("P1")->strPropiedadesCampos(*pi, 4), QStringLiteral("\t1000\t800\t102\tN"));
    EXPECT_EQ(pi->objPagina("P1")->strPropiedadesCampos(*pi, 5), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
