// The three labels of a filing: records, receipt number and bitmap names worked out by hand,
// bitmaps read back by zxing-cpp, the label INI, the test INI only in test builds, and cleanup
// after a failed bitmap.
#include "BarcodeReader.h"
#include "clsZelCode1D.h"

#include "TestSupport.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using gdll::clsZelCode1D;

namespace {

// Each test gets its own client and system folders in temporary directories, so INI files and
// bitmaps don't pass from one test to another. The tests write their INI files before they build
// the object, so they hold whether it reads them then or later.
class Etiquetas : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Client, m_cliente.path());
        platform::setFolder(platform::Folder::System, m_sistema.path());
    }
    // Runs before the two directories below are destroyed, so the platform folders don't keep
    // pointing at them after a test.
    void TearDown() override
    {
        platform::setFolder(platform::Folder::Client, {});
        platform::setFolder(platform::Folder::System, {});
    }

    // The value goes in as given, with no padding or change of case, so a test can pass letters
    // too. It only counts for an object built with 1.
    void iniPrueba(const QByteArray& valor)
    {
        m_sistema.write(QStringLiteral("ZELBARCODE.INI"), "[TEST]\r\nENABLED=Y\r\nVALUE=" + valor + "\r\n");
    }
    // Lists files only: a folder whose name fits the pattern is not counted, which the test of the
    // failing bitmap relies on.
    QStringList bitmaps() const
    {
        return QDir(m_cliente.path()).entryList({QStringLiteral("ZELBMPRBC_*")}, QDir::Files);
    }

    struct Resultado {
        bool ok = false;
        QString idReg, idBmp, justReg, justBmp, contReg, contBmp;
    };
    // Keeps 347, 2010 and 0A fixed, so the expected records vary only with the tax id, the name,
    // the amount and the receipt code. The results are returned even when the call fails, so that
    // a test can check they are empty.
    static Resultado generar(clsZelCode1D& z, const QString& nif, bool pf, const QString& nombre,
                             kv::Currency importe)
    {
        Resultado r;
        r.ok = z.booGenerarEtiquetas(QStringLiteral("347"), nif, pf, nombre, 2010, QStringLiteral("0A"), importe,
                                     r.idReg, r.idBmp, r.justReg, r.justBmp, r.contReg, r.contBmp);
        return r;
    }

    kvtest::TempDir m_cliente;
    kvtest::TempDir m_sistema;
};

TEST_F(Etiquetas, TestBuildWithAFixedReceiptCodeGivesTheRecordsWorkedOutByHand)
{
    iniPrueba("12345678");
    clsZelCode1D z(1);
    const Resultado r = generar(z, QStringLiteral("12345678Z"), true, QStringLiteral("GARCIA LOPEZ JUAN"),
                                kv::Currency::fromDouble(1234.56));
    ASSERT_TRUE(r.ok);
    // 347312345678 + 75024 = 347312420702, remainder 2 by 7.
    EXPECT_EQ(r.justReg, QStringLiteral("3473123456782"));
    EXPECT_EQ(r.idReg, QStringLiteral("900167502412345678ZGARC"));
    // Built up as 9053975024, the receipt 3473123456782, the cents 000000123456, 347, the year as
    // 10, then 12345678Z, 0A and GARC: 10 + 13 + 12 + 3 + 2 + 9 + 2 + 4 = 55 characters.
    EXPECT_EQ(r.contReg, QStringLiteral("905397502434731234567820000001234563471012345678Z0AGARC"));
    EXPECT_EQ(r.idBmp, m_cliente.file(QStringLiteral("ZELBMPRBC_B_4900_600_12345678.BMP")));
    EXPECT_EQ(r.justBmp, m_cliente.file(QStringLiteral("ZELBMPRBC_A_4100_600_12345678.BMP")));
    EXPECT_EQ(r.contBmp, m_cliente.file(QStringLiteral("ZELBMPRBC_C_7700_800_12345678.BMP")));
    EXPECT_EQ(bitmaps().size(), 3);

    EXPECT_EQ(bctest::leer(r.idBmp).texto, r.idReg);
    // The bars hold 9001775024, a 0 and then the receipt: 10 + 1 + 13 = 24 characters. justReg is
    // only the last 13, so the text read back is compared with a literal.
    EXPECT_EQ(bctest::leer(r.justBmp).texto, QStringLiteral("900177502403473123456782"));
    EXPECT_EQ(bctest::leer(r.contBmp).texto, r.contReg);
    // The record in this bitmap holds the tax id and the amount, so neither the group nor others
    // may read the file.
    EXPECT_EQ(QFileInfo(r.contBmp).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Etiquetas, OrganisationAndAmountsInCents)
{
    iniPrueba("87654321");
    clsZelCode1D z(1);
    // 347387654321 + 75024 = 347387729345, remainder 6; an organisation has a blank name code; an
    // amount of 12.345 gives 1234 cents.
    const Resultado r = generar(z, QStringLiteral("B12345674"), false, QStringLiteral("EXPLOTACIONES SA"),
                                kv::Currency::fromDouble(12.345));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.justReg, QStringLiteral("3473876543216"));
    // The four blanks at the end belong to the record, 10 + 9 + 4 = 23 characters, and the barcode
    // read back below must keep them.
    EXPECT_EQ(r.idReg, QStringLiteral("9001675024B12345674    "));
    EXPECT_EQ(r.contReg, QStringLiteral("9053975024347387654321600000000123434710B123456740A    "));
    EXPECT_EQ(bctest::leer(r.justBmp).texto, QStringLiteral("900177502403473876543216"));
    EXPECT_EQ(bctest::leer(r.idBmp).texto, r.idReg);

    const Resultado negativo = generar(z, QStringLiteral("B12345674"), false, QString(), kv::Currency::fromDouble(-5));
    ASSERT_TRUE(negativo.ok);
    // The amount starts at position 23, after 10 characters of constants and 13 of the receipt. A
    // negative amount gives twelve zeros, without a sign that would break the numeric field.
    EXPECT_EQ(negativo.contReg.mid(23, 12), QStringLiteral("000000000000"));
}

