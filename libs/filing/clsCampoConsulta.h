// clsCampoConsulta: one column of the declarations list, loaded from a row of the columns table:
// its query field per language, title, description, visibility, sort role, printed width and
// alignment, SQL type and the user's filter value.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace gpre {

class clsGesPresentacion;

class clsCampoConsulta : public kv::Object {
public:
    // The owning manager (not owned): its language chooses the query field.
    clsGesPresentacion* objGesPresentacion = nullptr;
    QString strNombre;
    QString strTipo;
    std::int32_t lngLongitud = 0;
    QString strAlinecion;
    QString strDescripcion;
    bool booVisible = false;
    bool booOrdenable = false;
    std::int16_t intOrdenInicial = 0;
    // The filter value; empty means no filter.
    QString strValorSeleccion;
    QString strTitulo;
    QString strFormateo;
    QString strCampoTablaCas;
    QString strCampoTablaEus;

    // The query field in the manager's language.
    QString strCampoTabla() const;
    // Loads the members from a row of the columns table (texts keyed by field name); false after
    // any failed step, each shown in a box titled "Cargar Valores de Campo".
    bool booCargar(const kv::Collection& p_Valores);
    // The filter value as an SQL literal; "NULL" when it sets no condition.
    QString strValorSQL() const;
    // 0 left, 1 right, 2 centre.
    std::int32_t lngColAlignment() const;
    // The text fitted to the printed width with the column's alignment.
    QString strValorFormateado(const QString& valor) const;
};

using clsCampoConsultaPtr = std::shared_ptr<clsCampoConsulta>;

} // namespace gpre
