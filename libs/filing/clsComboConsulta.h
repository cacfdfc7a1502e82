// clsComboConsulta: a filter combo of the selection screen: the column whose value filters the
// list and the column whose value the combo shows, with the distinct pairs of the list query.
#pragma once

#include "clsCampoConsulta.h"

#include <QString>
#include <cstdint>

class QComboBox;

namespace gpre {

class clsComboConsulta : public kv::Object {
public:
    clsComboConsulta();

    QString strNombre;
    QString strDescripcion;
    bool booOpcionTodos = false;
    std::int32_t lngAnchura = 0;
    clsCampoConsultaPtr objCampoCodigo;
    clsCampoConsultaPtr objCampoDescripcion;
    clsGesPresentacion* objGesPresentacion = nullptr;
    // Value rows in entry order; the entry meaning "no filter" is an empty row.
    kv::CollectionPtr colValores;

    // Loads the members from a row of the combos table; false after any failed step.
    bool booCargar(const kv::Collection& p_Valores);
    // Reloads the distinct code/description pairs of the whole list query.
    void CargarValores();
    // Fills a combo box from colValores and selects the entry of the current filter value.
    void CargarComboBox(QComboBox* p_Cbo);
    // The user's pick (list index): sets the code column's filter value.
    void lngValorSeleccionado(std::int32_t indice);
};

using clsComboConsultaPtr = std::shared_ptr<clsComboConsulta>;

} // namespace gpre
