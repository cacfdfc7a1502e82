// Module strings of painted symbols and of zint's symbols.
#include "Barras.h"

#include "core/Error.h"

#include <zint.h>

namespace bctest {

int numeroError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

bool esBarra(const gdll::ZelBarCodeX& c, int x, int y)
{
    return c.surface().pixelColor(x, y) == gdll::colorFromOle(c.barForeColor());
}

QString modulosControl(const gdll::ZelBarCodeX& c, int modulo)
{
    // Along a row in the middle of the bars, clear of any text printed above them.
    const int y = c.bartopMargin() + c.barPixelHeight() / 2;
    QString s;
    for (int x = c.barleftMargin(); x < c.barsymbolEnd(); x += modulo)
        s += esBarra(c, x, y) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

QString anchosControl(const gdll::ZelBarCodeX& c)
{
    QStringList runs;
    int x = c.barleftMargin();
    while (x < c.barsymbolEnd()) {
        const bool b = esBarra(c, x, c.bartopMargin());
        int w = 0;
        while (x < c.barsymbolEnd() && esBarra(c, x, c.bartopMargin()) == b) {
            ++w;
            ++x;
        }
        runs << QString::number(w);
    }
    return runs.join(QLatin1Char(','));
}

QString modulosZint(int symbology, const QByteArray& data, int inputMode, int option2)
{
    zint_symbol* s = ZBarcode_Create();
    s->symbology = symbology;
    s->input_mode = inputMode;
    s->option_2 = option2;
    QString r;
    if (ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<int>(data.size())) < 5) {
        for (int i = 0; i < s->width; ++i)
            r += (s->encoded_data[0][i / 8] >> (i % 8)) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        // Some of zint's tables keep a trailing space after the stop: a symbol ends with its bar.
        while (r.endsWith(QLatin1Char('0')))
            r.chop(1);
    }
    ZBarcode_Delete(s);
    return r;
}

} // namespace bctest
