// frmMsgInformativo: shows a rich-text notice in the user's language, can print it, and offers a
// box to not show it again, remembered in section "Ventanas Informativas" of an INI file.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class QTextBrowser;

namespace tercio {

class frmMsgInformativo : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgInformativo(QWidget* parent = nullptr);

    QString strIdioma = QStringLiteral("C");
    QString strFichINI;
    QString strTitulo;
    bool booMostrarCheck = true;
    QString strDocumento;
    QString strClave;

    // Message 1 is the notice on rentals: its document in the language ("E" exactly: Basque), its
    // key "InfoArrendamientos" and whether the box is offered. Other numbers change nothing.
    void Inicializar(bool p_booMostrarChek, short p_intMsg);
    // Shows the window modal unless the box is offered and the INI says "N" under the key.
    // Returns whether it was shown.
    bool Mostrar();

    QTextBrowser* rtb() const { return m_rtb; }
    QCheckBox* chk() const { return m_chk; }
    QPushButton* cmd() const { return m_cmd; }
    QPushButton* cmdImprimir() const { return m_cmdImprimir; }

    // Prints the notice (the selection when there is one) on the program's printer; the "PDF"
    // printer's file is named to the user.
    void Imprimir();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void Aceptar();

    QTextBrowser* m_rtb;
    QCheckBox* m_chk;
    QPushButton* m_cmd;
    QPushButton* m_cmdImprimir;
};

} // namespace tercio
