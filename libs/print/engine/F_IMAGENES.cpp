// F_IMAGENES: the watermark pictures, drawn once when first asked for.
#include "F_IMAGENES.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace giix {

namespace {
std::shared_ptr<ImagenImpresion> marca(bool desarrollo)
{
    QImage img(209, 137, QImage::Format_RGB32);
    img.fill(Qt::white);
    QStringList lineas{QStringLiteral("Ejemplar no válido para su presentación")};
    if (desarrollo)
        lineas << QStringLiteral("Versión en Desarrollo");
    // Along the diagonal from the bottom-left to the top-right corner, centred, in the largest
    // size (at most 12 pixels) whose turned text keeps inside the picture with a margin.
    const double margen = 4;
    const double ancho = img.width() - 2 * margen;
    const double alto = img.height() - 2 * margen;
    const double angulo = qAtan2(alto, ancho);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setItalic(true);
    QList<QRectF> cajas;
    QRectF todo;
    for (int tamano = 12; tamano >= 6; --tamano) {
        f.setPixelSize(tamano);
        const QFontMetricsF fm(f);
        cajas.clear();
        todo = QRectF();
        double y = 0;
        for (const QString& l : lineas) {
            // The ink of the line (italic overhang included) with its baseline at y.
            const QRectF caja = fm.boundingRect(l).united(QRectF(0, -fm.ascent(), fm.horizontalAdvance(l), fm.height()))
                                    .translated(0, y);
            cajas << caja;
            todo = todo.united(caja.translated(-caja.width() / 2, 0));
            y += fm.lineSpacing();
        }
        const double w = todo.width() * qCos(angulo) + todo.height() * qSin(angulo);
        const double h = todo.width() * qSin(angulo) + todo.height() * qCos(angulo);
        if (w <= ancho && h <= alto)
            break;
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(128, 128, 128));
    p.setFont(f);
    p.translate(img.width() / 2.0, img.height() / 2.0);
    p.rotate(-qRadiansToDegrees(angulo));
    const QFontMetricsF fm(f);
    const double centroY = todo.center().y();
    for (qsizetype i = 0; i < lineas.size(); ++i)
        p.drawText(QPointF(-cajas.at(i).width() / 2 - cajas.at(i).left(), fm.lineSpacing() * i - centroY), lineas.at(i));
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
