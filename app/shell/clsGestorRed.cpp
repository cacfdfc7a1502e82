// The network manager: configuration, user slot, connections and release.
#include "clsGestorRed.h"

#include "FicheroUsuario.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>

namespace tercio {

namespace {

const QString kSeccionRed = QStringLiteral("Configuracion Red");
constexpr int kMaxUsuarios = 9999;

} // namespace

clsGestorRed::clsGestorRed(const QString& p_strCarpetaPrograma)
{
    const QString carpeta =
        p_strCarpetaPrograma.isEmpty() ? platform::folder(platform::Folder::Data) : p_strCarpetaPrograma;
    m_strCarpetaUsuarios = kun::strComponerRuta(carpeta, QStringLiteral("_Usuarios"));
    LeerConfiguracion(carpeta);
}

clsGestorRed::~clsGestorRed()
{
    Desconectar();
    const QString ruta =
        m_strUsuario.isEmpty() ? QString() : kun::strComponerRuta(m_strCarpetaUsuarios, m_strUsuario);
    red::LiberarFicheroUsuario(m_intFicheroUsuario, ruta);
    m_intFicheroUsuario = -1;
    m_strUsuario.clear();
}

QString clsGestorRed::strNombreFicheroUsuario(int p_intNumero)
{
    return QStringLiteral("Usuario_%1.TXT").arg(p_intNumero, 4, 10, QLatin1Char('0'));
}

bool clsGestorRed::booNombreFicheroUsuario(const QString& p_strNombre)
{
    static const QRegularExpression patron(QStringLiteral("^Usuario_([0-9]{4})\\.TXT$"));
    const QRegularExpressionMatch m = patron.match(p_strNombre);
    if (!m.hasMatch())
        return false;
    const int numero = m.captured(1).toInt();
    return numero >= 1 && numero <= kMaxUsuarios;
}

void clsGestorRed::LeerConfiguracion(const QString& p_strCarpetaPrograma)
{
    auto ficheros = kv::Collection::create();
    if (!kun::booObtenerListaArchivos(p_strCarpetaPrograma, QStringLiteral("*.INI"), ficheros.get(), false, 0, true))
        return;
    for (int i = 1; i <= ficheros->count(); ++i) {
        const kv::Variant ruta(kun::strComponerRuta(p_strCarpetaPrograma, ficheros->text(i)));
        const QString habilitado =
            vb::UCase(vb::Trim(kun::strLeerINI(ruta, kSeccionRed, QStringLiteral("Habilitado"), QString())));
        if (habilitado != QStringLiteral("SI") && habilitado != QStringLiteral("NO"))
            continue;
        const QString usuarios = kun::strLeerINI(ruta, kSeccionRed, QStringLiteral("Carpeta Usuarios"), QString());
        m_booHabilitado = habilitado == QStringLiteral("SI");
        if (!usuarios.isEmpty())
            m_strCarpetaUsuarios = kun::strRutaLocal(usuarios);
        m_strFicheroConfiguracion = ruta.toString();
        return;
    }
}

bool clsGestorRed::booActivo() const
{
    return !m_booHabilitado || m_intFicheroUsuario != -1;
}

bool clsGestorRed::booConectado() const
{
    return !m_booHabilitado || (m_dbRed && m_dbRed->isOpen());
}

bool clsGestorRed::booInicializar(QString& p_strCarpetaUsuarios)
{
    p_strCarpetaUsuarios = vb::Trim(p_strCarpetaUsuarios);
    if (!p_strCarpetaUsuarios.isEmpty())
        m_strCarpetaUsuarios = kun::strRutaLocal(p_strCarpetaUsuarios);
    kun::CrearCarpeta(m_strCarpetaUsuarios);
    if (!booCrearUsuario())
        return false;
    return booActivo();
}

bool clsGestorRed::booCrearUsuario()
{
    if (!m_booHabilitado) {
        platform::MsgBox(QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\n"
                                        "Comprobar configuración en: '")
                             + m_strFicheroConfiguracion + QStringLiteral("'."),
            platform::vbExclamation, strTituloAdministracion());
        return true;
    }
    bool tomado = false;
    vb::Trap trap(QStringLiteral("Crear Usuario"));
    trap.step([&] {
        // A folder that cannot be reached makes every slot fail: no need to try them all.
        if (!kun::booExisteCarpeta(m_strCarpetaUsuarios))
            return;
        for (int numero = 1; numero <= kMaxUsuarios && !tomado; ++numero) {
            const QString nombre = strNombreFicheroUsuario(numero);
            const int fd = red::intTomarFicheroUsuario(kun::strComponerRuta(m_strCarpetaUsuarios, nombre));
            if (fd < 0)
                continue;
            m_intFicheroUsuario = fd;
            m_strUsuario = nombre;
            tomado = true;
        }
    });
    return tomado && trap.ok();
}

bool clsGestorRed::booConectarAccesoCompartido()
{
    // An open connection goes back to shared in place: closing it first would let another copy
    // take the file exclusively in between and leave this one without a connection.
    if (m_booHabilitado && booActivo() && m_dbRed && m_dbRed->isOpen() && m_dbRed->changeHold(false)) {
        EliminarBloqueosUsuario(m_strUsuario);
        return true;
    }
    return booConectar(false);
}

bool clsGestorRed::booConectarAccesoExclusivo()
{
    // A shared connection is made exclusive in place: while it is asked for, this copy keeps its
    // hold of the file, so a refusal leaves it connected with its lock rows, and no other copy can
    // be granted the exclusive access in the meantime.
    if (m_booHabilitado && booActivo() && m_dbRed && m_dbRed->isOpen()) {
        if (!m_dbRed->changeHold(true))
            return false;
        // Nobody else can be connected during an exclusive connection: every row is stale.
        EliminarBloqueosUsuario(QString());
        return true;
    }
    if (booConectar(true))
        return true;
    // Refused: this copy goes on as it was, its lock rows kept (they stayed in the table, so no
    // other copy could take what it holds meanwhile).
    (void)booConectar(false, true);
    return false;
}

bool clsGestorRed::booConectar(bool p_booExclusivo, bool p_booConservarBloqueos)
{
    if (!m_booHabilitado)
        return true;
    if (!booActivo()) {
        platform::MsgBox(QStringLiteral("No se puede conectar si el usuario no está dado de alta."),
            platform::vbInformation);
        return false;
    }
    // An exclusive request keeps this copy's rows until it is granted: a refusal must not free
    // what this copy still holds.
    if (p_booExclusivo)
        CerrarConexion();
    else
        Desconectar();
    if (m_strBD_RED.isEmpty()) {
        platform::MsgBox(
            QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"),
            platform::vbOKOnly);
        Desconectar();
        return false;
    }
    try {
        m_dbRed = dao::Database::open(m_strBD_RED, p_booExclusivo, false);
        // Nobody else can be connected during an exclusive connection: every row is stale.
        if (!p_booConservarBloqueos)
            EliminarBloqueosUsuario(p_booExclusivo ? QString() : m_strUsuario);
        return true;
    } catch (const std::exception&) {
        Desconectar();
        return false;
    }
}

void clsGestorRed::Desconectar()
{
    try {
        Desbloquear(QString(), QString());
    } catch (const std::exception&) {
        // Disconnecting never fails for the caller.
    }
    CerrarConexion();
}

void clsGestorRed::CerrarConexion()
{
    try {
        if (m_dbRed)
            m_dbRed->close();
    } catch (const std::exception&) {
        // Closing never fails for the caller.
    }
    m_dbRed.reset();
}

} // namespace tercio
