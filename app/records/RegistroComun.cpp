// What the record classes share: typed reads and writes, statements, guarded writes, numbering,
// output records and the end of a validation.
#include "RegistroComun.h"

#include "FCC.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace tercio::registro {

namespace {

kv::Variant leer(const QString& objeto, const QString& propiedad, const gobj::Instancia& instancia, kv::Variant valor)
{
    gobjGestorObjetos->RecuperarValor(objeto, propiedad, valor, instancia);
    return valor;
}

// The values of one output record by counter, as the collection of the boxed build would hold
// them under "K_" + counter; counters from 0 to kLimite - 1.
class ValoresPorContador final : public gfic::FuenteValores {
public:
    static constexpr std::int32_t kLimite = 1024;

    // False when the counter is out of range or filled already.
    bool booPoner(std::int32_t contador, const QString* texto)
    {
        if (contador < 0 || contador >= kLimite || m_textos[static_cast<std::size_t>(contador)])
            return false;
        m_textos[static_cast<std::size_t>(contador)] = texto;
        m_puestos.push_back(contador);
        ++m_cuenta;
        return true;
    }
    // Empties the table for the next record, touching only the counters filled.
    void Vaciar()
    {
        for (const std::int32_t c : m_puestos)
            m_textos[static_cast<std::size_t>(c)] = nullptr;
        m_puestos.clear();
        m_propios.clear();
        m_cuenta = 0;
        m_valor = kv::Variant();
    }
    void Cambiar(std::int32_t contador, const QString* texto) { m_textos[static_cast<std::size_t>(contador)] = texto; }
    // Keeps a text made for this record (it stays at its address until the table is emptied).
    const QString* Guardar(const QString& texto)
    {
        m_propios.push_back(texto);
        return &m_propios.back();
    }
    const QString* texto(long contador) const
    {
        return contador >= 0 && contador < kLimite ? m_textos[static_cast<std::size_t>(contador)] : nullptr;
    }

