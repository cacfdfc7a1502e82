// The filing driver the selection screen calls back, and the bank-data object the payment-form
// dialog stores an account through. Both are set on the filing manager by the host.
#pragma once

#include "core/Collection.h"
#include "core/Error.h"

#include <QString>

namespace gpre {

class clsGesPresentacion;

class IFilingDriver : public kv::Object {
public:
    // Checks a selection of declaration rows for a filing of type "P" (paper) or "I" (Internet);
    // on False p_colErrores holds the texts to show, the first one first.
    virtual bool booValidarSeleccion(kv::CollectionPtr& p_Datos, QString& p_strTipo, kv::CollectionPtr& p_colErrores) = 0;
    // Runs the filing; sets p_booRefresh when the list must be reloaded, whatever the result.
    virtual bool booRealizarPresentacion(kv::CollectionPtr& p_Datos, QString& p_strTipo, bool& p_booRefresh,
                                         clsGesPresentacion& p_Presentacion) = 0;
    // Changes one declaration's payment form. A driver without it keeps this one, which fails
    // as a call of a member the object does not have.
    virtual bool booModificarFormaPago(clsGesPresentacion& /*p_Presentacion*/, kv::CollectionPtr& /*p_Declaracion*/)
    {
        throw vb::Error(438, QStringLiteral("El objeto no admite esta propiedad o método"));
    }
};

// Stores a filer's payment account; the four bank texts are empty for a payment letter.
class IDatosBanco : public kv::Object {
public:
    QString strNif;
    QString strCuenta;
    QString strDC;
    QString strEntidad;
    QString strSucursal;
    QString strIdioma;
    // True when the data were stored; the object reports its own failures.
    virtual bool boomem_bas() = 0;
};

} // namespace gpre
