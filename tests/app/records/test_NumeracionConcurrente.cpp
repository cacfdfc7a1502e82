// Running copies adding parties and rentals to one work database at the same time: every
// operation and rental gets its own number, every internal identifier is that of its number, and
// no save fails because another copy is writing.
#include "DeclaradosFixture.h"

#include "DaoDatabase.h"

#include <chrono>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace recordstest {
namespace {

using namespace tercio;

constexpr int kPorProceso = 40;

class NumeracionConcurrente : public DeclaradosFixture {
protected:
    // One copy of the program: its own managers and connection, kPorProceso parties without tax
    // id (each with one rental) for the filer. The exit status says where it stopped.
    int copia(int n, int partes = kPorProceso) const
    {
        const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
        if (!booCrearGestores(bin + QStringLiteral("TERCIOR10.MDB"), m_strBDEscritura))
            return 2;
        for (int i = 0; i < partes; ++i) {
            const auto ddo = parte({ { QStringLiteral("NOMBRE"), QStringLiteral("COPIA %1 PARTE %2").arg(n).arg(i) } });
            if (!guardar(ddo, declarante()))
                return 3;
            const auto arr = instancia(kArr, { { QStringLiteral("IMPORTE_OPER"), importe("10.00") } });
            clsArrendamiento a;
            if (!a.booMEM_BAS(*registro({ { kArr, arr }, { kDec, declarante() }, { kDdo, ddo } }), true,
                    QStringLiteral("C"), false))
                return 4;
        }
        return 0;
    }

    // Waits for a child and gives its exit status (-1 when it did not exit).
    static int fin(pid_t hijo)
    {
        int estado = 0;
        if (waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado))
            return -1;
        return WEXITSTATUS(estado);
    }
};

TEST_F(NumeracionConcurrente, TwoCopiesNeverTakeTheSameNumber)
{
    // No connection crosses the fork: each copy opens its own.
    LiberarGestores();
    pid_t hijos[2] = {};
    for (int n = 0; n < 2; ++n) {
        hijos[n] = fork();
        ASSERT_GE(hijos[n], 0);
        if (hijos[n] == 0)
            _exit(copia(n));
    }
    for (pid_t hijo : hijos) {
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 0) << "copy " << hijo;
    }

    const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
    ASSERT_TRUE(booCrearGestores(bin + QStringLiteral("TERCIOR10.MDB"), m_strBDEscritura));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 2 * kPorProceso);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT NIF) FROM DECLARADO")), 2 * kPorProceso);
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE NIF <> '~~' || SUBSTR('0000000' || COD_OPER, -7)")),
        0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE SUBSTR(NIF, 1, 2) = '~~'")), 2 * kPorProceso);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), 2 * kPorProceso);
    // Each rental belongs to the operation it was added with: one per operation.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT COD_OPER) FROM ARRENDAMIENTO")), 2 * kPorProceso);
}

// Four copies save while a fifth holds the write lock for longer than a short busy wait (another
// copy's long write): every save waits its turn and is done, none is refused with 3218.
TEST_F(NumeracionConcurrente, FourCopiesOutwaitAnotherCopysLongWrite)
{
    constexpr int kCopias = 4;
    constexpr int kPartes = 8;
    LiberarGestores();
    int senal[2];
    ASSERT_EQ(pipe(senal), 0);
    const pid_t escritor = fork();
    ASSERT_GE(escritor, 0);
    if (escritor == 0) {
        close(senal[0]);
        int rc = 0;
        try {
            const dao::DatabasePtr db = dao::Database::open(m_strBDEscritura, false, false);
            db->beginImmediate();
            (void)!write(senal[1], "L", 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(6500));
            db->commit();
        } catch (...) {
            rc = 1;
        }
        _exit(rc);
    }
    close(senal[1]);
    char c = 0;
    ASSERT_EQ(read(senal[0], &c, 1), 1) << "the writer did not take the lock";
    close(senal[0]);

    pid_t hijos[kCopias] = {};
    for (int n = 0; n < kCopias; ++n) {
        hijos[n] = fork();
        ASSERT_GE(hijos[n], 0);
        if (hijos[n] == 0)
            _exit(copia(n, kPartes));
    }
    for (pid_t hijo : hijos)
        EXPECT_EQ(fin(hijo), 0) << "copy " << hijo;
    EXPECT_EQ(fin(escritor), 0);

    const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
    ASSERT_TRUE(booCrearGestores(bin + QStringLiteral("TERCIOR10.MDB"), m_strBDEscritura));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), kCopias * kPartes);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT NIF) FROM DECLARADO")), kCopias * kPartes);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT COD_OPER) FROM ARRENDAMIENTO")), kCopias * kPartes);
}

} // namespace
} // namespace recordstest
