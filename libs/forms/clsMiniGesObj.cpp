// clsMiniGesObj: object and property definitions, instances and typed values.
#include "clsMiniGesObj.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace forms {

using kv::Collection;
using kv::CollectionPtr;
using kv::Variant;
using platform::MsgBox;

namespace {

const QString kSinDefinir = QStringLiteral("SIN_DEFINIR");

QString nombre(const QString& s)
{
    return vb::UCase(vb::Trim(s));
}

// A number written in the user's format (Spanish: "," before the decimals, "." grouping), to
// four decimals; error 13 when the text is no number.
kv::Currency numeroUsuarioTexto(const QString& texto)
{
    QString t = vb::Trim(texto);
    if (auto c = kv::Currency::parse(t, QLatin1Char(',')))
        return *c;
    t.remove(QLatin1Char('.'));
    if (auto c = kv::Currency::parse(t, QLatin1Char(',')))
        return *c;
    throw vb::Error(vb::errTypeMismatch);
}

CollectionPtr registro(std::initializer_list<std::pair<const char*, Variant>> entradas)
{
    auto r = Collection::create();
    for (const auto& [clave, valor] : entradas)
        r->add(valor, QString::fromLatin1(clave));
    return r;
}

} // namespace

clsMiniGesObj::clsMiniGesObj()
    : colObjetos(Collection::create())
{
}

bool clsMiniGesObj::booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                                     const QString& p_strTabla)
{
    vb::Trap trap(QStringLiteral("Agregar Objeto"));
    const QString n = nombre(p_strNombre);
    trap.step([&] {
        colObjetos->add(registro({{"OBJ_NOMBRE", n},
                                  {"OBJ_DESCRIPCION", p_strDescripcion},
                                  {"OBJ_TABLA", p_strTabla},
                                  {"OBJ_PROPIEDADES", Collection::create()}}),
                        n);
    });
    return trap.ok();
}

bool clsMiniGesObj::booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        const QString& p_strDescripcion, const QString& p_strTipo,
                                        bool p_booObligatorio, const QString& p_strValorDefecto, QString& p_strCampoBD,
                                        const QString& p_strSeparadorBD)
{
    vb::Trap trap(QStringLiteral("Agregar Propiedad"));
    const QString objeto = nombre(p_strObjeto);
    const QString prop = nombre(p_strPropiedad);
    const QString descripcion = vb::Trim(p_strDescripcion);
    QString separador = p_strSeparadorBD;

    CollectionPtr propiedades;
    if (!trap.step([&] { propiedades = colObjetos->collection(objeto)->collection(QStringLiteral("OBJ_PROPIEDADES")); })) {
        MsgBox(QStringLiteral("Antes de agregar la propiedad '") + prop + QStringLiteral("', debe crear el objeto '")
                   + objeto + QStringLiteral("'."),
               platform::vbInformation);
        return false;
    }

    const QString tipo = nombre(p_strTipo);
    Variant defecto;
    const bool sinDefinir = separador == kSinDefinir;
    if (tipo == strTipoString()) {
        defecto = p_strValorDefecto;
        if (sinDefinir)
            separador = QStringLiteral("'");
    } else if (tipo == strTipoCurrency() || tipo == strTipoLong()) {
        const QString texto = vb::Trim(p_strValorDefecto).isEmpty() ? QStringLiteral("0") : p_strValorDefecto;
        const bool leido = trap.step([&] {
            const kv::Currency c = numeroUsuarioTexto(texto);
            if (tipo == strTipoCurrency())
                defecto = c;
            else
                defecto = vb::CLng(c.toDouble());
        });
        if (!leido)
            return false;
        if (sinDefinir)
            separador.clear();
    } else if (tipo == strTipoBoolean()) {
        const QString t = nombre(p_strValorDefecto);
        defecto = t == QLatin1String("S") || t == QLatin1String("X");
        if (sinDefinir)
            separador = QStringLiteral("'");
    } else {
        MsgBox(QStringLiteral("La propiedad '") + prop + QStringLiteral("' tiene un tipo desconocido: '") + tipo
                   + QStringLiteral("'."),
               platform::vbInformation);
        return false;
    }

    if (p_strCampoBD.isEmpty())
        p_strCampoBD = prop;
    trap.step([&] {
        propiedades->add(registro({{"PR_NOMBRE", prop},
                                   {"PR_DESCRIPCION", descripcion},
                                   {"PR_TIPO", tipo},
                                   {"PR_VDEF", defecto},
                                   {"PR_OBLIGATORIO", p_booObligatorio},
                                   {"PR_CAMPO_BD", p_strCampoBD},
                                   {"PR_SEPARADOR_BD", separador},
                                   {"PR_VALORES_POSIBLES", Collection::create()}}),
                         prop);
    });
    return trap.ok();
}

