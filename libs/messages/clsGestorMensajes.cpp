// clsGestorMensajes: opening the message database, loading groups, lookups and the cache.
#include "clsGestorMensajes.h"

#include "DaoLiterals.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gmen {

namespace {

// Group names and language codes go through here before they are compared or queried, so " altas "
// and "ALTAS" name the same group.
QString normal(const QString& s)
{
    return vb::UCase(vb::Trim(s));
}

// A text column; a Null one cannot be read into a text (error 94).
QString texto(const dao::RecordsetPtr& rs, const QString& campo)
{
    const kv::Variant& v = rs->value(campo);
    if (v.isNull())
        throw vb::Error(94);
    return v.isString() ? v.toString() : vb::CStr(v);
}

// A whole-number column, as the runtime converts it (Null: error 94; no number: error 13).
std::int32_t numero(const dao::RecordsetPtr& rs, const QString& campo)
{
    // The Variant's own type decides the conversion: whole numbers pass as they are, while Double,
    // Currency and text are brought to a Long by vb::CLng. Types without a case, such as a date,
    // count as a type mismatch.
    const kv::Variant& v = rs->value(campo);
    switch (v.type()) {
    case kv::VarType::Null:
        throw vb::Error(94);
    case kv::VarType::Integer:
    case kv::VarType::Long:
        return v.toLong();
    case kv::VarType::Double:
        return vb::CLng(v.toDouble());
    case kv::VarType::Currency:
        return vb::CLng(v.toCurrency().toDouble());
    case kv::VarType::String: {
        const auto parsed = kv::Currency::parse(vb::Trim(v.toString()));
        if (!parsed)
            throw vb::Error(vb::errTypeMismatch);
        return vb::CLng(parsed->toDouble());
    }
    default:
        throw vb::Error(vb::errTypeMismatch);
    }
}

} // namespace

clsGestorMensajes::clsGestorMensajes() = default;

clsGestorMensajes::~clsGestorMensajes()
{
    cerrar();
}

// Runs from the destructor and before each new connection. An error while closing is swallowed,
// since an exception leaving a destructor would end the program. The pointer is reset in either
// case, so a null m_dtbMensajes means "not connected", which the loading and lookup methods test.
void clsGestorMensajes::cerrar()
{
    try {
        if (m_dtbMensajes)
            m_dtbMensajes->close();
    } catch (const std::exception&) {
    }
    m_dtbMensajes.reset();
}

// ---- Initialisation and groups ------------------------------------------------------------------

bool clsGestorMensajes::booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                                       const QString& p_strTablaLocal)
{
    vb::Trap trap(QStringLiteral("Inicializar gestor Mensajes"), platform::vbInformation);
    // The two "Tabla" arguments are group names, matched against the m_strCampoObjeto column; the
    // SQL table read for both is m_strTabla. Each step below runs only when the one before
    // succeeded, and the cache is emptied last.
    const QString global = normal(p_strTablaGlobal);
    const QString local = normal(p_strTablaLocal);
    bool ok = booConectarServidorMensajes(p_strBaseDatos);
    if (ok)
        ok = booCargarTabla(global, *m_objTablaGlobal);
    if (ok)
        ok = booCargarTabla(local, *m_objTablaLocal);
    if (ok)
        trap.step([&] { m_colMensajesLeidos->clear(); });
    return ok && trap.ok();
}

bool clsGestorMensajes::booConectarServidorMensajes(const QString& p_strBaseDatos)
{
    // The old connection goes first, so after a failed open the queries raise errObjectNotSet
    // instead of reading the previous database.
    cerrar();
    vb::Trap trap(QStringLiteral("Conectar Servidor de Mensajes"), platform::vbInformation);
    trap.step([&] { m_dtbMensajes = dao::Database::open(p_strBaseDatos, false, true); });
    return trap.ok();
}

bool clsGestorMensajes::booCargarTabla(const QString& p_strNombre, clsTablaMensajes& p_Tabla)
{
    vb::Trap trap(QStringLiteral("Cargar Tabla"), platform::vbInformation);
    const QString nombre = normal(p_strNombre);
    // Emptied before the rows are read, so texts of the group held before neither mix with the new
    // ones nor clash with their keys.
    p_Tabla.Inicializar();
    p_Tabla.setStrNombre(nombre);
    dao::RecordsetPtr rs;
    if (!trap.step([&] {
            if (!m_dtbMensajes)
                throw vb::Error(vb::errObjectNotSet);
            // Only the group name is a quoted value. The table and column names are joined in as
            // they stand, so the setters must be given names that are valid in SQL.
            rs = m_dtbMensajes->openRecordset(QStringLiteral("SELECT * FROM ") + m_strTabla + QStringLiteral(" WHERE ")
                                              + m_strCampoObjeto + QLatin1Char('=') + dao::quoteText(nombre));
        }))
        return false;
    // A row that cannot be read is reported and skipped; the others are still read.
    for (; !rs->eof(); rs->moveNext()) {
        // One step per row keeps a bad row from ending the loop. booAgregarMensaje reports through
        // its own trap, and fail() carries its false into this one, so the method answers false
        // although the other rows went in.
        trap.step([&] {
            const std::int32_t n = numero(rs, m_strCampoCodigo);
            const QString cas = texto(rs, m_strCampoCas);
            const QString eus = texto(rs, m_strCampoEus);
            if (!p_Tabla.booAgregarMensaje(n, cas, eus))
                trap.fail();
        });
    }
    rs->close();
    return trap.ok();
}

