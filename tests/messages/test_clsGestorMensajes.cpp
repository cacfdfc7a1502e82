// Message manager: groups held whole, groups read on demand through the cache, failures.
#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGestorMensajes.h"
#include "core/Error.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

// These tests run the message manager on a database that Base builds from a SQL script in a
// temporary folder. They compare the texts returned, the message boxes shown and the number of
// queries on MENSAJES, which tells whether a text came from memory or from the database. Groups
// loaded whole answer without a query, and texts of other groups are read once and then cached.
// QueryCounter is attached after booInicializar, because it needs the open connection, so the
// loading queries are not counted. PrintTo makes gtest show a QString as quoted text when a
// comparison fails; it is global so that lookup finds it beside QString.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using gmen::clsGestorMensajes;

// The fixture database in a temporary folder, changed by the given statements.
struct Base {
    // Must come before path, whose initialiser uses it; members are initialised in the order they
    // are declared.
    kvtest::TempDir dir;
    QString path = dir.file(QStringLiteral("TERCIOR10.MDB"));
    // The changes run after the script, so they can drop or add to what it created.
    explicit Base(const QStringList& changes = {})
    {
        auto db = dao::Database::create(path);
        db->executeScript(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/mensajes.sql"))));
        for (const QString& change : changes)
            db->execute(change);
        // Closed here so that the manager opens the finished file through a connection of its own.
        db->close();
    }
};

// Counts the message queries run on the manager's database.
struct QueryCounter {
    int count = 0;
    // Registers the address of this counter with SQLite, so the object must stay in place while
    // statements run. The manager must already have its database open.
    void attach(const clsGestorMensajes& g)
    {
        sqlite3_trace_v2(g.dtbMensajes()->handle(), SQLITE_TRACE_STMT, &QueryCounter::onStatement, this);
    }
    // For a statement event SQLite passes the SQL text as the last argument. Matching its start
    // leaves other statements out, and also any query on a table with another name.
    static int onStatement(unsigned, void* self, void*, void* sql)
    {
        if (QString::fromUtf8(static_cast<const char*>(sql)).startsWith(QLatin1String("SELECT * FROM MENSAJES")))
            ++static_cast<QueryCounter*>(self)->count;
        return 0;
    }
};

// One "title|text" line for each recorded box, in order, so a single comparison checks the number,
// order and content of the boxes.
QStringList boxLines()
{
    QStringList lines;
    for (const auto& box : kvtest::boxes().boxes())
        lines << box.title + QLatin1Char('|') + box.text;
    return lines;
}

// A manager with CON as both its global and its local group. base is declared first, so the
// manager is destroyed before the temporary folder.
struct Iniciado {
    Base base;
    clsGestorMensajes g;
    Iniciado()
    {
        // The blanks and lower case are deliberate: both names must come out as "CON".
        EXPECT_TRUE(g.booInicializar(base.path, QStringLiteral(" con"), QStringLiteral("con ")));
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
};

} // namespace

TEST(GestorMensajes, NumberForm)
{
    // Pads the digits to six and puts the sign in front without counting it, so -12 gives
    // "-000012". Longer numbers are kept whole: 1234567 stays at seven digits.
    const struct {
        std::int32_t n;
        const char* form;
    } cases[] = {{12, "000012"}, {0, "000000"}, {-12, "-000012"}, {123456, "123456"}, {1234567, "1234567"}};
    for (const auto& c : cases)
        EXPECT_EQ(gmen::strFormaNumero(c.n), QString::fromUtf8(c.form));
}

TEST(GestorMensajes, GlobalGroupInBothLanguages)
{
    Iniciado i;
    auto& g = i.g;
    EXPECT_EQ(g.objTablaGlobal().strNombre(), QStringLiteral("CON"));
    EXPECT_EQ(g.objTablaLocal().strNombre(), QStringLiteral("CON"));
    const auto& textos = g.objTablaGlobal().colTextos();
    for (const char* key : {"K_000005_C", "K_000005_E", "K_000012_C", "K_1234567_C", "K_1234567_E", "K_-000003_E"})
        EXPECT_TRUE(textos->contains(QString::fromUtf8(key))) << key;
    // Four numbers (5, 12, 1234567 and -3) with one key for each of the two languages.
    EXPECT_EQ(textos->count(), 8);

    QueryCounter queries;
    queries.attach(g);
    // Group and language are matched without regard to case or outer blanks. "E" picks the Basque
    // text, while "C", the unknown "X" and an empty language give the Spanish one.
    const struct {
        const char* grupo;
        std::int32_t numero;
        const char* idioma;
        const char* text;
    } cases[] = {
        {" con ", 5, " e ", "Onartu"},
        {"CON", 5, "E", "Onartu"},
        {"CON", 5, "C", "Aceptar"},
        {"CON", 5, "X", "Aceptar"},
        {"con", 5, "", "Aceptar"},
        {"CON", 12, "e", "Utzi"},
        {"CON", 1234567, "C", "Número largo"},
        {"CON", -3, "E", "Negatiboa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grupo) + " " + c.idioma);
        EXPECT_EQ(g.strMensaje(QString::fromUtf8(c.grupo), c.numero, QString::fromUtf8(c.idioma)), QString::fromUtf8(c.text));
    }
    // All eight lookups were answered from the loaded group.
    EXPECT_EQ(queries.count, 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A number missing from a loaded group: exclamation box titled "Mensaje", empty text.
    EXPECT_EQ(g.strMensaje(QStringLiteral("CON"), 77, QStringLiteral("e")), QString());
    EXPECT_EQ(boxLines(), QStringList{"Mensaje|No se encuentra el mensaje número '77':'E' en la tabla 'CON'"});
    EXPECT_EQ(kvtest::boxes().last().style, 48);
    kvtest::boxes().clear();
    // Asked directly, the table reports the language as received, 'x', without the manager's
    // normalising.
    EXPECT_EQ(g.objTablaGlobal().strMensaje(78, QStringLiteral("x")), QString());
    EXPECT_EQ(boxLines(), QStringList{"Mensaje|No se encuentra el mensaje número '78':'x' en la tabla 'CON'"});
}

TEST(GestorMensajes, OtherGroupsAreReadOnceAndCached)
{
    Iniciado i;
    auto& g = i.g;
    QueryCounter queries;
    queries.attach(g);

    EXPECT_EQ(g.strMensaje(QStringLiteral("pan"), 14, QStringLiteral("C")), QStringLiteral("El declarado ya existe."));
    // The name is upper-cased before the key is built, so "PAN" finds the entry that "pan" stored
    // and the count stays at 1.
    EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 14, QStringLiteral("C")), QStringLiteral("El declarado ya existe."));
    EXPECT_EQ(queries.count, 1);
    EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 14, QStringLiteral("e")), QStringLiteral("Aitortua badago dagoeneko."));
    EXPECT_EQ(queries.count, 2); // the other language is another entry
    // Positions start at 1, with the oldest entry first.
    EXPECT_EQ(g.colMensajesLeidos()->keyAt(1), QStringLiteral("PAN_000014_C"));
    EXPECT_EQ(g.colMensajesLeidos()->text(1), QStringLiteral("El declarado ya existe."));

    // An empty text, a missing number and a missing group are not cached: read on every call.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 30, QStringLiteral("E")), QString());
        EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 999, QStringLiteral("C")), QString());
        EXPECT_EQ(g.strMensajeInmediato(QStringLiteral("NINGUNO"), 1, QStringLiteral("C")), QString());
    }
    // The 2 earlier queries plus 3 lookups in each of 2 rounds. These misses show no box, unlike a
    // number missing from a loaded group.
    EXPECT_EQ(queries.count, 8);
    EXPECT_EQ(g.colMensajesLeidos()->count(), 2);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Without mapping the language, the cache key keeps it; the Spanish column answers.
    EXPECT_EQ(g.strMensajeInmediato(QStringLiteral("grp"), 2, QStringLiteral(" x ")), QStringLiteral("Declarante"));
    EXPECT_TRUE(g.colMensajesLeidos()->contains(QStringLiteral("GRP_000002_X")));

    // A Null text is an error of the direct read: box, empty text, nothing cached.
    EXPECT_EQ(g.strMensajeInmediato(QStringLiteral("INM"), 31, QStringLiteral("E")), QString());
    EXPECT_EQ(boxLines(), QStringList{QStringLiteral("Mensaje Inmediato|") + vb::errorDescription(94)});
    EXPECT_FALSE(g.colMensajesLeidos()->contains(QStringLiteral("INM_000031_E")));
    // The same message still reads in Spanish: the Null in the Basque column affects that language
    // alone.
    EXPECT_EQ(g.strMensajeInmediato(QStringLiteral("INM"), 31, QStringLiteral("C")), QStringLiteral("Sin texto en euskera"));
}

