// F_CARTAPAGO: the payment-letter warning.
#include "F_CARTAPAGO.h"

#include "Controles.h"
#include "F_CAMBIARFP.h"
#include "core/Error.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace gpre {

// Builds the fixed widgets once, then fills in texts and declaration rows each time the program
// shows the window. The caller therefore sets strIdioma, booSiUnica and colMensajes before showing
// it, since later changes wait for the next show. Every button ends in Pulsado, which keeps the
// index and closes the dialog. The dialog result does not tell Yes from Yes to all, so the caller
// reads intBoton() once the window has closed.
F_CARTAPAGO::F_CARTAPAGO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("F_CARTAPAGO"));
    setSizeGripEnabled(true);
    auto& r = roza::RegistroControles::de(this);
    for (int i = 0; i < 2; ++i) {
        m_fra[i] = new QFrame(this);
        r.registrar(QStringLiteral("Fra"), i, m_fra[i]);
    }
    // Left empty here, as the rows depend on colMensajes. showEvent casts this frame's layout back
    // to QGridLayout without a check, so it must stay a grid.
    new QGridLayout(m_fra[0]);

    auto* icono = new QLabel(m_fra[1]);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icono->setAlignment(Qt::AlignTop);
    r.registrar(QStringLiteral("Image1"), icono);
    auto* textos = new QVBoxLayout;
    // Indexes start at 1: m_lbl[0] stays null, so lbl(0) gives no label.
    for (int i = 1; i <= 2; ++i) {
        m_lbl[i] = new QLabel(m_fra[1]);
        m_lbl[i]->setWordWrap(true);
        m_lbl[i]->setMinimumWidth(440);
        QFont negrita = m_lbl[i]->font();
        negrita.setBold(true);
        m_lbl[i]->setFont(negrita);
        r.registrar(QStringLiteral("Lbl"), i, m_lbl[i]);
        textos->addWidget(m_lbl[i]);
    }
    auto* botones = new QHBoxLayout;
    // No row layout is passed, because the visual order 2, 0, 1 differs from the index order in
    // which the buttons are created.
    CrearBotones(this, m_fra[1], m_cmd, 3, QStringLiteral("Cmd"), nullptr, [this](int i) { Pulsado(i); });
    // Yes to all on the left, Yes in the centre, No on the right; tab order Yes, No, Yes to all.
    botones->addWidget(m_cmd[2]);
    botones->addStretch(1);
    botones->addWidget(m_cmd[0]);
    botones->addStretch(1);
    botones->addWidget(m_cmd[1]);
    setTabOrder(m_cmd[0], m_cmd[1]);
    setTabOrder(m_cmd[1], m_cmd[2]);
    textos->addLayout(botones);
    auto* abajo = new QHBoxLayout(m_fra[1]);
    abajo->addWidget(icono);
    abajo->addLayout(textos, 1);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(m_fra[0]);
    principal->addWidget(m_fra[1], 1);
    setMinimumWidth(520);
}

void F_CARTAPAGO::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; they must not rebuild the rows.
    if (!event->spontaneous()) {
        vb::Trap trap(QStringLiteral("Form Load"));
        const auto t = [&](const char* cas, const char* eus) { return strTextoFormaPago(strIdioma, cas, eus); };
        trap.step([&] {
            setWindowTitle(QGuiApplication::applicationDisplayName());
            m_cmd[0]->setText(t("&SI", "&Bai"));
            m_cmd[1]->setText(t("&NO", "&Ez"));
            m_cmd[2]->setText(t("Si a &Todo", "&Danak Baiezkoa"));
            m_lbl[2]->setText(t("¿Desea Continuar?", "Jarraitu nahi al duzu?"));
            m_lbl[1]->setText(
                t("No ha consignado datos bancarios de domiciliación para esta declaración, cuando tramite esta "
                  "declaración a través del Orvanet se generará un documento de Carta de Pago que no podrá ser "
                  "anulado",
                  "Ez duzu helbideratzeko banku-daturik jarri aitorpen honetarako; aitorpen hau Orvanet bidez "
                  "bideratzen duzunean, ordainketa-gutun bat sortuko da, eta ezin izango da ezeztatu"));
            // Hiding the button leaves the indexes alone, so Yes and No still report 0 and 1.
            m_cmd[2]->setVisible(!booSiUnica);
            // A wrapped label asks for the height its text needs at its width.
            for (int i : {1, 2})
                m_lbl[i]->setMinimumHeight(m_lbl[i]->heightForWidth(440));
        });
        trap.step([&] {
            // One line per item: its description and, to the right, its identifier.
            qDeleteAll(m_descripciones);
            // Rows from an earlier show are deleted first, and both lists are cleared so that no
            // pointer to a deleted label remains.
            qDeleteAll(m_identificativos);
            m_descripciones.clear();
            m_identificativos.clear();
            auto* rejilla = static_cast<QGridLayout*>(m_fra[0]->layout());
            auto& r = roza::RegistroControles::de(this);
            // Leaves only this step: without a collection the old rows are gone, no new ones
            // appear, and the layout is still adjusted below.
            if (!colMensajes)
                return;
            // The collection counts from 1, the grid rows and registered indexes from 0: item 1
            // goes to row 0 as LblDescripcion 0.
            for (int k = 1; k <= colMensajes->count(); ++k) {
                auto item = colMensajes->collection(k);
                auto* descripcion = new QLabel(item->item(1).toString(), m_fra[0]);
                auto* identificativo = new QLabel(item->item(2).toString(), m_fra[0]);
                rejilla->addWidget(descripcion, k - 1, 0);
                rejilla->addWidget(identificativo, k - 1, 1);
                r.registrar(QStringLiteral("LblDescripcion"), k - 1, descripcion);
                r.registrar(QStringLiteral("LblIdentificativo"), k - 1, identificativo);
                descripcion->show();
                identificativo->show();
                m_descripciones << descripcion;
                m_identificativos << identificativo;
            }
            rejilla->setColumnStretch(1, 1);
        });
        // The inner grid is recalculated before the window's layout, so that adjustSize works with
        // the height of the new rows.
        m_fra[0]->layout()->activate();
        layout()->activate();
        adjustSize();
    }
    QDialog::showEvent(event);
}

void F_CARTAPAGO::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: the user must answer.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void F_CARTAPAGO::Pulsado(int indice)
{
    // Stored before done(), which emits the closing signals, so a slot that reads intBoton()
    // already finds the answer.
    m_boton = static_cast<std::int16_t>(indice);
    // Only index 1 rejects; 0 and 2 both give Accepted.
    done(indice == 1 ? Rejected : Accepted);
}

} // namespace gpre