bool clsMiniGesObj::booCrearObjeto(const QString& p_strObjeto, kv::Collection& p_colValores)
{
    vb::Trap trap(QStringLiteral("Crear Objeto"));
    const QString objeto = nombre(p_strObjeto);
    p_colValores.clear();
    CollectionPtr propiedades;
    if (!trap.step([&] { propiedades = colObjetos->collection(objeto)->collection(QStringLiteral("OBJ_PROPIEDADES")); })) {
        MsgBox(QStringLiteral("No se encuentra la definición del objeto '") + objeto + QStringLiteral("'"),
               platform::vbInformation);
        return false;
    }
    trap.step([&] {
        for (const Variant& v : *propiedades) {
            const CollectionPtr p = v.toObjectAs<Collection>();
            p_colValores.add(p->item(QStringLiteral("PR_VDEF")), p->text(QStringLiteral("PR_NOMBRE")));
        }
    });
    return trap.ok();
}

// ---- Typed values ------------------------------------------------------------------------------

bool clsMiniGesObj::booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strTipo)
{
    vb::Trap trap(QStringLiteral("Tipo Correcto"));
    CollectionPtr propiedades;
    if (!trap.step([&] { propiedades = colObjetos->collection(p_strObjeto)->collection(QStringLiteral("OBJ_PROPIEDADES")); })) {
        MsgBox(QStringLiteral("El objeto '") + p_strObjeto + QStringLiteral("' no se encuentra definido."));
        return false;
    }
    CollectionPtr prop;
    if (!trap.step([&] { prop = propiedades->collection(p_strPropiedad); })) {
        MsgBox(QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") + p_strObjeto
               + QStringLiteral("' no se encuentra definida."));
        return false;
    }
    const QString definido = prop->text(QStringLiteral("PR_TIPO"));
    if (definido != p_strTipo) {
        MsgBox(QStringLiteral("El tipo de la propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '")
               + p_strObjeto + QStringLiteral("' es '") + definido + QStringLiteral("' pretende utilizarla como '")
               + p_strTipo + QStringLiteral("'"));
        return false;
    }
    return true;
}

Variant clsMiniGesObj::leer(const kv::Collection& valores, const QString& objeto, const QString& propiedad,
                            const QString& tipo, const QString& accesor)
{
    const QString o = nombre(objeto);
    const QString p = nombre(propiedad);
    if (!booTipoCorrecto(o, p, tipo))
        return {};
    Variant valor;
    vb::Trap trap(QStringLiteral("Property get ") + accesor);
    if (!trap.step([&] { valor = valores.item(p); })) {
        MsgBox(QStringLiteral("No se encuentra la propiedad '") + p + QStringLiteral("' del objeto '") + o
               + QStringLiteral("'."));
        return {};
    }
    return valor;
}

void clsMiniGesObj::escribir(kv::Collection& valores, const QString& objeto, const QString& propiedad,
                             const QString& tipo, const QString& accesor, const kv::Variant& valor)
{
    const QString o = nombre(objeto);
    const QString p = nombre(propiedad);
    if (!booTipoCorrecto(o, p, tipo))
        return;
    vb::Trap trap(QStringLiteral("Property Let ") + accesor);
    if (!trap.step([&] { valores.remove(p); })) {
        MsgBox(QStringLiteral("No se encuentra la propiedad '") + p + QStringLiteral("' del objeto '") + o
               + QStringLiteral("'."));
        return;
    }
    valores.add(valor, p);
}

bool clsMiniGesObj::booValor(const kv::Collection& c, const QString& o, const QString& p)
{
    const Variant v = leer(c, o, p, strTipoBoolean(), QStringLiteral("booValor"));
    return v.type() == kv::VarType::Boolean && v.toBool();
}

QString clsMiniGesObj::strValor(const kv::Collection& c, const QString& o, const QString& p)
{
    const Variant v = leer(c, o, p, strTipoString(), QStringLiteral("strValor"));
    return v.isString() ? v.toString() : QString();
}

kv::Currency clsMiniGesObj::curValor(const kv::Collection& c, const QString& o, const QString& p)
{
    const Variant v = leer(c, o, p, strTipoCurrency(), QStringLiteral("curValor"));
    return v.type() == kv::VarType::Currency ? v.toCurrency() : kv::Currency();
}

std::int32_t clsMiniGesObj::lngValor(const kv::Collection& c, const QString& o, const QString& p)
{
    const Variant v = leer(c, o, p, strTipoLong(), QStringLiteral("lngValor"));
    return v.type() == kv::VarType::Long ? v.toLong() : 0;
}

void clsMiniGesObj::booValor(kv::Collection& c, const QString& o, const QString& p, bool v)
{
    escribir(c, o, p, strTipoBoolean(), QStringLiteral("booValor"), v);
}

void clsMiniGesObj::strValor(kv::Collection& c, const QString& o, const QString& p, const QString& v)
{
    escribir(c, o, p, strTipoString(), QStringLiteral("strValor"), v);
}

void clsMiniGesObj::curValor(kv::Collection& c, const QString& o, const QString& p, kv::Currency v)
{
    escribir(c, o, p, strTipoCurrency(), QStringLiteral("curValor"), v);
}

