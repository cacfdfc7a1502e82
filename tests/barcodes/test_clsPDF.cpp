// The PDF417 file encoder: control records, symbols read back by zxing-cpp, and cleanup.
#include "BarcodeReader.h"
#include "PkwareDcl.h"
#include "clsPDF.h"

#include "TestSupport.h"
#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using gdll::clsPDF;

namespace {

// Temp and Client are redirected to folders of the fixture, so that no test touches the user's
// files and any file left behind can be counted. A clsPDF created in a test body is destroyed
// before TearDown, while the redirection still holds, so its own cleanup reaches the right folder.
class PdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Temp, m_temp.path());
        platform::setFolder(platform::Folder::Client, m_client.path());
    }
    void TearDown() override
    {
        // An empty path withdraws the redirection; otherwise later tests would be pointed at
        // folders that are deleted along with the fixture.
        platform::setFolder(platform::Folder::Temp, {});
        platform::setFolder(platform::Folder::Client, {});
    }

    // The tests use this count to find leftovers, so inputs go to m_data and not to the temporary
    // folder.
    QStringList temporales() const { return QDir(m_temp.path()).entryList(QDir::Files); }
    // Writes the [PDF] section into the client folder. The tests call it before they create the
    // clsPDF objects that should follow those settings.
    void zelIni(const QByteArray& pdf) { m_client.write(QStringLiteral("ZEL.INI"), "[PDF]\r\n" + pdf); }

    // A fixed seed makes each run use the same bytes. Random data hardly compress, so the number
    // of symbols grows with n.
    static QByteArray aleatorio(int n, quint32 semilla)
    {
        QByteArray b(n, '\0');
        QRandomGenerator gen(semilla);
        for (char& c : b)
            c = static_cast<char>(gen.bounded(256));
        return b;
    }

    // Reads every bitmap of a run, joins the symbols in macro order and explodes the result.
    QByteArray leerSimbolos(const clsPDF& pdf)
    {
        // The map sorts by macro index, so the parts join correctly whatever order the bitmaps are
        // read in.
        QMap<int, QByteArray> partes;
        // Blocks are numbered from 1 to intNum_Bloques inclusive.
        for (std::int16_t i = 1; i <= pdf.intNum_Bloques(); ++i) {
            const bctest::Lectura l = bctest::leer(pdf.strNF_Bloque(i).toString());
            EXPECT_TRUE(l.valida) << "symbol " << i;
            EXPECT_EQ(l.formato, QStringLiteral("PDF417"));
            if (pdf.intNum_Bloques() > 1) {
                EXPECT_EQ(l.total, pdf.intNum_Bloques());
            } else {
                // A lone symbol carries no macro data, and the reader then gives a total of -1.
                EXPECT_EQ(l.total, -1);
            }
            // A negative index, as for a symbol outside a macro sequence, is stored under 0.
            partes.insert(qMax(l.indice, 0), l.bytes);
        }
        QByteArray comprimido;
        for (const QByteArray& p : partes)
            comprimido += p;
        QByteArray datos;
        // One compressed stream is cut across the symbols, so it can be exploded only after they
        // are joined; a single part would not do.
        EXPECT_EQ(gdll::dcl::explodeBytes(comprimido, datos), gdll::dcl::Ok);
        return datos;
    }

    kvtest::TempDir m_temp;
    kvtest::TempDir m_client;
    kvtest::TempDir m_data;
};

// Builds the expected 100 characters: 11 of mark and type, four counts of 9 digits (36), 50 blanks
// and the closing ZEL, so 11 + 36 + 50 + 3 = 100. The counts are length, vowels, digits and
// blanks, in that order.
QString registroA1(qint64 longitud, qint64 vocales, qint64 digitos, qint64 blancos)
{
    auto n = [](qint64 v) { return QString::number(v).rightJustified(9, QLatin1Char('0')); };
    return QStringLiteral("ZELKORVELA1") + n(longitud) + n(vocales) + n(digitos) + n(blancos) + QString(50, QLatin1Char(' '))
        + QStringLiteral("ZEL");
}

} // namespace

