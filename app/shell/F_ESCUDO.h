// F_ESCUDO: the opening window with the program's description and the legal note, in Basque and
// Spanish side by side.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace tercio {

class F_ESCUDO : public QDialog {
    Q_OBJECT
public:
    explicit F_ESCUDO(QWidget* parent = nullptr);

    // Default texts. A replacement must be in place before the window is shown, because that is
    // when the strings are copied into the labels.
    QString strTituloCas = QStringLiteral("Descripción Modelo - XXX");
    QString strMsgCas1 = QStringLiteral(
        "Este programa ha sido elaborado con la finalidad de facilitarle la confección de su declaración de .... - "
        "Modelo ....");
    QString strMsgCas2 = QStringLiteral(
        "Conviene señalar que en el supuesto de diferencias con la normativa vigente, en todo caso, prevalecerá ésta.");
    QString strTituloEus = QStringLiteral("Ereduaren Deskripzioa - XXX");
    QString strMsgEus1 = QStringLiteral("Programa hau, ... -ren aitorpena errazteko asmoz egina izan da.");
    QString strMsgEus2 = QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio.");

    // lblTitulo(0..1), lblMsg(0..3).
    QLabel* lblTitulo(int i) const { return m_lblTitulo[i]; }
    // Messages 0 and 1 are the Basque pair, 2 and 3 the Spanish one; the index is not checked.
    QLabel* lblMsg(int i) const { return m_lblMsg[i]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Filled by the constructor. The frames own the labels through Qt's parent relation, so
    // nothing is deleted here.
    QLabel* m_lblTitulo[2] = {};
    QLabel* m_lblMsg[4] = {};
};

} // namespace tercio
