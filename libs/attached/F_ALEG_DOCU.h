// F_ALEG_DOCU: the modal window in which the user writes the allegations or the documentation of
// an attached document. The caller sets the public members, shows it and reads them back.
#pragma once

#include "VARGLOBAL.h"

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace anx {

class F_ALEG_DOCU : public QDialog {
    Q_OBJECT

public:
    // The longest text the box takes.
    static constexpr int kLongitudMaxima = 65000;

    explicit F_ALEG_DOCU(ContextoPtr p_ctx, QWidget* parent = nullptr);

    bool booAlegacion = false;
    bool booDocumentacion = false;
    // Shown at load; on Accept the edited text, every apostrophe turned into a double quote.
    QString strTexto;
    QString strIdioma = QStringLiteral("C");
    bool booAceptar = false;

    QPlainTextEdit* txtMemo() const { return m_txtMemo; }
    QPushButton* cmd(int i) const { return i == 0 ? m_aceptar : m_cancelar; }

protected:
    void showEvent(QShowEvent* event) override;
    // Neither button is the cancel button: Escape does not throw away what was typed.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Cargar();
    void cmd_Click(int p_intIndex);

    ContextoPtr m_ctx;
    QPlainTextEdit* m_txtMemo;
    QPushButton* m_aceptar;
    QPushButton* m_cancelar;
    bool m_cargada = false;
};

} // namespace anx
