// F_ARBOL_ERRORES: the modal window that shows an error tree as group nodes and error lines, and
// prints the same content as a paged listing on a printer of the printer list.
#pragma once

#include "core/Collection.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>

class QComboBox;
class QFrame;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace forms {
class clsGesMSG;
}
namespace kvw {
class PrinterObject;
}

namespace gpre {

class F_ARBOL_ERRORES : public QDialog {
    Q_OBJECT

public:
    // Lines of a listing page after its header.
    static constexpr int kLineasPorPagina = 85 - 7;
    // Width at which listing lines wrap.
    static constexpr int kAnchoLinea = 110;
    // Most groups shown and most nodes listed.
    static constexpr int kMaximoGrupos = 1000;
    static constexpr int kMaximoNodos = 5000;

    explicit F_ARBOL_ERRORES(QWidget* parent = nullptr);
    ~F_ARBOL_ERRORES() override;

    // Inputs, set before the window is shown.
    forms::clsGesMSG* objGestorMensajes = nullptr;
    kv::CollectionPtr colErrores;
    void setStrModelo(const QString& modelo) { m_strModelo = modelo; }
    std::int32_t lngTamaLetraListado = 8;

    // The listing's lines (wrapped, with the level-drop blank lines and the node cap).
    QStringList lineasListado() const;
    // The listing in pages: each page an eight-line header and at most 78 lines.
    QList<QStringList> paginasListado(const QDateTime& ahora) const;
    // Prints the listing on the printer chosen in the list (nothing without one).
    void Imprimir();

    // The line text of an error item (message, field, value); "" when it gives no node.
    static QString strLineaError(const QString& mensaje, const QString& campo, const QString& valor);
    // Last blank at or before width (searching down from width), else width.
    static int CalcularPosicionCorte(const QString& texto, int ancho);
    static QStringList SepararEnTrozos(const QString& texto, int ancho);

    // The clock of the listing's date and time, and the printer it goes to (the process-wide one when null).
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };
    kvw::PrinterObject* impresora = nullptr;

    QTreeWidget* Arbol() const { return m_arbol; }
    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QToolButton* cmdImprimir() const { return m_cmdImprimir; }
    QPushButton* cmd() const { return m_cmd; }
    // The pictures: 1 error, 2 group, 3 information.
    QIcon imagen(int numero) const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void Cargar();
    void CargarComboImpresoras();
    void SeleccionarImpresora();
    QStringList ImprimirCabeceras(int pagina, int paginas, const QDateTime& ahora) const;
    kvw::PrinterObject& printer() const;

    bool m_cargado = false;
    // While the groups load (inside the window's first show), a request to close waits here: it
    // stops the load and is carried out once the show has ended and the window's loop runs.
    bool m_cargando = false;
    int m_cierrePendiente = -1;
    QString m_strModelo;
    QFrame* m_fra;
    QTreeWidget* m_arbol;
    QComboBox* m_cboImpresoras;
    QToolButton* m_cmdImprimir;
    QPushButton* m_cmd;
    QList<QIcon> m_imagenes;
    // Nodes in the order they were added, for the listing.
    QList<QTreeWidgetItem*> m_ordenCarga;
};

} // namespace gpre
