// clsDefinicionObjeto: definition rows, per-property getters, defaults and new instances.
#include "clsDefinicionObjeto.h"

#include "FCC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>

namespace gobj {

kv::Collection& coleccion(const kv::CollectionPtr& c)
{
    if (!c)
        throw vb::Error(vb::errObjectNotSet);
    return *c;
}

std::int32_t lngEnteroTexto(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d+)(?:[.,](\\d+))?$"));
    const auto m = number.match(vb::Trim(text));
    if (!m.hasMatch())
        throw vb::Error(vb::errTypeMismatch);
    QString digits = m.captured(2);
    if (!m.captured(3).isEmpty())
        digits += QLatin1Char('.') + m.captured(3);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CLng(m.captured(1) == QLatin1String("-") ? -value : value);
}

QString strTextoValor(const kv::Variant& value)
{
    return vb::Trim(vb::CStr(value));
}

clsDefinicionObjeto::clsDefinicionObjeto()
    : m_Propiedades(kv::Collection::create())
{
}

kv::CollectionPtr clsDefinicionObjeto::fila(const QString& prop) const
{
    auto row = coleccion(m_Propiedades).collection(prop);
    if (!row)
        throw vb::Error(vb::errObjectNotSet);
    return row;
}

QString clsDefinicionObjeto::columna(const QString& prop, const QString& column) const
{
    return fila(prop)->text(column);
}

bool clsDefinicionObjeto::booCargarPropiedad(const kv::CollectionPtr& p_Fila)
{
    vb::Trap trap(QStringLiteral("Cargar Propiedad"), platform::vbInformation);
    trap.step([&] {
        const QString campo = coleccion(p_Fila).text(QStringLiteral("CAMPO"));
        coleccion(m_Propiedades).add(p_Fila, campo);
    });
    return trap.ok();
}

clsDefinicionObjeto::Derivados* clsDefinicionObjeto::derivados(const kv::CollectionPtr& row)
{
    if (!row)
        return nullptr;
    Derivados& d = m_derivados[row.get()];
    if (d.fila != row || d.revision != row->revision()) {
        d = Derivados();
        d.fila = row;
        d.revision = row->revision();
    }
    return &d;
}

clsDefinicionObjeto::Derivados* clsDefinicionObjeto::derivados(const QString& prop)
{
    const kv::Variant* item = m_Propiedades ? m_Propiedades->find(prop) : nullptr;
    if (!item || !item->isObject())
        return nullptr;
    const auto* row = dynamic_cast<const kv::Collection*>(item->toObject().get());
    if (!row)
        return nullptr;
    // The kept entry of a row it still holds and that has not changed needs no new reference.
    const auto it = m_derivados.find(row);
    if (it != m_derivados.end() && it->second.fila.get() == row && it->second.revision == row->revision())
        return &it->second;
    return derivados(item->toObjectAs<kv::Collection>());
}

QString clsDefinicionObjeto::getterTexto(const QString& prop, const char* column, const QString& title)
{
    Derivados* d = derivados(prop);
    if (d) {
        const auto it = d->textos.constFind(column);
        if (it != d->textos.constEnd())
            return *it;
    }
    QString result;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] { result = vb::UCase(vb::Trim(columna(prop, QLatin1String(column)))); });
    if (!trap.ok())
        return QString();
    if (d)
        d->textos.insert(column, result);
    return result;
}

std::int32_t clsDefinicionObjeto::getterEntero(const QString& prop, const char* column, const QString& title)
{
    Derivados* d = derivados(prop);
    if (d) {
        const auto it = d->enteros.constFind(column);
        if (it != d->enteros.constEnd())
            return *it;
    }
    std::int32_t result = 0;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] { result = lngEnteroTexto(vb::UCase(vb::Trim(columna(prop, QLatin1String(column))))); });
    if (!trap.ok())
        return 0;
    if (d)
        d->enteros.insert(column, result);
    return result;
}

bool clsDefinicionObjeto::getterMarca(const QString& prop, const char* column, const char* mark,
                                      const QString& title)
{
    return getterTexto(prop, column, title) == QLatin1String(mark);
}

std::int32_t clsDefinicionObjeto::lngNumero(const QString& prop)
{
    return getterEntero(prop, "NUM", QStringLiteral("Longitud del campo"));
}

std::int32_t clsDefinicionObjeto::lngLongitudExterna(const QString& prop)
{
    return getterEntero(prop, "LON_EXT", QStringLiteral("Longitud externa del campo"));
}

std::int32_t clsDefinicionObjeto::lngLongitudSalida(const QString& prop)
{
    return getterEntero(prop, "LON_SAL", QStringLiteral("Longitud salida del campo"));
}

