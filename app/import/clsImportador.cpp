// clsImportador: the contract with the import manager and the assembly of typed instances from
// the record maps of the file's lines.
#include "clsImportador.h"

#include "FuncionesBasicas.h"
#include "KUN_FOR.h"
#include "RegistroComun.h"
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

// An amount of the file with two implied decimals, as kun::curFic_VAL reads it in mode "E". The
// file's own form (blanks around, a sign, at most 15 digits) is read here straight from its
// digits, which gives the same amount without the general reader's texts; any other text goes
// to the general reader (given the text itself, null or not, as the record map holds it).
kv::Currency curImporteFichero(QStringView p_Texto)
{
    const QStringView t = vb::TrimView(p_Texto);
    qsizetype i = 0;
    bool negativo = false;
    if (!t.isEmpty() && (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-'))) {
        negativo = t.at(0) == QLatin1Char('-');
        i = 1;
    }
    if (t.size() - i > 15)
        return kun::curFic_VAL(p_Texto.toString(), QStringLiteral("E"));
    std::int64_t centimos = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return kun::curFic_VAL(p_Texto.toString(), QStringLiteral("E"));
        centimos = centimos * 10 + (c.unicode() - u'0');
    }
    const std::int64_t raw = centimos * (kv::Currency::Scale / 100);
    return kv::Currency::fromRaw(negativo ? -raw : raw);
}

} // namespace

void clsImportador::Vaciar()
{
    m_colDeclarantesValidados = kv::Collection::create();
    m_colClavesExtranjeros = kv::Collection::create();
    m_colDeclaradosImportados = kv::Collection::create();
    m_lineaDeclarado = LineaDeclarado();
    m_strNifDeclaranteActual.clear();
    m_booDeclaradosBorrados = false;
    m_booDeclaradosMuchos = false;
    m_lngContadorValidacion = 0;
    m_lngContadorImportacion = 0;
    m_colDeclaranteActual.reset();
    m_declaradosHallados = DeclaradosHallados();
    m_rotulos.clear();
}

void clsImportador::CargarFormato(QString& p_strFicheroFormato)
{
    Q_UNUSED(p_strFicheroFormato);
    Vaciar();
}

bool clsImportador::booIdentificarRegistrosEspeciales(
    const QString& p_strReg, QString& p_strFormato, bool& p_booFtoPersonalizado, QString& p_strFicheroFormato)
{
    Q_UNUSED(p_strReg);
    Q_UNUSED(p_strFormato);
    Q_UNUSED(p_booFtoPersonalizado);
    Q_UNUSED(p_strFicheroFormato);
    return false;
}

// ---- Record assembly ----------------------------------------------------------------------------

struct clsImportador::CampoMAC {
    QString propiedad;
    kv::Collection::Key clave; // "K_" + counter
    gobj::TipoMemoria tipo = gobj::TipoMemoria::Otro;
    bool importe = false; // tag exactly "IMP": two implied decimals
    std::shared_ptr<registro::AsignacionPreparada> escritura;
};

struct clsImportador::PlanObjeto {
    const gobj::clsgestorObjetos* gestor = nullptr;
    gobj::EstadoDefinicion estado;
    // The object's definition when the plan was made: the one its name finds while estado holds.
    gobj::DefinicionPtr definicion;
    std::vector<CampoMAC> campos;
    // The keys of the last record map read, held (so their texts stay where they are), and where
    // each property's key stood in it (0: absent). The maps of one record layout hold the layout's
    // very key texts in the same order: a map whose keys are those texts finds each property at
    // the same place, with no lookup.
    std::vector<QString> forma;
    std::vector<int> posiciones;
    bool conForma = false;
    const int* posicionesPara(const kv::Collection& p_colMAC);
    // The same for a line read without its map: where each property's key stands among the
    // layout's fields (0: absent), for the layout's description of that serie.
    std::uint64_t serieLinea = 0;
    std::vector<int> posicionesLinea;
    const int* posicionesPara(const gfic::ClsFormato::CamposMAC& p_campos);
    // What booTextosDeLinea found for a list of properties (their texts held, so that their
    // characters stay) and the layout's serie: for each property asked, the place in `campos`
    // of the field that writes it; none when the line writes a property that is not a text or
    // does not write one asked.
    struct TextosVistos {
        std::vector<QString> propiedades;
        std::uint64_t serie = 0;
        std::optional<std::vector<std::size_t>> campos;
    };
    std::array<TextosVistos, 2> textosVistos;
    std::size_t siguienteTextos = 0;
};

