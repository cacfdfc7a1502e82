// A filer's declared parties and rentals in one query each.
#include "CargaDeclarante.h"

#include "GestorObjetosGOBJ.h"

#include "RegistroComun.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"
#include "clsDeclarado_Comun.h"

#include "DaoLiterals.h"
#include "clsSGBD.h"
#include "core/Error.h"
#include "core/vb.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <sqlite3.h>
#include <limits>

namespace tercio {

namespace {

const QString kArrendamiento = QStringLiteral("ARRENDAMIENTO");
const QString kConexionArrendamiento = QStringLiteral("DATOS_ARRENDAMIENTO");

using gbd::strValorLeido;

// A stored whole number (operation and rental numbers).
std::int32_t entero(const QString& texto)
{
    return vb::CLng(vb::Val(texto));
}

// The same read from a stored value: a Long is the number its text gives.
std::int32_t entero(const kv::Variant& valor)
{
    if (valor.type() == kv::VarType::Long)
        return valor.toLong();
    return entero(strValorLeido(valor));
}

// The first fields of a row, by position, as a row of read texts (into an empty collection).
void tramo(const std::vector<kv::Variant>& fila, int hasta, kv::Collection& t)
{
    for (int i = 0; i < hasta; ++i)
        t.add(strValorLeido(fila[static_cast<std::size_t>(i)]));
}

// Runs a query as the storage's row reads do (a failure has shown its box).
template <class Filas> Filas consulta(const QString& sql)
{
    Filas filas;
    if (!gbd::clsSGBD().booConsulta(gobjBDEscritura->Dtb(), sql, filas))
        return nullptr;
    return filas;
}

QString prefijadas(const QStringList& columnas, const QString& alias)
{
    QStringList l;
    l.reserve(columnas.size());
    for (const QString& c : columnas)
        l.append(alias + QLatin1Char('.') + c);
    return l.join(QStringLiteral(", "));
}

} // namespace

bool CargaDeclarante::booSelect(const QString& p_strConexion, const kv::Collection& p_datos, QString& p_strSelect)
{
    kv::Collection sql;
    if (!gobjGestorSQL->booGenerarSELECT(p_strConexion, p_datos, *gobjGestorObjetos, sql) || sql.count() != 1)
        return false;
    p_strSelect = sql.text(1);
    return true;
}

namespace {

// "SELECT a, b FROM T WHERE ...": the connection's columns and its table; false when the text is
// not of that form.
bool booColumnas(const QString& s, QStringList& p_columnas, QString& p_strTabla)
{
    const int from = s.indexOf(QStringLiteral(" FROM "));
    if (!s.startsWith(QStringLiteral("SELECT ")) || from < 0)
        return false;
    p_columnas.clear();
    for (const QString& c : s.mid(7, from - 7).split(QLatin1Char(',')))
        p_columnas.append(c.trimmed());
    const QString resto = s.mid(from + 6);
    const int where = resto.indexOf(QLatin1Char(' '));
    p_strTabla = where < 0 ? resto.trimmed() : resto.left(where);
    return !p_columnas.isEmpty() && !p_strTabla.isEmpty();
}

} // namespace

bool CargaDeclarante::Disposicion::booPreparar(const std::array<QString, 3>& p_selects)
{
    // The texts of the last filer read give the same statements: they are all made of them.
    if (booLista && p_selects == selects)
        return true;
    booLista = false;
    QStringList colDeclarado, colPersona, colArrendamiento;
    QString tablaArrendamiento;
    if (!booColumnas(p_selects[0], colDeclarado, tablaDeclarado) || !booColumnas(p_selects[1], colPersona, tablaPersona)
        || !booColumnas(p_selects[2], colArrendamiento, tablaArrendamiento))
        return false;

    // The parties in the order of the filer's party list. Fields are read by position (the two
    // tables share column names); the values of the list and of the duplicate key come from the
    // connections' own columns, or from columns read after them when a connection lacks one.
    const int nD = static_cast<int>(colDeclarado.size());
    const int k = nD + static_cast<int>(colPersona.size());
    QStringList adicionales;
    const auto posicion = [&](const QStringList& columnas, int base, const QString& alias, const QString& nombre) {
        const QString conCorchetes = QLatin1Char('[') + nombre + QLatin1Char(']');
        for (int i = 0; i < columnas.size(); ++i)
            if (columnas.at(i).compare(conCorchetes, Qt::CaseInsensitive) == 0
                || columnas.at(i).compare(nombre, Qt::CaseInsensitive) == 0)
                return base + i;
        adicionales.append(alias + QLatin1Char('.') + nombre);
        return k + static_cast<int>(adicionales.size()) - 1;
    };
    const QString d = QStringLiteral("D");
    const QString p = QStringLiteral("P");
    cNif = posicion(colDeclarado, 0, d, QStringLiteral("NIF"));
    cCodRep = posicion(colDeclarado, 0, d, QStringLiteral("COD_REP"));
    cCodOper = posicion(colDeclarado, 0, d, QStringLiteral("COD_OPER"));
    cNombre = posicion(colPersona, nD, p, QStringLiteral("NOMBRE"));
    cNifRep = posicion(colDeclarado, 0, d, QStringLiteral("NIF_REP"));
    cClave = posicion(colDeclarado, 0, d, QStringLiteral("CLAVE_OPER"));
    cTipo = posicion(colDeclarado, 0, d, QStringLiteral("TIPO_OPER"));
    cNifPersona = posicion(colPersona, nD, p, QStringLiteral("NIF"));
    // Last, whether the name or the representative code is a binary value, which the engine
    // orders apart from texts.
    adicionales.append(QStringLiteral("(typeof(P.NOMBRE) = 'blob' OR typeof(D.COD_REP) = 'blob')"));
    cBinario = k + static_cast<int>(adicionales.size()) - 1;
    sqlDeclarados = QStringLiteral("SELECT ") + prefijadas(colDeclarado, d) + QStringLiteral(", ")
        + prefijadas(colPersona, p) + QStringLiteral(", ") + adicionales.join(QStringLiteral(", "));
    sqlDeclarados += QStringLiteral(" FROM ") + tablaDeclarado + QStringLiteral(" AS D LEFT JOIN ") + tablaPersona
        + QStringLiteral(" AS P ON P.NIF = D.NIF WHERE D.NIF_DEC = ");
    sqlArrendamientos = QStringLiteral("SELECT ") + prefijadas(colArrendamiento, QStringLiteral("A"))
        + QStringLiteral(", A.COD_OPER, A.COD_ARREN FROM ") + tablaArrendamiento + QStringLiteral(" AS A JOIN ")
        + tablaDeclarado + QStringLiteral(" AS D ON D.COD_OPER = A.COD_OPER WHERE D.NIF_DEC = ");
    columnasDeclarado = nD;
    columnasPersona = k - nD;
    columnasArrendamiento = static_cast<int>(colArrendamiento.size());
    selects = p_selects;
    booLista = true;
    return true;
}

namespace {

// The key's separator and its letters as the key holds them: the columns compare without regard
// to the case of ASCII letters (COLLATE NOCASE).
constexpr char16_t kSeparadorClave = 0x1f;
inline char16_t enClave(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

// FNV-1a over the key's characters.
constexpr std::size_t kHashInicial = 14695981039346656037ull;
inline std::size_t mezclar(std::size_t h, char16_t c) { return (h ^ c) * 1099511628211ull; }

} // namespace

std::uint32_t CargaDeclarante::ClavesOperacion::hash(const Valores& valores)
{
    std::size_t h = kHashInicial;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0)
            h = mezclar(h, kSeparadorClave);
        for (const QChar c : valores[i])
            h = mezclar(h, enClave(c.unicode()));
    }
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

bool CargaDeclarante::ClavesOperacion::iguales(const Valores& valores, QStringView clave)
{
    // The values joined as a key, compared character by character.
    qsizetype largo = static_cast<qsizetype>(valores.size()) - 1;
    for (const QStringView v : valores)
        largo += v.size();
    if (largo != clave.size())
        return false;
    const QChar* k = clave.data();
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0 && (k++)->unicode() != kSeparadorClave)
            return false;
        for (const QChar c : valores[i])
            if ((k++)->unicode() != enClave(c.unicode()))
                return false;
    }
    return true;
}

