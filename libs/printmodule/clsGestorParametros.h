// The print module's run parameters: definitions from a table of its own database, values from
// an INI file (the filing parameter file) or, with no file, from the parameter editor; validated
// against the definitions and served by name or sequence number. ZEL, the client flag, is no
// definition: it is read from section Parametros of the file on every call.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QString>
#include <functional>
#include <memory>

namespace pm {

// The parameter editor window as the parameters see it: rows built from the definitions, shown
// modally, then its accepted flag and the INI file it wrote.
class IEditorParametros {
public:
    virtual ~IEditorParametros() = default;
    virtual bool booConstruir(bool p_booValDef, const kv::CollectionPtr& p_colDefiniciones) = 0;
    // Shows the window modally; returns once it has been hidden.
    virtual void Mostrar() = 0;
    virtual bool booAceptado() const = 0;
    virtual QString strFicheroINI() const = 0;
};
using FabricaEditorParametros = std::function<std::unique_ptr<IEditorParametros>()>;

class clsGestorParametros {
public:
    clsGestorParametros();

    QString strFicheroParametros;

    const QString& strFicheroINI() const { return m_ficheroIni; }
    void setStrFicheroINI(const QString& v) { m_ficheroIni = v; }

    // Replace a definition's default in place (before the values are loaded).
    void FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave);
    void FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave);

    long lngParametro(const QString& p_strNombre) const;
    QString strParametro(const QString& p_strNombre) const;
    void setStrParametro(const QString& p_strNombre, const QString& p_strValor);
    bool BooZel() const;
    QString strParametroCont(int p_intContador) const;

    bool booCargarConfiguracion(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);
    // Loads one value per definition from the file, or from the editor when the name is empty.
    bool booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado, bool p_booValDef = false);
    bool booValidarParametros(QString& p_strError) const;

    const kv::Collection& colDefiniciones() const { return *m_definiciones; }

    // The editor shown when no file is named (none: no file is chosen).
    void setFabricaEditor(FabricaEditorParametros fabrica) { m_fabricaEditor = std::move(fabrica); }
    // The device name "$(PRINTER)" stands for ("" when no printer is installed).
    void setImpresoraPredeterminada(std::function<QString()> f) { m_impresoraPredeterminada = std::move(f); }

private:
    void sustituirDefecto(const QString& valor, const QString& nombre);

    kv::CollectionPtr m_definiciones = kv::Collection::create();
    kv::CollectionPtr m_valores = kv::Collection::create();
    QString m_ficheroIni;
    FabricaEditorParametros m_fabricaEditor;
    std::function<QString()> m_impresoraPredeterminada;
};

} // namespace pm
