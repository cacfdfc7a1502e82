// Printing line lists: the printer calls made per line, documents kept open across calls, and
// the boxes when no printer is installed.
#include "FixedFileTestSupport.h"
#include "ImpresoraLineas.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class ImpresoraGrabadora : public gfic::ImpresoraLineas {
public:
    void setFontName(const QString& name) override { llamadas << QStringLiteral("font ") + name; }
    void setFontSize(double points) override { llamadas << QStringLiteral("size ") + QString::number(points); }
    void Print(const QString& text) override { llamadas << QStringLiteral("print ") + text; }
    void EndDoc() override { llamadas << QStringLiteral("end"); }
    QStringList llamadas;
};

struct Instalada {
    std::shared_ptr<ImpresoraGrabadora> impresora = std::make_shared<ImpresoraGrabadora>();
    std::shared_ptr<gfic::ImpresoraLineas> anterior = gfic::setImpresoraLineas(impresora);
    ~Instalada() { gfic::setImpresoraLineas(anterior); }
};

} // namespace

TEST(ImprimirLineas, EachLineInCourierEightAndOneDocumentAcrossCalls)
{
    Instalada inst;
    kv::Collection a, b;
    a.add(QStringLiteral("uno"));
    b.add(QStringLiteral("dos"));
    EXPECT_TRUE(gfic::booImprimirLineas(a, false));
    EXPECT_TRUE(gfic::booImprimirLineas(b, true));
    EXPECT_EQ(inst.impresora->llamadas,
              (QStringList{"font Courier New", "size 8", "print uno", "font Courier New", "size 8", "print dos", "end"}));

    inst.impresora->llamadas.clear();
    kv::Collection vacia;
    EXPECT_TRUE(gfic::booImprimirLineas(vacia, true));
    EXPECT_EQ(inst.impresora->llamadas, QStringList{"end"});
}

TEST(ImprimirLineas, TheLayoutReportPrintsLineForLine)
{
    Instalada inst;
    auto f = fftest::formato(QStringLiteral("9"), {{.nombre = "A", .tipo = "NUM", .longitud = 3, .contador = 1}});
    kv::Collection lineas;
    f->ObtenerInforme(lineas);
    EXPECT_TRUE(gfic::booImprimirLineas(lineas, true));
    QStringList impresas;
    for (const auto& l : inst.impresora->llamadas)
        if (l.startsWith(QStringLiteral("print ")))
            impresas << l.mid(6);
    ASSERT_EQ(impresas.size(), 6);
    EXPECT_EQ(impresas[3], QStringLiteral("    1     1     3     3     1 NUM  0         A") + QString(39, QLatin1Char(' ')));
    EXPECT_EQ(impresas[5], QStringLiteral("    Formato: 9  tiene longitud de Registro 3"));
}

TEST(ImprimirLineas, WithoutAPrinterEveryStepShowsItsBox)
{
    auto anterior = gfic::setImpresoraLineas(nullptr);
    kv::Collection lineas;
    lineas.add(QStringLiteral("uno"));
    EXPECT_FALSE(gfic::booImprimirLineas(lineas, true));
    EXPECT_EQ(kvtest::boxes().count(), 4);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("COL_IMP"));
    gfic::setImpresoraLineas(anterior);
}
