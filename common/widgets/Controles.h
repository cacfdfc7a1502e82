// The window's controls as the screen engine reaches them: a registry from the original control
// name and array index to the Qt object, and late-bound access to control properties by their
// runtime names (Caption, Text, Value, ToolTipText, Enabled, TabStop, ...), one adapter per
// control class. A property a control lacks raises runtime error 438, as the runtime did.
#pragma once

#include "core/Variant.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace roza {

// The controls of one window by name and index (negative index: not part of a control array).
// Names compare without regard to case. It lives as a child of its window.
class RegistroControles : public QObject {
    Q_OBJECT

public:
    // The window's registry, created on first use.
    static RegistroControles& de(QWidget* ventana);
    // The window's registry, or nullptr when it has none.
    static RegistroControles* buscar(const QWidget* ventana);

    void registrar(const QString& nombre, int indice, QObject* control);
    void registrar(const QString& nombre, QObject* control) { registrar(nombre, -1, control); }
    // The control, or nullptr when none is registered under that name and index.
    QObject* control(const QString& nombre, int indice) const;
    // Every registered control, in registration order.
    QList<QObject*> controles() const;
    // The name a control was registered under ("" when it is not registered).
    QString nombre(const QObject* control) const;
    // The array index a control was registered under (-1 when it is not part of a control array
    // or not registered).
    int indice(const QObject* control) const;

private:
    explicit RegistroControles(QWidget* ventana);
    static QString clave(const QString& nombre, int indice);

    QHash<QString, QPointer<QObject>> m_controles;
    struct Registro {
        QString nombre;
        int indice;
        QPointer<QObject> control;
    };
    QList<Registro> m_orden;
};

// Runtime error of a control the window does not have.
constexpr int errControlNoEncontrado = 730;
// Runtime error of a read-only property.
constexpr int errSoloLectura = 383;

// The control of a window by name and index; error 730 when the window has none. A window
// without a registry is searched by object name (without regard to case) and the dynamic
// property "index".
QObject* ObtenerControl(QWidget* ventana, const QString& nombre, int indice);
// The window's control collection in order: its registry's controls, or, for a window without a
// registry, every named descendant widget.
QList<QObject*> ControlesVentana(QWidget* ventana);
// The array index of a control: its registered index, else its dynamic property "index", else -1.
int intIndiceControl(const QObject* control);
// The runtime name of a control's default value property ("Text", "Value", "Caption"); "" when
// the control has none.
QString strPropiedadPorDefecto(const QObject* control);
// A window that is a child of a multiple-document main window.
bool booEsHijaMdi(const QWidget* ventana);

// The runtime class name of a control: "TextBox", "ctlTextBox", "Label", "ComboBox", "CheckBox",
// "OptionButton", "CommandButton", "Frame", "Menu", "Form", else the Qt class name.
QString strClaseControl(const QObject* control);
// The control's name: its registered name, else its object name.
QString strNombreControl(const QObject* control);

// Members every control answers to: Name and Index (read only; Index of a control outside a
// control array is error 343), Tag (kept as the dynamic property "Tag") and, on widgets, Left,
// Top, Width and Height in pixels.
// Sets a property by its runtime name (without regard to case); error 438 when the control has none.
void AsignarPropiedad(QObject* control, const QString& propiedad, const kv::Variant& valor);
// Reads a property by its runtime name; error 438 when the control has none.
kv::Variant LeerPropiedad(const QObject* control, const QString& propiedad);
// Calls a method by its runtime name ("SetFocus"); error 438 when the control has none.
void LlamarMetodo(QObject* control, const QString& metodo);

// Twips of the runtime to pixels of a widget's screen (1440 twips an inch).
int intTwipsAPixeles(int twips, const QWidget* referencia = nullptr);
// The same at a resolution in dots per inch (for drawing away from any widget).
int intTwipsAPixeles(int twips, double dpi);
int intPixelesATwips(int pixeles, const QWidget* referencia = nullptr);

} // namespace roza
