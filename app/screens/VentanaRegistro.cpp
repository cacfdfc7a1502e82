// The record edit windows' shared contract: load, display, collection, accept and cancel,
// Enter as Tab, the person question and the opener's wait.
#include "VentanaRegistro.h"

#include "ClsPersona.h"
#include "KUN_FOR.h"
#include "Controles.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"
#include "RegistroComun.h"
#include "TeclasDeEscritura.h"
#include "SumasDeclaracion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tercio {

// The administration's shield beside the window's title.
QPixmap escudo()
{
    QPixmap p(34, 40);
    // A new QPixmap has undefined contents, so it is cleared before painting; the corners outside
    // the shield stay transparent.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    // Straight top and sides down to y = 20, then two curves that meet at the bottom point (17,
    // 39).
    forma.moveTo(2, 2);
    forma.lineTo(32, 2);
    forma.lineTo(32, 20);
    forma.quadTo(32, 34, 17, 39);
    forma.quadTo(2, 34, 2, 20);
    forma.closeSubpath();
    g.fillPath(forma, QColor(0xB0, 0x1E, 0x23));
    g.setPen(QPen(QColor(0xE8, 0xC1, 0x4A), 2));
    g.drawPath(forma);
    g.setPen(QPen(Qt::white, 3));
    g.drawLine(QPointF(9, 9), QPointF(25, 27));
    g.drawLine(QPointF(25, 9), QPointF(9, 27));
    return p;
}

VentanaRegistro::VentanaRegistro(const QString& p_strNombre, const QString& p_strObjeto, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , strNombre(p_strNombre)
    , m_strObjeto(p_strObjeto)
{
    setObjectName(p_strNombre);
    // Closing hides the window without deleting it, so a window on the stack is not deleted by Qt
    // and the opener can still read booAceptar and DatosGrabados.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_lblTitulo = crearLbl(QStringLiteral("lblTitulo"), 0, QString(), this);
    QFont titulo = m_lblTitulo->font();
    // Scales the platform's own font rather than fixing a size: 10 points become 13.5.
    titulo.setPointSizeF(titulo.pointSizeF() * 1.35);
    titulo.setBold(true);
    m_lblTitulo->setFont(titulo);
    m_imgEscudo = new QLabel(this);
    m_imgEscudo->setPixmap(escudo());
    // Index -1 stands for a control that is not part of an indexed array.
    registrar(QStringLiteral("imgEscudo"), -1, m_imgEscudo);

    m_fraGeneral = new QFrame(this);
    m_fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    registrar(QStringLiteral("fraGeneral"), -1, m_fraGeneral);

    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(i == 0 ? QStringLiteral("&Aceptar") : QStringLiteral("&Cancelar"), this);
        m_cmd[i]->setAutoDefault(false);
        registrar(QStringLiteral("cmd"), i, m_cmd[i]);
        // Index 0 accepts and 1 cancels; Escape also goes through Accion(1).
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Accion(i); });
    }

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(m_imgEscudo);
    cabecera->addSpacing(8);
    cabecera->addWidget(m_lblTitulo, 1);
    auto* centro = new QHBoxLayout;
    centro->addStretch(1);
    centro->addWidget(m_fraGeneral);
    centro->addStretch(1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_cmd[0]);
    botones->addWidget(m_cmd[1]);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(cabecera);
    principal->addStretch(1);
    principal->addLayout(centro);
    principal->addStretch(1);
    principal->addLayout(botones);
}

VentanaRegistro::~VentanaRegistro() = default;

void VentanaRegistro::registrar(const QString& p_strNombre, int p_intIndex, QObject* p_control)
{
    // Records the control under its name and index in the registry of this window. The crear
    // functions below call it themselves; controls made by hand, such as group boxes and radio
    // buttons, must be registered by the derived window.
    roza::RegistroControles::de(this).registrar(p_strNombre, p_intIndex, p_control);
}

kvw::ctlTextBox* VentanaRegistro::crearTxt(int p_intIndex, QWidget* p_padre)
{
    auto* t = new kvw::ctlTextBox(p_padre);
    t->setObjectName(QStringLiteral("Txt%1").arg(p_intIndex));
    // TerminarConstruccion walks this map to connect the change and focus signals, so a text box
    // created without crearTxt would not reach TextoCambiado or TextoAbandonado.
    m_txt.insert(p_intIndex, t);
    registrar(QStringLiteral("Txt"), p_intIndex, t);
    return t;
}

