// The shipped connections through the SQL manager: the write template passes the design check
// the program runs at start-up, and the statements generated from the connections for a whole
// declaration (submitter, filer, declared party, rental) are accepted by a copy of the template
// and read back into the same values.
#include "DataFixture.h"
#include "TestSupport.h"

#include "clsGestorConexSQL.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

std::string shownBoxes()
{
    // Empty when no box was shown, so it can be appended to any assertion message.
    QStringList out;
    for (const auto& b : kvtest::boxes().boxes())
        out << b.title + ": " + b.text;
    return out.join(" | ").toStdString();
}

// The read database supplies the object definitions and the connections; each test makes its own
// writable copies of the template and runs the generated statements on those.
class SqlManagerOnShippedData : public ::testing::Test {
protected:
    // The connection has to be open before the other two loads, which both read from it. The last
    // check makes sure that boxes counted in a test were shown by that test.
    void SetUp() override
    {
        ASSERT_TRUE(m_lectura.booConectar(datatest::builtDatabase("TERCIOR10.MDB"), false, true)) << shownBoxes();
        ASSERT_TRUE(m_objetos.booCargarGestorObjetos(m_lectura.Dtb(), "OBJETOS")) << shownBoxes();
        ASSERT_TRUE(m_sql.booCargarConexiones(m_lectura)) << shownBoxes();
        ASSERT_TRUE(kvtest::boxes().boxes().empty()) << shownBoxes();
    }

    // A copy of the write template, as the program makes the work database from it.
    QString templateCopy(const QString& name)
    {
        // The caller picks the name, so one test can hold several copies side by side. It must be
        // new within the test, as QFile::copy does not overwrite an existing file.
        const QString path = m_dir.file(name);
        // EXPECT and not ASSERT, because a GoogleTest ASSERT cannot be used in a function that
        // returns a value; callers assert on the connection they open next.
        EXPECT_TRUE(QFile::copy(datatest::builtDatabase("TERCIOW10VB.MDB"), path));
        // QFile::copy takes over the permissions of its source, so a copy of a read-only template
        // would refuse the inserts without this.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    gobj::Instancia instance(const QString& object, const std::map<QString, kv::Variant>& values)
    {
        auto inst = kv::Collection::create();
        // The defaults come first and the given values overwrite them; an empty map yields an
        // instance with nothing but defaults.
        m_objetos.booCrearObjeto(object, inst);
        for (const auto& [property, value] : values)
            m_objetos.AsignarValor(object, property, value, inst);
        return inst;
    }

    kvtest::TempDir m_dir;
    gbd::clsInterfazAlmacDAO36 m_lectura;
    // Handed to every call that generates SQL or reads a row back, so the same definitions serve
    // both directions.
    gobj::clsgestorObjetos m_objetos;
    gsql::clsGestorConexSQL m_sql;
};

kv::Variant amount(const char* text)
{
    // The text must parse, since the result is dereferenced directly; a leading minus sign is
    // accepted, as in "-1234.56".
    return kv::Variant(*kv::Currency::parse(QString::fromUtf8(text)));
}

} // namespace

TEST_F(SqlManagerOnShippedData, WriteTemplatePassesTheDesignCheckAndAMissingColumnIsNamed)
{
    // Eight record connections and the two grid connections.
    EXPECT_EQ(m_sql.lngNumConexiones(), 10);
    gbd::clsInterfazAlmacDAO36 escritura;
    ASSERT_TRUE(escritura.booConectar(templateCopy("TERCIOW10.MDB"), false, false));
    kv::Collection diseno;
    // Fills diseno with the tables and columns the connections expect; the check then compares a
    // database with it.
    m_sql.DisenoBaseDatos(diseno);
    EXPECT_GE(diseno.count(), 10);
    EXPECT_TRUE(escritura.booValidarDisenoBaseDatos(diseno));
    EXPECT_TRUE(kvtest::boxes().boxes().empty()) << shownBoxes();

    // The same check against a work database that lost a mapped column names that column.
    const QString otra = templateCopy("SIN_COLUMNA.MDB");
    {
        // The block ends this direct connection before the copy is opened again through the
        // storage interface.
        datatest::Db db(otra, true);
        ASSERT_EQ(db.exec("ALTER TABLE ARRENDAMIENTO DROP COLUMN COMPLEMENTO"), SQLITE_OK);
    }
    gbd::clsInterfazAlmacDAO36 mala;
    ASSERT_TRUE(mala.booConectar(otra, false, false));
    m_sql.DisenoBaseDatos(diseno);
    EXPECT_FALSE(mala.booValidarDisenoBaseDatos(diseno));
    // Exactly one box, for the one dropped column. The count relies on the valid template having
    // shown none just before.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("No existe el campo '[COMPLEMENTO]' en la Tabla '[ARRENDAMIENTO]' de la base de datos."));
}

