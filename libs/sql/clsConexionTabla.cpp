// A connection's table: column loading, statements, the list query and rows back into instances.
#include "clsConexionTabla.h"

#include <algorithm>
#include <array>

#include "SqlNombres.h"
#include "DaoLiterals.h"
#include "clsSGBD.h"
#include "FCC.h"
#include "clsgestorObjetos.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <memory>
#include <type_traits>

namespace gsql {

// Holds a table's columns and does the work between instances and rows: statements as text, INSERT
// and UPDATE with bound values, the list query, and rows read back into instances. booCargarTabla
// fills the column list and the vectors m_campos, m_claves, m_clases and m_objetos, which share
// one index, the column's load position less one. planAlDia drops what was kept about the
// properties once their definitions change, so binding and row loading call it before they use
// m_numerosEnlace or m_plan. Text statements report their errors through a trap, while binding
// answers a plain false.
clsConexionTabla::clsConexionTabla()
    : m_colCamposTabla(kv::Collection::create())
{
}

// The stored names are normalised but the arguments are compared as they come: "cliente" does not
// find CLIENTE. When several columns share a property, the first in load order is given.
QString clsConexionTabla::strNombreCampoBas(const QString& objeto, const QString& propiedad) const
{
    for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
        const CampoPtr c = campo(i);
        if (c->strObjeto() == objeto && c->strPropiedad() == propiedad)
            return c->strNombre();
    }
    return {};
}

bool clsConexionTabla::booCargarTabla(const QString& conexion, const QString& tabla, kv::Collection& filas)
{
    bool ok = true;
    vb::Trap t(QStringLiteral("Cargar Tabla"));
    t.step([&] {
        // A table can be loaded again, so everything derived from the earlier columns goes first.
        // The plan and the bound texts go by column position and would otherwise be applied to
        // different columns.
        m_colCamposTabla->clear();
        m_campos.clear();
        m_plan.clear();
        m_planEstados.clear();
        m_claves.clear();
        m_objetos.clear();
        m_clavesObjetos.clear();
        m_clases.clear();
        m_numerosEnlace.clear();
        m_textosEnlazados.clear();
        m_nombresCampos.reset();
        m_strColumnas.clear();
        m_strConexion = conexion;
        m_strNombre = detail::strNormalizado(tabla);
        m_strNombreSQL = detail::strNombreSQL(m_strNombre);
        while (ok && filas.count() > 0) {
            const kv::CollectionPtr fila = filas.collection(1);
            auto c = std::make_shared<clsConexionCampo>();
            const bool cargado = c->booCargarPropiedades(conexion, m_strNombre, *fila);
            // Removed before the result is tested, so a refused row is consumed too; fila still
            // holds it.
            filas.remove(1);
            if (!cargado) {
                ok = false;
                break;
            }
            m_colCamposTabla->add(c, c->strNombre());
            // The first earlier column with the same object name is enough, as it already shares
            // its text with the ones before it.
            for (const CampoPtr& anterior : m_campos)
                if (c->booCompartirObjeto(*anterior))
                    break;
            m_campos.push_back(c);
            // The instances' keys are kept texts (their object's prototype gives them): a column
            // key sharing their characters finds its item without comparing them.
            m_claves.emplace_back(kv::permanentText(c->strPropiedad()));
            m_clases.push_back(c->strTipo() == QLatin1String("NUM")       ? ClaseColumna::Numero
                    : c->strTipo() == QLatin1String("TXT") ? ClaseColumna::Texto
                                                           : ClaseColumna::Otra);
            AgregarALista(m_strColumnas, 0, c->strNombreSQL(), u", ");
        }
        // Numbers the distinct objects by first appearance: columns of objects A, B, A get 0, 1, 0
        // in m_objetos, and m_clavesObjetos holds the keys of A and B in that order.
        std::vector<QString> objetos;
        for (const CampoPtr& c : m_campos) {
            const auto o = std::find(objetos.begin(), objetos.end(), c->strObjeto());
            // The number is kept in one byte, hence the cap at 255. booValoresEnlazados takes at
            // most 64 columns, so the numbers it reads are below 64 and never the capped one.
            m_objetos.push_back(static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(o - objetos.begin(), 255)));
            if (o == objetos.end()) {
                objetos.push_back(c->strObjeto());
                m_clavesObjetos.emplace_back(c->strObjeto());
            }
        }
        // A new vector on each load, not the old one refilled: statements bound earlier still hold
        // the old one through columnas and keep their own names.
        auto nombres = std::make_shared<std::vector<QString>>();
        for (const CampoPtr& c : m_campos)
            nombres->push_back(c->strNombre());
        m_nombresCampos = std::move(nombres);
    });
    return ok && t.ok();
}

