// clsFPFormato: one record type of a user-defined layout: its section and its fields' sections,
// identification by key fields, values of a record, validation and description rows.
#pragma once

#include "clsFPCampo.h"

#include "core/Collection.h"

#include <QString>
#include <memory>

namespace kun {
class IniSnapshot;
}

namespace gfic {

// Checks of a layout file's shape before its sections are read; each shows its refusal in an
// information box with the given title and answers false.
namespace seccionesFP {
// False when the file holds fewer sections named prefijo + a number than the count key says.
bool booCuentaCabe(const kun::IniSnapshot& ini, const QString& prefijo, long cuenta,
                   const QString& seccion, const QString& clave, const QString& titulo);
// False when the section is missing.
bool booSeccionPresente(const kun::IniSnapshot& ini, const QString& seccion, const QString& titulo);
} // namespace seccionesFP

class clsFPFormato : public kv::Object {
public:
    QString strNombre;
    QString strDescripcionCAS;
    QString strDescripcionEUS;
    long lngNumero = 0;
    // The fields in record order, keyed by name.
    kv::CollectionPtr colCampos = kv::Collection::create();

    // "Formato" + number with at least two digits.
    QString strClaveFormatoINI() const;
    static QString strClaveFormatoINI(long numero);
    bool booGuardar(const QString& fichero, long numero);
    bool booGuardarCampo(const QString& fichero, const clsFPCampo& campo) const;
    // Loads format number numero; a missing section, a field count beyond the field sections of
    // the file or a missing field section is reported and fails the load.
    bool booCargar(const QString& fichero, long numero);
    bool booCargar(const kun::IniSnapshot& fichero, long numero);
    // The record's field values (emptied first): by field name, or by "K_" + counter (fields
    // without a counter left out); fields not importable give "" unless asked for.
    void ObtenerValores(const QString& registro, kv::Collection& valores, bool recuperarNoImportables = false,
                        bool recuperarConNombre = false) const;
    // True when the format has key fields and each holds its default in key form.
    bool booIdentificarRegistro(const QString& registro) const;
    // Field numbers, record length and key-field index.
    void GenerarDatosCalculados();
    // Validates values keyed by field name, or by "K_" + counter when porContador is true (fields
    // without a counter are then passed over, as the reading left them out).
    bool booValidar(kv::Collection& datos, kv::Collection& errores, bool validarNoImportables = false,
                    bool validarObligatorios = true, bool porContador = false) const;
    long lnglongitud() const { return m_longitud; }
    void ObtenerDatosFormato(kv::Collection& datos) const;

    // The field at a position of colCampos (from 1).
    clsFPCampoPtr campo(int posicion) const;

private:
    long m_longitud = 0;
    kv::CollectionPtr m_camposClave = kv::Collection::create();
};

using clsFPFormatoPtr = std::shared_ptr<clsFPFormato>;

} // namespace gfic