TEST_F(SqlManagerOnShippedData, ADeclarationIsStoredThroughItsConnectionsAndReadBack)
{
    gbd::clsInterfazAlmacDAO36 escritura;
    ASSERT_TRUE(escritura.booConectar(templateCopy("TERCIOW10.MDB"), false, false));

    // The accented names in these records have to survive both the generated statement and the
    // reading back.
    const auto presentador = instance("PRESENTADOR", {
        {"NIF", "A48001234"}, {"NOMBRE", "EMPRESA UNO SA"},
        {"SIGLAS", "CL"}, {"VIA", "MAYOR"}, {"NUMERO", "5"}, {"MUNICIPIO", "ORVALIA"},
        {"PROVINCIA", "ORVALIA"}, {"PROVINCIA_COD", std::int32_t(48)}, {"CP", "48001"},
        {"TIPO_CONTACTO", "O"}, {"NOM_CONTACTO", "LÓPEZ ARANA ANE"}, {"TEL_CONTACTO", "944000000"}});
    // Submitter, filer and party have three different NIFs, because each gets a row in the persons
    // table, where a NIF may occur only once.
    const auto declarante = instance("DECLARANTE", {
        {"NIF", "B48005678"}, {"NOMBRE", "TALLERES DOS SL"}, {"NOM_CONTACTO", "IBÁÑEZ URIA MIREN"},
        {"TEL_CONTACTO", "944111111"}, {"TIPO_CONTACTO", "D"}});
    // The negative amount with cents checks that sign and decimals survive being written into SQL
    // text and read back.
    const auto declarado = instance("DECLARADO", {
        {"COD_OPER", std::int32_t(7)}, {"NIF", "12345678Z"}, {"COD_REP", "0"}, {"NOMBRE", "GARCÍA LÓPEZ ANA"},
        {"PROVINCIA_PAIS_COD", "48"}, {"PROVINCIA_PAIS", "ORVALIA"}, {"CLAVE_OPER", "B"},
        {"TIPO_OPER", "A"}, {"IMPORTE_OPER", amount("-1234.56")}});
    const auto arrendamiento = instance("ARRENDAMIENTO", {
        {"COD_ARREN", std::int32_t(3)}, {"IMPORTE_OPER", amount("1200.00")}, {"SITUACION", std::int32_t(1)},
        {"REFERENCIA_CAT", "1234567AB1234C0001DE"}, {"TIPO_VIA", "CALLE"}, {"VIA", "NUEVA"},
        {"COMPLEMENTO", "LOCAL 2"}, {"PROVINCIA_COD", std::int32_t(28)}, {"CP", "28001"}});

    // The keys are the object names; the read-back below fetches the originals by them and fills
    // destino under the same ones.
    kv::Collection datos;
    datos.add(presentador, "PRESENTADOR");
    datos.add(declarante, "DECLARANTE");
    datos.add(declarado, "DECLARADO");
    datos.add(arrendamiento, "ARRENDAMIENTO");

    // Insert order of the record classes: person row before role row, parents before children.
    const char* connections[] = {"DATOS_PERSONA_PRESENTADOR", "DATOS_PRESENTADOR",
                                 "DATOS_PERSONA_DECLARANTE",  "DATOS_DECLARANTE",
                                 "DATOS_PERSONA_DECLARADO",   "DATOS_DECLARADO",
                                 "DATOS_ARRENDAMIENTO"};
    for (const char* conexion : connections) {
        SCOPED_TRACE(conexion);
        // Fresh for each connection, so that text(1) is the statement just generated; these
        // collections count from 1.
        kv::Collection sentencias;
        ASSERT_TRUE(m_sql.booGenerarINSERT(conexion, datos, m_objetos, sentencias)) << shownBoxes();
        ASSERT_EQ(sentencias.count(), 1);
        EXPECT_TRUE(escritura.booEjecutarSQL(sentencias.text(1), true, true)) << sentencias.text(1).toStdString()
                                                                                << shownBoxes();
    }

    // Every connection reads its row back into fresh instances with the same values.
    const std::pair<const char*, const char*> lecturas[] = {
        {"DATOS_PRESENTADOR", "PRESENTADOR"},   {"DATOS_DECLARANTE", "DECLARANTE"},
        {"DATOS_PERSONA_DECLARANTE", "DECLARANTE"}, {"DATOS_DECLARADO", "DECLARADO"},
        {"DATOS_PERSONA_DECLARADO", "DECLARADO"}, {"DATOS_ARRENDAMIENTO", "ARRENDAMIENTO"}};
    for (const auto& [conexion, objeto] : lecturas) {
        SCOPED_TRACE(conexion);
        kv::Collection selects, filas;
        // Generated from the same datos as the inserts, so the key values that select the row are
        // those of the original records.
        ASSERT_TRUE(m_sql.booGenerarSELECT(conexion, datos, m_objetos, selects)) << shownBoxes();
        ASSERT_TRUE(escritura.booRecuperarDatosSQL(selects.text(1), filas)) << selects.text(1).toStdString();
        // No row would mean that the condition misses the stored key, several that it does not
        // narrow down to one record.
        ASSERT_EQ(filas.count(), 1) << selects.text(1).toStdString();
        const gobj::Instancia original = datos.item(objeto).toObjectAs<kv::Collection>();
        // Starts from defaults only, so a set value such as COD_OPER 7 can only have come from the
        // row that was read.
        kv::Collection destino;
        destino.add(instance("PRESENTADOR", {}), "PRESENTADOR");
        destino.add(instance("DECLARANTE", {}), "DECLARANTE");
        destino.add(instance("DECLARADO", {}), "DECLARADO");
        destino.add(instance("ARRENDAMIENTO", {}), "ARRENDAMIENTO");
        ASSERT_TRUE(m_sql.booBAS_MEM(conexion, *filas.collection(1), destino, m_objetos)) << shownBoxes();
        const gobj::Instancia leida = destino.item(objeto).toObjectAs<kv::Collection>();
        // Only the properties the connection maps come back; those must be equal.
        int mapped = 0;
        // Positions run from 1 to count() inclusive. The read instance is looked up by property
        // name, so its own order does not matter.
        for (int i = 1; i <= original->count(); ++i) {
            const QString propiedad = original->keyAt(i);
            // An empty column name means that this connection does not map the property, so there
            // is nothing to compare.
            if (m_sql.strNombreCampoBas(conexion, objeto, propiedad).isEmpty())
                continue;
            ++mapped;
            SCOPED_TRACE(propiedad.toStdString());
            EXPECT_EQ(leida->item(propiedad), original->item(i));
        }
        // Without this, a connection that maps nothing would skip every property and pass with no
        // comparison made.
        EXPECT_GT(mapped, 0);
    }
    // Stands before the refused inserts below, so that only the successful storing and reading has
    // to be free of boxes.
    EXPECT_TRUE(kvtest::boxes().boxes().empty()) << shownBoxes();

    // The key of each role table refuses a second copy as a duplicate.
    for (const char* conexion : {"DATOS_DECLARANTE", "DATOS_DECLARADO", "DATOS_ARRENDAMIENTO"}) {
        SCOPED_TRACE(conexion);
        kv::Collection sentencias;
        // Generating still succeeds, as the same datos give the same statement again; only running
        // it must fail.
        ASSERT_TRUE(m_sql.booGenerarINSERT(conexion, datos, m_objetos, sentencias));
        EXPECT_FALSE(escritura.booEjecutarSQL(sentencias.text(1), false, false));
        // Tells a duplicate key apart from any other reason for the statement to fail.
        EXPECT_TRUE(escritura.booClaveDuplicada());
    }
}
