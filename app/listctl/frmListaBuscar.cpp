// The list control's search window.
#include "frmListaBuscar.h"

#include "NucleoLista.h"
#include "TextosLista.h"
#include "core/vb.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace listctl {

// Builds a search window that never searches itself: it collects a text, a column and a match
// mode, and reports each request as a state number through estadoCambiado. The owner fills the
// public fields, calls Form_Load and then listens. A search button copies the user's choice into
// those fields before announcing state 5 or 8, so the listener can read them straight away.
// Closing by button, frame or Escape announces state 6. The constructor only creates and wires the
// widgets; Form_Load gives them their texts and choices.
frmListaBuscar::frmListaBuscar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListaBuscar"));
    // While it is open the user works in this window alone; the list behind shows each found row.
    setWindowModality(Qt::ApplicationModal);
    auto* fila = new QHBoxLayout(this);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameShape(QFrame::StyledPanel);
    QPalette fondo = panel->palette();
    fondo.setColor(QPalette::Window, QColor(224, 224, 224));
    panel->setPalette(fondo);
    // A child frame normally shows its parent's background; without the automatic fill the grey
    // set in the palette would not be painted.
    panel->setAutoFillBackground(true);
    auto* rejilla = new QGridLayout(panel);
    for (int i = 0; i < 3; ++i) {
        m_lbl[i] = new QLabel(panel);
        m_lbl[i]->setObjectName(QStringLiteral("lblBuscar%1").arg(i));
        rejilla->addWidget(m_lbl[i], i, 0);
    }
    m_txtBuscar = new QLineEdit(panel);
    m_txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    m_txtBuscar->setMinimumWidth(240);
    rejilla->addWidget(m_txtBuscar, 0, 1, 1, 2);
    for (int i = 0; i < 2; ++i) {
        m_cbo[i] = new QComboBox(panel);
        m_cbo[i]->setObjectName(QStringLiteral("cboBuscar%1").arg(i));
        m_cbo[i]->setMinimumWidth(180);
        rejilla->addWidget(m_cbo[i], i + 1, 1);
    }
    rejilla->setColumnStretch(2, 1);
    m_lbl[0]->setBuddy(m_txtBuscar);
    m_lbl[1]->setBuddy(m_cbo[0]);
    m_lbl[2]->setBuddy(m_cbo[1]);
    fila->addWidget(panel, 1);

    auto* botones = new QVBoxLayout();
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("cmdBuscar%1").arg(i));
        // Buttons in a dialog are auto-default and would take Enter when focused. Switched off
        // here, Enter stays with the first-match button wherever the focus is.
        m_cmd[i]->setAutoDefault(false);
        botones->addWidget(m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmdBuscar_Click(i); });
    }
    m_cmd[0]->setDefault(true);
    botones->addStretch();
    fila->addLayout(botones);

    setTabOrder(m_cmd[0], m_cmd[1]);
    setTabOrder(m_cmd[1], m_cmd[2]);
    setTabOrder(m_cmd[2], m_cbo[1]);
    setTabOrder(m_cbo[1], m_txtBuscar);
    setTabOrder(m_txtBuscar, m_cbo[0]);

    connect(m_txtBuscar, &QLineEdit::textChanged, this, &frmListaBuscar::txtBuscar_Change);
    m_txtBuscar->installEventFilter(this);
}

// The state is stored before the signal, so a listener that closes the window from its slot finds
// 6 already set in closeEvent and gets no second announcement. Equal states are announced too:
// each press on the next-match button sends 8 again.
void frmListaBuscar::setEstado(std::int16_t estado)
{
    m_estado = estado;
    emit estadoCambiado(estado);
}

