#include "PrecargaGestores.h"

#include "platform/Memory.h"
#include "platform/MsgBox.h"

#include <QFile>

#include <sys/stat.h>

#include <system_error>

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

// The same text items, in the same order.
bool mismosTextos(const kv::Collection& a, const kv::Collection& b)
{
    if (a.count() != b.count())
        return false;
    for (int i = 1; i <= a.count(); ++i)
        if (a.text(i) != b.text(i))
            return false;
    return true;
}

} // namespace

PrecargaGestores::PrecargaGestores(QString p_strBDLectura)
    : m_strBDLectura(std::move(p_strBDLectura))
    , m_identidad(identidad(m_strBDLectura))
{
    if (m_identidad.isEmpty())
        return;
    try {
        m_hiloLectura = std::thread([this] { cargarLectura(); });
        m_hiloResto = std::thread([this] { cargarResto(); });
    } catch (const std::system_error&) {
        // Without both threads nothing is taken: the steps load in the open.
    }
}

PrecargaGestores::~PrecargaGestores()
{
    if (m_hiloLectura.joinable())
        m_hiloLectura.join();
    if (m_hiloResto.joinable())
        m_hiloResto.join();
}

void PrecargaGestores::cargarLectura()
{
    // This thread's heap holds the managers for the whole run: taken in large pages at once.
    platform::reserveHeapInLargePages(std::size_t(8) << 20);
    // A box would be the sign of a failure: the step shows it again when it loads in the open.
    platform::CajasSilenciadas silencio;
    try {
        auto bdLectura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
        if (!bdLectura->booConectar(m_strBDLectura, false, true))
            return;
        auto objetos = std::make_shared<gobj::clsgestorObjetos>();
        if (!objetos->booCargarGestorObjetos(bdLectura->Dtb(), QStringLiteral("OBJETOS")))
            return;
        auto listas = kv::Collection::create();
        if (!booCargarListas(*bdLectura, *listas))
            return;
        auto sql = std::make_shared<gsql::clsGestorConexSQL>();
        if (!sql->booCargarConexiones(*bdLectura))
            return;
        if (silencio.pedidas() > 0)
            return;
        m_gestores.bdLectura = std::move(bdLectura);
        m_gestores.objetos = std::move(objetos);
        m_gestores.listas = std::move(listas);
        m_gestores.sql = std::move(sql);
        m_booCargadosLectura = true;
    } catch (...) {
        // Loaded again in the open, where the error is reported.
    }
}

void PrecargaGestores::cargarResto()
{
    platform::reserveHeapInLargePages(std::size_t(8) << 20);
    platform::CajasSilenciadas silencio;
    try {
        auto mensajes = std::make_shared<gmen::clsGestorMensajes>();
        if (!mensajes->booInicializar(m_strBDLectura, QStringLiteral("CON"), QStringLiteral("CON")))
            return;
        auto errores = nuevoGestorErrores(m_strBDLectura);
        if (!errores->booInicializar())
            return;
        // The formats and screens read the same file over a connection of this thread, closed
        // when they are loaded: what they keep are rows, not the connection.
        gbd::clsInterfazAlmacDAO36 lectura;
        if (!lectura.booConectar(m_strBDLectura, false, true))
            return;
        auto ficheros = std::make_shared<gfic::clsProcesadorFicheros>();
        if (!ficheros->booFormatos_Cargar(lectura.Dtb(), QStringLiteral("MI_FORMATO_ENTRADA")))
            return;
        auto pantallas = std::make_shared<roza::clsGestorPantallas>();
        if (!pantallas->booCargarGestorPantallas(lectura))
            return;
        if (silencio.pedidas() > 0)
            return;
        m_gestores.mensajes = std::move(mensajes);
        m_gestores.errores = std::move(errores);
        m_gestores.ficheros = std::move(ficheros);
        m_gestores.pantallas = std::move(pantallas);
        m_booCargadosResto = true;
    } catch (...) {
    }
}

std::optional<PrecargaGestores::Gestores> PrecargaGestores::tomar()
{
    if (m_hiloLectura.joinable())
        m_hiloLectura.join();
    if (m_hiloResto.joinable())
        m_hiloResto.join();
    if (!m_booCargadosLectura || !m_booCargadosResto || identidad(m_strBDLectura) != m_identidad)
        return std::nullopt;
    m_booCargadosLectura = m_booCargadosResto = false;
    return std::exchange(m_gestores, Gestores {});
}

bool PrecargaGestores::booPantallasEquivalentes(const roza::clsGestorPantallas& p_actual,
                                                const roza::clsGestorPantallas& p_cargado)
{
    if (!p_actual.Formatos()->isEmpty() || !p_actual.Interfaces()->isEmpty() || !p_actual.Definiciones()->isEmpty())
        return false;
    using Lista = const kv::CollectionPtr& (roza::clsGestorPantallas::*)() const;
    constexpr Lista kConsulta[] = {
        &roza::clsGestorPantallas::Formatos_Campos, &roza::clsGestorPantallas::Formatos_Tablas,
        &roza::clsGestorPantallas::Formatos_CamposOrdenacion, &roza::clsGestorPantallas::Interfaces_Campos,
        &roza::clsGestorPantallas::Interfaces_Tablas, &roza::clsGestorPantallas::Interfaces_CamposOrdenacion,
        &roza::clsGestorPantallas::Definiciones_Campos, &roza::clsGestorPantallas::Definiciones_Tablas,
        &roza::clsGestorPantallas::Definiciones_CamposOrdenacion,
    };
    for (Lista lista : kConsulta)
        if (!mismosTextos(*(p_actual.*lista)(), *(p_cargado.*lista)()))
            return false;
    return true;
}

} // namespace tercio
