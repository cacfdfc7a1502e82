// The storage interface: one open database and the engine operations on it.
#include "clsInterfazAlmacDAO36.h"

#include "DaoLiterals.h"
#include "KUN_BAS.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gbd {

// Keeps one database handle, m_Dtb, and lends it to the engine object m_sgbd, which runs the
// statements, queries and checks. booConectar fills the handle and CerrarBD empties it; the calls
// in between work on whatever it holds, null included. Lookup lists take the longest path:
// booAgregarLista packs the names, booCrearLista reads the rows through booRecuperarDatos, and
// each row becomes a small keyed collection. Destruction closes the handle too, even one that came
// in through setDtb.
clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36()
{
    CerrarBD();
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado)
{
    return m_sgbd.booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, m_Dtb);
}

bool clsInterfazAlmacDAO36::booEjecutarPreparada(const QString& p_strSQL, std::span<const dao::BoundValue> p_Valores)
{
    return m_sgbd.booEjecutarPreparada(p_strSQL, p_Valores, m_Dtb);
}

bool clsInterfazAlmacDAO36::booValorPreparado(
    const QString& p_strSQL, std::span<const dao::BoundValue> p_Valores, dao::BoundValue& p_Valor)
{
    return m_sgbd.booValorPreparado(p_strSQL, p_Valores, m_Dtb, p_Valor);
}

// The database held before is closed first, so after a failed open none is held; the old one does
// not come back.
bool clsInterfazAlmacDAO36::booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura)
{
    CerrarBD();
    dao::DatabasePtr db;
    // An exclusive open fails silently: callers ask booModoExclusivo first.
    const bool ok = m_sgbd.booAbrirBaseDatos(db, p_strBD, p_booExclusivo, p_booSoloLectura, p_booExclusivo);
    // The handle is taken over only after a successful open; until then it stays null from
    // CerrarBD.
    if (ok)
        m_Dtb = db;
    return ok;
}

// Probes by opening the file and closing it at once. No lock is kept, so the answer holds for that
// moment only and a later exclusive booConectar can still fail.
bool clsInterfazAlmacDAO36::booModoExclusivo(QString& p_strBD, bool& p_booCancel)
{
    p_booCancel = false;
    for (;;) {
        try {
            dao::DatabasePtr db = dao::Database::open(p_strBD, true, true);
            db->close();
            return true;
        } catch (...) {
            const vb::Error e = vb::toError(std::current_exception());
            const bool inUse = e.number() == dao::errHeldExclusively;
            const QString text = inUse ? QStringLiteral("No se ha podido abrir la base de datos ") + QStringLiteral("\r\n")
                                             + p_strBD + QStringLiteral("\r\n")
                                             + QStringLiteral("porque está siendo utilizada por otro usuario")
                                       : e.description();
            const int answer = platform::MsgBox(text, platform::vbRetryCancel | platform::vbExclamation,
                                                QStringLiteral("Base de Datos"));
            if (answer == platform::vbRetry)
                continue;
            // After Cancel the result is true when the file was in use and false for other errors,
            // so p_booCancel has to be read together with the result.
            if (answer == platform::vbCancel) {
                p_booCancel = true;
                return inUse;
            }
            return false;
        }
    }
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, kv::Collection& p_Datos, bool p_booIndexar)
{
    // These lists only fill the parameters of the shared reader. campos starts empty, which makes
    // the reader take the field names from the recordset; tablas and orden are not looked at when
    // a SQL text is given.
    kv::Collection campos, tablas, orden;
    return m_sgbd.booRecuperarDatos_Extendida(m_Dtb, campos, tablas, QString(), orden, p_Datos, p_strSQL, p_booIndexar);
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const QString& p_strNombreQuery, kv::Collection& p_colParametrosQuery,
                                                 kv::Collection& p_colResultado)
{
    return m_sgbd.booObtenerDatosQuery(m_Dtb, p_strNombreQuery, p_colParametrosQuery, p_colResultado);
}

