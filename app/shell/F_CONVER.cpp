/*
 * Paints the progress of a long import that runs on the GUI thread. The importer sets the two
 * totals, then calls IncDeclarante and IncOperacion as it goes; both end in Actualizar, which
 * derives the texts and bar width from the public counters. Descargar closes the window at the
 * end.
 */
#include "F_CONVER.h"

#include "core/vb.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace tercio {

F_CONVER::F_CONVER(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_lblDeclarante(new QLabel(QStringLiteral("0 de 0"), this))
    , m_label1(new QLabel(QStringLiteral("0 %"), this))
{
    setObjectName(QStringLiteral("F_CONVER"));
    setWindowTitle(QStringLiteral("Importando declaraciones ..."));
    auto* panel1 = new QFrame(this);
    panel1->setFrameShape(QFrame::StyledPanel);
    auto* v1 = new QHBoxLayout(panel1);
    v1->addWidget(new QLabel(QStringLiteral("Declarantes:"), panel1));
    v1->addWidget(m_lblDeclarante, 1);

    auto* panel2 = new QFrame(this);
    panel2->setFrameShape(QFrame::StyledPanel);
    auto* v2 = new QHBoxLayout(panel2);
    m_carril = new QWidget(panel2);
    m_carril->setFixedSize(m_anchoCompleto, 18);
    m_carril->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    // The bar sits in the track without a layout, so that Actualizar can set its width freely.
    m_lblProgreso = new QLabel(m_carril);
    m_lblProgreso->setStyleSheet(QStringLiteral("background: blue;"));
    m_lblProgreso->setGeometry(0, 0, m_anchoCompleto, 18);
    v2->addWidget(m_carril);
    v2->addWidget(m_label1);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(panel1);
    raiz->addWidget(panel2);
    // The bar's design width is the full width.
    m_anchoCompleto = m_lblProgreso->width();
}

void F_CONVER::IncDeclarante()
{
    // With a total of 0 the counter stays at 0, so the totals must be set first.
    if (lngDec < lngDeclarantes)
        ++lngDec;
    Actualizar();
}

void F_CONVER::IncOperacion()
{
    if (lngOpe < lngOperaciones)
        ++lngOpe;
    Actualizar();
}

void F_CONVER::Actualizar()
{
    m_lblDeclarante->setText(QString::number(lngDec) + QStringLiteral(" de ") + QString::number(lngDeclarantes));
    int ancho = 0;
    // For 3 of 8 operations, 300 / 8 * 3 = 112.5 gives a width of 112. The percentage comes from
    // that rounded width, so the label reads 37.33 and not 37.50. A total of 0 skips the division
    // and empties the bar.
    if (lngOperaciones > 0)
        ancho = vb::CLng(static_cast<double>(m_anchoCompleto) / lngOperaciones * lngOpe);
    m_lblProgreso->setFixedWidth(ancho);
    m_lblProgreso->setVisible(ancho > 0);
    const double porcentaje = m_anchoCompleto > 0 ? static_cast<double>(ancho) / m_anchoCompleto * 100.0 : 0.0;
    m_label1->setText(QLocale().toString(porcentaje, 'f', 2) + QLatin1Char('%'));
    // The import keeps the event loop busy, so without this call the window would not repaint.
    // Other pending events are handled here too.
    QCoreApplication::processEvents();
}

void F_CONVER::Descargar() { close(); }

} // namespace tercio
