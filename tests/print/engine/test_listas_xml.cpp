// List data of the common format: sequences renumbered by runs with total boxes kept, the TFI
// list regrouped into entries, and bookmarks replaced in the data file (or the file left alone).
#include "LineasFormatoComun.h"
#include "PrintFixture.h"
#include "TestSupport.h"
#include "clsInfoListasXML.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using giix::clsInfoListasXML;

namespace {

// One box as the print engine hands it over: eight lines, five of them keyed.
kv::CollectionPtr partida(qint32 codigo, const QString& secuencia, const QString& valor = QStringLiteral("V"))
{
    using namespace giix::fc;
    // The start and end lines have no key; the rest can be replaced by name. The sequence is the
    // third line, and the helpers below rely on that place and on the total of eight.
    auto p = kv::Collection::create();
    p->add(strInicioPartida());
    p->add(strElementoPartida(QStringLiteral("CODIGO"), QString::number(codigo)), QStringLiteral("CODIGO"));
    p->add(strElementoPartida(QStringLiteral("SECUENCIA"), secuencia), QStringLiteral("SECUENCIA"));
    p->add(strElementoPartida(QStringLiteral("VALOR"), valor), QStringLiteral("VALOR"));
    p->add(strElementoPartida(QStringLiteral("TIPO"), QStringLiteral("TXT")), QStringLiteral("TIPO"));
    p->add(strElementoPartida(QStringLiteral("PX"), QStringLiteral("1")), QStringLiteral("PX"));
    p->add(strElementoPartida(QStringLiteral("PY"), QStringLiteral("2")), QStringLiteral("PY"));
    p->add(strFinPartida());
    return p;
}

// The sequence element's text of every box, checking that it kept its key and place.
QStringList secuencias(const QList<kv::CollectionPtr>& lista)
{
    QStringList r;
    for (const kv::CollectionPtr& p : lista) {
        EXPECT_EQ(p->count(), 8);
        // Positions count from 1: start line, CODIGO, SECUENCIA. Removing the element and adding
        // it again at the end would keep the key but fail here, as the order of the lines is the
        // order in the file.
        EXPECT_EQ(p->indexOf(QStringLiteral("SECUENCIA")), 3);
        QString t = p->text(QStringLiteral("SECUENCIA")).trimmed();
        t.remove(QStringLiteral("<SECUENCIA>")).remove(QStringLiteral("</SECUENCIA>"));
        r << t;
    }
    return r;
}

QString valor(const kv::CollectionPtr& p)
{
    return p->text(QStringLiteral("VALOR")).trimmed().remove(QStringLiteral("<VALOR>")).remove(QStringLiteral("</VALOR>"));
}

TEST(ListasXML, SequencesAreRenumberedByRunsAndTotalsKeepTheirs)
{
    // The number goes up whenever the printed sequence differs from the previous non-total box,
    // starting at 1. So 3,3,5,5,5,7 gives 1,1,2,2,2,3, and 1,1,2,1 gives 1,1,2,3, because a value
    // that returns opens a new run.
    const struct {
        const char* nombre;
        QList<std::pair<qint32, const char*>> partidas; // box number, printed sequence
        QStringList esperadas;
    } casos[] = {
        {"runs", {{10, "3"}, {11, "3"}, {10, "5"}, {11, "5"}, {12, "5"}, {10, "7"}}, {"1", "1", "2", "2", "2", "3"}},
        {"runs, not distinct values", {{10, "1"}, {11, "1"}, {10, "2"}, {10, "1"}}, {"1", "1", "2", "3"}},
        {"a total box neither numbers nor breaks a run",
         {{10, "4"}, {999, "9"}, {11, "4"}, {10, "6"}, {999, "2"}},
         {"1", "9", "1", "2", "2"}},
        {"unreadable sequences count as 0", {{10, "x"}, {11, ""}, {12, "1"}}, {"1", "1", "2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QList<kv::CollectionPtr> lista;
        for (const auto& [codigo, secuencia] : c.partidas)
            lista << partida(codigo, QString::fromLatin1(secuencia));
        // The set names the total boxes. Box 999 keeps its printed 9 and 2 and is skipped in the
        // comparison, so the 4 on either side of the first one stays a single run.
        EXPECT_TRUE(clsInfoListasXML::booRecalcularNumerosSecuencia(lista, {999}));
        EXPECT_EQ(secuencias(lista), c.esperadas);
    }
}

TEST(ListasXML, TfiEntriesGroupHoldersWithTheirAdministrators)
{
    // This box number splits the list into alternating runs of data and administrator boxes, and
    // the nth data run is paired with the nth administrator run. In the third case {A, B} takes
    // a0, and b1 has no partner and is dropped.
    constexpr qint32 adm = clsInfoListasXML::kPartidaAdministrador;
    const struct {
        const char* nombre;
        QList<std::pair<qint32, const char*>> partidas; // box number, value
        // Data runs with equal contents become one entry, whose administrators are numbered on: A
        // with a1, a2 and later A with a3 give 1, 1.1, 1.2, 1.3. One differing value, as X against
        // Y, keeps the entries apart.
        QStringList valores;                            // after regrouping
        QStringList esperadas;
    } casos[] = {
        {"A, B, A merge into two entries",
         {{4170, "A"}, {adm, "a1"}, {adm, "a2"}, {4170, "B"}, {adm, "b1"}, {4170, "A"}, {adm, "a3"}},
         {"A", "a1", "a2", "a3", "B", "b1"},
         {"1", "1.1", "1.2", "1.3", "2", "2.1"}},
        {"an entry is its whole data run",
         {{4170, "A"}, {4171, "X"}, {adm, "a1"}, {4170, "A"}, {4171, "Y"}, {adm, "a2"}},
         {"A", "X", "a1", "A", "Y", "a2"},
         {"1", "1", "1.1", "2", "2", "2.1"}},
        {"leading administrators pair with the first data run",
         {{adm, "a0"}, {4170, "A"}, {4170, "B"}, {adm, "b1"}},
         {"A", "B", "a0"},
         {"1", "1", "1.1"}},
        {"spare administrator runs are dropped; entries may have none",
         {{4170, "A"}, {4170, "B"}},
         {"A", "B"},
         {"1", "1"}},
        {"an entry without administrators", {{4170, "A"}, {adm, "a1"}, {4170, "B"}}, {"A", "a1", "B"}, {"1", "1.1", "2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QList<kv::CollectionPtr> lista;
        // Each box goes in with sequence "9", which no case expects, so the numbers compared below
        // can only come from the regrouping.
        for (const auto& [codigo, v] : c.partidas)
            lista << partida(codigo, QStringLiteral("9"), QString::fromLatin1(v));
        // The list is changed in place and can get shorter: four boxes go into the third case and
        // three come out.
        clsInfoListasXML::GenerarDatosListaTFI(lista);
        QStringList valores;
        for (const kv::CollectionPtr& p : lista)
            valores << valor(p);
        EXPECT_EQ(valores, c.valores);
        EXPECT_EQ(secuencias(lista), c.esperadas);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Data files with bookmarks, and the list data object that completes them.
class ListasFichero : public ::testing::Test {
protected:
    void escribir(const QStringList& lineas)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : lineas)
            f.write(l.toLatin1() + "\r\n");
    }
    // A file that can't be opened gives empty bytes without failing the test, unlike the reader
    // used for the final file.
    QByteArray bytes() const
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList lineas() const
    {
        QStringList r = QString::fromLatin1(bytes()).split(QStringLiteral("\r\n"));
        // The file ends with a line end, so the split leaves an empty last piece that isn't a
        // line.
        r.removeLast();
        return r;
    }
    static QStringList texto(const kv::CollectionPtr& p)
    {
        QStringList r;
        for (const kv::Variant& v : *p)
            r << v.toString();
        return r;
    }
    // Must stay above ruta and bd, whose initializers use it; members are initialized in the order
    // they are declared.
    kvtest::TempDir dir;
    const QString ruta = dir.file(QStringLiteral("DATOS.TXT"));
    // The extra statement registers box 50 as a total, which the tests below depend on. Only the
    // path of the database is kept.
    QString bd = printtest::crearBaseDefiniciones(dir, {}, QStringLiteral("INSERT INTO MI_TOTALES_ANEXOS1_2 VALUES (50);"))
                     ->path();
    clsInfoListasXML listas;
};

TEST_F(ListasFichero, BookmarksTakeTheirListsBoxes)
{
    const auto a1 = partida(20, "3", "a1");
    const auto total = partida(50, "7", "t");
    const auto a2 = partida(21, "4", "a2");
    // The name is stored without regard to spaces and case: " lst " here is found as "Lst" below
    // and by the bookmark "lst ".
    for (const auto& p : {a1, total, a2})
        ASSERT_TRUE(listas.booAgregarDatosLista(QStringLiteral(" lst "), p));
    ASSERT_TRUE(listas.booAgregarDatosLista(QStringLiteral("TFI"), partida(4170, "1", "T")));
    EXPECT_TRUE(listas.booListaRegistrada(QStringLiteral("Lst")));
    EXPECT_FALSE(listas.booListaRegistrada(QStringLiteral("OTRA")));
    ASSERT_TRUE(listas.booAgregarDatosLista(QStringLiteral("NUNCA"), partida(30, "1")));

    // Only a bookmark at the very start of a line counts. The second one is indented, so it passes
    // through as ordinary text and doesn't ask for a list that is already used up.
    escribir({"   <PAGINA NUM='01'>", ">>>LIST-BOOKMARK<<<lst ", "  >>>LIST-BOOKMARK<<<LST", "   </PAGINA>",
              "   <PAGINA NUM='25'>", ">>>LIST-BOOKMARK<<<TFI", "   </PAGINA>"});
    ASSERT_TRUE(listas.booGenerarDatosListas(ruta, bd));
    QStringList esperadas = {"   <PAGINA NUM='01'>"};
    // Read after the run on purpose: the boxes are held by shared pointer and renumbered in place,
    // so a1 and a2 now carry their new sequences. The total sits between them as it was added.
    esperadas << texto(a1) << texto(total) << texto(a2);
    esperadas << "  >>>LIST-BOOKMARK<<<LST" << "   </PAGINA>" << "   <PAGINA NUM='25'>";
    esperadas << texto(partida(4170, "1", "T")) << "   </PAGINA>";
    EXPECT_EQ(lineas(), esperadas);
    // The printed 3 and 4 become 1 and 2, while box 50 keeps its 7 because the database lists it
    // as a total.
    EXPECT_EQ(texto(a1)[2], QStringLiteral("      <SECUENCIA>1</SECUENCIA>"));
    EXPECT_EQ(texto(total)[2], QStringLiteral("      <SECUENCIA>7</SECUENCIA>"));
    EXPECT_EQ(texto(a2)[2], QStringLiteral("      <SECUENCIA>2</SECUENCIA>"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Processed lists are forgotten; a list whose bookmark never came stays.
    EXPECT_FALSE(listas.booListaRegistrada(QStringLiteral("LST")));
    EXPECT_FALSE(listas.booListaRegistrada(QStringLiteral("TFI")));
    EXPECT_TRUE(listas.booListaRegistrada(QStringLiteral("NUNCA")));
}

TEST_F(ListasFichero, WithNoListTheFileIsNotTouched)
{
    const QString ausente = dir.file(QStringLiteral("NO_EXISTE.TXT"));
    // With no list registered the call succeeds before it opens the file; the path doesn't exist,
    // so any attempt to read it would have shown.
    EXPECT_TRUE(listas.booGenerarDatosListas(ausente, bd));
    EXPECT_FALSE(QFileInfo::exists(ausente));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ListasFichero, AnUnknownBookmarkFailsThePassAndLeavesTheFile)
{
    ASSERT_TRUE(listas.booAgregarDatosLista(QStringLiteral("L1"), partida(20, "1")));
    // The first bookmark uses up L1, so the second finds no list. By then the first has been
    // resolved, which makes the unchanged bytes below prove that the data file isn't written piece
    // by piece.
    escribir({">>>LIST-BOOKMARK<<<L1", "   <PAGINA NUM='02'>", ">>>LIST-BOOKMARK<<<L1", "   </PAGINA>"});
    const QByteArray antes = bytes();
    EXPECT_FALSE(listas.booGenerarDatosListas(ruta, bd));
    EXPECT_EQ(bytes(), antes);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booGenerarDatosListas"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Proceso de generación del formato de transmisión común."
                                                          "\r\n\r\nNo se encontró la información asociada a la lista 'L1'."));
    const QStringList sobrantes = QDir(dir.path()).entryList(QDir::Files);
    // No work file may remain after the failure. The dot at the end of the searched text keeps the
    // data file's own name from matching.
    EXPECT_FALSE(sobrantes.join(' ').contains(QStringLiteral("DATOS.TXT."))) << sobrantes.join(' ').toStdString();
}

TEST_F(ListasFichero, TheTotalBoxesAreReadOncePerRun)
{
    // Without a readable database every box counts as no total, and the failure shows once.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(listas.booAgregarDatosLista(QStringLiteral("L1"), partida(50, QString::number(i))));
    escribir({">>>LIST-BOOKMARK<<<L1"});
    // The missing database isn't fatal. Box 50 is then numbered like any other, so the printed 0
    // to 4 become 1 to 5; had it counted as a total, they would have stayed.
    EXPECT_TRUE(listas.booGenerarDatosListas(ruta, dir.file(QStringLiteral("NO_HAY.MDB"))));
    // Five boxes were checked against the totals but only one message appears, so the failed read
    // isn't repeated for each.
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(lineas().filter(QStringLiteral("<SECUENCIA>")),
              QStringList({"      <SECUENCIA>1</SECUENCIA>", "      <SECUENCIA>2</SECUENCIA>",
                           "      <SECUENCIA>3</SECUENCIA>", "      <SECUENCIA>4</SECUENCIA>",
                           "      <SECUENCIA>5</SECUENCIA>"}));
}

} // namespace