// Example: COD/NUMERICO/5 followed by NOM with another type gives [COD]=5 AND [NOM]= plus the
// quoted text. No options give an empty text, which strConstruirSELECT turns into a statement
// without WHERE.
QString clsInterfazAlmacDAO36::strConstruirWhere(kv::Collection& p_Opciones)
{
    QString where;
    vb::Trap t(QStringLiteral("Construir Where"));
    for (int i = 1; i <= p_Opciones.count(); ++i) {
        t.step([&] {
            const kv::CollectionPtr opcion = p_Opciones.collection(i);
            const QString campo = vb::CStr(opcion->item(QStringLiteral("CAMPO")));
            const QString tipo = vb::CStr(opcion->item(QStringLiteral("TIPO")));
            const QString valor = vb::CStr(opcion->item(QStringLiteral("VALOR")));
            // A number is written bare only when it is one; any other value is a quoted text.
            const QString literal = tipo == QLatin1String("NUMERICO") ? dao::checkedNumber(valor) : dao::quoteText(valor);
            if (!where.isEmpty())
                where += QStringLiteral(" AND ");
            where += QLatin1Char('[') + campo + QStringLiteral("]=") + literal;
        });
    }
    return where;
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(kv::Collection& p_Campos, kv::Collection& p_Tablas,
                                              kv::Collection& p_Opciones, kv::Collection& p_CamposOrdenacion,
                                              kv::Collection& p_Datos)
{
    vb::Trap t(QStringLiteral("Recuperar Datos"));
    QString where;
    bool ok = false;
    t.step([&] { where = strConstruirWhere(p_Opciones); });
    t.step([&] { ok = m_sgbd.booRecuperarDatos(m_Dtb, p_Campos, p_Tablas, where, p_CamposOrdenacion, p_Datos); });
    return ok;
}

void clsInterfazAlmacDAO36::CerrarBD()
{
    // May be called repeatedly or with nothing open. A close that throws is swallowed, because the
    // destructor comes through here and must not throw.
    if (m_Dtb) {
        try {
            m_Dtb->close();
        } catch (...) {
        }
    }
    // Outside the try, so the handle is dropped even when close failed.
    m_Dtb.reset();
}

bool clsInterfazAlmacDAO36::booValidarDisenoBaseDatos(kv::Collection& p_Diseno)
{
    return m_sgbd.booValidarDisenoBaseDatos(m_Dtb, p_Diseno);
}

// The rows are added without a key, so callers reach them by position.
bool clsInterfazAlmacDAO36::booCargarColeccion(kv::Collection& p_Col, const QString& p_strSQL, int p_lngMaximo)
{
    return kun::booConsultaBaseDatos(m_Dtb, p_Col, p_strSQL, p_lngMaximo, QString(), false, false);
}

bool clsInterfazAlmacDAO36::booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                                            bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                                            const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                                            const QString& p_strTabla, kv::Collection& p_Listas, bool p_booKeyOrden)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Agregar Lista"));
    t.step([&] {
        auto lista = kv::Collection::create();
        kv::Collection parametros;
        // The order is a contract with booCrearLista, which reads by position: 1 code, 2 and 3 the
        // descriptions, 4 the order field, 5 the table.
        for (const QString& p : {p_strCampoCodigo, p_strCampoDesCas, p_strCampoDesEus, p_strCampoOrden, p_strTabla})
            parametros.add(p);
        // The list joins p_Listas only when it was built completely; a failed build leaves the set
        // as it was.
        if (booCrearLista(*lista, parametros, p_booCodigoNumerico, p_booKeyOrden)) {
            p_Listas.add(lista, vb::Trim(vb::UCase(p_strNombre)));
            ok = true;
        }
    });
    return ok;
}

// Reads the four fields with no condition, so the whole table is listed. The query is DISTINCT
// over all four, so one code with two different order values still gives two rows.
bool clsInterfazAlmacDAO36::booCrearLista(kv::Collection& lista, kv::Collection& parametros, bool numerico,
                                          bool keyOrden)
{
    vb::Trap t(QStringLiteral("Crear Lista"));
    kv::Collection campos, tablas, opciones, orden, filas;
    t.step([&] {
        lista.clear();
        for (int i = 1; i <= 4; ++i)
            campos.add(parametros.text(i));
        // Without keyOrden no ORDER BY is written and the elements follow the order in which the
        // engine returns the rows.
        if (keyOrden)
            orden.add(parametros.text(4));
        tablas.add(parametros.text(5));
    });
    if (t.failed() || !booRecuperarDatos(campos, tablas, opciones, orden, filas))
        return false;
    // Each pass takes the first row and removes it as its last action. If a step fails the row
    // stays, and t.ok() is what ends the loop.
    while (filas.count() > 0 && t.ok()) {
        t.step([&] {
            const kv::CollectionPtr fila = filas.collection(1);
            // Rows come unkeyed, in the order of campos, hence the access by position. A numeric
            // code is normalised through its value: "007" becomes "7", so lookups must use that
            // form.
            QString codigo = vb::Trim(vb::UCase(fila->text(1)));
            if (numerico)
                codigo = vb::Trim(vb::CStr(vb::Val(codigo)));
            auto elemento = kv::Collection::create();
            elemento->add(codigo, QStringLiteral("CODIGO"));
            elemento->add(fila->text(2), QStringLiteral("DES_CAS"));
            elemento->add(fila->text(3), QStringLiteral("DES_EUS"));
            // The key is the order value or the normalised code, while CODIGO inside the element
            // holds the code in both cases.
            lista.add(elemento, kv::key(keyOrden ? fila->text(4) : codigo));
            filas.remove(1);
        });
    }
    return t.ok();
}

} // namespace gbd