TEST_F(PdfTest, ControlRecordsEqualTheGoldenRecords)
{
    // The first row can be counted by hand: "ABC 123 aei", a line end of two bytes and "xyz" make
    // 16 bytes, with 4 vowels (A, a, e, i), 3 digits and 2 blanks. The length includes the line
    // ends. An A0 record carries only the length: 11 + 9 + 77 blanks + 3 = 100.
    const struct {
        const char* name;
        QByteArray data;
        const char* tipo;
        QString golden;
    } casos[] = {
        {"A1 two lines", "ABC 123 aei\r\nxyz", "A1",
         QStringLiteral("ZELKORVELA1000000016000000004000000003000000002") + QString(50, QLatin1Char(' '))
             + QStringLiteral("ZEL")},
        {"A1 empty", QByteArray(), "A1", registroA1(0, 0, 0, 0)},
        // Accented vowels, line ends of every kind and other bytes count as nothing.
        {"A1 accents and line ends", cp1252::encode(QStringLiteral("ÁÉÍ óú\r\nE\n9\rÑ ")), "A1", registroA1(14, 1, 1, 2)},
        {"A0", "ABC 123 aei\r\nxyz", "A0",
         QStringLiteral("ZELKORVELA0000000016") + QString(77, QLatin1Char(' ')) + QStringLiteral("ZEL")},
    };
    clsPDF pdf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        const QString f = m_data.write(QStringLiteral("datos.txt"), c.data);
        const QString r = pdf.strRegistroControl(QString::fromLatin1(c.tipo), f);
        // The size is checked apart from the content, because a record of another length would
        // shift the data that follow it.
        EXPECT_EQ(r.size(), 100);
        EXPECT_EQ(r, c.golden);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(PdfTest, BadRecordTypesAndOversizedFilesGiveNoRecord)
{
    clsPDF pdf;
    const QString f = m_data.write(QStringLiteral("datos.txt"), "abc");
    // The type must be in upper case here. Two boxes appear, one for the wrong data area and one
    // for the record as a whole, and the caller gets an empty text.
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("a1"), f), QString());
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].text,
              QStringLiteral("Error de longitud en el área de datos al generar el registro de control."));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("No se pudo generar el registro de control del PDF"));

    kvtest::boxes().clear();
    // A 10-digit length does not fit its field (a sparse file of 1,000,000,000 bytes).
    QFile grande(m_data.file(QStringLiteral("grande.bin")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    // Nine digits hold at most 999,999,999 bytes, so this file is one byte over. resize sets the
    // length without writing the data.
    ASSERT_TRUE(grande.resize(1000000000));
    grande.close();
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("A0"), grande.fileName()), QString());
    EXPECT_EQ(kvtest::boxes().count(), 2);
    grande.remove();

    kvtest::boxes().clear();
    const QString falta = m_data.file(QStringLiteral("falta.txt"));
    EXPECT_EQ(pdf.strRegistroControl(QStringLiteral("A1"), falta), QString());
    // A missing file gives a single box under the method's name, unlike the two boxes of a record
    // that could not be built.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("strRegistroControl"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra el archivo '") + falta + QStringLiteral("'."));
}

