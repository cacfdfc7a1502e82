// The process log and the print engine's small helpers.
#include "B_FUN_IMAGEN.h"
#include "TestSupport.h"
#include "clsB64.h"
#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace giix;

namespace {

// Switches the log on for one test and puts the log folder in a temporary folder.
class LogTest : public ::testing::Test {
protected:
    // The switch and the folder are set through free functions and reach every log call in the
    // process, so each test starts from a known state: files go to its own temporary folder and
    // lines are collected.
    void SetUp() override
    {
        platform::setFolder(platform::Folder::System, dir.path());
        EstablecerLogHabilitado(true);
    }
    // Both settings outlive the fixture object. Without this reset, later tests in the same
    // process would go on collecting log lines and writing to this test's folder.
    void TearDown() override
    {
        EstablecerLogHabilitado(false);
        platform::setFolder(platform::Folder::System, {});
    }
    // Reads a log file back with a decoder left in its default mode, which is the alphabet the log
    // writer uses. An unreadable file or a failed decoding marks the test as failed but still
    // returns.
    QByteArray decodificado(const QString& nombre)
    {
        QFile f(dir.file(nombre));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        gxml::clsB64 b64;
        QByteArray bytes;
        EXPECT_TRUE(b64.booDecodificarEnByteArray(QString::fromLatin1(f.readAll()), bytes));
        return bytes;
    }
    kvtest::TempDir dir;
};

TEST_F(LogTest, LinesCarryTypeTagAndRunTimeMark)
{
    kv::CollectionPtr log;
    // The log starts as a null pointer and the first line added creates the collection. The last
    // argument decides the [EJEC] mark, so this call and the next differ in nothing else.
    AgregarErrorLog(QStringLiteral("Disco lleno"), QStringLiteral("booCargar"), log, true);
    AgregarErrorLog(QStringLiteral("Disco lleno"), QStringLiteral("booCargar"), log, false);
    AgregarInformacionLog(QStringLiteral("Inicio"), QStringLiteral(" Tag Mixto "), log);
    // The type is trimmed and put in capitals, so " inf " gives [INF], while a tag is kept exactly
    // as passed, blanks included.
    AgregarLineaLog(QStringLiteral("Aviso"), QStringLiteral(" inf "), QStringLiteral("x"), log);
    auto mensajes = kv::Collection::create();
    mensajes->add(QStringLiteral("uno"));
    mensajes->add(QStringLiteral("dos"));
    AgregarErroresLog(QStringLiteral("lote"), mensajes, log);

    const QStringList esperadas = {
        QStringLiteral("[ERR]:[booCargar]:[EJEC]:Disco lleno"),
        QStringLiteral("[ERR]:[booCargar]:Disco lleno"),
        QStringLiteral("[INF]:[ Tag Mixto ]:Inicio"),
        QStringLiteral("[INF]:[x]:Aviso"),
        QStringLiteral("[ERR]:[lote]:uno"),
        QStringLiteral("[ERR]:[lote]:dos"),
    };
    ASSERT_TRUE(log);
    ASSERT_EQ(log->count(), esperadas.size());
    // Collection positions count from 1 and the list's from 0, hence i + 1.
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(log->text(i + 1), esperadas[i]);
}

TEST_F(LogTest, LogFileIsBase64OfTheLinesInTheOwnAlphabetAndPrivate)
{
    kv::CollectionPtr log;
    AgregarErrorLog(QStringLiteral("Ñandú & año"), QStringLiteral("booCargar"), log, true);
    AgregarInformacionLog(QStringLiteral("fin"), QStringLiteral("booCargar"), log);
    GrabarFicheroLog(log, QStringLiteral("KVM10_GIIX"));

    // The decoded bytes are Windows-1252: Ñ is D1, ú is FA and ñ is F1. The literal is cut after
    // \xD1 because the "a" that follows is a hex digit and would join the escape. Every line ends
    // in CR LF, the last one too.
    EXPECT_EQ(decodificado(QStringLiteral("KVM10_GIIX.LOG")),
              QByteArray("[ERR]:[booCargar]:[EJEC]:\xD1" "and\xFA" " & a\xF1" "o\r\n[INF]:[booCargar]:fin\r\n"));
    // Any bit set for the group or for others makes the masked value non-zero, so the check passes
    // only when access is left to the owner alone.
    const auto otros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFile::permissions(dir.file(QStringLiteral("KVM10_GIIX.LOG"))) & otros);
    // The text is in the program's own alphabet, not the standard one.
    gxml::clsB64 estandar;
    estandar.booInicializarModoStandard();
    QByteArray bytes;
    QFile f(dir.file(QStringLiteral("KVM10_GIIX.LOG")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The result of the call is ignored on purpose: text in another alphabet may be refused or
    // decoded into other bytes, and both are fine as long as the log line does not appear.
    estandar.booDecodificarEnByteArray(QString::fromLatin1(f.readAll()), bytes);
    EXPECT_FALSE(bytes.startsWith("[ERR]"));
}

TEST_F(LogTest, SwitchOffAddsNothingButTheFileIsStillWritten)
{
    EstablecerLogHabilitado(false);
    kv::CollectionPtr log;
    AgregarErrorLog(QStringLiteral("x"), QStringLiteral("t"), log, true);
    AgregarInformacionLog(QStringLiteral("x"), QStringLiteral("t"), log);
    // With the switch off the pointer is never filled, and GrabarFicheroLog has to accept that
    // null and leave an empty file.
    EXPECT_FALSE(log);
    GrabarFicheroLog(log, QStringLiteral("VACIO"));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("VACIO.LOG"))));
    EXPECT_EQ(QFileInfo(dir.file(QStringLiteral("VACIO.LOG"))).size(), 0);
}

