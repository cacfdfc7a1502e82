// The text window: lines of messages or of a text file, shown and printed.
#include "F_MOSTRAR.h"

#include "Impresoras.h"
#include "PrinterObject.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvw {

namespace {

// Point size used both on screen and on the printout.
constexpr double kPuntos = 8.25;

QFont fuenteFija()
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(kPuntos);
    return f;
}

// A loading step: its failure is shown titled "Form Load" and loading goes on.
template <class Paso>
void pasoCarga(Paso paso)
{
    vb::Trap t(QStringLiteral("Form Load"));
    t.step(paso);
}

} // namespace

// Builds the controls only; title, printers and text are filled in by Cargar at the first show, so
// the caller can set strTitulo, strFichero and colMensajes after construction.
F_MOSTRAR::F_MOSTRAR(QWidget* parent)
    : QDialog(parent)
    , m_fra(new QFrame(this))
    , m_txtMensajes(new QPlainTextEdit(m_fra))
    , m_cboImpresoras(new QComboBox(m_fra))
    , m_cmd(new QToolButton(m_fra))
{
    setObjectName(QStringLiteral("F_MOSTRAR"));
    m_fra->setObjectName(QStringLiteral("fra"));
    m_txtMensajes->setObjectName(QStringLiteral("txtMensajes"));
    m_cboImpresoras->setObjectName(QStringLiteral("cboImpresoras"));
    m_cmd->setObjectName(QStringLiteral("cmd"));

    m_txtMensajes->setReadOnly(true);
    m_txtMensajes->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtMensajes->setFont(fuenteFija());
    // The print button in the program's language.
    const QString imprimir = strTextoImprimir(platform::messageBoxLanguage() == QLatin1String("E"));
    const QIcon impresora = QIcon::fromTheme(QStringLiteral("document-print"));
    // Without a theme icon the button would be blank, so it shows the text instead.
    if (impresora.isNull())
        m_cmd->setText(imprimir);
    else
        m_cmd->setIcon(impresora);
    m_cmd->setToolTip(imprimir);
    m_cmd->setShortcut(QKeySequence::Print);
    m_cboImpresoras->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* fila = new QHBoxLayout;
    fila->addWidget(m_cboImpresoras, 1);
    fila->addWidget(m_cmd);
    auto* marco = new QVBoxLayout(m_fra);
    marco->addLayout(fila);
    marco->addWidget(m_txtMensajes, 1);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(6, 6, 6, 6);
    principal->addWidget(m_fra);
    setSizeGripEnabled(true);
    resize(640, 420);

    connect(m_cmd, &QToolButton::clicked, this, &F_MOSTRAR::Imprimir);
}

// Appends the file's lines after any messages already in colMensajes. With no file name, or a file
// that cannot be opened, the list stays as it was.
void F_MOSTRAR::CargarFichero()
{
    if (strFichero.isEmpty())
        return;
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString texto = cp1252::decode(f.readAll());
    QString linea;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            colMensajes.append(linea);
            linea.clear();
            // A CR followed by LF is one line end, so the LF is skipped; otherwise "a\r\nb" would
            // give "a", "" and "b" rather than "a" and "b". A lone CR or LF also ends a line.
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            linea += c;
        }
    }
    // Keeps a last line that has no line end. Text that ends in one adds no extra empty line:
    // "a\r\n" gives just "a".
    if (!linea.isEmpty())
        colMensajes.append(linea);
}

void F_MOSTRAR::Cargar()
{
    if (m_cargada)
        return;
    // Set before the steps run, so showing the window again does not append the file's lines a
    // second time, even if a step failed.
    m_cargada = true;
    pasoCarga([&] {
        m_txtMensajes->clear();
        m_txtMensajes->setVisible(true);
    });
    pasoCarga([&] { setWindowTitle(strTitulo); });
    pasoCarga([&] {
        // The installed printers and "PDF", as every printer list of the program.
        const bool hay = booLlenarListaImpresoras(*m_cboImpresoras, strImpresoraPredeterminada());
        m_cboImpresoras->setEnabled(hay);
        m_cmd->setEnabled(hay);
    });
    pasoCarga([&] { CargarFichero(); });
    // Must follow the file step, which adds to the list joined here.
    pasoCarga([&] {
        QString texto;
        for (const QString& linea : colMensajes)
            texto += linea + QStringLiteral("\r\n");
        m_txtMensajes->setPlainText(texto);
    });
    // Drops one level of override cursor, such as an hourglass set before the window was shown; Qt
    // ignores the call when there is none.
    QApplication::restoreOverrideCursor();
}

// Prints the stored lines, not the text of the widget. An empty list returns before the printer is
// touched.
void F_MOSTRAR::Imprimir()
{
    try {
        if (colMensajes.isEmpty())
            return;
        PrinterObject& impresora = PrinterObject::instance();
        // The printout goes to the printer the user chose in the list.
        if (m_cboImpresoras->isEnabled() && m_cboImpresoras->currentIndex() >= 0
            && !booSeleccionarImpresora(impresora, m_cboImpresoras->currentText()))
            return;
        // Font and lines come after the selection so that they apply to the chosen printer; if it
        // cannot be selected, nothing is printed.
        impresora.setFontName(QStringLiteral("Courier New"));
        impresora.setFontSize(kPuntos);
        for (const QString& linea : colMensajes)
            impresora.Print(linea);
        impresora.EndDoc();
    } catch (...) {
        // Printing failures are ignored, as the window has no result.
    }
}

void F_MOSTRAR::showEvent(QShowEvent* event)
{
    // Loads before the base class handles the event, so the window first appears with its content.
    Cargar();
    QDialog::showEvent(event);
}

} // namespace kvw