    bool vacia() const override { return m_cuenta == 0; }
    bool booTexto(long contador, const QString&, QString& texto) const override
    {
        const QString* t = this->texto(contador);
        if (t)
            texto = *t;
        return t;
    }
    const QString* textoGuardado(long contador) const override { return texto(contador); }
    // Only keys written as "K_" + counter name a value.
    const kv::Variant* valor(const QString& clave) const override
    {
        if (clave.size() < 3 || (clave.at(0) != QLatin1Char('K') && clave.at(0) != QLatin1Char('k'))
            || clave.at(1) != QLatin1Char('_'))
            return nullptr;
        bool ok = false;
        const QStringView numero = QStringView(clave).mid(2);
        const long long n = numero.toLongLong(&ok);
        if (!ok || n < 0 || n >= kLimite || QString::number(n) != numero)
            return nullptr;
        const QString* t = texto(static_cast<long>(n));
        if (!t)
            return nullptr;
        m_valor = *t;
        return &m_valor;
    }

private:
    std::array<const QString*, kLimite> m_textos {};
    std::vector<std::int32_t> m_puestos;
    std::deque<QString> m_propios;
    int m_cuenta = 0;
    mutable kv::Variant m_valor;
};

// The value table of the thread, lent to one build at a time and emptied when given back; a build
// that starts while another holds it (from a box of that one) gets a table of its own.
class TablaPrestada {
public:
    TablaPrestada()
    {
        if (!t_enUso) {
            t_enUso = true;
            m_tabla = &tabla();
        } else {
            m_propia = std::make_unique<ValoresPorContador>();
            m_tabla = m_propia.get();
        }
    }
    ~TablaPrestada()
    {
        if (!m_propia) {
            m_tabla->Vaciar();
            t_enUso = false;
        }
    }
    TablaPrestada(const TablaPrestada&) = delete;
    TablaPrestada& operator=(const TablaPrestada&) = delete;
    ValoresPorContador& operator*() const { return *m_tabla; }

private:
    static ValoresPorContador& tabla()
    {
        static thread_local ValoresPorContador t;
        return t;
    }
    static thread_local bool t_enUso;
    std::unique_ptr<ValoresPorContador> m_propia;
    ValoresPorContador* m_tabla = nullptr;
};
thread_local bool TablaPrestada::t_enUso = false;

// What a tag asks of a record (an amount without ".", further positions), known for the tag text
// held here once it has been read; the amount's last text and its form without ".", so that an
// unchanged amount is not copied again. Kept per property (its counter): properties whose tags
// share one text each keep their own amount.
struct TagSabido {
    QString tag;
    std::int32_t contador = 0;
    bool importe = false;
    std::vector<std::int32_t> contadores;
    QString entrada;
    QString sinPuntos;
};

// The answer for a property's tag, looked for by the address of its text (a definition's kept list
// hands the same string on every record) and the property's counter; nullptr while the tag's
// positions have not been read.
TagSabido* tagSabido(const QString& tag, std::int32_t contador)
{
    static thread_local std::array<TagSabido, 32> sabidos;
    static thread_local std::size_t siguiente = 0;
    // Records ask for their tags in the same order each time: the one after the last found is
    // tried first (each tag and counter is held once, so trying it first changes nothing found).
    static thread_local std::size_t trasUltimo = 0;
    const auto es = [&](const TagSabido& s) {
        return s.contador == contador && s.tag.constData() == tag.constData() && s.tag.size() == tag.size()
            && !s.tag.isNull();
    };
    if (TagSabido& s = sabidos[trasUltimo]; es(s)) {
        trasUltimo = (trasUltimo + 1) % sabidos.size();
        return &s;
    }
    for (std::size_t i = 0; i < sabidos.size(); ++i)
        if (es(sabidos[i])) {
            trasUltimo = (i + 1) % sabidos.size();
            return &sabidos[i];
        }
    const PosicionesTag* posiciones = PosicionesLeidas(tag);
    if (!posiciones)
        return nullptr;
    TagSabido& s = sabidos[siguiente];
    siguiente = (siguiente + 1) % sabidos.size();
    s = TagSabido();
    s.tag = tag;
    s.contador = contador;
    s.importe = booTagImporte(tag);
    s.contadores = posiciones->contadores;
    return &s;
}

// The definition of an object of the records, as definicionVista answers it: kept by the name's
// text (held, so its characters cannot change) while the objects' collection is the same one
// (watched, so its address names no other) at the same revision.
gobj::clsDefinicionObjeto* definicionDe(const gobj::clsgestorObjetos& gestor, const QString& objeto)
{
    struct Vista {
        QString nombre;
        gobj::clsDefinicionObjeto* def = nullptr;
    };
    static thread_local std::array<Vista, 8> vistas;
    static thread_local std::size_t siguiente = 0;
    static thread_local std::weak_ptr<kv::Collection> de;
    static thread_local const kv::Collection* deDireccion = nullptr;
    static thread_local std::uint64_t deRevision = 0;
    const kv::CollectionPtr& objetos = gestor.Objetos();
    if (!objetos)
        return nullptr;
    if (objetos.get() != deDireccion || de.expired() || objetos->revision() != deRevision) {
        vistas = {};
        de = objetos;
        deDireccion = objetos.get();
        deRevision = objetos->revision();
    }
    for (const Vista& v : vistas)
        if (v.def && v.nombre.constData() == objeto.constData() && v.nombre.size() == objeto.size())
            return v.def;
    gobj::clsDefinicionObjeto* def = gestor.definicionVista(objeto);
    if (def && !objeto.isNull()) {
        vistas[siguiente] = Vista { objeto, def };
        siguiente = (siguiente + 1) % vistas.size();
    }
    return def;
}

// The value as stored of the property a refused field comes from, as the user reads it (amounts
// with two decimals); the value the field was given when no instance holds the property.
QString strValorGuardado(const gfic::Rechazo& p_Rechazo, const QList<ObjetoSalida>& p_Objetos)
{
    for (const ObjetoSalida& o : p_Objetos) {
        if (!o.instancia || o.objeto.compare(p_Rechazo.objeto, Qt::CaseInsensitive) != 0)
            continue;
        const kv::Variant* v = o.instancia->find(p_Rechazo.propiedad);
        if (!v)
            break;
        if (v->type() == kv::VarType::Currency)
            return fcc::strCurrencyMEM_PAN(v->toCurrency(), true, 2, true);
        if (v->isString() || v->isNumeric())
            return vb::CStr(*v);
        break;
    }
    return p_Rechazo.valor;
}

// One record per type from the values, as the file manager builds them. With p_NoAdmitidos, the
// values the records do not hold as stored are listed there instead of shown.
bool booConstruirRegistros(vb::Trap& t, const QStringList& p_Tipos, const gfic::FuenteValores& p_Valores,
    kv::Collection& p_Registros, const QList<ObjetoSalida>& p_Objetos, ValoresNoAdmitidos* p_NoAdmitidos)
{
    bool completo = true;
    std::optional<gfic::RechazosCallados> callados;
    if (p_NoAdmitidos)
        callados.emplace();
    for (const QString& tipo : p_Tipos) {
        t.step([&] {
            const QString registro = gobjGestorFicheros->strMAC_FTO(tipo, p_Valores);
            // An empty record means the file manager refused it (its box says why).
            if (registro.isEmpty())
                completo = false;
            if (p_NoAdmitidos)
                for (const gfic::Rechazo& r : gobjGestorFicheros->rechazosUltimoRegistro())
                    if (r.booValorAlterado())
                        p_NoAdmitidos->append({ r.objeto, r.propiedad, strValorGuardado(r, p_Objetos) });
            p_Registros.add(registro);
        });
    }
    return t.ok() && completo;
}

// The records built straight from the file forms of the instances, when every step before the
// file manager's would go through without a box: the same values under the same counters, amounts
// without "." and repeated positions, with no collection built. None (and nothing shown) when a
// step would show a box or has not been read before; the caller then takes the boxed path.
std::optional<bool> registrosDirectos(const QList<ObjetoSalida>& p_Objetos, const QStringList& p_ObjetosImportes,
    const QStringList& p_Tipos, kv::Collection& p_Registros, const QString& p_strTitulo,
    ValoresNoAdmitidos* p_NoAdmitidos)
{
    if (!gobjGestorObjetos || !gobjGestorFicheros || !gobjGestorObjetos->Objetos())
        return std::nullopt;
    const TablaPrestada prestada;
    ValoresPorContador& valores = *prestada;
    std::array<gobj::FormaFICPtr, 8> formas;
    // The tagged properties of each object, asked once of its definition.
    std::array<const std::vector<gobj::PropiedadEtiquetada>*, 8> etiquetadasDe {};
    if (p_Objetos.size() > static_cast<qsizetype>(formas.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < p_Objetos.size(); ++i) {
        gobj::clsDefinicionObjeto* def = definicionDe(*gobjGestorObjetos, p_Objetos[i].objeto);
        if (!def)
            return std::nullopt;
        formas[static_cast<std::size_t>(i)]
            = def->formaFIC(p_Objetos[i].instancia, false, etiquetadasDe[static_cast<std::size_t>(i)]);
        if (!formas[static_cast<std::size_t>(i)] || !etiquetadasDe[static_cast<std::size_t>(i)])
            return std::nullopt;
        // A counter filled already is a key the collection refuses.
        for (const gobj::EntradaFIC& e : *formas[static_cast<std::size_t>(i)])
            if (!valores.booPoner(e.contador, &e.texto))
                return std::nullopt;
    }
    const auto etiquetadasObjeto = [&](const QString& objeto) {
        for (qsizetype i = 0; i < p_Objetos.size(); ++i)
            if (p_Objetos[i].objeto == objeto)
                return etiquetadasDe[static_cast<std::size_t>(i)];
        return gobjGestorObjetos->propiedadesEtiquetadas(objeto);
    };
    for (const QString& objeto : p_ObjetosImportes) {
        const auto* etiquetadas = etiquetadasObjeto(objeto);
        if (!etiquetadas)
            return std::nullopt;
        for (const gobj::PropiedadEtiquetada& p : *etiquetadas) {
            const QString* texto = valores.texto(p.contador);
            if (!texto)
                return std::nullopt;
            TagSabido* sabido = tagSabido(p.tag, p.contador);
            if (sabido ? sabido->importe : booTagImporte(p.tag)) {
                // The amount's text without ".", made again only when the text changed.
                if (!sabido)
                    valores.Cambiar(p.contador, valores.Guardar(strImporteSinPuntos(*texto)));
                else {
                    if (sabido->entrada.isNull() || sabido->entrada.constData() != texto->constData()
                        || sabido->entrada.size() != texto->size()) {
                        sabido->sinPuntos = strImporteSinPuntos(*texto);
                        sabido->entrada = *texto;
                    }
                    valores.Cambiar(p.contador, valores.Guardar(sabido->sinPuntos));
                }
            }
        }
    }
    for (qsizetype i = 0; i < p_Objetos.size(); ++i) {
        for (const gobj::PropiedadEtiquetada& p : *etiquetadasDe[static_cast<std::size_t>(i)]) {
            const QString* texto = valores.texto(p.contador);
            const TagSabido* sabido = texto ? tagSabido(p.tag, p.contador) : nullptr;
            if (!sabido)
                return std::nullopt;
            for (const std::int32_t contador : sabido->contadores)
                if (!valores.booPoner(contador, texto))
                    return std::nullopt;
        }
    }
    vb::Trap t(p_strTitulo);
    return booConstruirRegistros(t, p_Tipos, valores, p_Registros, p_Objetos, p_NoAdmitidos);
}

dao::Database& escritura()
{
    if (!gobjBDEscritura || !gobjBDEscritura->Dtb())
        throw vb::Error(vb::errObjectNotSet);
    return *gobjBDEscritura->Dtb();
}

} // namespace

QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia)
{
    return strTextoLeido(leer(p_strObjeto, p_strPropiedad, p_Instancia, kv::Variant(QString())));
}