TEST(ValorNulo, MarkerAnywhereInAnyCase)
{
    // The colon belongs to the marker: "NULL" alone is not a null value, while "X NULL: Y" is,
    // wherever the marker stands.
    const struct {
        const char* texto;
        bool nulo;
    } casos[] = {
        {"null:abc", true}, {"X NULL: Y", true}, {"  Null:", true}, {"NULL", false}, {"", false}, {"NUL:L", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(booValorNulo(QString::fromLatin1(c.texto)), c.nulo);
    }
}

TEST(DescomponerNombreBMP, SizeFromTemporaryBarcodeNames)
{
    // Only the last part of the path counts, after either kind of slash, and it must begin with
    // the prefix. Width and height are the second and third parts behind it, read up to the first
    // character that is not a digit: "2000.5" gives 2000 and "600abc" gives 600.
    const struct {
        const char* ruta;
        bool ok;
        qint32 ancho;
        qint32 alto;
    } casos[] = {
        {"zelbmprbc_1_250_80.bmp", true, 250, 80},
        {"/tmp/job/ZELBMPRBC_A_6400_705_12345678.BMP", true, 6400, 705},
        {"C:\\TEMP\\ZELBMPRBC_D_2000_600_20101231.bmp", true, 2000, 600},
        {"ZELBMPRBC_X_2000.5_600abc.BMP", true, 2000, 600},
        {"ZELBMPRBC_1_250", false, 0, 0},
        {"AZELBMPRBC_1_250_80.BMP", false, 0, 0},
        {"/ZELBMPRBC_1_2_3/imagen.bmp", false, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        // Starting from -1 shows that a rejected name sets both sizes to 0 instead of leaving them
        // alone.
        qint32 ancho = -1;
        qint32 alto = -1;
        EXPECT_EQ(booDescomponerNombreBMP(QString::fromLatin1(c.ruta), ancho, alto), c.ok);
        EXPECT_EQ(ancho, c.ancho);
        EXPECT_EQ(alto, c.alto);
    }
}

TEST(ModoPruebas, RevisionAboveZeroIsATestBuild)
{
    EXPECT_FALSE(booModoPruebas(0));
    EXPECT_TRUE(booModoPruebas(1));
}

} // namespace