const int* clsImportador::PlanObjeto::posicionesPara(const gfic::ClsFormato::CamposMAC& p_campos)
{
    if (serieLinea != p_campos.serie || posicionesLinea.size() != campos.size()) {
        posicionesLinea.assign(campos.size(), 0);
        // Keys of both are "K_" + a counter: compared without case, as a map compares them.
        for (std::size_t k = 0; k < campos.size(); ++k)
            for (std::size_t j = 0; j < p_campos.campos.size(); ++j)
                if (p_campos.campos[j].clave.compare(campos[k].clave.text(), Qt::CaseInsensitive) == 0) {
                    posicionesLinea[k] = static_cast<int>(j) + 1;
                    break;
                }
        serieLinea = p_campos.serie;
    }
    return posicionesLinea.data();
}

const int* clsImportador::PlanObjeto::posicionesPara(const kv::Collection& p_colMAC)
{
    const int n = p_colMAC.count();
    bool misma = conForma && forma.size() == static_cast<std::size_t>(n);
    for (int i = 0; misma && i < n; ++i) {
        const QString& clave = p_colMAC.keyAt(i + 1);
        const QString& antes = forma[static_cast<std::size_t>(i)];
        misma = clave.size() == antes.size() && clave.constData() == antes.constData();
    }
    if (!misma) {
        forma.clear();
        posiciones.clear();
        forma.reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i)
            forma.push_back(p_colMAC.keyAt(i));
        posiciones.reserve(campos.size());
        for (const CampoMAC& c : campos)
            posiciones.push_back(p_colMAC.indexOf(c.clave.text()));
        conForma = true;
    }
    return posiciones.data();
}

std::shared_ptr<clsImportador::PlanObjeto> clsImportador::planSabido(const QString& p_strObjeto, const gobj::clsgestorObjetos& g)
{
    // The objects of a party line come in turn under the same names: a name met lately, given
    // as the very text (held here), finds its plan without the table.
    for (const PlanReciente& r : m_planesRecientes)
        if (r.plan && r.nombre.constData() == p_strObjeto.constData() && r.nombre.size() == p_strObjeto.size()) {
            if (r.plan->gestor == &g && r.plan->estado.vigente(g))
                return r.plan;
            break;
        }
    if (const auto it = m_planes.constFind(p_strObjeto);
        it != m_planes.constEnd() && (*it)->gestor == &g && (*it)->estado.vigente(g)) {
        recordarPlan(p_strObjeto, *it);
        return *it;
    }
    return nullptr;
}

