// The query controllers of the declared-party and rental query screens.
#include "clsControlConsultas.h"

#include "KUN_FOR.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"

namespace tercio {

namespace {

// Adds the row's amount of a column to a running total; a missing column is reported and adds
// nothing.
void Sumar(const kv::Collection& p_colElemento, const char* p_strColumna, kv::Currency& p_curTotal, vb::Trap& t)
{
    t.step([&] {
        p_curTotal = p_curTotal
                     + kun::curPAN_VAL(p_colElemento.item(QLatin1String(p_strColumna)).toString(), QStringLiteral("E"));
    });
}

} // namespace

void AgregarTotal(kv::Currency p_curValor, const QString& p_strDescripcion, kv::Collection& p_colTotales)
{
    vb::Trap t(QStringLiteral("Agregar Total"));
    t.step([&] {
        auto total = kv::Collection::create();
        total->add(p_curValor, QStringLiteral("VALOR"));
        total->add(p_strDescripcion, QStringLiteral("DESCRIPCION"));
        p_colTotales.add(total);
    });
}

// ---- Declared parties ----

void clsControlConsultasDdo::IniciarConsulta()
{
    curTotalImporteOperacion = curTotalImporteMetalico = curTotalImporteInmuebles = kv::Currency();
}

void clsControlConsultasDdo::ElementoListado(kv::CollectionPtr& p_colElemento)
{
    vb::Trap t(QStringLiteral("Elemento Listado"));
    t.step([&] { AcumularTotales(*p_colElemento); });
}

void clsControlConsultasDdo::AcumularTotales(const kv::Collection& p_colElemento)
{
    vb::Trap t(QStringLiteral("Acumular Totales"));
    Sumar(p_colElemento, "IMPORTE_OPER", curTotalImporteOperacion, t);
    Sumar(p_colElemento, "IMPORTE_METALICO", curTotalImporteMetalico, t);
    Sumar(p_colElemento, "IMPORTE_INMU_IVA", curTotalImporteInmuebles, t);
}

void clsControlConsultasDdo::ObtenerTotalesAdicionales(kv::CollectionPtr& p_colTotales)
{
    vb::Trap t(QStringLiteral("Obtener Totales Adicionales"));
    t.step([&] {
        AgregarTotal(curTotalImporteOperacion, strObtenerMensaje(QStringLiteral("LIS"), 6, strIdioma), *p_colTotales);
    });
    t.step([&] {
        AgregarTotal(curTotalImporteMetalico, strObtenerMensaje(QStringLiteral("LIS"), 7, strIdioma), *p_colTotales);
    });
    t.step([&] {
        AgregarTotal(curTotalImporteInmuebles, strObtenerMensaje(QStringLiteral("LIS"), 8, strIdioma), *p_colTotales);
    });
}

// ---- Rentals ----

void clsControlConsultasArren::IniciarConsulta()
{
    curTotalImporteOperacion = kv::Currency();
}

void clsControlConsultasArren::ElementoListado(kv::CollectionPtr& p_colElemento)
{
    vb::Trap t(QStringLiteral("Elemento Listado"));
    t.step([&] { AcumularTotales(*p_colElemento); });
}

void clsControlConsultasArren::AcumularTotales(const kv::Collection& p_colElemento)
{
    vb::Trap t(QStringLiteral("Acumular Totales"));
    Sumar(p_colElemento, "IMPORTE_OPER", curTotalImporteOperacion, t);
}

void clsControlConsultasArren::ObtenerTotalesAdicionales(kv::CollectionPtr& p_colTotales)
{
    vb::Trap t(QStringLiteral("Obtener Totales Adicionales"));
    t.step([&] {
        AgregarTotal(curTotalImporteOperacion, strObtenerMensaje(QStringLiteral("LIS"), 6, strIdioma), *p_colTotales);
    });
}

} // namespace tercio
