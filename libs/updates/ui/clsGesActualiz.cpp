#include "clsGesActualiz.h"

#include "KUN_FINI.h"
#include "MostrarModal.h"
#include "TablaGESACTS.h"
#include "core/Error.h"
#include "core/vb.h"
#include "frmAviso.h"

#include <QDateTime>

namespace gdll {

namespace {

const QString kSeccion = QStringLiteral("Actualizacion");

template <class Body> void silencioso(Body&& body)
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace

void clsGesActualiz::CargarParametrosINI(const QString& p_strINI)
{
    const kv::Variant ini(p_strINI);
    const QDateTime ahora = QDateTime::currentDateTime();
    silencioso([&] {
        booAutomat
            = vb::UCase(vb::Trim(kun::strLeerINI(ini, kSeccion, QStringLiteral("Automatica"), QStringLiteral("N"))))
            == QLatin1String("S");
    });
    silencioso([&] {
        lngPeriodo = vb::CLng(vb::Val(kun::strLeerINI(ini, kSeccion, QStringLiteral("Periodo"), QStringLiteral("0"))));
    });
    silencioso([&] {
        strUltimaF = kun::strLeerINI(
            ini, kSeccion, QStringLiteral("FechaUltimaComprobacion"), ahora.toString(QStringLiteral("dd/MM/yyyy")));
    });
    silencioso([&] {
        strUltimaH = kun::strLeerINI(
            ini, kSeccion, QStringLiteral("HoraUltimaComprobacion"), ahora.toString(QStringLiteral("HH:mm:ss")));
    });
}

void clsGesActualiz::GuardarParametrosINI(const QString& p_strINI)
{
    silencioso([&] {
        kun::EscribirINI(
            p_strINI, kSeccion, QStringLiteral("Automatica"), booAutomat ? QStringLiteral("S") : QStringLiteral("N"));
    });
    silencioso([&] { kun::EscribirINI(p_strINI, kSeccion, QStringLiteral("Periodo"), QString::number(lngPeriodo)); });
    silencioso([&] { kun::EscribirINI(p_strINI, kSeccion, QStringLiteral("FechaUltimaComprobacion"), strUltimaF); });
    silencioso([&] { kun::EscribirINI(p_strINI, kSeccion, QStringLiteral("HoraUltimaComprobacion"), strUltimaH); });
}

void clsGesActualiz::CargarMensajes(clsGesMsgDll& p_objGesMsg)
{
    vb::Trap t(QStringLiteral("CargarMensajes"));
    t.step([&] { CargarMensajesGESACTS(p_objGesMsg); });
}

} // namespace gdll

namespace gdll {

namespace {
const QString kGesAct = QStringLiteral("GesAct");
} // namespace

bool clsGesActualiz::booBusquedaPendiente(const QDate& p_hoy) const
{
    const QDate ultima = QDate::fromString(vb::Trim(strUltimaF), QStringLiteral("dd/MM/yyyy"));
    if (!ultima.isValid() || lngPeriodo <= 0)
        return true;
    return qAbs(ultima.daysTo(p_hoy)) >= lngPeriodo;
}

std::unique_ptr<F_ZEL_FTP> clsGesActualiz::InicializarAsistente(bool p_booPruebas, const QString& p_strIdioma,
    const QString& p_strArchivoINI, qint32 p_lngAppMajor, qint32 p_lngAppMinor, qint32 p_lngAppRevision,
    const QString& p_strCarpetaTrabajo)
{
    vb::Trap t(QStringLiteral("objFormFTP"));
    std::unique_ptr<F_ZEL_FTP> asistente;
    t.step([&] {
        m_objGesMsg = std::make_shared<clsGesMsgDll>();
        m_objGesMsg->strIdioma = p_strIdioma;
        CargarMensajes(*m_objGesMsg);
    });
    t.step([&] { CargarParametrosINI(p_strArchivoINI); });
    t.step([&] {
        const kv::Variant ini(p_strArchivoINI);
        asistente = std::make_unique<F_ZEL_FTP>(ventanaPropietaria());
        asistente->strArchivoINI = p_strArchivoINI;
        asistente->lngAppMajor = p_lngAppMajor;
        asistente->lngAppMinor = p_lngAppMinor;
        asistente->lngAppRevision = p_lngAppRevision;
        asistente->strCarpetaTrabajo = p_strCarpetaTrabajo;
        asistente->strArchivoActualizaciones = kun::strLeerINI(ini, kGesAct, QStringLiteral("Archivo"), QString());
        asistente->strServidorOficial = kun::strLeerINI(ini, kGesAct, QStringLiteral("ServidorOficial"), QString());
        asistente->strServidorPruebas = kun::strLeerINI(ini, kGesAct, QStringLiteral("ServidorPruebas"), QString());
        asistente->strInstalador = kun::strLeerINI(ini, kGesAct, QStringLiteral("Instalador"), QString());
        asistente->booLogActivado = true;
        asistente->booPruebas = p_booPruebas;
        asistente->objGesMsg = m_objGesMsg;
        asistente->objGesActualiz = this;
    });
    return asistente;
}

void clsGesActualiz::GestionarActualizaciones(bool p_booPruebas, const QString& p_strIdioma,
    const QString& p_strArchivoINI, qint32 p_lngAppMajor, qint32 p_lngAppMinor, qint32 p_lngAppRevision,
    const QString& p_strCarpetaTrabajo, bool& p_booTerminarAplicacion, bool& p_booLanzarCopiaSeguridad)
{
    vb::Trap t(QStringLiteral("GestionarActualizaciones"));
    p_booTerminarAplicacion = false;
    std::unique_ptr<F_ZEL_FTP> asistente;
    t.step([&] {
        asistente = InicializarAsistente(p_booPruebas, p_strIdioma, p_strArchivoINI, p_lngAppMajor, p_lngAppMinor,
            p_lngAppRevision, p_strCarpetaTrabajo);
    });
    t.step([&] {
        if (asistente)
            fnMostrarModal()(*asistente);
    });
    t.step([&] {
        if (!asistente)
            return;
        p_booTerminarAplicacion = asistente->booTerminarAplicacion();
        p_booLanzarCopiaSeguridad = asistente->booLanzarCopiaSeguridad();
    });
}

void clsGesActualiz::ComprobarActualizaciones(bool p_booPruebas, const QString& p_strIdioma,
    const QString& p_strArchivoINI, qint32 p_lngAppMajor, qint32 p_lngAppMinor, qint32 p_lngAppRevision,
    const QString& p_strCarpetaTrabajo, bool& p_booHayNuevaVersion, QString& p_strMensajeVersion)
{
    vb::Trap t(QStringLiteral("ComprobarActualizaciones"));
    p_booHayNuevaVersion = false;
    p_strMensajeVersion.clear();
    t.step([&] { CargarParametrosINI(p_strArchivoINI); });
    if (!booAutomat)
        return;
    bool buscar = false;
    {
        // A failure while testing the date leaves the search not due.
        vb::Trap fecha(QStringLiteral("ComprobarActualizaciones"));
        fecha.step([&] { buscar = booBusquedaPendiente(QDate::currentDate()); });
    }
    if (!buscar)
        return;
    std::unique_ptr<F_ZEL_FTP> asistente;
    t.step([&] {
        asistente = InicializarAsistente(p_booPruebas, p_strIdioma, p_strArchivoINI, p_lngAppMajor, p_lngAppMinor,
            p_lngAppRevision, p_strCarpetaTrabajo);
    });
    t.step([&] {
        const QString marca = vb::UCase(vb::Trim(
            kun::strLeerINI(kv::Variant(p_strArchivoINI), kSeccion, QStringLiteral("CheckAuto"), QStringLiteral("S"))));
        if (marca == QLatin1String("N")) {
            int opcion = 1;
            try {
                frmAviso aviso(ventanaPropietaria());
                aviso.objGesMsg = m_objGesMsg;
                fnMostrarModal()(aviso);
                opcion = aviso.intOpcion;
            } catch (...) {
                opcion = 1;
            }
            if (opcion == 1) {
                booAutomat = false;
                kun::EscribirINI(p_strArchivoINI, kSeccion, QStringLiteral("Automatica"), QStringLiteral("N"));
                buscar = false;
            }
        } else {
            kun::EscribirINI(p_strArchivoINI, kSeccion, QStringLiteral("CheckAuto"), QStringLiteral("N"));
        }
    });
    if (!buscar || !asistente)
        return;
    t.step([&] {
        asistente->ProcesoBusqueda(true, p_booHayNuevaVersion, p_strMensajeVersion);
        p_strMensajeVersion
            = m_objGesMsg->strMensaje(62, QStringLiteral("Tiene disponible una nueva versión de la aplicación"))
            + QStringLiteral("\r\n\r\n") + p_strMensajeVersion + QStringLiteral("\r\n\r\n")
            + m_objGesMsg->strMensaje(
                63, QStringLiteral("¿Desea acceder al módulo de búsqueda y descarga de actualizaciones?"));
        kun::EscribirINI(p_strArchivoINI, kSeccion, QStringLiteral("CheckAuto"), QStringLiteral("S"));
    });
}

} // namespace gdll