template <typename Igual> std::size_t CargaDeclarante::ClavesOperacion::casilla(std::uint32_t h, Igual&& igual) const
{
    const std::size_t mascara = m_casillas.size() - 1;
    for (std::size_t i = h & mascara;; i = (i + 1) & mascara) {
        const Casilla& c = m_casillas[i];
        if (c.clave == 0 || (c.hash == h && igual(texto(m_claves[c.clave - 1].primera))))
            return i;
    }
}

void CargaDeclarante::ClavesOperacion::crecer()
{
    // At most half the slots taken, so that a probe ends soon.
    std::vector<Casilla> casillas(std::max<std::size_t>(64, m_casillas.size() * 2));
    const std::size_t mascara = casillas.size() - 1;
    for (const Casilla& c : m_casillas) {
        if (c.clave == 0)
            continue;
        std::size_t i = c.hash & mascara;
        while (casillas[i].clave != 0)
            i = (i + 1) & mascara;
        casillas[i] = c;
    }
    m_casillas = std::move(casillas);
}

void CargaDeclarante::ClavesOperacion::agregar(const Valores& p_valores, std::int32_t p_lngCodOper)
{
    if ((m_claves.size() + 1) * 2 > m_casillas.size())
        crecer();
    const std::uint32_t h = hash(p_valores);
    Casilla& c = m_casillas[casilla(h, [&](QStringView t) { return iguales(p_valores, t); })];
    const auto lugar = static_cast<std::uint32_t>(m_posiciones.size());
    Posicion posicion;
    if (c.clave == 0) {
        // A new key: its text laid out after the others.
        c = { static_cast<std::uint32_t>(m_claves.size() + 1), h };
        m_claves.push_back({ p_lngCodOper, true, lugar, lugar });
        posicion.inicio = m_textos.size();
        for (std::size_t i = 0; i < p_valores.size(); ++i) {
            if (i > 0)
                m_textos.push_back(kSeparadorClave);
            for (const QChar ch : p_valores[i])
                m_textos.push_back(enClave(ch.unicode()));
        }
        posicion.largo = static_cast<qsizetype>(m_textos.size() - posicion.inicio);
    } else {
        Clave& clave = m_claves[c.clave - 1];
        if (clave.primero != p_lngCodOper)
            clave.todosIguales = false;
        clave.ultima = lugar;
        posicion.inicio = m_posiciones[clave.primera].inicio;
        posicion.largo = m_posiciones[clave.primera].largo;
    }
    posicion.clave = c.clave - 1;
    m_posiciones.push_back(posicion);
}