// Works on a trimmed copy and leaves the list received as it was. A list of blanks counts as
// empty, so its first element gets no separator.
QString clsConexionTabla::strAgregarALista(const QString& lista, const QString& elemento, const QString& separador)
{
    QString l = vb::Trim(lista);
    AgregarALista(l, 0, elemento, separador);
    return l;
}

// inicio tells where the list begins inside a longer text. After "INSERT INTO [T] ([A], [B])
// VALUES (" the text is not empty but the list is, so the first value is added without a separator
// and the second with one. A blank element adds nothing, not even the separator.
void clsConexionTabla::AgregarALista(QString& texto, qsizetype inicio, const QString& elemento, QStringView separador)
{
    const QString e = vb::Trim(elemento);
    if (e.isEmpty())
        return;
    if (texto.size() > inicio)
        texto += separador;
    texto += e;
}

// Gives " WHERE " and one equality for each key column, joined by AND: keys A = 7 and B = 'X' give
// " WHERE [A]=7 AND [B]='X'". With exigirClave a key without value raises an error, which the
// caller's trap turns into a failed statement.
QString clsConexionTabla::wherePorClave(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                                        bool exigirClave) const
{
    QString texto = QStringLiteral(" WHERE ");
    const qsizetype inicio = texto.size();
    InstanciasValores instancias(valores);
    for (const CampoPtr& c : m_campos) {
        if (!c->booClave())
            continue;
        const QString literal = c->strValorBAS(valores, gestor, instancias.de(c->strObjeto()));
        // An empty key would match no row: the change would be reported done without touching anything.
        if (exigirClave && literal == QLatin1String("NULL"))
            throw vb::Error(vb::errInvalidCall, QStringLiteral("La clave ") + c->strNombreSQL()
                                                    + QStringLiteral(" de la tabla ") + strNombreSQL()
                                                    + QStringLiteral(" no tiene valor."));
        AgregarALista(texto, inicio, c->strNombreSQL() + QLatin1Char('=') + literal, u" AND ");
    }
    return texto;
}

bool clsConexionTabla::booGenerarINSERT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Insert"));
    t.step([&] {
        // One text, sized for the usual literals, with the kept column list.
        QString texto;
        texto.reserve(40 + m_strNombreSQL.size() + 2 * m_strColumnas.size());
        texto += QLatin1String("INSERT INTO ");
        texto += m_strNombreSQL;
        texto += QLatin1String(" (");
        texto += m_strColumnas;
        texto += QLatin1String(") VALUES (");
        const qsizetype inicio = texto.size();
        InstanciasValores instancias(valores);
        // An empty value comes as the word NULL and not as an empty text. AgregarALista would skip
        // an empty text, and the values after it would then stand under the wrong columns.
        for (const CampoPtr& c : m_campos)
            AgregarALista(texto, inicio, c->strValorBAS(valores, gestor, instancias.de(c->strObjeto())), u", ");
        texto += QLatin1Char(')');
        // The text is handed over only when whole, so an error on any column leaves sql empty.
        sql = std::move(texto);
    });
    if (t.failed())
        sql.clear();
    return t.ok();
}

// Key columns go only into the WHERE and the others only into the SET, so this statement never
// changes a key: with A as key it reads "UPDATE [T] SET [B]=2 WHERE [A]=1".
bool clsConexionTabla::booGenerarUPDATE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Update"));
    t.step([&] {
        QString texto;
        texto.reserve(40 + m_strNombreSQL.size() + 2 * m_strColumnas.size());
        texto += QLatin1String("UPDATE ");
        texto += m_strNombreSQL;
        texto += QLatin1String(" SET ");
        const qsizetype inicio = texto.size();
        InstanciasValores instancias(valores);
        for (const CampoPtr& c : m_campos) {
            if (!c->booClave())
                AgregarALista(texto, inicio,
                              c->strNombreSQL() + QLatin1Char('=')
                                  + c->strValorBAS(valores, gestor, instancias.de(c->strObjeto())),
                              u", ");
        }
        // true makes a key without value raise inside the step, before sql receives anything.
        texto += wherePorClave(valores, gestor, true);
        sql = std::move(texto);
    });
    if (t.failed())
        sql.clear();
    return t.ok();
}

