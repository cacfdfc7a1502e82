// Shared box helpers of the print engine.
#include "GIIX.h"

#include "core/Error.h"
#include "platform/MsgBox.h"

namespace giix {

int MsgBoxGIIX(const QString& texto, int estilo)
{
    return platform::MsgBox(texto, estilo, strTituloLibreria());
}

bool booPaso(const QString& titulo, const std::function<void()>& cuerpo, const QString& sufijo)
{
    try {
        cuerpo();
        return true;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        platform::MsgBox(e.description() + sufijo, platform::vbInformation, titulo);
        return false;
    }
}

QString strErrorActual()
{
    return vb::toError(std::current_exception()).description();
}

void MostrarErrorActual(const QString& titulo)
{
    platform::MsgBox(strErrorActual(), platform::vbInformation, titulo);
}

} // namespace giix
