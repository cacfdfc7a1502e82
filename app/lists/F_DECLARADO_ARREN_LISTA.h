// F_DECLARADO_ARREN_LISTA: the modal picker of the declared operation to which a new rental
// belongs. It lists the filer's operations that can carry rentals, marks the rows whose tax id
// is not valid (parties abroad excepted), and accepts a choice only while the operation's amount
// exceeds the rentals already stored under it.
#pragma once

#include "clsControladorGrid.h"
#include "clsDeclarado.h"
#include "core/Collection.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace roza {
class FlexGrid;
}

namespace tercio {

class F_DECLARADO_ARREN_LISTA : public QDialog {
    Q_OBJECT

public:
    explicit F_DECLARADO_ARREN_LISTA(QWidget* parent = nullptr);
    ~F_DECLARADO_ARREN_LISTA() override;

    QString strIdioma = QStringLiteral("C");
    const QString strNombre = QStringLiteral("F_DECLARADO_ARREN_LISTA");
    // The filer's record under "DECLARANTE" and a declared-party record under "DECLARADO".
    kv::CollectionPtr Datos = kv::Collection::create();
    // After a choice, the chosen operation's full record.
    kv::CollectionPtr DeclaradoEscogido = kv::Collection::create();
    // The window closed on an accepted choice.
    bool booAceptar = false;

    // Loads the window once (showing it loads it too). Failures show "Carga de Pantalla".
    void Cargar();
    // Accept (0) or cancel (1). Failures show "Acción".
    void cmd_Click(int p_intIndex);

    roza::FlexGrid* grdDeclarados() const { return m_grid; }
    const roza::clsControladorGrid& controlador() const { return m_controlador; }
    QPushButton* cmd(int p_intIndex) const { return m_cmd[p_intIndex]; }
    QLabel* LblDat(int p_intIndex) const { return m_lblDat[p_intIndex]; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CargarDeclarados(const QString& p_strNif, const QString& p_strCodRep, std::int32_t p_lngCodOper);

    roza::clsControladorGrid m_controlador;
    clsDeclarado m_clsDeclarado;
    kv::Collection m_colExcepciones;
    roza::FlexGrid* m_grid;
    QPushButton* m_cmd[2];
    QLabel* m_lblDat[3];
    QFrame* m_fra;
    bool m_cargada = false;
    bool m_booError = false;
};

} // namespace tercio
