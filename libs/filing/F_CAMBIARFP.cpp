// F_CAMBIARFP: the payment-form change dialog.
#include "F_CAMBIARFP.h"

#include "Controles.h"
#include "IFilingDriver.h"
#include "clsGesPresentacion.h"
#include "clsValBanco.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace gpre {

// Lets the user choose between direct debit with a bank account and a payment letter, and stores
// the choice. Showing the dialog copies the public fields into the controls; Accept copies the
// controls back, validates the account for direct debit and saves through the IDatosBanco object
// held by objGesPresentacion. Refused bank data or a failed save keeps the dialog open. The caller
// reads booAceptar at the end to know whether the fields count. The free functions for bilingual
// text, account display and indexed buttons also serve the notice dialog.
QString strTextoFormaPago(const QString& idioma, const char* cas, const char* eus)
{
    return QString::fromUtf8(idioma == QLatin1String("C") ? cas : eus);
}

// Joins the trimmed parts with hyphens: "1234", "5678", "90" and "0123456789" give
// "1234-5678-90-0123456789". An empty part keeps its hyphens, so four empty parts give "---".
QString strCuentaVisible(const QString& entidad, const QString& sucursal, const QString& dc, const QString& cuenta)
{
    return entidad.trimmed() + QLatin1Char('-') + sucursal.trimmed() + QLatin1Char('-') + dc.trimmed() +
           QLatin1Char('-') + cuenta.trimmed();
}

// Creates n buttons and writes them to cmd, which must have room for n pointers. Each one is
// registered under the shared name with its index, and a click calls pulsado with that index. With
// a null fila the buttons are created but placed in no layout.
void CrearBotones(QWidget* ventana, QWidget* padre, QPushButton** cmd, int n, const QString& nombre,
                  QBoxLayout* fila, const std::function<void(int)>& pulsado)
{
    auto& r = roza::RegistroControles::de(ventana);
    for (int i = 0; i < n; ++i) {
        cmd[i] = new QPushButton(padre);
        // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a
        // text box would then press one.
        cmd[i]->setAutoDefault(false);
        r.registrar(nombre, i, cmd[i]);
        if (fila)
            fila->addWidget(cmd[i]);
        // The handler is captured by copy, since the reference parameter may be gone by the time
        // of a click.
        QObject::connect(cmd[i], &QPushButton::clicked, ventana, [pulsado, i] { pulsado(i); });
    }
}

