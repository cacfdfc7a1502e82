// A second copy of the program for the backup tests, in a process of its own:
//   ayudante_copia [opciones] restaurar <work folder> <copy>   restores the copy into the work
//       folder's TERCIOW10.MDB; at each named point of the run it writes the point's name on a
//       line of its output and waits for a line on its input before going on.
//   ayudante_copia [opciones] salvar <work folder> <copy>      saves the work folder's TERCIOW10.MDB
//       as the copy, paused at each named point in the same way.
//   ayudante_copia transferir <origin> <destination>  moves the data of every table of the origin
//       database into the destination (of another design version) through the data-transfer
//       register, paused at each named point in the same way.
//   ayudante_copia barrer <work folder>             what a start does: sweeps the leftovers.
// Options, before the order: --temporal <folder> and --cliente <folder> (the run's temporary and
// client folders), --copias <folder> (where a restore's chooser starts), --sin-pausas (no pause at
// the named points: the run writes "trabajando" once set up, right before its work begins, for the
// test that kills it half way).
// Boxes go to the error output. Exit 0 when the restore (save, transfer, sweep) went through.
#include "ClsConversionBD.h"
#include "CopiaSeguridadComun.h"
#include "clsGestorCopiaSeguridad.h"

#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

class CajasAlError : public platform::IMessageBoxHandler {
public:
    int show(const QString& text, int, const QString& title) override
    {
        std::fprintf(stderr, "%s|%s\n", qPrintable(title), qPrintable(text));
        return platform::vbOK;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    platform::setMessageBoxHandler(std::make_shared<CajasAlError>());
    bool pausas = true;
    QString copias;
    while (args.size() > 1 && args[1].startsWith(QLatin1String("--"))) {
        const QString opcion = args.takeAt(1);
        if (opcion == QLatin1String("--sin-pausas")) {
            pausas = false;
            continue;
        }
        if (args.size() < 2)
            return 2;
        const QString valor = args.takeAt(1);
        if (opcion == QLatin1String("--temporal"))
            platform::setFolder(platform::Folder::Temp, valor);
        else if (opcion == QLatin1String("--cliente"))
            platform::setFolder(platform::Folder::Client, valor);
        else if (opcion == QLatin1String("--copias"))
            copias = valor;
        else
            return 2;
    }
    if (args.size() == 3 && args[1] == QLatin1String("barrer")) {
        gcs::clsGestorCopiaSeguridad::LimpiarRestos(args[2]);
        return 0;
    }
    if (args.size() != 4)
        return 2;
    const QString orden = args[1];
    if (orden != QLatin1String("restaurar") && orden != QLatin1String("salvar") && orden != QLatin1String("transferir"))
        return 2;
    if (pausas)
        gcs::detalle::gfnPuntoDeControl() = [](const char* punto) {
            std::printf("%s\n", punto);
            std::fflush(stdout);
            std::string linea;
            std::getline(std::cin, linea);
        };
    if (orden == QLatin1String("transferir")) {
        gcs::ClsConversionBD registro;
        registro.setBooTransferirTodas(true);
        return registro.booTranspasarDatos(args[2], args[3]) ? 0 : 1;
    }
    const QString copia = args[3];
    gcs::gfnElegirFichero() = [copia](const gcs::PeticionFichero&, QString& archivo) {
        archivo = copia;
        return true;
    };
    gcs::clsGestorCopiaSeguridad g;
    g.strClave = QStringLiteral("COP_347_2010");
    g.strCarpetaTrabajo = args[2];
    if (!copias.isEmpty())
        g.strCarpetaSeleccionArchivos = copias;
    if (!g.booAgregarFichero(QString(), QStringLiteral("TERCIOW10.MDB")))
        return 1;
    if (!pausas) {
        std::fputs("trabajando\n", stdout);
        std::fflush(stdout);
    }
    bool cancelado = false;
    if (orden == QLatin1String("salvar")) {
        QString fichero;
        return g.booSalvar(fichero, cancelado) && !cancelado && fichero == copia ? 0 : 1;
    }
    return g.booRestaurar(cancelado, false) && !cancelado ? 0 : 1;
}
