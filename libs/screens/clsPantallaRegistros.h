// The records a screen manager keeps per screen: the bound controls of a screen
// (clsInterfazPantalla, rows of INTERFACES_PAN) and its captions (clsDefinicionPantalla, rows of
// DEFINICIONES_PAN). Rows are collections of column texts read by position.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <QStringList>
#include <memory>

class QObject;
class QWidget;

namespace gobj {
class clsgestorObjetos;
}

namespace roza {

class clsGestorPantallas;
class clsFormato;

// Positions of the columns of an INTERFACES_PAN row.
enum PosInterfaz : int {
    ipPantalla = 1,
    ipObjeto = 2,
    ipPropiedad = 3,
    ipControl = 4,
    ipIndice = 5,
    ipTipoControl = 6,
    ipFormato = 7,
    ipAlineacion = 8,
};

// Positions of the columns of a DEFINICIONES_PAN row.
enum PosDefinicion : int {
    dpPantalla = 1,
    dpControl = 2,
    dpIndice = 3,
    dpDesCas = 4,
    dpDesEus = 5,
    dpTipoControl = 6,
};

// The text of a row at a position (error 9 when the row is shorter).
QString strColumna(const kv::Collection& fila, int posicion);
// An INDICE text as a number: its leading number rounded to a whole number; empty gives 0.
int intIndice(const QString& texto);

// The bound controls of one screen.
class clsInterfazPantalla : public kv::Object {
public:
    clsInterfazPantalla();
    ~clsInterfazPantalla() override;

    // The manager that loaded the record; not owned (it owns the record).
    clsGestorPantallas* GestorPantallas = nullptr;
    // The screen's rows in reading order, keyed by strClaveCampoInterfaz of object and property.
    kv::CollectionPtr Controles;
    QString strPantalla;
    const QString& strKey() const { return strPantalla; }

    // ---- Value transfer, each bound control in row order. p_Valores holds the instances keyed by
    // object name. A control the window lacks, or whose value cannot be handled, is reported
    // ("Asignar control", "Transferencia"), skipped, and makes the result false.
    // Prepares the bound controls from their formats (length, alignment, tooltip, typing rules).
    bool booPAN_INI(QWidget* p_Form, gobj::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    // Writes the instances' values into the controls as screen texts.
    bool booMEM_PAN(QWidget* p_Form, const kv::Collection& p_Valores, gobj::clsgestorObjetos& p_GestorObjetos,
                    const QString& p_strIdioma);
    // Reads the controls back, folds the texts to host characters, converts them to memory values
    // and stores them in the instances.
    bool booPAN_MEM(QWidget* p_Form, const kv::Collection& p_Valores, gobj::clsgestorObjetos& p_GestorObjetos,
                    const QString& p_strIdioma);
    // The screen texts of the bound controls joined by Tab, without a window (a control whose value
    // cannot be converted gives the empty text, so later texts keep their places).
    QString strMEM_GRID(const kv::Collection& p_Valores, gobj::clsgestorObjetos& p_GestorObjetos,
                        clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma);
    // Appends the screen texts of the bound controls to p_colValoresListado (nothing without one).
    void MEM_LIST(const kv::Collection& p_Valores, gobj::clsgestorObjetos& p_GestorObjetos,
                  clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma,
                  const kv::CollectionPtr& p_colValoresListado);
    // The control bound to an object and property; false ("Obtener Control") when none is.
    bool booObtenerControl(QWidget* p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                           QObject*& p_Control);

private:
    enum class Modo { Inicializar, MemoriaPantalla, PantallaMemoria, Texto };
    bool Transferencia(QWidget* p_Form, const kv::Collection& p_Valores, gobj::clsgestorObjetos& p_GestorObjetos,
                       Modo modo, const QString& p_strIdioma, QStringList* textos);
    void FormatoDeTrabajo(const kv::Collection& fila, gobj::clsgestorObjetos& objetos, clsFormato& formato) const;
};

// The captions of one screen.
class clsDefinicionPantalla : public kv::Object {
public:
    clsDefinicionPantalla();
    ~clsDefinicionPantalla() override;

    // The screen's rows in reading order, without keys.
    kv::CollectionPtr Controles;
    QString strPantalla;
    const QString& strKey() const { return strPantalla; }

    // Centres the window on its screen when asked, then gives every listed control its caption:
    // DES_EUS for the language "E" exactly, else DES_CAS. Failures are shown and the next row
    // follows. The result is true when no row failed.
    bool booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar);
};

using InterfazPtr = std::shared_ptr<clsInterfazPantalla>;
using DefinicionPtr = std::shared_ptr<clsDefinicionPantalla>;

} // namespace roza
