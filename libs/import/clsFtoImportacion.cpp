// The input formats, importable entities and read records of an import.
#include "clsFtoImportacion.h"

#include "KUN_STR.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace gimp {

// Reads entity definitions from data rows and keeps each input record in the cheapest form that
// can still give back its field map. A record starts as its line, is split by the file engine when
// a map is first asked for, and can later shrink to a trimmed line plus the items added to it.
// Callers reach the records through a list searched by entity name, which picks the held map, a
// split that is kept or a split made for the occasion. Changes must come before a record is
// compacted, because maps made afterwards are not kept by it.
clsFtoImportacion::clsFtoImportacion()
    : objGesFicheros(std::make_shared<gfic::clsProcesadorFicheros>())
{
}

// The formats drop their share of the engine before pending events run; records that were read
// with it hold a share of their own.
clsFtoImportacion::~clsFtoImportacion()
{
    objGesFicheros.reset();
    QCoreApplication::processEvents();
}

// False when the first phrase is "-", and also when that phrase cannot be read.
bool clsEntidad::booComprobarExistencia() const
{
    try {
        return colFrases->text(1) != QLatin1String("-");
    } catch (...) {
        return false;
    }
}

// strIdioma must be set beforehand, since it picks the columns: "E" reads DES_EUS, any other value
// DES_CAS. Names and codes are trimmed and upper-cased, whereas texts shown to the user stay as
// stored.
bool clsEntidad::booCargar(const kv::Collection& p_Dato)
{
    vb::Trap t(QStringLiteral("Cargar Entidad"));
    const QString sufijo = strIdioma == QLatin1String("E") ? QStringLiteral("_EUS") : QStringLiteral("_CAS");
    auto texto = [&](const QString& columna) { return vb::CStr(p_Dato.item(columna)); };
    auto nombre = [&](const QString& columna) { return vb::Trim(vb::UCase(texto(columna))); };
    t.step([&] { strNombre = nombre(QStringLiteral("ENTIDAD")); });
    t.step([&] { strDescricion = texto(QStringLiteral("DES") + sufijo); });
    t.step([&] { strDescripcionPlural = texto(QStringLiteral("DES_PLURAL") + sufijo); });
    t.step([&] { strPadre = nombre(QStringLiteral("PADRE")); });
    t.step([&] { strListaMensaje = texto(QStringLiteral("LISTA_MSG") + sufijo); });
    t.step([&] { strListaCodigo = nombre(QStringLiteral("LISTA_CODIGO")); });
    t.step([&] { strListaCampo = nombre(QStringLiteral("LISTA_CAMPO")); });
    t.step([&] { strTipoRegistro = nombre(QStringLiteral("TIPO_REGISTRO")); });
    t.step([&] { strMensajeRechazo = texto(QStringLiteral("RECHAZO") + sufijo); });
    // Phrases are appended, so FRASE1 lands at position 1, where booComprobarExistencia looks,
    // only if the list starts empty.
    for (int i = 1; i <= 4; ++i)
        t.step([&] { colFrases->add(texto(QStringLiteral("FRASE") + QString::number(i) + sufijo)); });
    t.step([&] {
        // This column may be missing from the row, so its presence is tested first; missing or
        // empty leaves the associated entities untouched.
        const QString asociadas =
            p_Dato.contains(QStringLiteral("ENTIDAD_ASOCIADA")) ? texto(QStringLiteral("ENTIDAD_ASOCIADA")) : QString();
        if (!asociadas.isEmpty())
            kun::DescomponerCadena(asociadas, QStringLiteral(","), colEntidadesAsociadas.get(), 0, true, true);
    });
    return t.ok();
}

// Pending events are handled here, so event handlers can run in the middle of whatever releases
// the last reference to a record.
clsDatoImp::~clsDatoImp()
{
    colMac.reset();
    QCoreApplication::processEvents();
}

// Only stores the line; the split waits until macRetenido needs it. Any earlier map and added
// items are dropped, so a record can be reused.
void clsDatoImp::Leer(const std::shared_ptr<gfic::clsProcesadorFicheros>& p_motor, const QString& p_strLinea,
    const QString& p_strFormato)
{
    colMac.reset();
    m_motor = p_motor;
    m_strFormato = p_strFormato;
    m_leida = std::make_unique<Leida>();
    m_leida->strLeida = p_strLinea;
    m_anadidos.clear();
}

