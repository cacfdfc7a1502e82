// The records a screen manager keeps per screen: the bound controls of a screen
// (clsInterfazPantalla, rows of INTERFACES_PAN) and its captions (clsDefinicionPantalla, rows of
// DEFINICIONES_PAN). Rows are collections of column texts read by position.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <memory>

namespace roza {

class clsGestorPantallas;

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
};

using InterfazPtr = std::shared_ptr<clsInterfazPantalla>;
using DefinicionPtr = std::shared_ptr<clsDefinicionPantalla>;

} // namespace roza
