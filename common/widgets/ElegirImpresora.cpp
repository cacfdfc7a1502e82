/*
 * Asks the user which printer to use and makes the answer current on the PrinterObject the caller
 * passes in. booElegirImpresora builds the dialog with the current printer preselected, runs it,
 * then reads the chosen name back and hands it to booSeleccionarImpresora. The dialog itself
 * changes no printer, so cancelling leaves the caller's object untouched. The language code
 * decides the texts of the dialog and of the error box.
 */
#include "ElegirImpresora.h"

#include "Impresoras.h"
#include "PrinterObject.h"
#include "platform/MsgBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kvw {

namespace {
// Spaces and case are ignored, so " e " counts as Basque; any other value, the empty string
// included, gives Spanish.
bool euskera(const QString& idioma)
{
    return idioma.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
}
} // namespace

DialogoImpresora::DialogoImpresora(const QStringList& impresoras, const QString& actual, const QString& idioma,
                                   QWidget* propietaria)
    : QDialog(propietaria)
    , m_impresoras(new QComboBox(this))
{
    const bool eus = euskera(idioma);
    setObjectName(QStringLiteral("DialogoImpresora"));
    setWindowTitle(strTextoImprimir(eus));
    m_impresoras->setObjectName(QStringLiteral("cboImpresoras"));
    m_impresoras->addItems(impresoras);
    // indexOf gives -1 when the current printer is not in the list; max turns that into 0, so the
    // first entry is preselected instead of none.
    m_impresoras->setCurrentIndex(std::max(0, static_cast<int>(impresoras.indexOf(actual))));
    m_impresoras->setMinimumContentsLength(28);
    auto* etiqueta = new QLabel(eus ? QStringLiteral("&Inprimagailua:") : QStringLiteral("&Impresora:"), this);
    etiqueta->setBuddy(m_impresoras);
    auto* formulario = new QFormLayout;
    formulario->addRow(etiqueta, m_impresoras);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(platform::buttonCaption(platform::vbOK, idioma));
    botones->button(QDialogButtonBox::Cancel)->setText(platform::buttonCaption(platform::vbCancel, idioma));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(formulario);
    capas->addWidget(botones);
    setSizeGripEnabled(false);
}

QString DialogoImpresora::strImpresora() const
{
    return m_impresoras->currentText();
}

bool booElegirImpresora(PrinterObject& impresora, const QStringList& impresoras, const QString& idioma,
                        QWidget* propietaria, const std::function<void(DialogoImpresora&)>& mostrar)
{
    if (impresoras.size() <= 1)
        return true;
    DialogoImpresora dialogo(impresoras, strImpresoraActual(impresora), idioma, propietaria);
    // The callback has to finish with accept() or reject(): a new dialog's result is Rejected, so
    // one left unanswered counts as cancelled.
    if (mostrar)
        mostrar(dialogo);
    else
        dialogo.exec();
    if (dialogo.result() != QDialog::Accepted)
        return false;
    const QString elegida = dialogo.strImpresora();
    if (booSeleccionarImpresora(impresora, elegida))
        return true;
    platform::MsgBox(euskera(idioma) ? QStringLiteral("Ezin da inprimagailu honetan inprimatu: ") + elegida
                                     : QStringLiteral("No se puede imprimir en la impresora ") + elegida,
                     platform::vbExclamation, dialogo.windowTitle());
    return false;
}

} // namespace kvw
