// The program the desktop associates with a file, answered with the shell's result codes (2 the
// file is missing, 31 no association, above 32 found), and whether that program is the desktop's
// default web browser. The default service asks the MIME database through xdg-mime; tests install
// their own.
#pragma once

#include <QString>
#include <memory>

namespace gayu {

struct ProgramaAsociado {
    long lngCodigo = 0; // 32 or less: failure, with the shell's meaning
    QString strPrograma; // the associated program (its desktop entry on this platform)
    bool booNavegador = false; // the program is the desktop's default web browser
};

class IAsociaciones {
public:
    virtual ~IAsociaciones() = default;
    virtual ProgramaAsociado buscarPrograma(const QString& p_strFichero) = 0;
};

IAsociaciones& asociaciones();
// Installs a service (nullptr restores the default); returns the previous one.
std::shared_ptr<IAsociaciones> setAsociaciones(std::shared_ptr<IAsociaciones> p_servicio);

// The shell's text for a find-program result of 32 or less.
QString strTextoResultado(long p_lngCodigo);

} // namespace gayu