TEST(GestorMensajes, FullCacheDropsItsOldestText)
{
    Iniciado i;
    auto& g = i.g;
    QueryCounter queries;
    queries.attach(g);
    // Stored first, so it is the oldest entry when the cache fills up.
    EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C")), QStringLiteral("El declarante ya existe"));
    // 499 more texts bring the cache to its limit of 500. ASSERT stops at the first wrong text
    // rather than reporting hundreds.
    for (int n = 1; n <= 499; ++n)
        ASSERT_EQ(g.strMensaje(QStringLiteral("LIS"), n, QStringLiteral("C")), QStringLiteral("Texto %1").arg(n));
    EXPECT_EQ(g.colMensajesLeidos()->count(), 500);
    EXPECT_EQ(queries.count, 500);

    // Still cached: no query.
    g.strMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C"));
    EXPECT_EQ(queries.count, 500);

    // The 501st text drops the oldest, PAN 9 (even though it was just used), which is then read again.
    EXPECT_EQ(g.strMensaje(QStringLiteral("LIS"), 500, QStringLiteral("C")), QStringLiteral("Texto 500"));
    EXPECT_EQ(queries.count, 501);
    EXPECT_EQ(g.colMensajesLeidos()->count(), 500);
    EXPECT_EQ(g.colMensajesLeidos()->keyAt(1), QStringLiteral("LIS_000001_C"));
    // Reading PAN 9 again adds it as the newest entry and pushes out LIS 1, so LIS 2 becomes the
    // oldest.
    EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C")), QStringLiteral("El declarante ya existe"));
    EXPECT_EQ(queries.count, 502);
    EXPECT_EQ(g.colMensajesLeidos()->keyAt(1), QStringLiteral("LIS_000002_C"));
    // LIS 2 is next in line to be dropped but still held, so the query count stays at 502.
    EXPECT_EQ(g.strMensaje(QStringLiteral("LIS"), 2, QStringLiteral("C")), QStringLiteral("Texto 2"));
    EXPECT_EQ(queries.count, 502);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(GestorMensajes, LocalGroup)
{
    Base base;
    clsGestorMensajes g;
    ASSERT_TRUE(g.booInicializar(base.path, QStringLiteral("CON"), QStringLiteral("PAN")));
    QueryCounter queries;
    queries.attach(g);
    // PAN is the local group here, so its text comes from memory although it is not the global
    // one.
    EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 9, QStringLiteral("E")), QStringLiteral("Aitorpen-egilea badago dagoeneko"));
    // A blank name is refused without a query, and the local group stays loaded.
    EXPECT_FALSE(g.booCargarTablaMensajes(QStringLiteral("  ")));
    // Once trimmed and upper-cased this is the group already held, so it is not read again.
    EXPECT_TRUE(g.booCargarTablaMensajes(QStringLiteral(" pan ")));
    EXPECT_EQ(queries.count, 0);
    EXPECT_EQ(g.objTablaLocal().strNombre(), QStringLiteral("PAN"));
    EXPECT_TRUE(g.booCargarTablaMensajes(QStringLiteral("grp")));
    // One query brings in the whole group; the lookup below adds none.
    EXPECT_EQ(queries.count, 1);
    EXPECT_EQ(g.objTablaLocal().strNombre(), QStringLiteral("GRP"));
    EXPECT_EQ(g.strMensaje(QStringLiteral("GRP"), 2, QStringLiteral("C")), QStringLiteral("Declarante"));
    EXPECT_EQ(queries.count, 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A group held as both tables is read into both and served by the global one.
    clsGestorMensajes h;
    // The same group under two spellings. Each table gets its own 8 entries, and asking to load it
    // again costs no query.
    ASSERT_TRUE(h.booInicializar(base.path, QStringLiteral("CON"), QStringLiteral("con")));
    EXPECT_EQ(h.objTablaGlobal().colTextos()->count(), 8);
    EXPECT_EQ(h.objTablaLocal().colTextos()->count(), 8);
    QueryCounter again;
    again.attach(h);
    EXPECT_TRUE(h.booCargarTablaMensajes(QStringLiteral("CON")));
    EXPECT_EQ(h.strMensaje(QStringLiteral("CON"), 12, QStringLiteral("C")), QStringLiteral("Cancelar"));
    EXPECT_EQ(again.count, 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(GestorMensajes, InitialisationFailures)
{
    // Error 457 is Visual Basic's duplicate key error. It is expected twice because a repeated
    // number collides on both its Spanish and its Basque key. A Null text gives a single error 94
    // box, and a missing table a single box with the engine's own description.
    const struct {
        const char* name;
        QStringList changes;
        const char* local;
        QStringList boxes; // "title|text"; "title|*" for the engine's description
        const char* servedText; // PAN 9 in Spanish after the failure ("" when nothing is served)
    } cases[] = {
        {"number twice", {}, "DUP",
         {QStringLiteral("Agregar Mensaje|") + vb::errorDescription(457), QStringLiteral("Agregar Mensaje|") + vb::errorDescription(457)},
         "El declarante ya existe"},
        {"Null text", {}, "NUL", {QStringLiteral("Cargar Tabla|") + vb::errorDescription(94)}, "El declarante ya existe"},
        {"table missing", {"DROP TABLE MENSAJES"}, "CON", {"Cargar Tabla|*"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // boxLines returns all recorded boxes, so those of the previous case must go first.
        kvtest::boxes().clear();
        Base base(c.changes);
        clsGestorMensajes g;
        EXPECT_FALSE(g.booInicializar(base.path, QStringLiteral("CON"), QString::fromUtf8(c.local)));
        const QStringList lines = boxLines();
        // Fatal on failure, since the loop below indexes both lists by the same position.
        ASSERT_EQ(lines.size(), c.boxes.size()) << lines.join(QLatin1Char('\n')).toStdString();
        for (int k = 0; k < lines.size(); ++k) {
            if (c.boxes[k].endsWith(QLatin1String("|*")))
                EXPECT_TRUE(lines[k].startsWith(c.boxes[k].chopped(1)));
            else
                EXPECT_EQ(lines[k], c.boxes[k]);
        }
        // A failed load does not close the database: PAN 9 is still read directly unless MENSAJES
        // itself is gone. It runs after the boxes were copied, so a box of its own cannot disturb
        // that comparison.
        EXPECT_EQ(g.strMensajeInmediato(QStringLiteral("PAN"), 9, QStringLiteral("C")), QString::fromUtf8(c.servedText));
    }

    // The rows that could be read are held: the first texts of a repeated number, the other rows.
    kvtest::boxes().clear();
    Base base;
    clsGestorMensajes dup;
    dup.booInicializar(base.path, QStringLiteral("CON"), QStringLiteral("DUP"));
    // The first text of the repeated number wins; the later one is rejected, not written over it.
    EXPECT_EQ(dup.strMensaje(QStringLiteral("DUP"), 1, QStringLiteral("E")), QStringLiteral("Lehena"));
    EXPECT_EQ(dup.strMensaje(QStringLiteral("DUP"), 2, QStringLiteral("C")), QStringLiteral("Dos"));
    clsGestorMensajes nul;
    nul.booInicializar(base.path, QStringLiteral("CON"), QStringLiteral("NUL"));
    EXPECT_EQ(nul.strMensaje(QStringLiteral("NUL"), 2, QStringLiteral("E")), QStringLiteral("Bi"));
    // Two entries are one number in both languages, so the row with the Null adds nothing to the
    // table.
    EXPECT_EQ(nul.objTablaLocal().colTextos()->count(), 2);

    // A database that cannot be opened.
    kvtest::boxes().clear();
    clsGestorMensajes sin;
    // No such file exists in the folder, and the manager reports that instead of creating it.
    EXPECT_FALSE(sin.booInicializar(base.dir.file(QStringLiteral("NO_EXISTE.MDB")), QStringLiteral("CON"),
                                    QStringLiteral("CON")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Conectar Servidor de Mensajes"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    // Asking without an open database is allowed and gives an empty text.
    EXPECT_EQ(sin.strMensajeInmediato(QStringLiteral("PAN"), 9, QStringLiteral("C")), QString());
}

TEST(GestorMensajes, ColumnAndTableNamesAreConfigurable)
{
    // Adds a second table with other column names beside MENSAJES, holding one message in CON and
    // one in PAN.
    Base base({"CREATE TABLE TEXTOS (GRUPO TEXT, NUM INTEGER, CAS TEXT, EUS TEXT)",
               "INSERT INTO TEXTOS VALUES ('CON', 1, 'Hola', 'Kaixo')",
               "INSERT INTO TEXTOS VALUES ('PAN', 2, 'Adiós', 'Agur')"});
    clsGestorMensajes g;
    // The defaults, checked before the setters replace them.
    EXPECT_EQ(g.strTabla(), QStringLiteral("MENSAJES"));
    EXPECT_EQ(g.strCampoObjeto(), QStringLiteral("OBJETO"));
    EXPECT_EQ(g.strCampoCodigo(), QStringLiteral("CODIGO"));
    EXPECT_EQ(g.strCampoCas(), QStringLiteral("TXT_CAS"));
    EXPECT_EQ(g.strCampoEus(), QStringLiteral("TXT_EUS"));
    // The names must be set before booInicializar, which already uses them to load the groups.
    g.setStrTabla(QStringLiteral("TEXTOS"));
    g.setStrCampoObjeto(QStringLiteral("GRUPO"));
    g.setStrCampoCodigo(QStringLiteral("NUM"));
    g.setStrCampoCas(QStringLiteral("CAS"));
    g.setStrCampoEus(QStringLiteral("EUS"));
    ASSERT_TRUE(g.booInicializar(base.path, QStringLiteral("CON"), QStringLiteral("CON")));
    EXPECT_EQ(g.strMensaje(QStringLiteral("CON"), 1, QStringLiteral("E")), QStringLiteral("Kaixo"));
    // PAN is not a loaded group, so this covers the direct read with the new names, while the CON
    // lookup above covers the load.
    EXPECT_EQ(g.strMensaje(QStringLiteral("PAN"), 2, QStringLiteral("C")), QStringLiteral("Adiós"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
