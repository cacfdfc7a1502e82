// F_CONSULTA_DDOS: the query over a filer's declared third parties: name, representative's tax
// id, province or country, operation key, accrual year, operation kind and three amount ranges.
#pragma once

#include "VentanaConsulta.h"

class QRadioButton;

namespace tercio {

class F_CONSULTA_DDOS : public VentanaConsulta {
    Q_OBJECT

public:
    explicit F_CONSULTA_DDOS(QWidget* parent = nullptr);

    void cmdL_Click(int p_intIndex) override;
    QRadioButton* opt1(int p_intIndex) const { return m_opt1[p_intIndex]; }

protected:
    QString strConsultaDatos() const override;
    std::shared_ptr<IControlConsultas> crearControlador() override;
    std::int32_t lngCodMen() const override { return -1; }
    std::int32_t lngMensajeTitulo() const override { return 73; }
    std::int32_t lngMensajeRegistros() const override { return 2; }
    void TrasInicializar() override;
    void TextoCambiado(int p_intIndex) override;
    void TextoAbandonado(int p_intIndex) override;

private:
    QRadioButton* m_opt1[4] = {};
    // The representative's tax id has changed since the window opened.
    bool booCambioNif = false;
};

} // namespace tercio