QString strTextoLeido(const kv::Variant& p_valor)
{
    return p_valor.isString() ? p_valor.toString() : QString();
}

std::int32_t lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia)
{
    return leer(p_strObjeto, p_strPropiedad, p_Instancia, kv::Variant(std::int32_t(0))).toLong();
}

kv::Currency curLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia)
{
    return leer(p_strObjeto, p_strPropiedad, p_Instancia, kv::Variant(kv::Currency())).toCurrency();
}

void Asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Variant& p_valor,
    const gobj::Instancia& p_Instancia)
{
    gobjGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_Instancia);
}

std::shared_ptr<gesval::GestorObjetosGOBJ> EnlaceReglas()
{
    if (gobjGestorValidaciones)
        if (auto enlace = std::dynamic_pointer_cast<gesval::GestorObjetosGOBJ>(gobjGestorValidaciones->goGestorObjetos());
            enlace && gobjGestorObjetos && enlace->gestor() == gobjGestorObjetos)
            return enlace;
    return nullptr;
}

Lecturas::Lecturas()
    : m_enlace(EnlaceReglas())
{
}

QString Lecturas::strLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const
{
    return m_enlace ? m_enlace->strLeer(p_strObjeto, p_strPropiedad, p_Instancia)
                    : registro::strLeer(p_strObjeto, p_strPropiedad, p_Instancia);
}

