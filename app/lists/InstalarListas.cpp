// The shell's list launchers make these windows.
#include "InstalarListas.h"

#include "Componentes.h"
#include "F_ARRENDAMIENTO_LISTAS.h"
#include "F_DECLARADO_ARREN_LISTA.h"
#include "F_DECLARADO_LISTA.h"
#include "F_DECLARANTE_LISTA.h"
#include "Mdi.h"

namespace tercio {

namespace {

// Fills the shell's two launcher slots: one builds any of the four list windows, the other runs
// the picker of a declared party. Both start from a ListaRegistros and copy its language and
// stored records into the new window through copiarRegistros. A list window is handed back not yet
// shown, while the picker is run here and only its result leaves.
void copiarRegistros(const ListaRegistros& p_Lista, const kv::CollectionPtr& p_Datos)
{
    // Keys the source lacks are skipped, so the window can tell an absent record by testing for
    // its key.
    for (const QString& clave : {QStringLiteral("DECLARANTE"), QStringLiteral("DECLARADO"), QStringLiteral("ARRENDAMIENTO")})
        if (p_Lista.Datos->contains(clave))
            p_Datos->add(p_Lista.Datos->item(clave), clave);
}

QWidget* crearVentana(VentanaLista p_Tipo, const ListaRegistros& p_Lista)
{
    // The fields are filled before returning because a list window loads when it is first shown.
    switch (p_Tipo) {
    case VentanaLista::Declarantes: {
        auto* w = new F_DECLARANTE_LISTA;
        w->strIdioma = p_Lista.strIdioma;
        copiarRegistros(p_Lista, w->Datos);
        w->strNif = p_Lista.strNif;
        w->booSeleccionar = p_Lista.booSeleccionar;
        return w;
    }
    case VentanaLista::Declarados: {
        auto* w = new F_DECLARADO_LISTA;
        w->strIdioma = p_Lista.strIdioma;
        copiarRegistros(p_Lista, w->Datos);
        w->booSeleccionar = p_Lista.booSeleccionar;
        w->strNif = p_Lista.strNif;
        w->strCodRep = p_Lista.strCodRep;
        w->lngCodOper = p_Lista.lngCodOper;
        return w;
    }
    case VentanaLista::ArrendamientosDeclarante: {
        auto* w = new F_ARRENDAMIENTO_DEC_LISTA;
        w->strIdioma = p_Lista.strIdioma;
        copiarRegistros(p_Lista, w->Datos);
        return w;
    }
    case VentanaLista::ArrendamientosDeclarado: {
        auto* w = new F_ARRENDAMIENTO_DDO_LISTA;
        w->strIdioma = p_Lista.strIdioma;
        copiarRegistros(p_Lista, w->Datos);
        return w;
    }
    }
    // Reached only with a value outside the four cases.
    return nullptr;
}

bool escoger(const ListaRegistros& p_Lista, kv::CollectionPtr& p_Escogido)
{
    F_DECLARADO_ARREN_LISTA ventana(Mdi::instancia());
    ventana.strIdioma = p_Lista.strIdioma;
    copiarRegistros(p_Lista, ventana.Datos);
    gfnMostrarModal()(ventana);
    // Needs both the acceptance and a chosen record; otherwise p_Escogido keeps what the caller
    // had in it.
    if (ventana.booAceptar && ventana.DeclaradoEscogido) {
        p_Escogido = ventana.DeclaradoEscogido;
        return true;
    }
    return false;
}

} // namespace

void InstalarVentanasLista()
{
    componentes().crearVentanaLista = crearVentana;
    componentes().escogerDeclarado = escoger;
}

} // namespace tercio