TEST_F(PdfTest, OneSymbolReadsBackToTheFileWithItsRecord)
{
    const QByteArray datos = QByteArray("1B12345678JUAN PEREZ    0000012345\r\n").repeated(10);
    clsPDF pdf;
    // The blanks around the path must be trimmed, or the file would not be found.
    pdf.setStrNF_Origen(QStringLiteral("  ") + m_data.write(QStringLiteral("modelo.txt"), datos) + QStringLiteral(" "));
    ASSERT_TRUE(pdf.booIniciado());
    bool rc = false;
    ASSERT_TRUE(pdf.booGenerar(rc));
    EXPECT_TRUE(rc);
    EXPECT_TRUE(pdf.booGenerado());
    ASSERT_EQ(pdf.intNum_Bloques(), 1);
    // Block numbers outside 1 to n give an empty name and no error.
    EXPECT_TRUE(pdf.strNF_Bloque(0).isEmpty());
    EXPECT_TRUE(pdf.strNF_Bloque(2).isEmpty());

    const QByteArray conRC = leerSimbolos(pdf);
    const QString fichero = m_data.write(QStringLiteral("leido.bin"), conRC);
    // The question mark shows that success really clears the code instead of leaving the argument
    // as it was.
    QString sinRC, codigo = QStringLiteral("?");
    ASSERT_TRUE(pdf.booExtraerRC(fichero, sinRC, codigo));
    EXPECT_EQ(codigo, QString());
    EXPECT_TRUE(kvtest::readAll(sinRC) == datos);
    // The extracted copy is a separate file that Borrar is not asked to handle; it is deleted here
    // so that it cannot disturb the count below.
    QFile::remove(sinRC);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Only the bitmap is left in the temporary folder; Borrar takes it.
    EXPECT_EQ(temporales().size(), 1);
    pdf.Borrar();
    EXPECT_TRUE(temporales().isEmpty());
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
}

TEST_F(PdfTest, SeveralSymbolsJoinInMacroOrder)
{
    const QByteArray datos = aleatorio(6000, 7);
    clsPDF pdf;
    // The limit is raised because the default one refuses even 3000 random bytes, as the next test
    // shows.
    pdf.setIntNum_Maximo_Bloques(20);
    pdf.setStrNF_Origen(m_data.write(QStringLiteral("aleatorio.bin"), datos));
    ASSERT_TRUE(pdf.booGenerar());
    ASSERT_GT(pdf.intNum_Bloques(), 1);
    const QByteArray conRC = leerSimbolos(pdf);
    // The exploded data are the file plus the 100 bytes of the control record, 6100 in total.
    ASSERT_EQ(conRC.size(), datos.size() + 100);
    const QString fichero = m_data.write(QStringLiteral("leido.bin"), conRC);
    QString sinRC, codigo;
    ASSERT_TRUE(pdf.booExtraerRC(fichero, sinRC, codigo));
    EXPECT_EQ(codigo, QString());
    EXPECT_TRUE(kvtest::readAll(sinRC) == datos);
}

TEST_F(PdfTest, TooManySymbolsFailsWithCode30AndLeavesNoFile)
{
    clsPDF pdf;
    pdf.setStrNF_Origen(m_data.write(QStringLiteral("aleatorio.bin"), aleatorio(3000, 3)));
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), clsPDF::errCorreccion);
    // A refused run reports no blocks at all, so a caller cannot pick up part of a sequence.
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    EXPECT_TRUE(temporales().isEmpty());
    // The code stays after a later good run.
    pdf.setIntNum_Maximo_Bloques(10);
    ASSERT_TRUE(pdf.booGenerar());
    // As intError keeps an old code, success has to be judged by the return value of booGenerar.
    EXPECT_EQ(pdf.intError(), clsPDF::errCorreccion);
}

