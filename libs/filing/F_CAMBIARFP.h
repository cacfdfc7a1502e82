// F_CAMBIARFP: edits a declaration's payment form (direct debit from an account, or payment
// letter), checks the account's control digits and stores the result through the manager's
// bank-data object.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gpre {

class clsGesPresentacion;

class F_CAMBIARFP : public QDialog {
    Q_OBJECT

public:
    explicit F_CAMBIARFP(QWidget* parent = nullptr);

    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    bool booDomiciliacion = false;
    // Shows the data read-only: only Cancel remains.
    bool BooDeshabilitado = false;
    bool booAceptar = false;
    clsGesPresentacion* objGesPresentacion = nullptr;

    // The manager's language, "C" without a manager.
    QString strIdioma() const;

    QRadioButton* opt(int i) const { return m_opt[i]; }
    QLineEdit* txt(int i) const { return m_txt[i]; }
    QLabel* lbl(int i) const { return m_lbl[i]; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QFrame* fra() const { return m_fra; }
    // 0 Accept, 1 Cancel.
    void Pulsado(int indice);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape answers as Cancel.
    void reject() override;

private:
    void Cargar();
    void OpcionPulsada();

    QFrame* m_fra;
    QRadioButton* m_opt[2];
    QLabel* m_lbl[4];
    QLineEdit* m_txt[4];
    QPushButton* m_cmd[2];
};

// The payment form's texts in a language ("C" Spanish, anything else Basque).
QString strTextoFormaPago(const QString& idioma, const char* cas, const char* eus);
// The payment-form dialogs' rows of buttons: n buttons on `padre`, registered in `ventana` under
// `nombre` and index, none of them a default button, each calling pulsado(index); added to `fila`
// when given.
void CrearBotones(QWidget* ventana, QWidget* padre, QPushButton** cmd, int n, const QString& nombre,
                  QBoxLayout* fila, const std::function<void(int)>& pulsado);
// The account as shown: entity, branch, control digits and number, each trimmed, joined by "-".
QString strCuentaVisible(const QString& entidad, const QString& sucursal, const QString& dc, const QString& cuenta);

} // namespace gpre
