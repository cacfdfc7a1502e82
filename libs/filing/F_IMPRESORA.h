// F_IMPRESORA: the print and output options of a filing run — place, date, copies and printer of
// printed forms, or the online filing file and the printer of its information sheet — kept as
// twelve keyed text parameters; place, copies and printer are remembered in ZEL.INI.
#pragma once

#include "core/Collection.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gpre {

class F_IMPRESORA : public QDialog {
    Q_OBJECT

public:
    explicit F_IMPRESORA(QWidget* parent = nullptr);
    ~F_IMPRESORA() override;

    // "C" Spanish, any other value Basque.
    QString strIdioma = QStringLiteral("C");
    // True: printed forms; false: the online filing file.
    bool booImpresion = true;
    bool booAdministracion = true;
    bool booHabilPrevisualizacion = true;
    bool booHabilImpHojasInternas = false;
    bool booHabilDeudaAplaza = false;
    bool booHabilCompleSustit = false;
    // True only when the latest showing ended with an accepted Accept.
    bool booAceptarPulsado = false;
    // Messages 1 to 3 of the latest showing's language.
    kv::CollectionPtr colMensajes;

    // The value of a key (LOC, FEC, IMP, INT, ADM, FIN, APL, DEU, SUS, COM, PREV, HJS; without
    // case); an unknown key shows "No existe la clave: " and gives "".
    QString strValorParametro(const QString& p_strParametro);
    // Replaces a key's value; an unknown key shows "Intentaba insertar una Clave ... incorrecta".
    void strValorParametro(const QString& p_strParametro, const QString& p_strValor);
    // Message n of colMensajes, "" when there is none.
    QString strTextoMensaje(int numero) const;

    // Shows the dialog modally; the results are in booAceptarPulsado and the parameters.
    void Mostrar();

    QLineEdit* Txt(int i) const { return m_txt[i]; }
    QLineEdit* txtFichero() const { return m_txtFichero; }
    QComboBox* cboImpresoras() const { return m_cbo; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QCheckBox* chk(int i) const { return m_chk[i]; }
    QCheckBox* ChkPreVi() const { return m_chkPreVi; }
    QLabel* Lbl(int i) const { return m_lbl[i]; }
    QWidget* Fra(int i) const { return m_fra[i]; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cargar();
    void RecogerParametros();
    void MostrarParametros();
    bool booComprobarDatos();
    bool booDatoObligatorio(const QString& clave, QWidget* control);
    void Aceptar();
    QString texto(const char* castellano, const char* euskera) const;

    kv::CollectionPtr m_parametros;
    QList<QLineEdit*> m_txt;
    QLineEdit* m_txtFichero;
    QComboBox* m_cbo;
    QList<QPushButton*> m_cmd;
    QList<QCheckBox*> m_chk;
    QCheckBox* m_chkPreVi;
    QList<QLabel*> m_lbl;
    QLabel* m_lblInternet;
    QList<QWidget*> m_fra; // indexes 0, 1, 2, 3, 5, 6 are used
};

} // namespace gpre
