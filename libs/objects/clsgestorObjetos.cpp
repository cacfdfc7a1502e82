// clsgestorObjetos: loading the definitions table, the box index and the per-property getters.
#include "clsgestorObjetos.h"

#include "DaoLiterals.h"
#include "KUN_BAS.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

namespace gobj {

clsgestorObjetos::clsgestorObjetos()
    : m_Objetos(kv::Collection::create())
    , m_Indice(kv::Collection::create())
{
}

DefinicionPtr clsgestorObjetos::definicionSinError(const QString& p_strObjeto) const
{
    const kv::Variant* item = m_Objetos ? m_Objetos->find(p_strObjeto) : nullptr;
    return item && item->isObject() ? item->toObjectAs<clsDefinicionObjeto>() : nullptr;
}

DefinicionPtr clsgestorObjetos::definicion(const QString& p_strObjeto) const
{
    auto def = coleccion(m_Objetos).item(p_strObjeto).toObjectAs<clsDefinicionObjeto>();
    if (!def)
        throw vb::Error(vb::errTypeMismatch);
    return def;
}

clsDefinicionObjeto* clsgestorObjetos::defGuardada(const QString& p_strObjeto) const
{
    if (m_Objetos && m_defsDe == m_Objetos && m_defsRevision == m_Objetos->revision()) {
        if (m_ultimaDefPtr && p_strObjeto.size() == m_ultimaDef.size()
            && (p_strObjeto.constData() == m_ultimaDef.constData() || p_strObjeto == m_ultimaDef))
            return m_ultimaDefPtr;
        const auto it = m_defs.constFind(p_strObjeto);
        if (it == m_defs.constEnd())
            return nullptr;
        m_ultimaDef = p_strObjeto;
        m_ultimaDefPtr = *it;
        return *it;
    }
    m_defs.clear();
    m_ultimaDef.clear();
    m_ultimaDefPtr = nullptr;
    m_defsDe = m_Objetos;
    m_defsRevision = m_Objetos ? m_Objetos->revision() : 0;
    return nullptr;
}

void clsgestorObjetos::guardarDef(const QString& p_strObjeto, clsDefinicionObjeto* p_def) const
{
    if (m_defs.size() >= 1024)
        m_defs.clear();
    m_defs.insert(p_strObjeto, p_def);
    m_ultimaDef = p_strObjeto;
    m_ultimaDefPtr = p_def;
}

clsDefinicionObjeto& clsgestorObjetos::def(const QString& p_strObjeto) const
{
    if (clsDefinicionObjeto* d = defGuardada(p_strObjeto))
        return *d;
    // Only a definition found is kept: a failing name raises its error on every call.
    const DefinicionPtr d = definicion(p_strObjeto);
    guardarDef(p_strObjeto, d.get());
    return *d;
}

clsDefinicionObjeto* clsgestorObjetos::definicionVista(const QString& p_strObjeto) const
{
    if (clsDefinicionObjeto* d = defGuardada(p_strObjeto))
        return d;
    const DefinicionPtr d = definicionSinError(p_strObjeto);
    if (d)
        guardarDef(p_strObjeto, d.get());
    return d.get();
}

EstadoDefinicion clsgestorObjetos::estadoDefinicion(const QString& p_strObjeto) const
{
    EstadoDefinicion e;
    e.m_objetos = m_Objetos;
    if (!m_Objetos)
        return e;
    e.m_revisionObjetos = m_Objetos->revision();
    e.m_definicion = definicionSinError(p_strObjeto);
    if (!e.m_definicion || !e.m_definicion->Propiedades())
        return e;
    e.m_propiedades = e.m_definicion->Propiedades();
    e.m_revisionPropiedades = e.m_propiedades->revision();
    e.m_filas.reserve(static_cast<std::size_t>(e.m_propiedades->count()));
    for (const kv::Variant& v : *e.m_propiedades)
        if (v.isObject())
            if (auto fila = v.toObjectAs<kv::Collection>()) {
                fila->watch();
                e.m_filas.emplace_back(fila, fila->revision());
            }
    e.m_cambiosFilas = kv::Collection::watchedChanges();
    return e;
}

bool EstadoDefinicion::vigente(const clsgestorObjetos& p_Gestor) const
{
    if (p_Gestor.Objetos() != m_objetos || (m_objetos && m_objetos->revision() != m_revisionObjetos))
        return false;
    if (!m_definicion)
        return true;
    if (m_definicion->Propiedades() != m_propiedades
        || (m_propiedades && m_propiedades->revision() != m_revisionPropiedades))
        return false;
    const std::uint64_t cambios = kv::Collection::watchedChanges();
    if (m_cambiosFilas == cambios)
        return true;
    for (const auto& [fila, revision] : m_filas)
        if (fila->revision() != revision)
            return false;
    m_cambiosFilas = cambios;
    return true;
}

template <class T, class Getter>
T clsgestorObjetos::getter(const QString& p_strObjeto, const QString& title, Getter get, T empty)
{
    T result = empty;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] { result = get(def(p_strObjeto)); });
    return trap.ok() ? result : empty;
}

