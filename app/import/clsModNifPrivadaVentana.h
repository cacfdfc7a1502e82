// clsModNifPrivadaVentana: the program's change of a filer's or a declared party's tax identifier
// through the window F_NIF. It registers the tables that hold tax identifiers on the window's
// key-change object, applies the filer's and the declared party's rules to a proposed
// identifier and shows the window.
#pragma once

#include "clsModNifPrivada.h"

#include <QString>

namespace tercio {

class VentanaNif;

class clsModNifPrivadaVentana : public clsModNifPrivada {
public:
    // The write database the window changes, in the work folder.
    explicit clsModNifPrivadaVentana(QString p_strBaseDatos);
    ~clsModNifPrivadaVentana() override;

    // Shows F_NIF modally and returns when it closes; the outcome is in frmNif.
    void ModificarNif() override;

    // The dialog's language.
    QString strIdioma() const { return frmNif.strIdioma; }
    // The rules of the object ("DECLARANTE" or "DECLARADO") for a proposed tax id; on false
    // p_strMensaje holds the message to show, or nothing. Box "Validar Nif" on a run-time error.
    bool booValidarNif(const QString& p_strObjeto, const QString& p_strNif, QString& p_strMensaje);
    // The four messages of the window and its key-change object in the dialog's language.
    bool booCargarMensajes(VentanaNif& p_Ventana);

    // The window while ModificarNif shows it (null otherwise).
    VentanaNif* ventana() const { return m_Ventana; }

private:
    // After a filer's change: its import mark and, when the filer is also the submitter, the
    // submitter row follow it to the new tax id.
    void SeguirAlDeclarante(const QString& p_strAnterior, const QString& p_strNuevo);
    bool booExisteNifDeclarante(const QString& p_strNif);
    bool booExisteNifDeclaranteComoDeclarado(const QString& p_strNif, const QString& p_strNifDeclarante);
    QString mensaje(const QString& p_strGrupo, std::int32_t p_lngNumero) const;

    QString m_strBaseDatos;
    VentanaNif* m_Ventana = nullptr;
};

} // namespace tercio
