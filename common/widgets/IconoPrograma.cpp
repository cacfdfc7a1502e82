#include "IconoPrograma.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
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

constexpr int kLados[] = {16, 24, 32, 48, 64, 128, 256};

// Draws the sheet at its sizes the first time a size is asked for, not when the icon is made: a
// program installs its icon at start and, on platforms that show no window icons, never draws it.
class MotorIcono : public QIconEngine {
public:
    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().pixmap(size, modo, estado);
    }
    QSize actualSize(const QSize& size, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().actualSize(size, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> lados;
        for (int lado : kLados)
            lados.append(QSize(lado, lado));
        return lados;
    }
    QIconEngine* clone() const override { return new MotorIcono(*this); }
    QString key() const override { return QStringLiteral("IconoPrograma"); }
    bool isNull() override { return false; }

private:
    const QIcon& icono()
    {
        if (m_icono.isNull())
            for (int lado : kLados)
                m_icono.addPixmap(dibujar(lado));
        return m_icono;
    }

    QIcon m_icono;
};

} // namespace

QIcon IconoPrograma()
{
    return QIcon(new MotorIcono);
}

void InstalarIconoPrograma()
{
    QApplication::setWindowIcon(IconoPrograma());
}

} // namespace kvw