// ---- Loading ----------------------------------------------------------------------------------

bool clsgestorObjetos::booCargarGestorObjetos(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    vb::Trap trap(QStringLiteral("Cargar Gestor Objetos"), platform::vbInformation);
    m_Indice = kv::Collection::create();
    m_Objetos = kv::Collection::create();

    const kv::CollectionPtr nombres = kun::colConsultaDAO(
        p_Dtb, QStringLiteral("SELECT DISTINCT [OBJETO] FROM [") + p_strTabla + QStringLiteral("] ORDER BY [OBJETO]"));
    // A table that cannot be read is a failed load: the caller must not go on without definitions.
    if (!nombres)
        return false;

    while (nombres->count() > 0) {
        QString nombre;
        if (!trap.step([&] {
                nombre = coleccion(nombres->collection(1)).text(QStringLiteral("OBJETO"));
                nombres->remove(1);
            })) {
            // A row that cannot be read cannot be skipped either: drop it and go on.
            trap.quiet([&] { nombres->remove(1); });
            continue;
        }
        const kv::CollectionPtr filas = kun::colConsultaDAO(
            p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] WHERE [OBJETO]=")
                       + dao::quoteText(nombre) + QStringLiteral(" ORDER BY [ORDEN]"));
        if (!filas) {
            platform::MsgBox(QStringLiteral("Error al recuperar las propiedades del objeto '") + nombre
                                 + QStringLiteral("'."),
                             platform::vbInformation);
            trap.fail();
        } else if (!booCrearDefinicionObjeto(nombre, filas)) {
            platform::MsgBox(QStringLiteral("Error al cargar el objeto '") + nombre + QStringLiteral("'."),
                             platform::vbOKOnly);
            trap.fail();
        }
    }
    return trap.ok();
}

bool clsgestorObjetos::booCrearDefinicionObjeto(const QString& p_strObjeto, const kv::CollectionPtr& p_Filas)
{
    vb::Trap trap(QStringLiteral("Crear Definicion Objeto"), platform::vbInformation);
    auto def = std::make_shared<clsDefinicionObjeto>();
    def->setStrObjeto(p_strObjeto);
    const int rows = p_Filas ? p_Filas->count() : 0;
    for (int i = 1; i <= rows; ++i) {
        kv::CollectionPtr fila;
        if (!trap.step([&] { fila = p_Filas->collection(i); }))
            break;
        if (!def->booCargarPropiedad(fila)) {
            trap.fail();
            break;
        }
        QString campo;
        trap.step([&] {
            campo = coleccion(fila).text(QStringLiteral("CAMPO"));
            if (!booAgregarIndice(def->lngPartida(campo), p_strObjeto, campo))
                trap.fail();
        });
    }
    trap.step([&] { coleccion(m_Objetos).add(def, p_strObjeto); });
    return trap.ok();
}