std::int32_t Lecturas::lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const
{
    return m_enlace ? m_enlace->lngLeer(p_strObjeto, p_strPropiedad, p_Instancia)
                    : registro::lngLeer(p_strObjeto, p_strPropiedad, p_Instancia);
}

kv::Currency Lecturas::curLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const
{
    return m_enlace ? m_enlace->curLeer(p_strObjeto, p_strPropiedad, p_Instancia)
                    : registro::curLeer(p_strObjeto, p_strPropiedad, p_Instancia);
}

const kv::Variant& Lecturas::item(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const
{
    if (m_enlace && p_Instancia)
        if (const kv::Variant* v = m_enlace->valor(p_strObjeto, p_strPropiedad, *p_Instancia))
            return *v;
    return p_Instancia->item(p_strPropiedad);
}

AsignacionPreparada::AsignacionPreparada(const QString& p_strObjeto, const QString& p_strPropiedad)
    : m_objeto(p_strObjeto)
    , m_propiedad(p_strPropiedad)
    , m_clave(p_strPropiedad)
{
}

bool AsignacionPreparada::preparada(const std::shared_ptr<gobj::clsgestorObjetos>& p_Gestor)
{
    if (!p_Gestor)
        return false;
    if (m_lista && m_gestorDireccion == p_Gestor.get() && !m_gestor.expired() && m_estado.vigente(*p_Gestor))
        return true;
    m_lista = false;
    const gobj::DefinicionPtr def = p_Gestor->definicionSinError(m_objeto);
    const QString* tipo = def ? def->tipoMemoriaSabido(m_propiedad) : nullptr;
    if (!tipo || (m_tipo = gobj::tipoMemoria(*tipo)) == gobj::TipoMemoria::Otro)
        return false;
    m_gestor = p_Gestor;
    m_gestorDireccion = p_Gestor.get();
    m_def = def;
    m_estado = p_Gestor->estadoDefinicion(m_objeto);
    m_lista = true;
    return true;
}

void AsignacionPreparada::Asignar(const kv::Variant& p_valor, const gobj::Instancia& p_Instancia)
{
    const std::shared_ptr<gobj::clsgestorObjetos>& gestor = gobjGestorObjetos;
    if (p_Instancia && preparada(gestor)) {
        const std::uint64_t antes = p_Instancia->revision();
        if (gestor->booAsignarConocido(m_clave, p_valor, p_Instancia, m_tipo)) {
            m_def->FormaTrasEscritura(p_Instancia, m_propiedad, antes);
            return;
        }
    }
    registro::Asignar(m_objeto, m_propiedad, p_valor, p_Instancia);
}

void Nuevo(const QString& p_strObjeto, const gobj::Instancia& p_Instancia)
{
    if (!p_Instancia)
        throw vb::Error(vb::errObjectNotSet);
    // With the object's definition at hand the manager reaches the definition's booCrearObjeto,
    // which replaces what the instance holds (in place, for an instance made from the template
    // before): the instance is emptied here only otherwise, where that call may not be reached.
    if (!p_Instancia->isEmpty() && !gobjGestorObjetos->definicionVista(p_strObjeto))
        while (p_Instancia->count() > 0)
            p_Instancia->remove(1);
    gobjGestorObjetos->booCrearObjeto(p_strObjeto, p_Instancia);
}

gobj::Instancia Instancia(const kv::Collection& p_Datos, const QString& p_strObjeto)
{
    return p_Datos.collection(p_strObjeto);
}

gobj::Instancia Instancia(const kv::Collection& p_Datos, const kv::Collection::Key& p_Objeto)
{
    if (const kv::Variant* v = p_Datos.find(p_Objeto))
        return v->toObjectAs<kv::Collection>();
    return p_Datos.collection(p_Objeto.text());
}

bool booGenerar(Sentencia p_Tipo, const QString& p_strConexion, const kv::Collection& p_Datos, kv::Collection& p_SQL)
{
    gsql::clsGestorConexSQL& sql = *gobjGestorSQL;
    gobj::clsgestorObjetos& objetos = *gobjGestorObjetos;
    switch (p_Tipo) {
    case Sentencia::Insert:
        return sql.booGenerarINSERT(p_strConexion, p_Datos, objetos, p_SQL);
    case Sentencia::Update:
        return sql.booGenerarUPDATE(p_strConexion, p_Datos, objetos, p_SQL);
    case Sentencia::Delete:
        return sql.booGenerarDELETE(p_strConexion, p_Datos, objetos, p_SQL);
    case Sentencia::Select:
        return sql.booGenerarSELECT(p_strConexion, p_Datos, objetos, p_SQL);
    }
    return false;
}

namespace {
bool gbooEnlazar = true;
} // namespace

void EnlazarSentencias(bool p_booSi)
{
    gbooEnlazar = p_booSi;
}

bool booSentenciasEnlazadas()
{
    return gbooEnlazar;
}

bool Sentencias::booGenerar(Sentencia p_Tipo, const QString& p_strConexion, const kv::Collection& p_Datos)
{
    Una una;
    una.tipo = p_Tipo;
    una.conexion = p_strConexion;
    una.datos = &p_Datos;
    if ((p_Tipo == Sentencia::Insert || p_Tipo == Sentencia::Update) && gbooEnlazar && gobjGestorSQL
        && gobjGestorObjetos
        && gobjGestorSQL->booEnlazarSQL(p_strConexion, p_Datos, *gobjGestorObjetos, una.sentencia,
            p_Tipo == Sentencia::Insert ? gsql::sqlINSERT : gsql::sqlUPDATE)) {
        una.enlazada = true;
        m_sentencias.push_back(std::move(una));
        return true;
    }
    kv::Collection textos;
    const bool ok = registro::booGenerar(p_Tipo, p_strConexion, p_Datos, textos);
    for (const kv::Variant& t : textos) {
        Una u = una;
        u.texto = t.toString();
        m_sentencias.push_back(std::move(u));
    }
    return ok;
}

Sentencias::Una& Sentencias::una(int p_n)
{
    if (p_n < 1 || p_n > count())
        throw vb::Error(vb::errSubscript);
    return m_sentencias[static_cast<std::size_t>(p_n - 1)];
}

bool Sentencias::booTexto(Una& p_Una)
{
    if (!p_Una.enlazada || !p_Una.texto.isEmpty())
        return true;
    kv::Collection textos;
    if (!registro::booGenerar(p_Una.tipo, p_Una.conexion, *p_Una.datos, textos) || textos.count() == 0)
        return false;
    p_Una.texto = textos.text(1);
    return true;
}

bool Escritura::booEjecutar(
    Sentencias& p_SQL, int p_n, bool p_booMensajeError, bool p_booMensajeSiDuplicado, bool p_booTolerar)
{
    Sentencias::Una& una = p_SQL.una(p_n);
    bool ok = false;
    bool enlazadaHecha = false;
    m_booEnlazadaHecha = false;
    if (una.enlazada && !m_trap.failed() && gobjBDEscritura) {
        m_booDuplicada = false;
        m_lngFilas = 0;
        m_lngFilaInsertada.reset();
        if (gobjBDEscritura->booEjecutarPreparada(una.sentencia.sql, una.sentencia.valores)) {
            m_lngFilas = gobjBDEscritura->Dtb()->recordsAffected();
            ok = enlazadaHecha = true;
        } else if (!p_SQL.booTexto(una)) {
            m_trap.fail();
            return false;
        }
    }
    if (!enlazadaHecha)
        ok = booEjecutar(una.texto, p_booMensajeError, p_booMensajeSiDuplicado, p_booTolerar);
    if (ok && una.tipo == Sentencia::Insert && m_lngFilas > 0)
        m_lngFilaInsertada = gobjBDEscritura->Dtb()->lastInsertRowid();
    m_booEnlazadaHecha = ok && enlazadaHecha;
    return ok;
}

bool Escritura::booActualizarRegistro(Sentencias& p_SQL, int p_nUpdate, const QString& p_strIdioma)
{
    if (!booEjecutar(p_SQL, p_nUpdate, true, true))
        return false;
    return booRegistroActualizado(p_strIdioma);
}

bool Escritura::booActualizarPersona(Sentencias& p_SQL, int p_nUpdate, int p_nInsert)
{
    if (!booEjecutar(p_SQL, p_nUpdate, true, true))
        return false;
    return m_lngFilas > 0 || booEjecutar(p_SQL, p_nInsert, true, true);
}

bool Escritura::booEjecutar(
    const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado, bool p_booTolerar)
{
    m_booDuplicada = false;
    m_lngFilas = 0;
    m_lngFilaInsertada.reset();
    m_booEnlazadaHecha = false;
    if (m_trap.failed())
        return false;
    bool ok = false;
    m_trap.step([&] {
        escritura();
        ok = gobjBDEscritura->booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado);
        if (ok)
            m_lngFilas = gobjBDEscritura->Dtb()->recordsAffected();
        else
            m_booDuplicada = gobjBDEscritura->booClaveDuplicada();
    });
    if (!ok && !p_booTolerar)
        m_trap.fail();
    return ok;
}

