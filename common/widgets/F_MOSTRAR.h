// F_MOSTRAR: a resizable window that shows text lines, added one by one or read from a text file,
// in a read-only fixed-pitch box, and prints them on the printer chosen in its list.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QFrame;
class QPlainTextEdit;
class QToolButton;

namespace kvw {

class F_MOSTRAR : public QDialog {
    Q_OBJECT

public:
    explicit F_MOSTRAR(QWidget* parent = nullptr);

    QString strTitulo;      // caption, applied when the window loads
    QStringList colMensajes; // the lines to show, in order
    QString strFichero;     // text file (cp1252) whose lines are appended when the window loads

    // The text presentation (the only one, and the default).
    void EstiloTexto() {}
    void Clear() { colMensajes.clear(); }
    void AddMensaje(const QString& p_strMensaje) { colMensajes.append(p_strMensaje); }
    // Appends the lines of strFichero (each ended by CR LF, CR or LF); a file that cannot be read
    // adds nothing and shows nothing.
    void CargarFichero();

    // Loads the window (done once, when it is first shown): caption, printers, file lines and text.
    void Cargar();
    // Prints every line in a fixed-pitch font on the printer chosen in the list (or the current
    // output when the list is empty); nothing when there are no lines.
    void Imprimir();

    QPlainTextEdit* txtMensajes() const { return m_txtMensajes; }
    QComboBox* cboImpresoras() const { return m_cboImpresoras; }
    QToolButton* cmd() const { return m_cmd; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* m_fra;
    QPlainTextEdit* m_txtMensajes;
    QComboBox* m_cboImpresoras;
    QToolButton* m_cmd;
    bool m_cargada = false;
};

} // namespace kvw
