// VentanaNif: the tax-id change window F_NIF.
#include "VentanaNif.h"

#include "B_Utilidades_Comun.h"
#include "Controles.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "clsModNifPrivadaVentana.h"
#include "clsValNIF.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tercio {

std::function<int(VentanaNif&)>& VentanaNif::fnMostrarModal()
{
    static std::function<int(VentanaNif&)> f = [](VentanaNif& v) { return v.exec(); };
    return f;
}

VentanaNif::VentanaNif(F_NIF& p_Ajustes, clsModNifPrivadaVentana& p_Dueno, QWidget* p_Padre)
    : QDialog(p_Padre)
    , m_Ajustes(p_Ajustes)
    , m_Dueno(p_Dueno)
{
    setObjectName(QStringLiteral("F_NIF"));
    setWindowTitle(QStringLiteral("Modificación de NIF"));
    setModal(true);
    auto& registro = roza::RegistroControles::de(this);

    auto* marco = new QGroupBox(this);
    registro.registrar(QStringLiteral("fraNif"), marco);
    m_lbl[0] = new QLabel(QStringLiteral("NIF actual:"), marco);
    m_lbl[1] = new QLabel(QStringLiteral("Nuevo NIF:"), marco);
    m_lblNifActual = new QLabel(marco);
    m_lblNifActual->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont negrita = m_lblNifActual->font();
    negrita.setBold(true);
    m_lblNifActual->setFont(negrita);
    m_txtNif = new QLineEdit(marco);
    m_txtNif->setMaxLength(9);
    m_txtNif->setMinimumWidth(m_txtNif->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
    m_lbl[1]->setBuddy(m_txtNif);
    for (int i = 0; i < 2; ++i)
        registro.registrar(QStringLiteral("lbl"), i, m_lbl[i]);
    registro.registrar(QStringLiteral("txtNif"), 0, m_txtNif);

    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(m_lbl[0], 0, 0);
    rejilla->addWidget(m_lblNifActual, 0, 1);
    rejilla->addWidget(m_lbl[1], 1, 0);
    rejilla->addWidget(m_txtNif, 1, 1);
    rejilla->setColumnStretch(1, 1);

    m_cmd[0] = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_cmd[1] = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* botones = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_cmd[i]->setAutoDefault(false);
        registro.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        botones->addWidget(m_cmd[i]);
    }
    botones->addStretch(1);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(marco, 1);
    raiz->addLayout(botones);

    // Typed letters become capitals as they come.
    connect(m_txtNif, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString mayusculas = texto.toUpper();
        if (mayusculas != texto) {
            const int cursor = m_txtNif->cursorPosition();
            m_txtNif->setText(mayusculas);
            m_txtNif->setCursorPosition(cursor);
        }
    });
    // The window sees the keys before its controls; the text box also tells when it is entered
    // and left.
    m_txtNif->installEventFilter(this);
    for (QPushButton* b : m_cmd)
        b->installEventFilter(this);
}

bool VentanaNif::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    try {
        if (p_Evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(p_Evento);
            // Enter moves to the next control, as Tab does.
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                qint16 codigo = static_cast<qint16>(tecla->key());
                kun::EnviarTecla_Tab(codigo);
                return true;
            }
        } else if (p_Objeto == m_txtNif && p_Evento->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, m_txtNif, [t = m_txtNif] { t->selectAll(); });
        } else if (p_Objeto == m_txtNif && p_Evento->type() == QEvent::FocusOut) {
            txtNif_LostFocus();
        }
    } catch (...) {
        // Focus, key and text-box handlers ignore errors.
    }
    return QDialog::eventFilter(p_Objeto, p_Evento);
}