bool Escritura::booActualizarRegistro(const QString& p_strUpdate, const QString& p_strIdioma)
{
    if (!booEjecutar(p_strUpdate, true, true))
        return false;
    return booRegistroActualizado(p_strIdioma);
}

bool Escritura::booRegistroActualizado(const QString& p_strIdioma)
{
    if (m_lngFilas > 0)
        return true;
    AvisarRegistroNoGuardado(p_strIdioma);
    m_trap.fail();
    return false;
}

bool Escritura::booActualizarPersona(const QString& p_strUpdate, const QString& p_strInsert)
{
    if (!booEjecutar(p_strUpdate, true, true))
        return false;
    return m_lngFilas > 0 || booEjecutar(p_strInsert, true, true);
}

void AvisarRegistroNoGuardado(const QString& p_strIdioma)
{
    platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 100, p_strIdioma), platform::vbInformation,
        strTituloAdministracion());
}

namespace {
const char* const kPuntoRegistro = "KV_REGISTRO";
} // namespace

namespace {

// The run's scope open and the transaction it found: its connection and that connection's undo
// count then (a transaction begun, ended or undone since changes it).
struct EstadoCorrida {
    int ambitos = 0;
    dao::DatabasePtr db;
    quint64 deshechos = 0;
};

EstadoCorrida& corrida()
{
    static EstadoCorrida c;
    return c;
}

} // namespace

