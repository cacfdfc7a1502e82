// The four lists of the program over the shipped databases: each configures from the read
// database, its query runs on the write database with the host's filter and default order, and
// it offers the key fields and row fields its window relies on, captioned in both languages.
#include "ListaFixture.h"

#include <QFile>

namespace listtest {
namespace {

using listctl::NucleoLista;

TEST(ListasPrograma, ConfigureAndRunOnTheShippedDatabases)
{
    const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
    kvtest::TempDir dir;
    // The lists write to a copy in the temporary directory, so the shipped database stays as it
    // was.
    const QString escritura = dir.file(QStringLiteral("TERCIOW10.MDB"));
    ASSERT_TRUE(QFile::copy(bin + QStringLiteral("TERCIOW10VB.MDB"), escritura));
    // QFile::copy carries over the permissions of its source, so a read-only shipped file would
    // give a copy that cannot be opened for writing.
    QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
    const dao::DatabasePtr lectura = dao::Database::open(bin + QStringLiteral("TERCIOR10.MDB"), false, true);
    const dao::DatabasePtr datos = dao::Database::open(escritura, false, false);

    // ordenSql is what the fields of orden must produce together: NOMBRE and then IMPORTE_OPER,
    // both without a stated direction, give " order by NOMBRE ASC,IMPORTE_OPER ASC".
    const struct {
        const char* lista;
        const char* filtro;
        QStringList claves;
        QStringList campos;
        QStringList orden;
        const char* ordenSql;
    } casos[] = {
        { "LST01_ITEM", "", { "C010_NIF" }, { "C010_NIF", "C020_NOMBRE", "MARCA" }, { "C020_NOMBRE" },
          " order by C020_NOMBRE ASC" },
        { "LST02_ITEM", "NIF_DEC ='B00000000'", { "NIF", "COD_REP", "COD_OPER" },
          { "NIF", "COD_REP", "COD_OPER", "NOMBRE", "PROVINCIA_PAIS_COD", "CLAVE_OPER", "NIF_REP", "MARCA" },
          { "NOMBRE" }, " order by NOMBRE ASC" },
        { "LST04_ITEM", "NIF_DEC = 'B00000000'", { "COD_ARREN" },
          { "NIF", "COD_REP", "COD_OPER", "COD_ARREN", "PROVINCIA_PAIS_COD", "MARCA", "NOMBRE", "IMPORTE_OPER" },
          { "NOMBRE", "IMPORTE_OPER" }, " order by NOMBRE ASC,IMPORTE_OPER ASC" },
        { "LST03_ITEM", "COD_OPER = 1", { "COD_ARREN" }, { "COD_ARREN", "COD_OPER", "VIA", "IMPORTE_OPER" },
          { "VIA", "IMPORTE_OPER" }, " order by VIA ASC,IMPORTE_OPER ASC" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        for (const char* idioma : { "CAS", "EUS" }) {
            // Each language gets a new list, so neither captions nor sort order carry over from
            // the previous round.
            NucleoLista lista;
            lista.BDRead = lectura;
            lista.BDWrite = datos;
            lista.setIdioma(QString::fromLatin1(idioma));
            lista.ConfigurarLista(QString::fromLatin1(c.lista));
            lista.strSQLWhere = QString::fromLatin1(c.filtro);
            // The path must be set before booEstablecerOrden is called. It lies in the temporary
            // directory, so an order stored elsewhere cannot replace the default under test.
            lista.FicheroINI = dir.file(QStringLiteral("TERCIO_2010.INI"));
            kv::CollectionPtr orden;
            for (const QString& campo : c.orden) {
                // The first field goes in with a null collection and starts the order. Orden() is
                // then handed back in, so that a second field is added after the first, as the
                // two-field clauses require.
                ASSERT_TRUE(lista.booEstablecerOrden(campo, orden));
                orden = lista.Orden();
            }
            lista.CargarDatos(true, true);
            EXPECT_EQ(kvtest::boxes().count(), 0) << ListaFixture::cajas();
            // Only the end of the statement is compared, because the field list before it comes
            // from the definitions in the shipped database.
            EXPECT_TRUE(lista.strConsulta().endsWith(QString::fromLatin1(c.ordenSql))) << lista.strConsulta().toStdString();
            EXPECT_EQ(lista.colClaves, c.claves);
            for (const QString& campo : c.campos)
                EXPECT_TRUE(lista.definicion(campo)) << campo.toStdString();
            QStringList etiquetas;
            // The captions are trimmed before the check, so one made only of blanks fails as well.
            ASSERT_TRUE(lista.booObtenerCamposVisibles(etiquetas));
            EXPECT_FALSE(etiquetas.isEmpty());
            for (const QString& e : etiquetas)
                EXPECT_FALSE(vb::Trim(e).isEmpty());
        }
    }
}

} // namespace
} // namespace listtest
