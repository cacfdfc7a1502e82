// clsManejadorControles: one per window. Moves and stretches registered controls in proportion
// to the window's change of size, keeps chosen control values in an INI file, saves, disables and
// restores the enabled state of every control, and finds controls by their Tag.
#pragma once

#include "clsMiniGesObj.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <cstdint>

class QObject;
class QWidget;

namespace forms {

// Controls are found in the window by name and array index each time they are needed (the
// window's registry, see Controles.h); only the tag index keeps references. Sizes are the
// widgets' pixels. No operation reports failure: problems show information boxes and the
// operation goes on with the next control.
class clsManejadorControles {
public:
    clsManejadorControles();

    // The INI file of the one-argument load and store: the program's name + ".INI" in the writable
    // program folder.
    QString strFicheroConfiguracion;

    // Records the window's present size as the initial one (not for MDI children).
    void InicializarFormularioNormal(QWidget* ventana);
    // Records the given size as the initial one (MDI children only).
    void InicializarFormularioMdiChild(QWidget* ventana, std::int32_t ancho, std::int32_t alto);

    // Registers a control to follow the window's size: each flag takes 1/proportion of the
    // window's change in width (width, left) or height (height, top).
    void AsignarControlAdaptable(QObject* control, bool booAncho, bool booAlto, bool booHorizontal, bool booVertical,
                                 std::int32_t lngProporcionAncho = 1, std::int32_t lngProporcionAlto = 1);
    // Registers a control whose default value property is kept under section and key.
    void AsignarControlConMemoria(QObject* control, const QString& seccion, const QString& clave,
                                  const QString& valorDefecto);
    void CargarControlesConMemoria(QWidget* ventana, const QString& ficheroIni);
    void GuardarControlesConMemoria(QWidget* ventana, const QString& ficheroIni);
    void CargarControlesConMemoria(QWidget* ventana) { CargarControlesConMemoria(ventana, strFicheroConfiguracion); }
    void GuardarControlesConMemoria(QWidget* ventana) { GuardarControlesConMemoria(ventana, strFicheroConfiguracion); }

    // Puts the registered controls where the window's present size asks, always from the geometry
    // they had when registered; a result of 0 or less is not written.
    void Resize(QWidget* ventana);

    void GuardarEstadoControles(QWidget* ventana);
    // Restores the saved states; the snapshot stays for another restore.
    void RecuperarEstadoControles(QWidget* ventana);
    void DeshabilitarControles(QWidget* ventana);

    // Rebuilds the index of controls by Tag (trimmed, upper case); the first of a duplicate wins.
    void RecuperarTagControles(QWidget* ventana);
    // The Text (else the Caption) of the control with that tag, trimmed; "" when none has it.
    QString strValorControl(const QString& tag);
    void strValorControl(const QString& tag, const QString& valor);

    std::int32_t lngAnchoInicial() const { return m_anchoInicial; }
    std::int32_t lngAltoInicial() const { return m_altoInicial; }

private:
    bool booInicializado();
    QObject* buscarTag(const QString& tag);

    std::int32_t m_anchoInicial = -1;
    std::int32_t m_altoInicial = -1;
    clsMiniGesObj m_objetos;
    kv::Collection m_adaptables;
    kv::Collection m_conMemoria;
    kv::Collection m_estados;
    QHash<QString, QPointer<QObject>> m_tags;
};

} // namespace forms
