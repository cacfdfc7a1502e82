#include "frmAviso.h"

#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace gdll {

namespace {

QLabel* etiquetaAviso(const QString& texto, int mensaje)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    l->setProperty("Tag", QStringLiteral("M%1").arg(mensaje));
    return l;
}

} // namespace

frmAviso::frmAviso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAviso"));
    setWindowTitle(QStringLiteral("Aviso"));
    setFixedWidth(480);
    auto* cabecera = new QWidget;
    cabecera->setAutoFillBackground(true);
    QPalette p = cabecera->palette();
    p.setColor(QPalette::Window, Qt::white);
    cabecera->setPalette(p);
    auto* imagen = new QLabel;
    imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* titulo = etiquetaAviso(QStringLiteral("Proceso de actualización de la aplicación"), 1);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    auto* hc = new QHBoxLayout(cabecera);
    hc->addWidget(imagen);
    hc->addWidget(titulo, 1);

    m_opt[0] = new QRadioButton(QStringLiteral("Reintentar la búsqueda."));
    m_opt[0]->setProperty("Tag", QStringLiteral("M67"));
    m_opt[1] = new QRadioButton(QStringLiteral("Desactivar la opción de búsqueda automática"));
    m_opt[1]->setProperty("Tag", QStringLiteral("M68"));
    m_opt[0]->setChecked(true);
    m_cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"));
    m_cmdAceptar->setProperty("Tag", QStringLiteral("M70"));
    m_cmdAceptar->setMinimumWidth(95);
    connect(m_cmdAceptar, &QPushButton::clicked, this, [this] {
        if (m_opt[1]->isChecked())
            intOpcion = 1;
        close();
    });

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(12, 8, 12, 8);
    cuerpo->addWidget(
        etiquetaAviso(QStringLiteral("El proceso de búsqueda de actualización automática no se ha completado correctamente. "
                                "El fallo ha podido deberse al antivirus o al firewall del equipo. Revise las "
                                "configuraciones."),
            65));
    cuerpo->addSpacing(8);
    cuerpo->addWidget(etiquetaAviso(QStringLiteral("Elija la opción que desea hacer a continuación"), 66));
    cuerpo->addWidget(m_opt[0]);
    cuerpo->addWidget(m_opt[1]);
    auto* nota = etiquetaAviso(
        QStringLiteral("Si desactiva la búsqueda automática deberá buscar posibles actualizaciones de la aplicación "
                       "pulsando el botón habilitado para ello."),
        69);
    nota->setContentsMargins(20, 0, 0, 0);
    cuerpo->addWidget(nota);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_cmdAceptar);
    cuerpo->addLayout(botones);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(cabecera);
    todo->addLayout(cuerpo);
}

void frmAviso::showEvent(QShowEvent* e)
{
    if (!m_booCargada) {
        m_booCargada = true;
        try {
            setWindowTitle(
                objGesMsg ? objGesMsg->strMensaje(56, QStringLiteral("Gestión de actualizaciones")) : QString());
            if (objGesMsg)
                objGesMsg->CargarMensajesFormulario(this);
        } catch (...) {
            platform::MsgBox(
                vb::toError(std::current_exception()).description() + QStringLiteral("\r\nen frmAviso.Form_Load.\r\n"),
                platform::vbInformation, QStringLiteral("Error"));
        }
    }
    QDialog::showEvent(e);
}

} // namespace gdll