// Splits a line that was read at most once and keeps the map, so later changes to it last. A
// compact record instead gets a new map from mac(), which is not kept.
kv::CollectionPtr clsDatoImp::macRetenido()
{
    if (colMac || !m_leida || m_leida->intCampos >= 0)
        return colMac ? colMac : mac();
    auto m = kv::Collection::create();
    QString formato = m_strFormato;
    Leida& l = *m_leida;
    l.booPartido = m_motor && m_motor->booFTO_MAC(l.strLeida, *m, formato);
    // Count, last key and revision are noted before anything else is added. Compactar compares
    // against them to tell the split's own items from later additions.
    l.intCampos = m->count();
    l.strUltimaClave = l.intCampos > 0 ? m->keyAt(l.intCampos) : QString();
    l.lngRevision = m->revision();
    colMac = m;
    // What was set aside goes after the split's items, as if added to the map then.
    std::vector<std::pair<QString, kv::Variant>> apartados;
    // The list is emptied because the map alone holds these items from now on; a copy left behind
    // would go stale at the next Poner.
    apartados.swap(m_anadidos);
    for (const auto& [clave, valor] : apartados)
        m->add(valor, clave);
    return colMac;
}

namespace {

// A key the file engine's split never gives: not "K_" + a counter, plain ASCII (compared alike
// by a collection and by QString without case).
bool claveAjena(const QString& p_strClave)
{
    // "TOTAL" passes; "k_3" and the empty key do not. "K_TOTAL" is turned away too, which merely
    // sends it to the map.
    return !p_strClave.startsWith(QLatin1String("K_"), Qt::CaseInsensitive) && !p_strClave.isEmpty()
        && QtPrivate::isAscii(QStringView(p_strClave));
}

} // namespace

// Null as soon as a map exists or the split was done, so callers fall back to the map itself.
const gfic::ClsFormato::CamposMAC* clsDatoImp::camposSinPartir() const
{
    if (!m_leida || colMac || m_leida->intCampos >= 0 || !m_motor)
        return nullptr;
    return m_motor->camposFTO_MAC(m_strFormato);
}

// A layout of 12 fields with 2 items set aside gives 14 without splitting; -1 tells the caller to
// count the map.
int clsDatoImp::intElementosSinPartir() const
{
    // What is set aside has keys of its own, none a key of the split (see Poner).
    const gfic::ClsFormato::CamposMAC* campos = camposSinPartir();
    return campos ? static_cast<int>(campos->campos.size() + m_anadidos.size()) : -1;
}

void clsDatoImp::Poner(const QString& p_strClave, const kv::Variant& p_varValor)
{
    // A key that cannot be a field is set aside, which spares the split. Any other key may name a
    // field, so it needs the real map.
    if (!colMac && m_leida && m_leida->intCampos < 0 && m_motor && claveAjena(p_strClave) && camposSinPartir()) {
        if (const kv::Variant* v = anadido(p_strClave)) {
            *const_cast<kv::Variant*>(v) = p_varValor;
            return;
        }
        m_anadidos.emplace_back(p_strClave, p_varValor);
        return;
    }
    const kv::CollectionPtr m = macRetenido();
    if (!m)
        throw vb::Error(vb::errObjectNotSet);
    if (m->contains(p_strClave))
        m->set(p_strClave, p_varValor);
    else
        m->add(p_varValor, p_strClave);
}

// Leaves the read state whatever the outcome, so a second call does nothing. Items set aside
// before any split stay in m_anadidos and rejoin the map in mac().
void clsDatoImp::Compactar()
{
    if (!m_leida)
        return;
    const std::unique_ptr<Leida> leida = std::move(m_leida);
    const QString linea = std::move(leida->strLeida);
    if (leida->intCampos < 0) {
        // No map was ever made: nothing was appended.
        GuardarLinea(linea);
        return;
    }
    // A split that failed keeps its map whole, as made.
    if (leida->booPartido)
        Compactar(m_motor, linea, m_strFormato, leida->intCampos, leida->strUltimaClave, leida->lngRevision);
}