bool CargaDeclarante::ClavesOperacion::booOtraOperacion(const Valores& p_valores, std::int32_t p_lngCodOper) const
{
    std::size_t clave = 0;
    if (m_siguiente < m_posiciones.size() && iguales(p_valores, texto(m_siguiente))) {
        clave = m_posiciones[m_siguiente].clave;
        ++m_siguiente;
    } else {
        if (m_casillas.empty())
            return false;
        const Casilla& c = m_casillas[casilla(hash(p_valores), [&](QStringView t) { return iguales(p_valores, t); })];
        if (c.clave == 0)
            return false;
        clave = c.clave - 1;
        m_siguiente = m_claves[clave].ultima + 1;
    }
    // Some number of the key differs from p_lngCodOper unless all of them are that one.
    const Clave& n = m_claves[clave];
    return p_lngCodOper == 0 || !n.todosIguales || n.primero != p_lngCodOper;
}

void CargaDeclarante::Vaciar()
{
    m_filas.reset();
    m_rentas.reset();
    m_fila.clear();
    m_columnasArrendamiento = 0;
    m_columnasDeclarado = 0;
    m_columnasPersona = 0;
    m_declarados.clear();
    m_arrendamientos.clear();
    m_conArrendamientos.clear();
    m_primeraOperacion = 0;
    m_claves.clear();
}

