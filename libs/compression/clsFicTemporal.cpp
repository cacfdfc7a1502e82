// The temporary folder and new, uniquely named empty files in it.
#include "clsFicTemporal.h"

#include "KUN_FIC.h"

namespace gdll {

QString clsFicTemporal::strGetTempPath() const
{
    return kun::strDirectorioTemporal();
}

QString clsFicTemporal::strCrear() const
{
    return kun::strNuevoFicheroTemporal(QStringLiteral("ZEL"));
}

} // namespace gdll
