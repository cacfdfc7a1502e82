// The import-marks file named by a parameter file.
#include "clsGestorMarImpMI.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using gdll::clsGestorMarImpMI;

namespace {

// Writes a parameter file whose [ZEL] section names the marks file. The blanks around the path are
// deliberate: a load that kept them would look for a file that does not exist. The section before
// it checks that the key is found past unrelated content.
QString parametros(const kvtest::TempDir& dir, const QString& marcas)
{
    return dir.write(QStringLiteral("PARAM.INI"),
                     "[Parametros]\r\nModelo=347\r\n[ZEL]\r\nFicheroMarcasImportacion= " + marcas.toUtf8() + " \r\n");
}

} // namespace

TEST(clsGestorMarImpMI, LoadsTrimmedUpperCasedIdentifiersOnce)
{
    kvtest::TempDir dir;
    // One identifier appears twice in different case and spacing, one line is blank, and the last
    // line has no line end.
    const QString marcas = dir.write(QStringLiteral("marcas.txt"), "a1\r\n  A1  \r\n\r\nB2\r\nc3");
    clsGestorMarImpMI m;
    ASSERT_TRUE(m.booCargarFicheroMarcas(parametros(dir, marcas)));
    // The lookup text is normalised like the file, so " a1 " finds A1. Matching is on the whole
    // identifier: "a" is not found although A1 is marked, and the blank line does not make an
    // empty text count as marked.
    const struct {
        const char* id;
        bool marcado;
    } casos[] = {
        {"a1", true}, {"A1", true}, {" a1 ", true}, {"b2", true}, {"C3", true},
        {"", false},  {"  ", false}, {"a", false},  {"D4", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(m.booMarcado(QString::fromUtf8(c.id)), c.marcado);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsGestorMarImpMI, ASecondLoadReplacesTheMarksAndAddingLeavesTheFileAlone)
{
    kvtest::TempDir dir;
    const QString uno = dir.write(QStringLiteral("uno.txt"), "X1\r\n");
    const QString dos = dir.write(QStringLiteral("dos.txt"), "Y2\r\n");
    clsGestorMarImpMI m;
    ASSERT_TRUE(m.booCargarFicheroMarcas(parametros(dir, uno)));
    EXPECT_TRUE(m.booMarcado(QStringLiteral("x1")));
    ASSERT_TRUE(m.booCargarFicheroMarcas(parametros(dir, dos)));
    EXPECT_FALSE(m.booMarcado(QStringLiteral("x1")));
    EXPECT_TRUE(m.booMarcado(QStringLiteral("y2")));
    // Stored in the same normal form as loaded marks, hence found as Z3. Y2 is already marked, and
    // adding it again is harmless.
    m.AgregarIdentificador(QStringLiteral(" z3 "));
    m.AgregarIdentificador(QStringLiteral("Y2"));
    EXPECT_TRUE(m.booMarcado(QStringLiteral("Z3")));
    EXPECT_EQ(kvtest::readAll(dos), QByteArray("Y2\r\n"));
}

TEST(clsGestorMarImpMI, MissingKeyOrParameterFileMeansNoMarks)
{
    kvtest::TempDir dir;
    clsGestorMarImpMI m;
    // A mark set by hand shows whether a load with nothing to read still empties the list.
    m.AgregarIdentificador(QStringLiteral("OLD"));
    const QString sinClave = dir.write(QStringLiteral("P.INI"), "[ZEL]\r\nOtra=1\r\n");
    EXPECT_TRUE(m.booCargarFicheroMarcas(sinClave));
    EXPECT_FALSE(m.booMarcado(QStringLiteral("OLD")));
    EXPECT_TRUE(m.booCargarFicheroMarcas(dir.file(QStringLiteral("none.ini"))));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The old marks are gone even though the load fails, so a caller that gets false is left with no
// marks, not with those of an earlier file.
TEST(clsGestorMarImpMI, AMarksFileThatCannotBeReadIsReported)
{
    kvtest::TempDir dir;
    const QString falta = dir.file(QStringLiteral("falta.txt"));
    clsGestorMarImpMI m;
    m.AgregarIdentificador(QStringLiteral("OLD"));
    EXPECT_FALSE(m.booCargarFicheroMarcas(parametros(dir, falta)));
    EXPECT_FALSE(m.booMarcado(QStringLiteral("OLD")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se puede acceder al fichero '") + falta + QStringLiteral("'."));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
}