// The limit is checked from the capacity before any symbol is encoded: the answer is the one the
// full encoding gives at the boundary, and data far over the limit are refused at once.
TEST_F(PdfTest, TheSymbolLimitAnswersAsTheEncodingDoes)
{
    for (int bytes : {1500, 6000, 12000}) {
        SCOPED_TRACE(bytes);
        const QString fichero = m_data.write(QStringLiteral("limite.bin"), aleatorio(bytes, bytes));
        clsPDF libre;
        libre.setIntNum_Maximo_Bloques(1000);
        libre.setStrNF_Origen(fichero);
        ASSERT_TRUE(libre.booGenerar());
        // The run with a generous limit gives the true number of symbols n; the limits n - 1 and n
        // then test both sides of the boundary.
        const std::int16_t n = libre.intNum_Bloques();
        libre.Borrar();
        for (std::int16_t maximo : {static_cast<std::int16_t>(n - 1), n}) {
            // A new object for each limit, since an error code from the refused run would remain
            // in a shared one.
            clsPDF pdf;
            pdf.setIntNum_Maximo_Bloques(maximo);
            pdf.setStrNF_Origen(fichero);
            EXPECT_EQ(pdf.booGenerar(), maximo >= n) << maximo;
            EXPECT_EQ(pdf.intNum_Bloques(), maximo >= n ? n : 0);
            if (maximo < n) {
                EXPECT_EQ(pdf.intError(), clsPDF::errCorreccion);
            }
            pdf.Borrar();
        }
    }
    EXPECT_TRUE(temporales().isEmpty());

    // About 2,000 symbols of data against the paper limit of 200.
    clsPDF pdf;
    // The payload is so large that the refusal must come from the size estimate and not from
    // drawing.
    pdf.setIntNum_Maximo_Bloques(200);
    pdf.setStrNF_Origen(m_data.write(QStringLiteral("grande.bin"), aleatorio(2000000, 5)));
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), clsPDF::errCorreccion);
    EXPECT_TRUE(temporales().isEmpty());
}

