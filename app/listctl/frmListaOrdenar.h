// frmListaOrdenar: the modal dialog in which the user builds a list's sort order from its
// columns: the fields still available on the left, the order on the right (first key on top),
// each with its direction; arrow buttons, drag and drop, a direction pop-up and a double click
// that switches the direction. Accepting hands back a new order; cancelling leaves it.
#pragma once

#include "clsControlLista.h"
#include "core/Collection.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class QLabel;
class QMimeData;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace listctl {

class frmListaOrdenar : public QDialog {
    Q_OBJECT

public:
    explicit frmListaOrdenar(QWidget* parent = nullptr);

    // Set by the caller before Form_Load.
    QString strIdioma;
    std::int16_t intIdioma = 0;
    QList<ControlListaPtr> colDefinicion;
    // In: the list's order when it has one (with booOrdenEstablecido); out: the new order, entries
    // "CAMPO" and "TIPO_ORDEN" ("ASC" or "DESC"), read when booAceptar.
    kv::CollectionPtr Orden = kv::Collection::create();
    bool booOrdenEstablecido = false;
    // Labels of the columns that may be sorted on.
    QStringList CamposOrdenables;
    bool booAceptar = false;

    // Captions, the two lists and their entries.
    void Form_Load();

    // The direction chosen in the pop-up: 1 ascending, 2 descending, 0 when it is dismissed. Shows
    // the pop-up at the mouse pointer; tests replace it to answer for the user.
    std::function<int()> elegirDireccion;

    // 0 all available fields to the order, 1 the selected ones, 2 the selected order entries back,
    // 3 all of them back.
    void cmdOrden_Click(int indice);
    // 0 accept, 1 cancel.
    void cmdOrdenar_Click(int indice);
    void lvOrden_DblClick();
    void lvOrden_BotonDerecho();
    void lvCampos_ColumnClick();
    // Drops: the field of an entry dragged from the order onto the available list, or from the
    // available list onto the order; an order entry dropped on another entry takes its place.
    void SoltarEnCampos(const QString& campo, QWidget* origen);
    void SoltarEnOrden(const QString& campo, QWidget* origen, QTreeWidgetItem* destino);
    // Moves the entry at position origen (from 1) of the order to position destino.
    void ReordenarLista(int origen, int destino);

    QTreeWidget* lvCampos() const { return m_campos; }
    QTreeWidget* lvOrden() const { return m_orden; }
    QToolButton* cmdOrden(int indice) const { return m_flechas[indice]; }
    QPushButton* cmdOrdenar(int indice) const { return m_botones[indice]; }
    // The entries of a list as "label" or, for the order, "label ASC" / "label DESC" / "label".
    QStringList textos(const QTreeWidget* lista) const;

    QLabel* lbl(int indice) const { return m_lbl[indice]; }

protected:
    // The captions of the dialog and of its lists' header, the texts of the direction pop-up
    // (1 ascending, 2 descending) and the columns offered (label, field): the list control's own
    // unless a dialog built on this one says otherwise.
    virtual void Rotular();
    virtual QString strTextoDireccion(int direccion) const;
    virtual QList<QPair<QString, QString>> colOfrecidos() const;

private:
    QTreeWidgetItem* nuevaEntrada(const QString& etiqueta, const QString& campo, int direccion);
    void marcar(QTreeWidgetItem* entrada, int direccion);
    void moverAOrden(const QList<QTreeWidgetItem*>& entradas, int direccion);
    void moverACampos(const QList<QTreeWidgetItem*>& entradas);
    QTreeWidgetItem* buscarCampo(QTreeWidget* lista, const QString& campo) const;
    int intDireccionMenu();

    QLabel* m_lbl[2] = {};
    QTreeWidget* m_campos = nullptr;
    QTreeWidget* m_orden = nullptr;
    QToolButton* m_flechas[4] = {};
    QPushButton* m_botones[2] = {};
    // Direction last chosen in the pop-up (0 none yet, 1 ascending, 2 descending).
    int m_intTipoOrden = 0;
    bool m_camposAscendente = true;
};

} // namespace listctl
