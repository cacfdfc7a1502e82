// F_RD347: offers last year's declaration data at the first start and copies it into this year's
// write database: exactly, with the identification data of declared parties and rentals only, or
// not at all. The copy is one transaction: it is complete or leaves the database as it was.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tercio {

class F_RD347 : public QWidget {
    Q_OBJECT
public:
    explicit F_RD347(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    QString strBaseDatosAnterior;
    QString strBaseDestino;
    // True until the window unloads.
    bool booActivo = true;
    // After a failed copy (PAN 72 shown): the program must end.
    bool booFallo = false;

    // Captions of the screen definition "F_RD347" in the language (errors: "Carga de Pantalla").
    void Cargar();
    // 0 exact copy, 1 identification data only, 2 no copy.
    void Cmd_Click(int p_intIndice);

    QPushButton* Cmd(int i) const { return m_cmd[i]; }
    QLabel* Lbl(int i) const { return m_lbl[i]; }
    QLabel* LblDat() const { return m_lblDat; }

    // The statements of the copy, run on this year's database with last year's attached as
    // "anterior", in order.
    static QStringList sentenciasCopia(bool p_booCopiaExacta);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool booCopiarEjercicioAnterior();
    void Descargar();

    bool m_booCopiaExacta = false;
    QLabel* m_lblDat;
    QLabel* m_lbl[6] = {};
    QPushButton* m_cmd[3] = {};
};

} // namespace tercio