namespace {

// fcc::strMEM_BAS of a value: a text no longer than its length is only trimmed.
QString textoBAS(const kv::Variant& valor, std::int32_t numero)
{
    if (valor.type() == kv::VarType::String) {
        QString t = vb::Trim(valor.toString());
        // A numero below 1 sets no limit here. With numero 5, "  AB " gives "AB" at once, while a
        // text of six characters goes on to fcc::strMEM_BAS.
        if (numero < 1 || t.size() <= numero)
            return t;
    }
    return fcc::strMEM_BAS(valor, numero);
}

} // namespace

// Fills salida with one value for each column in load order and sets bit i of fracciones when
// column i is bound as a decimal text. False means that some value cannot be bound; salida may
// then be partly filled and must not be used.
bool clsConexionTabla::booValoresEnlazados(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
    std::vector<dao::BoundValue>& salida, std::uint64_t& fracciones) const
{
    fracciones = 0;
    // Bits 0 to 63 of fracciones and buscadas and the 64 places of halladas set the limit; a
    // column beyond them would have no bit of its own.
    if (m_campos.empty() || m_campos.size() > 64)
        return false;
    // Has to come before m_numerosEnlace is read: it gives the vector its size and empties it when
    // a definition has changed.
    planAlDia(gestor);
    salida.resize(m_campos.size());
    // Each object's instance, looked up when its first column needs it (the values do not change
    // here, and hold it): nullptr, as for the statement's text, when the values have no collection
    // under the object's name.
    std::array<const kv::Collection*, 64> halladas;
    // Bit n tells that halladas[n] has been filled. The array starts without values, so no place
    // may be read before its bit is set.
    std::uint64_t buscadas = 0;
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        const clsConexionCampo& c = *m_campos[i];
        // Asked once for a column and kept for later statements until planAlDia empties it. A
        // definition that is missing or does not know the number ends the binding.
        std::optional<std::int32_t>& numero = m_numerosEnlace[i];
        if (!numero) {
            const gobj::DefinicionPtr def = gestor.definicionSinError(c.strObjeto());
            const std::int32_t* sabido = def ? def->numeroSabido(c.strPropiedad()) : nullptr;
            if (!sabido)
                return false;
            numero = *sabido;
        }
        const std::size_t objeto = m_objetos[i];
        if (!((buscadas >> objeto) & 1)) {
            const kv::Variant* v = valores.find(m_clavesObjetos[objeto]);
            // An object that is not a collection gives null here, just like a missing one, and the
            // test of valor below turns both into false.
            halladas[objeto] = v && v->isObject() ? dynamic_cast<const kv::Collection*>(v->toObject().get()) : nullptr;
            buscadas |= std::uint64_t(1) << objeto;
        }
        const kv::Collection* instancia = halladas[objeto];
        const kv::Variant* valor = instancia ? instancia->find(m_claves[i]) : nullptr;
        if (!valor)
            return false;
        // The types strValorBAS converts without a box.
        switch (valor->type()) {
        case kv::VarType::Long:
        case kv::VarType::Currency:
        case kv::VarType::String:
        case kv::VarType::Boolean: break;
        default: return false;
        }
        dao::BoundValue& v = salida[i];
        // salida may still hold the values of an earlier statement. Each entry goes back to Null
        // first, because the continue lines below leave the column at that.
        v.kind = dao::BoundValue::Kind::Null;
        v.integer = 0;
        v.text.clear();
        const bool num = m_clases[i] == ClaseColumna::Numero;
        // A negative number does not enter here and takes the path through its text further down.
        if (num && valor->type() == kv::VarType::Long && valor->toLong() >= 0) {
            // Its text is its digits, or empty for 0 (Null).
            if (valor->toLong() != 0) {
                v.kind = dao::BoundValue::Kind::Integer;
                v.integer = valor->toLong();
            }
            continue;
        }
        // A zero amount's text is empty (Null), as strMEM_BAS gives it for a length it takes
        // without a box.
        if (valor->type() == kv::VarType::Currency && valor->toCurrency().isZero() && *numero >= -32768
            && *numero <= 32767)
            continue;
        const QString texto = textoBAS(*valor, *numero);
        // Stays Null, matching the NULL that strValorBAS writes for an empty text.
        if (texto.isEmpty())
            continue;
        if (num) {
            // A text that is no number is refused here without an error; strValorBAS is the one
            // that raises it.
            const QString numeroTexto = vb::Trim(texto);
            if (!dao::isNumberLiteral(numeroTexto))
                return false;
            // "12.50" is bound as text with its bit set, so textoEnlazado writes a CAST for it;
            // "-7" goes on as the whole number -7.
            if (numeroTexto.contains(QLatin1Char('.'))) {
                // SQLite reads the text of "CAST(? AS REAL)" with the routine it reads the literal with.
                v.kind = dao::BoundValue::Kind::Text;
                v.text = numeroTexto;
                fracciones |= std::uint64_t(1) << i;
            } else {
                // Up to 18 digits the literal is a whole number of 64 bits (the sign is an operator).
                if (numeroTexto.size() - (numeroTexto.startsWith(QLatin1Char('-')) ? 1 : 0) > 18)
                    return false;
                // At most 18 digits are left at this point, below the 64-bit limit of
                // 9223372036854775807, so the conversion cannot overflow. A text of 19 digits
                // might.
                v.kind = dao::BoundValue::Kind::Integer;
                v.integer = numeroTexto.toLongLong();
            }
        } else if (m_clases[i] == ClaseColumna::Texto) {
            v.kind = dao::BoundValue::Kind::Text;
            v.text = texto;
        } else {
            // A text that gives no date leaves the column Null, as strValorBAS does.
            const QString fecha = fcc::strFechaConGuiones(texto);
            if (!fecha.isEmpty()) {
                v.kind = dao::BoundValue::Kind::Text;
                v.text = fecha;
            }
        }
    }
    return true;
}