std::int32_t clsDefinicionObjeto::lngContador(const QString& prop)
{
    return getterEntero(prop, "CONTADOR", QStringLiteral("Contador"));
}

std::int32_t clsDefinicionObjeto::lngContadorAlternativo(const QString& prop)
{
    return getterEntero(prop, "CONTADOR_ALTERNATIVO", QStringLiteral("Contador"));
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& prop)
{
    return getterTexto(prop, "TIPO", QStringLiteral("Tipo Memoria"));
}

QString clsDefinicionObjeto::strTipoDato(const QString& prop)
{
    return getterTexto(prop, "TIPO_DATO", QStringLiteral("Tipo Dato"));
}

QString clsDefinicionObjeto::strTipoExterno(const QString& prop)
{
    return getterTexto(prop, "TIPO_EXT", QStringLiteral("Tipo Externo"));
}

QString clsDefinicionObjeto::strTipoSalida(const QString& prop)
{
    return getterTexto(prop, "TIPO_SAL", QStringLiteral("Tipo Salida"));
}

QString clsDefinicionObjeto::strModalidad(const QString& prop)
{
    return getterTexto(prop, "MODALIDAD", QStringLiteral("Modalidad"));
}

QString clsDefinicionObjeto::strTag(const QString& prop)
{
    return getterTexto(prop, "TAG", QStringLiteral("Tag"));
}

QString clsDefinicionObjeto::strPropiedad(std::int16_t position)
{
    static const char* const kCampo = "CAMPO";
    QString result;
    vb::Trap trap(QStringLiteral("Propiedad"), platform::vbInformation);
    trap.step([&] {
        auto row = coleccion(m_Propiedades).collection(position);
        Derivados* d = derivados(row);
        if (d && d->textos.contains(kCampo)) {
            result = d->textos.value(kCampo);
            return;
        }
        result = vb::UCase(vb::Trim(coleccion(row).text(QLatin1String(kCampo))));
        if (d)
            d->textos.insert(kCampo, result);
    });
    return trap.ok() ? result : QString();
}

bool clsDefinicionObjeto::booObligatorio(const QString& prop)
{
    return getterMarca(prop, "OBLIGATORIO", "S", QStringLiteral("Obligatorio"));
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& prop)
{
    return getterMarca(prop, "ADMITE_NEG", "S", QStringLiteral("Admite Negativo"));
}

bool clsDefinicionObjeto::booSubPartida(const QString& prop)
{
    return getterMarca(prop, "SUBPARTIDA", "X", QStringLiteral("SubPartida"));
}

