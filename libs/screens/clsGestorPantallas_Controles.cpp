// The screen manager's operations on single bound controls and the splash window.
#include "B_Controles.h"
#include "Controles.h"
#include "F_INICIO.h"
#include "clsGestorPantallas.h"
#include "core/vb.h"

namespace roza {

namespace {

// Runs one step of an operation whose own failures pass silently.
template <class F>
void silencioso(F paso)
{
    // Each call guards one step, so several calls in a row are independent: a step that throws is
    // dropped and the next one still runs.
    try {
        paso();
    } catch (...) {
    }
}

} // namespace

bool clsGestorPantallas::booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz,
                                                     const QString& p_strObjeto, const QString& p_strPropiedad,
                                                     QObject*& p_Control)
{
    // Cleared first so that each failing path hands back null, whatever the caller's pointer held.
    p_Control = nullptr;
    bool ok = false;
    vb::Trap t(QStringLiteral("Obtener Referencia de Control"));
    t.step([&] {
        QObject* control = nullptr;
        // An unknown screen raises inside this step and is reported under this title, with ok
        // still false. A pair that is not bound is reported by booObtenerControl under its own
        // trap and comes back as false, so it does not raise a second message here.
        ok = interfaz(p_strInterfaz)->booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, control);
        if (ok)
            p_Control = control;
    });
    return ok && t.ok();
}

void clsGestorPantallas::Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                 const QString& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    // The control is addressed by method name, so this works for any class that answers to
    // SetFocus; a refusal passes silently.
    silencioso([&] { LlamarMetodo(c, QStringLiteral("SetFocus")); });
}

void clsGestorPantallas::Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                   const QString& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    // Two separate steps: a control that rejects one of the properties still gets the other.
    silencioso([&] { AsignarPropiedad(c, QStringLiteral("Enabled"), true); });
    silencioso([&] { AsignarPropiedad(c, QStringLiteral("TabStop"), true); });
}

void clsGestorPantallas::DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                      const QString& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    silencioso([&] { AsignarPropiedad(c, QStringLiteral("Enabled"), false); });
    // A control without lngBackColor fails just this step; it is already disabled and still leaves
    // the tab order below.
    silencioso([&] { AsignarPropiedad(c, QStringLiteral("lngBackColor"), lngColorDeshabilitado); });
    silencioso([&] { AsignarPropiedad(c, QStringLiteral("TabStop"), false); });
}

void clsGestorPantallas::PonerTexto(const QString& p_strObjeto, const QString& p_strPropiedad,
                                    const kv::Variant& valor, QWidget* p_Form, const QString& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    silencioso([&] {
        // Labels show their text through Caption, the other classes through Text. The class name
        // is upper-cased before the comparison, so its spelling in capitals or not makes no
        // difference.
        const QString clase = vb::UCase(strClaseControl(c));
        AsignarPropiedad(c, clase == QLatin1String("LABEL") ? QStringLiteral("Caption") : QStringLiteral("Text"),
                         valor);
    });
}

void clsGestorPantallas::Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                                const QString& p_strInterfaz)
{
    // Clearing is sending an empty text, so labels and fields follow the same path as in
    // EnviarValor.
    PonerTexto(p_strObjeto, p_strPropiedad, QString(), p_Form, p_strInterfaz);
}

void clsGestorPantallas::EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                                     const kv::Variant& p_strValor, QWidget* p_Form, const QString& p_strInterfaz)
{
    PonerTexto(p_strObjeto, p_strPropiedad, p_strValor, p_Form, p_strInterfaz);
}

void clsGestorPantallas::InicializarInterfaz(QWidget* p_Form, gobj::clsgestorObjetos& p_GestorObjetos,
                                             const QString& p_strInterfaz, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("Inicializar Interfaz"));
    t.step([&] { AsignarIdioma(p_Form, p_strIdioma); });
    InterfazPtr registro;
    // Leaves both when the screen is unknown, which the step has reported, and when the lookup
    // yields no record, so the pointer is valid below.
    if (!t.step([&] { registro = interfaz(p_strInterfaz); }) || !registro)
        return;
    // The result is dropped on purpose of flow: booPAN_INI traps each control separately and goes
    // on with the next, so there is nothing left to undo or report here.
    registro->booPAN_INI(p_Form, p_GestorObjetos, p_strIdioma);
}

void clsGestorPantallas::ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form)
{
    // If the constructor throws, the assignment does not happen and p_Form keeps what it held,
    // with no message. A caller that passed an empty pointer must test it before use.
    silencioso([&] { p_Form = std::make_unique<F_INICIO>(); });
}

} // namespace roza
