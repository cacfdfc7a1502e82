#include "clsGesActualiz.h"

#include "KUN_FINI.h"
#include "TablaGESACTS.h"
#include "core/Error.h"
#include "core/vb.h"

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