TEST_F(Etiquetas, LabelIniChangesAConstantThatEntersTheCheckDigit)
{
    iniPrueba("12345678");
    // ORIGEN is the fourth digit of the receipt, 3 by default. With 5 the receipt begins with
    // 3475, and the check digit of the same code goes from 2 to 6.
    m_cliente.write(QStringLiteral("ZELCODE1D.INI"), "[F02]\r\nORIGEN=5\r\n");
    clsZelCode1D z(1);
    EXPECT_EQ(z.strValorDefecto(QStringLiteral("F02"), QStringLiteral("ORIGEN")), QStringLiteral("5"));
    const Resultado r = generar(z, QStringLiteral("12345678Z"), true, QStringLiteral("GARCIA LOPEZ JUAN"),
                                kv::Currency::fromDouble(1));
    ASSERT_TRUE(r.ok);
    // 347512345678 + 75024 = 347512420702, remainder 6.
    EXPECT_EQ(r.justReg, QStringLiteral("3475123456786"));
    EXPECT_EQ(bctest::leer(r.justBmp).texto, QStringLiteral("900177502403475123456786"));
}

TEST_F(Etiquetas, TestValueOfLettersStaysInTheRecords)
{
    iniPrueba("abcdefgh");
    clsZelCode1D z(1);
    const Resultado r = generar(z, QStringLiteral("12345678Z"), true, QStringLiteral("GARCIA"),
                                kv::Currency::fromDouble(1));
    ASSERT_TRUE(r.ok);
    // The numeric value of the base stops at the first letter: 3473 + 75024 = 78497, remainder 6.
    EXPECT_EQ(r.justReg, QStringLiteral("3473ABCDEFGH6"));
    // The letters are turned into capitals in the file name as well as in the receipt.
    EXPECT_EQ(r.idBmp, m_cliente.file(QStringLiteral("ZELBMPRBC_B_4900_600_ABCDEFGH.BMP")));
}

TEST_F(Etiquetas, ReleaseBuildIgnoresTheTestIniAndDrawsAFreshCodeEachCall)
{
    iniPrueba("12345678");
    clsZelCode1D z(0);
    QStringList justificantes;
    for (int i = 0; i < 3; ++i) {
        const Resultado r = generar(z, QStringLiteral("12345678Z"), true, QStringLiteral("GARCIA LOPEZ JUAN"),
                                    kv::Currency::fromDouble(99.99));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.idReg.size(), 23);
        EXPECT_EQ(r.justReg.size(), 13);
        EXPECT_EQ(r.contReg.size(), 55);
        // Skips the four leading digits and leaves out the check digit, so only the eight drawn
        // digits are compared with the value in the test INI.
        const QString codigo = r.justReg.mid(4, 8);
        EXPECT_NE(codigo, QStringLiteral("12345678"));
        EXPECT_TRUE(std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c.isDigit(); }));
        EXPECT_EQ(bctest::leer(r.justBmp).texto.size(), 24);
        justificantes << r.justReg;
    }
    justificantes.removeDuplicates();
    EXPECT_EQ(justificantes.size(), 3);
}

