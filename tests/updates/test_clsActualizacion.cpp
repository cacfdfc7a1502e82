// The update-information file: reading, checks, reports and version numbers.
#include "clsActualizacion.h"

#include "TestSupport.h"
#include "core/cp1252.h"

#include <gtest/gtest.h>

using gdll::clsActualizacion;

namespace {

// Encodes fixtures as cp1252, one byte per accented letter; the accented report line below must
// come back intact from such bytes.
QByteArray fichero(const QString& texto) { return cp1252::encode(texto); }

// A complete, valid header. FILE has blanks around its value on purpose, to show that they are
// trimmed. The fault table derives cases from this text by replacing exact pieces, so rewording
// CHECK or DATE here would turn those replacements into no-ops.
const QString kCabecera
    = QStringLiteral("[CURRENT VERSION]\r\nCHECK=2352\r\nAPPMAJOR=10\r\nAPPMINOR=1\r\n"
                     "APPREVISION=3\r\nFILE= https://servidor/347/Tercio_10_1_3.tar \r\n"
                     "SIZE=1048576\r\nCONTROL=0123456789ABCDEF0123456789ABCDEF\r\nDATE=15/01/2011\r\n");
const QString kInformes = QStringLiteral("[INF/C]\r\nCambios:\r\n\r\n- Nueva validación\r\n[INF/E]\r\nAldaketak:\r\n");

} // namespace

TEST(clsActualizacion, ReadsAGoodFile)
{
    kvtest::TempDir dir;
    clsActualizacion a;
    ASSERT_TRUE(a.booCargarArchivoIAV(dir.write(QStringLiteral("iav.txt"), fichero(kCabecera + kInformes))));
    EXPECT_EQ(a.strCheck, QStringLiteral("2352"));
    EXPECT_EQ(a.strFile, QStringLiteral("https://servidor/347/Tercio_10_1_3.tar"));
    EXPECT_EQ(a.lngSize, 1048576);
    EXPECT_EQ(a.strControl, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    // Major, minor and revision are weighted 10000, 100 and 1: 10 * 10000 + 1 * 100 + 3 = 100103.
    EXPECT_EQ(a.lngVersionUnica(), 100103);
    EXPECT_EQ(a.strDescripcionVersion(), QStringLiteral("v10.1.3 15/01/2011"));
    const auto c = a.colInforme(QStringLiteral("C"));
    ASSERT_TRUE(c);
    // The blank line inside the report counts as an item. Items are numbered from 1, so it is item
    // 2.
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->item(2).toString(), QString());
    EXPECT_EQ(c->item(3).toString(), QStringLiteral("- Nueva validación"));
    // The report letter is looked up without regard to case or surrounding blanks.
    EXPECT_EQ(a.colInforme(QStringLiteral(" e "))->item(1).toString(), QStringLiteral("Aldaketak:"));
}

