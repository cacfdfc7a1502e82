// Statements and queries generated from instances, character for character.
#include "SqlFixture.h"

#include "DaoLiterals.h"
#include "core/vb.h"

#include <gtest/gtest.h>

using sqltest::Loaded;
using sqltest::texts;

namespace {

// The values of the worked example: A = 12.5, D = 31-12-2010, K = B-7, B empty.
kv::CollectionPtr ejemplo(gobj::clsgestorObjetos& objetos, const QString& k = QStringLiteral("B-7"))
{
    // B is left unassigned, which the generators write as NULL. D is assigned as day-month-year
    // text and becomes '2010-12-31' only in the statement.
    const gobj::Instancia ej = sqltest::instancia(objetos, QStringLiteral("EJ"));
    objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("A"), *kv::Currency::parse(QStringLiteral("12.5")), ej);
    objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("D"), QStringLiteral("31-12-2010"), ej);
    objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("K"), k, ej);
    auto valores = kv::Collection::create();
    // The instance goes in under its object's name, by which the columns find it. Tests fetch it
    // again with that key and change values before generating.
    valores->add(ej, QStringLiteral("EJ"));
    return valores;
}

// Builds one WHERE condition: a column and an operator, without a value. The value comes from the
// instance, so K with "=" becomes K = 'B-7'.
kv::CollectionPtr condicion(const QString& campo, const QString& operador)
{
    auto c = kv::Collection::create();
    c->add(campo, QStringLiteral("CAMPO"));
    c->add(operador, QStringLiteral("OPERADOR"));
    return c;
}

} // namespace

// EJEMPLO spans T1 and T2, so one request gives two statements, T1 first. Each table takes its own
// columns from the same instance, and both are keyed on K.
TEST(Generacion, WorkedExampleStatements)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    const kv::CollectionPtr valores = ejemplo(f.objetos);
    using Gen = bool (gsql::clsGestorConexSQL::*)(const QString&, const kv::Collection&, gobj::clsgestorObjetos&,
                                                  kv::Collection&);
    // The generators share one signature, so a pointer to member picks the one under test. The
    // order of the rows matters, because the statements are executed in it: INSERT has to come
    // first and DELETE last.
    struct Case {
        const char* name;
        Gen gen;
        const char* first;
        const char* second;
    } cases[] = {
        {"INSERT", &gsql::clsGestorConexSQL::booGenerarINSERT,
         "INSERT INTO [T1] ([A], [D], [K]) VALUES (12.50, '2010-12-31', 'B-7')", "INSERT INTO [T2] ([B], [K]) VALUES (NULL, 'B-7')"},
        {"UPDATE", &gsql::clsGestorConexSQL::booGenerarUPDATE,
         "UPDATE [T1] SET [A]=12.50, [D]='2010-12-31' WHERE [K]='B-7'", "UPDATE [T2] SET [B]=NULL WHERE [K]='B-7'"},
        {"SELECT", &gsql::clsGestorConexSQL::booGenerarSELECT,
         "SELECT [A], [D], [K] FROM [T1] WHERE [K]='B-7'", "SELECT [B], [K] FROM [T2] WHERE [K]='B-7'"},
        {"DELETE", &gsql::clsGestorConexSQL::booGenerarDELETE,
         "DELETE FROM [T1] WHERE [K]='B-7'", "DELETE FROM [T2] WHERE [K]='B-7'"},
    };
    // Lives across the turns, while sentencias is new in each: four generators with two statements
    // each leave 8 here.
    kv::Collection acumuladas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Collection sentencias;
        ASSERT_TRUE((f.sql.*c.gen)(QStringLiteral("EJEMPLO"), *valores, f.objetos, sentencias));
        EXPECT_EQ(texts(sentencias), (QStringList{QString::fromUtf8(c.first), QString::fromUtf8(c.second)}));
        ASSERT_TRUE((f.sql.*c.gen)(QStringLiteral("ejemplo"), *valores, f.objetos, acumuladas));
    }
    EXPECT_EQ(acumuladas.count(), 8);  // the collection is never emptied
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Every generated statement runs on the write database; the SELECTs read the inserted rows.
    for (int i = 1; i <= acumuladas.count(); ++i) {
        const QString s = acumuladas.text(i);
        SCOPED_TRACE(s.toStdString());
        // The SELECT finds its row only because the INSERT ran earlier and the DELETE has not run
        // yet. The UPDATE in between leaves K alone, so 'B-7' still matches one row.
        if (s.startsWith(QLatin1String("SELECT"))) {
            kv::Collection filas;
            ASSERT_TRUE(f.escritura.booRecuperarDatosSQL(s, filas));
            EXPECT_EQ(filas.count(), 1);
        } else {
            EXPECT_TRUE(f.escritura.booEjecutarSQL(s, true, true));
        }
    }
}