TEST_F(Etiquetas, AFailingBitmapLeavesNoBitmapAndNoResults)
{
    iniPrueba("12345678");
    // A folder where the accounting-data bitmap must go: that bitmap cannot be written.
    ASSERT_TRUE(QDir(m_cliente.path()).mkdir(QStringLiteral("ZELBMPRBC_C_7700_800_12345678.BMP")));
    clsZelCode1D z(1);
    const Resultado r = generar(z, QStringLiteral("12345678Z"), true, QStringLiteral("GARCIA LOPEZ JUAN"),
                                kv::Currency::fromDouble(1));
    EXPECT_FALSE(r.ok);
    // Only one of the three bitmaps is blocked, yet all six results must be empty: the caller gets
    // the full set or nothing.
    EXPECT_TRUE(r.idReg.isEmpty() && r.idBmp.isEmpty() && r.justReg.isEmpty() && r.justBmp.isEmpty()
                && r.contReg.isEmpty() && r.contBmp.isEmpty());
    EXPECT_TRUE(bitmaps().isEmpty()) << bitmaps().join(QLatin1Char(' ')).toStdString();
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes().first().title, QStringLiteral("booObtenerCodigoBarras"));
}

TEST_F(Etiquetas, FreeBitmapNamedByItsSizesAndTheTime)
{
    clsZelCode1D z;
    // The clock is fixed because the file name ends in the time to the second, here
    // 20101231235959. Without this the two calls with equal sizes could get different names.
    z.reloj = [] { return QDateTime(QDate(2010, 12, 31), QTime(23, 59, 59)); };
    QString primero;
    ASSERT_TRUE(z.booObtenerBMP_EAN128(QStringLiteral("9001675024X1234567LGARC"), primero));
    EXPECT_EQ(primero, m_cliente.file(QStringLiteral("ZELBMPRBC_D_7900_600_20101231235959.BMP")));
    // The same second and sizes: the second call replaces the first bitmap.
    QString segundo;
    ASSERT_TRUE(z.booObtenerBMP_EAN128(QStringLiteral("90017750240347"), segundo));
    EXPECT_EQ(segundo, primero);
    EXPECT_EQ(bitmaps().size(), 1);
    EXPECT_EQ(bctest::leer(segundo).texto, QStringLiteral("90017750240347"));

    QString otro;
    // The 5000 and the 700 enter the file name; the last argument, 6000, does not.
    ASSERT_TRUE(z.booObtenerBMP_EAN128(QStringLiteral("12"), otro, 5000, 700, 6000));
    EXPECT_EQ(QFileInfo(otro).fileName(), QStringLiteral("ZELBMPRBC_D_5000_700_20101231235959.BMP"));
    EXPECT_EQ(QImage(otro).width(), 400);
}

TEST_F(Etiquetas, RecordsRemaindersAndTheReceiptCode)
{
    clsZelCode1D z;
    // Formats in the order F02, F01, F03 with their record lengths.
    ASSERT_EQ(z.formatos().size(), 3);
    EXPECT_EQ(z.formatos()[0].NOMBRE, QStringLiteral("F02"));
    EXPECT_EQ(z.formatos()[1].NOMBRE, QStringLiteral("F01"));
    EXPECT_EQ(z.formatos()[2].NOMBRE, QStringLiteral("F03"));
    EXPECT_EQ(z.strValorDefecto(QStringLiteral("F01"), QStringLiteral("NIF")), QStringLiteral("0"));

    // A value missing from the collection: a box without a title of its own, the field empty.
    const QString f02 = z.strGenerarRegistro(QStringLiteral("F02"), {{QStringLiteral("JUSTIFICANTE8"), "1"},
                                                                     {QStringLiteral("DC"), "7"}});
    // 9001775024 and a 0, then 000 for the absent MODELO, 3 as the default of ORIGEN, 00000001
    // from the value 1, and the 7 as given. Zeros fill the fields on the left, so the record keeps
    // its 24 characters.
    EXPECT_EQ(f02, QStringLiteral("900177502400003000000017"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra el valor del campo 'MODELO'"));
    EXPECT_EQ(kvtest::boxes().last().title, QString());

    // This value is beyond 32 bits, but a double holds it exactly, as it does any whole number up
    // to 2^53, so the remainder is exact too.
    EXPECT_EQ(clsZelCode1D::lngResto(347312420702.0, 7), 2);
    EXPECT_EQ(clsZelCode1D::lngResto(14, 7), 0);
    EXPECT_EQ(clsZelCode1D::lngResto(20, 7), 6);

    const QString codigo = z.strGenerarClaveMD5(QStringLiteral("12345678Z"), QStringLiteral("20101231"),
                                                QStringLiteral("235959"), 8);
    EXPECT_EQ(codigo.size(), 8);
    EXPECT_TRUE(std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c.isDigit(); }));

    EXPECT_EQ(clsZelCode1D::strCodigoNombre(true, QStringLiteral("GARCIA LOPEZ JUAN")), QStringLiteral("GARC"));
    // The code has four characters whatever the name: a short name is filled with blanks on the
    // right, and with false the name is ignored.
    EXPECT_EQ(clsZelCode1D::strCodigoNombre(true, QStringLiteral("LI")), QStringLiteral("LI  "));
    EXPECT_EQ(clsZelCode1D::strCodigoNombre(false, QStringLiteral("GARCIA LOPEZ JUAN")), QStringLiteral("    "));
}

} // namespace
