// What the record classes share: typed reads and writes, statements, guarded writes, numbering,
// output records and the end of a validation.
#include "RegistroComun.h"

#include "core/vb.h"
#include "platform/MsgBox.h"

namespace tercio::registro {

namespace {

kv::Variant leer(const QString& objeto, const QString& propiedad, const gobj::Instancia& instancia, kv::Variant valor)
{
    gobjGestorObjetos->RecuperarValor(objeto, propiedad, valor, instancia);
    return valor;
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
    const kv::Variant v = leer(p_strObjeto, p_strPropiedad, p_Instancia, kv::Variant(QString()));
    return v.isString() ? v.toString() : QString();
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

void Nuevo(const QString& p_strObjeto, const gobj::Instancia& p_Instancia)
{
    if (!p_Instancia)
        throw vb::Error(vb::errObjectNotSet);
    while (p_Instancia->count() > 0)
        p_Instancia->remove(1);
    gobjGestorObjetos->booCrearObjeto(p_strObjeto, p_Instancia);
}

gobj::Instancia Instancia(const kv::Collection& p_Datos, const QString& p_strObjeto)
{
    return p_Datos.collection(p_strObjeto);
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

bool Escritura::booEjecutar(
    const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado, bool p_booTolerar)
{
    m_booDuplicada = false;
    m_lngFilas = 0;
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

TransaccionEscritura::TransaccionEscritura()
{
    dao::Database& db = escritura();
    m_db = gobjBDEscritura->Dtb();
    if (!db.inTransaction()) {
        db.beginImmediate();
        m_booPropia = true;
    }
}

TransaccionEscritura::~TransaccionEscritura()
{
    if (m_booPropia && m_db && m_db->isOpen() && m_db->inTransaction()) {
        try {
            m_db->rollback();
        } catch (...) {
        }
    }
}

bool TransaccionEscritura::booConfirmar()
{
    if (!m_booPropia)
        return true;
    try {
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

std::optional<std::int32_t> lngSiguienteNumero(const QString& p_strSQLMaximo)
{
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
    const QStringList& p_Tipos, kv::Collection& p_Registros, const QString& p_strTitulo)
{
    vb::Trap t(p_strTitulo);
    auto mac = kv::Collection::create();
    for (const ObjetoSalida& o : p_Objetos)
        t.step([&] { gobjGestorObjetos->booObtenerMAC_FIC(o.instancia, o.objeto, mac, kv::Variant(false)); });
    for (const QString& objeto : p_ObjetosImportes)
        t.step([&] { ConvertirImportes(*mac, *gobjGestorObjetos, objeto); });
    for (const ObjetoSalida& o : p_Objetos)
        t.step([&] { AgregarDatosDuplicados(*mac, *gobjGestorObjetos, o.objeto); });
    bool completo = true;
    for (const QString& tipo : p_Tipos) {
        t.step([&] {
            const QString registro = gobjGestorFicheros->strMAC_FTO(tipo, *mac);
            // An empty record means the file manager refused it (its box says why).
            if (registro.isEmpty())
                completo = false;
            p_Registros.add(registro);
        });
    }
    return t.ok() && completo;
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
