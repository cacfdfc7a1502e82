// clsRequerimiento: the answer to a requirement of the tax office (object CONTESTACION).
#pragma once

#include "clsDocumentoAnexo.h"

namespace anx {

class clsRequerimiento : public clsDocumentoAnexo {
public:
    clsRequerimiento();

    void MostrarRequerimiento(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas)
    {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }
    bool booValidar(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, QString& p_strCampo,
                    const QString& p_strForm) override;
    void ObtenerValoresCalculados(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma) override;
};

} // namespace anx
