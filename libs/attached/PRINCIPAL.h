// Start-up and shutdown of the attached-documents library and the routines its document classes
// and windows share. Each routine traps its run-time errors and reports them in an information
// box titled as it says.
#pragma once

#include "IDocumentoAnexo.h"
#include "core/Collection.h"

#include <QString>

class QWidget;

namespace anx {

// Library version handed to the print engine.
constexpr int kVersionMayor = 1;
constexpr int kVersionMenor = 0;

// Opens ANX10.MDB and loads the managers of a new context, then the document's periods lists from
// its help program's read database. On success the document holds the context; on failure every
// manager is released and both databases are closed again. An empty strBDProgramaAyuda shows
// "Falta pasar el parámetro de la base de datos" and fails, whatever failed before.
bool booInicializarLibreria(bool p_booPruebas, const QString& p_strDocumento, const QString& p_strIdioma,
                            IDocumentoAnexo& p_objDocumento);
// Releases the document's context (nothing to do when it has none).
void FinalizarLibreria(IDocumentoAnexo& p_objDocumento);

// Loads the first row of a named connection into the instances of the record collection; false
// when the statement cannot be built or run or finds no row (the collection is then unchanged).
bool booRecuperarDatosConexion(clsContextoAnexos& p_ctx, const QString& p_strConexion,
                               const kv::CollectionPtr& p_colDatos);

// Shows the first error entry of a validation: its message and, when it names a field, the
// field's description. p_strCampo receives the entry's field (empty without one, and for an empty
// list, which shows nothing). With the question flag the box asks Yes/No and p_booRespuesta
// becomes True on Yes (No leaves it).
void MostrarError(clsContextoAnexos& p_ctx, const kv::Collection& p_colErrores, const QString& p_strObjeto,
                  const QString& p_strIdioma, const QString& p_strTitulo, QString& p_strCampo, bool p_booPregunta,
                  bool& p_booRespuesta);

// Adds an empty text under every person key the collection lacks; keys present keep their values.
void CompletarDatosPersona(kv::Collection& p_colPersona);
// The twelve person keys, in the order CompletarDatosPersona adds them.
const QStringList& clavesPersona();

// The text of a period (its leading number is the ORDEN of LISTA_PERIODOS) in the language ("E"
// Basque, anything else Castilian); "" when no row matches.
QString strDescripcionPeriodo(clsContextoAnexos& p_ctx, const QString& p_strPeriodo, const QString& p_strIdioma);

// Reads one text property of the stored document; p_booNuevo becomes False when it is stored.
void booRecuperarTexto(QString& p_strTexto, const QString& p_strObjeto, const QString& p_strPropiedad,
                       IDocumentoAnexo& p_objDocumento, bool& p_booNuevo);
// Stores one text property through a connection (INSERT while p_booNuevo, else UPDATE);
// p_booNuevo becomes False when stored.
void booGuardarTexto(const QString& p_strTexto, const QString& p_strConexion, const QString& p_strObjeto,
                     const QString& p_strPropiedad, IDocumentoAnexo& p_objDocumento, const QString& p_strIdioma,
                     bool& p_booNuevo);

// Lets the user choose a stored document of the window's kind and tax id; a choice becomes the
// window's and the document's number and marks the document as stored.
void booRecuperarDatosDocumento(const kv::Collection& p_colContribuyente, IVentanaDocumento& p_ventana,
                                IDocumentoAnexo& p_objDocumento, bool& p_booNuevo, const QString& p_strIdioma);

// Writes a value into the control the interface binds to the object's property, when the control
// is blank or either force flag is set.
void MostrarValor(clsContextoAnexos& p_ctx, QWidget* p_Form, const QString& p_strPropiedad, const QString& p_strValor,
                  const QString& p_strInterfaz, const QString& p_strObjeto, bool p_booForzar, bool p_booForzar2);

} // namespace anx
