// The import wizard as the import manager drives it. The manager opens F_IMPORTAR; a test may
// install another maker.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace gimp {

class clsGesImportacion;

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

// The maker of the wizard window every manager uses.
std::function<std::unique_ptr<IVentanaImportacion>()>& fabricaVentanaImportacion();

} // namespace gimp