// The map is given up only when splitting the line again and appending the extra items would
// rebuild it exactly; otherwise it stays.
void clsDatoImp::Compactar(const std::shared_ptr<gfic::clsProcesadorFicheros>& p_motor, const QString& p_strLinea,
    const QString& p_strFormato, int p_intCampos, const QString& p_strUltimaClave, std::uint64_t p_lngRevision)
{
    // Another holder of the map could still change it, and a map rebuilt from the line would miss
    // that change.
    if (!colMac || !p_motor || colMac.use_count() != 1)
        return;
    const kv::Collection& m = *colMac;
    // With 10 split items at revision 40, 12 items at revision 42 mean two additions. At revision
    // 43 something else changed as well, so the map is kept.
    const int n = m.count();
    // Each change but an addition moves the revision without adding an item: only additions when
    // both grew alike. The split's items still lead when its last key is still at its place (keys
    // are unique, so an item added before it would have moved another key there).
    if (n < p_intCampos || m.revision() - p_lngRevision != static_cast<std::uint64_t>(n - p_intCampos))
        return;
    if (p_intCampos > 0 && m.keyAt(p_intCampos) != p_strUltimaClave)
        return;
    std::vector<std::pair<QString, kv::Variant>> anadidos;
    anadidos.reserve(static_cast<std::size_t>(n - p_intCampos));
    for (int i = p_intCampos + 1; i <= n; ++i)
        anadidos.emplace_back(m.keyAt(i), m.item(i));
    m_motor = p_motor;
    m_strFormato = p_strFormato;
    GuardarLinea(p_strLinea);
    m_anadidos = std::move(anadidos);
    colMac.reset();
}

// Latin-1 text is stored at one byte per character without its trailing blanks, the full length
// kept apart. "AB" plus 8 blanks goes from 10 to 6 to 2 characters, with m_largo 10.
void clsDatoImp::GuardarLinea(const QString& p_strLinea)
{
    // The trailing blanks, four characters at a time.
    const ushort* const d = p_strLinea.utf16();
    qsizetype fin = p_strLinea.size();
    constexpr std::uint64_t kCuatroBlancos = 0x0020002000200020ull;
    for (std::uint64_t w = 0; fin >= 4; fin -= 4) {
        // The copy avoids an unaligned read, and as the four units are equal, byte order does not
        // matter.
        std::memcpy(&w, d + fin - 4, sizeof w);
        if (w != kCuatroBlancos)
            break;
    }
    // At most three blanks are left for this loop.
    while (fin > 0 && d[fin - 1] == ushort(' '))
        --fin;
    const QStringView texto = QStringView(p_strLinea).left(fin);
    // One character beyond Latin-1 is enough to keep the whole line wide, blanks included.
    const bool unByte = QtPrivate::isLatin1(texto);
    if (unByte) {
        m_linea = texto.toLatin1();
        m_largo = p_strLinea.size();
        m_lineaAncha.reset();
    } else {
        m_linea.clear();
        m_largo = 0;
        m_lineaAncha = std::make_unique<QString>(p_strLinea);
    }
}

// Without a held map, each call splits again and the caller gets a map of its own; changing it
// does not change the record.
kv::CollectionPtr clsDatoImp::mac() const
{
    if (colMac || !m_motor)
        return colMac;
    auto m = kv::Collection::create();
    // The split may give back another layout name through this argument, so it works on a copy.
    QString formato = m_strFormato;
    (void)m_motor->booFTO_MAC(linea(), *m, formato);
    for (const auto& [clave, valor] : m_anadidos)
        m->add(valor, clave);
    return m;
}

// The pointer leads into m_anadidos and is good only until that list changes.
const kv::Variant* clsDatoImp::anadido(const QString& p_strClave) const
{
    // Keys are unique without case: the same text first, then without case.
    for (const auto& [clave, valor] : m_anadidos)
        if (clave == p_strClave)
            return &valor;
    for (const auto& [clave, valor] : m_anadidos)
        if (clave.compare(p_strClave, Qt::CaseInsensitive) == 0)
            return &valor;
    return nullptr;
}

// Empty for a record that has no engine, such as those made by desdeColeccion.
QString clsDatoImp::strLinea() const
{
    if (m_leida)
        return m_leida->strLeida;
    return m_motor ? linea() : QString();
}

QString clsDatoImp::linea() const
{
    if (m_leida)
        return m_leida->strLeida;
    if (m_lineaAncha && !m_lineaAncha->isNull())
        return *m_lineaAncha;
    QString l = QString::fromLatin1(m_linea);
    // Puts back the blanks cut by GuardarLinea, so the line has its original length when split
    // again.
    l.resize(m_largo, QLatin1Char(' '));
    return l;
}

// These records have a map but neither line nor engine, so Compactar leaves them as they are.
clsRegistroImp clsRegistroImp::desdeColeccion(const kv::Collection& p_colDatos)
{
    clsRegistroImp r;
    for (int i = 1; i <= p_colDatos.count(); ++i) {
        auto dato = std::make_shared<clsDatoImp>();
        dato->colMac = p_colDatos.item(i).toObjectAs<kv::Collection>();
        dato->strEntidad = p_colDatos.keyAt(i);
        r.Agregar(dato, dato->strEntidad);
    }
    return r;
}

