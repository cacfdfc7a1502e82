#include "IconoPrograma.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QPixmap>

namespace kvw {

namespace {

// The sheet drawn on a 64 x 64 grid, scaled to the size asked for.
QPixmap dibujar(int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.scale(lado / 64.0, lado / 64.0);
    const QColor azul(0x1a, 0x3a, 0x5a);
    // The sheet with its top-right corner folded.
    QPainterPath hoja;
    hoja.moveTo(8, 2);
    hoja.lineTo(44, 2);
    hoja.lineTo(58, 16);
    hoja.lineTo(58, 62);
    hoja.lineTo(8, 62);
    hoja.closeSubpath();
    g.setPen(QPen(azul, 3));
    g.setBrush(Qt::white);
    g.drawPath(hoja);
    g.setBrush(QColor(0xc8, 0xd6, 0xe4));
    g.drawPolygon(QPolygonF({QPointF(44, 2), QPointF(44, 16), QPointF(58, 16)}));
    // The header band and the model number.
    g.setPen(Qt::NoPen);
    g.setBrush(azul);
    g.drawRect(QRectF(9.5, 20, 47, 18));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(16);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(9.5, 20, 47, 18), Qt::AlignCenter, QStringLiteral("347"));
    // Lines of the form below, left out where they would blur into one.
    if (lado >= 24) {
        g.setPen(QPen(QColor(0x6a, 0x84, 0x9e), 3, Qt::SolidLine, Qt::FlatCap));
        for (int y : {45, 52})
            g.drawLine(QPointF(15, y), QPointF(51, y));
    }
    return p;
}

} // namespace

QIcon IconoPrograma()
{
    QIcon icono;
    for (int lado : {16, 24, 32, 48, 64, 128, 256})
        icono.addPixmap(dibujar(lado));
    return icono;
}

void InstalarIconoPrograma()
{
    QApplication::setWindowIcon(IconoPrograma());
}

} // namespace kvw
