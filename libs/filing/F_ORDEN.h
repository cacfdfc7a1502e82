// F_ORDEN: the sort-order dialog: the sortable columns not yet in the manager's sort order, the
// columns of the order, and four arrows that edit the order in place.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace gpre {

class clsGesPresentacion;

class F_ORDEN : public QDialog {
    Q_OBJECT

public:
    explicit F_ORDEN(clsGesPresentacion& gestor, QWidget* parent = nullptr);

    clsGesPresentacion* objGesPresentacion = nullptr;
    // True once an arrow press has tried to change the order.
    bool booDatosModificados = false;

    QListWidget* lst(int i) const { return m_lst[i]; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QPushButton* cmdSalir() const { return m_cmdSalir; }
    // The arrows: 0 ">", 1 ">>", 2 "<", 3 "<<".
    void Pulsado(int indice);

private:
    void CargarDisponibles();
    void CargarOrden();

    QLabel* m_lbl[2];
    QListWidget* m_lst[2];
    QPushButton* m_cmd[4];
    QPushButton* m_cmdSalir;
};

} // namespace gpre
