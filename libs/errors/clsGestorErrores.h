// clsGestorErrores: the error, master object and field definitions of the read database, their
// lookups, the severity words and the factory of error lists.
#pragma once

#include "DaoDatabase.h"
#include "clsDefError.h"
#include "clsDefObjeto.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gerr {

class clsListaErrores;
class clsRegError;
using ListaErroresPtr = std::shared_ptr<clsListaErrores>;

// Held through a shared pointer (error lists keep a reference to their manager). Lookups that
// miss show an information box naming what is missing and answer none; nothing is thrown.
class clsGestorErrores : public kv::Object {
public:
    clsGestorErrores();

    const QString& strTablaErrores() const { return m_strTablaErrores; }
    void setStrTablaErrores(const QString& v) { m_strTablaErrores = v; }
    const QString& strTablaMaestroObjetos() const { return m_strTablaMaestroObjetos; }
    void setStrTablaMaestroObjetos(const QString& v) { m_strTablaMaestroObjetos = v; }
    const QString& strTablaObjetos() const { return m_strTablaObjetos; }
    void setStrTablaObjetos(const QString& v) { m_strTablaObjetos = v; }
    // Full path of the read database file.
    const QString& strBDL() const { return m_strBDL; }
    void setStrBDL(const QString& v) { m_strBDL = v; }

    // clsDefError items keyed by the code's decimal text; clsDefObjeto items keyed by name.
    const kv::CollectionPtr& colErrores() const { return m_colErrores; }
    void setColErrores(kv::CollectionPtr c) { m_colErrores = std::move(c); }
    const kv::CollectionPtr& colObjetos() const { return m_colObjetos; }
    void setColObjetos(kv::CollectionPtr c) { m_colObjetos = std::move(c); }

    DefErrorPtr objDefError(std::int32_t p_lngCodigoError) const;
    // Both take the names by reference and hand back their trimmed, upper-case forms.
    DefObjetoPtr objDefObjeto(QString& p_strNombreObjeto) const;
    DefCampoPtr objDefCampo(QString& p_strNombreObjeto, QString& p_strNombreCampo) const;

    // Opens strBDL read-only, loads the error definitions, then the master objects with their
    // fields, and closes it. False when the file cannot be opened or any load failed (the boxes
    // have been shown).
    bool booInicializar();
    // A new empty list bound to this manager; none after a failure (box "Crear Lista Errores").
    ListaErroresPtr objCrearListaErrores();

    static bool booCampoGenerico(const QString& p_strCampo);
    static QString strCodigoGRAVE() { return QStringLiteral("GRAVE"); }
    static QString strCodigoAVISO() { return QStringLiteral("AVISO"); }
    static QString strCodigoMENSAJE() { return QStringLiteral("MENSAJE"); }
    static QString strCampoGenerico_Aviso() { return QStringLiteral("$AVISO"); }
    static QString strCampoGenerico_Error() { return QStringLiteral("$GENERAL"); }

    // Whether the definition of the error's code has exactly the severity text (case counts);
    // false when the code has no definition (after the lookup's box).
    bool booEsTipoError(const clsRegError& p_objError, const QString& p_strTipo) const;

private:
    bool booAbrirBD();
    void CerrarBD();
    bool booCargarErrores();
    bool booCargarObjetos();
    kv::CollectionPtr colCargarCampos(const QString& p_strObjeto);

    QString m_strTablaErrores;
    QString m_strTablaMaestroObjetos;
    QString m_strTablaObjetos;
    QString m_strBDL;
    kv::CollectionPtr m_colErrores;
    kv::CollectionPtr m_colObjetos;
    dao::DatabasePtr m_db;
};

using GestorErroresPtr = std::shared_ptr<clsGestorErrores>;

} // namespace gerr
