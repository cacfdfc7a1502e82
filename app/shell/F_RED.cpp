/*
 * Offers two radio buttons and hands the choice back in booRed when "Continuar" is pressed.
 */
#include "F_RED.h"

#include "DialogosInstalacion.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tercio {

F_RED::F_RED(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_RED"));
    setWindowTitle(QString());

    m_optRed[0] = new QRadioButton(QStringLiteral("Instalación NO de Red"), this);
    m_optRed[1] = new QRadioButton(QStringLiteral("Instalación en Red"), this);
    for (int i = 0; i < 2; ++i)
        m_optRed[i]->setObjectName(QStringLiteral("optRed_%1").arg(i));
    // Radio buttons with the same parent exclude each other, so no button group is needed, and one
    // is checked from the start.
    m_optRed[0]->setChecked(true);

    auto* cmd = new QPushButton(QStringLiteral("Continuar"), this);
    cmd->setObjectName(QStringLiteral("Cmd"));
    cmd->setDefault(true);
    connect(cmd, &QPushButton::clicked, this, [this] {
        // Set before accept() so that the caller finds it once the dialog ends. Closing the dialog
        // in another way does not touch it, and it starts as false.
        booRed = m_optRed[1]->isChecked();
        accept();
    });

    auto* opciones = new QVBoxLayout;
    opciones->addWidget(m_optRed[0]);
    opciones->addWidget(m_optRed[1]);
    opciones->addStretch();

    auto* arriba = filaCabecera(this, QStringLiteral("Seleccione el tipo de Instalación"), opciones);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmd);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(arriba);
    layout->addLayout(botones);
    setMinimumWidth(360);
}

} // namespace tercio