bool clsgestorObjetos::booAgregarIndice(std::int32_t p_lngPartida, const QString& p_strObjeto,
                                        const QString& p_strPropiedad)
{
    if (p_lngPartida == 0)
        return true;
    vb::Trap trap(QStringLiteral("Agregar Indice"), platform::vbInformation);
    trap.quiet([&] {
        const QString key = kv::key(p_lngPartida);
        if (coleccion(m_Indice).contains(key)) {
            platform::MsgBox(QStringLiteral("Hay dos propiedades con el mismo número de partida '")
                                 + QString::number(p_lngPartida) + QLatin1Char('\''),
                             platform::vbInformation, trap.title());
            trap.fail();
            return;
        }
        auto entry = kv::Collection::create();
        entry->add(p_strObjeto, QStringLiteral("OBJETO"));
        entry->add(p_strPropiedad, QStringLiteral("PROPIEDAD"));
        entry->add(p_lngPartida, QStringLiteral("PARTIDA"));
        m_Indice->add(entry, key);
    });
    return trap.ok();
}

// ---- Box index and counts -----------------------------------------------------------------------

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, QString& p_strObjeto,
                                                            QString& p_strPropiedad) const
{
    p_strObjeto.clear();
    p_strPropiedad.clear();
    try {
        const auto key = kv::key(p_lngPartida);
        if (!m_Indice || !m_Indice->contains(key))
            return false;
        const auto entry = m_Indice->collection(key);
        const QString objeto = coleccion(entry).text(QStringLiteral("OBJETO"));
        const QString propiedad = entry->text(QStringLiteral("PROPIEDAD"));
        p_strObjeto = objeto;
        p_strPropiedad = propiedad;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsgestorObjetos::booExisteNumeroPartida(std::int32_t p_lngPartida) const
{
    return m_Indice && m_Indice->contains(kv::key(p_lngPartida));
}

std::int32_t clsgestorObjetos::lngNumObjetos() const
{
    return m_Objetos ? m_Objetos->count() : 0;
}

QString clsgestorObjetos::strNombreObjeto(std::int32_t p_lngNum) const
{
    if (!m_Objetos || p_lngNum < 1 || p_lngNum > m_Objetos->count())
        return {};
    try {
        const auto def = m_Objetos->item(p_lngNum).toObjectAs<clsDefinicionObjeto>();
        return def ? def->strObjeto() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

// ---- Metadata getters ---------------------------------------------------------------------------

kv::Variant clsgestorObjetos::varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<kv::Variant>(
        p_strObjeto, QStringLiteral("Valor Por defecto de una Propiedad"),
        [&](clsDefinicionObjeto& d) { return d.varValorDefecto(p_strPropiedad); }, kv::Variant(QString()));
}

bool clsgestorObjetos::booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                               const Instancia& p_Objeto)
{
    return getter<bool>(p_strObjeto, QStringLiteral("Comprobar campo vacío"), [&](clsDefinicionObjeto& d) {
        return d.booObligatorio(p_strPropiedad) && booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    });
}

bool clsgestorObjetos::booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<bool>(p_strObjeto, QStringLiteral("Comprobar Admite Negativos"),
                        [&](clsDefinicionObjeto& d) { return d.booAdmiteNegativo(p_strPropiedad); });
}

std::int32_t clsgestorObjetos::lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<std::int32_t>(p_strObjeto, QStringLiteral("Contador"),
                                [&](clsDefinicionObjeto& d) { return d.lngContadorAlternativo(p_strPropiedad); });
}

QString clsgestorObjetos::strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<QString>(p_strObjeto, QStringLiteral("Tipo"),
                           [&](clsDefinicionObjeto& d) { return d.strTipoMemoria(p_strPropiedad); });
}

