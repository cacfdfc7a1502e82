// clsGestorMensajes: bilingual messages by group and number from the message table of a
// database, two groups held whole and a first-in-first-out cache for the others.
#pragma once

#include "DaoDatabase.h"
#include "clsTablaMensajes.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gmen {

class clsGestorMensajes : public kv::Object {
public:
    // Texts of groups that are not held whole; the oldest is dropped first.
    static constexpr int kMaxMensajesLeidos = 500;

    clsGestorMensajes();
    ~clsGestorMensajes() override;

    const QString& strCampoCas() const { return m_strCampoCas; }
    void setStrCampoCas(const QString& v) { m_strCampoCas = v; }
    const QString& strCampoEus() const { return m_strCampoEus; }
    void setStrCampoEus(const QString& v) { m_strCampoEus = v; }
    const QString& strCampoObjeto() const { return m_strCampoObjeto; }
    void setStrCampoObjeto(const QString& v) { m_strCampoObjeto = v; }
    const QString& strCampoCodigo() const { return m_strCampoCodigo; }
    void setStrCampoCodigo(const QString& v) { m_strCampoCodigo = v; }
    const QString& strTabla() const { return m_strTabla; }
    void setStrTabla(const QString& v) { m_strTabla = v; }

    const dao::DatabasePtr& dtbMensajes() const { return m_dtbMensajes; }
    const clsTablaMensajes& objTablaGlobal() const { return *m_objTablaGlobal; }
    const clsTablaMensajes& objTablaLocal() const { return *m_objTablaLocal; }
    const kv::CollectionPtr& colMensajesLeidos() const { return m_colMensajesLeidos; }

    // Opens the database read-only (kept open) and loads the two groups; empties the cache.
    // False after any failure (the boxes have been shown).
    bool booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal, const QString& p_strTablaLocal);
    // Loads another group into the local table (nothing to do when it is already there).
    bool booCargarTablaMensajes(const QString& p_strNombre);
    // The message, trimmed, from the global or local group, or else as strMensajeInmediato.
    QString strMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);
    // The message, trimmed, from the cache or read from the database (and then cached when not
    // empty); "" without a box when the table has no such row.
    QString strMensajeInmediato(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);

private:
    bool booConectarServidorMensajes(const QString& p_strBaseDatos);
    bool booCargarTabla(const QString& p_strNombre, clsTablaMensajes& p_Tabla);
    QString strMensajeGuardado(const QString& clave) const;
    void GuardarMensaje(const QString& clave, const QString& texto);
    void cerrar();

    QString m_strCampoCas = QStringLiteral("TXT_CAS");
    QString m_strCampoEus = QStringLiteral("TXT_EUS");
    QString m_strCampoObjeto = QStringLiteral("OBJETO");
    QString m_strCampoCodigo = QStringLiteral("CODIGO");
    QString m_strTabla = QStringLiteral("MENSAJES");
    dao::DatabasePtr m_dtbMensajes;
    std::shared_ptr<clsTablaMensajes> m_objTablaGlobal = std::make_shared<clsTablaMensajes>();
    std::shared_ptr<clsTablaMensajes> m_objTablaLocal = std::make_shared<clsTablaMensajes>();
    kv::CollectionPtr m_colMensajesLeidos = kv::Collection::create();
};

} // namespace gmen
