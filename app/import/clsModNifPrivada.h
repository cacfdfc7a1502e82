// clsModNifPrivada: the change of one tax identifier wherever the declaration tables hold it,
// through its modal window F_NIF. The caller fills the window's settings (frmNif) and the records
// of the change (Datos), runs ModificarNif and reads the outcome from frmNif, then may run one of
// the two follow-up updates of a represented party. The program's change is
// clsModNifPrivadaVentana; list windows reach it through componentes().crearModNifPrivada.
#pragma once

#include "core/Collection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

namespace tercio {

// What the caller sets on the change window before ModificarNif, and what it reads back after.
struct F_NIF {
    std::int16_t intAppRevision = 0;
    // The current tax id; after an accepted change, the new one.
    QString strNif;
    QString strIdioma = QStringLiteral("C");
    // Messages for a new tax id that exists already, and for a forbidden one.
    QString strMensajeDup;
    QString strMensajeProhibido;
    // Table and column whose tax id changes; the change is kept to the rows whose
    // strcampoOpcional holds varValorOpcional when that column is given.
    QString strTabla;
    QString strCampo;
    QString strcampoOpcional;
    kv::Variant varValorOpcional;
    // The wrong-tax-id mark that the change clears (column and value).
    QString strCampoMarcaError;
    kv::Variant varValorErrorNif;
    // Accept a tax id that fails the national check; format the typed tax id.
    bool booAdmitirNifIncorrecto = false;
    bool booFormatearNifIncorrecto = true;

    // ---- Outcome.
    bool booModificado = false;
    // A person with the new tax id existed already.
    bool booNifNuevoExistente = false;

    // Forbidden new tax ids, each with the message shown when it is typed ("" for the default).
    QList<QPair<QString, QString>> colNifsProhibidos;
    // Adds a forbidden tax id once (trimmed, upper-cased); false when it was listed already.
    bool booAgregarNif(const QString& p_strNif, const QString& p_strMensaje);
};

class clsModNifPrivada {
public:
    virtual ~clsModNifPrivada() = default;

    F_NIF frmNif;
    // The records of the change: "DECLARANTE", and "DECLARADO" for a declared party.
    kv::CollectionPtr Datos = kv::Collection::create();

    // Shows the change window modally and, when the user accepts, changes the tax id.
    virtual void ModificarNif() = 0;

    // Sets the operation's representative code to "0"; false when the statement failed (box
    // "Actualiza Cód. Representante" on a run-time error).
    virtual bool booPoneraCeroCodRep(std::int32_t p_lngCodOper);
    // The represented party's name (NOMBRE_REP of the operation) becomes the name of the person
    // row of the new tax id; the operation's representative code becomes "0" and its NOMBRE_REP
    // is emptied, both or neither. An operation that does not exist changes nothing and answers
    // false; so does a failing statement (box "Modificar Nombre Persona" on a run-time error).
    virtual bool booTraspasarNombreDeRepresentado_a_Persona(const QString& p_strNif, std::int32_t p_lngCodOper);
};

} // namespace tercio
