// F_RED: asks whether this is a local or a network installation.
#pragma once

#include <QDialog>

class QRadioButton;

namespace tercio {

class F_RED : public QDialog {
    Q_OBJECT
public:
    explicit F_RED(QWidget* parent = nullptr);

    // True when the network installation was chosen and "Continuar" pressed.
    bool booRed = false;

    // optRed(0) local, optRed(1) network.
    QRadioButton* optRed(int index) const { return m_optRed[index]; }

private:
    QRadioButton* m_optRed[2] = {};
};

} // namespace tercio
