// Procedures on single controls of a window used by the screen records: finding a control by
// name and index, its caption, its initialisation from a field format and its screen text.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace roza {

class clsFormato;

// Kind "FORM" (exactly) gives the window itself; otherwise the control by name, or by name and
// index when the index is 0 or more. False, with the error shown ("Asignar control"), when the
// window has no such control.
bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, int p_intIndice, const QString& p_strTipo,
                       QObject*& p_Control);

// Caption of a captioned kind (LABEL, CHECK, OPTION, FORM, BOTON, FRAME, MENU); the input kinds
// get none; any other kind is reported ("Asignar Descripcion").
void AsignarDescripcion(QObject* p_Control, const QString& p_strTipo, const QString& p_strTexto);

// Alignment code of an ALINEACION text: "DER" 1, "CEN" 2, anything else 0.
int intCodigoAlineacion(const QString& p_strAlineacion);

// Length, alignment, tooltip and typing rules of a bound control from its working format; each
// property the control refuses is reported ("Inicializar Control") and the rest still set.
void InicializarControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const clsFormato& p_Formato, const QString& p_strToolTip);

// The screen text of a control by its kind: combo = ItemData of the selected entry ("" when none),
// text boxes = Text trimmed, check and option = "S"/"N", label = Caption trimmed.
QString strRecuperarValorControl(QObject* p_Control, const QString& p_strTipo);
// Writes a screen text into a control by its kind (see the table of value rules).
void AsignarValorControl(QObject* p_Control, const QString& p_strTipo, const QString& p_strTexto);

// Gives every control of the window that has a strIdioma property the language code.
void AsignarIdioma(QWidget* p_Form, const QString& p_strIdioma);

} // namespace roza
