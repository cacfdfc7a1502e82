// Entry point of the main program: the application object, the platform services, then the
// start-up, which ends with the main window shown or with the program ending.
#include "ActualizacionPrograma.h"
#include "CambioNif.h"
#include "CopiaSeguridadPrograma.h"
#include "DocumentosAnexosPrograma.h"
#include "F_PRESENTADOR.h"
#include "F_PREVIEW.h"
#include "FocoSiguiente.h"
#include "IconoPrograma.h"
#include "ImportacionPrograma.h"
#include "ImpresoraPrinterObject.h"
#include "InstalarConsultas.h"
#include "InstalarListas.h"
#include "PrecargaGrafica.h"
#include "PresentacionPrograma.h"
#include "QtMessageBoxHandler.h"
#include "SuperficieImpresora.h"
#include "TERCIO_MAIN_Inicio.h"
#include "TitulosVentanas.h"
#include "TraduccionesToolkit.h"
#include "VentanasCentradas.h"
#include "VisorPrograma.h"
#include "AyudaPrograma.h"
#include "Componentes.h"
#include "platform/DesktopServices.h"
#include "platform/DesktopServicesQt.h"
#include "platform/Memory.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    // Fresh memory is paid page by page; the start allocates a few MiB, the main window's first
    // frame alone 3 MiB: large pages make that a handful of faults.
    platform::reserveHeapInLargePages();
    QApplication app(argc, argv);
    // The fonts and image readers the first windows need load meanwhile.
    const tercio::PrecargaGrafica precargaGrafica;
    QApplication::setApplicationName(QStringLiteral("TERCIO_2010"));
    QApplication::setApplicationVersion(QString::number(TERCIO_VERSION_MAJOR) + QLatin1Char('.') + QString::number(TERCIO_VERSION_MINOR));
    // Every window of the program shows the program's icon.
    kvw::InstalarIconoPrograma();
    platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    platform::setDesktopServices(std::make_shared<platform::QtDesktopServices>());
    // Listings of the file engine print on the program's printer object.
    gfic::InstalarImpresoraPrinterObject();
    // Forms print through the print engine on the installed printers or the "PDF" printer.
    giix::InstalarSuperficieImpresoras();
    // The print engine's previews show in the preview window.
    giix::InstalarVentanaPreview();
    // The main module's submitter entry shows the submitter window.
    tercio::InstalarVentanaPresentador();
    // The filing command runs the filing manager with this program's filing driver.
    tercio::InstalarPresentacion();
    // The backup and restore commands run the backup library's manager.
    tercio::InstalarCopiaSeguridad();
    // The import command runs the import wizard with this program's import call-backs.
    tercio::InstalarImportacion();
    // The main window's list launchers open the list windows.
    tercio::InstalarVentanasLista();
    // Their change of a tax identifier opens the window F_NIF.
    tercio::InstalarCambioNif();
    // Updates, the application parameters and the help-pages package.
    tercio::InstalarActualizaciones();
    // The viewer command opens the filing-file viewer.
    tercio::InstalarVisor();
    // The help menu opens the help pages in the embedded browser window.
    tercio::InstalarAyuda();
    // The query menu opens the query windows.
    tercio::InstalarConsultas();
    // The requirement and appeal commands and the filer list's attached documents.
    tercio::InstalarDocumentosAnexos();
    platform::setBusyPointerHandler([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // TERCIO_INFORME_COMPONENTES names a file for the commands' libraries this program left
    // uninstalled, one per line (none when every command is wired); the program then ends.
    if (const QString informe = qEnvironmentVariable("TERCIO_INFORME_COMPONENTES"); !informe.isEmpty()) {
        QFile f(informe);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        for (const QString& nombre : tercio::ComponentesSinInstalar())
            f.write(nombre.toLatin1() + '\n');
        return 0;
    }
    // Titles stand alone, without the application's name after them.
    kvw::InstalarTitulosVentanas();
    // The toolkit's own dialogs and buttons speak the program's language.
    kvw::InstalarTraduccionesToolkit(app);
    kvw::InstalarFocoSiguiente();
    // Every window opens centred over its owner.
    kvw::InstalarVentanasCentradas(app);

    if (!tercio::Main())
        return 1;

    // TERCIO_QUIT_AFTER_MS lets scripts check that the program starts and quits.
    const int quitAfter = qEnvironmentVariableIntValue("TERCIO_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, &app, [] {
            tercio::LiberarGestoresPrograma();
            QApplication::exit(0);
        });
    return app.exec();
}
