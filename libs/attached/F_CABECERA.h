// The header windows of the answer to a requirement (F_CAB_REQ) and of the rectification writ
// (F_CAB_REC): the receiving office, locked, with the tax concept, fiscal year and period, and in
// the answer the requirement's number.
#pragma once

#include "VentanaPeriodos.h"

class QGroupBox;

namespace anx {

class F_CABECERA : public VentanaPeriodos {
    Q_OBJECT

protected:
    F_CABECERA(ConstantesPeriodos p_k, bool p_booNumeroRequerimiento, const QString& p_strTitulo, QWidget* parent);
    // The office's name goes into an empty box, which is locked.
    void OrganoAlCargar() override;
};

class F_CAB_REQ : public F_CABECERA {
    Q_OBJECT

public:
    explicit F_CAB_REQ(QWidget* parent = nullptr);
};

class F_CAB_REC : public F_CABECERA {
    Q_OBJECT

public:
    explicit F_CAB_REC(QWidget* parent = nullptr);
};

} // namespace anx
