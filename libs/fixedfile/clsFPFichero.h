// clsFPFichero: a user-defined layout kept in a FormatoPersonalizado INI file: its record types,
// loading and saving, reading records into values, building records, and formats imported
// from a file processor.
#pragma once

#include "clsFPFormato.h"

#include "core/Collection.h"

#include <QString>

namespace gfic {

class clsProcesadorFicheros;

class clsFPFichero {
public:
    QString strDescripcionCAS;
    QString strDescripcionEUS;
    // The formats in layout order, keyed by name.
    kv::CollectionPtr colFormatos = kv::Collection::create();
    // The file of the last successful load ("" until then).
    const QString& strFichero() const { return m_fichero; }

    bool booCargar(const QString& fichero);
    bool booGuardarCampo(const QString& formato, const QString& campo);
    // Puts the field object in the place of the format's field of the same name.
    bool booModificarCampo(const QString& formato, const clsFPCampoPtr& campo);
    bool booGuardar(const QString& fichero);
    // A record into values keyed "K_" + counter; no box of its own.
    bool booFTO_MAC(const QString& registro, kv::Collection& valores, QString& formato, bool validar,
                    bool recuperarNoImportables = false, kv::Collection* errores = nullptr);
    // A record into values (by field name, or by counter); with validar the values are checked
    // under the keys they were read with.
    bool booRecuperarValoresRegistro(const QString& registro, kv::Collection& valores, QString& formato, bool validar,
                                     bool recuperarNoImportables = false, kv::Collection* errores = nullptr,
                                     bool porContador = false);
    // Appends formats of a file processor (all, from the last to the first, when none are named).
    bool booImportarFormato(clsProcesadorFicheros& procesador, kv::Collection* formatos = nullptr);
    // A record of the format from values keyed by field name; "" after an error.
    QString strGenerarRegistro(const QString& formato, kv::Collection& valores);
    void GenerarDatosCalculados();
    void ObtenerDatosFormato(const QString& formato, kv::Collection& datos) const;

private:
    clsFPFormatoPtr formato(const QString& nombre) const;
    clsFPFormatoPtr formato(int posicion) const;

    QString m_fichero;
};

} // namespace gfic
