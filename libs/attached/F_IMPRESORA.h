// F_IMPRESORA: the attached documents' print options — place and date of signature, printer and
// copies — exchanged through five named parameters (LOC, FEC, IMP, INT, ADM). Place, copies and
// printer are remembered in ZEL.INI, section "OPCIONES IMPRESION", shared with the filing print
// dialog (another class of the same name).
#pragma once

#include "VARGLOBAL.h"
#include "core/Collection.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace anx {

class F_IMPRESORA : public QDialog {
    Q_OBJECT

public:
    explicit F_IMPRESORA(ContextoPtr p_ctx, QWidget* parent = nullptr);

    bool booAceptarPulsado = false;
    QString strIdioma = QStringLiteral("C");
    bool booAdministracion = true;
    // Today, for the date of signature.
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

    // A key other than the five is refused with a box ("Let Parametro") / gives "" after a box
    // ("Get Parametros").
    void strValorParametro(const QString& p_strClave, const QString& p_strValor);
    QString strValorParametro(const QString& p_strClave);

    QLineEdit* txt(int i) const { return m_txt[i]; }
    QLabel* Lbl(int i) const { return m_lbl[i]; }
    QPushButton* Cmd(int i) const { return m_cmd[i]; }
    QComboBox* cboImpresoras() const { return m_cbo; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cargar();
    void MostrarParametros();
    void RecogerParametros();
    bool booValidarDatos();
    bool booComprobarDatoObligatorio(const QString& p_strClave, QWidget* p_control);
    void Aceptar();
    QString mensaje(int n) const;
    void FechaCambiada();

    ContextoPtr m_ctx;
    kv::CollectionPtr m_parametros = kv::Collection::create();
    QList<QLineEdit*> m_txt;
    QList<QLabel*> m_lbl;
    QList<QPushButton*> m_cmd;
    QComboBox* m_cbo;
    QGroupBox* m_fra;
    QString m_strFechaIncorrecta, m_strSinCopias;
    bool m_cargada = false;
};

} // namespace anx
