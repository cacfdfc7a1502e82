/*
 * Disables a window's direct child controls for the lifetime of an object and counts the waits in
 * a dynamic property, which booEnEspera reads.
 */
#include "EsperaDeVentana.h"

#include <QVariant>
#include <QWidget>

namespace kvw {

namespace {

// How many waits hold a window, as a property of the window.
const char* const kEsperas = "kvwEsperas";

} // namespace

EsperaDeVentana::EsperaDeVentana(QWidget& p_Ventana)
    : m_ventana(&p_Ventana)
{
    p_Ventana.setProperty(kEsperas, p_Ventana.property(kEsperas).toInt() + 1);
    for (QWidget* control : p_Ventana.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Owned dialogs are children too, hence isWindow(). Controls already disabled are not
        // recorded, so a nested wait never enables them early.
        if (control->isWindow() || !control->isEnabled())
            continue;
        control->setEnabled(false);
        m_deshabilitados.append(control);
    }
}

EsperaDeVentana::~EsperaDeVentana()
{
    // A control deleted during the wait has become null here.
    for (const QPointer<QWidget>& control : m_deshabilitados)
        if (control)
            control->setEnabled(true);
    if (m_ventana)
        m_ventana->setProperty(kEsperas, qMax(0, m_ventana->property(kEsperas).toInt() - 1));
}

bool booEnEspera(const QWidget& p_Ventana) { return p_Ventana.property(kEsperas).toInt() > 0; }

} // namespace kvw
