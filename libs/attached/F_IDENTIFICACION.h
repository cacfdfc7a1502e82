// F_IDENTIFICACION: the administrative act an appeal is lodged against — its kind (seven marks),
// the office before which it is presented, the liquidation or file number, the tax concept,
// fiscal year, period and amount. For models "200" and "220" the office follows the first mark;
// for any other model it is the administration's office, locked.
#pragma once

#include "VentanaPeriodos.h"

class QCheckBox;

namespace anx {

class F_IDENTIFICACION : public VentanaPeriodos {
    Q_OBJECT

public:
    explicit F_IDENTIFICACION(QWidget* parent = nullptr);

    QCheckBox* chk(int i) const { return m_chk.value(i); }

protected:
    void OrganoAlCargar() override;

private:
    // The office rule on a change of the first mark.
    void chk_Click(int p_intIndice);
    bool booOrganoSigueMarca() const;

    QMap<int, QCheckBox*> m_chk;
};

} // namespace anx