// The text depends only on the statement kind and on which columns hold fractions, so it is kept
// under those two. The reference points into m_textosEnlazados, and a later call may move or erase
// that entry: callers copy it at once.
const QString& clsConexionTabla::textoEnlazado(bool insert, std::uint64_t fracciones) const
{
    for (const TextoEnlazado& t : m_textosEnlazados)
        if (t.insert == insert && t.fracciones == fracciones)
            return t.sql;
    // The mark for column i. With three columns and fracciones = 2, only bit 1 is set and the list
    // reads "?, CAST(? AS REAL), ?".
    const auto marca = [&](std::size_t i) {
        return (fracciones >> i) & 1 ? QStringLiteral("CAST(? AS REAL)") : QStringLiteral("?");
    };
    QString texto;
    if (insert) {
        texto = QStringLiteral("INSERT INTO ") + m_strNombreSQL + QStringLiteral(" (") + m_strColumnas
                + QStringLiteral(") VALUES (");
        for (std::size_t i = 0; i < m_campos.size(); ++i)
            texto += (i > 0 ? QStringLiteral(", ") : QString()) + marca(i);
        texto += QLatin1Char(')');
    } else {
        texto = QStringLiteral("UPDATE ") + m_strNombreSQL + QStringLiteral(" SET ");
        bool primera = true;
        // Marks stand in the order other columns, then keys. booEnlazarUPDATE pushes its values in
        // this same order, and a change to one of the two needs the same change in the other.
        for (std::size_t i = 0; i < m_campos.size(); ++i)
            if (!m_campos[i]->booClave()) {
                texto += (primera ? QString() : QStringLiteral(", ")) + m_campos[i]->strNombreSQL()
                         + QLatin1Char('=') + marca(i);
                primera = false;
            }
        texto += QStringLiteral(" WHERE ");
        primera = true;
        for (std::size_t i = 0; i < m_campos.size(); ++i)
            if (m_campos[i]->booClave()) {
                texto += (primera ? QString() : QStringLiteral(" AND ")) + m_campos[i]->strNombreSQL()
                         + QLatin1Char('=') + marca(i);
                primera = false;
            }
    }
    // A few sets at most: the oldest goes beyond them.
    if (m_textosEnlazados.size() >= 8)
        m_textosEnlazados.erase(m_textosEnlazados.begin());
    m_textosEnlazados.push_back(TextoEnlazado{insert, fracciones, texto});
    return m_textosEnlazados.back().sql;
}