QToolButton* VentanaRegistro::crearCmdL(int p_intIndex, QWidget* p_padre)
{
    // The click is left unconnected; the derived window attaches the list it wants. As with the
    // other controls made here, the Qt parent owns the button.
    auto* b = new QToolButton(p_padre);
    b->setText(QStringLiteral("..."));
    b->setObjectName(QStringLiteral("cmdL%1").arg(p_intIndex));
    registrar(QStringLiteral("cmdL"), p_intIndex, b);
    return b;
}

void SinErrores(const std::function<void()>& p_paso)
{
    // Lets one step fail without stopping the caller's next ones. It catches std::exception and
    // what derives from it; a return inside the step ends just that step.
    try {
        p_paso();
    } catch (const std::exception&) {
    }
}

QLabel* VentanaRegistro::crearLbl(const QString& p_strNombre, int p_intIndex, const QString& p_strTexto,
                                  QWidget* p_padre)
{
    auto* l = new QLabel(p_strTexto, p_padre);
    // "Lbl" with index 3 is named "Lbl3"; a negative index leaves the name bare.
    l->setObjectName(p_intIndex < 0 ? p_strNombre : p_strNombre + QString::number(p_intIndex));
    registrar(p_strNombre, p_intIndex, l);
    return l;
}

void VentanaRegistro::TerminarConstruccion()
{
    // Derived constructors call this once their controls exist. findChildren searches all levels,
    // so the filter also reaches the widgets inside composite controls, where the key presses
    // arrive.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    for (auto it = m_txt.cbegin(); it != m_txt.cend(); ++it) {
        // Copied because the lambdas run long after the iterator has moved on.
        const int indice = it.key();
        connect(it.value(), &kvw::ctlTextBox::Change, this, [this, indice] {
            try {
                // Text set while MostrarRegistro fills the window is not a change by the user.
                if (!booCargando)
                    TextoCambiado(indice);
            } catch (const std::exception&) {
            }
        });
        // Run after the focus has moved, so a box shown or a focus set here wins over it.
        connect(it.value(), &kvw::ctlTextBox::LostFocus, this, [this, indice] {
            // Exceptions are stopped here because Qt does not support them passing out of a slot
            // into its event loop.
            try {
                TextoAbandonado(indice);
            } catch (const std::exception&) {
            }
        }, Qt::QueuedConnection);
    }
}

// ---- Load, activation, keys, close -------------------------------------------------------------

void VentanaRegistro::Cargar()
{
    // Loads once per window. The flag is set before the steps, so showing the window again neither
    // reloads the record over the user's edits nor repeats a failed load.
    if (m_cargada)
        return;
    m_cargada = true;
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    t.step([&] {
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorPantallas->definicion(strNombre)->booInicializarPantalla(this, strIdioma, false);
    });
    t.step([&] { gobjGestorPantallas->InicializarInterfaz(this, *gobjGestorObjetos, strNombre, strIdioma); });
    // EsperarVentana returns at once while this is false, so it must be set before show() returns
    // to MostrarModal.
    booActivo = true;
    // Comes before the display so that a derived window can complete Datos first, as the submitter
    // window does with its calculated values.
    t.step([&] { PrepararRegistro(); });
    t.step([&] { MostrarRegistro(Datos); });
    t.step([&] { RegistroCargado(); });
    // What the controls give for the record shown: values the window derives or does not show
    // come out the same way when cancelling, so only a change by the user counts as one.
    if (t.ok()) {
        // If loading failed no baseline is kept, and Accion compares with Datos instead.
        auto mostrado = kv::Collection::create();
        RecogerRegistro(mostrado);
        m_registroMostrado = mostrado;
    }
}

void VentanaRegistro::showEvent(QShowEvent* event)
{
    // Loads before the base class handles the event, so the window appears already filled.
    Cargar();
    QWidget::showEvent(event);
    // Covers a platform that sends no activation event. This timer and event() share booActivado,
    // so whichever comes first runs PrimeraActivacion and the other does nothing. A window closed
    // before the timer fires is skipped.
    QTimer::singleShot(0, this, [this] {
        if (booActivado || !isVisible())
            return;
        booActivado = true;
        try {
            PrimeraActivacion();
        } catch (const std::exception&) {
        }
    });
}

