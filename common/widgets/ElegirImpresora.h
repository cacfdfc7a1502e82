// The choice of the printer a printout goes to: the installed printers and the "PDF" printer,
// the current one preselected. Asked only when there is more than one to choose from.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;

namespace kvw {

class PrinterObject;

class DialogoImpresora : public QDialog {
public:
    // `idioma`: "C" Spanish, "E" Basque.
    DialogoImpresora(const QStringList& impresoras, const QString& actual, const QString& idioma,
                     QWidget* propietaria = nullptr);
    QComboBox* cboImpresoras() const { return m_impresoras; }
    QString strImpresora() const;

private:
    QComboBox* m_impresoras;
};

// Lets the user choose among `impresoras` and makes the chosen one current on `impresora`. With
// one printer or none there is nothing to choose: true, and the current printer stays. False
// when the user cancels or the chosen printer can no longer be used (said in a box): nothing is
// to be printed. `mostrar` shows the dialog in place of exec() (tests answer it there).
bool booElegirImpresora(PrinterObject& impresora, const QStringList& impresoras, const QString& idioma,
                        QWidget* propietaria, const std::function<void(DialogoImpresora&)>& mostrar = {});

} // namespace kvw
