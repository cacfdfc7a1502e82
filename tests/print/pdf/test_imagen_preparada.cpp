// An SVG page image rendered ahead on another thread draws exactly as one rendered when first drawn.
#include "SuperficieImpresora.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using namespace giix;

namespace {

// A page image with text, lines and a filled box; the comment makes each copy's content its own
// (the picture cache keeps pictures by content).
QByteArray svg(const char* copia)
{
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="60mm" height="40mm" viewBox="0 0 600 400">)"
                      R"(<rect x="20" y="20" width="560" height="360" fill="none" stroke="black" stroke-width="3"/>)"
                      R"(<rect x="40" y="300" width="200" height="60" fill="#c0c0c0"/>)"
                      R"(<text x="50" y="120" font-family="DejaVu Sans" font-size="48">Modelo 347 Ñ €</text>)"
                      R"(<line x1="20" y1="200" x2="580" y2="200" stroke="black" stroke-width="2"/></svg>)")
        + "<!-- " + copia + " -->";
}

QImage dibujada(const ImagenImpresion& imagen)
{
    QImage img(354, 236, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    imagen.dibujar(p, QRectF(0, 0, 354, 236), false);
    return img;
}

} // namespace

TEST(ImagenImpresion, AnSvgRenderedAheadOnAnotherThreadDrawsAsOneRenderedWhenDrawn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto escribir = [&](const char* nombre) {
        QFile f(dir.filePath(QString::fromLatin1(nombre)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg(nombre));
        return f.fileName();
    };
    const auto alDibujar = ImagenImpresion::cargar(escribir("al_dibujar.svg"));
    const auto anticipada = ImagenImpresion::cargar(escribir("anticipada.svg"));
    ASSERT_TRUE(alDibujar && anticipada);
    ASSERT_NE(alDibujar.get(), anticipada.get());
    std::thread([&] { anticipada->preparar(); }).join();
    // The same file loaded again gives the picture rendered ahead.
    EXPECT_EQ(ImagenImpresion::cargar(dir.filePath(QStringLiteral("anticipada.svg"))).get(), anticipada.get());

    const QImage a = dibujada(*alDibujar);
    const QImage b = dibujada(*anticipada);
    EXPECT_EQ(a, b);
    // Something was drawn: the text and the lines leave dark pixels.
    int oscuros = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            oscuros += qGray(b.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(oscuros, 500);
    // Preparing again changes nothing.
    anticipada->preparar();
    EXPECT_EQ(dibujada(*anticipada), a);
}

// The kept pictures let go: a picture still held draws as before, the same file loads again as a
// new picture drawn the same, and with nothing kept there is nothing to release.
TEST(ImagenImpresion, PicturesLetGoAreLoadedAgainAndHeldOnesStillDraw)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("soltada.svg"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg("soltada"));
    }
    auto guardada = ImagenImpresion::cargar(ruta);
    ASSERT_TRUE(guardada);
    guardada->preparar();
    const QImage antes = dibujada(*guardada);
    ASSERT_EQ(ImagenImpresion::cargar(ruta).get(), guardada.get());
    {
        std::weak_ptr<ImagenImpresion> soltada = ImagenImpresion::cargar(ruta);
        std::jthread hilo = ImagenImpresion::soltarGuardadas();
        EXPECT_TRUE(hilo.joinable());
        hilo.join();
        EXPECT_FALSE(soltada.expired()) << "held here";
    }
    EXPECT_EQ(dibujada(*guardada), antes);
    auto otraVez = ImagenImpresion::cargar(ruta);
    ASSERT_TRUE(otraVez);
    EXPECT_NE(otraVez.get(), guardada.get()) << "read and rendered again";
    EXPECT_EQ(dibujada(*otraVez), antes);

    // Released by the thread when nobody else holds them.
    const std::weak_ptr<ImagenImpresion> suelta = otraVez;
    otraVez.reset();
    ASSERT_FALSE(suelta.expired()) << "kept";
    ImagenImpresion::soltarGuardadas().join();
    EXPECT_TRUE(suelta.expired());
    EXPECT_FALSE(ImagenImpresion::soltarGuardadas().joinable()) << "nothing kept";
}

// A whole page at 300 dpi (A4: 2480 x 3508 pixels, some 35 MB) is made white in bands on several
// threads before it is rendered: its raster is the renderer's own drawing on a white page, to the
// last pixel, with shapes across every band's edge and in its last rows.
TEST(ImagenImpresion, APageRenderedAt300DpiIsTheRenderersOwnDrawingOnAWhitePage)
{
    const QByteArray pagina =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="210mm" height="297mm" viewBox="0 0 2480 3508">)"
        R"(<rect x="100" y="860" width="2000" height="40" fill="#404040"/>)"
        R"(<rect x="100" y="1740" width="2000" height="30" fill="none" stroke="black" stroke-width="3"/>)"
        R"(<line x1="0" y1="2630.5" x2="2480" y2="2631.5" stroke="black" stroke-width="1"/>)"
        R"(<text x="200" y="1760" font-family="DejaVu Sans" font-size="60">Hoja informativa Ñ €</text>)"
        R"(<rect x="0" y="3500" width="2480" height="8" fill="black"/></svg>)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("pagina.svg"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pagina);
    }
    const auto imagen = ImagenImpresion::cargar(ruta);
    ASSERT_TRUE(imagen);
    std::thread([&] { imagen->preparar(); }).join();

    QImage esperada(2480, 3508, QImage::Format_RGB32);
    esperada.fill(Qt::white);
    {
        QSvgRenderer svg(pagina);
        QPainter p(&esperada);
        svg.render(&p);
    }
    // Drawn at its own size, the page gives its raster back pixel for pixel (over a page that is
    // not white, so that a row the bands missed would show).
    QImage dibujada(2480, 3508, QImage::Format_RGB32);
    dibujada.fill(Qt::red);
    {
        QPainter p(&dibujada);
        imagen->dibujar(p, QRectF(0, 0, 2480, 3508), false);
    }
    ASSERT_EQ(dibujada.size(), esperada.size());
    int distintas = 0;
    for (int y = 0; y < esperada.height(); ++y)
        if (std::memcmp(dibujada.constScanLine(y), esperada.constScanLine(y), std::size_t(esperada.bytesPerLine())) != 0)
            ++distintas;
    EXPECT_EQ(distintas, 0) << "rows that differ";
    EXPECT_EQ(dibujada.pixel(5, 3505), qRgb(0, 0, 0));
    EXPECT_EQ(dibujada.pixel(5, 10), qRgb(255, 255, 255));
    ImagenImpresion::soltarGuardadas().join();
}