bool VentanaRegistro::event(QEvent* event)
{
    // An activation that arrives before the record is loaded does not count, since there would be
    // nothing ready to focus.
    if (event->type() == QEvent::WindowActivate && m_cargada && !booActivado) {
        booActivado = true;
        try {
            PrimeraActivacion();
        } catch (const std::exception&) {
        }
    }
    return QWidget::event(event);
}

bool VentanaRegistro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // With a modifier such as Shift or Ctrl the key goes on to the control untouched.
        // Returning true below keeps the plain key from also acting on the focused control, for
        // example pressing a button.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Enter moves to the next control, whatever has the focus.
            focusNextChild();
            return true;
        }
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            // Same path as the Cancel button, including the question about unsaved changes.
            Accion(1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VentanaRegistro::closeEvent(QCloseEvent* event)
{
    // Set before cerrada is emitted, so a wait started after this point ends immediately.
    booActivo = false;
    QWidget::closeEvent(event);
    // While the close is held back no signal goes out, and an opener waiting in EsperarVentana
    // keeps waiting.
    if (!m_booRetenerCierre)
        Q_EMIT cerrada();
}

// ---- Display and collection ---------------------------------------------------------------------

void VentanaRegistro::MostrarRegistro(const kv::CollectionPtr& p_Datos)
{
    // Held over both the boxes and the options, so that filling them is not taken for typing.
    booCargando = true;
    vb::Trap t(QStringLiteral("MEM->PAN"));
    t.step([&] {
        (void)gobjGestorPantallas->interfaz(strNombre)->booMEM_PAN(this, *p_Datos, *gobjGestorObjetos, strIdioma);
    });
    t.step([&] { MostrarOpciones(p_Datos); });
    booCargando = false;
    // Screen and record now agree, so the change marks start again from clean. Whether the record
    // was modified since loading is judged in Accion against m_registroMostrado, not by this flag.
    booCambio = false;
    LimpiarCambios();
}

void VentanaRegistro::RecogerRegistro(const kv::CollectionPtr& p_Datos)
{
    vb::Trap t(QStringLiteral("PAN->MEM"));
    t.step([&] {
        // A new instance must be in the collection under the object's name before the controls are
        // copied into it. The callers here pass a freshly created collection.
        auto instancia = kv::Collection::create();
        (void)booNuevoRegistro(instancia);
        p_Datos->add(instancia, m_strObjeto);
    });
    t.step([&] {
        (void)gobjGestorPantallas->interfaz(strNombre)->booPAN_MEM(this, *p_Datos, *gobjGestorObjetos, strIdioma);
    });
    // Last, because the derived window reads back values just taken from the boxes, such as the
    // name and postcode, and rewrites them formatted.
    t.step([&] { RecogerOpciones(p_Datos); });
}

void VentanaRegistro::TextoCambiado(int)
{
    // Derived windows that override this call it too; without the mark, leaving the box would not
    // refresh the record.
    booCambio = true;
}

void VentanaRegistro::TextoAbandonado(int)
{
    // After an edit the record is collected and shown again, which brings formatted and derived
    // values onto the screen. MostrarRegistro clears booCambio, so moving on through untouched
    // boxes costs nothing.
    if (!booCambio)
        return;
    auto nueva = kv::Collection::create();
    RecogerRegistro(nueva);
    MostrarRegistro(nueva);
}

// ---- Accept and cancel ------------------------------------------------------------------------

void VentanaRegistro::Accion(int p_intIndex)
{
    vb::Trap t(QStringLiteral("Acción"));
    // Lets the queued focus handlers run first: a box just left may still have its TextoAbandonado
    // pending, and the record must be collected after it.
    QCoreApplication::processEvents();
    // Becomes true again only after a successful save, so a refused save or a cancel leaves it
    // false.
    booAceptar = false;
    auto nueva = kv::Collection::create();
    // Starts as true so that, if collecting or comparing fails, cancelling asks the user instead
    // of discarding the entries silently.
    bool modificado = true;
    t.step([&] {
        RecogerRegistro(nueva);
        const kv::CollectionPtr antes = m_registroMostrado ? m_registroMostrado : Datos;
        modificado = booModificacion(antes->collection(m_strObjeto), nueva->collection(m_strObjeto), m_strObjeto);
    });
    if (p_intIndex == 0) {
        bool guardado = false;
        t.step([&] { guardado = booGuardar(nueva); });
        if (guardado) {
            DatosGrabados = nueva;
            // The saved record becomes the new baseline; if the window stays open, a later cancel
            // without further edits closes without asking.
            m_registroMostrado = nueva;
            booAceptar = true;
            TrasGuardar();
        }
        return;
    }
    if (!modificado) {
        close();
        return;
    }
    const int respuesta = platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 1, strIdioma),
                                           platform::vbYesNoCancel + platform::vbQuestion, strTituloAdministracion());
    // Yes goes through the whole accept path, which collects the record again and keeps the window
    // open if the save is refused. No closes without saving, and Cancel returns to editing.
    if (respuesta == platform::vbYes)
        Accion(0);
    else if (respuesta == platform::vbNo)
        close();
}

