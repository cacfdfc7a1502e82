/*
 * Lets the user choose a folder. The caller fills strIdioma and strCarpeta before showing the
 * window; the first show opens that folder in the tree and sets the texts, and either button
 * records the outcome and closes. strCarpeta changes on an accept alone, so after a cancel it
 * still holds the start folder.
 */
#include "F_ESC_CARPETA.h"

#include "ArbolCarpetas.h"
#include "KUN_FIC.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gdll {

F_ESC_CARPETA::F_ESC_CARPETA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_ESC_CARPETA"));
    setWindowTitle(QStringLiteral("Seleccionar Carpeta"));
    resize(422, 396);
    m_fra = new QFrame;
    m_fra->setFrameShape(QFrame::StyledPanel);
    m_arbol = new kvw::ArbolCarpetas;
    auto* vf = new QVBoxLayout(m_fra);
    vf->addWidget(m_arbol);
    m_cmd[0] = new QPushButton(QStringLiteral("&Aceptar"));
    m_cmd[1] = new QPushButton(QStringLiteral("&Cancelar"));
    auto* vb = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_cmd[i]->setAutoDefault(false);
        m_cmd[i]->setDefault(false);
        m_cmd[i]->setMinimumWidth(90);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
        vb->addWidget(m_cmd[i]);
    }
    vb->addStretch();
    auto* h = new QHBoxLayout(this);
    h->addWidget(m_fra, 1);
    h->addLayout(vb);
}

void F_ESC_CARPETA::showEvent(QShowEvent* e)
{
    // Waits for the first show because the caller sets the public fields after construction; a
    // second show leaves the tree where it was.
    if (!m_booCargada) {
        m_booCargada = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

void F_ESC_CARPETA::Form_Load()
{
    // A start folder that cannot be opened leaves the tree where it was.
    try {
        (void)m_arbol->booAbrir(kun::strRutaLocal(strCarpeta));
    } catch (...) {
    }
    if (strIdioma == QLatin1String("E")) {
        setWindowTitle(QStringLiteral("Karpeta aukeratu"));
        m_cmd[0]->setText(QStringLiteral("&Onartu"));
        m_cmd[1]->setText(QStringLiteral("&Ezeztatu"));
    }
}

void F_ESC_CARPETA::Pulsar(int i)
{
    // Cleared first, so that a cancel after an earlier accept does not report the old true.
    booAceptar = false;
    if (i == 0) {
        booAceptar = true;
        strCarpeta = m_arbol->strRuta();
    }
    close();
}

} // namespace gdll
