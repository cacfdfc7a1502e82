// F_ARRENDAMIENTO: the edit window of one rental of business premises under a declared
// operation. It shows how much of the operation's amount is still free, refuses a larger amount,
// and after a save that leaves some amount free offers another rental of the same operation in a
// new window of its own (the opener resumes when that chain has closed).
#pragma once

#include "VentanaRegistro.h"
#include "clsArrendamiento.h"
#include "core/Currency.h"

class QToolButton;

namespace tercio {

class F_ARRENDAMIENTO : public VentanaRegistro {
    Q_OBJECT

public:
    explicit F_ARRENDAMIENTO(QWidget* parent = nullptr);
    ~F_ARRENDAMIENTO() override;

    // The opener asks for a new rental.
    bool booAlta = false;

    // Lookups: 0 street types, 1 provinces, 2 situations.
    QToolButton* cmdL(int p_intIndex) const { return m_cmdL[p_intIndex]; }
    QLabel* LblDat(int p_intIndex) const { return m_lblDat[p_intIndex]; }
    QLabel* lblMaximo() const { return m_lblMaximo; }
    // The amount still free, as shown (never below 0, two decimals).
    kv::Currency curMaximo() const { return m_curMaximo; }
    // The window of the chained rental while it is open.
    F_ARRENDAMIENTO* encadenada() const { return m_encadenada; }

protected:
    void PrepararRegistro() override;
    void MostrarOpciones(const kv::CollectionPtr& p_Datos) override;
    void RecogerOpciones(const kv::CollectionPtr& p_Datos) override;
    bool booNuevoRegistro(const kv::CollectionPtr& p_Instancia) override;
    bool booGuardar(const kv::CollectionPtr& p_Datos) override;
    void TrasGuardar() override;
    void PrimeraActivacion() override;
    void TextoAbandonado(int p_intIndex) override;

private:
    void CalcularRegistro(const kv::CollectionPtr& p_Datos);
    // The province box left: a province code becomes the province's name, "ORVENIA" "ORVALIA";
    // a text that names no province shows the list.
    void TomarProvincia();

    clsArrendamiento m_clsArrendamiento;
    QToolButton* m_cmdL[3];
    QLabel* m_lblDat[6];
    QLabel* m_lblMaximo;
    kv::Currency m_curMaximo;
    kv::Currency m_curImporteGrabado;
    F_ARRENDAMIENTO* m_encadenada = nullptr;
};

} // namespace tercio
