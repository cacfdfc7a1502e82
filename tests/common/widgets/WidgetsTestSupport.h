// Helpers of the widget tests: readable QString output and typing any character.
#pragma once

#include "TestSupport.h"

#include <QString>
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

} // namespace widgettest