bool CargaDeclarante::booLeer(const QString& p_strNifDec)
{
    Vaciar();
    vb::Trap trap(QStringLiteral("Cargar Declarante"));
    bool ok = false;
    trap.step([&] {
        // Instances with a key, only for the connections to build their statements.
        const auto declarado = kv::Collection::create();
        const auto declarante = kv::Collection::create();
        const auto arrendamiento = kv::Collection::create();
        registro::Nuevo(declarado::kDeclarado, declarado);
        registro::Nuevo(declarado::kDeclarante, declarante);
        registro::Nuevo(kArrendamiento, arrendamiento);
        registro::Asignar(declarado::kDeclarado, QStringLiteral("NIF"), QStringLiteral("X"), declarado);
        registro::Asignar(declarado::kDeclarado, QStringLiteral("COD_OPER"), std::int32_t(1), declarado);
        registro::Asignar(kArrendamiento, QStringLiteral("COD_ARREN"), std::int32_t(1), arrendamiento);
        kv::Collection datos;
        datos.add(declarado, declarado::kDeclarado);
        datos.add(declarante, declarado::kDeclarante);
        datos.add(arrendamiento, kArrendamiento);

        // The statements are made of the connections' SELECT texts, laid out again only when
        // those differ from the last filer's.
        // Each text is made and looked at before the next one is made, as a text that is no SELECT
        // of columns from a table ends the read before the next connection is asked.
        thread_local Disposicion guardada;
        const std::array<const QString*, 3> conexiones { &declarado::kConexionDeclarado, &declarado::kConexionPersona,
            &kConexionArrendamiento };
        std::array<QString, 3> selects;
        for (std::size_t i = 0; i < selects.size(); ++i) {
            if (!booSelect(*conexiones[i], datos, selects[i]))
                return;
            QStringList columnas;
            QString tabla;
            if (!(guardada.booLista && selects[i] == guardada.selects[i]) && !booColumnas(selects[i], columnas, tabla))
                return;
        }
        if (!guardada.booPreparar(selects))
            return;
        const Disposicion& dsp = guardada;
        const QString nifDec = dao::quoteText(p_strNifDec);
        const QString sqlDeclarados = dsp.sqlDeclarados + nifDec;
        // The rows come in the engine's order of the index; the list's order is made here when it
        // is sure to be the engine's ORDER BY, which sorts them otherwise.
        m_filas = consulta<dao::PackedRowsPtr>(sqlDeclarados);
        if (!m_filas)
            return;
        std::vector<int> orden;
        if (booOrdenar(*m_filas, dsp.tablaPersona, dsp.tablaDeclarado, dsp.cNombre, dsp.cCodRep, dsp.cCodOper,
                dsp.cBinario, orden)) {
            // Laid out in the list's order, the parties' rows are read in memory order.
            if (m_filas->reorder(orden))
                for (std::size_t f = 0; f < orden.size(); ++f)
                    orden[f] = static_cast<int>(f);
        } else {
            m_filas = consulta<dao::PackedRowsPtr>(
                sqlDeclarados + QStringLiteral(" ORDER BY P.NOMBRE, D.COD_REP, D.COD_OPER"));
            if (!m_filas)
                return;
            orden.resize(static_cast<std::size_t>(m_filas->count()));
            for (int f = 0; f < m_filas->count(); ++f)
                orden[static_cast<std::size_t>(f)] = f;
        }
        m_columnasDeclarado = dsp.columnasDeclarado;
        m_columnasPersona = dsp.columnasPersona;
        m_declarados.reserve(m_filas->count());
        // The values of the list and of the key, in one walk along each row.
        const std::array<int, 8> columnas { dsp.cNif, dsp.cCodRep, dsp.cCodOper, dsp.cNombre, dsp.cNifPersona,
            dsp.cNifRep, dsp.cClave, dsp.cTipo };
        std::array<kv::Variant, 8> valores;
        for (const int f : orden) {
            m_filas->values(f, columnas, valores);
            const auto campo = [&](int i) { return strValorLeido(valores[static_cast<std::size_t>(i)]); };
            Declarado dd;
            dd.strNif = campo(0);
            dd.strCodRep = campo(1);
            dd.lngCodOper = entero(valores[2]);
            dd.strNombre = campo(3);
            dd.intFila = f;
            dd.booPersona = !campo(4).isEmpty();
            const QString nifRep = campo(5), claveOper = campo(6), tipo = campo(7);
            m_claves.agregar({ dd.strNif, nifRep, claveOper, tipo, dd.strCodRep }, dd.lngCodOper);
            m_declarados.append(std::move(dd));
        }

        const QString sqlArrendamientos
            = dsp.sqlArrendamientos + nifDec + QStringLiteral(" ORDER BY A.COD_OPER, A.COD_ARREN");
        m_rentas = consulta<dao::PackedRowsPtr>(sqlArrendamientos);
        if (!m_rentas)
            return;
        m_columnasArrendamiento = dsp.columnasArrendamiento;
        for (int f = 0; f < m_rentas->count(); ++f)
            m_arrendamientos[entero(m_rentas->value(f, m_columnasArrendamiento))].append(
                Arrendamiento { entero(m_rentas->value(f, m_columnasArrendamiento + 1)), f });
        MarcarArrendamientos();
        ok = true;
    });
    if (!ok || trap.failed()) {
        Vaciar();
        return false;
    }
    return true;
}

