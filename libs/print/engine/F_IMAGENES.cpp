// F_IMAGENES: the watermark pictures, drawn once when first asked for.
#include "F_IMAGENES.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace giix {

namespace {
std::shared_ptr<ImagenImpresion> marca(bool desarrollo)
{
    QImage img(209, 137, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(128, 128, 128));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setItalic(true);
    f.setPixelSize(12);
    p.setFont(f);
    // Along the diagonal from the bottom-left to the top-right corner.
    p.translate(8, img.height() - 10);
    p.rotate(-qRadiansToDegrees(qAtan2(img.height() - 20.0, img.width() - 16.0)));
    p.drawText(QPointF(0, 0), QStringLiteral("Ejemplar no válido para su presentación"));
    if (desarrollo)
        p.drawText(QPointF(40, 18), QStringLiteral("Versión en Desarrollo"));
    p.end();
    return ImagenImpresion::desdeImagen(img);
}
} // namespace

std::shared_ptr<ImagenImpresion> F_IMAGENES::picEjemplarNoValido() const
{
    if (!m_noValido)
        m_noValido = marca(false);
    return m_noValido;
}

std::shared_ptr<ImagenImpresion> F_IMAGENES::picEjemplarNoValidoDesarrollo() const
{
    if (!m_desarrollo)
        m_desarrollo = marca(true);
    return m_desarrollo;
}

void F_IMAGENES::Cerrar()
{
    m_noValido.reset();
    m_desarrollo.reset();
}

} // namespace giix
