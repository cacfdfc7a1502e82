/*
 * Shows two text panels with an icon between them and one button that accepts the dialog. The
 * constructor builds empty labels and registers them by name and index; their texts arrive in
 * showEvent, which copies them from the public strings. A caller can therefore change those
 * strings between construction and showing.
 */
#include "F_ESCUDO.h"

#include "Controles.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tercio {

F_ESCUDO::F_ESCUDO(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ESCUDO"));
    setWindowTitle(QString());
    auto& registro = roza::RegistroControles::de(this);
    // Builds one language's panel: title number titulo and the two messages from msg on. panel(0,
    // 0) takes title 0 with messages 0 and 1, panel(1, 2) takes title 1 with messages 2 and 3.
    auto panel = [&](int titulo, int msg) {
        auto* marco = new QFrame(this);
        marco->setFrameShape(QFrame::StyledPanel);
        auto* v = new QVBoxLayout(marco);
        m_lblTitulo[titulo] = new QLabel(marco);
        QFont negrita = m_lblTitulo[titulo]->font();
        negrita.setBold(true);
        negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
        m_lblTitulo[titulo]->setFont(negrita);
        m_lblTitulo[titulo]->setAlignment(Qt::AlignCenter);
        v->addWidget(m_lblTitulo[titulo]);
        v->addSpacing(8);
        for (int i = msg; i < msg + 2; ++i) {
            m_lblMsg[i] = new QLabel(marco);
            m_lblMsg[i]->setWordWrap(true);
            m_lblMsg[i]->setMinimumWidth(260);
            v->addWidget(m_lblMsg[i]);
            registro.registrar(QStringLiteral("lblMsg"), i, m_lblMsg[i]);
        }
        v->addStretch(1);
        registro.registrar(QStringLiteral("lblTitulo"), titulo, m_lblTitulo[titulo]);
        return marco;
    };
    auto* escudo = new QLabel(this);
    escudo->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(64, 64));
    escudo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* paneles = new QHBoxLayout;
    paneles->addWidget(panel(0, 0), 1);
    paneles->addWidget(escudo);
    paneles->addWidget(panel(1, 2), 1);

    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("Onartu/Aceptar"), QDialogButtonBox::AcceptRole);
    aceptar->setDefault(true);
    registro.registrar(QStringLiteral("cmdAceptar"), aceptar);
    // The button has the accept role, so the box reports it through accepted.
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(paneles, 1);
    raiz->addWidget(botones);
    resize(660, 250);
}

void F_ESCUDO::showEvent(QShowEvent* event)
{
    // Index 0 and messages 0 and 1 are Basque, the rest Spanish. The copy is repeated on each show
    // and replaces any text set directly on the labels.
    m_lblTitulo[0]->setText(strTituloEus);
    m_lblMsg[0]->setText(strMsgEus1);
    m_lblMsg[1]->setText(strMsgEus2);
    m_lblTitulo[1]->setText(strTituloCas);
    m_lblMsg[2]->setText(strMsgCas1);
    m_lblMsg[3]->setText(strMsgCas2);
    QDialog::showEvent(event);
}

} // namespace tercio
