#include "QtMessageBoxHandler.h"

#include "TeclasDeEscritura.h"
#include "TitulosVentanas.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace platform {

QString QtMessageBoxHandler::displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

int QtMessageBoxHandler::show(const QString& text, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setText(displayText(text));
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Button {
        QMessageBox::StandardButton button;
        int answer;
    };
    QList<Button> buttons;
    switch (style & 7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (const auto& b : buttons)
        all |= b.button;
    box.setStandardButtons(all);
    // Buttons speak the program's language, not the toolkit's.
    const QString idioma = messageBoxLanguage();
    for (const auto& b : buttons)
        if (QAbstractButton* boton = box.button(b.button))
            boton->setText(buttonCaption(b.answer, idioma));
    // The box sizes itself to its text and buttons when it is shown: a row as wide as its title
    // needs keeps a short text from cutting the title.
    if (auto* rejilla = qobject_cast<QGridLayout*>(box.layout())) {
        const QMargins m = rejilla->contentsMargins();
        const int ancho = kvw::intAnchoParaTitulo(box) - m.left() - m.right();
        if (ancho > 0)
            rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), rejilla->rowCount(), 0,
                             1, rejilla->columnCount());
    }
    int defaultIndex = (style & vbDefaultButton3) ? 2 : ((style & vbDefaultButton2) ? 1 : 0);
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons.at(defaultIndex).button);
    // A box may open while the user is typing into a window (leaving a box asks a question): the
    // letters and blanks typed next are meant for that window and press no button.
    kvw::FiltroTeclasDeEscritura::Vigilar(box);
    const int clicked = box.exec();
    for (const auto& b : buttons)
        if (b.button == clicked)
            return b.answer;
    // Closing the box answers Cancel where there is one, else the default.
    for (const auto& b : buttons)
        if (b.answer == vbCancel)
            return vbCancel;
    return defaultAnswer(style);
}

} // namespace platform
