// ClsConversionBD: the data-transfer register. It knows the tables of the write database and
// whether each one's rows travel, reads a database's design version (largest NUMERO of
// T_VERSION), and moves the data of one database into another of a newer design table by table,
// through a temporary copy of the destination that replaces it only when every step succeeded.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gcs {

class ClsConversionBD;

// The program's customisation hook, called once per transfer between databases of different
// versions, before the register's own transfer. Result True with p_strNuevaBD1 set: transfer
// from that prepared file instead (deleted afterwards); True with it empty: the hook did the
// whole transfer. p_booError set True makes the transfer fail.
class IConversorPersonalizado {
public:
    virtual ~IConversorPersonalizado() = default;
    virtual bool booTraspasarDatos(ClsConversionBD& p_objConversorBD, QString& p_strBD1, QString& p_strBD2,
        QString& p_strNuevaBD1, bool& p_booError)
        = 0;
};

class ClsConversionBD : public kv::Object {
public:
    ClsConversionBD();

    const std::shared_ptr<IConversorPersonalizado>& objConversorPersonalizado() const { return m_objConversor; }
    void setObjConversorPersonalizado(std::shared_ptr<IConversorPersonalizado> v) { m_objConversor = std::move(v); }
    // True skips the check of the destination's tables; every booAgregarTabla clears it.
    bool booTransferirTodas() const { return m_booTransferirTodas; }
    void setBooTransferirTodas(bool v) { m_booTransferirTodas = v; }

    // Registers a table (name trimmed and upper-cased) and whether its rows are carried. False for
    // a name already registered (boxes "booAgregarTabla" and "Nombre de Tabla repetido '...'.").
    bool booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos);
    // Largest NUMERO of T_VERSION of the file; 0 after a box titled "Nueva Versión" when the file
    // is missing, the table empty or anything fails.
    std::int32_t lngVersionBD(const QString& p_strBD);
    // The same read, telling a failure (its box shown, p_lngVersion 0) from a version: False when
    // the version cannot be read.
    bool booLeerVersion(const QString& p_strBD, std::int32_t& p_lngVersion);
    // Moves the data of the origin into the destination; True on success. The destination is
    // replaced only after every step succeeded; boxes per step (title "Transpasar Datos" for
    // unexpected errors).
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino);

    // The design version of an open database: largest NUMERO of T_VERSION. Raises error 94 when
    // the table is empty and the engine's error when it cannot be read.
    static std::int32_t lngVersionDe(dao::Database& p_db);
    // Opens a database to read it: read-write when the file and its folder can be written, so that
    // the engine rolls back a write interrupted by a crash (a hot journal), read-only otherwise.
    static dao::DatabasePtr abrirParaLeer(const QString& p_strBD);

    // Registered table names in order (upper case) and their carry flags.
    QStringList tablas() const;
    bool booTraspasaDatos(const QString& p_strTabla) const;

private:
    bool booComprobarTablas(const QString& p_strBD);
    bool booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strTemporal);

    std::shared_ptr<IConversorPersonalizado> m_objConversor;
    bool m_booTransferirTodas = false;
    kv::CollectionPtr m_colTablas;
};

} // namespace gcs
