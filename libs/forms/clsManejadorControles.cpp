// clsManejadorControles: proportional layout, remembered values, enabled states and tags.
#include "clsManejadorControles.h"

#include "Controles.h"
#include "KUN_FINI.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace forms {

using kv::Collection;
using kv::CollectionPtr;
using kv::Variant;
using platform::MsgBox;

namespace {

const QString OBJ1 = QStringLiteral("OBJ1");
const QString OBJ2 = QStringLiteral("OBJ2");

// The control's array index, -1 when it is not part of a control array.
std::int32_t indiceDe(QObject* control)
{
    try {
        return roza::LeerPropiedad(control, QStringLiteral("Index")).toLong();
    } catch (const vb::Error&) {
        return -1;
    }
}

QObject* buscarControl(QWidget* ventana, const QString& nombre, std::int32_t indice)
{
    return roza::ObtenerControl(ventana, nombre, indice < 0 ? -1 : indice);
}

QString textoControl(const QObject* control)
{
    return vb::CStr(roza::LeerPropiedad(control, roza::strPropiedadPorDefecto(control).isEmpty()
                                                     ? QStringLiteral("Value")
                                                     : roza::strPropiedadPorDefecto(control)));
}

void asignarValorControl(QObject* control, const QString& valor)
{
    const QString p = roza::strPropiedadPorDefecto(control);
    roza::AsignarPropiedad(control, p.isEmpty() ? QStringLiteral("Value") : p, valor);
}

} // namespace

clsManejadorControles::clsManejadorControles()
{
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    strFicheroConfiguracion = platform::folder(platform::Folder::Data) + QLatin1Char('/') + programa
        + QStringLiteral(".INI");

    const QString vacio;
    QString campo;
    const QString sin = QStringLiteral("SIN_DEFINIR");
    auto prop = [&](const QString& objeto, const char* nombre, const QString& tipo, bool obligatorio,
                    const QString& defecto, const char* descripcion) {
        campo.clear();
        (void)m_objetos.booAgregarPropiedad(objeto, QString::fromLatin1(nombre), QString::fromUtf8(descripcion), tipo,
                                            obligatorio, defecto, campo, sin);
    };
    const QString STR = m_objetos.strTipoString();
    const QString LNG = m_objetos.strTipoLong();
    const QString BOO = m_objetos.strTipoBoolean();

    (void)m_objetos.booAgregarObjeto(
        OBJ1, QStringLiteral("Control que cuando cambia de tamaño el fomulario se adapta al nuevo tamaño."), vacio);
    prop(OBJ1, "strNombre", STR, true, vacio, "Propiedad Name del control");
    prop(OBJ1, "lngIndex", LNG, false, QStringLiteral("-1"), "Propiedad Index del control");
    prop(OBJ1, "lngLeft", LNG, true, QStringLiteral("0"), "Propiedad Left del control");
    prop(OBJ1, "lngTop", LNG, true, QStringLiteral("0"), "Propiedad Top del control");
    prop(OBJ1, "lngWidth", LNG, true, QStringLiteral("0"), "Propiedad Width del control");
    prop(OBJ1, "lngHeight", LNG, true, QStringLiteral("0"), "Propiedad Height del control");
    prop(OBJ1, "booControlAncho", BOO, false, vacio, "Indica si vamos a controlar la anchura del control");
    prop(OBJ1, "booControlAlto", BOO, false, vacio, "Indica si vamos a controlar la altura del control");
    prop(OBJ1, "booControlHorizontal", BOO, false, vacio,
         "Indica si vamos a controlar la posición horizontal del control");
    prop(OBJ1, "booControlVertical", BOO, false, vacio, "Indica si vamos a controlar la posición vertical del control");
    prop(OBJ1, "lngProporcionAncho", LNG, false, QStringLiteral("1"), "Indica la proporción del control de anchura.");
    prop(OBJ1, "lngProporcionAlto", LNG, false, QStringLiteral("1"), "Indica la proporción del control de altura.");

    (void)m_objetos.booAgregarObjeto(OBJ2, QStringLiteral("Control cuyo valor se guarda/recupera automáticamente"),
                                     vacio);
    prop(OBJ2, "strNombre", STR, true, vacio, "Propiedad Name del Control");
    prop(OBJ2, "lngIndex", LNG, true, vacio, "Propiedad Index del Control");
    prop(OBJ2, "strSECCION", STR, true, vacio, "Nombre de la sección donde se guarda.");
    prop(OBJ2, "strVARIABLE", STR, true, vacio, "Nombre de la variable donde se guarda.");
    prop(OBJ2, "strVDEFECTO", STR, true, vacio, "Valor por defecto para el control.");
}