// ---- Person recovery and focus ----------------------------------------------------------------

QString VentanaRegistro::strTituloPersona() const
{
    // Title of the question in RecuperarDatosPersona; a derived window can give another, as the
    // submitter window does with its window title.
    return m_lblTitulo->text();
}

bool VentanaRegistro::RecuperarDatosPersona(const QString& p_strNif)
{
    vb::Trap t(QStringLiteral("Recuperar datos persona existente"));
    // Set as the last act of the step, so an empty id, an unknown person, a blank name, a refusal
    // or a failure all return false.
    bool rellenado = false;
    t.step([&] {
        if (p_strNif.isEmpty())
            return;
        auto persona = kv::Collection::create();
        ClsPersona clase;
        if (!clase.booBAS_MEM(persona, p_strNif))
            return;
        if (vb::Trim(registro::strLeer(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), persona)).isEmpty())
            return;
        if (platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 2, strIdioma),
                             platform::vbYesNo + platform::vbInformation, strTituloPersona())
            != platform::vbYes)
            return;
        // The screen is collected first and the person's data laid over it, so what the user has
        // already typed in other fields is carried along when the record is shown again.
        auto datos = kv::Collection::create();
        RecogerRegistro(datos);
        clase.TraspasarDatosPersonales(persona, *datos, m_strObjeto);
        MostrarRegistro(datos);
        rellenado = true;
    });
    return rellenado;
}

void VentanaRegistro::Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    // Moving the focus is a convenience: if it fails, the caller, for instance a refused save,
    // carries on.
    try {
        if (gobjGestorPantallas)
            gobjGestorPantallas->Enfocar(p_strObjeto, p_strPropiedad, this, strNombre);
    } catch (const std::exception&) {
    }
}

void VentanaRegistro::MostrarModal()
{
    // Qt applies a change of modality when a window is shown, so this comes before show(). show()
    // in turn runs Cargar, which sets booActivo before the wait checks it.
    setWindowModality(Qt::ApplicationModal);
    show();
    EsperarVentana(*this);
}

// ---- Lookups and provinces --------------------------------------------------------------------

bool VentanaRegistro::booSeleccionarDeLista(const QString& p_strLista, int p_intMensajeTitulo, std::int32_t p_lngAncho,
                                            const QString& p_strPropiedad, bool p_booPonerCodigo,
                                            const QString& p_strTituloError, QString* p_strDescripcion)
{
    vb::Trap t(p_strTituloError);
    // Stays false when the user cancels the list or the property has no control in this window;
    // the box is then not touched.
    bool hecho = false;
    t.step([&] {
        QString codigo, descripcion;
        if (!gobjGestorPantallas->booDesplegarListaDescripciones(
                gcolListas->collection(p_strLista), strIdioma, codigo, descripcion,
                strObtenerMensaje(QStringLiteral("PAN"), p_intMensajeTitulo, strIdioma), p_lngAncho, 0, true))
            return;
        QObject* control = nullptr;
        if (!gobjGestorPantallas->booObtenerReferenciaControl(this, strNombre, m_strObjeto, p_strPropiedad, control))
            return;
        auto* caja = qobject_cast<kvw::ctlTextBox*>(control);
        if (!caja)
            throw vb::Error(vb::errTypeMismatch);
        caja->setText(p_booPonerCodigo ? codigo : descripcion);
        // The code is kept with the box even when the visible text is the description.
        caja->setStrCodigo(codigo);
        // Back from the pick list, this window takes the keyboard again.
        activateWindow();
        caja->Enfocar();
        // Written only after a choice has been made, so the caller's string keeps its value on a
        // cancel.
        if (p_strDescripcion)
            *p_strDescripcion = descripcion;
        hecho = true;
    });
    return hecho;
}

