// F_DECLARADO: the edit window of one declared operation of a filer — the party's tax id and
// name, province or country, operation key and type, amounts, accrual year, the representative
// of a minor — with the grid of the operation's rentals and their total. A saved rental
// operation that is new or changed its key or type goes on to a new rental.
#pragma once

#include "VentanaRegistro.h"
#include "clsArrendamiento.h"
#include "clsControladorGrid.h"
#include "clsDeclarado.h"
#include "core/Currency.h"

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace roza {
class FlexGrid;
}

namespace tercio {

class F_ARRENDAMIENTO;

class F_DECLARADO : public VentanaRegistro {
    Q_OBJECT

public:
    explicit F_DECLARADO(QWidget* parent = nullptr);
    ~F_DECLARADO() override;

    // The filer's tax id, taken from Datos("DECLARANTE") at load.
    QString strNifDeclarante;
    // The opener asks for a new declared party.
    bool booAlta = false;

    // Operation type: 0 "N" normal, 1 "S" insurance, 2 "A" rental.
    QRadioButton* opt1(int p_intIndex) const { return m_opt1[p_intIndex]; }
    // Lookups: 0 provinces, 1 operation keys, 2 countries.
    QToolButton* cmdL(int p_intIndex) const { return m_cmdL[p_intIndex]; }
    // Number of rentals (0) and their total (1).
    QLineEdit* txt1(int p_intIndex) const { return m_txt1[p_intIndex]; }
    roza::FlexGrid* grdArrendamientos() const { return m_grid; }
    const roza::clsControladorGrid& controladorGrid() const { return m_controlador; }
    // The rental window opened after a save, while it is open.
    F_ARRENDAMIENTO* ventanaArrendamiento() const { return m_arrendamiento; }

protected:
    void PrepararRegistro() override;
    void RegistroCargado() override { CargarArrendamientos(); }
    void MostrarOpciones(const kv::CollectionPtr& p_Datos) override;
    void RecogerOpciones(const kv::CollectionPtr& p_Datos) override;
    bool booNuevoRegistro(const kv::CollectionPtr& p_Instancia) override;
    bool booGuardar(const kv::CollectionPtr& p_Datos) override;
    void TrasGuardar() override;
    void PrimeraActivacion() override;
    void LimpiarCambios() override { m_booNifCambiado = false; }
    void TextoCambiado(int p_intIndex) override;
    void TextoAbandonado(int p_intIndex) override;

private:
    void CalcularRegistro(const kv::CollectionPtr& p_Datos);
    void CargarArrendamientos();
    void Lookup(int p_intIndex);

    clsDeclarado m_clsDeclarado;
    clsArrendamiento m_clsArrendamiento;
    roza::clsControladorGrid m_controlador;
    roza::FlexGrid* m_grid;
    QLineEdit* m_txt1[2];
    QLabel* m_lblDat[3];
    QRadioButton* m_opt1[3];
    QButtonGroup* m_grupo;
    QToolButton* m_cmdL[3];
    QString m_strCodRepInicial;
    kv::Currency m_curImporteOperInicial;
    kv::Currency m_curSumaArrendamientos;
    bool m_booNifCambiado = false;
    bool m_booClaveCambiada = false;
    bool m_booTipoCambiado = false;
    F_ARRENDAMIENTO* m_arrendamiento = nullptr;
};

} // namespace tercio
