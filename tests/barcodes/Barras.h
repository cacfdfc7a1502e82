// The bars of a painted symbol and zint's bars of the same data, both as one character per module
// ("1" bar, "0" space), so that symbols can be compared exactly.
#pragma once

#include "ZelBarCodeX.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace bctest {

// The modules of the control's last painting, read along the middle row of the bars from
// barleftMargin to barsymbolEnd, one module every `modulo` pixels.
QString modulosControl(const gdll::ZelBarCodeX& c, int modulo);
// Pixel runs of the top row of the bars as widths, bar first ("2,1,1,..."), from barleftMargin to
// barsymbolEnd.
QString anchosControl(const gdll::ZelBarCodeX& c);
// zint's modules of the data in a symbology (row 0, up to its last bar), or "" when zint refuses
// the data.
QString modulosZint(int symbology, const QByteArray& data, int inputMode = 0, int option2 = 0);
// The number of the runtime error the call raises, 0 when it raises none.
int numeroError(const std::function<void()>& f);
// True when the pixel is painted in the bar colour.
bool esBarra(const gdll::ZelBarCodeX& c, int x, int y);

} // namespace bctest
