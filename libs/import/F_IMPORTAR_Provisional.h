// The window the import manager opens until the import wizard exists: it shows the registered
// input formats and the importable entities and closes on Salir.
#pragma once

#include "ServiciosImportacion.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace gimp {

class F_IMPORTAR_Provisional : public QDialog, public IVentanaImportacion {
    Q_OBJECT

public:
    explicit F_IMPORTAR_Provisional(QWidget* parent = nullptr);

    void Mostrar(const QString& p_strIdioma, clsGesImportacion& p_objGesImportacion) override;
    bool booActivo() const override { return isVisible(); }
    int MensajeSiNo(const QString& p_strMensaje) override;

    QListWidget* lstFormatos() const { return m_lstFormatos; }
    QListWidget* lstEntidades() const { return m_lstEntidades; }
    QPushButton* cmdSalir() const { return m_cmdSalir; }

private:
    QListWidget* m_lstFormatos;
    QListWidget* m_lstEntidades;
    QPushButton* m_cmdSalir;
};

} // namespace gimp