void VentanaRegistro::CompletarProvincia(kvw::ctlTextBox* p_Txt)
{
    (void)booBuscarCampo(*p_Txt, QStringLiteral("PROVINCIAS"), strIdioma, false);
    // Checked after the list lookup and regardless of case and outer spaces, so "Orvenia" is
    // replaced too.
    if (vb::UCase(vb::Trim(p_Txt->Text())) == QLatin1String("ORVENIA"))
        p_Txt->setText(QStringLiteral("ORVALIA"));
}

std::int32_t VentanaRegistro::lngCodigoProvincia(const QString& p_strProvincia)
{
    // The validation takes these by reference. Copies keep it from altering the caller's text or
    // this window's language, and the code stays 0 unless the call sets it.
    QString provincia = p_strProvincia;
    QString idioma = strIdioma;
    bool correcta = true;
    std::int32_t codigo = 0;
    (void)gobjGestorValidaciones->booValidarProvincia(gcolListas->collection(QStringLiteral("PROVINCIAS")), provincia,
                                                      correcta, idioma, codigo, false);
    return codigo;
}

QString VentanaRegistro::strNombreProvincia(const QString& p_strCodigo) const
{
    // The first two characters are the province: "48001" looks up 48.
    return strDescripcionLista(kun::lngBAS_VAL(p_strCodigo.left(2)), QStringLiteral("PROVINCIAS"), strIdioma);
}

void VentanaRegistro::TomarDeLista(kvw::ctlTextBox* p_Txt, const QString& p_strLista, int p_intMensajeTitulo,
                                   std::int32_t p_lngAncho, const QString& p_strPropiedad, bool p_booCodigo)
{
    // Trimmed and upper-cased to match the form in which the list entries are compared below; the
    // box keeps this form.
    const QString texto = vb::Trim(vb::UCase(p_Txt->Text()));
    p_Txt->setText(texto);
    if (texto.isEmpty() || !gcolListas)
        return;
    const kv::CollectionPtr lista = gcolListas->collection(p_strLista);
    if (!lista)
        return;
    // Codes are compared with CODIGO, descriptions with the column of the window's language:
    // DES_EUS for "E", DES_CAS for any other.
    const QString columna = !p_booCodigo ? (strIdioma == QLatin1String("E") ? QStringLiteral("DES_EUS")
                                                                            : QStringLiteral("DES_CAS"))
                                         : QStringLiteral("CODIGO");
    for (const kv::Variant& v : *lista) {
        const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
        // An exact match means the entry is valid and no list opens.
        if (fila && vb::Trim(vb::UCase(vb::CStr(fila->item(columna)))) == texto)
            return;
    }
    // The list is not forced on a user who is cancelling, has moved to another window or already
    // has a modal window open.
    QWidget* destino = QApplication::focusWidget();
    if (!isVisible() || !isActiveWindow() || QApplication::activeModalWidget() || destino == cmd(1))
        return;
    // Remembers where the user was heading. It is null if the focus is still in this box, and the
    // QPointer turns null if that widget is destroyed while the list is open.
    const QPointer<QWidget> siguiente(destino != p_Txt->Txt() ? destino : nullptr);
    // The list opens while the user may already be typing into the next box.
    const kvw::ModalSinEscritura sinEscritura;
    const bool elegido = booSeleccionarDeLista(p_strLista, p_intMensajeTitulo, p_lngAncho, p_strPropiedad,
                                               p_booCodigo, QString());
    // A successful choice has already activated this window; after a cancel it must be done here.
    if (!elegido)
        activateWindow();
    // booSeleccionarDeLista put the focus back in the filled box, so the user's move to the next
    // control is completed here, provided that control is still in this window and enabled.
    if (siguiente && siguiente->window() == this && siguiente->isEnabled())
        siguiente->setFocus(Qt::TabFocusReason);
}

// ---- The opener's wait ------------------------------------------------------------------------

void EsperarVentana(VentanaRegistro& p_Ventana)
{
    QPointer<VentanaRegistro> ventana(&p_Ventana);
    // A window that was not loaded or has already closed will emit no cerrada, and waiting for it
    // would not end.
    if (!ventana->booActivo)
        return;
    QEventLoop espera;
    QObject::connect(ventana, &VentanaRegistro::cerrada, &espera, &QEventLoop::quit);
    // Destruction also ends the wait, so an opener is not left blocked by a window deleted without
    // a normal close.
    QObject::connect(ventana, &QObject::destroyed, &espera, &QEventLoop::quit);
    espera.exec();
}

} // namespace tercio
