// What the library's shared routines and windows need of a document record class
// (clsRequerimiento, clsRectificacion, clsRecurso) and of a document's main window, so that one
// routine or window serves the three documents.
#pragma once

#include "VARGLOBAL.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace anx {

class clsGestorPeriodos;

class IDocumentoAnexo {
public:
    virtual ~IDocumentoAnexo() = default;

    // The person data handed over by the caller are not stored yet and no stored document was chosen.
    virtual bool booPrimeraVez() const = 0;
    virtual void setBooPrimeraVez(bool p_valor) = 0;
    // The document's number, key SECUENCIA of its table.
    virtual std::int32_t lngSecuencia() const = 0;
    virtual void setLngSecuencia(std::int32_t p_valor) = 0;
    virtual bool booVariosModelos() const = 0;
    // Full path of the help program's read database.
    virtual QString strBDProgramaAyuda() const = 0;
    virtual clsGestorPeriodos& objPeriodo() = 0;
    // The managers of the running show operation (null outside it).
    virtual ContextoPtr contexto() const = 0;
    virtual void setContexto(ContextoPtr p_ctx) = 0;

    // Object name of the document in the object definitions ("CONTESTACION", ...).
    virtual QString strObjeto() const = 0;
    // Empties the collection and fills it as a new instance of the document's object.
    virtual bool booNuevo(const kv::CollectionPtr& p_colDatos) = 0;
    // Stores one part of the document (the named connection) from the record collection.
    virtual bool booMEM_BAS(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma,
                            const QString& p_strConexion, bool p_booAlta, bool p_booPersona)
        = 0;
    // Loads the whole stored document into the record collection; false when a part is missing.
    virtual bool booBAS_MEM(const kv::CollectionPtr& p_colDatos) = 0;
    // Checks what the named window entered ("" = the whole document); the first error is shown
    // and its field given back in p_strCampo.
    virtual bool booValidar(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, QString& p_strCampo,
                            const QString& p_strForm)
        = 0;
    // Puts the printed form of period, office and concept (and marks) into a loaded copy.
    virtual void ObtenerValoresCalculados(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma) = 0;
};

// A document's main window as the shared routines see it.
class IVentanaDocumento {
public:
    virtual ~IVentanaDocumento() = default;
    // The window's name: "F_REQUER", "F_RECTIF" or "F_RECURSO".
    virtual QString strNombreVentana() const = 0;
    virtual QString strTitulo() const = 0;
    virtual void setLngSecuencia(std::int32_t p_lngSecuencia) = 0;
};

// The list of stored documents of one kind for one tax id over the document's managers, shown
// modally: the chosen document's SECUENCIA, 0 when the user left without choosing. Installed by
// the library's list window.
using ElegirDocumento = std::function<std::int32_t(const ContextoPtr& p_ctx, bool p_booRectificacion, bool p_booRequerimiento,
                                                   bool p_booRecurso, const QString& p_strNif,
                                                   const QString& p_strTitulo, const QString& p_strIdioma)>;
void setElegirDocumento(ElegirDocumento p_elegir);
const ElegirDocumento& elegirDocumento();

} // namespace anx
