// Text files of any number of lines: the line writer and the line-list output on top of it, and
// printing line lists longer than a 16-bit count.
#include "EscritorLineas.h"
#include "ImpresoraLineas.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include <gtest/gtest.h>

namespace {

// A printer that only counts its calls.
class ImpresoraContadora : public gfic::ImpresoraLineas {
public:
    void setFontName(const QString&) override {}
    void setFontSize(double) override {}
    void Print(const QString&) override { ++lineas; }
    void EndDoc() override { ++documentos; }
    int lineas = 0;
    int documentos = 0;
};

QString lineaNumero(int i) { return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')); }

} // namespace

TEST(EscritorLineas, LineBreaksGoBetweenLinesAndAtTheEndUnlessLeftOut)
{
    struct Caso {
        QStringList lineas;
        bool sinSaltoL;
        QByteArray esperado;
    };
    const Caso casos[] = {
        { {}, false, "" },
        { {}, true, "" },
        { { "A" }, true, "A" },
        { { "A" }, false, "A\r\n" },
        { { "A", "", "\xc3\x91" }, false, "A\r\n\r\n\xD1\r\n" },
        { { "A", "B" }, true, "A\r\nB" },
    };
    kvtest::TempDir dir;
    const QString f = dir.file(QStringLiteral("x.txt"));
    for (const Caso& c : casos) {
        gfic::EscritorLineas e;
        ASSERT_TRUE(e.booAbrir(f));
        for (const QString& l : c.lineas)
            EXPECT_TRUE(e.booEscribir(l));
        EXPECT_EQ(e.lngLineas(), c.lineas.size());
        EXPECT_TRUE(e.booCerrar(c.sinSaltoL));
        EXPECT_EQ(kvtest::readAll(f), c.esperado) << c.lineas.join(QLatin1Char('|')).toStdString();
    }
}

TEST(EscritorLineas, ClosedOrUnopenableFilesRefuseLines)
{
    kvtest::TempDir dir;
    gfic::EscritorLineas e;
    EXPECT_FALSE(e.booEscribir(QStringLiteral("A")));
    EXPECT_FALSE(e.booAbrir(dir.file(QStringLiteral("no/existe/x.txt"))));
    EXPECT_FALSE(e.booEscribir(QStringLiteral("A")));
    EXPECT_FALSE(e.booCerrar());

    ASSERT_TRUE(e.booAbrir(dir.file(QStringLiteral("x.txt"))));
    EXPECT_TRUE(e.booEscribir(QStringLiteral("A")));
    EXPECT_TRUE(e.booCerrar());
    EXPECT_FALSE(e.booEscribir(QStringLiteral("B")));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("x.txt"))), QByteArray("A\r\n"));
}

// A collective filing of 100,000 parties has more lines than a 16-bit count holds.
TEST(EscritorLineas, LineListsBeyondSixteenBitCountsAreWrittenAndPrintedWhole)
{
    constexpr int kLineas = 40000;
    kv::Collection lineas;
    for (int i = 1; i <= kLineas; ++i)
        lineas.add(lineaNumero(i));

    kvtest::TempDir dir;
    const QString f = dir.file(QStringLiteral("grande.txt"));
    gfic::clsProcesadorFicheros p;
    EXPECT_TRUE(p.booCOL_FTX(f, lineas, true));
    const QByteArray escrito = kvtest::readAll(f);
    EXPECT_EQ(escrito.size(), kLineas * 10 - 2);
    EXPECT_TRUE(escrito.startsWith("00000001\r\n00000002\r\n"));
    EXPECT_TRUE(escrito.endsWith("\r\n00040000"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    auto impresora = std::make_shared<ImpresoraContadora>();
    const auto anterior = gfic::setImpresoraLineas(impresora);
    EXPECT_TRUE(gfic::booImprimirLineas(lineas, true));
    gfic::setImpresoraLineas(anterior);
    EXPECT_EQ(impresora->lineas, kLineas);
    EXPECT_EQ(impresora->documentos, 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
