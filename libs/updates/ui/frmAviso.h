// frmAviso: shown when the previous automatic update search never finished; the user retries it
// or switches the automatic search off.
#pragma once

#include "clsGesMsgDll.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QRadioButton;

namespace gdll {

class frmAviso : public QDialog {
    Q_OBJECT
public:
    explicit frmAviso(QWidget* parent = nullptr);

    qint16 intOpcion = 0; // 1: switch the automatic search off
    std::shared_ptr<clsGesMsgDll> objGesMsg;

    QRadioButton* opt(int i) const { return m_opt[i]; }
    QPushButton* cmdAceptar() const { return m_cmdAceptar; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_booCargada = false;
    QRadioButton* m_opt[2] = {};
    QPushButton* m_cmdAceptar = nullptr;
};

} // namespace gdll
