// F_AVISOFORMAPAGO: the payment-form notice.
#include "F_AVISOFORMAPAGO.h"

#include "Controles.h"
#include "F_CAMBIARFP.h"
#include "clsGesPresentacion.h"
#include "core/Error.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace gpre {

// Tells the user which payment form a declaration will use and lets them accept it, change it or
// cancel. The caller fills the public fields, runs the dialog and reads the same fields
// afterwards, so they carry both input and result. Each show that is not spontaneous loads the
// texts in the chosen language, and MEM_PAN then draws the payment form from the fields. The
// button handler passes the fields to a nested F_CAMBIARFP and, when that is accepted, copies them
// back and redraws.
F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("F_AVISOFORMAPAGO"));
    auto& r = roza::RegistroControles::de(this);
    auto* panel = new QFrame(this);
    auto* icono = new QLabel(panel);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icono->setAlignment(Qt::AlignTop);
    r.registrar(QStringLiteral("Image1"), icono);
    auto* textos = new QVBoxLayout;
    // Label 0 holds the introductory sentence, 1 the name of the payment form, 2 the account and 3
    // the note about annulment. MEM_PAN shows either 2 or 3.
    for (int i = 0; i < 4; ++i) {
        m_lbl[i] = new QLabel(panel);
        m_lbl[i]->setWordWrap(true);
        r.registrar(QStringLiteral("Lbl"), i, m_lbl[i]);
        textos->addWidget(m_lbl[i]);
    }
    QFont negrita = m_lbl[1]->font();
    negrita.setBold(true);
    m_lbl[1]->setFont(negrita);
    m_lbl[2]->setFont(negrita);
    textos->addStretch(1);
    auto* arriba = new QHBoxLayout(panel);
    arriba->addWidget(icono);
    arriba->addLayout(textos, 1);

    auto* botones = new QHBoxLayout;
    CrearBotones(this, this, m_cmd, 3, QStringLiteral("Cmd"), botones, [this](int i) { Pulsado(i); });
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(panel, 1);
    principal->addLayout(botones);
    setMinimumWidth(460);
}

QString F_AVISOFORMAPAGO::strIdioma() const
{
    return objGesPresentacion ? objGesPresentacion->strIdioma : QStringLiteral("C");
}

void F_AVISOFORMAPAGO::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, such as restoring a minimized window, and
    // reloads nothing.
    if (!event->spontaneous()) {
        vb::Trap trap(QStringLiteral("Form Load"));
        const QString idioma = strIdioma();
        const auto t = [&](const char* cas, const char* eus) { return strTextoFormaPago(idioma, cas, eus); };
        trap.step([&] {
            setWindowTitle(t("Forma de Pago", "Ordainketa Mota"));
            m_cmd[0]->setText(t("&Aceptar", "&Onartu"));
            m_cmd[1]->setText(t("Cambiar &Forma de Pago", "&Aldatu Ordainketa Mota"));
            m_cmd[2]->setText(t("&Cancelar", "&Ezeztatu"));
            m_lbl[0]->setText(t("La Declaración será tramitada con la siguiente forma de pago",
                                "Aitorpena ordainbide honen bidez bideratuko dute"));
        });
        trap.step([&] { m_cmd[1]->setEnabled(!booNoCambiarFP); });
        MEM_PAN();
        // The size is fitted after MEM_PAN, because the labels it shows and hides change the
        // height needed.
        adjustSize();
    }
    QDialog::showEvent(event);
}

void F_AVISOFORMAPAGO::reject()
{
    booAceptar = false;
    QDialog::reject();
}

// Draws from the fields and not from the controls, so it has to run again whenever the fields
// change while the window is open.
void F_AVISOFORMAPAGO::MEM_PAN()
{
    vb::Trap(QStringLiteral("MEM_PAN")).step([&] {
        const QString idioma = strIdioma();
        if (booDomiciliacion) {
            m_lbl[1]->setText(strTextoFormaPago(idioma, "Domiciliación", "Banku Helbideraketa"));
            m_lbl[2]->setText(strCuentaVisible(strEntidad, strSucursal, strDC, strCuenta));
        } else {
            m_lbl[1]->setText(strTextoFormaPago(idioma, "Carta de Pago", "Ordain gutuna"));
            // Written in this branch alone: with direct debit label 3 is hidden, so a text left in
            // it is not seen.
            m_lbl[3]->setText(strTextoFormaPago(
                idioma, "NOTA: Las declaraciones con carta de pago no podrán ser anuladas una vez transmitidas",
                "OHARRA: Ordainketa-gutuna duten aitorpenak ezin izango dituzte ezereztu igorri ostean"));
        }
        m_lbl[2]->setVisible(booDomiciliacion);
        m_lbl[3]->setVisible(!booDomiciliacion);
    });
}

void F_AVISOFORMAPAGO::Pulsado(int indice)
{
    vb::Trap trap(QStringLiteral("cmd_Click"));
    booAceptar = false;
    if (indice == 0) {
        booAceptar = true;
        accept();
        return;
    }
    if (indice == 1) {
        trap.step([&] {
            F_CAMBIARFP cambio(this);
            cambio.booDomiciliacion = booDomiciliacion;
            cambio.strCuenta = strCuenta;
            cambio.strEntidad = strEntidad;
            cambio.strDC = strDC;
            cambio.strSucursal = strSucursal;
            cambio.strNif = strNif;
            cambio.objGesPresentacion = objGesPresentacion;
            cambio.exec();
            // The nested dialog overwrites its own fields before it validates them, so after a
            // cancelled attempt they may hold refused data. Its booAceptar decides whether they
            // are copied here.
            if (cambio.booAceptar) {
                booModificado = true;
                strCuenta = cambio.strCuenta;
                strEntidad = cambio.strEntidad;
                strSucursal = cambio.strSucursal;
                strDC = cambio.strDC;
                booDomiciliacion = cambio.booDomiciliacion;
                MEM_PAN();
            }
        });
        // The notice stays open with booAceptar false; the user still has to accept the new
        // payment form.
        return;
    }
    reject();
}

} // namespace gpre
