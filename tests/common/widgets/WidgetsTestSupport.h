// Helpers of the widget tests: readable QString output and typing any character.
#pragma once

#include "LectorPdf.h"
#include "TestSupport.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace widgettest {

inline QString q(const char* s) { return QString::fromUtf8(s); }

// Types each character as one key press carrying it as its text (any character, not only Latin-1).
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const QChar upper = c.toUpper();
        const Qt::Key key = (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
                || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ? static_cast<Qt::Key>(upper.unicode())
            : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// The standard output of a tool run to its end ("" when it does not finish).
inline QString runTool(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(kvtest::toolOutput(program, arguments));
}

// The lines of text of a PDF, in order, pages separated by a form feed line.
inline QStringList pdfLines(const QString& pdf)
{
    QStringList lines;
    const QString text = kvtest::pdfText(pdf);
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('\f'))) {
            lines << QStringLiteral("\f");
            line.remove(0, 1);
        }
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    if (!lines.isEmpty() && lines.last() == QLatin1String("\f"))
        lines.removeLast(); // the end of the last page
    return lines;
}

} // namespace widgettest