// The refusal taken before compression rests on the fewest bytes a compressed stream can take:
// checked against the compressor on the data it shrinks most (one byte repeated), then at the
// symbol limit, where a run the whole encoding accepts must never be refused.
TEST_F(PdfTest, TheLimitIsCheckedBeforeCompressionWithoutRefusingWhatFits)
{
    for (const auto& [bytes, relleno] : {std::pair{1000, '\0'}, {100000, 'A'}, {3000000, '\0'}, {3000000, ' '}}) {
        SCOPED_TRACE(bytes);
        QByteArray comprimido;
        ASSERT_EQ(gdll::dcl::implodeBytes(QByteArray(bytes, relleno), comprimido, 1, 4096), gdll::dcl::Ok);
        // The estimate must not exceed the real compressed size. If it did, booExcedeMaximo could
        // refuse a file whose symbols would fit.
        EXPECT_GE(comprimido.size(), clsPDF::lngComprimidoMinimo(bytes));
        // Close enough to refuse what is far over the limit.
        if (bytes >= 1000000) {
            // In whole numbers this asks for an estimate above 70% of the real size. A bound of 0
            // would pass the check above but refuse nothing early.
            EXPECT_GT(clsPDF::lngComprimidoMinimo(bytes) * 10, comprimido.size() * 7);
        }
    }
    EXPECT_EQ(clsPDF::lngComprimidoMinimo(0), 0);

    // The log is switched on because it is the evidence, further down, of whether the compressor
    // ran.
    zelIni("Debug=S\r\n");
    const QString fichero = m_data.write(QStringLiteral("ceros.bin"), QByteArray(3000000, '\0'));
    clsPDF libre;
    libre.setIntNum_Maximo_Bloques(1000);
    libre.setStrNF_Origen(fichero);
    ASSERT_TRUE(libre.booGenerar());
    const std::int16_t n = libre.intNum_Bloques();
    libre.Borrar();
    // The limits n, n - 1 and n / 2 only fall into three distinct cases when n is large enough.
    ASSERT_GT(n, 10);
    const QString log = m_client.file(QStringLiteral("Zel.log"));
    // (limit, accepted, compressed before the answer)
    for (const auto& [maximo, aceptado, comprime] :
         {std::tuple{n, true, true}, {static_cast<std::int16_t>(n - 1), false, true},
          {static_cast<std::int16_t>(n / 2), false, false}}) {
        SCOPED_TRACE(maximo);
        // The log is removed before each run, so that a line from an earlier limit cannot answer
        // for this one.
        QFile::remove(log);
        clsPDF pdf;
        pdf.setIntNum_Maximo_Bloques(maximo);
        // The early check takes the size of the uncompressed file and is true only in the last of
        // the three cases.
        EXPECT_EQ(pdf.booExcedeMaximo(QFileInfo(fichero).size()), !comprime);
        pdf.setStrNF_Origen(fichero);
        EXPECT_EQ(pdf.booGenerar(), aceptado);
        EXPECT_EQ(pdf.intNum_Bloques(), aceptado ? n : 0);
        EXPECT_EQ(pdf.intError(), aceptado ? 0 : clsPDF::errCorreccion);
        EXPECT_EQ(cp1252::decode(kvtest::readAll(log)).contains(QStringLiteral("Fichero comprimido correctamente")),
                  comprime);
        pdf.Borrar();
    }
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(PdfTest, AFailedEncoderSetUpLeavesNoFile)
{
    clsPDF pdf;
    pdf.intFormato = 2; // no PDF417 symbol has two rows
    pdf.setStrNF_Origen(m_data.write(QStringLiteral("d.txt"), "datos"));
    EXPECT_FALSE(pdf.booGenerar());
    // The failure comes with its own code, different from the one for too many symbols, and it
    // must still clear the temporary folder.
    EXPECT_EQ(pdf.intError(), clsPDF::errFilasColumnas);
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(PdfTest, NothingHappensBeforeTheDataFileIsSet)
{
    zelIni("Debug=S\r\n");
    clsPDF pdf;
    // A path of blanks counts as no path, so the object stays uninitialised.
    pdf.setStrNF_Origen(QStringLiteral("   "));
    EXPECT_FALSE(pdf.booIniciado());
    bool rc = false;
    EXPECT_FALSE(pdf.booGenerar(rc));
    // The argument is set to true although nothing was generated, so it says nothing about
    // success; only the return value does.
    EXPECT_TRUE(rc);
    EXPECT_EQ(pdf.intError(), 0);
    // Debug is on, yet no log appears: the refusal comes before any file is touched.
    EXPECT_FALSE(QFileInfo::exists(m_client.file(QStringLiteral("Zel.log"))));
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(PdfTest, ReleaseAfterAFailedRunAndSettingANewFileDeleteTheOutputs)
{
    {
        clsPDF pdf;
        pdf.setStrNF_Origen(m_data.write(QStringLiteral("d.txt"), "datos"));
        EXPECT_EQ(temporales().size(), 1); // the compressed-file name
        // Setting another source deletes the file reserved for the first one, so the count stays
        // at 1 instead of growing to 2.
        pdf.setStrNF_Origen(m_data.write(QStringLiteral("e.txt"), "otros"));
        EXPECT_EQ(temporales().size(), 1);
    }
    // The inner block ends the object's life first; its destructor has to remove the file even
    // though booGenerar was not called.
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(PdfTest, TheLogAndTheDebugCopiesArePrivateFilesOfTheUser)
{
    // Settings are read leniently: " s " switches the log on and "a0" becomes type A0, whereas
    // strRegistroControl itself refuses a type in lower case.
    zelIni("Debug= s \r\nCopiaRC=S\r\nTipoRC=a0\r\n");
    clsPDF pdf;
    const QString f = m_data.write(QStringLiteral("d.txt"), "ABC 123");
    pdf.setStrNF_Origen(f);
    ASSERT_TRUE(pdf.booGenerar());
    const QString log = cp1252::decode(kvtest::readAll(m_client.file(QStringLiteral("Zel.log"))));
    EXPECT_TRUE(log.contains(QStringLiteral("\r\n  Tipo de RC: A0\r\n  Generación del RC: Ok\r\n  RC agregado correctamente.\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("    Tamaño del fichero original:   7 bytes.\r\n")));
    // The difference between the two file sizes is the length of the record: 107 - 7 = 100 bytes.
    EXPECT_TRUE(log.contains(QStringLiteral("    Diferencia:                    100 bytes.\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("  Funcion Codificación: Ok\r\n")));
    EXPECT_EQ(kvtest::readAll(m_client.file(QStringLiteral("ZELPDF_SIN_RC.TXT"))), QByteArray("ABC 123"));
    const QByteArray con = kvtest::readAll(m_client.file(QStringLiteral("ZELPDF_CON_RC.TXT")));
    // The type stands after the nine letters of the mark, at offsets 9 and 10.
    EXPECT_EQ(con.mid(9, 2), QByteArray("A0"));
    for (const char* name : {"Zel.log", "ZELPDF_SIN_RC.TXT", "ZELPDF_CON_RC.TXT"}) {
        SCOPED_TRACE(name);
        // The mask 0x0FF covers Qt's permission bits for the group and for others, so nobody but
        // the user may have any access.
        EXPECT_EQ(QFileInfo(m_client.file(QString::fromLatin1(name))).permissions() & 0x0FF, QFileDevice::Permissions());
    }
}

TEST_F(PdfTest, ExtractingTheRecordGivesEachCode)
{
    clsPDF pdf;
    const QByteArray datos = "ABC 123 aei\r\nxyz";
    const QByteArray rc = pdf.strRegistroControl(QStringLiteral("A1"), m_data.write(QStringLiteral("d"), datos)).toLatin1();
    auto conCabecera = [&](QByteArray cabecera, const QByteArray& cuerpo) { return cabecera + cuerpo; };
    // Each altered record differs from the good one in a single field: the type at offset 9 or the
    // first digit of the length at offset 11. The code returned can then be traced to that field.
    QByteArray tipoB1 = rc;
    tipoB1.replace(9, 2, "B1");
    QByteArray tipoMinusculas = rc;
    tipoMinusculas.replace(9, 2, "a1");
    QByteArray longitudLetras = rc;
    longitudLetras.replace(11, 1, "X");
    // An empty code means that the data agree or that there is no record, in which case the whole
    // content is handed back. V means that a count differs: "xei" keeps the 16 bytes but has 3
    // vowels, not 4. L means another length, 15 against 16. F marks a record that cannot be
    // interpreted, such as type B1 or a letter in the length; type a1 gives V instead.
    const struct {
        const char* name;
        QByteArray contenido;
        bool ok;
        const char* codigo;
        QByteArray salida;
    } casos[] = {
        {"verified", conCabecera(rc, datos), true, "", datos},
        {"no record, 60 bytes", QByteArray(60, 'x'), true, "", QByteArray(60, 'x')},
        {"no record, 150 bytes", QByteArray(150, 'y'), true, "", QByteArray(150, 'y')},
        {"empty", QByteArray(), true, "", QByteArray()},
        {"vowel replaced", conCabecera(rc, "ABC 123 xei\r\nxyz"), false, "V", "ABC 123 xei\r\nxyz"},
        {"byte removed", conCabecera(rc, "ABC 123 aei\r\nxy"), false, "L", "ABC 123 aei\r\nxy"},
        {"type B1", conCabecera(tipoB1, datos), false, "F", datos},
        {"type a1", conCabecera(tipoMinusculas, datos), false, "V", datos},
        {"length with a letter", conCabecera(longitudLetras, datos), false, "F", datos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        kvtest::boxes().clear();
        QString sinRC, codigo = QStringLiteral("?");
        const QString entrada = m_data.write(QStringLiteral("con_rc"), c.contenido);
        EXPECT_EQ(pdf.booExtraerRC(entrada, sinRC, codigo), c.ok);
        EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
        // The output exists even when the check fails, so the caller can still use the data and
        // must delete the file in both cases.
        ASSERT_FALSE(sinRC.isEmpty());
        EXPECT_TRUE(QFileInfo(sinRC).fileName().startsWith(QLatin1String("LPD")));
        EXPECT_TRUE(kvtest::readAll(sinRC) == c.salida);
        QFile::remove(sinRC);
    }
    QString sinRC, codigo;
    kvtest::boxes().clear();
    EXPECT_FALSE(pdf.booExtraerRC(m_data.file(QStringLiteral("falta")), sinRC, codigo));
    // A dash marks an input that could not be processed. Here there is no output name, so nothing
    // is left to delete.
    EXPECT_EQ(codigo, QStringLiteral("-"));
    EXPECT_EQ(sinRC, QString());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}