QString clsDefinicionObjeto::strDescripcion(const QString& prop, const QString& idioma)
{
    QString result;
    vb::Trap trap(QStringLiteral("Descripcion"), platform::vbInformation);
    trap.step([&] {
        const bool euskera = vb::UCase(vb::Trim(idioma)) == QLatin1String("E");
        result = columna(prop, euskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS"));
    });
    return trap.ok() ? result : QString();
}

std::int32_t clsDefinicionObjeto::lngPartida(const QString& prop)
{
    static const char* const kPartida = "PARTIDA";
    Derivados* d = derivados(prop);
    if (d) {
        const auto it = d->enteros.constFind(kPartida);
        if (it != d->enteros.constEnd())
            return *it;
    }
    std::int32_t result = 0;
    vb::Trap trap(QStringLiteral("Partida"), platform::vbInformation);
    trap.step([&] {
        const QString text = vb::Trim(columna(prop, QLatin1String(kPartida)));
        if (!text.isEmpty())
            result = lngEnteroTexto(vb::UCase(text));
    });
    if (!trap.ok())
        return 0;
    if (d)
        d->enteros.insert(kPartida, result);
    return result;
}

std::int16_t clsDefinicionObjeto::intDecimales(const QString& prop)
{
    static const char* const kDecimales = "DECIMALES";
    Derivados* d = derivados(prop);
    if (d) {
        const auto it = d->enteros.constFind(kDecimales);
        if (it != d->enteros.constEnd())
            return static_cast<std::int16_t>(*it);
    }
    std::int16_t result = 0;
    vb::Trap trap(QStringLiteral("Decimales"), platform::vbInformation);
    trap.step([&] {
        const QString text = vb::Trim(columna(prop, QLatin1String(kDecimales)));
        if (!text.isEmpty())
            result = vb::CInt(vb::Val(text));
    });
    if (!trap.ok())
        return 0;
    if (d)
        d->enteros.insert(kDecimales, result);
    return result;
}

kv::Variant clsDefinicionObjeto::varValorDefecto(const QString& prop)
{
    Derivados* d = derivados(prop);
    if (d && d->valorDefecto)
        return *d->valorDefecto;
    kv::Variant result = QString();
    // A value computed without any call that may show a box is kept for the next time.
    bool guardar = false;
    vb::Trap trap(QStringLiteral("Valor por defecto"), platform::vbInformation);
    trap.step([&] {
        const QString text = vb::Trim(columna(prop, QStringLiteral("VAL_DEF")));
        const QString tipo = strTipoMemoria(prop);
        guardar = tipo == QLatin1String("LNG") || tipo == QLatin1String("BOO") || tipo == QLatin1String("STR")
            || (tipo == QLatin1String("CUR") && text.isEmpty());
        if (tipo == QLatin1String("CUR"))
            result = text.isEmpty() ? kv::Currency() : fcc::curCurrencyBAS_MEM(text, intDecimales(prop));
        else if (tipo == QLatin1String("LNG"))
            result = text.isEmpty() ? std::int32_t(0) : vb::CLng(vb::Val(text));
        else if (tipo == QLatin1String("BOO"))
            result = text == QLatin1String("S");
        else if (tipo == QLatin1String("STR"))
            result = text;
        else
            result = QString();
    });
    if (!trap.ok())
        return kv::Variant(QString());
    if (d && guardar)
        d->valorDefecto = result;
    return result;
}

std::uint64_t clsDefinicionObjeto::revisionFilas() const
{
    // Revisions only grow, so their sum grows with any change of the list or of a row it holds.
    std::uint64_t r = m_Propiedades->revision();
    for (const kv::Variant& item : *m_Propiedades)
        if (item.isObject())
            if (const auto* row = dynamic_cast<const kv::Collection*>(item.toObject().get()))
                r += row->revision();
    return r;
}

const std::vector<PropiedadEtiquetada>* clsDefinicionObjeto::propiedadesEtiquetadas()
{
    if (!m_Propiedades)
        return nullptr;
    const std::uint64_t revision = revisionFilas();
    if (m_etiquetadasDe == m_Propiedades.get() && m_etiquetadasRevision == revision)
        return &m_etiquetadas;
    std::vector<PropiedadEtiquetada> lista;
    try {
        for (const kv::Variant& item : *m_Propiedades) {
            const auto row = item.toObjectAs<kv::Collection>();
            PropiedadEtiquetada p;
            p.nombre = coleccion(row).text(QStringLiteral("CAMPO"));
            p.tag = vb::UCase(vb::Trim(columna(p.nombre, QStringLiteral("TAG"))));
            if (p.tag.isEmpty())
                continue;
            p.contador = lngEnteroTexto(vb::UCase(vb::Trim(columna(p.nombre, QStringLiteral("CONTADOR")))));
            if (p.contador > 0)
                lista.push_back(std::move(p));
        }
    } catch (const std::exception&) {
        m_etiquetadasDe = nullptr;
        return nullptr;
    }
    m_etiquetadas = std::move(lista);
    m_etiquetadasDe = m_Propiedades.get();
    m_etiquetadasRevision = revision;
    return &m_etiquetadas;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(const kv::CollectionPtr& p_Lista)
{
    if (!p_Lista)
        return;
    try {
        while (p_Lista->count() > 0)
            p_Lista->remove(1);
        for (const kv::Variant& item : coleccion(m_Propiedades)) {
            auto row = item.toObjectAs<kv::Collection>();
            p_Lista->add(coleccion(row).text(QStringLiteral("CAMPO")));
        }
    } catch (const std::exception&) {
        // Errors are passed over without a message, as the list is only informative.
    }
}

bool clsDefinicionObjeto::booCrearObjeto(const Instancia& p_Objeto)
{
    const QString title = QStringLiteral("Crear Objeto");
    vb::Trap trap(title, platform::vbInformation);
    if (!trap.step([&] {
            auto& instancia = coleccion(p_Objeto);
            while (instancia.count() > 0)
                instancia.remove(1);
        }))
        return false;
    const int rows = m_Propiedades ? m_Propiedades->count() : 0;
    if (!m_Propiedades)
        trap.step([] { throw vb::Error(vb::errObjectNotSet); });
    for (int i = 1; i <= rows; ++i) {
        trap.step([&] {
            const QString campo = coleccion(m_Propiedades->collection(i)).text(QStringLiteral("CAMPO"));
            const QString tipo = strTipoMemoria(campo);
            if (tipo == QLatin1String("LNG") || tipo == QLatin1String("CUR") || tipo == QLatin1String("BOO")
                || tipo == QLatin1String("STR"))
                p_Objeto->add(varValorDefecto(campo), campo);
            else
                platform::MsgBox(QStringLiteral("Propiedad de tipo desconocido '") + tipo + QLatin1Char('\''),
                                 platform::vbInformation, title);
        });
    }
    return trap.ok();
}

} // namespace gobj
