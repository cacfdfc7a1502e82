// A line of an import record type as the program's file engine makes it: the layout's defaults,
// then the named fields.
#pragma once

#include "TERCIO_MAIN.h"
#include "clsProcesadorFicheros.h"

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace importtest {

inline QString lineaImportacion(
    const QString& p_strTipo, std::initializer_list<std::pair<const char*, QString>> p_campos)
{
    QString r = tercio::gobjGestorFicheros->strGenerarRegistroValDefecto(p_strTipo);
    for (const auto& [campo, valor] : p_campos) {
        QString mensaje;
        EXPECT_TRUE(tercio::gobjGestorFicheros->booFTO_AsignarValor(
            r, valor, QString::fromLatin1(campo), QString(), 0, p_strTipo, false, mensaje))
            << campo << " " << mensaje.toStdString();
    }
    return r;
}

} // namespace importtest
