#include "InstalarComponentes.h"

#include "ActualizacionPrograma.h"
#include "AyudaPrograma.h"
#include "CambioNif.h"
#include "CopiaSeguridadPrograma.h"
#include "DocumentosAnexosPrograma.h"
#include "F_PRESENTADOR.h"
#include "F_PREVIEW.h"
#include "ImportacionPrograma.h"
#include "ImpresoraPrinterObject.h"
#include "InstalarConsultas.h"
#include "InstalarListas.h"
#include "PresentacionPrograma.h"
#include "SuperficieImpresora.h"
#include "VisorPrograma.h"

namespace tercio {

void InstalarComponentesPrograma()
{
    // Listings of the file engine print on the program's printer object.
    gfic::InstalarImpresoraPrinterObject();
    // Forms print through the print engine on the installed printers or the "PDF" printer.
    giix::InstalarSuperficieImpresoras();
    // The print engine's previews show in the preview window.
    giix::InstalarVentanaPreview();
    // The main module's submitter entry shows the submitter window.
    InstalarVentanaPresentador();
    // The filing command runs the filing manager with this program's filing driver.
    InstalarPresentacion();
    // The backup and restore commands run the backup library's manager.
    InstalarCopiaSeguridad();
    // The import command runs the import wizard with this program's import call-backs.
    InstalarImportacion();
    // The main window's list launchers open the list windows.
    InstalarVentanasLista();
    // Their change of a tax identifier opens the window F_NIF.
    InstalarCambioNif();
    // Updates, the application parameters and the help-pages package.
    InstalarActualizaciones();
    // The viewer command opens the filing-file viewer.
    InstalarVisor();
    // The help menu opens the help pages in the embedded browser window.
    InstalarAyuda();
    // The query menu opens the query windows.
    InstalarConsultas();
    // The requirement and appeal commands and the filer list's attached documents.
    InstalarDocumentosAnexos();
}

} // namespace tercio