// Unlike a SELECT statement, a query takes its WHERE from the caller's conditions instead of the
// key columns, replaces a text instead of adding to a collection, and works only on a connection
// with one table.
TEST(Generacion, WorkedExampleQuery)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    const kv::CollectionPtr valores = ejemplo(f.objetos);
    kv::Collection where, orden, sinNada;
    where.add(condicion(QStringLiteral("K"), QStringLiteral("=")));
    // A plain text as sort item names just the column; the direction is then ASC.
    orden.add(QStringLiteral("A"));
    QString sql = QStringLiteral("previo");
    ASSERT_TRUE(f.sql.booGenerarCONSULTA(QStringLiteral("UNA_TABLA"), *valores, orden, where, f.objetos, sql));
    EXPECT_EQ(sql, QStringLiteral("SELECT DISTINCT [A], [D], [K] FROM [T1] WHERE K = 'B-7' ORDER BY A ASC"));

    // Keyed sort items; an empty condition value leaves its condition out; no sort, no ORDER BY.
    kv::Collection ordenClaves, whereVacio;
    for (const auto& [campo, sentido] : {std::pair{"D", "DESC"}, std::pair{"K", "ASC"}}) {
        auto o = kv::Collection::create();
        o->add(QString::fromLatin1(campo), QStringLiteral("CAMPO"));
        o->add(QString::fromLatin1(sentido), QStringLiteral("TIPO_ORDEN"));
        ordenClaves.add(o);
    }
    // The lower-case name still has to match column D. An unknown column makes the whole query
    // fail, as the last request here shows, while a known one with an empty value is merely left
    // out.
    whereVacio.add(condicion(QStringLiteral("d"), QStringLiteral(">=")));
    // A second instance, so that emptying D does not touch valores, which later requests use.
    const kv::CollectionPtr sinFecha = ejemplo(f.objetos);
    f.objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("D"), QString(), sinFecha->collection(QStringLiteral("EJ")));
    ASSERT_TRUE(f.sql.booGenerarCONSULTA(QStringLiteral("UNA_TABLA"), *sinFecha, ordenClaves, whereVacio, f.objetos, sql));
    EXPECT_EQ(sql, QStringLiteral("SELECT DISTINCT [A], [D], [K] FROM [T1] ORDER BY D DESC, K ASC"));
    ASSERT_TRUE(f.sql.booGenerarCONSULTA(QStringLiteral("UNA_TABLA"), *valores, sinNada, sinNada, f.objetos, sql));
    EXPECT_EQ(sql, QStringLiteral("SELECT DISTINCT [A], [D], [K] FROM [T1]"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A connection with two tables: "Desarrollo", the text as the caller left it.
    sql = QStringLiteral("previo");
    EXPECT_FALSE(f.sql.booGenerarCONSULTA(QStringLiteral("EJEMPLO"), *valores, orden, where, f.objetos, sql));
    EXPECT_EQ(sql, QStringLiteral("previo"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Desarrollo"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola tabla."));
    // A condition on a column the table lacks: "Generar CONSULTA", the text empty.
    kv::Collection mala;
    mala.add(condicion(QStringLiteral("NO_EXISTE"), QStringLiteral("=")));
    // Unlike the two-table refusal, this failure leaves the text reset, so a caller cannot count
    // on its old text after a failed query.
    EXPECT_FALSE(f.sql.booGenerarCONSULTA(QStringLiteral("UNA_TABLA"), *valores, orden, mala, f.objetos, sql));
    EXPECT_EQ(sql, QString());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar CONSULTA"));
}

TEST(Generacion, LiteralsOfEmptyQuotedCutAndInvalidValues)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    // The fields a, d and b replace the example's A, D and B, while K keeps 'B-7'. Only the T2
    // statement is listed, since T1 comes out the same in every case.
    struct Case {
        const char* name;
        kv::Variant a;
        QString d;
        QString b;
        const char* expected;
    } cases[] = {
        {"zero amount, invalid date, blank text", kv::Currency(), QStringLiteral("31-02-2010"), QStringLiteral("   "),
         "INSERT INTO [T2] ([B], [K]) VALUES (NULL, 'B-7')"},
        {"apostrophe doubled", kv::Currency(), QString(), QStringLiteral("O'Neil"), "INSERT INTO [T2] ([B], [K]) VALUES ('O''Neil', 'B-7')"},
        {"blanks dropped, cut to NUM", kv::Currency(), QString(), QStringLiteral("  ABCDEFGHIJKLMN "),
         "INSERT INTO [T2] ([B], [K]) VALUES ('ABCDEFGHIJ', 'B-7')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kv::CollectionPtr valores = ejemplo(f.objetos);
        const gobj::Instancia ej = valores->collection(QStringLiteral("EJ"));
        f.objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("A"), c.a, ej);
        f.objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("D"), c.d, ej);
        f.objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("B"), c.b, ej);
        kv::Collection sentencias;
        ASSERT_TRUE(f.sql.booGenerarINSERT(QStringLiteral("EJEMPLO"), *valores, f.objetos, sentencias));
        // A zero amount is written as NULL, not as 0.00, and so is a date that is empty or does
        // not exist, such as 31-02-2010. Neither makes the request fail.
        EXPECT_EQ(sentencias.text(1), QStringLiteral("INSERT INTO [T1] ([A], [D], [K]) VALUES (NULL, NULL, 'B-7')"));
        // B is trimmed before it is cut: of the 14 letters in the last case the first ten remain.
        // Cutting first would spend two places on the leading blanks and leave ABCDEFGH.
        EXPECT_EQ(sentencias.text(2), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(Generacion, EmptyKeyMakesUpdateAndDeleteFail)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    // Blanks instead of an empty text: a key counts as empty once trimmed.
    const kv::CollectionPtr valores = ejemplo(f.objetos, QStringLiteral("  "));
    struct Case {
        const char* name;
        bool (gsql::clsGestorConexSQL::*gen)(const QString&, const kv::Collection&, gobj::clsgestorObjetos&, kv::Collection&);
        const char* title;
    } cases[] = {
        {"UPDATE", &gsql::clsGestorConexSQL::booGenerarUPDATE, "Generar Update"},
        {"DELETE", &gsql::clsGestorConexSQL::booGenerarDELETE, "Generar Delete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvtest::boxes().clear();
        kv::Collection sentencias;
        EXPECT_FALSE((f.sql.*c.gen)(QStringLiteral("EJEMPLO"), *valores, f.objetos, sentencias));
        // K is the key of both tables, yet there is no statement and a single box: the request
        // stops at the first failure.
        EXPECT_EQ(sentencias.count(), 0);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(kvtest::boxes().last().style, 64);
    }
    // SELECT is still built: its empty key simply matches no row.
    kv::Collection sentencias;
    ASSERT_TRUE(f.sql.booGenerarSELECT(QStringLiteral("EJEMPLO"), *valores, f.objetos, sentencias));
    // In SQL a comparison with NULL is never true, not even for a row whose K is NULL.
    EXPECT_EQ(sentencias.text(1), QStringLiteral("SELECT [A], [D], [K] FROM [T1] WHERE [K]=NULL"));
}

// V is a number column filled from a text property, and its value enters the statement without
// quotes. The whole text must therefore be a number: in "1 OR 1=1" the rest would be read as SQL.
// An empty text gives NULL, and a decimal comma is refused.
TEST(Generacion, NumberColumnTakesOnlyNumbers)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    struct Case {
        const char* text;
        bool ok;
        const char* statement;
    } cases[] = {
        {"42", true, "INSERT INTO [T3] ([K], [V]) VALUES ('B-7', 42)"},
        {"-3.25", true, "INSERT INTO [T3] ([K], [V]) VALUES ('B-7', -3.25)"},
        {"", true, "INSERT INTO [T3] ([K], [V]) VALUES ('B-7', NULL)"},
        {"1); DELETE FROM T3", false, ""},
        {"1 OR 1=1", false, ""},
        {"12,5", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kvtest::boxes().clear();
        const kv::CollectionPtr valores = ejemplo(f.objetos);
        f.objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("TEXTO_NUM"), QString::fromUtf8(c.text),
                               valores->collection(QStringLiteral("EJ")));
        kv::Collection sentencias;
        EXPECT_EQ(f.sql.booGenerarINSERT(QStringLiteral("NUMERO_TEXTO"), *valores, f.objetos, sentencias), c.ok);
        if (c.ok) {
            EXPECT_EQ(texts(sentencias), QStringList{QString::fromUtf8(c.statement)});
            EXPECT_EQ(kvtest::boxes().count(), 0);
        } else {
            EXPECT_EQ(sentencias.count(), 0);
            ASSERT_EQ(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar Insert"));
        }
    }
}

TEST(Generacion, FailuresOfRequests)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    const kv::CollectionPtr valores = ejemplo(f.objetos);
    // Both requests share this collection: text(1) below is the second one's statement only
    // because the refused one added nothing.
    kv::Collection sentencias;
    // Statement requests look the name up as passed: blanks are not trimmed.
    EXPECT_FALSE(f.sql.booGenerarINSERT(QStringLiteral(" EJEMPLO"), *valores, f.objetos, sentencias));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar SQL"));
    EXPECT_EQ(sentencias.count(), 0);

    // The values lack the object: "strValorBAS", then the value is taken as empty.
    kvtest::boxes().clear();
    kv::Collection sinObjeto;
    // INSERT does not refuse an empty key as UPDATE and DELETE do, so it succeeds with NULL even
    // in K. A true result does not mean that no box was shown.
    ASSERT_TRUE(f.sql.booGenerarINSERT(QStringLiteral("UNA_TABLA"), sinObjeto, f.objetos, sentencias));
    EXPECT_EQ(sentencias.text(1), QStringLiteral("INSERT INTO [T1] ([A], [D], [K]) VALUES (NULL, NULL, NULL)"));
    EXPECT_GE(kvtest::boxes().count(), 3);
    EXPECT_EQ(kvtest::boxes().boxes().first().title, QStringLiteral("strValorBAS"));
}

