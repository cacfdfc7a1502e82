// A save or a restore of the backup manager run as a program of its own, for the test that kills
// one half way:
//   copia_trabajo salvar <temporal> <cliente> <carpeta de trabajo> <copia>
//   copia_trabajo restaurar <temporal> <cliente> <carpeta de trabajo> <carpeta de copias> <copia>
// It writes "trabajando" on its output once set up, right before the work begins, and ends with 0
// when the work succeeded.
#include "clsGestorCopiaSeguridad.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    const bool salvar = a.size() == 6 && a[1] == QLatin1String("salvar");
    const bool restaurar = a.size() == 7 && a[1] == QLatin1String("restaurar");
    if (!salvar && !restaurar) {
        std::fputs("copia_trabajo salvar|restaurar <temporal> <cliente> <trabajo> [<copias>] <copia>\n", stderr);
        return 2;
    }
    platform::setFolder(platform::Folder::Temp, a[2]);
    platform::setFolder(platform::Folder::Client, a[3]);
    const QString copia = a.last();
    gcs::gfnElegirFichero() = [copia](const gcs::PeticionFichero&, QString& p_strArchivo) {
        p_strArchivo = copia;
        return true;
    };
    gcs::clsGestorCopiaSeguridad g;
    g.strClave = QStringLiteral("COP_347_2010");
    g.strCarpetaTrabajo = a[4];
    if (restaurar)
        g.strCarpetaSeleccionArchivos = a[5];
    if (!g.booAgregarFichero(QString(), QStringLiteral("TERCIOW10.MDB")))
        return 1;
    std::fputs("trabajando\n", stdout);
    std::fflush(stdout);
    bool cancelado = false;
    QString fichero;
    const bool ok = salvar ? g.booSalvar(fichero, cancelado) : g.booRestaurar(cancelado, false);
    return ok && !cancelado ? 0 : 1;
}