TEST(clsActualizacion, ChecksTableOfFaults)
{
    const struct {
        const char* nombre;
        QString texto;
        QString error;
    } casos[] = {
        { "check with a blank",
            QString(kCabecera).replace(QStringLiteral("CHECK=2352"), QStringLiteral("CHECK= 2352")) + kInformes,
            QStringLiteral("Check incorrecto : ' 2352 '.") },
        { "one report", kCabecera + QStringLiteral("[INF/C]\r\nuno\r\n"),
            QStringLiteral("Número de informes incorrecto: '1'.") },
        { "version 0.0.7",
            QStringLiteral("[CURRENT VERSION]\r\nCHECK=2352\r\nAPPMAJOR=0\r\nAPPMINOR=0\r\nAPPREVISION=7\r\nDATE=x\r\n")
                + kInformes,
            QStringLiteral("Versión incorrecta: 0.0.7") },
        { "no date", QString(kCabecera).replace(QStringLiteral("DATE=15/01/2011"), QStringLiteral("DATE=")) + kInformes,
            QStringLiteral("No se pudo recuperar el campo fecha.") },
        { "two Castilian reports", kCabecera + QStringLiteral("[INF/C]\r\na\r\n[INF/C]\r\nb\r\n"),
            QStringLiteral("Error de Ejecución: ") },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        kvtest::TempDir dir;
        clsActualizacion a;
        EXPECT_FALSE(a.booCargarArchivoIAV(dir.write(QStringLiteral("iav.txt"), fichero(k.texto))));
        // Only the beginning is compared because a run-time error appends its own text after
        // "Error de Ejecución: ".
        EXPECT_TRUE(a.strMensajeError.startsWith(k.error)) << a.strMensajeError.toStdString();
    }
    // Faults in the content are told through strMensajeError alone. The recorder lives for the
    // whole test, so this covers all the rows.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsActualizacion, KeysAnyCaseAndHeadersOnlyAtTheLineStart)
{
    kvtest::TempDir dir;
    // Lines with no key or no equals sign are passed over. " [INF/E]" starts with a blank, so it
    // is the second line of report C, not a header. "[INF/Ex]" does open report E: the text after
    // the letter is ignored.
    const QString texto = QStringLiteral("[current version]\r\ncheck=2352\r\nappmajor=0\r\nAppMinor=1\r\nDATE=d\r\n\r\n"
                                         "=ignorada\r\nsin igual\r\n[INF/C]\r\nuno\r\n [INF/E]\r\n[INF/Ex]\r\ndos\r\n");
    clsActualizacion a;
    ASSERT_TRUE(a.booCargarArchivoIAV(dir.write(QStringLiteral("iav.txt"), fichero(texto))))
        << a.strMensajeError.toStdString();
    EXPECT_EQ(a.colInforme(QStringLiteral("C"))->count(), 2);
    EXPECT_EQ(a.colInforme(QStringLiteral("C"))->item(2).toString(), QStringLiteral(" [INF/E]"));
    EXPECT_EQ(a.colInforme(QStringLiteral("E"))->item(1).toString(), QStringLiteral("dos"));
    // With no APPREVISION the number has two parts, not "0.1.0".
    EXPECT_EQ(a.strDescripcionVersion_Numero(), QStringLiteral("0.1"));
    EXPECT_EQ(a.strDescripcionVersion(), QStringLiteral("v0.1 d"));
}

// Two reports are enough whatever their letters. Asking for C, or for the unknown F, falls back to
// E here, while X is found under its own letter.
TEST(clsActualizacion, ReportFallbacks)
{
    kvtest::TempDir dir;
    clsActualizacion a;
    ASSERT_TRUE(a.booCargarArchivoIAV(
        dir.write(QStringLiteral("iav.txt"), fichero(kCabecera + QStringLiteral("[INF/E]\r\ne\r\n[INF/X]\r\nx\r\n")))));
    EXPECT_EQ(a.colInforme(QStringLiteral("C"))->item(1).toString(), QStringLiteral("e"));
    EXPECT_EQ(a.colInforme(QStringLiteral("F"))->item(1).toString(), QStringLiteral("e"));
    EXPECT_EQ(a.colInforme(QStringLiteral("x"))->item(1).toString(), QStringLiteral("x"));
}

// A missing file is told with a box and a false result, and strMensajeError keeps its earlier
// value. A caller cannot take that text as the reason for this failure.
TEST(clsActualizacion, MissingFileShowsABoxAndKeepsTheLastError)
{
    kvtest::TempDir dir;
    clsActualizacion a;
    a.strMensajeError = QStringLiteral("anterior");
    EXPECT_FALSE(a.booCargarArchivoIAV(dir.file(QStringLiteral("no.txt"))));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("No se encuentra el archivo '") + dir.file(QStringLiteral("no.txt")) + QStringLiteral("'."));
    EXPECT_EQ(a.strMensajeError, QStringLiteral("anterior"));
}

TEST(clsActualizacion, SingleVersionNumber)
{
    EXPECT_EQ(clsActualizacion::lngVersionUnica(10, 2, 0), 100200);
    // A minor number above 99 spills into the major one: 1 * 10000 + 100 * 100 = 20000, the same
    // as 2.0.0.
    EXPECT_EQ(clsActualizacion::lngVersionUnica(1, 100, 0), clsActualizacion::lngVersionUnica(2, 0, 0));
    // 300000 * 10000 is 3,000,000,000, above the signed 32-bit maximum of 2,147,483,647; the
    // result is then 0 and no error reaches the test.
    EXPECT_EQ(clsActualizacion::lngVersionUnica(300000, 0, 0), 0);
}