bool clsGestorMensajes::booCargarTablaMensajes(const QString& p_strNombre)
{
    const QString nombre = normal(p_strNombre);
    if (nombre.isEmpty())
        return false;
    // booCargarTabla stores the name in normalised form, so the normalised argument can be
    // compared with it directly.
    if (m_objTablaLocal->strNombre() == nombre)
        return true;
    try {
        // The traps inside cover the query and the reading of each row, but eof, moveNext and
        // close run outside them; an exception from those is turned into false here.
        return booCargarTabla(nombre, *m_objTablaLocal);
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Lookups ------------------------------------------------------------------------------------

QString clsGestorMensajes::strMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma)
{
    QString result;
    vb::Trap trap(QStringLiteral("Obtener Mensaje"), platform::vbInformation);
    trap.step([&] {
        const QString grupo = normal(p_strObjeto);
        // Reduced to the two codes used as key suffixes: "e " becomes "E", and anything else,
        // blank included, becomes "C".
        const QString idioma = normal(p_strIdioma) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
        // The global group is asked first. A group held whole is answered from memory alone: a
        // number missing there gives the box of clsTablaMensajes and "", and the database is not
        // queried.
        if (m_objTablaGlobal->strNombre() == grupo)
            result = m_objTablaGlobal->strMensaje(p_lngCodigo, idioma);
        else if (m_objTablaLocal->strNombre() == grupo)
            result = m_objTablaLocal->strMensaje(p_lngCodigo, idioma);
        else
            result = strMensajeInmediato(grupo, p_lngCodigo, idioma);
    });
    return vb::Trim(result);
}

QString clsGestorMensajes::strMensajeInmediato(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                               const QString& p_strIdioma)
{
    QString result;
    vb::Trap trap(QStringLiteral("Mensaje Inmediato"), platform::vbInformation);
    trap.step([&] {
        const QString grupo = normal(p_strObjeto);
        const QString idioma = normal(p_strIdioma);
        // Group "ALTAS", number 42 and language "E" give "ALTAS_000042_E". The language is kept as
        // given, so a direct call with "X" caches the Spanish text under a key of its own.
        const QString clave = grupo + QLatin1Char('_') + strFormaNumero(p_lngCodigo) + QLatin1Char('_') + idioma;
        result = strMensajeGuardado(clave);
        // Empty texts are not stored, so an empty answer means "not in the cache". The test comes
        // before the connection check, which lets cached texts answer without an open database.
        // The return leaves only the step, not the method.
        if (!result.isEmpty())
            return;
        if (!m_dtbMensajes)
            throw vb::Error(vb::errObjectNotSet);
        const auto rs = m_dtbMensajes->openRecordset(
            QStringLiteral("SELECT * FROM ") + m_strTabla + QStringLiteral(" WHERE ") + m_strCampoObjeto
            + QLatin1Char('=') + dao::quoteText(grupo) + QStringLiteral(" AND ") + m_strCampoCodigo + QLatin1Char('=')
            + QString::number(p_lngCodigo));
        // Only the first matching row is used.
        if (!rs->eof())
            result = texto(rs, idioma == QLatin1String("E") ? m_strCampoEus : m_strCampoCas);
        rs->close();
        // A missing row or an empty text is not remembered, so the next request queries the table
        // again.
        if (!result.isEmpty())
            GuardarMensaje(clave, result);
    });
    return vb::Trim(result);
}

QString clsGestorMensajes::strMensajeGuardado(const QString& clave) const
{
    return m_colMensajesLeidos->contains(clave) ? m_colMensajesLeidos->text(clave) : QString();
}

void clsGestorMensajes::GuardarMensaje(const QString& clave, const QString& texto)
{
    try {
        // Items are added at the end, so item 1 is the oldest: with 500 held, the next text pushes
        // out the first. A cache hit does not move an item, so age counts from insertion, not from
        // last use.
        if (m_colMensajesLeidos->count() >= kMaxMensajesLeidos)
            m_colMensajesLeidos->remove(1);
        m_colMensajesLeidos->add(vb::Trim(texto), clave);
    } catch (const std::exception&) {
        // The cache is only an aid: a text that cannot be kept is read again next time.
    }
}

} // namespace gmen