// Lists grown in place follow the list rule: both sides trimmed, an empty element adds nothing,
// the separator only between elements; the text before the list is left alone.
TEST(Generacion, ListsGrownInPlaceFollowTheListRule)
{
    struct Caso {
        const char* lista;
        const char* elemento;
        const char* separador;
        const char* resultado;
    };
    // Only the outer blanks go: "  'x '  " keeps the one before its closing quote. A list of
    // blanks counts as empty, so no separator precedes its first element.
    const Caso casos[] = {
        { "", "[A]", ", ", "[A]" },
        { "[A]", "[B]", ", ", "[A], [B]" },
        { "[A]", "   ", ", ", "[A]" },
        { "[A]", "", " AND ", "[A]" },
        { "  [A]  ", "  'x '  ", " AND ", "[A] AND 'x '" },
        { "   ", " [B]", ", ", "[B]" },
        { "[A]", "NULL", " · ", "[A] · NULL" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elemento);
        const QString lista = QString::fromUtf8(c.lista);
        const QString elemento = QString::fromUtf8(c.elemento);
        const QString separador = QString::fromUtf8(c.separador);
        EXPECT_EQ(gsql::clsConexionTabla::strAgregarALista(lista, elemento, separador), QString::fromUtf8(c.resultado));
        // In place, after a fixed head: the same list follows the head.
        QString texto = QStringLiteral("VALUES (") + vb::Trim(lista);
        // 8 is the length of "VALUES (", where the list starts. It lets an empty list be
        // recognised behind the head: with a list of blanks the text ends at 8, and [B] is added
        // without a separator.
        gsql::clsConexionTabla::AgregarALista(texto, 8, elemento, separador);
        EXPECT_EQ(texto, QStringLiteral("VALUES (") + QString::fromUtf8(c.resultado));
    }
}