void frmListaBuscar::Form_Load()
{
    // Loading writes m_estado directly, here and at the end, so listeners hear nothing of states 1
    // and 4. The final 4 is set even after an error has been reported.
    m_estado = 1;
    try {
        setWindowTitle(strTextoLista(105 + intIdioma));
        m_cmd[0]->setText(strTextoLista(102 + intIdioma));
        m_cmd[1]->setText(strTextoLista(103 + intIdioma));
        m_cmd[2]->setText(strTextoLista(104 + intIdioma));
        // Each label is the accelerator of the field beside it; the letters are free of the buttons'.
        const int letra[2][3] = { { 0, 7, 1 }, { 0, 1, 4 } };
        // For each label, the position in the table receives the ampersand: 0 underlines the first
        // letter, 7 the eighth. A text too short for its position stays without an accelerator.
        for (int i = 0; i < 3; ++i) {
            QString texto = strTextoLista(105 + i + intIdioma);
            const int n = letra[intIdioma == 0 ? 0 : 1][i];
            if (n < texto.size())
                texto.insert(n, QLatin1Char('&'));
            m_lbl[i]->setText(texto);
        }
        m_txtBuscar->setText(vb::Trim(strTextoBusqueda).isEmpty() ? QString() : strTextoBusqueda);
        // Called by hand because setText sends no textChanged when the text stays the same; an
        // empty box that stays empty would otherwise leave the search buttons enabled.
        txtBuscar_Change();
        // The columns offered keep their position among the definitions as item data.
        m_cbo[0]->clear();
        for (int c = 0; c < colCampos.size(); ++c) {
            const ControlListaPtr& d = colCampos.at(c);
            if (d->lngAncho > 0 && !vb::Trim(d->strEtiqueta).isEmpty())
                m_cbo[0]->addItem(d->strEtiqueta, c);
        }
        m_cbo[1]->clear();
        // The sequence of the texts matters: the row in the combo box is itself the match mode, so
        // 118 has to come first for mode 0, then 116 for 1 and 117 for 2.
        for (int id : { 118, 116, 117 })
            m_cbo[1]->addItem(strTextoLista(id + intIdioma));
        // Row and column number differ once a column is left out: with definition 0 hidden,
        // definition 1 sits in row 0. The saved column is therefore looked up by item data, and
        // one no longer offered falls back to the first row.
        const int campo = m_cbo[0]->findData(int(intIndexCampo));
        m_cbo[0]->setCurrentIndex(campo >= 0 ? campo : 0);
        m_cbo[1]->setCurrentIndex(intIndexCoincidir >= 0 && intIndexCoincidir < 3 ? intIndexCoincidir : 0);
        adjustSize();
        setFixedSize(sizeHint());
        if (const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
            const QRect zona = pantalla->availableGeometry();
            move(zona.x() + (zona.width() - width()) / 2, zona.y() + (zona.height() - height()) / 2 + 10);
        }
    } catch (...) {
        InformarErrorLista("Form_Load", "frmListaBuscar");
    }
    m_estado = 4;
}

// Text made only of blanks counts as no text. Close stays enabled in either case.
void frmListaBuscar::txtBuscar_Change()
{
    const bool hayTexto = !vb::Trim(m_txtBuscar->text()).isEmpty();
    m_cmd[0]->setEnabled(hayTexto);
    m_cmd[1]->setEnabled(hayTexto);
}

void frmListaBuscar::cmdBuscar_Click(int indice)
{
    // Closing leaves the search fields as the last search set them; edits made since then are not
    // copied.
    if (indice == 2) {
        setEstado(6);
        return;
    }
    strTextoBusqueda = m_txtBuscar->text();
    intIndexCampo = static_cast<std::int16_t>(m_cbo[0]->currentIndex() >= 0 ? m_cbo[0]->currentData().toInt() : 0);
    intIndexCoincidir = static_cast<std::int16_t>(m_cbo[1]->currentIndex());
    if (indice == 0)
        booBuscar = true;
    else
        booBuscarSig = true;
    setEstado(indice == 0 ? 5 : 8);
}

// Closing by the frame or by Escape ends the search as the close button does.
void frmListaBuscar::reject() { close(); }

// Escape arrives here as well, through reject. The test keeps state 6 from being announced twice
// when the close button or a listener has already set it.
void frmListaBuscar::closeEvent(QCloseEvent* evento)
{
    if (m_estado != 6)
        setEstado(6);
    QDialog::closeEvent(evento);
}

// Focus is set at every showing, because the tab chain begins at a button; the event filter then
// selects the old text, ready to be typed over.
void frmListaBuscar::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_txtBuscar->setFocus();
}

bool frmListaBuscar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_txtBuscar && evento->type() == QEvent::FocusIn)
        m_txtBuscar->selectAll();
    return QDialog::eventFilter(objeto, evento);
}

} // namespace listctl
