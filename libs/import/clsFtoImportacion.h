// The input formats, importable entities and read records of an import.
#pragma once

#include "clsProcesadorFicheros.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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
// Its record map is held whole, or compactly as the line it was split from (the map is split again
// when asked for) with the items the application appended to it after the split.
class clsDatoImp : public kv::Object {
public:
    ~clsDatoImp() override;

    kv::CollectionPtr colMac; // the record's fields as the file engine split them; null when compact
    QString strEntidad;
    QString strClave;
    QString strClavePadre;

    // The record map: the one held, or a new one split from the line with the appended items.
    kv::CollectionPtr mac() const;
    // Keeps the map as its line when nobody else holds it and only items appended after the split
    // changed it (the split gave the first `campos` items, the last under `ultimaClave`, and left
    // the map at `revision`); otherwise the map stays held whole. The line split under that format
    // must give the same items again (the split answered true).
    void Compactar(const std::shared_ptr<gfic::clsProcesadorFicheros>& p_motor, const QString& p_strLinea,
        const QString& p_strFormato, int p_intCampos, const QString& p_strUltimaClave, std::uint64_t p_lngRevision);
    bool booCompacto() const { return !colMac && m_motor; }

private:
    // The line as it was split: without its trailing blanks, one byte a character when each fits
    // in one (m_linea, with the whole length), else as it was (m_strLineaAncha). Lines of fixed
    // length are mostly blanks at the end: a large file's records keep a fraction of their text.
    QString linea() const;

    std::shared_ptr<gfic::clsProcesadorFicheros> m_motor;
    QByteArray m_linea;
    qsizetype m_largo = 0;
    QString m_strLineaAncha;
    QString m_strFormato;
    std::vector<std::pair<QString, kv::Variant>> m_anadidos;
};

} // namespace gimp