TransaccionDeCorrida::TransaccionDeCorrida()
{
    EstadoCorrida& c = corrida();
    const dao::DatabasePtr db = gobjBDEscritura ? gobjBDEscritura->Dtb() : nullptr;
    // Only one run at a time, on an open transaction.
    if (c.ambitos > 0 || !db || !db->isOpen() || !db->inTransaction())
        return;
    c = EstadoCorrida { 1, db, db->undoCount() };
    m_booActivo = true;
}

TransaccionDeCorrida::~TransaccionDeCorrida()
{
    if (m_booActivo)
        corrida() = EstadoCorrida();
}

bool TransaccionDeCorrida::booSinPuntos(const dao::Database& p_db)
{
    const EstadoCorrida& c = corrida();
    return c.ambitos > 0 && c.db.get() == &p_db && p_db.isOpen() && p_db.inTransaction()
        && p_db.undoCount() == c.deshechos;
}

TransaccionEscritura::TransaccionEscritura()
{
    dao::Database& db = escritura();
    m_db = gobjBDEscritura->Dtb();
    if (!db.inTransaction()) {
        db.beginImmediate();
        m_booPropia = true;
    } else if (TransaccionDeCorrida::booSinPuntos(db)) {
        // The run undoes itself as a whole when this save fails: nothing of its own to undo.
    } else {
        // Inside an outer transaction (an import run) the record's writes are a savepoint.
        db.savepoint(kPuntoRegistro);
        m_booPunto = true;
    }
}