QString clsgestorObjetos::strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<QString>(p_strObjeto, QStringLiteral("Tipo externo"),
                           [&](clsDefinicionObjeto& d) { return d.strTipoExterno(p_strPropiedad); });
}

QString clsgestorObjetos::strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<QString>(p_strObjeto, QStringLiteral("Tipo salida"),
                           [&](clsDefinicionObjeto& d) { return d.strTipoSalida(p_strPropiedad); });
}

QString clsgestorObjetos::strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<QString>(p_strObjeto, QStringLiteral("Modalidad"),
                           [&](clsDefinicionObjeto& d) { return d.strModalidad(p_strPropiedad); });
}

QString clsgestorObjetos::strTag(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<QString>(p_strObjeto, QStringLiteral("TAG"),
                           [&](clsDefinicionObjeto& d) { return d.strTag(p_strPropiedad); });
}

bool clsgestorObjetos::booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<bool>(p_strObjeto, QStringLiteral("SubPartida"),
                        [&](clsDefinicionObjeto& d) { return d.booSubPartida(p_strPropiedad); });
}

std::int32_t clsgestorObjetos::lngContador(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<std::int32_t>(p_strObjeto, QStringLiteral("Contador"),
                                [&](clsDefinicionObjeto& d) { return d.lngContador(p_strPropiedad); });
}

std::int32_t clsgestorObjetos::lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<std::int32_t>(p_strObjeto, QStringLiteral("Partida"),
                                [&](clsDefinicionObjeto& d) { return d.lngPartida(p_strPropiedad); });
}

std::int32_t clsgestorObjetos::intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<std::int32_t>(p_strObjeto, QStringLiteral("Decimales"), [&](clsDefinicionObjeto& d) {
        return static_cast<std::int32_t>(d.intDecimales(p_strPropiedad));
    });
}

QString clsgestorObjetos::strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<QString>(p_strObjeto, QStringLiteral("Tipo Dato"),
                           [&](clsDefinicionObjeto& d) { return d.strTipoDato(p_strPropiedad); });
}

std::int32_t clsgestorObjetos::lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<std::int32_t>(p_strObjeto, QStringLiteral("Numero"),
                                [&](clsDefinicionObjeto& d) { return d.lngNumero(p_strPropiedad); });
}

std::int32_t clsgestorObjetos::lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<std::int32_t>(p_strObjeto, QStringLiteral("Longitud externa"),
                                [&](clsDefinicionObjeto& d) { return d.lngLongitudExterna(p_strPropiedad); });
}

std::int32_t clsgestorObjetos::lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    return getter<std::int32_t>(p_strObjeto, QStringLiteral("Longitud salida"),
                                [&](clsDefinicionObjeto& d) { return d.lngLongitudSalida(p_strPropiedad); });
}

QString clsgestorObjetos::strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                                         const QString& p_strIdioma)
{
    return getter<QString>(p_strObjeto, QStringLiteral("Obtener Descripción"),
                           [&](clsDefinicionObjeto& d) { return d.strDescripcion(p_strPropiedad, p_strIdioma); });
}

void clsgestorObjetos::ObtenerListaPropiedades(const QString& p_strObjeto, const kv::CollectionPtr& p_Lista)
{
    vb::Trap trap(QStringLiteral("Obtener Lista Propiedades"), platform::vbInformation);
    trap.step([&] { definicion(p_strObjeto)->ObtenerListaPropiedades(p_Lista); });
}

const std::vector<PropiedadEtiquetada>* clsgestorObjetos::propiedadesEtiquetadas(const QString& p_strObjeto) const
{
    const auto def = definicionSinError(p_strObjeto);
    return def ? def->propiedadesEtiquetadas() : nullptr;
}

// ---- Version ------------------------------------------------------------------------------------

QString clsgestorObjetos::VersionPath()
{
    return platform::folder(platform::Folder::Program);
}

} // namespace gobj
