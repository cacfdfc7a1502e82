// The program's transfer hook: older designs lose the rentals of other accrual years, in a
// temporary copy only.
#include "InstalacionFixture.h"

namespace shelltest {
namespace {

using kvtest::filasBD;

// Exercises the hook that prepares an older source database before a transfer. Some tests call it
// directly through llamar and look at the cleaned copy it names; others go through the register's
// full transfer and look at the destination. In both ways the source must stay as it was, and
// where the temporary folder is inspected no file may be left in it.
class Gancho : public InstalacionFixture {
protected:
    QString origen() const { return m_dir.file(QStringLiteral("ORIGEN.MDB")); }
    // Passes the paths as local variables and checks that the source path comes back unchanged. It
    // does not create either database: a test that wants the source to exist writes it first.
    bool llamar(QString& nueva, bool& error)
    {
        QString bd1 = origen();
        QString bd2 = m_dir.file(QStringLiteral("DESTINO.MDB"));
        const bool r = gancho.booTraspasarDatos(*registro, bd1, bd2, nueva, error);
        EXPECT_EQ(bd1, origen());
        return r;
    }
    tercio::clsConversorPersonalizado gancho;
};

TEST_F(Gancho, UnOrigenDeVersionTresOMasSeDejaComoEsta)
{
    kvtest::plantillaEscritura(origen(), 3);
    // Starts with a value so that the empty result below proves the hook clears it. A false return
    // with no error means there was nothing to convert.
    QString nueva = QStringLiteral("x");
    bool error = false;
    EXPECT_FALSE(llamar(nueva, error));
    EXPECT_EQ(nueva, QString());
    EXPECT_FALSE(error);
    EXPECT_TRUE(QDir(temporal()).entryList(QDir::Files).isEmpty());
}

// The year is pasted into the SQL as it stands, so "NULL" stores a real null and not a word.
struct CasoEjercicio {
    const char* nombre;
    const char* ejercicio;  // accrual year of operation 1 (SQL text)
    QStringList quedan;      // rentals left in the copy
};

class EjercicioDevengo : public Gancho, public ::testing::WithParamInterface<CasoEjercicio> {};

TEST_P(EjercicioDevengo, SoloSeQuitanLosArrendamientosDeOtroEjercicio)
{
    kvtest::plantillaEscritura(origen(), 2);
    kvtest::declaracionEjemplo(origen(), QString::fromLatin1(GetParam().ejercicio));
    // The whole file is compared byte by byte later, which would show even a change that leaves
    // the rows alike.
    const QByteArray antes = kvtest::readAll(origen());
    QString nueva;
    bool error = false;
    ASSERT_TRUE(llamar(nueva, error));
    EXPECT_FALSE(error);
    ASSERT_FALSE(nueva.isEmpty());
    // With operation 1 in 2009, rentals 1 and 2 go and 3 and 4 stay. A year of 0, a null year and
    // 2010 itself keep all four.
    EXPECT_EQ(filasBD(nueva, QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO ORDER BY 1")), GetParam().quedan);
    EXPECT_EQ(kvtest::readAll(origen()), antes);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The last argument names the cases after their nombre field, which therefore has to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Gancho, EjercicioDevengo,
    ::testing::Values(CasoEjercicio { "Otro", "2009", { QStringLiteral("3"), QStringLiteral("4") } },
        CasoEjercicio { "Cero", "0", { "1", "2", "3", "4" } }, CasoEjercicio { "Nulo", "NULL", { "1", "2", "3", "4" } },
        CasoEjercicio { "Del2010", "2010", { "1", "2", "3", "4" } }),
    [](const ::testing::TestParamInfo<CasoEjercicio>& p) { return std::string(p.param.nombre); });

TEST_F(Gancho, ConElRegistroElDestinoRecibeLaCopiaLimpiaYElOrigenNoCambia)
{
    kvtest::plantillaEscritura(origen(), 2);
    kvtest::declaracionEjemplo(origen(), QStringLiteral("2009"));
    // The register writes into an existing database, so the destination is created first, already
    // at version 3.
    const QString destino = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("DESTINO.MDB")), 3);
    ASSERT_TRUE(registro->booTranspasarDatos(origen(), destino));
    EXPECT_EQ(filasBD(destino, QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO ORDER BY 1")),
        (QStringList { QStringLiteral("3"), QStringLiteral("4") }));
    // The two rentals missing from the destination are still in the source: the deletion took
    // place in the copy.
    EXPECT_EQ(filasBD(origen(), QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), QStringList { QStringLiteral("4") });
    EXPECT_TRUE(QDir(temporal()).entryList(QDir::Files).isEmpty()) << QDir(temporal()).entryList(QDir::Files).join(' ').toStdString();
}

TEST_F(Gancho, UnBorradoQueFallaMarcaElErrorYNoDejaCopia)
{
    kvtest::plantillaEscritura(origen(), 2);
    // Without the table the DELETE on the copy fails, although the copying itself works.
    dao::Database::open(origen(), false, false)->execute(QStringLiteral("DROP TABLE ARRENDAMIENTO"));
    QString nueva;
    bool error = false;
    EXPECT_FALSE(llamar(nueva, error));
    EXPECT_TRUE(error);
    EXPECT_EQ(nueva, QString());
    // One failure gives two boxes, and the second carries the SQL statement that failed.
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("booTraspasarDatos"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("Error SQL al actualizar datos.\r\n\r\n")
                                                   + tercio::clsConversorPersonalizado::strSQLEliminarArrendamientos());
    EXPECT_TRUE(QDir(temporal()).entryList(QDir::Files).isEmpty());

    // Through the register the transfer then fails and the destination stays as it was.
    const QString destino = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("DESTINO.MDB")), 3);
    const QByteArray antes = kvtest::readAll(destino);
    EXPECT_FALSE(registro->booTranspasarDatos(origen(), destino));
    EXPECT_EQ(kvtest::readAll(destino), antes);
}

TEST_F(Gancho, UnOrigenQueFaltaMarcaElError)
{
    QString nueva;
    bool error = false;
    // No source was written in this test, so the hook fails before there is a copy to clean.
    EXPECT_FALSE(llamar(nueva, error));
    EXPECT_TRUE(error);
    EXPECT_GE(kvtest::boxes().count(), 2);  // the version box and the copy box
}

} // namespace
} // namespace shelltest