F_CAMBIARFP::F_CAMBIARFP(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_fra(new QFrame(this))
{
    setObjectName(QStringLiteral("F_CAMBIARFP"));
    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("Fra"), m_fra);
    // Digits allowed in entity, branch, check digits and account, 20 in all. Each box is one
    // character wider than its limit plus 16 pixels, so the check digits box is three zeros wide
    // plus 16.
    const int largos[4] = {4, 4, 2, 10};
    const int anchos[4] = {5, 5, 3, 11};
    auto* rejilla = new QGridLayout(m_fra);
    m_opt[0] = new QRadioButton(m_fra);
    m_opt[1] = new QRadioButton(m_fra);
    rejilla->addWidget(m_opt[0], 0, 0, 1, 4);
    const auto digitos = QRegularExpression(QStringLiteral("[0-9]*"));
    for (int i = 0; i < 4; ++i) {
        m_lbl[i] = new QLabel(m_fra);
        m_txt[i] = new QLineEdit(m_fra);
        m_txt[i]->setMaxLength(largos[i]);
        // Digits only, typed or pasted; Backspace and Tab keep working.
        m_txt[i]->setValidator(new QRegularExpressionValidator(digitos, m_txt[i]));
        m_txt[i]->setFixedWidth(m_txt[i]->fontMetrics().horizontalAdvance(QLatin1Char('0')) * anchos[i] + 16);
        m_txt[i]->installEventFilter(this);
        m_lbl[i]->setBuddy(m_txt[i]);
        rejilla->addWidget(m_lbl[i], 1, i);
        rejilla->addWidget(m_txt[i], 2, i);
        r.registrar(QStringLiteral("Lbl"), i, m_lbl[i]);
        r.registrar(QStringLiteral("Txt"), i, m_txt[i]);
    }
    rejilla->setColumnStretch(4, 1);
    rejilla->addWidget(m_opt[1], 3, 0, 1, 4);
    r.registrar(QStringLiteral("Opt"), 0, m_opt[0]);
    r.registrar(QStringLiteral("Opt"), 1, m_opt[1]);
    for (auto* o : m_opt)
        connect(o, &QRadioButton::toggled, this, [this](bool marcado) {
            // A change of option toggles both radio buttons, one off and one on; reacting to the
            // one switched on runs OpcionPulsada once.
            if (marcado)
                OpcionPulsada();
        });

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    CrearBotones(this, this, m_cmd, 2, QStringLiteral("cmd"), botones, [this](int i) { Pulsado(i); });
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(m_fra);
    principal->addLayout(botones);
    principal->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_cmd[0], m_cmd[1]);
    setTabOrder(m_cmd[1], m_opt[0]);
    setTabOrder(m_opt[0], m_opt[1]);
    setTabOrder(m_opt[1], m_txt[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(m_txt[i], m_txt[i + 1]);
}

QString F_CAMBIARFP::strIdioma() const
{
    return objGesPresentacion ? objGesPresentacion->strIdioma : QStringLiteral("C");
}

void F_CAMBIARFP::showEvent(QShowEvent* event)
{
    // Reloading on a spontaneous show would replace what the user has typed with the fields' old
    // values.
    if (!event->spontaneous())
        Cargar();
    QDialog::showEvent(event);
}

void F_CAMBIARFP::Cargar()
{
    vb::Trap trap(QStringLiteral("Form Load"));
    const QString idioma = strIdioma();
    const auto t = [&](const char* cas, const char* eus) { return strTextoFormaPago(idioma, cas, eus); };
    trap.step([&] {
        setWindowTitle(t("Forma de Pago", "Ordainketa Mota"));
        m_cmd[0]->setText(t("&Aceptar", "&Onartu"));
        m_cmd[1]->setText(t("&Cancelar", "&Ezeztatu"));
        m_opt[0]->setText(t("Domiciliación", "Helbideratzea"));
        m_opt[1]->setText(t("Carta de Pago", "Ordain gutuna"));
        m_lbl[0]->setText(t("Entidad", "Entitatea"));
        m_lbl[1]->setText(t("Sucursal", "Bulegoa"));
        m_lbl[2]->setText(t("D.C.", "K.D."));
        m_lbl[3]->setText(t("Numero de Cuenta", "Kontuaren Zenbakia"));
    });
    trap.step([&] {
        m_opt[booDomiciliacion ? 0 : 1]->setChecked(true);
        // setChecked emits nothing when the option was already checked, as on a second show with
        // the same payment form, so the boxes are brought into line explicitly.
        OpcionPulsada();
    });
    trap.step([&] {
        m_fra->setEnabled(!BooDeshabilitado);
        m_cmd[0]->setEnabled(!BooDeshabilitado);
    });
    // Filled after the option is set, because OpcionPulsada empties the boxes for a payment
    // letter. An account passed in with a payment letter therefore appears in disabled boxes, and
    // is still there if the user switches to direct debit. setText bypasses the digit validator
    // but keeps to the maximum length.
    vb::Trap(QStringLiteral("MEM_PAN")).step([&] {
        m_txt[0]->setText(strEntidad);
        m_txt[1]->setText(strSucursal);
        m_txt[2]->setText(strDC);
        m_txt[3]->setText(strCuenta);
    });
}

void F_CAMBIARFP::reject()
{
    booAceptar = false;
    QDialog::reject();
}

// Choosing the payment letter erases the account typed so far; going back to direct debit enables
// the boxes but does not restore it.
void F_CAMBIARFP::OpcionPulsada()
{
    const bool domiciliacion = m_opt[0]->isChecked();
    for (auto* t : m_txt) {
        if (!domiciliacion)
            t->clear();
        t->setEnabled(domiciliacion);
    }
}

bool F_CAMBIARFP::eventFilter(QObject* watched, QEvent* event)
{
    auto* caja = qobject_cast<QLineEdit*>(watched);
    if (caja && event->type() == QEvent::FocusIn) {
        caja->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(0,0,255); color: white; }"));
        // Queued so that it runs after the event that gave the focus: a mouse press handled later
        // would otherwise move the cursor and drop the selection.
        QMetaObject::invokeMethod(caja, [caja] {
            caja->setCursorPosition(0);
            caja->selectAll();
        }, Qt::QueuedConnection);
    } else if (caja && event->type() == QEvent::FocusOut) {
        caja->deselect();
        caja->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
    }
    return QDialog::eventFilter(watched, event);
}

