// The input formats, importable entities and read records of an import.
#pragma once

#include "clsProcesadorFicheros.h"
#include "core/Collection.h"

#include <QString>
#include <memory>

namespace gimp {

// One input format registered by the host: its name, the table of its record layouts and the
// file engine that holds them once loaded.
class clsFtoImportacion : public kv::Object {
public:
    clsFtoImportacion();
    ~clsFtoImportacion() override;

    QString strNombre;      // trimmed, upper case: the key in colFormatosImportacion
    QString strFichero;     // table of the read database with the record layouts
    QString strDescripcion; // what the wizard shows for the format
    std::shared_ptr<gfic::clsProcesadorFicheros> objGesFicheros;
    bool booEditable = false;
    QString strNotaAviso;
};

// One importable entity, loaded from a row of IMPORTACION_ENTIDADES.
class clsEntidad : public kv::Object {
public:
    QString strIdioma = QStringLiteral("C");
    QString strNombre;
    QString strDescricion;
    QString strDescripcionPlural;
    QString strPadre;        // the entity this one hangs under; a top-level entity names itself
    QString strListaMensaje;
    QString strListaCodigo;
    QString strListaCampo;
    QString strTipoRegistro; // record layout of the input lines of this entity
    QString strMensajeRechazo;
    kv::CollectionPtr colFrases = kv::Collection::create();                 // the four question texts
    kv::CollectionPtr colEntidadesAsociadas = kv::Collection::create();     // names keyed by themselves
    kv::CollectionPtr colEntidadesDependientes = kv::Collection::create();  // filled by the manager

    // True unless the first phrase is exactly "-" (false when there is none).
    bool booComprobarExistencia() const;
    // Loads the entity from a row (texts keyed by upper-case column name) in the language's
    // columns ("_EUS" for "E", "_CAS" otherwise). A missing column shows its error (box "Cargar
    // Entidad"), the other columns are still read, and the result is false.
    bool booCargar(const kv::Collection& p_Dato);
};

// One record read from the input file, held by the wizard between identification and import.
class clsDatoImp : public kv::Object {
public:
    ~clsDatoImp() override;

    kv::CollectionPtr colMac; // the record's fields as the file engine split them
    QString strEntidad;
    QString strClave;
    QString strClavePadre;
};

} // namespace gimp
