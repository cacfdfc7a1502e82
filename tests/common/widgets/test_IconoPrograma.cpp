// The program's icon: drawn at every desktop size, and the icon of every window once installed.
#include "IconoPrograma.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The share of the image's pixels that are opaque, and of those how many are dark.
std::pair<double, double> tinta(const QImage& img)
{
    int opacos = 0, oscuros = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) < 200)
                continue;
            ++opacos;
            if (qGray(p) < 100)
                ++oscuros;
        }
    const double total = img.width() * img.height();
    return {opacos / total, opacos ? oscuros / double(opacos) : 0};
}

TEST(IconoPrograma, DrawnAtEveryDesktopSizeAsAnOpaqueSheetWithDarkParts)
{
    const QIcon icono = kvw::IconoPrograma();
    ASSERT_FALSE(icono.isNull());
    for (int lado : {16, 24, 32, 48, 64, 256}) {
        SCOPED_TRACE(lado);
        EXPECT_TRUE(icono.availableSizes().contains(QSize(lado, lado)));
        const QImage img = icono.pixmap(lado, lado).toImage();
        ASSERT_EQ(img.size(), QSize(lado, lado));
        const auto [opaco, oscuro] = tinta(img);
        // The sheet covers most of the square and its band and frame stand out on it.
        EXPECT_GT(opaco, 0.6);
        EXPECT_GT(oscuro, 0.15);
        EXPECT_LT(oscuro, 0.7);
    }
    QDir().mkpath(kvtest::buildDir() + QStringLiteral("/screens"));
    EXPECT_TRUE(icono.pixmap(64, 64).save(kvtest::buildDir() + QStringLiteral("/screens/IconoPrograma.png")));
}

TEST(IconoPrograma, InstalledItIsTheIconOfEveryWindowWithoutOneOfItsOwn)
{
    QWidget antes(nullptr, Qt::Window);
    EXPECT_TRUE(antes.windowIcon().isNull());
    kvw::InstalarIconoPrograma();
    QWidget ventana(nullptr, Qt::Window);
    const QImage esperada = kvw::IconoPrograma().pixmap(32, 32).toImage();
    EXPECT_EQ(ventana.windowIcon().pixmap(32, 32).toImage(), esperada);
    EXPECT_EQ(antes.windowIcon().pixmap(32, 32).toImage(), esperada);
    QApplication::setWindowIcon(QIcon());
}

} // namespace
