// The print module's run: one argument, the filing parameter file. It reads its parameters, keeps
// a grave sentinel in the error file until it ends properly, reads and checks the whole data file,
// and at the end replaces the sentinel by what it found, with a summary.
// Exit status: 0 no grave error written, 1 a grave error written, 2 the run could not start.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#ifndef TERCIO_REVISION
#define TERCIO_REVISION 0
#endif

namespace pm {
class clsGestorProgreso;
}

namespace kvm {

enum CodigoSalida : int { SalidaCorrecta = 0, SalidaErrorGrave = 1, SalidaSinArrancar = 2 };

struct EntornoModulo {
    // The folder of the module's own database KVM34710.MDB.
    QString carpetaModulo;
    // The module's writable folder: the default error file and its own log.
    QString carpetaDatos;
    // The build's revision: above 0 a test build (test-copy watermark, test receipt code).
    qint32 revision = TERCIO_REVISION;
    // Called wherever the run tests for Cancel, after pending events ran (tests script a Cancel).
    std::function<void(pm::clsGestorProgreso&)> alComprobarCancelacion;
    // The process ends right after the run (the program, not a test; nor a sanitizer build, whose
    // leak check runs at the end): memory the run holds only to its end is left to the process's end.
    bool procesoTermina = false;
};

// The folders of a normal run: beside the program (or TERCIO_PROGRAM_DIR/MODIMP), and MODIMP in
// the writable program folder.
EntornoModulo entornoPorDefecto();

// Runs the module on its arguments (without the program name).
int Ejecutar(const QStringList& argumentos, const EntornoModulo& entorno);

} // namespace kvm