// Quoting doubles every apostrophe wherever it stands and keeps every other character.
TEST(Generacion, QuotedTextsDoubleEveryApostrophe)
{
    const char* const textos[] = { "", "'", "''", "'A", "A'", "A''B'C", "IÑIGO", "sin comillas", "' OR '1'='1" };
    for (const char* t : textos) {
        const QString v = QString::fromUtf8(t);
        // The expected text is built without the tested function. QString::replace changes the
        // string it is called on, hence the copy of v. In A''B'C three apostrophes become six,
        // giving 'A''''B''C' with the outer quotes.
        EXPECT_EQ(dao::quoteText(v), QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''"))
                                         + QLatin1Char('\''))
            << t;
    }
}

// Values without the object: every column of it reports its own lookup, in every kind of request.
TEST(Generacion, EveryColumnOfAMissingObjectReportsItsLookup)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    struct Caso {
        const char* nombre;
        bool (gsql::clsGestorConexSQL::*pedir)(const QString&, const kv::Collection&, gobj::clsgestorObjetos&,
            kv::Collection&);
        // How many column values the statement needs. INSERT writes A, D and K; UPDATE sets A and
        // D and compares K; SELECT and DELETE need only K, because SELECT merely names the other
        // columns.
        int cajas;
    };
    const Caso casos[] = {
        { "INSERT", &gsql::clsGestorConexSQL::booGenerarINSERT, 3 },
        { "UPDATE", &gsql::clsGestorConexSQL::booGenerarUPDATE, 3 },
        { "SELECT", &gsql::clsGestorConexSQL::booGenerarSELECT, 1 },
        { "DELETE", &gsql::clsGestorConexSQL::booGenerarDELETE, 1 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        kv::Collection sinObjeto;
        kv::Collection sentencias;
        (void)(f.sql.*c.pedir)(QStringLiteral("UNA_TABLA"), sinObjeto, f.objetos, sentencias);
        int cajas = 0;
        // Counted by title, because UPDATE and DELETE also refuse an empty key with a box of their
        // own.
        for (const auto& b : kvtest::boxes().boxes())
            cajas += b.title == QStringLiteral("strValorBAS") ? 1 : 0;
        EXPECT_EQ(cajas, c.cajas);
    }
}
