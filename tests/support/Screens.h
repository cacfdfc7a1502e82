// Pictures of windows for `make screens`: each window rendered offscreen into build/screens.
#pragma once

#include <QString>

class QWidget;

namespace kvtest {

// Shows the window if it is hidden, lets pending layout and paint events run and saves its
// picture as build/screens/<name>.png. Returns false when the picture could not be written.
bool saveScreen(QWidget& window, const QString& name);

} // namespace kvtest
