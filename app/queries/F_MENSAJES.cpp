// The query progress window.
#include "F_MENSAJES.h"

#include "core/Error.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tercio {

F_MENSAJES::F_MENSAJES(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("F_MENSAJES"));
    // It takes no input: the query window keeps the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    m_lbl = new QLabel(marco);
    m_lbl->setObjectName(QStringLiteral("lbl0"));
    m_pgb = new QProgressBar(marco);
    m_pgb->setObjectName(QStringLiteral("pgb"));
    m_pgb->setTextVisible(false);
    // Window load: an empty bar whatever maximum is set later.
    m_pgb->setMinimum(0);
    m_pgb->setValue(0);
    auto* v = new QVBoxLayout(marco);
    v->setContentsMargins(16, 18, 16, 16);
    v->addWidget(m_lbl);
    v->addWidget(m_pgb);
    auto* exterior = new QVBoxLayout(this);
    exterior->setContentsMargins(0, 0, 0, 0);
    exterior->addWidget(marco);
    setFixedSize(312, 101);
}

void F_MENSAJES::strMensaje(const QString& p_strTexto) { m_lbl->setText(p_strTexto); }

void F_MENSAJES::lngMaximo(std::int32_t p_lngMaximo)
{
    if (p_lngMaximo <= m_pgb->minimum())
        throw vb::Error(380);
    m_pgb->setMaximum(p_lngMaximo);
}

void F_MENSAJES::Incrementar()
{
    if (m_lngPasos >= m_pgb->maximum())
        return;
    ++m_lngPasos;
    // The bar moves once per hundredth, and at its end: a long list is not slowed down by its
    // progress (each move of the bar asks the style for its geometry).
    const int centesima = static_cast<int>(static_cast<qint64>(m_lngPasos) * 100 / std::max(1, m_pgb->maximum()));
    if (centesima != m_ultimoPintado || m_lngPasos == m_pgb->maximum()) {
        m_ultimoPintado = centesima;
        m_pgb->setValue(m_lngPasos);
        if (isVisible())
            m_pgb->repaint();
    }
}

} // namespace tercio
