// The per-screen records: construction and row access.
#include "clsPantallaRegistros.h"

#include "core/vb.h"

namespace roza {

QString strColumna(const kv::Collection& fila, int posicion)
{
    return vb::CStr(fila.item(posicion));
}

int intIndice(const QString& texto)
{
    return vb::CLng(vb::Val(texto));
}

clsInterfazPantalla::clsInterfazPantalla()
    : Controles(kv::Collection::create())
{
}

clsInterfazPantalla::~clsInterfazPantalla()
{
    GestorPantallas = nullptr;
}

clsDefinicionPantalla::clsDefinicionPantalla()
    : Controles(kv::Collection::create())
{
}

clsDefinicionPantalla::~clsDefinicionPantalla() = default;

} // namespace roza
