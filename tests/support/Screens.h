// Pictures of windows for `make screens`: each window rendered offscreen into build/screens.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kvtest {

// Shows the window if it is hidden, lets pending layout and paint events run and saves its
// picture as build/screens/<name>.png. Returns false when the picture could not be written.
// Every window pictured is also checked for accelerator letters shared by two of its visible
// controls, for a title its width cuts and for a heading of a list or grid its column cuts (test
// failures naming them).
bool saveScreen(QWidget& window, const QString& name);

// The texts a window's shown width cuts: its title, when the window is narrower than
// kvw::intAnchoParaTitulo gives (the frame is the window manager's, so that is the measure), and
// every heading of its shown lists and grids narrower than the heading needs; one line each. A
// list that fits its columns to its own width exactly is let cut a heading once the window is as
// wide as windows grow by themselves (kvw::intAnchoMaximoVentana).
QStringList textosCortadosVentana(const QWidget& window);

// The accelerator letters two or more visible controls of the window share (buttons, labels,
// group boxes), one "letter: caption | caption" line per letter; empty when none.
QStringList letrasRepetidas(const QWidget& window);

} // namespace kvtest
