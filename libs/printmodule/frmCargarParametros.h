// frmCargarParametros: the window in which a user types the print module's parameters by hand,
// one row per definition ("TXT" a text, "SFC" a text with a file button, "PRI" a printer list),
// filled from its own INI file and written back to it on Accept. It validates nothing.
#pragma once

#include "clsGestorParametros.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pm {

class frmCargarParametros : public QDialog, public IEditorParametros {
    Q_OBJECT
public:
    explicit frmCargarParametros(QWidget* parent = nullptr);

    // The definitions (keyed by NOMBRE, in SECUENCIA order), set before the rows are built.
    kv::CollectionPtr colPlantillaForm;
    // The rows' texts at the last acceptance, keyed by NOMBRE.
    kv::CollectionPtr colValores;
    bool booAceptar = false;
    // An empty stored value shows the definition's default.
    bool booValdef = false;

    // The INI file that fills and receives the rows: "~FicPar.ini" in the user's module folder.
    QString strFicheroINI() const override { return m_ficheroIni; }
    void setStrFicheroINI(const QString& p_strFichero) { m_ficheroIni = p_strFichero; }

    bool booCrearControles();

    // The printers of a "PRI" row, in the system's order.
    std::function<QStringList()> fnImpresoras;
    // The open-file dialog of a file button: the chosen path, "" when cancelled.
    std::function<QString(QWidget* p_Padre)> fnElegirFichero;

    // IEditorParametros
    bool booConstruir(bool p_booValDef, const kv::CollectionPtr& p_colDefiniciones) override;
    void Mostrar() override;
    bool booAceptado() const override { return booAceptar; }

    // The rows, for tests: label, input control (a QLineEdit or a QComboBox), file button.
    struct Fila {
        QString nombre;
        QLabel* etiqueta = nullptr;
        QLineEdit* texto = nullptr;
        QComboBox* lista = nullptr;
        QPushButton* boton = nullptr;
    };
    const QVector<Fila>& filas() const { return m_filas; }
    QPushButton* cmdAceptar() const { return m_aceptar; }
    QPushButton* cmdCancelar() const { return m_cancelar; }

private:
    void aceptar();
    void cancelar();
    void escogerFichero(int p_intFila);

    QString m_ficheroIni;
    QVector<Fila> m_filas;
    QWidget* m_rejilla;
    QPushButton* m_aceptar;
    QPushButton* m_cancelar;
};

} // namespace pm
