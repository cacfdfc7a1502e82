// F_CONSULTA_ARREN: the query over a filer's rentals of business premises: name, situation,
// cadastral reference, province and an amount range.
#pragma once

#include "VentanaConsulta.h"

namespace tercio {

class F_CONSULTA_ARREN : public VentanaConsulta {
    Q_OBJECT

public:
    explicit F_CONSULTA_ARREN(QWidget* parent = nullptr);

    void cmdL_Click(int p_intIndex) override;

protected:
    QString strConsultaDatos() const override { return QStringLiteral("CONSULTA_ARREN"); }
    std::shared_ptr<IControlConsultas> crearControlador() override;
    std::int32_t lngCodMen() const override { return 75; }
    std::int32_t lngMensajeTitulo() const override { return 74; }
    std::int32_t lngMensajeRegistros() const override { return 4; }
    void TrasInicializar() override { }
    void TextoAbandonado(int p_intIndex) override;
};

} // namespace tercio
