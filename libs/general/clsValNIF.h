// Tax identifier validator: natural persons (NIF, NIE) and legal entities (CIF).
#pragma once

#include "clsValidacion.h"

#include <QString>
#include <cstdint>

#ifndef TERCIO_REVISION
#define TERCIO_REVISION 0
#endif

namespace eg41 {

// Assign a value with strValor (either group), strValorNIF (natural person only) or strValorCIF
// (legal entity only); read the verdicts, the control characters and the kind of holder. The
// kinds and control characters read false/"" while the format is not correct.
// Error codes: 1 more than 9 characters, 2 fewer than 9, 3 a legal entity beginning with a
// digit, 4 a kind letter outside the group's list, 5 a non-digit where a digit belongs; any
// other code is a trapped run-time error's number.
class clsValNIF {
public:
    // The revision of the program (above 0 in a test build, where identifiers beginning with
    // "OVTX" are accepted). It defaults to the build's own revision, a compile-time constant.
    explicit clsValNIF(std::int16_t appRevision = TERCIO_REVISION);

    // Kinds of natural person.
    bool booPFNormal() const;
    bool booPFMenorDeEdad() const;
    bool booPFResidenteEnExtranjero() const;
    bool booPFExtranjeroConNie() const;
    bool booPFExtranjeroConNie_X() const;
    bool booPFExtranjeroConNie_Y() const;
    bool booPFExtranjeroConNie_Z() const;
    bool booPFExtranjeroConNieNoResidente() const;
    bool booPFExtranjeroSinNie() const;
    // Kinds of legal entity.
    bool booPJSociedadAnonima() const;
    bool booPJSociedadLimitada() const;
    bool booPJSociedadColectiva() const;
    bool booPJSociedadComanditaria() const;
    bool booPJComunidadDeBienes() const;
    bool booPJSociedadCooperativa() const;
    bool booPJAsociacion() const;
    bool booPJSociedadCivil() const;
    bool booPJComunidadDePropietarios() const;
    bool booPJEntidadRegimenAtribucionRentas() const;
    bool booPJEntidadNoResidente() const;
    bool booPJCorporacionLocal() const;
    bool booPJOrganismoAutonomo() const;
    bool booPJOrganoDeLaAdministracion() const;
    bool booPJOrganismoEstatalLocal() const;
    bool booPJUnionTemporalEmpresas() const;
    bool booPJOtrasAsociaciones() const;
    bool booPJEstablecimientoNOResidente() const;
    bool booPJInstitucionReligiosa() const;

    // Accept any non-empty identifier; a change re-checks the held value.
    bool booDesconocido() const { return m_booDesconocido; }
    void booDesconocido(bool value);

    std::int16_t intError() const { return m_state.intError(); }
    // The held identifier as stored (trimmed, upper case, completed); "" when none.
    QString strValor() const { return m_state.strValor(); }
    bool booVal_Correcto() const { return m_state.booValor_Correcto(); }
    // The last assignment ran into a run-time error, which was shown.
    bool booErrorEjecucion() const { return m_booErrorEjecucion; }
    // Complete short input (leading zeros) on the next assignments.
    bool booAutoFormato() const { return m_booAutoFormato; }
    void booAutoFormato(bool value) { m_booAutoFormato = value; }
    bool booFmt_Correcto() const { return m_state.booFormato_Correcto(); }
    bool booPJ() const;
    QString strLetra_Control() const;
    QString strDigito_Control() const;
    bool booPF() const;
    // Acts on later assignments only.
    void intAppRevision(std::int16_t revision) { m_intAppRevision = revision; }

    void strValor(const QString& value) { Asignar_Valor(value, 0); }
    void strValorNIF(const QString& value) { Asignar_Valor(value, 1); }
    void strValorCIF(const QString& value) { Asignar_Valor(value, 2); }

private:
    void Asignar_Valor(const QString& value, int group);
    bool Analizar(int group);
    bool Validar(int group);
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    void Iniciar_Propiedades();
    bool isTestPrefix(const QString& s) const;
    bool marcaTipo(const QString& list, QChar letter);
    bool esTipo(bool groupFlag, const QString& list, QChar letter) const;
    bool esPF(QChar letter) const;
    bool esPJ(QChar letter) const;
    void hook(const QString& procedure, const vb::Error& e);

    std::int16_t m_intAppRevision = 0;
    clsValidacion m_state;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booErrorEjecucion = false;
    bool m_booPJ = false;
    bool m_booPF = false;
    QString m_strLetra_Control;
    QString m_strDigito_Control;
    QString m_strMarcasTipo;
};

} // namespace eg41
