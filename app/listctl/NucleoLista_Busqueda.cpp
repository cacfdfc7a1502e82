// The list's search over the whole query.
#include "NucleoLista.h"

#include "core/Error.h"
#include "core/vb.h"

namespace listctl {

QString NucleoLista::intBuscarCadena(QString& texto, QString& valor, std::int16_t modo)
{
    texto = vb::UCase(vb::Trim(texto));
    valor = vb::UCase(vb::Trim(valor));
    switch (modo) {
    case 0:
        return QString::number(vb::InStr(1, valor, texto, true));
    case 1:
        return valor == texto ? QStringLiteral("1") : QStringLiteral("0");
    case 2:
        return vb::InStr(1, valor, texto, true) == 1 ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

void NucleoLista::Buscar(QString& texto, const QString& campo, std::int16_t& modo, bool siguiente)
{
    // Without an open query there is nothing to find.
    if (!booHayRegistros())
        return;
    int columna = -1;
    try {
        columna = m_rs->fieldIndex(campo);
        if (columna < 0)
            throw vb::Error(3265);
    } catch (...) {
        informar("Buscar");
        return;
    }
    const std::int32_t total = m_rs->recordCount();
    for (std::int32_t fila = siguiente ? lngFilaActual : 0; fila < total; ++fila) {
        try {
            m_rs->setAbsolutePosition(fila);
            const kv::Variant& v = m_rs->value(columna);
            QString valor = v.type() == kv::VarType::Null || v.type() == kv::VarType::Empty ? QString() : vb::CStr(v);
            if (vb::Val(intBuscarCadena(texto, valor, modo)) <= 0)
                continue;
        } catch (...) {
            informar("Buscar");
            continue;
        }
        lngFilaActual = fila + 1;
        CargarElementos();
        SeleccionarFilaLista(lngFilaActual);
        return;
    }
}

} // namespace listctl
