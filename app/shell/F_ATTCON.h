// F_ATTCON: the contact window: hours, telephones and addresses of the tax administration and of
// the program's support, from the screen definition "F_ATTCON" in the chosen language. The e-mail
// and web addresses open with the desktop's program for them.
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QLabel;
class QPushButton;

namespace tercio {

class F_ATTCON : public QDialog {
    Q_OBJECT
public:
    explicit F_ATTCON(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    QString strNombre = QStringLiteral("F_ATTCON");

    // Centres the window and puts the captions of its screen definition on it (errors: box
    // "Form load").
    void Cargar();
    // A click on a data label: indices 3 and 7 open "mailto:" with the address (cut at the first
    // blank after "@"), 10 and 12 "http://" with the address; an empty address opens nothing.
    void Etiqueta_Click(int p_intIndice);

    QLabel* Lbl(int i) const { return m_lbl.value(i); }
    QLabel* LblDat(int i) const { return m_lblDat.value(i); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMap<int, QLabel*> m_lbl;
    QMap<int, QLabel*> m_lblDat;
    QPushButton* m_cmdCerrar = nullptr;
};

} // namespace tercio