std::shared_ptr<clsImportador::PlanObjeto> clsImportador::plan(const QString& p_strObjeto, vb::Trap& p_t)
{
    gobj::clsgestorObjetos& g = objetos();
    if (std::shared_ptr<PlanObjeto> sabido = planSabido(p_strObjeto, g))
        return sabido;
    auto nuevo = std::make_shared<PlanObjeto>();
    nuevo->gestor = &g;
    nuevo->estado = g.estadoDefinicion(p_strObjeto);
    nuevo->definicion = g.definicionSinError(p_strObjeto);
    auto propiedades = kv::Collection::create();
    p_t.step([&] { g.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    const bool antes = p_t.ok();
    for (int i = 1; i <= propiedades->count(); ++i)
        p_t.step([&] {
            const QString propiedad = vb::CStr(propiedades->item(i));
            const QString clave = kv::key(static_cast<long long>(g.lngContador(p_strObjeto, propiedad)));
            const QString tipo = vb::UCase(vb::Trim(g.strTipoMemoria(p_strObjeto, propiedad)));
            const gobj::TipoMemoria t = tipo == QLatin1String("CUR") ? gobj::TipoMemoria::CUR
                : tipo == QLatin1String("STR")                       ? gobj::TipoMemoria::STR
                : tipo == QLatin1String("LNG")                       ? gobj::TipoMemoria::LNG
                                                                     : gobj::TipoMemoria::Otro;
            if (t == gobj::TipoMemoria::Otro)
                return;
            nuevo->campos.push_back({ propiedad, kv::Collection::Key(clave), t,
                t == gobj::TipoMemoria::CUR
                    && vb::UCase(vb::Trim(g.strTag(p_strObjeto, propiedad))) == QLatin1String("IMP"),
                std::make_shared<registro::AsignacionPreparada>(p_strObjeto, propiedad) });
        });
    // A definition that could not be read whole is read again next time (and told again).
    if (antes && p_t.ok()) {
        m_planes.insert(p_strObjeto, nuevo);
        recordarPlan(p_strObjeto, nuevo);
    }
    return nuevo;
}

void clsImportador::recordarPlan(const QString& p_strObjeto, const std::shared_ptr<PlanObjeto>& p_Plan)
{
    for (PlanReciente& r : m_planesRecientes)
        if (r.nombre.constData() == p_strObjeto.constData() && r.nombre.size() == p_strObjeto.size()) {
            r.plan = p_Plan;
            return;
        }
    m_planesRecientes[m_siguientePlanReciente] = { p_strObjeto, p_Plan };
    m_siguientePlanReciente = (m_siguientePlanReciente + 1) % m_planesRecientes.size();
}

namespace {

// A property's value from its record-map text, by the property's memory type.
template <typename Campo> kv::Variant valorDeTexto(const Campo& c, const QString& texto)
{
    if (c.tipo == gobj::TipoMemoria::CUR)
        return c.importe ? kv::Variant(curImporteFichero(texto)) : kv::Variant(curTexto(texto));
    if (c.tipo == gobj::TipoMemoria::STR)
        return vb::Trim(texto);
    return kun::lngBAS_VAL(texto);
}

// A text property's value from a view of its field's text.
QString textoDeCampo(QStringView texto)
{
    // vb::Trim keeps a null text null and gives an empty one for blanks only.
    if (texto.isNull())
        return QString();
    return vb::TrimView(texto).toString();
}

// The same from a view of that text (null where the map's text is null), with no copy of it but
// the trimmed text a text property keeps.
template <typename Campo> kv::Variant valorDeTexto(const Campo& c, QStringView texto)
{
    if (c.tipo == gobj::TipoMemoria::CUR)
        return c.importe ? kv::Variant(curImporteFichero(texto)) : kv::Variant(curTexto(texto.toString()));
    if (c.tipo == gobj::TipoMemoria::STR)
        return textoDeCampo(texto);
    return kun::lngBAS_VAL(texto);
}

} // namespace

template <class Mapa, class TextoEn>
bool clsImportador::booAsignarPlan(
    const QString& strObjeto, const Mapa& p_Mapa, TextoEn p_textoEn, const kv::CollectionPtr& colObjeto)
{
    vb::Trap t(QStringLiteral("Obtener Objeto desde MAC"));
    std::shared_ptr<PlanObjeto> p;
    t.step([&] { p = plan(strObjeto, t); });
    if (!p)
        return false;
    const int* posiciones = p->posicionesPara(p_Mapa);
    for (std::size_t k = 0; k < p->campos.size(); ++k)
        t.step([&] {
            const CampoMAC& c = p->campos[k];
            const int posicion = posiciones[k];
            if (posicion == 0)
                return;
            c.escritura->Asignar(valorDeTexto(c, p_textoEn(posicion)), colObjeto);
        });
    return t.ok();
}

bool clsImportador::booObtenerObjetoDesdeMAC(
    const kv::Collection& colMAC, const kv::CollectionPtr& colObjeto, const QString& strObjeto)
{
    return booAsignarPlan(
        strObjeto, colMAC, [&](int posicion) { return vb::CStr(colMAC.item(posicion)); }, colObjeto);
}

QStringView clsImportador::LineaLeida::vista(int p_intPosicion) const
{
    // The field's characters in the line, null where its cut would be (as the map's text).
    const auto& campo = campos->campos[static_cast<std::size_t>(p_intPosicion - 1)];
    try {
        return campo.campo->vistaValor(texto, 0);
    } catch (...) {
        return QStringView();
    }
}

bool clsImportador::booObtenerObjetoDeLinea(
    const LineaLeida& p_Linea, const kv::CollectionPtr& colObjeto, const QString& strObjeto)
{
    return booAsignarPlan(
        strObjeto, *p_Linea.campos, [&](int posicion) { return p_Linea.vista(posicion); }, colObjeto);
}

bool clsImportador::booTextosDeLinea(const LineaLeida& p_Linea, const QString& p_strObjeto,
    std::span<const QString* const> p_Propiedades, std::span<QString> p_Textos)
{
    const gobj::clsgestorObjetos* g = gobjGestorObjetos.get();
    if (!g || !p_Linea.campos || p_Propiedades.size() != p_Textos.size() || p_Propiedades.size() >= 32)
        return false;
    // A plan made before and current: making one could show a box.
    const std::shared_ptr<PlanObjeto> p = planSabido(p_strObjeto, *g);
    if (!p)
        return false;
    // The instance would be made from the template without a box, holding every property.
    if (!p->definicion || !p->definicion->booCreacionSinCajas())
        return false;
    const int* posiciones = p->posicionesPara(*p_Linea.campos);
    // The same properties asked again (the very texts) for lines of the same layout find the
    // same fields.
    const auto mismas = [&](const PlanObjeto::TextosVistos& v) {
        if (v.serie != p->serieLinea || v.propiedades.size() != p_Propiedades.size())
            return false;
        for (std::size_t j = 0; j < p_Propiedades.size(); ++j)
            if (v.propiedades[j].constData() != p_Propiedades[j]->constData()
                || v.propiedades[j].size() != p_Propiedades[j]->size())
                return false;
        return true;
    };
    PlanObjeto::TextosVistos* visto = nullptr;
    for (PlanObjeto::TextosVistos& v : p->textosVistos)
        if (mismas(v))
            visto = &v;
    if (!visto) {
        visto = &p->textosVistos[p->siguienteTextos];
        p->siguienteTextos = (p->siguienteTextos + 1) % p->textosVistos.size();
        visto->propiedades.clear();
        for (const QString* propiedad : p_Propiedades)
            visto->propiedades.push_back(*propiedad);
        visto->serie = p->serieLinea;
        visto->campos.reset();
        std::vector<std::size_t> campos(p_Propiedades.size(), p->campos.size());
        bool valido = true;
        for (std::size_t k = 0; valido && k < p->campos.size(); ++k) {
            if (posiciones[k] == 0)
                continue;
            const CampoMAC& c = p->campos[k];
            // Only a text's value is made without any step that can fail or show a box.
            if (c.tipo != gobj::TipoMemoria::STR)
                valido = false;
            for (std::size_t j = 0; j < p_Propiedades.size(); ++j)
                if (c.propiedad == *p_Propiedades[j])
                    campos[j] = k;
        }
        // Each property asked is written by the line (a default would be the template's).
        for (const std::size_t k : campos)
            valido = valido && k < p->campos.size();
        if (valido)
            visto->campos = std::move(campos);
    }
    if (!visto->campos)
        return false;
    for (std::size_t j = 0; j < p_Propiedades.size(); ++j) {
        const std::size_t k = (*visto->campos)[j];
        p_Textos[j] = textoDeCampo(p_Linea.vista(posiciones[k]));
    }
    return true;
}

QString clsImportador::LineaLeida::valor(const QString& p_strClave, std::size_t* p_indice) const
{
    // The layout's keys are unique without case: the same text first, then without case. The
    // same text at the place given is the one the walk finds.
    const auto& lista = campos->campos;
    if (p_indice && *p_indice < lista.size() && lista[*p_indice].clave == p_strClave)
        return lista[*p_indice].campo->strExtraerValor(texto, 0);
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].clave == p_strClave) {
            if (p_indice)
                *p_indice = i;
            return lista[i].campo->strExtraerValor(texto, 0);
        }
    for (const auto& c : campos->campos)
        if (c.clave.compare(p_strClave, Qt::CaseInsensitive) == 0)
            return c.campo->strExtraerValor(texto, 0);
    throw vb::Error(vb::errInvalidCall);
}

