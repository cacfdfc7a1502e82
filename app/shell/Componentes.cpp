/*
 * Keeps the single table of factories through which the main program reaches its component
 * libraries, and reports what is absent from it. componentes() gives out the table by reference,
 * an installer fills its members, and ComponentesSinInstalar() reads the same table to name those
 * still empty.
 */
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
    // Built on the first call, so an installer can run before anything else has used the table;
    // every caller then shares this one object.
    static Componentes c;
    return c;
}

QStringList ComponentesSinInstalar()
{
    const Componentes& c = componentes();
    QStringList faltan;
    // An empty std::function converts to false and its name is noted. The calls are written by
    // hand, so a new member of Componentes needs its own line here, in declaration order.
    const auto anotar = [&faltan](bool instalado, const char* nombre) {
        if (!instalado)
            faltan << QString::fromLatin1(nombre);
    };
    anotar(bool(c.crearGesActualiz), "crearGesActualiz");
    anotar(bool(c.gestionarParametros), "gestionarParametros");
    anotar(bool(c.gestionarArchivoCIN), "gestionarArchivoCIN");
    anotar(bool(c.crearGestorCopiaSeguridad), "crearGestorCopiaSeguridad");
    anotar(bool(c.crearGesImportacion), "crearGesImportacion");
    anotar(bool(c.crearGesPresentacion), "crearGesPresentacion");
    anotar(bool(c.crearVisor), "crearVisor");
    anotar(bool(c.crearConsulta), "crearConsulta");
    anotar(bool(c.mostrarAyuda), "mostrarAyuda");
    anotar(bool(c.mostrarDocumentoAnexo), "mostrarDocumentoAnexo");
    anotar(bool(c.crearVentanaLista), "crearVentanaLista");
    anotar(bool(c.escogerDeclarado), "escogerDeclarado");
    anotar(bool(c.crearModNifPrivada), "crearModNifPrivada");
    anotar(bool(c.crearDocumentoAdjunto), "crearDocumentoAdjunto");
    return faltan;
}

void AvisarNoDisponible(const QString& p_strTitulo, const QString& p_strIdioma)
{
    QString texto = strObtenerMensaje(QStringLiteral("PAN"), 9500, p_strIdioma);
    // A missing message text must not give an empty box.
    if (texto.isEmpty())
        texto = QStringLiteral("Esta opción no está disponible en esta instalación del programa.");
    platform::MsgBox(texto, platform::vbInformation, p_strTitulo);
}

} // namespace tercio