void clsRegistroImp::Agregar(const std::shared_ptr<clsDatoImp>& p_objDato, const QString& p_strEntidad)
{
    m_registros.push_back({ p_strEntidad, p_objDato });
    // The cached collection lacks the new record, so coleccion must build it again.
    m_colDatos.reset();
}

const QString& clsRegistroImp::strEntidad(int p_intIndice) const
{
    if (p_intIndice < 1 || p_intIndice > count())
        throw vb::Error(vb::errSubscript);
    return m_registros[static_cast<std::size_t>(p_intIndice - 1)].entidad;
}

// The first match wins, so a later record added under the same name is not found by name.
const clsRegistroImp::Registro* clsRegistroImp::buscar(const QString& p_strEntidad) const
{
    // Plain ASCII names of other lengths never match; the same text always does.
    const bool ascii = QtPrivate::isAscii(QStringView(p_strEntidad));
    for (const Registro& r : m_registros) {
        if (r.entidad.size() != p_strEntidad.size() && ascii && QtPrivate::isAscii(QStringView(r.entidad)))
            continue;
        if (r.entidad == p_strEntidad || r.entidad.compare(p_strEntidad, Qt::CaseInsensitive) == 0)
            return &r;
    }
    return nullptr;
}

const clsDatoImp* clsRegistroImp::objDato(const QString& p_strEntidad) const
{
    const Registro* r = buscar(p_strEntidad);
    return r ? r->dato.get() : nullptr;
}

kv::CollectionPtr clsRegistroImp::macDe(const Registro& p_reg) const
{
    clsDatoImp& dato = *p_reg.dato;
    if (dato.colMac)
        return dato.colMac;
    if (dato.booLeido())
        return dato.macRetenido();
    // A compact record's map comes from the supplied function, which can reuse an earlier split,
    // or else from a new split.
    return m_fnMac ? m_fnMac(dato) : dato.mac();
}

kv::CollectionPtr clsRegistroImp::mac(const QString& p_strEntidad) const
{
    const Registro* r = buscar(p_strEntidad);
    return r ? macDe(*r) : nullptr;
}

int clsRegistroImp::intElementosMac(const QString& p_strEntidad) const
{
    const Registro* r = buscar(p_strEntidad);
    if (!r)
        throw vb::Error(vb::errInvalidCall);
    if (const int n = r->dato->intElementosSinPartir(); n >= 0)
        return n;
    const kv::CollectionPtr m = macDe(*r);
    if (!m)
        throw vb::Error(vb::errObjectNotSet);
    return m->count();
}

bool clsRegistroImp::booAnadido(const QString& p_strEntidad, const QString& p_strClave, kv::Variant& p_varValor) const
{
    const Registro* r = buscar(p_strEntidad);
    if (!r)
        return false;
    // The split's keys are "K_" + a counter; keys beyond ASCII are compared by the collection's
    // own folding. Either is looked up in the map itself.
    const kv::Variant* v = nullptr;
    // Declared outside the branch to keep the map alive until the value is copied: v points into
    // it, and a map made for a compact record may have no other holder.
    kv::CollectionPtr m;
    const clsDatoImp& d = *r->dato;
    const bool sinMapa = d.booCompacto() || (d.booLeido() && !d.colMac && d.camposSinPartir());
    // Without a map, a key that is not the split's can only be among the items set aside, so no
    // split is needed.
    if (sinMapa && claveAjena(p_strClave)) {
        v = r->dato->anadido(p_strClave);
    } else {
        m = macDe(*r);
        v = m ? m->find(p_strClave) : nullptr;
    }
    if (!v)
        return false;
    p_varValor = *v;
    return true;
}

void clsRegistroImp::Poner(const QString& p_strEntidad, const QString& p_strClave, const kv::Variant& p_varValor) const
{
    const Registro* r = buscar(p_strEntidad);
    if (!r)
        throw vb::Error(vb::errInvalidCall);
    // A compact record is refused because the value would go into a temporary map and be lost.
    if (!r->dato->colMac && !r->dato->booLeido())
        throw vb::Error(vb::errObjectNotSet);
    r->dato->Poner(p_strClave, p_varValor);
}

// Built once and reused until Agregar. It shares the maps held by the records, so Compactar will
// not release those while the collection lives.
kv::CollectionPtr clsRegistroImp::coleccion() const
{
    if (!m_colDatos) {
        auto c = kv::Collection::create();
        for (const Registro& r : m_registros)
            c->add(macDe(r), r.entidad);
        m_colDatos = c;
    }
    return m_colDatos;
}

} // namespace gimp