bool clsImportador::booAgregarObjeto(
    kv::Collection& colDestino, bool booNuevo, const QString& strClave, const kv::CollectionPtr& objObjeto)
{
    vb::Trap t(QStringLiteral("Agregar Objeto"));
    const QString clave = vb::Trim(strClave);
    const bool sinObjeto = !booNuevo && !objObjeto;
    if (!clave.isEmpty() && colDestino.contains(clave))
        return false;
    // The new empty collection is made only when it goes in.
    t.step([&] { colDestino.add(booNuevo || sinObjeto ? kv::Collection::create() : objObjeto, clave); });
    return t.ok() && !sinObjeto;
}

namespace {

const QString& claveTexto(const QString& p_strClave)
{
    return p_strClave;
}

const QString& claveTexto(const kv::Collection::Key& p_clave)
{
    return p_clave.text();
}

template <typename Clave>
kv::CollectionPtr objetoBajo(const kv::Collection& colOrigen, const Clave& clave)
{
    try {
        const kv::Variant* v = colOrigen.find(clave);
        if (!v || !v->isObject())
            return nullptr;
        if (auto c = v->toObjectAs<kv::Collection>())
            return c;
        // A validated party kept packed is unpacked in its place: whoever looks it up works on
        // the collection it stands for.
        const auto empaquetado = v->toObjectAs<kv::PackedCollection>();
        if (!empaquetado)
            return nullptr;
        kv::CollectionPtr c = empaquetado->unpack();
        const_cast<kv::Collection&>(colOrigen).set(claveTexto(clave), c);
        return c;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void clsImportador::NotarDeclaradoEnUso(
    const kv::CollectionPtr& p_declarados, const QString& p_strClave, const kv::CollectionPtr& p_declarado)
{
    if (!p_declarados || !p_declarado)
        return;
    // Met again lately: it moves to the latest.
    for (auto d = m_declaradosEnUso.rbegin(); d != m_declaradosEnUso.rend() && d - m_declaradosEnUso.rbegin() < 8; ++d)
        if (d->declarado.lock() == p_declarado) {
            m_declaradosEnUso.erase(std::next(d).base());
            break;
        }
    m_declaradosEnUso.push_back({ p_declarados, p_strClave, p_declarado });
}

void clsImportador::EmpaquetarDeclarados()
{
    // The latest parties stay as they are (a small file keeps all of them so, and a party met
    // again soon is not packed and unpacked in turn); an older one is packed once nobody else
    // holds it, and a few held meanwhile wait for a later call (any beyond stay unpacked). Once a
    // party is packed, only the last few stay so: a party is then packed while its values are
    // still in the processor's cache (packed 256 parties after its line, a large file's import
    // took about a tenth longer).
    constexpr std::size_t kPequeno = 256;
    constexpr std::size_t kRecientes = 8;
    const std::size_t recientes = m_booDeclaradosMuchos ? kRecientes : kPequeno;
    constexpr std::size_t kEsperandoMaximo = 16;
    // True when packed or no longer to be packed; false while someone else holds it.
    const auto empaquetar = [this](const DeclaradoEnUso& d) {
        const kv::CollectionPtr declarados = d.declarados.lock();
        kv::CollectionPtr declarado = d.declarado.lock();
        if (!declarados || !declarado)
            return true;
        const kv::Variant* guardado = declarados->find(d.clave);
        if (!guardado || !guardado->isObject() || guardado->toObject() != declarado)
            return true;
        // Held by its filer's parties and here only.
        if (declarado.use_count() > 2)
            return false;
        if (auto empaquetado = kv::PackedCollection::pack(*declarado, m_formasDeclarados)) {
            declarado.reset();
            declarados->set(d.clave, empaquetado);
            m_booDeclaradosMuchos = true;
        }
        return true;
    };
    if (!m_declaradosEsperando.empty())
        std::erase_if(m_declaradosEsperando, empaquetar);
    while (m_declaradosEnUso.size() > recientes) {
        DeclaradoEnUso d = std::move(m_declaradosEnUso.front());
        m_declaradosEnUso.pop_front();
        if (!empaquetar(d) && m_declaradosEsperando.size() < kEsperandoMaximo)
            m_declaradosEsperando.push_back(std::move(d));
    }
}

kv::CollectionPtr clsImportador::objObtenerObjeto(const kv::Collection& colOrigen, const QString& strClave)
{
    return objetoBajo(colOrigen, strClave);
}

kv::CollectionPtr clsImportador::objObtenerObjeto(const kv::Collection& colOrigen, const kv::Collection::Key& clave)
{
    return objetoBajo(colOrigen, clave);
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
            eg41::FuncionesBasicas::intTrocear(
                vb::UCase(vb::Trim(g.strTag(strObjeto, strPropiedad))), QStringLiteral(","), entradas);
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
