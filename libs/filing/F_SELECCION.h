// F_SELECCION: the selection screen of the filing manager: the declarations list with its filter
// combos and sort order, selection, the printed list, and the filing runs on paper ("P") or for
// Internet ("I") through the manager's filing driver.
#pragma once

#include "ListView.h"
#include "clsListView.h"
#include "clsManejadorControles.h"
#include "core/Collection.h"

#include <QList>
#include <QRect>
#include <QWidget>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kvw {
class ListView;
class PrinterObject;
}

namespace gpre {

class clsGesPresentacion;

class F_SELECCION : public QWidget {
    Q_OBJECT

public:
    // Loads the screen from the manager: captions, columns, saved layout, filters and the list.
    explicit F_SELECCION(clsGesPresentacion& gestor, QWidget* parent = nullptr);
    ~F_SELECCION() override;

    // True until the window unloads.
    bool booActivo = true;
    clsGesPresentacion* objGesPresentacion = nullptr;
    // Prints the loaded declarations on `impresora` (the process-wide printer when null).
    void ImprimirLista();
    kvw::PrinterObject* impresora = nullptr;

    bool booProcesando() const { return m_procesando; }

    kvw::ListView* lstPresentacion() const { return m_lst; }
    QComboBox* cboSeleccion(int k) const { return m_combos.value(k); }
    QLabel* lblCombo(int k) const { return m_lblCombos.value(k); }
    int intCombos() const { return int(m_combos.size()); }
    // Left, top, width of a filter combo and of its label, in twips.
    QRect rectComboTwips(int k) const { return m_rectCombos.value(k); }
    QRect rectLblComboTwips(int k) const { return m_rectLblCombos.value(k); }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QLabel* lbl(int i) const { return m_lbl[i]; }
    QPushButton* cmdSelAll() const { return m_cmdSelAll; }
    QPushButton* cmdImprimirLista() const { return m_cmdImprimirLista; }

    // The bottom-row buttons by index: 0 sort order, 1 paper, 2 Internet, 3 payment form, 4 close.
    void Pulsado(int indice);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    void InicializarPantalla();
    void CrearCombos();
    void CargarLista();
    void RecargarFiltros();
    void CambioFiltro(int k, int indice);
    void Presentar(int indice);
    void CambiarFormaPago();
    void ColocarFiltro(int k);
    void MostrarOrden();
    void AjustarColumnas();
    int px(int twips) const;

    bool m_cargando = false;
    bool m_procesando = false;
    kv::CollectionPtr m_seleccion;
    forms::clsListView m_lista;
    forms::clsManejadorControles m_manejador;
    // The columns are fitted to the list's width until the user sizes one or a saved layout
    // gives their widths.
    bool m_columnasAuto = true;
    bool m_ajustando = false;
    // The window has grown once to show its columns whole; later it keeps the width the user gives.
    bool m_crecida = false;
    QString m_orden;

    QFrame* m_fra;
    kvw::ListView* m_lst;
    QList<QComboBox*> m_combos;
    QList<QLabel*> m_lblCombos;
    QList<QRect> m_rectCombos;
    QList<QRect> m_rectLblCombos;
    QHBoxLayout* m_filtros;
    QPushButton* m_cmd[5];
    QLabel* m_lbl[5];
    QPushButton* m_cmdSelAll;
    QPushButton* m_cmdImprimirLista;
};

} // namespace gpre
