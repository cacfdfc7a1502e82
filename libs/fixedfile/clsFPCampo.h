// clsFPCampo: one field of a user-defined layout (a FormatoPersonalizado file): its section of
// the file, extraction from a record, key form, check and output text.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <memory>

namespace kun {
class IniSnapshot;
}

namespace gfic {

class clsFPCampo : public kv::Object {
public:
    QString strNombre;
    QString strDescripcionCAS;
    QString strDescripcionEUS = QStringLiteral("@");
    QString strTipo = QStringLiteral("TXT");
    long lngPosicionInicial = 0;
    long lnglongitud = 0;
    long lngLongitudMaxima = -1;
    QString strValorDefecto;
    QString strTag;
    bool booImportable = false;
    bool booModificable = true;
    bool booObligatorio = false;
    bool booClave = false;
    long lngContador = 0;
    long lngNumero = 0;

    // Writes the field's fourteen keys into section <format>_CampoNN; false when a write failed.
    bool booGuardar(const QString& fichero, const QString& claveFormato, long numero) const;
    // Reads the field's keys from its section; false after a conversion error (the other keys
    // are still read).
    bool booCargar(const QString& fichero, const QString& claveFormatoINI, long numero);
    // The same from a file parsed once.
    bool booCargar(const kun::IniSnapshot& fichero, const QString& claveFormatoINI, long numero);
    // The field's text in the record (blanks kept); "" outside the record.
    QString strExtraerValor(const QString& registro) const;
    // The value in key form: NUM the leading number without leading zeros, TXT upper-cased and
    // trimmed, any other type "".
    QString strValorClave(const QString& valor) const;
    // Checks a value: mandatory and empty, or NUM with other characters than digits.
    bool booValidar(const QString& valor, bool& errorObligatorio, bool& errorTipo) const;
    // The field's fixed-width output text from a values collection keyed by field name.
    QString strObtenerValorSalida(kv::Collection& valores) const;
    void ObtenerDatosCampo(kv::Collection& valores) const;
    long lngPosicionFinal() const { return lngPosicionInicial + lnglongitud - 1; }

    // Section name of a field: the format section + "_Campo" + number with at least two digits.
    static QString strClaveCampoINI(const QString& claveFormato, long numero);
    // Digit check: true when every character is a digit; the digits before the first other
    // character, and whether they are all zeros.
    bool booComprobarValorNumerico(const QString& texto, QString& digitos, bool& todoCeros) const;

private:
    QString strValorColeccion(kv::Collection& valores) const;
};

using clsFPCampoPtr = std::shared_ptr<clsFPCampo>;

} // namespace gfic
