// The input formats, importable entities and read records of an import.
#pragma once

#include "clsProcesadorFicheros.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <functional>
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
// A record just read holds its line and record layout; its record map is split from the line when
// first asked for (macRetenido) and held from then on. Once no later line can reach it, the record
// is kept compactly as its line with the items the application appended to its map (the map is
// split again when asked for), or its map stays held whole.
class clsDatoImp : public kv::Object {
public:
    ~clsDatoImp() override;

    kv::CollectionPtr colMac; // the record's fields as the file engine split them; null when not held
    QString strEntidad;
    QString strClave;
    QString strClavePadre;

    // A record read from that line, of that layout: no map made yet.
    void Leer(const std::shared_ptr<gfic::clsProcesadorFicheros>& p_motor, const QString& p_strLinea,
        const QString& p_strFormato);
    // The record map: the one held, or a new one split from the line with the appended items.
    kv::CollectionPtr mac() const;
    // The record map held: a record just read splits its line on the first call (exactly the file
    // engine's split), and the same map is given from then on.
    kv::CollectionPtr macRetenido();
    // The line and record layout of the record ("" for a record given as its map only).
    QString strLinea() const;
    const QString& strFormato() const { return m_strFormato; }
    // A record just read is kept compactly from now on: as its line when its map was never made,
    // or as Compactar below would keep it when it was (as split by macRetenido).
    void Compactar();
    // Keeps the map as its line when nobody else holds it and only items appended after the split
    // changed it (the split gave the first `campos` items, the last under `ultimaClave`, and left
    // the map at `revision`); otherwise the map stays held whole. The line split under that format
    // must give the same items again (the split answered true).
    void Compactar(const std::shared_ptr<gfic::clsProcesadorFicheros>& p_motor, const QString& p_strLinea,
        const QString& p_strFormato, int p_intCampos, const QString& p_strUltimaClave, std::uint64_t p_lngRevision);
    bool booCompacto() const { return !colMac && m_motor && !m_leida; }
    // An item appended under a key (compared as a collection compares keys) to the map of a
    // record kept as its line, or set aside for the map of a record just read (Poner); null when
    // none was.
    const kv::Variant* anadido(const QString& p_strClave) const;
    // A record just read whose map was not made yet: what its split would give, when the layout
    // says so without splitting (ClsFormato::camposMAC); null otherwise. The map's value under a
    // field's key is then that field's text of strLinea().
    const gfic::ClsFormato::CamposMAC* camposSinPartir() const;
    // The number of items its map would hold when made now, for a record camposSinPartir answers
    // (its split's fields, then what was set aside); -1 for any other.
    int intElementosSinPartir() const;
    // Sets the map's item under a key, or appends it, as the map's own set or add would. A key the
    // split never gives (not "K_" + a counter) of a record just read whose map was not made yet is
    // set aside: the map, when made, gets it after the split's items; a record kept as its line
    // keeps it as appended.
    void Poner(const QString& p_strClave, const kv::Variant& p_varValor);
    // A record just read, not yet compacted.
    bool booLeido() const { return m_leida != nullptr; }

private:
    // The line as it was split: without its trailing blanks, one byte a character when each fits
    // in one (m_linea, with the whole length), else as it was (m_lineaAncha). Lines of fixed
    // length are mostly blanks at the end: a large file's records keep a fraction of their text.
    QString linea() const;
    void GuardarLinea(const QString& p_strLinea);

    std::shared_ptr<gfic::clsProcesadorFicheros> m_motor;
    QByteArray m_linea;
    qsizetype m_largo = 0;
    std::unique_ptr<QString> m_lineaAncha; // rare: only lines with a character beyond one byte
    QString m_strFormato;
    std::vector<std::pair<QString, kv::Variant>> m_anadidos;
    // A record just read: its whole line, and how its map was split when it was (campos < 0: not yet).
    // Held apart while the record is just read, so that the many records kept compactly do not
    // carry its room.
    struct Leida {
        QString strLeida;
        bool booPartido = false;
        int intCampos = -1;
        QString strUltimaClave;
        std::uint64_t lngRevision = 0;
    };
    std::unique_ptr<Leida> m_leida;
};

// What the application is handed for a line (to validate it) or for an accepted record (to import
// it): the record of each entity concerned, the line's own first, then its parent's, and so on.
// Each record is its line and layout; its record map is made only when the application asks for
// it (mac, coleccion), and is then exactly the file engine's split of the line, the same map on
// every call (what the application appends to it stays with the record).
class clsRegistroImp {
public:
    // How a held compact record's map is obtained (the import run shares one per record).
    using FuenteMac = std::function<kv::CollectionPtr(const clsDatoImp&)>;

    clsRegistroImp() = default;
    explicit clsRegistroImp(FuenteMac p_fnMac)
        : m_fnMac(std::move(p_fnMac))
    {
    }
    // Data already held as maps: each record map of the collection under its entity's name.
    static clsRegistroImp desdeColeccion(const kv::Collection& p_colDatos);

    void Agregar(const std::shared_ptr<clsDatoImp>& p_objDato, const QString& p_strEntidad);

    int count() const { return static_cast<int>(m_registros.size()); }
    // The entity of a record (1-based, in the order above).
    const QString& strEntidad(int p_intIndice) const;
    bool contains(const QString& p_strEntidad) const { return buscar(p_strEntidad) != nullptr; }
    // The record of an entity; null when the data has none.
    const clsDatoImp* objDato(const QString& p_strEntidad) const;
    // The record map of an entity; null when the data has none.
    kv::CollectionPtr mac(const QString& p_strEntidad) const;
    // The number of items of an entity's record map, as mac(entity)->count() gives it: a record
    // just read whose layout tells its fields answers without making its map. Error 5 when the
    // data has no such entity, 91 when its record has no map.
    int intElementosMac(const QString& p_strEntidad) const;
    // Every record map under its entity's name, in order: the collection the data stands for
    // (made on the first call, the same one afterwards).
    kv::CollectionPtr coleccion() const;
    // The value under a key in an entity's record map, as mac(entity)->find(key) gives it, for a
    // key the file engine's split never gives (not "K_" + a counter: an item the application
    // appended): a compact record answers from what was appended, without splitting its line.
    // False when the map has no such item or the data no such entity.
    bool booAnadido(const QString& p_strEntidad, const QString& p_strClave, kv::Variant& p_varValor) const;
    // clsDatoImp::Poner on an entity's record (error 5 when the data has no such entity, 91 when
    // its record has no map).
    void Poner(const QString& p_strEntidad, const QString& p_strClave, const kv::Variant& p_varValor) const;

private:
    struct Registro {
        QString entidad;
        std::shared_ptr<clsDatoImp> dato;
    };
    const Registro* buscar(const QString& p_strEntidad) const;
    kv::CollectionPtr macDe(const Registro& p_reg) const;

    FuenteMac m_fnMac;
    std::vector<Registro> m_registros;
    mutable kv::CollectionPtr m_colDatos;
};

} // namespace gimp
