// frmListaBuscar: the list control's search window. The user types a text, picks a column and a
// match mode and asks for the first or the next match; the window only sets its state and the
// search values, and the control searches when the state changes.
#pragma once

#include "clsControlLista.h"

#include <QDialog>
#include <QList>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace listctl {

class frmListaBuscar : public QDialog {
    Q_OBJECT

public:
    // States: 0 created, 1 loading, 4 waiting for the user, 5 first match asked, 8 next match
    // asked, 6 closing (also when the window is closed by its frame or Escape).
    explicit frmListaBuscar(QWidget* parent = nullptr);

    std::int16_t Estado() const { return m_estado; }
    // Stores the state and announces it.
    void setEstado(std::int16_t estado);

    // Set before Form_Load: the language offset (0 Spanish, 100 Basque), the search text, the
    // column (0-based position among the list's column definitions), the match mode (0 anywhere,
    // 1 whole field, 2 beginning) and the list's columns. The buttons copy the user's choice back.
    std::int16_t intIdioma = 0;
    QString strTextoBusqueda;
    std::int16_t intIndexCampo = 0;
    std::int16_t intIndexCoincidir = 0;
    QList<ControlListaPtr> colCampos;
    // Set once the first-match or the next-match button has been used.
    bool booBuscar = false;
    bool booBuscarSig = false;

    // Captions, the offered columns (shown ones with a label) and modes, the selections; ends in
    // state 4.
    void Form_Load();

    QLineEdit* txtBuscar() const { return m_txtBuscar; }
    // 0 the columns, 1 the match modes.
    QComboBox* cboBuscar(int indice) const { return m_cbo[indice]; }
    // 0 first match, 1 next match, 2 close.
    QPushButton* cmdBuscar(int indice) const { return m_cmd[indice]; }
    QLabel* lblBuscar(int indice) const { return m_lbl[indice]; }

signals:
    void estadoCambiado(int estado);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cmdBuscar_Click(int indice);
    void txtBuscar_Change();

    std::int16_t m_estado = 0;
    QLineEdit* m_txtBuscar = nullptr;
    QComboBox* m_cbo[2] = {};
    QPushButton* m_cmd[3] = {};
    QLabel* m_lbl[3] = {};
};

} // namespace listctl