TransaccionEscritura::~TransaccionEscritura()
{
    if (!m_db || !m_db->isOpen() || !m_db->inTransaction())
        return;
    try {
        if (m_booPropia)
            m_db->rollback();
        else if (m_booPunto)
            m_db->rollbackToSavepoint(kPuntoRegistro);
    } catch (...) {
    }
}

bool TransaccionEscritura::booConfirmar()
{
    if (!m_booPropia && !m_booPunto)
        return true;
    try {
        if (m_booPunto) {
            m_db->releaseSavepoint(kPuntoRegistro);
            m_booPunto = false;
            return true;
        }
        m_db->commit();
        m_booPropia = false;
        return true;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        platform::MsgBox(
            e.description(), platform::vbInformation, QStringLiteral("Error de grabación en Base de Datos "));
        return false;
    }
}

namespace {

// What the numbering knows of the write connection, as of a count of its completed writes and
// undos: the highest number the query answers.
struct EstadoNumero {
    quint64 deshechos = 0;
    qint64 cambios = 0;
    qint64 maximo = 0;
};

// The scopes open, the connection held by the outermost (so that no other takes its place), the
// query the states below answer, and: the highest number known (kept while the connection writes
// nothing more), the one given last, and the one a save stored (known once the save is confirmed).
struct EstadoNumeracion {
    int ambitos = 0;
    int respuestas = 0;
    dao::DatabasePtr db;
    QString sql;
    std::optional<EstadoNumero> sabido;
    std::optional<EstadoNumero> dado;
    std::optional<EstadoNumero> escrito;
};

EstadoNumeracion& numeracion()
{
    static EstadoNumeracion n;
    return n;
}

// The write connection while a scope is open on it and its transaction is held; the query, one
// the states answer.
dao::Database* conexionNumerada(const QString& sql)
{
    const EstadoNumeracion& n = numeracion();
    if (n.ambitos == 0 || !gbooEnlazar || !gobjBDEscritura || gobjBDEscritura->Dtb() != n.db || n.sql != sql)
        return nullptr;
    dao::Database* db = n.db.get();
    return db && db->isOpen() && db->inTransaction() ? db : nullptr;
}

EstadoNumero estadoAhora(const dao::Database& db, qint64 maximo)
{
    return EstadoNumero { db.undoCount(), db.totalChanges(), maximo };
}

// True when the connection has completed `mas` writes and undone nothing since the state.
bool booMismoEstado(const EstadoNumero& e, const dao::Database& db, qint64 mas = 0)
{
    return e.deshechos == db.undoCount() && e.cambios + mas == db.totalChanges();
}

} // namespace

NumeracionSeguida::NumeracionSeguida()
{
    EstadoNumeracion& n = numeracion();
    n.sabido.reset();
    n.dado.reset();
    n.escrito.reset();
    // A trigger could write what the counts below do not tell apart: none, or nothing is kept.
    try {
        const dao::DatabasePtr db = gobjBDEscritura ? gobjBDEscritura->Dtb() : nullptr;
        if (db && db->isOpen() && (n.ambitos == 0 || n.db == db)) {
            const dao::BoundValue disparadores = db->firstValuePrepared(QStringLiteral(
                "SELECT (SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger')"
                " + (SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger')"));
            if (disparadores.kind == dao::BoundValue::Kind::Integer && disparadores.integer == 0) {
                if (n.ambitos++ == 0)
                    n.db = db;
                return;
            }
        }
    } catch (...) {
    }
    m_booActivo = false;
}

NumeracionSeguida::~NumeracionSeguida()
{
    EstadoNumeracion& n = numeracion();
    if (m_booActivo && --n.ambitos == 0)
        n.db.reset();
    n.sabido.reset();
    n.dado.reset();
    n.escrito.reset();
}

int NumeracionSeguida::lngRespuestasGuardadas()
{
    return numeracion().respuestas;
}

void NumeroEscrito(const QString& p_strSQLMaximo, std::optional<qint64> p_Fila, int p_lngOtrasFilas)
{
    EstadoNumeracion& n = numeracion();
    n.escrito.reset();
    const std::optional<EstadoNumero> dado = std::exchange(n.dado, std::nullopt);
    const dao::Database* db = dado ? conexionNumerada(p_strSQLMaximo) : nullptr;
    // The rowid is the numbered column: once stored, the highest number is the new row's, when it
    // is one above the highest before and the save wrote nothing else than it tells.
    if (db && p_Fila && p_lngOtrasFilas >= 0 && *p_Fila == dado->maximo + 1
        && booMismoEstado(*dado, *db, p_lngOtrasFilas + 1))
        n.escrito = estadoAhora(*db, *p_Fila);
}

