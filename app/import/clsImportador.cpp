// clsImportador: the contract with the import manager and the assembly of typed instances from
// the record maps of the file's lines.
#include "clsImportador.h"

#include "FuncionesBasicas.h"
#include "KUN_FOR.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QStringList>

namespace tercio {

namespace {

gobj::clsgestorObjetos& objetos()
{
    if (!gobjGestorObjetos)
        throw vb::Error(vb::errObjectNotSet);
    return *gobjGestorObjetos;
}

// A currency amount from its text, as the runtime converts a text to an amount.
kv::Currency curTexto(const QString& p_strTexto)
{
    const QString t = vb::Trim(p_strTexto);
    std::optional<kv::Currency> c = kv::Currency::parse(t);
    if (!c)
        c = kv::Currency::parse(t, QLatin1Char(','));
    if (!c)
        throw vb::Error(vb::errTypeMismatch);
    return *c;
}

} // namespace

void clsImportador::Vaciar()
{
    m_colDeclarantesValidados = kv::Collection::create();
    m_colClavesExtranjeros = kv::Collection::create();
    m_colDeclaradosImportados = kv::Collection::create();
    m_colLineasDeclarado = kv::Collection::create();
    m_strNifDeclaranteActual.clear();
    m_booDeclaradosBorrados = false;
    m_lngContadorValidacion = 0;
    m_lngContadorImportacion = 0;
}

void clsImportador::CargarFormato(QString& p_strFicheroFormato)
{
    Q_UNUSED(p_strFicheroFormato);
    Vaciar();
}

bool clsImportador::booIdentificarRegistrosEspeciales(const QString& p_strReg, QString& p_strFormato,
    bool& p_booFtoPersonalizado, QString& p_strFicheroFormato)
{
    Q_UNUSED(p_strReg);
    Q_UNUSED(p_strFormato);
    Q_UNUSED(p_booFtoPersonalizado);
    Q_UNUSED(p_strFicheroFormato);
    return false;
}

bool clsImportador::booImportar(const kv::CollectionPtr& p_Datos, const QString& p_strObjeto,
    kv::CollectionPtr& p_colDatosSiguiente, QString& p_strEntidadSiguiente, bool& p_boolSiguienteTratado,
    bool& p_booReemplazar, bool& p_booImportable, kv::CollectionPtr& p_colErrores)
{
    Q_UNUSED(p_Datos);
    Q_UNUSED(p_strObjeto);
    Q_UNUSED(p_colDatosSiguiente);
    Q_UNUSED(p_strEntidadSiguiente);
    Q_UNUSED(p_boolSiguienteTratado);
    Q_UNUSED(p_booReemplazar);
    Q_UNUSED(p_booImportable);
    Q_UNUSED(p_colErrores);
    return false;
}

// ---- Record assembly ----------------------------------------------------------------------------

bool clsImportador::booObtenerObjetoDesdeMAC(
    const kv::Collection& colMAC, const kv::CollectionPtr& colObjeto, const QString& strObjeto)
{
    vb::Trap t(QStringLiteral("Obtener Objeto desde MAC"));
    auto propiedades = kv::Collection::create();
    t.step([&] { objetos().ObtenerListaPropiedades(strObjeto, propiedades); });
    for (int i = 1; i <= propiedades->count(); ++i)
        t.step([&] {
            gobj::clsgestorObjetos& g = objetos();
            const QString propiedad = vb::CStr(propiedades->item(i));
            const QString clave = kv::key(static_cast<long long>(g.lngContador(strObjeto, propiedad)));
            const kv::Variant* v = colMAC.find(clave);
            if (!v)
                return;
            const QString texto = vb::CStr(*v);
            const QString tipo = vb::UCase(vb::Trim(g.strTipoMemoria(strObjeto, propiedad)));
            kv::Variant valor;
            if (tipo == QLatin1String("CUR")) {
                if (vb::UCase(vb::Trim(g.strTag(strObjeto, propiedad))) == QLatin1String("IMP"))
                    valor = kun::curFic_VAL(texto, QStringLiteral("E"));
                else
                    valor = curTexto(texto);
            } else if (tipo == QLatin1String("STR")) {
                valor = vb::Trim(texto);
            } else if (tipo == QLatin1String("LNG")) {
                valor = kun::lngBAS_VAL(texto);
            } else {
                return;
            }
            g.AsignarValor(strObjeto, propiedad, valor, colObjeto);
        });
    return t.ok();
}

bool clsImportador::booAgregarObjeto(
    kv::Collection& colDestino, bool booNuevo, const QString& strClave, const kv::CollectionPtr& objObjeto)
{
    vb::Trap t(QStringLiteral("Agregar Objeto"));
    const QString clave = vb::Trim(strClave);
    const bool sinObjeto = !booNuevo && !objObjeto;
    const kv::CollectionPtr item = booNuevo || sinObjeto ? kv::Collection::create() : objObjeto;
    if (!clave.isEmpty() && colDestino.contains(clave))
        return false;
    t.step([&] { colDestino.add(item, clave); });
    return t.ok() && !sinObjeto;
}

kv::CollectionPtr clsImportador::objObtenerObjeto(const kv::Collection& colOrigen, const QString& strClave)
{
    try {
        const kv::Variant* v = colOrigen.find(strClave);
        return v ? v->toObjectAs<kv::Collection>() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

kv::Variant clsImportador::varObtenerValor(
    const kv::Collection& colMAC, const QString& strObjeto, const QString& strPropiedad, bool booContador)
{
    try {
        gobj::clsgestorObjetos& g = objetos();
        // An unknown object or property would make the object manager show a box.
        const gobj::DefinicionPtr def = g.definicionSinError(strObjeto);
        if (!def || !def->Propiedades() || !def->Propiedades()->contains(strPropiedad))
            return QString();
        const kv::Variant* v = nullptr;
        if (booContador) {
            v = colMAC.find(kv::key(static_cast<long long>(g.lngContador(strObjeto, strPropiedad))));
        } else {
            QStringList entradas;
            eg41::FuncionesBasicas::intTrocear(vb::UCase(vb::Trim(g.strTag(strObjeto, strPropiedad))),
                QStringLiteral(","), entradas);
            for (const QString& e : entradas) {
                const QString entrada = vb::Trim(e);
                if (!entrada.startsWith(QLatin1Char('C')))
                    continue;
                v = colMAC.find(kv::key(static_cast<long long>(vb::Val(entrada.mid(1)))));
                if (v)
                    break;
            }
        }
        if (!v)
            return QString();
        return v->isString() ? kv::Variant(vb::Trim(v->toString())) : *v;
    } catch (...) {
        return QString();
    }
}

bool clsImportador::booExistenArrendamientos(const kv::CollectionPtr& colDeclarado)
{
    try {
        return colDeclarado && colDeclarado->contains(QStringLiteral("ARRENDAMIENTOS"));
    } catch (...) {
        return false;
    }
}

} // namespace tercio