// Binds straight into s.valores, in the order of the column list. After false s.valores may
// already be changed while sql and columnas are still the earlier ones, so s is valid only with a
// true result.
bool clsConexionTabla::booEnlazarINSERT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                                        SentenciaEnlazada& s) const
{
    try {
        std::uint64_t fracciones = 0;
        if (!booValoresEnlazados(valores, gestor, s.valores, fracciones))
            return false;
        s.sql = textoEnlazado(true, fracciones);
        s.columnas = m_nombresCampos;
        s.fracciones = fracciones;
        return true;
    } catch (...) {
        // Any error raised on the way becomes a plain false, with no message from here.
        return false;
    }
}

bool clsConexionTabla::booEnlazarUPDATE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
                                        SentenciaEnlazada& s) const
{
    try {
        std::uint64_t fracciones = 0;
        // A vector apart, because the values come in load order and have to be set out anew for
        // the statement.
        std::vector<dao::BoundValue> porColumna;
        if (!booValoresEnlazados(valores, gestor, porColumna, fracciones))
            return false;
        s.valores.clear();
        bool claves = false;
        bool otras = false;
        // Other columns first, keys after them: with A as key and then B and C, porColumna holds
        // A, B, C and s.valores ends as B, C, A.
        for (std::size_t i = 0; i < m_campos.size(); ++i)
            if (!m_campos[i]->booClave()) {
                s.valores.push_back(std::move(porColumna[i]));
                otras = true;
            }
        for (std::size_t i = 0; i < m_campos.size(); ++i) {
            if (!m_campos[i]->booClave())
                continue;
            // An empty key is refused by the text with its box; a key with a fraction is compared
            // as the bare literal is.
            if (porColumna[i].kind == dao::BoundValue::Kind::Null || ((fracciones >> i) & 1))
                return false;
            s.valores.push_back(std::move(porColumna[i]));
            claves = true;
        }
        // Without a key the WHERE would be empty, and without another column the SET would be.
        if (!claves || !otras)
            return false;
        // Names and fraction bits follow load order, which s.valores no longer does, so neither is
        // handed over. The local fracciones still chooses the CAST marks in the text.
        s.columnas.reset();
        s.fracciones = 0;
        s.sql = textoEnlazado(false, fracciones);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsConexionTabla::booGenerarSELECT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Select"));
    t.step([&] {
        // false lets a key without value through: the condition becomes [A]=NULL, which is true
        // for no row in SQL, so the query finds nothing and no error is raised.
        sql = QStringLiteral("SELECT ") + m_strColumnas + QStringLiteral(" FROM ") + m_strNombreSQL
              + wherePorClave(valores, gestor, false);
    });
    if (t.failed())
        sql.clear();
    return t.ok();
}

bool clsConexionTabla::booGenerarDELETE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    vb::Trap t(QStringLiteral("Generar Delete"));
    // Deletes by key only. As in the UPDATE, a key without value raises before sql is assigned.
    t.step([&] { sql = QStringLiteral("DELETE FROM ") + strNombreSQL() + wherePorClave(valores, gestor, true); });
    if (t.failed())
        sql.clear();
    return t.ok();
}

