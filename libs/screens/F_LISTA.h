// F_LISTA: the modal pick list of a bilingual code list — codes and descriptions in a two-column
// grid, sortable by code or by description; accepting a row hands back its code and description.
#pragma once

#include "core/Collection.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QPushButton;
class QRadioButton;

namespace roza {

class FlexGrid;

class F_LISTA : public QDialog {
    Q_OBJECT

public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    // ---- Set before the window loads.
    // Size in twips; 0 keeps the design size.
    std::int32_t lngAlto = 0;
    std::int32_t lngAncho = 0;
    QString strTitulo = QStringLiteral("Orvalko Kontseilua");
    // Captions of the two sort options; blank = the language's default caption.
    QString strDescripcionOption1;
    QString strDescripcionOption2;
    // Exactly "E" is Basque; anything else Spanish.
    QString strIdioma = QStringLiteral("C");
    // Entries with CODIGO, DES_CAS and DES_EUS, in the order to show.
    kv::CollectionPtr Lista;
    bool booOrdenable = true;

    // ---- Read after the window closes.
    bool booAceptar = false;
    QString strCodigo;
    QString strDescripcion;

    // Fills the window from the members above (once; showing the window loads it too).
    // Failures show "Load" and the next step runs.
    void Cargar();

    FlexGrid* grdLista() const { return m_grdLista; }
    QRadioButton* opt(int index) const { return m_opt[index]; }
    QPushButton* cmd(int index) const { return m_cmd[index]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Ordenar(int columna);
    void SeleccionCambiada();
    void Pulsar(int index);

    FlexGrid* m_grdLista;
    QRadioButton* m_opt[2];
    QPushButton* m_cmd[2];
    QString m_strClaveDescripcion = QStringLiteral("DES_CAS");
    bool m_cargada = false;
};

} // namespace roza
