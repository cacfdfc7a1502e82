// The attached documents behind the main window's requirement and appeal commands and the filer
// list's attached-documents menu.
#pragma once

namespace tercio {

// Fills componentes().mostrarDocumentoAnexo and crearDocumentoAdjunto with the attached-documents
// library and installs its document windows.
void InstalarDocumentosAnexos();

} // namespace tercio