void VentanaNif::Cargar()
{
    vb::Trap t(QStringLiteral("Form load"));
    m_Ajustes.booModificado = false;
    m_strNifAnterior = m_Ajustes.strNif;
    m_Ajustes.strNif.clear();
    m_lblNifActual->setText(m_strNifAnterior);
    t.step([&] {
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorPantallas->definicion(strNombre)->booInicializarPantalla(this, m_Ajustes.strIdioma, false);
    });
    m_txtNif->clear();
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void VentanaNif::txtNif_LostFocus()
{
    try {
        eg41::clsValNIF validador;
        validador.booAutoFormato(true);
        validador.strValor(m_txtNif->text());
        if (m_Ajustes.booFormatearNifIncorrecto)
            m_txtNif->setText(validador.strValor());
    } catch (...) {
    }
}

bool VentanaNif::booValidarNifNuevo(const QString& p_strNif, QString& p_strMensaje)
{
    vb::Trap t(QStringLiteral("Validar Nif"));
    bool valido = true;
    t.step([&] {
        platform::setBusyPointer(true);
        const QString clave = vb::UCase(vb::Trim(p_strNif));
        const QPair<QString, QString>* prohibido = nullptr;
        for (const auto& p : m_Ajustes.colNifsProhibidos)
            if (vb::UCase(vb::Trim(p.first)) == clave) {
                prohibido = &p;
                break;
            }
        platform::setBusyPointer(false);
        if (prohibido) {
            p_strMensaje = prohibido->second.isEmpty() ? m_Ajustes.strMensajeProhibido : prohibido->second;
            valido = false;
            return;
        }
        if (!m_Ajustes.booAdmitirNifIncorrecto) {
            eg41::clsValNIF validador;
            validador.intAppRevision(m_Ajustes.intAppRevision);
            validador.strValor(p_strNif);
            if (!validador.booVal_Correcto()) {
                p_strMensaje = strMSG_NifIncorrecto;
                valido = false;
            }
        }
    });
    platform::setBusyPointer(false);
    return valido && t.ok();
}

void VentanaNif::cmd_Click(int p_intIndice)
{
    vb::Trap t(QStringLiteral("Cmd Click"));
    QCoreApplication::processEvents();
    m_Ajustes.booModificado = false;
    m_Ajustes.strNif.clear();
    const QString nuevo = m_txtNif->text();
    bool fallo = false;
    t.step([&] {
        if (!m_Dueno.booCargarMensajes(*this))
            fallo = true;
    });
    if (p_intIndice == 1) {
        done(QDialog::Rejected);
        return;
    }
    if (p_intIndice != 0)
        return;

    QString mensaje;
    if (nuevo == m_strNifAnterior) {
        mensaje = strMSG_NoSeModificoNif;
        fallo = true;
    }
    if (!fallo && !booValidarNifNuevo(nuevo, mensaje))
        fallo = true;
    if (!fallo)
        t.step([&] {
            if (!m_Dueno.booValidarNif(m_Ajustes.strTabla, nuevo, mensaje))
                fallo = true;
        });
    if (!fallo && t.ok())
        t.step([&] {
            const dao::DatabasePtr db = dao::Database::open(strBaseDatos, false, false);
            bool existente = false;
            const bool cambiado
                = objModNifPublica.booModificacionNif(m_Ajustes.strTabla, m_Ajustes.strCampo, m_Ajustes.strMensajeDup,
                    m_strNifAnterior, nuevo, db, mensaje, true, true, true, m_Ajustes.strcampoOpcional,
                    m_Ajustes.varValorOpcional, m_Ajustes.strCampoMarcaError, m_Ajustes.varValorErrorNif, existente);
            m_Ajustes.booNifNuevoExistente = existente;
            db->close();
            if (!cambiado)
                fallo = true;
        });
    if (!fallo && t.ok()) {
        m_Ajustes.strNif = nuevo;
        m_Ajustes.booModificado = true;
        done(QDialog::Accepted);
        return;
    }
    if (!mensaje.isEmpty())
        platform::MsgBox(mensaje, platform::vbInformation, windowTitle());
    m_txtNif->setFocus();
}

void VentanaNif::reject()
{
    // Escape and the close box leave without a change.
    m_Ajustes.booModificado = false;
    m_Ajustes.strNif.clear();
    QDialog::reject();
}

} // namespace tercio