void F_CAMBIARFP::Pulsado(int indice)
{
    QApplication::processEvents();
    bool error = false;
    vb::Trap trap(QStringLiteral("Clik Botón"));
    if (indice == 0) {
        // Set before anything is checked, and the fields are overwritten next. After refused bank
        // data it stays true while the dialog is open, until Cancel or Escape clears it.
        booAceptar = true;
        vb::Trap(QStringLiteral("PAN_MEM")).step([&] {
            if (m_opt[0]->isChecked()) {
                strCuenta = m_txt[3]->text().trimmed();
                strDC = m_txt[2]->text().trimmed();
                strSucursal = m_txt[1]->text().trimmed();
                strEntidad = m_txt[0]->text().trimmed();
                booDomiciliacion = true;
            } else {
                strCuenta.clear();
                strDC.clear();
                strEntidad.clear();
                strSucursal.clear();
                booDomiciliacion = false;
            }
        });
        // A payment letter has no account to validate, but it still goes on to the save below,
        // with the four parts empty.
        if (m_opt[0]->isChecked()) {
            vb::Trap(QStringLiteral("Validar Datos Bancarios")).step([&] {
                eg41::clsValBanco banco;
                banco.strCuenta(strCuenta);
                banco.strDC(strDC);
                banco.strSucursal(strSucursal);
                banco.strEntidad(strEntidad);
                if (!banco.booValidar()) {
                    platform::MsgBox(strTextoFormaPago(strIdioma(), "Datos Bancarios Incorrectos",
                                                       "Banku-Datuak oker daude"),
                                     platform::vbInformation, QGuiApplication::applicationDisplayName());
                    error = true;
                }
            });
        }
        if (!error) {
            std::shared_ptr<IDatosBanco> datos;
            // Each step that fails is reported; any failure keeps the dialog open.
            const auto paso = [&](const std::function<void()>& cuerpo) {
                if (!trap.step(cuerpo)) {
                    booAceptar = false;
                    error = true;
                }
            };
            paso([&] {
                if (!objGesPresentacion)
                    throw vb::Error(vb::errObjectNotSet);
                // The cast gives null both for an empty pointer and for an object that is not an
                // IDatosBanco. Either case is raised as an error, so Accept cannot finish without
                // a place to save.
                datos = std::dynamic_pointer_cast<IDatosBanco>(objGesPresentacion->objGrabDatosBanco);
                if (!datos)
                    throw vb::Error(vb::errObjectNotSet);
            });
            if (datos) {
                paso([&] {
                    datos->strNif = strNif;
                    datos->strCuenta = strCuenta;
                    datos->strDC = strDC;
                    datos->strEntidad = strEntidad;
                    datos->strSucursal = strSucursal;
                    datos->strIdioma = strIdioma();
                });
                paso([&] {
                    // A false result counts as a failed save even though nothing was thrown, so it
                    // has to clear booAceptar and set the error here.
                    if (!datos->boomem_bas()) {
                        booAceptar = false;
                        error = true;
                    }
                });
            }
        }
    } else {
        booAceptar = false;
    }
    // After an error the dialog stays open for another try. Cancel leaves error false, so it
    // always gets here with Rejected.
    if (!error)
        done(booAceptar ? Accepted : Rejected);
}

} // namespace gpre
