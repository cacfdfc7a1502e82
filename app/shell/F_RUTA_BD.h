// F_RUTA_BD: asks for the network folder that will hold the shared data and creates it.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace tercio {

class F_RUTA_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_RUTA_BD(QWidget* parent = nullptr);

    // True when a folder was accepted (and exists); strRuta is then that folder, trimmed and
    // without a trailing separator.
    bool booAceptado = false;
    QString strRuta;

    // The longest folder text accepted: it is kept in an INI value, which holds 254 characters.
    static constexpr int kLongitudMaxima = 254;

    // The folder browser behind "Examinar": True with the chosen folder. Default: F_SELECDIRECT.
    std::function<bool(QString& p_strPath)> fnExaminar;

    QLineEdit* Txt() const { return m_txt; }
    // Cmd(0) Examinar, Cmd(1) Aceptar, Cmd(2) Cancelar.
    QPushButton* Cmd(int index) const { return m_cmd[index]; }

private:
    void Pulsar(int index);
    void Aceptar();

    QLineEdit* m_txt = nullptr;
    QPushButton* m_cmd[3] = {};
};

} // namespace tercio
