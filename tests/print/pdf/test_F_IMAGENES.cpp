// The watermark pictures of invalid and draft copies: the whole diagonal text inside the picture.
#include "F_IMAGENES.h"
#include "SuperficieImpresora.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace giix;

namespace {

// The bounds of the drawn (non-white) pixels of the picture, drawn at its own size.
QRect tinta(const ImagenImpresion& imagen, QSize tamano)
{
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        imagen.dibujar(p, QRectF(QPointF(0, 0), QSizeF(tamano)), false);
    }
    QRect caja;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 250)
                caja = caja.united(QRect(x, y, 1, 1));
    return caja;
}

} // namespace

TEST(F_IMAGENES, TheDiagonalTextFitsInsideThePicture)
{
    F_IMAGENES imagenes;
    for (const bool desarrollo : {false, true}) {
        SCOPED_TRACE(desarrollo);
        const auto imagen = desarrollo ? imagenes.picEjemplarNoValidoDesarrollo() : imagenes.picEjemplarNoValido();
        ASSERT_TRUE(imagen && !imagen->esNula());
        const QSize tamano(209, 137);
        const QRect caja = tinta(*imagen, tamano);
        ASSERT_FALSE(caja.isEmpty());
        // Nothing touches the edges (a cut text runs into them) ...
        EXPECT_GE(caja.left(), 2);
        EXPECT_GE(caja.top(), 2);
        EXPECT_LE(caja.right(), tamano.width() - 3);
        EXPECT_LE(caja.bottom(), tamano.height() - 3);
        // ... and the text still runs along most of the diagonal.
        EXPECT_GT(caja.width(), tamano.width() * 3 / 4);
        EXPECT_GT(caja.height(), tamano.height() * 3 / 4);
    }
}
