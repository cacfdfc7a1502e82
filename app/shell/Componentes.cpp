#include "Componentes.h"

#include "TERCIO_MAIN.h"
#include "platform/MsgBox.h"


namespace tercio {

VersionPrograma versionPrograma()
{
    VersionPrograma v;
    v.major = TERCIO_VERSION_MAJOR;
    v.minor = TERCIO_VERSION_MINOR;
    v.revision = TERCIO_REVISION;
    return v;
}

Componentes& componentes()
{
    static Componentes c;
    return c;
}

void AvisarNoDisponible(const QString& p_strTitulo, const QString& p_strIdioma)
{
    QString texto = strObtenerMensaje(QStringLiteral("PAN"), 9500, p_strIdioma);
    if (texto.isEmpty())
        texto = QStringLiteral("Esta opción no está disponible en esta instalación del programa.");
    platform::MsgBox(texto, platform::vbInformation, p_strTitulo);
}

} // namespace tercio
