// F_SOL_SUSPENSION: the request to suspend the appealed act — the guarantees offered (any
// number of four kinds) and the guaranteed amount, stored through "RECURSO_SOLICITUD".
#pragma once

#include "IDocumentoAnexo.h"
#include "VentanaAnexo.h"

#include <QMap>

class QCheckBox;
class QPushButton;

namespace kvw {
class ctlTextBox;
}

namespace anx {

class F_SOL_SUSPENSION : public VentanaAnexo {
    Q_OBJECT

public:
    explicit F_SOL_SUSPENSION(QWidget* parent = nullptr);

    void Inicializar(IDocumentoAnexo& p_objRecurso, const QString& p_strIdioma, bool p_booAlta);
    // True once the suspension part was validated and stored.
    bool booAceptar = false;

    QCheckBox* chk(int i) const { return m_chk.value(i); }
    kvw::ctlTextBox* txt(int) const { return m_txt; }
    QPushButton* cmd(int i) const { return i == 0 ? m_aceptar : m_cancelar; }

protected:
    void Cargar() override;

private:
    void MEM_PAN(const kv::CollectionPtr& p_colDatos);
    void PAN_MEM(const kv::CollectionPtr& p_colDatos);
    void Aceptar();

    IDocumentoAnexo* m_doc = nullptr;
    QString m_strIdioma = QStringLiteral("C");
    bool m_booAlta = false;
    const QString m_strPantalla = QStringLiteral("F_SOL_SUSPENSION");
    QMap<int, QCheckBox*> m_chk;
    kvw::ctlTextBox* m_txt;
    QPushButton* m_aceptar;
    QPushButton* m_cancelar;
};

} // namespace anx