void NumeroConfirmado(const QString& p_strSQLMaximo)
{
    EstadoNumeracion& n = numeracion();
    const std::optional<EstadoNumero> escrito = std::exchange(n.escrito, std::nullopt);
    const dao::Database* db = escrito ? conexionNumerada(p_strSQLMaximo) : nullptr;
    if (db && booMismoEstado(*escrito, *db))
        n.sabido = escrito;
}

std::optional<std::int32_t> lngSiguienteNumero(const QString& p_strSQLMaximo)
{
    EstadoNumeracion& n = numeracion();
    n.dado.reset();
    n.escrito.reset();
    const dao::Database* numerada = n.ambitos > 0 ? conexionNumerada(p_strSQLMaximo) : nullptr;
    if (numerada && n.sabido && booMismoEstado(*n.sabido, *numerada)
        && n.sabido->maximo >= std::numeric_limits<std::int32_t>::min()
        && n.sabido->maximo < std::numeric_limits<std::int32_t>::max()) {
        // Nothing written or undone since the highest number was known: the query would answer it.
        ++n.respuestas;
        n.dado = n.sabido;
        return static_cast<std::int32_t>(n.sabido->maximo) + 1;
    }
    n.sabido.reset();
    // The maximum read by a statement kept prepared: a whole number as the query's text gives it.
    // Anything else, or a failure, goes through the query below for its answer and its box.
    dao::BoundValue preparado;
    if (gbooEnlazar && gobjBDEscritura && gobjBDEscritura->booValorPreparado(p_strSQLMaximo, {}, preparado)) {
        if (preparado.kind == dao::BoundValue::Kind::Null)
            return std::nullopt;
        if (preparado.kind == dao::BoundValue::Kind::Integer) {
            // A whole number of 32 bits reads back through its text as itself.
            if (preparado.integer >= std::numeric_limits<std::int32_t>::min()
                && preparado.integer < std::numeric_limits<std::int32_t>::max()) {
                if (n.ambitos > 0 && n.sql != p_strSQLMaximo)
                    n.sql = p_strSQLMaximo;
                if (const dao::Database* db = n.ambitos > 0 ? conexionNumerada(p_strSQLMaximo) : nullptr)
                    n.sabido = n.dado = estadoAhora(*db, preparado.integer);
                return static_cast<std::int32_t>(preparado.integer) + 1;
            }
            return vb::CLng(vb::Val(QString::number(preparado.integer))) + 1;
        }
    }
    kv::Collection filas;
    if (!gobjBDEscritura->booRecuperarDatosSQL(p_strSQLMaximo, filas))
        return std::nullopt;
    if (filas.count() == 0 || filas.collection(1)->count() == 0)
        return std::nullopt;
    const QString maximo = filas.collection(1)->text(1);
    if (maximo.isEmpty())
        return std::nullopt;
    return vb::CLng(vb::Val(maximo)) + 1;
}

bool booObtenerRegistros(const QList<ObjetoSalida>& p_Objetos, const QStringList& p_ObjetosImportes,
    const QStringList& p_Tipos, kv::Collection& p_Registros, const QString& p_strTitulo,
    ValoresNoAdmitidos* p_NoAdmitidos)
{
    if (const std::optional<bool> directos
        = registrosDirectos(p_Objetos, p_ObjetosImportes, p_Tipos, p_Registros, p_strTitulo, p_NoAdmitidos))
        return *directos;
    vb::Trap t(p_strTitulo);
    auto mac = kv::Collection::create();
    for (const ObjetoSalida& o : p_Objetos)
        t.step([&] { gobjGestorObjetos->booObtenerMAC_FIC(o.instancia, o.objeto, mac, kv::Variant(false)); });
    for (const QString& objeto : p_ObjetosImportes)
        t.step([&] { ConvertirImportes(*mac, *gobjGestorObjetos, objeto); });
    for (const ObjetoSalida& o : p_Objetos)
        t.step([&] { AgregarDatosDuplicados(*mac, *gobjGestorObjetos, o.objeto); });
    return booConstruirRegistros(t, p_Tipos, gfic::FuenteColeccion(*mac), p_Registros, p_Objetos, p_NoAdmitidos);
}

bool booTerminarValidacion(
    bool p_booCorrecto, const gerr::ListaErroresPtr& p_Lista, const QString& p_strIdioma, QString& p_strProp)
{
    if (p_booCorrecto)
        return true;
    // Without a list (its creation failed) the display says so in its own box.
    MostrarPrimerError(p_Lista, p_strIdioma, strTituloAdministracion(), p_strProp);
    return false;
}

} // namespace tercio::registro
