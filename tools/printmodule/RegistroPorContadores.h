// A record of the data file built from values by box counter, every other counted field blank:
// how the benchmarks and tests write data files with the real layouts.
#pragma once

#include "ClsCampo.h"
#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"

#include <QString>

#include <map>

namespace kvm {

inline QString strRegistroPorContadores(gfic::clsProcesadorFicheros& motor, const QString& tipo,
                                        const std::map<long, QString>& valores)
{
    std::map<long, QString> todos;
    const auto f = motor.colFormatos().item(tipo).toObjectAs<gfic::ClsFormato>();
    for (const kv::Variant& campo : f->colCampos())
        if (const auto c = campo.toObjectAs<gfic::ClsCampo>(); c && c->lngContador() != 0)
            todos[c->lngContador()] = QString();
    for (const auto& [contador, texto] : valores)
        todos[contador] = texto;
    kv::Collection mac;
    for (const auto& [contador, texto] : todos)
        mac.add(texto, kv::key(static_cast<long long>(contador)));
    return motor.strMAC_FTO(tipo, mac);
}

} // namespace kvm
