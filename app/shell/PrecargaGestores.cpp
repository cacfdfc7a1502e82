#include "PrecargaGestores.h"

#include "platform/Memory.h"
#include "platform/MsgBox.h"

#include <QFile>

#include <sys/stat.h>

namespace tercio {

namespace {

// The file as found on disk: device, inode, size and modification time ("" when it is missing).
// A copy over it or a replacement changes it.
QByteArray identidad(const QString& ruta)
{
    struct stat st {};
    if (::stat(QFile::encodeName(ruta).constData(), &st) != 0)
        return {};
    return QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ':' + QByteArray::number(static_cast<qulonglong>(st.st_ino))
        + ':' + QByteArray::number(static_cast<qlonglong>(st.st_size)) + ':'
        + QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(static_cast<qlonglong>(st.st_mtim.tv_nsec));
}

} // namespace

PrecargaGestores::PrecargaGestores(QString p_strBDLectura)
    : m_strBDLectura(std::move(p_strBDLectura))
    , m_hilo([this] { cargar(); })
{
}

PrecargaGestores::~PrecargaGestores()
{
    if (m_hilo.joinable())
        m_hilo.join();
}

void PrecargaGestores::cargar()
{
    // This thread's heap holds the managers for the whole run: taken in large pages at once.
    platform::reserveHeapInLargePages(std::size_t(8) << 20);
    // A box would be the sign of a failure: the step shows it again when it loads in the open.
    platform::CajasSilenciadas silencio;
    try {
        m_identidad = identidad(m_strBDLectura);
        if (m_identidad.isEmpty())
            return;
        Gestores g;
        g.bdLectura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
        if (!g.bdLectura->booConectar(m_strBDLectura, false, true))
            return;
        g.mensajes = std::make_shared<gmen::clsGestorMensajes>();
        if (!g.mensajes->booInicializar(m_strBDLectura, QStringLiteral("CON"), QStringLiteral("CON")))
            return;
        g.objetos = std::make_shared<gobj::clsgestorObjetos>();
        if (!g.objetos->booCargarGestorObjetos(g.bdLectura->Dtb(), QStringLiteral("OBJETOS")))
            return;
        g.listas = kv::Collection::create();
        if (!booCargarListas(*g.bdLectura, *g.listas))
            return;
        g.errores = nuevoGestorErrores(m_strBDLectura);
        if (!g.errores->booInicializar())
            return;
        g.sql = std::make_shared<gsql::clsGestorConexSQL>();
        if (!g.sql->booCargarConexiones(*g.bdLectura))
            return;
        g.ficheros = std::make_shared<gfic::clsProcesadorFicheros>();
        if (!g.ficheros->booFormatos_Cargar(g.bdLectura->Dtb(), QStringLiteral("MI_FORMATO_ENTRADA")))
            return;
        if (silencio.pedidas() > 0)
            return;
        m_gestores = std::move(g);
        m_booCargados = true;
    } catch (...) {
        // Loaded again in the open, where the error is reported.
    }
}

std::optional<PrecargaGestores::Gestores> PrecargaGestores::tomar()
{
    if (m_hilo.joinable())
        m_hilo.join();
    if (!m_booCargados || identidad(m_strBDLectura) != m_identidad)
        return std::nullopt;
    m_booCargados = false;
    return std::exchange(m_gestores, Gestores {});
}

} // namespace tercio
