// The query controllers: per-screen hooks that add up amounts over the listed rows and hand the
// sums to the engine as additional totals (declared parties: three amounts; rentals: one).
#pragma once

#include "clsConsultas.h"

namespace tercio {

class clsControlConsultasDdo : public IControlConsultas {
public:
    QString strIdioma = QStringLiteral("C");
    void IniciarConsulta() override;
    void ElementoListado(kv::CollectionPtr& p_colElemento) override;
    void ObtenerTotalesAdicionales(kv::CollectionPtr& p_colTotales) override;

private:
    void AcumularTotales(const kv::Collection& p_colElemento);
    kv::Currency curTotalImporteOperacion;
    kv::Currency curTotalImporteMetalico;
    kv::Currency curTotalImporteInmuebles;
};

class clsControlConsultasArren : public IControlConsultas {
public:
    QString strIdioma = QStringLiteral("C");
    void IniciarConsulta() override;
    void ElementoListado(kv::CollectionPtr& p_colElemento) override;
    void ObtenerTotalesAdicionales(kv::CollectionPtr& p_colTotales) override;

private:
    void AcumularTotales(const kv::Collection& p_colElemento);
    kv::Currency curTotalImporteOperacion;
};

// Appends a total {"VALOR", "DESCRIPCION"} to the collection ("Agregar Total" on failure).
void AgregarTotal(kv::Currency p_curValor, const QString& p_strDescripcion, kv::Collection& p_colTotales);

} // namespace tercio
