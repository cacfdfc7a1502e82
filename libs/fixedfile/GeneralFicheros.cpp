// Text fitting helpers of the engine's general module.
#include "GeneralFicheros.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

// Fits texts and numbers to fixed column widths and reads numbers out of table texts; the
// functions share no state. A negative width raises inside the try, so it ends in a box and an
// empty text.
QString strAjustarTexto(int width, const QString& text, bool cut)
{
    try {
        if (width < 0)
            throw vb::Error(vb::errInvalidCall);
        if (text.size() == width)
            return text;
        if (text.size() > width)
            return cut ? vb::Left(text, width) : text;
        return text + vb::Space(width - static_cast<int>(text.size()));
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbOKOnly, QString());
        return {};
    }
}

QString strAjustarNumero(long long number, int width)
{
    const QString digits = number == 0 ? QString() : QString::number(number);
    if (width < 0)
        return {};
    if (digits.size() > width)
        return digits.left(width);
    // With width 5, 42 becomes three blanks and "42"; 0 has no digits and gives five blanks.
    return vb::Space(width - static_cast<int>(digits.size())) + digits;
}

} // namespace gfic

#include <QRegularExpression>

namespace gfic {

bool booTextoNumerico(const QString& text, double& valor)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = vb::Trim(text);
    // "12." and ",5" pass, while "1.234,5" and a lone sign do not; on this exit valor keeps its
    // old value.
    if (!re.match(t).hasMatch())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

} // namespace gfic