void clsMiniGesObj::lngValor(kv::Collection& c, const QString& o, const QString& p, std::int32_t v)
{
    escribir(c, o, p, strTipoLong(), QStringLiteral("lngValor"), v);
}

// ---- Definitions -------------------------------------------------------------------------------

CollectionPtr clsMiniGesObj::propiedad(const QString& objeto, const kv::Variant& prop) const
{
    const CollectionPtr propiedades = colObjetos->collection(objeto)->collection(QStringLiteral("OBJ_PROPIEDADES"));
    if (prop.isNumeric())
        return propiedades->collection(vb::CLng(prop.toDouble()));
    return propiedades->collection(vb::CStr(prop));
}

QString clsMiniGesObj::entradaTexto(const QString& titulo, const QString& objeto, const QString& prop,
                                    const QString& clave)
{
    QString out;
    vb::Trap(titulo).step([&] { out = vb::CStr(propiedad(objeto, prop)->item(clave)); });
    return out;
}

QString clsMiniGesObj::strObjetoTabla(const QString& p_strObjeto)
{
    QString out;
    vb::Trap(QStringLiteral("Tabla del objeto")).step([&] {
        out = colObjetos->collection(p_strObjeto)->text(QStringLiteral("OBJ_TABLA"));
    });
    return out;
}

CollectionPtr clsMiniGesObj::colPropiedades(const QString& p_strObjeto)
{
    auto out = Collection::create();
    vb::Trap(QStringLiteral("Obtener colPropiedades")).step([&] {
        const CollectionPtr propiedades =
            colObjetos->collection(p_strObjeto)->collection(QStringLiteral("OBJ_PROPIEDADES"));
        for (const Variant& v : *propiedades)
            out->add(v.toObjectAs<Collection>()->item(QStringLiteral("PR_NOMBRE")));
    });
    return out;
}

QString clsMiniGesObj::strPropiedadDescripcion(const QString& p_strObjeto, const kv::Variant& p_strPropiedad)
{
    QString out;
    vb::Trap(QStringLiteral("Descripción de Propiedad")).step([&] {
        out = propiedad(p_strObjeto, p_strPropiedad)->text(QStringLiteral("PR_DESCRIPCION"));
    });
    return out;
}

QString clsMiniGesObj::strPropiedadValorDefecto(const QString& p_strObjeto, const kv::Variant& p_strPropiedad)
{
    QString out;
    vb::Trap(QStringLiteral("Valor por defecto de Propiedad")).step([&] {
        out = vb::CStr(propiedad(p_strObjeto, p_strPropiedad)->item(QStringLiteral("PR_VDEF")));
    });
    return out;
}

QString clsMiniGesObj::strPropiedadCampoBD(const QString& o, const QString& p)
{
    return entradaTexto(QStringLiteral("Campo BD de Propiedad"), o, p, QStringLiteral("PR_CAMPO_BD"));
}

QString clsMiniGesObj::strPropiedadSeparadorBD(const QString& o, const QString& p)
{
    return entradaTexto(QStringLiteral("Separador BD de Propiedad"), o, p, QStringLiteral("PR_SEPARADOR_BD"));
}

QString clsMiniGesObj::strPropiedadTipo(const QString& o, const QString& p)
{
    return entradaTexto(QStringLiteral("Tipo de Propiedad"), o, p, QStringLiteral("PR_TIPO"));
}

QString clsMiniGesObj::booPropiedadObligatorio(const QString& o, const QString& p)
{
    return entradaTexto(QStringLiteral("Obligatoriedad de la propiedad"), o, p, QStringLiteral("PR_OBLIGATORIO"));
}

CollectionPtr clsMiniGesObj::colValoresPosibles(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    CollectionPtr out;
    vb::Trap(QStringLiteral("Tipo de Propiedad")).step([&] {
        out = propiedad(p_strObjeto, p_strPropiedad)->collection(QStringLiteral("PR_VALORES_POSIBLES"));
    });
    return out;
}

bool clsMiniGesObj::booAgregarValorPosible(const QString& p_strObjeto, const QString& p_strPropiedad,
                                           const QString& p_strCodigo, const QString& p_strDescripcion)
{
    vb::Trap trap(QString{});
    const bool ok = trap.quiet([&] {
        const auto r = registro({{"CODIGO", p_strCodigo}, {"DESCRIPCION", p_strDescripcion}});
        const CollectionPtr lista = colValoresPosibles(p_strObjeto, p_strPropiedad);
        if (!lista)
            throw vb::Error(vb::errObjectNotSet);
        lista->add(r, p_strCodigo);
    });
    if (!ok)
        MsgBox(QStringLiteral("Agregar Valor  (") + p_strCodigo + QLatin1Char(',') + p_strDescripcion
                   + QStringLiteral(").\r\n") + trap.lastDescription(),
               platform::vbInformation);
    return ok;
}

} // namespace forms
