// Instances through INSERT, execution, SELECT and back into instances; lookup lists.
#include "SqlFixture.h"

#include <gtest/gtest.h>

using sqltest::Loaded;

namespace {

using sqltest::kReg;
const QString& kConexionIdaYVuelta = sqltest::kConexionRegistro;

using sqltest::rellenar;
using sqltest::Valores;

// Writes the instance, reads it back through SELECT and booBAS_MEM.
gobj::Instancia idaYVuelta(Loaded& f, const gobj::Instancia& original)
{
    kv::Collection datos, inserts, selects, filas;
    datos.add(original, kReg);
    // The checks in this helper are EXPECT because the ASSERT macros return without a value and so
    // only compile in functions returning void. After a failure the helper therefore carries on.
    EXPECT_TRUE(f.sql.booGenerarINSERT(kConexionIdaYVuelta, datos, f.objetos, inserts));
    EXPECT_TRUE(f.escritura.booEjecutarSQL(inserts.text(1), true, true)) << inserts.text(1).toStdString();
    EXPECT_TRUE(f.sql.booGenerarSELECT(kConexionIdaYVuelta, datos, f.objetos, selects));
    EXPECT_TRUE(f.escritura.booRecuperarDatosSQL(selects.text(1), filas));
    EXPECT_EQ(filas.count(), 1);
    // A new instance receives the row, so a value that was not read back cannot pass for the
    // original's. destino holds this same instance, which is how the load fills leida.
    const gobj::Instancia leida = sqltest::instancia(f.objetos, kReg);
    kv::Collection destino;
    destino.add(leida, kReg);
    // A failed count above does not stop the function, so the first row is asked for only if there
    // is one.
    if (filas.count() > 0) {
        // Blanks and lower case in the name are accepted here, whereas the statement requests do
        // not trim it.
        EXPECT_TRUE(f.sql.booBAS_MEM(QStringLiteral(" datos_registro "), *filas.collection(1), destino, f.objetos));
    }
    return leida;
}

} // namespace

TEST(IdaYVuelta, EveryMemoryTypeComesBackEqual)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    // The five amounts fill IMP0 to IMP4, which keep 0 to 4 decimals. Each amount fits its column,
    // so rounding cannot cause a difference. The last case has zeros and empty texts, which must
    // come back as the same values after being stored as NULL.
    const Valores casos[] = {
        {1, {"12345", "-7.5", "1500.25", "0.125", "12345678901.2345"}, 123456789, true, "O'Neil Ñúñez, «Àlex»", "31-12-2010"},
        {2, {"1", "0.1", "0.3", "-0.001", "0.0001"}, -42, false, "x'); DELETE FROM REGISTRO; --", "01-01-2010"},
        {3, {"0", "0", "0", "0", "0"}, 0, false, "", ""},
    };
    for (const Valores& v : casos) {
        SCOPED_TRACE(v.id);
        const gobj::Instancia original = rellenar(f, v);
        const gobj::Instancia leida = idaYVuelta(f, original);
        ASSERT_EQ(leida->count(), original->count());
        for (int i = 1; i <= original->count(); ++i) {
            SCOPED_TRACE(original->keyAt(i).toStdString());
            // Values are paired by property name, so a different order of properties would not
            // fail here. The equal counts checked before rule out extra or lacking ones.
            EXPECT_EQ(leida->item(original->keyAt(i)), original->item(i));
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The text with an apostrophe and a statement in it stayed a value: every row is there.
    kv::Collection filas;
    ASSERT_TRUE(f.escritura.booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE FROM REGISTRO ORDER BY ID"), filas));
    ASSERT_EQ(filas.count(), 3);
    // Ordered by ID, the second row is the case with ID 2, and NOMBRE is the only column read.
    EXPECT_EQ(filas.collection(2)->text(1), QStringLiteral("x'); DELETE FROM REGISTRO; --"));
}

// Texts are matched to columns by position, not by name. The first case has eleven texts for ten
// columns, and the surplus one is ignored; too few texts make the load fail.
TEST(IdaYVuelta, StoredTextsIntoMemoryTypes)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    // Row texts in column order: FECHA, ID, IMP0..IMP4, MARCA, NOMBRE, NUMERO, and one extra.
    struct Case {
        const char* name;
        QStringList fila;
        const char* marca;
        const char* fecha;
    } cases[] = {
        {"lower-case s", {QStringLiteral("2010-12-31"), QStringLiteral("5"), QString(), QString(), QString(), QString(), QString(),
                          QStringLiteral("s"), QStringLiteral("N"), QString(), QStringLiteral("sobra")}, "true", "31-12-2010"},
        {"1 is not S", {QString(), QStringLiteral("5"), QString(), QString(), QString(), QString(), QString(),
                        QStringLiteral("1"), QString(), QString()}, "false", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fila = kv::Collection::create();
        for (const QString& t : c.fila)
            fila->add(t);
        const gobj::Instancia leida = sqltest::instancia(f.objetos, kReg);
        kv::Collection destino;
        destino.add(leida, kReg);
        ASSERT_TRUE(f.sql.booBAS_MEM(kConexionIdaYVuelta, *fila, destino, f.objetos));
        // Only S, in either case, means true, so a stored 1 loads as false.
        EXPECT_EQ(leida->item(QStringLiteral("MARCA")).toBool(), std::string(c.marca) == "true");
        EXPECT_EQ(leida->item(QStringLiteral("FECHA")).toString(), QString::fromUtf8(c.fecha));
        // Empty texts load as zero in amounts and numbers, without a box.
        EXPECT_EQ(leida->item(QStringLiteral("IMP2")).toCurrency(), kv::Currency());
        EXPECT_EQ(leida->item(QStringLiteral("NUMERO")).toLong(), 0);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A short row, a missing target object and a two-table connection fail.
    auto corta = kv::Collection::create();
    // One text for ten columns: FECHA is loaded, and the load then fails for lack of the rest. A
    // failed load can thus leave the target partly changed.
    corta->add(QStringLiteral("2010-12-31"));
    const gobj::Instancia leida = sqltest::instancia(f.objetos, kReg);
    kv::Collection destino, vacio;
    destino.add(leida, kReg);
    EXPECT_FALSE(f.sql.booBAS_MEM(kConexionIdaYVuelta, *corta, destino, f.objetos));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("BAS->MEM"));
    EXPECT_EQ(leida->item(QStringLiteral("FECHA")).toString(), QStringLiteral("31-12-2010"));  // leading columns mapped
    EXPECT_FALSE(f.sql.booBAS_MEM(kConexionIdaYVuelta, *corta, vacio, f.objetos));
    // The failed loads above left boxes behind, and the count below must cover the next request
    // alone.
    kvtest::boxes().clear();
    EXPECT_FALSE(f.sql.booBAS_MEM(QStringLiteral("EJEMPLO"), *corta, destino, f.objetos));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Desarrollo"));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."));
}