// Builds a SELECT DISTINCT of the loaded columns. where gives column names and operators, but the
// values compared come from valores, through the property bound to each column; orden gives the
// sort terms. Empty collections leave out their clause.
bool clsConexionTabla::booGenerarCONSULTA(const kv::Collection& valores, const kv::Collection& orden,
                                          const kv::Collection& where, gobj::clsgestorObjetos& gestor, QString& sql) const
{
    sql.clear();
    QString texto;
    vb::Trap t(QStringLiteral("Generar CONSULTA"));
    t.step([&] {
        QString columnas;
        for (int i = 1; i <= m_colCamposTabla->count(); ++i)
            columnas = strAgregarALista(columnas, campo(i)->strNombreSQL(), QStringLiteral(", "));

        QString condiciones;
        for (int i = 1; i <= where.count(); ++i) {
            const kv::CollectionPtr item = where.collection(i);
            const QString nombre = vb::CStr(item->item(QStringLiteral("CAMPO")));
            const QString operador = vb::CStr(item->item(QStringLiteral("OPERADOR")));
            const CampoPtr c = m_colCamposTabla->item(nombre).toObjectAs<clsConexionCampo>();
            const QString literal = c->strValorBAS(valores, gestor);
            // A condition without value is dropped instead of being compared with NULL, so an
            // empty filter widens the list rather than emptying it.
            if (literal == QLatin1String("NULL"))
                continue;
            condiciones = strAgregarALista(condiciones, nombre + QLatin1Char(' ') + operador + QLatin1Char(' ') + literal,
                                           QStringLiteral(" AND "));
        }

        // The first item decides the form: keyed collections, or plain names sorted ascending.
        QString terminos;
        if (orden.count() > 0) {
            const bool claves = orden.item(1).isObject();
            for (int i = 1; i <= orden.count(); ++i) {
                QString nombre, sentido;
                if (claves) {
                    const kv::CollectionPtr item = orden.collection(i);
                    nombre = vb::CStr(item->item(QStringLiteral("CAMPO")));
                    sentido = vb::CStr(item->item(QStringLiteral("TIPO_ORDEN")));
                } else {
                    nombre = vb::CStr(orden.item(i));
                    sentido = QStringLiteral("ASC");
                }
                // The direction is added after the call and so belongs to the name just appended:
                // "A ASC" followed by B and DESC gives "A ASC, B DESC".
                terminos = strAgregarALista(terminos, nombre, QStringLiteral(", ")) + QLatin1Char(' ') + sentido;
            }
        }

        texto = QStringLiteral("SELECT DISTINCT ") + columnas + QStringLiteral(" FROM ") + strNombreSQL();
        if (!condiciones.isEmpty())
            texto += QStringLiteral(" WHERE ") + condiciones;
        if (!terminos.isEmpty())
            texto += QStringLiteral(" ORDER BY ") + terminos;
        texto = vb::Trim(texto);
    });
    // After an error sql stays empty, even if part of the query had been put together.
    if (t.ok())
        sql = texto;
    return t.ok();
}

namespace {

// A row of read texts: a column's text is its item's.
struct FilaTextos {
    // Only a reference: the row has to outlive the load.
    const kv::Collection& fila;
    QString texto(int i) const { return vb::CStr(fila.item(i)); }
};

// A row of stored values; a column past its end fails as a row of texts would.
struct FilaValores {
    FilaAlmacenada fila;
    const kv::Variant& valor(int i) const
    {
        // Positions count from 1 as in a collection and the stored row from 0, so position 3 reads
        // fila[2].
        if (i < 1 || static_cast<std::size_t>(i) > fila.size())
            throw vb::Error(vb::errSubscript);
        return fila[static_cast<std::size_t>(i - 1)];
    }
};

// Number of characters of a whole number's text.
int caracteres(std::int32_t n)
{
    // The sign counts as a character: -45 starts at 2, one division brings it to 3. Zero gives 1.
    int c = n < 0 ? 2 : 1;
    // Widened before the sign is changed, because -2147483648 has no positive counterpart in 32
    // bits.
    for (std::int64_t v = n < 0 ? -std::int64_t(n) : n; v >= 10; v /= 10)
        ++c;
    return c;
}

// Amounts below this magnitude (in ten-thousandths) are read back from their text exactly.
constexpr std::int64_t kImporteDirecto = 1'000'000'000'000'000'000LL / 10;

} // namespace

// Keeps the plan while it has one entry for each column and every noted definition state is still
// in force. Otherwise it empties the plan and the binding numbers together, and each column is
// asked again when next used.
void clsConexionTabla::planAlDia(gobj::clsgestorObjetos& gestor) const
{
    bool vigente = m_plan.size() == m_campos.size() && !m_planEstados.empty();
    for (const auto& [objeto, estado] : m_planEstados)
        if (!vigente || !estado.vigente(gestor)) {
            vigente = false;
            break;
        }
    if (vigente)
        return;
    m_plan.assign(m_campos.size(), PlanColumna());
    m_numerosEnlace.assign(m_campos.size(), std::nullopt);
    m_planEstados.clear();
    for (const CampoPtr& c : m_campos) {
        // One state for each distinct object: ten columns of the same object cost a single check
        // on the next call.
        bool visto = false;
        for (const auto& e : m_planEstados)
            visto = visto || e.first == c->strObjeto();
        if (!visto)
            m_planEstados.emplace_back(c->strObjeto(), gestor.estadoDefinicion(c->strObjeto()));
    }
}

