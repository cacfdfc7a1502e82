// F_AVISOFORMAPAGO: tells with which payment form a declaration will be processed and offers
// Accept, Change payment form (through F_CAMBIARFP) and Cancel.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace gpre {

class clsGesPresentacion;

class F_AVISOFORMAPAGO : public QDialog {
    Q_OBJECT

public:
    explicit F_AVISOFORMAPAGO(QWidget* parent = nullptr);

    bool booAceptar = false;
    bool booDomiciliacion = false;
    // Set once the payment form was changed; never reset by the dialog.
    bool booModificado = false;
    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    bool booNoCambiarFP = false;
    clsGesPresentacion* objGesPresentacion = nullptr;

    QString strIdioma() const;

    QLabel* lbl(int i) const { return m_lbl[i]; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    // 0 Accept, 1 Change payment form, 2 Cancel.
    void Pulsado(int indice);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape answers as Cancel.
    void reject() override;

private:
    void MEM_PAN();

    QLabel* m_lbl[4];
    QPushButton* m_cmd[3];
};

} // namespace gpre
