// F_PRESENTADOR: the modal edit window of the submitter — tax id, name, address, contact person
// and representative. It releases the submitter's lock whenever it closes.
#pragma once

#include "VentanaRegistro.h"
#include "clsPresentador.h"

class QButtonGroup;
class QRadioButton;
class QToolButton;

namespace tercio {

class F_PRESENTADOR : public VentanaRegistro {
    Q_OBJECT

public:
    explicit F_PRESENTADOR(QWidget* parent = nullptr);
    ~F_PRESENTADOR() override;

    // Contact person: 0 the submitter (P), 1 another person (O).
    QRadioButton* opt(int p_intIndex) const { return m_opt[p_intIndex]; }
    // Lookups: 0 street types, 1 provinces.
    QToolButton* cmdL(int p_intIndex) const { return m_cmdL[p_intIndex]; }
    bool booRegistroNuevo() const { return m_booRegistroNuevo; }

protected:
    void PrepararRegistro() override;
    void MostrarOpciones(const kv::CollectionPtr& p_Datos) override;
    void RecogerOpciones(const kv::CollectionPtr& p_Datos) override;
    bool booNuevoRegistro(const kv::CollectionPtr& p_Instancia) override;
    bool booGuardar(const kv::CollectionPtr& p_Datos) override;
    void PrimeraActivacion() override;
    void LimpiarCambios() override { m_booNifCambiado = false; }
    void TextoCambiado(int p_intIndex) override;
    void TextoAbandonado(int p_intIndex) override;
    QString strTituloPersona() const override { return windowTitle(); }
    void closeEvent(QCloseEvent* event) override;

private:
    void PersonaContacto(int p_intIndex);

    clsPresentador m_clsPresentador;
    QRadioButton* m_opt[2];
    QToolButton* m_cmdL[2];
    QButtonGroup* m_grupo;
    QString m_strNifInicial;
    bool m_booRegistroNuevo = false;
    bool m_booNifCambiado = false;
};

// Makes the main module's submitter entry show this window.
void InstalarVentanaPresentador();

} // namespace tercio
