// clsRecurso: the appeal for reconsideration with its request for suspension (object RECURSO).
#pragma once

#include "clsDocumentoAnexo.h"

namespace anx {

class clsRecurso : public clsDocumentoAnexo {
public:
    clsRecurso();

    void MostrarRecurso(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas)
    {
        Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }
    bool booValidar(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, QString& p_strCampo,
                    const QString& p_strForm) override;
    // Marks as "X" or empty, period text, office under the model rule, concept in the language.
    void ObtenerValoresCalculados(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma) override;
    // A mark field that reads "S" (trimmed, any case) becomes "X"; anything else becomes empty.
    void BooleanToCheck(const QString& p_strCampo, const kv::CollectionPtr& p_instancia);

    const QString& strModelo() const { return m_strModelo; }
    void setStrModelo(const QString& p_valor) { m_strModelo = p_valor; }

protected:
    void AntesDeMostrar(const QString& p_strModelo) override { m_strModelo = p_strModelo; }

private:
    QString m_strModelo;
};

} // namespace anx
