// Control helpers of the windows: enabled state with background colour, screen fields through
// the screen manager, the first empty text box and keeping a window on top.
#include "TERCIO_MAIN.h"

#include "Controles.h"
#include "clsGestorPantallas.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace tercio {

namespace {

constexpr std::int32_t kBlanco = 0xFFFFFF;

// The runtime's colour number (&H00BBGGRR) as a colour.
QColor color(std::int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void ignorar(const std::function<void()>& paso)
{
    try {
        paso();
    } catch (...) {
        // The step the control does not support is passed over.
    }
}

// The control's place in the tab order: its "TabIndex" property when the window gives one, else
// the position of the control (its focus proxy when it has one) in the window's focus chain.
int posicionTabulacion(QWidget* ventana, QWidget* control)
{
    bool esNumero = false;
    const int propia = control->property("TabIndex").toInt(&esNumero);
    if (esNumero)
        return propia;
    QWidget* objetivo = control->focusProxy() ? control->focusProxy() : control;
    int n = 0;
    for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain(), ++n)
        if (w == objetivo)
            return n;
    throw vb::Error(438, QStringLiteral("El objeto no admite esta propiedad o método"));
}

// The control's index in its control array; a control outside any array has none (error 343).
int indiceEnMatriz(QObject* control)
{
    const int indice = roza::intIndiceControl(control);
    if (indice < 0)
        throw vb::Error(343, QStringLiteral("El objeto no es una matriz"));
    return indice;
}

} // namespace

std::shared_ptr<roza::clsGestorPantallas> gobjGestorPantallas;

void EstablecerEstadoControl(QWidget* p_Control, bool p_booHabilitado, std::int32_t p_lngColorDeshabilitado)
{
    if (!p_Control)
        return;
    ignorar([&] { roza::AsignarPropiedad(p_Control, QStringLiteral("Enabled"), p_booHabilitado); });
    ignorar([&] { roza::AsignarPropiedad(p_Control, QStringLiteral("TabStop"), p_booHabilitado); });
    const std::int32_t fondo = p_booHabilitado ? kBlanco : p_lngColorDeshabilitado;
    if (auto* t = qobject_cast<kvw::ctlTextBox*>(p_Control)) {
        ignorar([&] { t->setLngBackColor(fondo); });
    } else if (auto* e = qobject_cast<QLineEdit*>(p_Control)) {
        kvw::PonerFondo(*e, color(fondo));
    }
}

void HabilitarCampoPantalla(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
    const QString& p_strInterfaz, bool p_booHabilitar, bool p_booVaciar)
{
    if (!gobjGestorPantallas)
        return;
    ignorar([&] {
        if (p_booHabilitar)
            gobjGestorPantallas->Habilitar(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz);
        else
            gobjGestorPantallas->DesHabilitar(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz);
    });
    if (p_booVaciar)
        ignorar([&] { gobjGestorPantallas->Vaciar(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz); });
}

bool booPrimerCampoVacio(QWidget* p_Form, std::int16_t& p_intIndice)
{
    p_intIndice = -1;
    if (!p_Form)
        return false;
    bool hay = false;
    int indice = -1;
    int tabulacion = 0;
    for (kvw::ctlTextBox* t : p_Form->findChildren<kvw::ctlTextBox*>()) {
        ignorar([&] {
            if (!t->isVisibleTo(p_Form) || !vb::Trim(t->Text()).isEmpty())
                return;
            const int suIndice = indiceEnMatriz(t);
            const int suTabulacion = posicionTabulacion(p_Form, t);
            if (!hay || suTabulacion <= tabulacion) {
                indice = suIndice;
                tabulacion = suTabulacion;
                hay = true;
            }
        });
    }
    if (hay)
        p_intIndice = static_cast<std::int16_t>(indice);
    return hay;
}

void PonerVentanaEncima(QWidget* p_Ventana)
{
    if (!p_Ventana)
        return;
    ignorar([&] {
        const bool visible = p_Ventana->isVisible();
        p_Ventana->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        // Changing the flags hides a top-level window: show it again, raised.
        if (visible) {
            p_Ventana->show();
            p_Ventana->raise();
        }
    });
}

} // namespace tercio
