// Pictures of windows for `make screens`: each window rendered offscreen into build/screens.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kvtest {

// Shows the window if it is hidden, lets pending layout and paint events run and saves its
// picture as build/screens/<name>.png. Returns false when the picture could not be written.
// Every window pictured is also checked for accelerator letters shared by two of its visible
// controls (a test failure naming them).
bool saveScreen(QWidget& window, const QString& name);

// The accelerator letters two or more visible controls of the window share (buttons, labels,
// group boxes), one "letter: caption | caption" line per letter; empty when none.
QStringList letrasRepetidas(const QWidget& window);

} // namespace kvtest
