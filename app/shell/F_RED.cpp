#include "F_RED.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tercio {

F_RED::F_RED(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_RED"));
    setWindowTitle(QString());

    auto* icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    icono->setAlignment(Qt::AlignTop);

    auto* titulo = new QLabel(QStringLiteral("Seleccione el tipo de Instalación"), this);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);

    m_optRed[0] = new QRadioButton(QStringLiteral("Instalación NO de Red"), this);
    m_optRed[1] = new QRadioButton(QStringLiteral("Instalación en Red"), this);
    for (int i = 0; i < 2; ++i)
        m_optRed[i]->setObjectName(QStringLiteral("optRed_%1").arg(i));
    m_optRed[0]->setChecked(true);

    auto* cmd = new QPushButton(QStringLiteral("Continuar"), this);
    cmd->setObjectName(QStringLiteral("Cmd"));
    cmd->setDefault(true);
    connect(cmd, &QPushButton::clicked, this, [this] {
        booRed = m_optRed[1]->isChecked();
        accept();
    });

    auto* opciones = new QVBoxLayout;
    opciones->addWidget(titulo);
    opciones->addSpacing(6);
    opciones->addWidget(m_optRed[0]);
    opciones->addWidget(m_optRed[1]);
    opciones->addStretch();

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(icono);
    arriba->addSpacing(12);
    arriba->addLayout(opciones, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmd);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(arriba);
    layout->addLayout(botones);
    setMinimumWidth(360);
}

} // namespace tercio
