// F_CARTAPAGO: lists declarations (a description and an identifier each) under the warning that,
// without direct-debit data, online filing produces a payment letter that cannot be cancelled,
// and asks Yes / No / Yes to all.
#pragma once

#include "core/Collection.h"

#include <QDialog>
#include <QList>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace gpre {

class F_CARTAPAGO : public QDialog {
    Q_OBJECT

public:
    explicit F_CARTAPAGO(QWidget* parent = nullptr);

    // Set by the caller; "C" gives Spanish, anything else (also empty) Basque.
    QString strIdioma;
    // Hides Yes to all.
    bool booSiUnica = false;
    // Items of two values each: the description and the identifier.
    kv::CollectionPtr colMensajes;
    // The button that closed the window: 0 Yes, 1 No, 2 Yes to all.
    std::int16_t intBoton() const { return m_boton; }

    QLabel* lbl(int i) const { return m_lbl[i]; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QList<QLabel*> lblDescripcion() const { return m_descripciones; }
    QList<QLabel*> lblIdentificativo() const { return m_identificativos; }
    void Pulsado(int indice);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* m_fra[2];
    QLabel* m_lbl[3] = {};
    QPushButton* m_cmd[3];
    QList<QLabel*> m_descripciones;
    QList<QLabel*> m_identificativos;
    std::int16_t m_boton = 0;
};

} // namespace gpre
