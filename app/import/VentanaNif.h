// VentanaNif: the window F_NIF in which the user types the new tax identifier of a filer or of a
// declared party. Its opener configures it through the settings F_NIF; on Accept it checks the
// new identifier (prohibited values, the validator, the owner's rules), opens the write database
// and lets its key-change object change the key; it closes only after a change, or on Cancel.
#pragma once

#include "clsModNifPrivada.h"
#include "clsModNifPublica.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tercio {

class clsModNifPrivadaVentana;

class VentanaNif : public QDialog {
    Q_OBJECT
public:
    // p_Ajustes: the opener's settings, which also receive the outcome (strNif, booModificado,
    // booNifNuevoExistente); p_Dueno: the owner that loads the messages and applies the rules.
    VentanaNif(F_NIF& p_Ajustes, clsModNifPrivadaVentana& p_Dueno, QWidget* p_Padre = nullptr);

    // Name of the window's screen definition.
    QString strNombre = QStringLiteral("F_NIF");
    // Full path of the write database the change works on.
    QString strBaseDatos;
    // Messages: the typed identifier is the current one; the validator refused it.
    QString strMSG_NoSeModificoNif;
    QString strMSG_NifIncorrecto;
    // The key-change object, owned by the window.
    clsModNifPublica objModNifPublica;

    // Lays the window out from its screen definition and empties the text box (box "Form load").
    void Cargar();
    // 0 Accept, 1 Cancel (box "Cmd Click" on an unexpected error).
    void cmd_Click(int p_intIndice);
    // Leaving the text box: the typed identifier in its normal form, unless told not to.
    void txtNif_LostFocus();

    QLineEdit* txtNif() const { return m_txtNif; }
    QPushButton* cmd(int p_intIndice) const { return m_cmd[p_intIndice]; }
    QLabel* lblNifActual() const { return m_lblNifActual; }

    // Shows the window modally; tests replace it to act as the user.
    static std::function<int(VentanaNif&)>& fnMostrarModal();

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;
    void reject() override;

private:
    // Prohibited identifiers and the validator; the message of a refusal in p_strMensaje.
    bool booValidarNifNuevo(const QString& p_strNif, QString& p_strMensaje);

    F_NIF& m_Ajustes;
    clsModNifPrivadaVentana& m_Dueno;
    QString m_strNifAnterior;
    QLineEdit* m_txtNif = nullptr;
    QLabel* m_lbl[2] = {};
    QLabel* m_lblNifActual = nullptr;
    QPushButton* m_cmd[2] = {};
};

} // namespace tercio
