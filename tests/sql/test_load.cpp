// Loading connections from INTERFACES_BAS and the expected design of the write database.
#include "SqlFixture.h"

#include <gtest/gtest.h>

using sqltest::Loaded;

namespace {

QStringList designTexts(const kv::Collection& lista)
{
    QStringList out;
    for (int i = 1; i <= lista.count(); ++i) {
        const kv::CollectionPtr e = lista.collection(i);
        out.append(e->text(QStringLiteral("TABLA")) + QLatin1Char(':') + sqltest::texts(*e->collection(QStringLiteral("CAMPOS"))).join(QLatin1Char(',')));
    }
    return out;
}

} // namespace

TEST(Carga, ConnectionsTablesAndColumnsInOrder)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(f.sql.lngNumConexiones(), 4);
    kv::Collection lista;
    lista.add(QStringLiteral("previo"));
    f.sql.DisenoBaseDatos(lista);
    EXPECT_EQ(designTexts(lista), (QStringList{
        QStringLiteral("[REGISTRO]:[FECHA],[ID],[IMP0],[IMP1],[IMP2],[IMP3],[IMP4],[MARCA],[NOMBRE],[NUMERO]"),
        QStringLiteral("[T1]:[A],[D],[K]"),
        QStringLiteral("[T2]:[B],[K]"),
        QStringLiteral("[T3]:[K],[V]"),
        QStringLiteral("[T1]:[A],[D],[K]"),  // a table two connections use is listed twice
    }));

    // Lookup of a column: first table only, exact names.
    EXPECT_EQ(f.sql.strNombreCampoBas(QStringLiteral("EJEMPLO"), QStringLiteral("EJ"), QStringLiteral("D")), QStringLiteral("D"));
    EXPECT_EQ(f.sql.strNombreCampoBas(QStringLiteral("EJEMPLO"), QStringLiteral("EJ"), QStringLiteral("B")), QString());
    EXPECT_EQ(f.sql.strNombreCampoBas(QStringLiteral("EJEMPLO"), QStringLiteral("ej"), QStringLiteral("d")), QString());
    EXPECT_EQ(f.sql.strNombreCampoBas(QStringLiteral("NINGUNA"), QStringLiteral("EJ"), QStringLiteral("D")), QString());

    // Tables left out of the design, by trimmed upper-cased name.
    f.sql.colTablasExternas()->add(QStringLiteral(" t1"));
    f.sql.DisenoBaseDatos(lista);
    EXPECT_EQ(lista.count(), 3);
}

TEST(Carga, KeyMarksAndLiteralKinds)
{
    // ' s ' marks a key, 'SI' and '' do not; ' fec ' and 'txt' are accepted kinds.
    Loaded f;
    ASSERT_TRUE(f.ok);
    const gobj::Instancia ej = sqltest::instancia(f.objetos, QStringLiteral("EJ"));
    f.objetos.AsignarValor(QStringLiteral("EJ"), QStringLiteral("K"), QStringLiteral("X"), ej);
    kv::Collection valores, sentencias;
    valores.add(ej, QStringLiteral("EJ"));
    ASSERT_TRUE(f.sql.booGenerarDELETE(QStringLiteral("EJEMPLO"), valores, f.objetos, sentencias));
    EXPECT_EQ(sentencias.text(1), QStringLiteral("DELETE FROM [T1] WHERE [K]='X'"));
}

TEST(Carga, RefusedRowsStopTheLoad)
{
    struct Case {
        const char* name;
        const char* extra;
        const char* title;
        const char* text;  // "" when the text is the error's description
        int loaded;        // connections that stay loaded
    } cases[] = {
        {"unknown literal kind", "INSERT INTO INTERFACES_BAS VALUES ('MALA', 'T9', 'X', 'N', 'EJ', 'A', 'DATE');",
         "Carga de Campo", "Tipo de campo de conexión incorrecto: MALA,T9,X de tipo 'DATE'", 2},
        {"column twice in one table", "INSERT INTO INTERFACES_BAS VALUES ('EJEMPLO', 'T2', 'b', 'N', 'EJ', 'N', 'NUM');",
         "Cargar Tabla", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvtest::boxes().clear();
        Loaded f(QString::fromUtf8(c.extra));
        EXPECT_FALSE(f.ok);
        ASSERT_GE(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().boxes().first().title, QString::fromUtf8(c.title));
        if (*c.text) {
            EXPECT_EQ(kvtest::boxes().boxes().first().text, QString::fromUtf8(c.text));
        }
        EXPECT_EQ(f.sql.lngNumConexiones(), c.loaded);
    }
    // A definitions table without rows loads with no connection; requests then fail.
    kvtest::boxes().clear();
    Loaded vacia(QStringLiteral("DELETE FROM INTERFACES_BAS;"));
    EXPECT_TRUE(vacia.ok);
    EXPECT_EQ(vacia.sql.lngNumConexiones(), 0);
    kv::Collection lista, sentencias, valores;
    lista.add(QStringLiteral("previo"));
    vacia.sql.DisenoBaseDatos(lista);
    EXPECT_EQ(lista.count(), 0);
    EXPECT_FALSE(vacia.sql.booGenerarINSERT(QStringLiteral("EJEMPLO"), valores, vacia.objetos, sentencias));
    // A missing definitions table: the read fails and so does the load.
    kvtest::boxes().clear();
    Loaded sinTabla(QStringLiteral("DROP TABLE INTERFACES_BAS;"));
    EXPECT_FALSE(sinTabla.ok);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta SQL"));
}

TEST(Carga, DesignMatchesTheWriteDatabaseAndNamesAMissingColumn)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    kv::Collection diseno;
    f.sql.DisenoBaseDatos(diseno);
    EXPECT_TRUE(f.escritura.booValidarDisenoBaseDatos(diseno));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The same design against a write database that lacks a column.
    const QString otra = sqltest::buildDatabase(f.dir, QStringLiteral("escritura"), QStringLiteral(
        "DROP TABLE T2; CREATE TABLE T2 (K TEXT PRIMARY KEY);"), QStringLiteral("SIN_B"));
    gbd::clsInterfazAlmacDAO36 mala;
    ASSERT_TRUE(mala.booConectar(otra, false, true));
    f.sql.DisenoBaseDatos(diseno);
    EXPECT_FALSE(mala.booValidarDisenoBaseDatos(diseno));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No existe el campo '[B]' en la Tabla '[T2]' de la base de datos."));
}