namespace {

// The engine's NOCASE comparison of two texts' bytes: ASCII letters folded, over the shorter
// length, a Nul on the left ending it; then the longer text after.
int compararNocase(std::string_view a, std::string_view b)
{
    const auto menor = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<int>(c) + 32 : static_cast<int>(c); };
    const std::size_t largo = std::min(a.size(), b.size());
    // Runs of eight equal bytes without a Nul are equal folded too; the bytes compared one by one
    // start at the first that differs or is a Nul (in memory order: the lowest byte of a
    // little-endian word, where the lowest mark of the Nul test is exact).
    std::size_t i = 0;
    for (; i + 8 <= largo; i += 8) {
        std::uint64_t u, v;
        std::memcpy(&u, a.data() + i, 8);
        std::memcpy(&v, b.data() + i, 8);
        const std::uint64_t marcas = (u ^ v) | ((u - 0x0101010101010101ull) & ~u & 0x8080808080808080ull);
        if (marcas != 0) {
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<std::size_t>(std::countr_zero(marcas)) / 8;
            break;
        }
    }
    const auto* x = reinterpret_cast<const unsigned char*>(a.data()) + i;
    const auto* y = reinterpret_cast<const unsigned char*>(b.data()) + i;
    std::ptrdiff_t n = static_cast<std::ptrdiff_t>(largo - i);
    while (n-- > 0 && *x != 0 && menor(*x) == menor(*y)) {
        ++x;
        ++y;
    }
    const int r = n < 0 ? 0 : menor(*x) - menor(*y);
    if (r != 0)
        return r;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// A row's sort key: its name and representative code as stored (Null apart) and its operation.
struct ClaveOrden {
    std::string_view nombre, codRep;
    bool nombreNulo = false, codRepNulo = false;
    std::int64_t codOper = 0;
    int fila = 0;
};

// The rows' places in key order, sorted on each key folded once: compararNocase orders texts as
// their bytes with ASCII capitals made small, but for a Nul (which ends its comparison there), so
// this answers false, nothing made, when a name or code holds one. The two fields are laid out one
// after the other as a tag (0 for Null, 1 for a text), the folded text and a Nul, which sorts a
// text before the texts it begins; the first 24 bytes, as three numbers kept with the row, decide
// most comparisons (names often share their first words) without reaching the bytes.
bool booOrdenarPlegadas(const std::vector<ClaveOrden>& p_claves, std::vector<int>& p_orden)
{
    std::size_t total = 0;
    for (const ClaveOrden& c : p_claves) {
        if (c.nombre.find('\0') != std::string_view::npos || c.codRep.find('\0') != std::string_view::npos)
            return false;
        total += c.nombre.size() + c.codRep.size() + 4;
    }
    if (total > std::numeric_limits<std::uint32_t>::max())
        return false;
    constexpr std::uint32_t kPalabras = 3;
    constexpr std::uint32_t kInicio = kPalabras * 8;
    struct Plegada {
        // The first bytes, eight to a number, big-endian, Nul-padded.
        std::array<std::uint64_t, kPalabras> inicio {};
        std::uint32_t desde = 0, largo = 0;
        std::int64_t codOper = 0;
        int fila = 0;
    };
    // Nuls, with room past the last key for its first numbers.
    std::string bytes;
    bytes.resize(total + kInicio);
    std::vector<Plegada> plegadas;
    plegadas.reserve(p_claves.size());
    char* o = bytes.data();
    const auto plegar = [&o](std::string_view t, bool nulo) {
        *o++ = nulo ? '\0' : '\1';
        if (!nulo)
            for (const char c : t)
                *o++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        *o++ = '\0';
    };
    for (const ClaveOrden& c : p_claves) {
        char* const desde = o;
        plegar(c.nombre, c.nombreNulo);
        plegar(c.codRep, c.codRepNulo);
        Plegada p;
        p.desde = static_cast<std::uint32_t>(desde - bytes.data());
        p.largo = static_cast<std::uint32_t>(o - desde);
        // The bytes past the key are still the Nuls the room was made of: the next key is laid
        // out after these are read.
        for (std::uint32_t j = 0; j < kPalabras; ++j) {
            std::uint64_t w = 0;
            std::memcpy(&w, desde + j * 8, 8);
            if constexpr (std::endian::native == std::endian::little)
                w = __builtin_bswap64(w);
            p.inicio[j] = w;
        }
        p.codOper = c.codOper;
        p.fila = c.fila;
        plegadas.push_back(p);
    }
    const char* const base = bytes.data();
    std::sort(plegadas.begin(), plegadas.end(), [base](const Plegada& a, const Plegada& b) {
        if (a.inicio != b.inicio)
            return a.inicio < b.inicio;
        // The padded first bytes are equal: so are the bytes before the shorter key's end, or the
        // first kInicio.
        const std::uint32_t k = std::min({ kInicio, a.largo, b.largo });
        const std::string_view x(base + a.desde + k, a.largo - k), y(base + b.desde + k, b.largo - k);
        if (const int r = x.compare(y); r != 0)
            return r < 0;
        return a.codOper < b.codOper;
    });
    p_orden.resize(plegadas.size());
    for (std::size_t i = 0; i < plegadas.size(); ++i)
        p_orden[i] = plegadas[i].fila;
    return true;
}

// Whether a column of a table compares with the NOCASE collation, as the schema declares it.
bool booColumnaNocase(const QString& p_strTabla, const char* p_strColumna)
{
    const dao::DatabasePtr db = gobjBDEscritura ? gobjBDEscritura->Dtb() : nullptr;
    if (!db || !db->handle())
        return false;
    QString tabla = p_strTabla;
    if (tabla.startsWith(QLatin1Char('[')) && tabla.endsWith(QLatin1Char(']')))
        tabla = tabla.mid(1, tabla.size() - 2);
    const char* coleccion = nullptr;
    if (sqlite3_table_column_metadata(db->handle(), "main", tabla.toUtf8().constData(), p_strColumna, nullptr,
            &coleccion, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return false;
    return coleccion && qstricmp(coleccion, "NOCASE") == 0;
}

} // namespace

bool CargaDeclarante::booOrdenar(const dao::PackedRows& p_Filas, const QString& p_strTablaPersona,
    const QString& p_strTablaDeclarado, int p_intNombre, int p_intCodRep, int p_intCodOper, int p_intBinario,
    std::vector<int>& p_orden)
{
    // The ORDER BY P.NOMBRE, D.COD_REP, D.COD_OPER of the columns' NOCASE collation, over Null and
    // texts only (Null first); operation numbers are whole numbers, each of one row.
    if (!booColumnaNocase(p_strTablaPersona, "NOMBRE") || !booColumnaNocase(p_strTablaDeclarado, "COD_REP"))
        return false;
    using Clase = dao::PackedRows::Stored::Class;
    std::vector<ClaveOrden> claves;
    claves.reserve(static_cast<std::size_t>(p_Filas.count()));
    std::vector<std::int64_t> operaciones;
    operaciones.reserve(claves.capacity());
    const std::array<int, 4> campos { p_intBinario, p_intNombre, p_intCodRep, p_intCodOper };
    std::array<dao::PackedRows::Stored, 4> valores;
    for (int f = 0; f < p_Filas.count(); ++f) {
        p_Filas.stored(f, campos, valores);
        const auto& [binario, nombre, codRep, codOper] = valores;
        if (binario.kind != Clase::Integer || binario.integer != 0 || codOper.kind != Clase::Integer
            || (nombre.kind != Clase::Null && nombre.kind != Clase::Text)
            || (codRep.kind != Clase::Null && codRep.kind != Clase::Text))
            return false;
        claves.push_back({ nombre.bytes, codRep.bytes, nombre.kind == Clase::Null, codRep.kind == Clase::Null,
            codOper.integer, f });
        operaciones.push_back(codOper.integer);
    }
    if (!booOrdenarPlegadas(claves, p_orden)) {
        const auto comparar = [](std::string_view a, bool aNulo, std::string_view b, bool bNulo) {
            if (aNulo || bNulo)
                return aNulo == bNulo ? 0 : (aNulo ? -1 : 1);
            return compararNocase(a, b);
        };
        std::sort(claves.begin(), claves.end(), [&](const ClaveOrden& a, const ClaveOrden& b) {
            if (const int r = comparar(a.nombre, a.nombreNulo, b.nombre, b.nombreNulo); r != 0)
                return r < 0;
            if (const int r = comparar(a.codRep, a.codRepNulo, b.codRep, b.codRepNulo); r != 0)
                return r < 0;
            return a.codOper < b.codOper;
        });
        p_orden.resize(claves.size());
        for (std::size_t i = 0; i < claves.size(); ++i)
            p_orden[i] = claves[i].fila;
    }
    // Operation numbers are each of one row: equal ones leave the ties to the engine.
    for (std::size_t i = 1; i < p_orden.size(); ++i)
        if (operaciones[static_cast<std::size_t>(p_orden[i - 1])] == operaciones[static_cast<std::size_t>(p_orden[i])])
            return false;
    return true;
}

bool CargaDeclarante::booDeclarado(
    int p_intIndice, const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante) const
{
    const Declarado& d = m_declarados.at(p_intIndice);
    clsDeclarado cls;
    // A party without its person row (stored elsewhere than through the program) is left to the
    // one-row load, which fails on it the same way.
    if (!d.booPersona)
        return cls.booBAS_MEM(p_Declarado, p_Declarante, d.strNif, d.strCodRep, d.lngCodOper, true);
    if (!booFila(*m_filas, d.intFila)) {
        // Left empty, as a fresh instance is, also one that held an earlier party.
        if (p_Declarado)
            p_Declarado->clear();
        return false;
    }
    const gsql::FilaAlmacenada fila(m_fila);
    return cls.booFilas_MEM(p_Declarado, p_Declarante, d.strNif, d.strCodRep, d.lngCodOper, true,
        fila.first(static_cast<std::size_t>(m_columnasDeclarado)),
        fila.subspan(static_cast<std::size_t>(m_columnasDeclarado), static_cast<std::size_t>(m_columnasPersona)));
}

bool CargaDeclarante::booFila(const dao::PackedRows& p_Filas, int p_intFila) const
{
    // The values are made as the read made them; only memory can fail here (shown as the read's).
    vb::Trap trap(QStringLiteral("Cargar Declarante"));
    return trap.step([&] { p_Filas.row(p_intFila, m_fila); });
}

void CargaDeclarante::MarcarArrendamientos()
{
    m_conArrendamientos.clear();
    if (m_arrendamientos.isEmpty())
        return;
    std::int64_t menor = std::numeric_limits<std::int64_t>::max();
    std::int64_t mayor = std::numeric_limits<std::int64_t>::min();
    for (auto it = m_arrendamientos.cbegin(); it != m_arrendamientos.cend(); ++it) {
        menor = std::min<std::int64_t>(menor, it.key());
        mayor = std::max<std::int64_t>(mayor, it.key());
    }
    // At most a bit per party read and a few thousand more: numbers spread wider keep the hash alone.
    const std::int64_t bits = mayor - menor + 1;
    if (bits > std::max<std::int64_t>(std::int64_t(m_declarados.size()) * 8, 1 << 16))
        return;
    m_primeraOperacion = static_cast<std::int32_t>(menor);
    m_conArrendamientos.assign(static_cast<std::size_t>((bits + 63) / 64), 0);
    for (auto it = m_arrendamientos.cbegin(); it != m_arrendamientos.cend(); ++it) {
        const auto bit = static_cast<std::uint64_t>(std::int64_t(it.key()) - menor);
        m_conArrendamientos[bit / 64] |= std::uint64_t(1) << (bit % 64);
    }
}

bool CargaDeclarante::booSinArrendamientos(std::int32_t p_lngCodOper) const
{
    if (m_arrendamientos.isEmpty())
        return true;
    if (m_conArrendamientos.empty())
        return false;
    const std::int64_t bit = std::int64_t(p_lngCodOper) - m_primeraOperacion;
    if (bit < 0 || bit >= std::int64_t(m_conArrendamientos.size()) * 64)
        return true;
    const auto b = static_cast<std::uint64_t>(bit);
    return (m_conArrendamientos[b / 64] & (std::uint64_t(1) << (b % 64))) == 0;
}

QList<std::int32_t> CargaDeclarante::Arrendamientos(std::int32_t p_lngCodOper) const
{
    QList<std::int32_t> numeros;
    if (booSinArrendamientos(p_lngCodOper))
        return numeros;
    for (const Arrendamiento& a : m_arrendamientos.value(p_lngCodOper))
        numeros.append(a.lngCodArren);
    return numeros;
}

bool CargaDeclarante::booArrendamiento(std::int32_t p_lngCodOper, std::int32_t p_lngCodArren,
    const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarante,
    const gobj::Instancia& p_Declarado) const
{
    // Where nothing is loaded the instance is left empty, as a fresh one is, also one that held an
    // earlier rental.
    for (const Arrendamiento& a : m_arrendamientos.value(p_lngCodOper))
        if (a.lngCodArren == p_lngCodArren) {
            kv::Collection fila;
            vb::Trap trap(QStringLiteral("Cargar Declarante"));
            if (!booFila(*m_rentas, a.intFila) || !trap.step([&] { tramo(m_fila, m_columnasArrendamiento, fila); })) {
                if (p_Arrendamiento)
                    p_Arrendamiento->clear();
                return false;
            }
            return clsArrendamiento().booFila_MEM(p_Arrendamiento, p_Declarante, p_Declarado, p_lngCodArren, fila);
        }
    if (p_Arrendamiento)
        p_Arrendamiento->clear();
    return false;
}

bool CargaDeclarante::booExisteClaveOperacion(const gobj::Instancia& p_Declarado) const
{
    bool existe = false;
    vb::Trap trap(QStringLiteral("Existe clave Operacion"));
    trap.step([&] {
        namespace nombres = declarado::propios;
        // The reads of registro::strLeer and lngLeer, through a binding to the same manager.
        if (!gobjGestorObjetos)
            throw vb::Error(vb::errObjectNotSet);
        // The rules' binding, whose kept lists serve every filer, when there is one.
        if (!m_lecturas || m_lecturas->gestor() != gobjGestorObjetos) {
            m_lecturas = registro::EnlaceReglas();
            if (!m_lecturas)
                m_lecturas = std::make_shared<gesval::GestorObjetosGOBJ>(gobjGestorObjetos);
        }
        // The key's texts where the instance holds them; a copy only where the manager answers.
        std::array<QString, 5> leidos;
        const auto texto = [&](std::size_t i, const QString& propiedad) -> const QString& {
            if (const QString* t = m_lecturas->textoLeido(declarado::kDeclarado, propiedad, p_Declarado))
                return *t;
            leidos[i] = m_lecturas->strLeer(declarado::kDeclarado, propiedad, p_Declarado);
            return leidos[i];
        };
        ClavesOperacion::Valores clave;
        const QString* nif = &texto(0, nombres::kNif);
        if (vb::EsBlanco(*nif))
            nif = &texto(0, nombres::kNifInterno);
        clave[0] = *nif;
        clave[1] = texto(1, nombres::kNifRep);
        clave[2] = texto(2, nombres::kClaveOper);
        clave[3] = texto(3, nombres::kTipoOper);
        clave[4] = texto(4, nombres::kCodRep);
        const std::int32_t codOper = m_lecturas->lngLeer(declarado::kDeclarado, nombres::kCodOper, p_Declarado);
        existe = m_claves.booOtraOperacion(clave, codOper);
    });
    return existe;
}

} // namespace tercio
