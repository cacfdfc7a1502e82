// What the import manager uses of other parts of the system, as interfaces: the form message
// manager over its message table, the error tree, the progress window shown while the manager is
// released, and the wizard window. The program gives the real ones; until they are built the
// manager works with whatever its host installs (the wizard has a stand-in of its own).
#pragma once

#include "DaoDatabase.h"

#include <QString>
#include <functional>
#include <memory>

namespace gimp {

class clsGesImportacion;

// The bilingual message table of the import (table strTabla, columns CODIGO, DES_CAS, DES_EUS).
class IGesMSG {
public:
    virtual ~IGesMSG() = default;
    virtual void setStrTabla(const QString& p_strTabla) = 0;
    virtual void setStrIdioma(const QString& p_strIdioma) = 0;
    // Loads the whole table; false after the failure was shown.
    virtual bool booCargar(const dao::DatabasePtr& p_Dtb) = 0;
    // The text of a code in the language; "" after a not-found box.
    virtual QString strMensaje(const QString& p_strCodigo) = 0;
};

// The tree of validation errors of an import.
class IArbolErrores {
public:
    virtual ~IArbolErrores() = default;
    virtual void setStrModelo(const QString& p_strModelo) = 0;
    virtual void Inicializar() = 0;
};

// The progress window shown while the manager lets its objects go.
class IAvance {
public:
    virtual ~IAvance() = default;
    virtual void Mostrar(const QString& p_strTitulo, const QString& p_strCancelar) = 0;
    // Runs the bar to its end and closes the window.
    virtual void Descargar() = 0;
};

// The import wizard as the manager drives it.
class IVentanaImportacion {
public:
    virtual ~IVentanaImportacion() = default;
    // Shows the window modeless for the manager, in its language.
    virtual void Mostrar(const QString& p_strIdioma, clsGesImportacion& p_objGesImportacion) = 0;
    // True while the window is open.
    virtual bool booActivo() const = 0;
    // Asks a yes/no question; the message-box answer.
    virtual int MensajeSiNo(const QString& p_strMensaje) = 0;
};

// Makers of the services; the program installs its own, tests theirs.
struct FabricasImportacion {
    std::function<std::shared_ptr<IGesMSG>()> mensajes;
    std::function<std::shared_ptr<IArbolErrores>()> arbolErrores;
    std::function<std::unique_ptr<IAvance>()> avance;
    std::function<std::unique_ptr<IVentanaImportacion>()> ventana;
};

// The makers every new manager uses.
FabricasImportacion& fabricasImportacion();

} // namespace gimp