// ---- Initialisation ----------------------------------------------------------------------------

void clsManejadorControles::InicializarFormularioNormal(QWidget* ventana)
{
    if (roza::booEsHijaMdi(ventana)) {
        MsgBox(QStringLiteral(
            "Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild"));
        return;
    }
    m_anchoInicial = ventana->width();
    m_altoInicial = ventana->height();
}

void clsManejadorControles::InicializarFormularioMdiChild(QWidget* ventana, std::int32_t ancho, std::int32_t alto)
{
    if (!roza::booEsHijaMdi(ventana)) {
        MsgBox(QStringLiteral("Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                              "InicializarFormularioNormal"));
        return;
    }
    m_anchoInicial = ancho;
    m_altoInicial = alto;
}

bool clsManejadorControles::booInicializado()
{
    if (m_anchoInicial >= 0 && m_altoInicial >= 0)
        return true;
    MsgBox(QStringLiteral("No ha inicializado todavía el control"), platform::vbInformation,
           QStringLiteral("Desarrollo"));
    return false;
}

// ---- Proportional layout -----------------------------------------------------------------------

void clsManejadorControles::AsignarControlAdaptable(QObject* control, bool booAncho, bool booAlto,
                                                    bool booHorizontal, bool booVertical,
                                                    std::int32_t lngProporcionAncho, std::int32_t lngProporcionAlto)
{
    if (!booInicializado())
        return;
    auto r = Collection::create();
    if (!m_objetos.booCrearObjeto(OBJ1, *r))
        return;
    vb::Trap(QStringLiteral("Asignar Control Adaptable")).step([&] {
        auto geometria = [&](const char* p) { return roza::LeerPropiedad(control, QString::fromLatin1(p)).toLong(); };
        m_objetos.strValor(*r, OBJ1, QStringLiteral("strNombre"), roza::strNombreControl(control));
        m_objetos.lngValor(*r, OBJ1, QStringLiteral("lngIndex"), indiceDe(control));
        m_objetos.lngValor(*r, OBJ1, QStringLiteral("lngHeight"), geometria("Height"));
        m_objetos.lngValor(*r, OBJ1, QStringLiteral("lngWidth"), geometria("Width"));
        m_objetos.lngValor(*r, OBJ1, QStringLiteral("lngLeft"), geometria("Left"));
        m_objetos.lngValor(*r, OBJ1, QStringLiteral("lngTop"), geometria("Top"));
    });
    m_objetos.booValor(*r, OBJ1, QStringLiteral("booControlAncho"), booAncho);
    m_objetos.booValor(*r, OBJ1, QStringLiteral("booControlAlto"), booAlto);
    m_objetos.booValor(*r, OBJ1, QStringLiteral("booControlHorizontal"), booHorizontal);
    m_objetos.booValor(*r, OBJ1, QStringLiteral("booControlVertical"), booVertical);
    m_objetos.lngValor(*r, OBJ1, QStringLiteral("lngProporcionAncho"), lngProporcionAncho);
    m_objetos.lngValor(*r, OBJ1, QStringLiteral("lngProporcionAlto"), lngProporcionAlto);
    m_adaptables.add(r);
}

void clsManejadorControles::Resize(QWidget* ventana)
{
    if (m_adaptables.isEmpty())
        return;
    if (!booInicializado())
        return;
    const QString titulo = QStringLiteral("Resize Control");
    std::int32_t dAncho = 0;
    std::int32_t dAlto = 0;
    vb::Trap(titulo).quiet([&] { dAncho = vb::CLng(static_cast<double>(ventana->width()) - m_anchoInicial); });
    vb::Trap(titulo).quiet([&] { dAlto = vb::CLng(static_cast<double>(ventana->height()) - m_altoInicial); });

    for (const Variant& item : m_adaptables) {
        const Collection& r = *item.toObjectAs<Collection>();
        const QString nombre = m_objetos.strValor(r, OBJ1, QStringLiteral("strNombre"));
        const std::int32_t indice = m_objetos.lngValor(r, OBJ1, QStringLiteral("lngIndex"));
        QObject* control = nullptr;
        if (!vb::Trap(titulo).step([&] { control = buscarControl(ventana, nombre, indice); })) {
            MsgBox(QStringLiteral("No se pudo recuperar el control '") + nombre + QLatin1Char('\'')
                       + (indice >= 0 ? QStringLiteral(" de índice '") + QString::number(indice) + QLatin1Char('\'')
                                      : QString())
                       + QLatin1Char('.'),
                   platform::vbInformation);
            continue;
        }
        const std::int32_t pAlto = m_objetos.lngValor(r, OBJ1, QStringLiteral("lngProporcionAlto"));
        const std::int32_t pAncho = m_objetos.lngValor(r, OBJ1, QStringLiteral("lngProporcionAncho"));
        // Each property from its registered value: value + change / proportion, halves to even.
        auto aplicar = [&](const char* marca, const char* registrado, const char* propiedad, std::int32_t cambio,
                           std::int32_t proporcion) {
            if (!m_objetos.booValor(r, OBJ1, QString::fromLatin1(marca)))
                return;
            const std::int32_t base = m_objetos.lngValor(r, OBJ1, QString::fromLatin1(registrado));
            vb::Trap(titulo).step([&] {
                if (proporcion == 0)
                    throw vb::Error(vb::errDivisionByZero);
                const std::int32_t valor =
                    vb::CLng(static_cast<double>(base) + static_cast<double>(cambio) / proporcion);
                if (valor > 0)
                    roza::AsignarPropiedad(control, QString::fromLatin1(propiedad), valor);
            });
        };
        aplicar("booControlAlto", "lngHeight", "Height", dAlto, pAlto);
        aplicar("booControlVertical", "lngTop", "Top", dAlto, pAlto);
        aplicar("booControlAncho", "lngWidth", "Width", dAncho, pAncho);
        aplicar("booControlHorizontal", "lngLeft", "Left", dAncho, pAncho);
    }
}

// ---- Controls with memory ----------------------------------------------------------------------

void clsManejadorControles::AsignarControlConMemoria(QObject* control, const QString& seccion, const QString& clave,
                                                     const QString& valorDefecto)
{
    const QString s = vb::Trim(seccion);
    const QString k = vb::Trim(clave);
    if (!booInicializado())
        return;
    auto r = Collection::create();
    if (!m_objetos.booCrearObjeto(OBJ2, *r))
        return;
    m_objetos.strValor(*r, OBJ2, QStringLiteral("strNombre"), roza::strNombreControl(control));
    m_objetos.lngValor(*r, OBJ2, QStringLiteral("lngIndex"), indiceDe(control));
    m_objetos.strValor(*r, OBJ2, QStringLiteral("strSECCION"), s);
    m_objetos.strValor(*r, OBJ2, QStringLiteral("strVARIABLE"), k);
    m_objetos.strValor(*r, OBJ2, QStringLiteral("strVDEFECTO"), valorDefecto);
    m_conMemoria.add(r);
}

void clsManejadorControles::CargarControlesConMemoria(QWidget* ventana, const QString& ficheroIni)
{
    const QString titulo = QStringLiteral("Cargar Controles con Memoria");
    for (const Variant& item : m_conMemoria) {
        const Collection& r = *item.toObjectAs<Collection>();
        const QString nombre = m_objetos.strValor(r, OBJ2, QStringLiteral("strNombre"));
        const std::int32_t indice = m_objetos.lngValor(r, OBJ2, QStringLiteral("lngIndex"));
        const QString valor = vb::Trim(kun::strLeerINI(ficheroIni, m_objetos.strValor(r, OBJ2, QStringLiteral("strSECCION")),
                                                       m_objetos.strValor(r, OBJ2, QStringLiteral("strVARIABLE")),
                                                       m_objetos.strValor(r, OBJ2, QStringLiteral("strVDEFECTO"))));
        vb::Trap(titulo).step([&] { asignarValorControl(buscarControl(ventana, nombre, indice), valor); });
    }
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* ventana, const QString& ficheroIni)
{
    const QString titulo = QStringLiteral("Guardar Controles con Memoria");
    for (const Variant& item : m_conMemoria) {
        const Collection& r = *item.toObjectAs<Collection>();
        const QString nombre = m_objetos.strValor(r, OBJ2, QStringLiteral("strNombre"));
        const std::int32_t indice = m_objetos.lngValor(r, OBJ2, QStringLiteral("lngIndex"));
        const QString seccion = m_objetos.strValor(r, OBJ2, QStringLiteral("strSECCION"));
        const QString clave = m_objetos.strValor(r, OBJ2, QStringLiteral("strVARIABLE"));
        QString valor = vb::Trim(
            kun::strLeerINI(ficheroIni, seccion, clave, m_objetos.strValor(r, OBJ2, QStringLiteral("strVDEFECTO"))));
        QObject* control = nullptr;
        if (!vb::Trap(titulo).step([&] { control = buscarControl(ventana, nombre, indice); }))
            continue;
        // A value that cannot be read leaves the stored one (or the default) under the key.
        vb::Trap(titulo).step([&] { valor = textoControl(control); });
        kun::EscribirINI(ficheroIni, seccion, clave, valor);
    }
}

// ---- Enabled states ----------------------------------------------------------------------------

void clsManejadorControles::GuardarEstadoControles(QWidget* ventana)
{
    vb::Trap trap(QStringLiteral("Guardar Estado Controles"));
    trap.step([&] {
        while (!m_estados.isEmpty())
            m_estados.remove(1);
    });
    trap.step([&] {
        for (QObject* control : roza::ControlesVentana(ventana)) {
            const std::int32_t indice = indiceDe(control);
            bool habilitado = false;
            try {
                habilitado = roza::LeerPropiedad(control, QStringLiteral("Enabled")).toBool();
            } catch (const vb::Error&) {
                continue;
            }
            auto r = Collection::create();
            r->add(indice >= 0 ? QString::number(indice) : QString(), QStringLiteral("INDEX"));
            r->add(roza::strNombreControl(control), QStringLiteral("NAME"));
            r->add(habilitado, QStringLiteral("ENABLED"));
            m_estados.add(r);
        }
    });
}

void clsManejadorControles::RecuperarEstadoControles(QWidget* ventana)
{
    vb::Trap(QStringLiteral("Recuperar estado controles")).step([&] {
        for (const Variant& item : m_estados) {
            const Collection& r = *item.toObjectAs<Collection>();
            vb::Trap(QStringLiteral("Restaurar Control")).step([&] {
                const QString indice = r.text(QStringLiteral("INDEX"));
                QObject* control = buscarControl(ventana, r.text(QStringLiteral("NAME")),
                                                 indice.isEmpty() ? -1 : vb::CLng(vb::Val(indice)));
                roza::AsignarPropiedad(control, QStringLiteral("Enabled"), r.item(QStringLiteral("ENABLED")));
            });
        }
    });
}

void clsManejadorControles::DeshabilitarControles(QWidget* ventana)
{
    for (QObject* control : roza::ControlesVentana(ventana)) {
        try {
            roza::AsignarPropiedad(control, QStringLiteral("Enabled"), false);
        } catch (const vb::Error&) {
            // A control without an enabled state is passed over.
        }
    }
}

// ---- Tags --------------------------------------------------------------------------------------

void clsManejadorControles::RecuperarTagControles(QWidget* ventana)
{
    m_tags.clear();
    for (QObject* control : roza::ControlesVentana(ventana)) {
        QString tag;
        try {
            tag = vb::UCase(vb::Trim(vb::CStr(roza::LeerPropiedad(control, QStringLiteral("Tag")))));
        } catch (const vb::Error&) {
            continue;
        }
        if (tag.isEmpty())
            continue;
        const QString clave = tag.toCaseFolded();
        if (m_tags.contains(clave)) {
            MsgBox(QStringLiteral("Hay valor de Tag duplicado: '") + tag + QStringLiteral("'."));
            continue;
        }
        m_tags.insert(clave, control);
    }
}

QObject* clsManejadorControles::buscarTag(const QString& tag)
{
    const QString clave = vb::UCase(vb::Trim(tag));
    QObject* control = m_tags.value(clave.toCaseFolded()).data();
    if (!control)
        MsgBox(QStringLiteral("No se pudo encontrar ningún control con el TAG: '") + clave + QLatin1Char('\''),
               platform::vbInformation);
    return control;
}

QString clsManejadorControles::strValorControl(const QString& tag)
{
    QObject* control = buscarTag(tag);
    if (!control)
        return {};
    try {
        return vb::Trim(vb::CStr(roza::LeerPropiedad(control, QStringLiteral("Text"))));
    } catch (const vb::Error&) {
    }
    try {
        return vb::Trim(vb::CStr(roza::LeerPropiedad(control, QStringLiteral("Caption"))));
    } catch (const vb::Error&) {
        return {};
    }
}

void clsManejadorControles::strValorControl(const QString& tag, const QString& valor)
{
    QObject* control = buscarTag(tag);
    if (!control)
        return;
    try {
        roza::AsignarPropiedad(control, QStringLiteral("Text"), valor);
        return;
    } catch (const vb::Error& e) {
        if (e.number() != 438)
            return;
    }
    try {
        roza::AsignarPropiedad(control, QStringLiteral("Caption"), valor);
    } catch (const vb::Error&) {
    }
}

} // namespace forms