// Loads one row into the instances of destino. Value i of the row goes to column i of the table,
// so the row must follow load order, as the column list of booGenerarSELECT does. Each column has
// its own step: a failing one is left out, the following ones are still loaded, and the result is
// false.
template <class Fila>
bool clsConexionTabla::cargarFila(const Fila& fila, const kv::Collection& destino, gobj::clsgestorObjetos& gestor) const
{
    vb::Trap t(QStringLiteral("BAS->MEM"));
    // Called once, before the loop: kept below refers into m_plan, which this call may fill anew.
    planAlDia(gestor);
    // Read texts convert by the decimal separator in force: an amount's own text uses ",".
    const bool comaDecimal = fcc::strSeparadorDecimal() == QLatin1String(",");
    // Each object's instance is looked up once per row (the row's load changes the instances,
    // never the collection that holds them); a lookup that fails is made again, with its box.
    InstanciasValores instancias(destino);
    kv::CollectionPtr suelta;
    for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
        t.step([&] {
            const CampoPtr& c = campo(i);
            PlanColumna& kept = m_plan[static_cast<std::size_t>(i - 1)];
            // Asked only when nothing is kept for the column (made on the heap then: an empty
            // optional of the plan would be cleared on every column).
            std::unique_ptr<PlanColumna> preguntado;
            if (!kept.sabido) {
                preguntado = std::make_unique<PlanColumna>();
                PlanColumna& pedido = *preguntado;
                pedido.strTipoMemoria = gestor.strTipoMemoria(c->strObjeto(), c->strPropiedad());
                pedido.numero = gestor.lngNumero(c->strObjeto(), c->strPropiedad());
                pedido.tipo = gobj::tipoMemoria(pedido.strTipoMemoria);
                pedido.fecha = vb::UCase(vb::Trim(c->strTipo())) == QLatin1String("FEC");
                // A column is kept only with a memory type that can be converted and a numero
                // other than 0. Otherwise it is asked again on each row.
                pedido.sabido = pedido.tipo != TipoMemoria::Otro && pedido.numero != 0;
                if (pedido.sabido) {
                    // The key is made only for a kept column, since the quick assignment below is
                    // the only one that uses it.
                    pedido.propiedad = kv::Collection::Key(c->strPropiedad());
                    kept = pedido;
                }
            }
            // p may refer to what preguntado holds, so that pointer has to live until the end of
            // the step.
            const PlanColumna& p = kept.sabido ? kept : *preguntado;

            // The read text of the column and the conversion of its memory type.
            const auto deTexto = [&](const QString& texto) -> kv::Variant {
                switch (p.tipo) {
                case TipoMemoria::CUR: return fcc::curCurrencyBAS_MEM(texto, p.numero);
                case TipoMemoria::LNG: return fcc::lngLongBAS_MEM(texto, p.numero);
                case TipoMemoria::BOO: return fcc::booBooleanBAS_MEM(texto);
                case TipoMemoria::STR: return fcc::strStringBAS_MEM(texto, p.numero, c->strTipo());
                case TipoMemoria::Otro: break;
                }
                platform::MsgBox(QStringLiteral("Error en el tipo de la propiedad '") + c->strPropiedad()
                                     + QStringLiteral("' del objeto '") + c->strObjeto() + QStringLiteral("', el tipo '")
                                     + p.strTipoMemoria + QStringLiteral("' no es tratable."),
                                 platform::vbInformation, QStringLiteral("Gestor de Conexiones SQL"));
                // The load does not stop here: this empty text goes on to the assignment below
                // like a converted value.
                return QString();
            };
            kv::Variant valor;
            // Read texts are converted every time. Stored values first try to skip the way through
            // text.
            if constexpr (std::is_same_v<Fila, FilaTextos>) {
                valor = deTexto(fila.texto(i));
            } else {
                // A stored value whose read text would convert back to the value itself is taken
                // as it is: Null, a text that needs no cut, a whole number within the length, an
                // amount with no more decimals than kept.
                const kv::Variant& v = fila.valor(i);
                bool directo = false;
                if (p.sabido) {
                    switch (p.tipo) {
                    case TipoMemoria::STR:
                        // A FEC column is not taken as it stands: strStringBAS_MEM receives the
                        // column's kind and does the conversion.
                        if (p.fecha)
                            break;
                        // Null becomes the empty value of the memory type: an empty text here, 0
                        // for LNG and a zero amount for CUR.
                        if (v.isNull()) {
                            valor = QString();
                            directo = true;
                        } else if (v.isString()) {
                            QString texto = vb::Trim(v.toString());
                            // With numero 5, " ABC " is stored as "ABC" directly, while a text of
                            // seven characters goes on to the conversion.
                            if (p.numero < 1 || texto.size() <= p.numero) {
                                valor = std::move(texto);
                                directo = true;
                            }
                        }
                        break;
                    case TipoMemoria::LNG:
                        if (v.isNull()) {
                            valor = std::int32_t(0);
                            directo = true;
                        } else if (v.type() == kv::VarType::Long
                                   && (p.numero < 1 || caracteres(v.toLong()) <= p.numero)) {
                            // With numero 3, the values 999 and -99 are taken directly; 1000 and
                            // -100 need four characters and go through their text.
                            valor = v;
                            directo = true;
                        }
                        break;
                    case TipoMemoria::CUR:
                        if (v.isNull()) {
                            valor = kv::Currency();
                            directo = true;
                        } else if (v.type() == kv::VarType::Currency && comaDecimal) {
                            const std::int64_t raw = v.toCurrency().raw();
                            // An amount is kept in ten-thousandths, so at most four decimals
                            // count, and a negative numero counts as none.
                            const int decimales = p.numero < 0 ? 0 : (p.numero > 4 ? 4 : p.numero);
                            // The smallest step the kept decimals allow. With two decimals paso is
                            // 100: 12.34 is 1234 hundredths, raw 123400, and leaves no remainder,
                            // while 12.345 is raw 123450, leaves 50 and goes through its text.
                            std::int64_t paso = 1;
                            for (int k = decimales; k < 4; ++k)
                                paso *= 10;
                            // The limit works out at 10 to the power of 17 in raw units, that is
                            // 10 to the power of 13 in whole units, and is itself excluded on both
                            // sides.
                            if (raw % paso == 0 && raw < kImporteDirecto && raw > -kImporteDirecto) {
                                valor = v;
                                directo = true;
                            }
                        }
                        break;
                    // BOO has no direct path and is converted from its text.
                    default: break;
                    }
                }
                if (!directo)
                    valor = deTexto(gbd::strValorLeido(v));
            }
            // The reference may point to the single spare place of InstanciasValores, which the
            // next call can overwrite. It is used only within this column's step.
            const kv::CollectionPtr& vista = instancias.instancia(c->strObjeto());
            if (!vista)
                suelta = destino.collection(c->strObjeto());
            const kv::CollectionPtr& instancia = vista ? vista : suelta;
            if (p.sabido) {
                // The quick assignment uses the kept key and type. When it answers false,
                // AsignarValor gets the same value by names, with the memory type already known.
                if (!gestor.booAsignarConocido(p.propiedad, valor, instancia, p.tipo))
                    gestor.AsignarValor(c->strObjeto(), c->strPropiedad(), valor, instancia, p.strTipoMemoria);
            }
            else
                gestor.AsignarValor(c->strObjeto(), c->strPropiedad(), valor, instancia);
        });
    }
    return t.ok();
}

