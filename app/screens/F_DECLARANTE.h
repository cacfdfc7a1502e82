// F_DECLARANTE: the edit window of a filer — tax id, name, legal representative, declaration
// type, contact person and representative. A new filer is entered when Datos is empty; an
// existing filer's tax id cannot be changed here.
#pragma once

#include "VentanaRegistro.h"
#include "clsDeclarante.h"
#include "clsPresentador.h"

class QButtonGroup;
class QRadioButton;

namespace tercio {

class F_DECLARANTE : public VentanaRegistro {
    Q_OBJECT

public:
    explicit F_DECLARANTE(QWidget* parent = nullptr);
    ~F_DECLARANTE() override;

    // Declaration type: 0 "Normal" (N), 1 "Complementaria" (hidden, never used), 2 "Sustitutiva" (S).
    QRadioButton* opt2(int p_intIndex) const { return m_opt2[p_intIndex]; }
    // Contact person: 0 the submitter's (P), 1 the filer (D), 2 another person (O).
    QRadioButton* opt1(int p_intIndex) const { return m_opt1[p_intIndex]; }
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

private:
    void PersonaContacto(int p_intIndex);
    static void Marcar(QButtonGroup* p_Grupo, QRadioButton* p_Opcion);

    clsDeclarante m_clsDeclarante;
    clsPresentador m_clsPresentador;
    QRadioButton* m_opt1[3];
    QRadioButton* m_opt2[3];
    QButtonGroup* m_grupo1;
    QButtonGroup* m_grupo2;
    bool m_booRegistroNuevo = false;
    bool m_booNifCambiado = false;
};

} // namespace tercio