TEST(ListasCodigos, LoadInBothLanguagesInCodeOrder)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    // Both lists go into this one collection, each under the name passed for it, so the second
    // load must not disturb the first.
    kv::Collection listas;
    ASSERT_TRUE(f.lectura.booAgregarLista(QStringLiteral("MESES"), QStringLiteral("CODIGO"), false, QStringLiteral("TXT_CAS"),
                                          QStringLiteral("TXT_EUS"), QStringLiteral("ORDEN"), QStringLiteral("LISTA_MESES"), listas));
    ASSERT_TRUE(f.lectura.booAgregarLista(QStringLiteral("PROVINCIAS"), QStringLiteral("CODIGO"), true, QStringLiteral("TXT_CAS"),
                                          QStringLiteral("TXT_EUS"), QStringLiteral("ORDEN"), QStringLiteral("LISTA_PROVINCIAS"), listas));
    struct Case {
        const char* lista;
        int posicion;
        const char* clave;
        const char* codigo;
        const char* cas;
        const char* eus;
    } cases[] = {
        {"MESES", 1, "K_01", "01", "Enero", "Urtarrila"},
        {"MESES", 3, "K_03", "03", "Marzo", "Martxoa"},
        {"PROVINCIAS", 1, "K_1", "1", "Álava", "Araba"},
        {"PROVINCIAS", 3, "K_48", "48", "Orbania", "Orbania"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lista) + " " + c.clave);
        const kv::CollectionPtr lista = listas.collection(QString::fromUtf8(c.lista));
        // The position checks the order and the key checks the name, which is "K_" followed by the
        // code as stored: "01" gives K_01 and "1" gives K_1. Code 48 stands third, so a position
        // cannot be worked out from its code.
        EXPECT_EQ(lista->keyAt(c.posicion), QString::fromUtf8(c.clave));
        const kv::CollectionPtr e = lista->collection(QString::fromUtf8(c.clave));
        EXPECT_EQ(e->text(QStringLiteral("CODIGO")), QString::fromUtf8(c.codigo));
        EXPECT_EQ(e->text(QStringLiteral("DES_CAS")), QString::fromUtf8(c.cas));
        EXPECT_EQ(e->text(QStringLiteral("DES_EUS")), QString::fromUtf8(c.eus));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
