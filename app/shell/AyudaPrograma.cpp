// The help pages behind the main window's help menu: one help manager per request, the page in
// the embedded window.
#include "AyudaPrograma.h"

#include "Componentes.h"
#include "clsGestorAyuda.h"

namespace tercio {

void InstalarAyuda()
{
    componentes().mostrarAyuda = [](const QString& p_strRuta, const QString& p_strPagina, const QString& p_strIdioma) {
        gayu::clsGestorAyuda gestor;
        gestor.strRuta = p_strRuta;
        gestor.MostrarAyuda(p_strPagina, p_strIdioma, QString(), QStringLiteral("HTML"));
    };
}

} // namespace tercio
