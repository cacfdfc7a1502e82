// F_LISTA_PAGINAS: the pages of a document (position, sheet, description) to go to one page
// (single mode) or to tick the pages to print (selection mode). Positions in the list are handed
// back, not sheet numbers.
#pragma once

#include "core/Collection.h"

#include <QDialog>
#include <memory>

class QPushButton;

namespace forms {
class clsGesMSG;
class clsListView;
} // namespace forms
namespace kvw {
class ListView;
}

namespace giix {

class F_LISTA_PAGINAS : public QDialog {
    Q_OBJECT

public:
    explicit F_LISTA_PAGINAS(QWidget* parent = nullptr);
    ~F_LISTA_PAGINAS() override;

    bool booModoSeleccion = false;
    // Page entries: property collections with "NUM_HOJA" and "DESCRIPCION" ("VALOR" each).
    kv::CollectionPtr colPaginas;
    forms::clsGesMSG* objGesMensajes = nullptr;
    QString strTituloAlternativo;
    // Single mode: in, the position to preselect (0 = the first row); out, the position chosen.
    qint32 lngPaginaSeleccionada = 0;
    // Selection mode, out: the ticked positions, ascending.
    kv::CollectionPtr colPaginasSeleccionadas;
    bool booAceptar = false;

    kvw::ListView* lvPaginas() const { return m_lv; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }

    // The button handler: 0 Accept, 1 Cancel.
    void cmd_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void Cargar();
    void CargarPaginas();

    kvw::ListView* m_lv;
    QPushButton* m_cmd[2];
    std::unique_ptr<forms::clsListView> m_lista;
    bool m_primeraActivacion = true;
};

} // namespace giix
