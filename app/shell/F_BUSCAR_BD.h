// F_BUSCAR_BD: asks where last year's write database is. The file may lie in any folder but must
// carry the expected name; the window stays open until an existing file of that name is accepted
// or the user cancels.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tercio {

// The file-open dialog: starts at the path, filter entries separated by "|" (description, pattern
// pairs) with one selected by position from 1; true with the chosen path, false when cancelled.
std::function<bool(QString& p_strRuta, const QString& p_strFiltro, int p_intFiltro)>& gfnElegirFichero();

class F_BUSCAR_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_BUSCAR_BD(QWidget* parent = nullptr);

    QString strBDE;
    QString strAplicacion;
    bool booAceptado = false;
    QString strFiltro = QStringLiteral("Todos los archivos (*.*)|*.*|Archivos de Base de Datos |*.mdb");
    QString strErrorNombreFichero = QStringLiteral("Nombre de Fichero incorrecto.");
    QString strErrorFicheroInexistente = QStringLiteral("No existe el fichero.");

    QLabel* Lbl(int i) const { return m_lbl[i]; }
    QLineEdit* Txt() const { return m_txt; }
    QPushButton* Cmd(int i) const { return m_cmd[i]; }

    // The button handlers: 0 browse, 1 accept, 2 cancel.
    void Cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();

    QLabel* m_lbl[2] = {};
    QLineEdit* m_txt;
    QPushButton* m_cmd[3] = {};
};

} // namespace tercio