// Row of texts as read: each column goes through the conversion of its memory type.
bool clsConexionTabla::booBAS_MEM(const kv::Collection& fila, const kv::Collection& destino,
                                  gobj::clsgestorObjetos& gestor) const
{
    return cargarFila(FilaTextos{fila}, destino, gestor);
}

// Row of stored values: the same load, with the direct path open to values that need no
// conversion.
bool clsConexionTabla::booBAS_MEM(FilaAlmacenada fila, const kv::Collection& destino,
                                  gobj::clsgestorObjetos& gestor) const
{
    return cargarFila(FilaValores{fila}, destino, gestor);
}

// Adds one entry to lista with the bracketed table name under TABLA and the bracketed column
// names, in load order, under CAMPOS.
void clsConexionTabla::DisenoBaseDatos(kv::Collection& lista) const
{
    vb::Trap t(QStringLiteral("Diseño Base Datos"));
    t.step([&] {
        auto entrada = kv::Collection::create();
        auto campos = kv::Collection::create();
        for (int i = 1; i <= m_colCamposTabla->count(); ++i)
            campos->add(campo(i)->strNombreSQL());
        entrada->add(strNombreSQL(), QStringLiteral("TABLA"));
        entrada->add(campos, QStringLiteral("CAMPOS"));
        // Added last, so an error while the entry is being filled leaves lista as it was.
        lista.add(entrada);
    });
}

} // namespace gsql
