// Two running copies adding parties and rentals to one work database at the same time: every
// operation and rental gets its own number, and every internal identifier is that of its number.
#include "DeclaradosFixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace recordstest {
namespace {

using namespace tercio;

constexpr int kPorProceso = 40;

class NumeracionConcurrente : public DeclaradosFixture {
protected:
    // One copy of the program: its own managers and connection, kPorProceso parties without tax
    // id (each with one rental) for the filer. The exit status says where it stopped.
    int copia(int n) const
    {
        const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
        if (!booCrearGestores(bin + QStringLiteral("TERCIOR10.MDB"), m_strBDEscritura))
            return 2;
        for (int i = 0; i < kPorProceso; ++i) {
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

} // namespace
} // namespace recordstest
