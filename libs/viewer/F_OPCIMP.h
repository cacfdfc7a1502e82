// F_OPCIMP: the print options of draft copies: printer, number of copies and the pages (the
// current one, all, or a typed or picked list of pages and ranges such as "1-3,5").
#pragma once

#include "core/Collection.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace forms {
class clsGesMSG;
}

namespace giix {

class F_OPCIMP : public QDialog {
    Q_OBJECT

public:
    explicit F_OPCIMP(QWidget* parent = nullptr);
    ~F_OPCIMP() override;

    qint32 lngPaginaMax = 0;
    qint32 lngPaginaMin = 0;
    qint32 lngPaginaActual = 0;
    kv::CollectionPtr colPaginasDocumento; // handed to the page list
    forms::clsGesMSG* objGestorMensajes = nullptr;
    QString strImpresora; // in: preferred printer; out: the printer chosen
    kv::CollectionPtr colPaginas; // out: page numbers in the order produced, duplicates kept
    qint32 lngCopias = 0;
    bool booAceptar = false;

    // The installed printers and the default one; the program's printer registry unless replaced.
    std::function<QStringList()> fnImpresoras;
    std::function<QString()> fnImpresoraPredeterminada;

    // Parses a list of pages and ranges into colPaginas; false for an invalid text or no page.
    bool booAgregarIntervalo(const QString& texto);
    // The button handler: 0 Accept, 1 Cancel.
    void cmd_Click(int index);
    // Opens the page list in selection mode and puts the ticked positions into the range box.
    void cmdRango_Click();

    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QComboBox* cboImpresoras() const { return m_cbo; }
    QLineEdit* txtCopias() const { return m_txtCopias; }
    QLineEdit* txtRango() const { return m_txtRango; }
    QLabel* lblRango() const { return m_lblRango; }
    QToolButton* cmdRango() const { return m_cmdRango; }
    QRadioButton* optOpciones(int i) const { return m_opt[i]; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cargar();
    void OpcionCambiada();
    void AgregarTramo(qint32 desde, qint32 hasta);
    bool booPaginaValida(const QString& texto, qint32& pagina) const;

    QPushButton* m_cmd[2];
    QComboBox* m_cbo;
    QLineEdit* m_txtCopias;
    QLineEdit* m_txtRango;
    QLabel* m_lblRango;
    QToolButton* m_cmdRango;
    QRadioButton* m_opt[3];
    bool m_cargado = false;
};

} // namespace giix
