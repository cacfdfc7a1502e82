// F_ESC_CARPETA: a small modal window in which the user picks a folder (places above a folder
// tree) and accepts or cancels; in Spanish or Basque.
#pragma once

#include <QDialog>

class QPushButton;
class QFrame;

namespace kvw {
class ArbolCarpetas;
}

namespace gdll {

class F_ESC_CARPETA : public QDialog {
    Q_OBJECT
public:
    explicit F_ESC_CARPETA(QWidget* parent = nullptr);

    QString strIdioma; // "E": Basque texts; anything else Spanish
    QString strCarpeta; // in: the folder to start in; out after an accept: the folder open
    bool booAceptar = false;

    kvw::ArbolCarpetas* Folder() const { return m_arbol; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void Pulsar(int i);

    bool m_booCargada = false;
    QFrame* m_fra = nullptr;
    kvw::ArbolCarpetas* m_arbol = nullptr;
    QPushButton* m_cmd[2] = {};
};

} // namespace gdll
