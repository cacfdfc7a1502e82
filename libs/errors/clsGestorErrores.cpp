// clsGestorErrores: loading the definitions from the read database and looking them up.
#include "clsGestorErrores.h"

#include "DaoLiterals.h"
#include "KUN_BAS.h"
#include "KUN_COL.h"
#include "clsListaErrores.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gerr {

namespace {

// A whole number read from a column text, as the runtime converts it: the empty text or one that
// is no number is a type mismatch.
std::int32_t entero(const QString& text)
{
    // The decimal point is tried first and the comma only when that reading fails, so a text that
    // parses both ways takes its value from the point reading.
    const auto value = kv::Currency::parse(vb::Trim(text), QLatin1Char('.'));
    if (!value) {
        const auto regional = kv::Currency::parse(vb::Trim(text), QLatin1Char(','));
        // The throw leaves through the caller: a row whose code or order is blank or not numeric
        // ends the load step it is read in.
        if (!regional)
            throw vb::Error(vb::errTypeMismatch);
        return vb::CLng(regional->toDouble());
    }
    return vb::CLng(value->toDouble());
}

// Table names, object names and field names go through this one form, so " clientes " and
// "CLIENTES" lead to the same text in queries, lookups and boxes.
QString normal(const QString& s)
{
    return vb::UCase(vb::Trim(s));
}

void aviso(const QString& text, const QString& title)
{
    platform::MsgBox(text, platform::vbInformation, title);
}

QString mensajeConsulta(const QString& sql)
{
    return QStringLiteral("No se ha podido ejecutar la consulta [ ") + sql + QStringLiteral(" ] en la base de datos");
}

// An object or field definition from its row: name, Spanish and Basque descriptions, order.
template <class Def>
std::shared_ptr<Def> definicionDescrita(const kv::Collection& fila)
{
    // Both queries that feed this template must select name, Spanish text, Basque text and order
    // in that sequence, because the columns are taken by position, counted from 1. Adding a column
    // in front or swapping two would fill the wrong members without a compile error.
    auto def = std::make_shared<Def>();
    def->strNombre = fila.text(1);
    def->strDesCas = fila.text(2);
    def->strDesEus = fila.text(3);
    // This is the one conversion that can throw; the definition is then dropped before the caller
    // has seen it.
    def->lngOrden = entero(fila.text(4));
    return def;
}

// Reads the rows of one definition table into p_filas. A missing table shows p_strNoExiste, a query
// that cannot run shows the query; both under p_strTitulo.
bool booLeerTabla(const dao::DatabasePtr& p_db, const QString& p_strTabla, const QString& p_strNoExiste,
                  const QString& p_strSQL, const QString& p_strTitulo, kv::Collection& p_filas)
{
    // The table is checked before the query runs, so a wrong table name gets its own message
    // instead of the general one that quotes the SQL.
    if (!kun::booExisteTabla(p_db, p_strTabla)) {
        aviso(p_strNoExiste, p_strTitulo);
        return false;
    }
    if (!kun::booConsultaBaseDatos(p_db, p_filas, p_strSQL)) {
        aviso(mensajeConsulta(p_strSQL), p_strTitulo);
        return false;
    }
    return true;
}

} // namespace

// Both collections exist from construction, so a lookup made before loading finds nothing and
// shows its box, and the loaders can add without creating them first.
clsGestorErrores::clsGestorErrores()
    : m_colErrores(kv::Collection::create())
    , m_colObjetos(kv::Collection::create())
{
}

// ---- Loading ------------------------------------------------------------------------------------

bool clsGestorErrores::booInicializar()
{
    vb::Trap trap(QStringLiteral("Inicializar Gestor de Errores"), platform::vbInformation);
    // The normalised names are written back to the members, so the getters, the SQL and the boxes
    // all show the trimmed, upper-case form after this call.
    m_strTablaErrores = normal(m_strTablaErrores);
    m_strTablaObjetos = normal(m_strTablaObjetos);
    m_strTablaMaestroObjetos = normal(m_strTablaMaestroObjetos);
    // The path keeps its case: file names are case-sensitive here.
    m_strBDL = vb::Trim(m_strBDL);
    // Nothing is loaded when the open fails; the collections keep what they held.
    if (!booAbrirBD())
        return false;
    // The two results are kept in separate variables on purpose: joined directly with &&, a
    // failure in the errors would skip the objects. As written, both loads run, their boxes appear
    // in one pass, and the database is closed before the result is worked out.
    const bool errores = booCargarErrores();
    const bool objetos = booCargarObjetos();
    CerrarBD();
    return errores && objetos && trap.ok();
}

bool clsGestorErrores::booAbrirBD()
{
    vb::Trap trap(QStringLiteral("Abrir Base Datos"), platform::vbInformation);
    // The member is assigned only once open has returned, so m_db is what the table reads below
    // depend on: they must run between this call and CerrarBD.
    trap.step([&] { m_db = dao::Database::open(m_strBDL, false, true); });
    return trap.ok();
}

void clsGestorErrores::CerrarBD()
{
    vb::Trap trap(QStringLiteral("CerrarBD"), platform::vbInformation);
    // The close has a step of its own so that an error in it does not prevent the reset below.
    trap.step([&] {
        if (m_db)
            m_db->close();
    });
    // Dropping the pointer outside the step releases the manager's hold on the database even after
    // a failed close. The definitions stay usable, since lookups read the collections and not the
    // database.
    m_db.reset();
}

bool clsGestorErrores::booCargarErrores()
{
    const QString title = QStringLiteral("Cargar Errores");
    vb::Trap trap(title, platform::vbInformation);
    // The column sequence fixes the positions read below: code 1, Spanish 2, Basque 3, type 4,
    // order 5. The ORDER BY also decides the order in which the definitions enter the collection.
    const QString sql = QStringLiteral("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM ") + m_strTablaErrores
        + QStringLiteral(" ORDER BY ORDEN");
    kv::Collection filas;
    if (!booLeerTabla(m_db, m_strTablaErrores,
                      QStringLiteral("No existe la tabla de errores ") + m_strTablaErrores
                          + QStringLiteral(" en la base de datos"),
                      sql, title, filas))
        return false;
    // Positions start at 1. The first row that fails ends the loop through trap.ok(), and rows
    // added before it stay: with a bad type in row 2 of 3, the first definition is kept, the third
    // is not read and the result is false.
    for (int i = 1; i <= filas.count() && trap.ok(); ++i) {
        trap.step([&] {
            const auto fila = filas.collection(i);
            auto def = std::make_shared<clsDefError>();
            def->setLngCodigo(entero(fila->text(1)));
            def->setStrDesCas(fila->text(2));
            def->setStrDesEus(fila->text(3));
            def->setLngOrden(entero(fila->text(5)));
            // The check works on a copy; setStrTipo below is handed the column text afresh, so a
            // change the check makes to this variable does not reach the definition.
            QString tipo = fila->text(4);
            if (!clsDefError::booValidarTipoError(tipo)) {
                aviso(QStringLiteral("El tipo de error ") + tipo + QStringLiteral(" es inválido"), title);
                // The return leaves only the lambda, so the failure has to be marked here; without
                // it the loop would go on and the load would report success.
                trap.fail();
                return;
            }
            def->setStrTipo(fila->text(4));
            // The key is built from the converted number, not from the column text, because
            // objDefError builds its key the same way: code 12 is stored and sought as "12".
            const QString key = QString::number(def->lngCodigo());
            // Checked before adding, so a repeated code is reported with its number and table, and
            // the definition loaded first remains.
            if (kun::booExisteClaveColeccion(key, m_colErrores.get())) {
                aviso(QStringLiteral("El error con código ") + key + QStringLiteral(" ya existe en la tabla de errores ")
                          + m_strTablaErrores + QStringLiteral(" de la base de datos"),
                      title);
                trap.fail();
                return;
            }
            m_colErrores->add(def, key);
        });
    }
    return trap.ok();
}

// Needs the database open throughout, because the fields of an object are queried while the master
// rows are being walked.
bool clsGestorErrores::booCargarObjetos()
{
    const QString title = QStringLiteral("Cargar Objetos - Campos");
    vb::Trap trap(title, platform::vbInformation);
    const QString sql = QStringLiteral("SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM ") + m_strTablaMaestroObjetos
        + QStringLiteral(" ORDER BY ORDEN");
    kv::Collection filas;
    if (!booLeerTabla(m_db, m_strTablaMaestroObjetos,
                      QStringLiteral("No existe la tabla maestro ") + m_strTablaMaestroObjetos
                          + QStringLiteral(" en la base de datos"),
                      sql, title, filas))
        return false;
    for (int i = 1; i <= filas.count() && trap.ok(); ++i) {
        trap.step([&] {
            const auto fila = filas.collection(i);
            auto obj = definicionDescrita<clsDefObjeto>(*fila);
            // One further query runs per master row. The master rows are already in filas by then.
            obj->colCampos = colCargarCampos(obj->strNombre);
            // A null collection means the fields could not be loaded. An object without field rows
            // gives an empty collection instead and is accepted.
            if (!obj->colCampos) {
                trap.fail();
                return;
            }
            // The fields hang from the object before it enters the collection, so an object found
            // there already has its colCampos set.
            if (kun::booExisteClaveColeccion(obj->strNombre, m_colObjetos.get())) {
                aviso(QStringLiteral("El objeto ") + obj->strNombre + QStringLiteral(" ya existe en la tabla de maestro ")
                          + m_strTablaMaestroObjetos + QStringLiteral(" de la base de datos"),
                      title);
                trap.fail();
                return;
            }
            m_colObjetos->add(obj, obj->strNombre);
        });
    }
    return trap.ok();
}

kv::CollectionPtr clsGestorErrores::colCargarCampos(const QString& p_strObjeto)
{
    const QString title = QStringLiteral("Cargar Campos");
    vb::Trap trap(title, platform::vbInformation);
    // Only the filter and the box use the normalised name; the object keeps the name read from its
    // row.
    const QString objeto = normal(p_strObjeto);
    // The object name goes in through quoteText, as it is a value from a row and must become a
    // text literal in the SQL.
    const QString sql = QStringLiteral("SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM ") + m_strTablaObjetos
        + QStringLiteral(" WHERE OBJETO = ") + dao::quoteText(objeto) + QStringLiteral(" ORDER BY ORDEN");
    kv::Collection filas;
    // The table check is repeated for every object; a missing field table therefore shows on the
    // first master row, and the failure stops the outer loop there.
    if (!booLeerTabla(m_db, m_strTablaObjetos,
                      QStringLiteral("No existe la tabla de objetos ") + m_strTablaObjetos
                          + QStringLiteral(" en la base de datos"),
                      sql, title, filas))
        return nullptr;
    auto campos = kv::Collection::create();
    for (int i = 1; i <= filas.count() && trap.ok(); ++i) {
        trap.step([&] {
            const auto fila = filas.collection(i);
            auto campo = definicionDescrita<clsDefCampo>(*fila);
            // Field names must be unique within one object only, since campos is new for each
            // call; two objects may both have a field of the same name.
            if (campos->contains(campo->strNombre)) {
                aviso(QStringLiteral("El campo ") + campo->strNombre + QStringLiteral(" del objeto ") + objeto
                          + QStringLiteral(" ya existe en la tabla de objetos ") + m_strTablaObjetos
                          + QStringLiteral(" de la base de datos"),
                      title);
                trap.fail();
                return;
            }
            campos->add(campo, campo->strNombre);
        });
    }
    // A partly filled collection is discarded after a failure, so the caller gets all the fields
    // of the object or null.
    return trap.ok() ? campos : nullptr;
}

// ---- Lookups ------------------------------------------------------------------------------------

DefErrorPtr clsGestorErrores::objDefError(std::int32_t p_lngCodigoError) const
{
    const QString key = QString::number(p_lngCodigoError);
    // The null test matters because setColErrores can replace the collection with none. An item
    // that is not an error definition is treated like a missing one and falls through to the box.
    if (m_colErrores && m_colErrores->contains(key)) {
        if (auto def = m_colErrores->item(key).toObjectAs<clsDefError>())
            return def;
    }
    // The table name is upper-cased here because it may have been set without booInicializar
    // having normalised it.
    aviso(QStringLiteral("No existe el error con código ") + key + QStringLiteral(" en la tabla de errores ")
              + vb::UCase(m_strTablaErrores),
          QStringLiteral("Propiedad Obtener Error"));
    return nullptr;
}

DefObjetoPtr clsGestorErrores::objDefObjeto(QString& p_strNombreObjeto) const
{
    // The result is written to the caller's variable before the search, so the caller gets the
    // normalised name back on a miss too.
    p_strNombreObjeto = normal(p_strNombreObjeto);
    if (m_colObjetos && m_colObjetos->contains(p_strNombreObjeto)) {
        if (auto obj = m_colObjetos->item(p_strNombreObjeto).toObjectAs<clsDefObjeto>())
            return obj;
    }
    aviso(QStringLiteral("No existe el objeto ") + p_strNombreObjeto + QStringLiteral(" en la tabla de objetos ")
              + vb::UCase(m_strTablaObjetos),
          QStringLiteral("Propiedad Obtener Objeto"));
    return nullptr;
}

DefCampoPtr clsGestorErrores::objDefCampo(QString& p_strNombreObjeto, QString& p_strNombreCampo) const
{
    // Both names are normalised before the object is sought; otherwise a missing object would
    // return early and leave the caller's field name as it came.
    p_strNombreObjeto = normal(p_strNombreObjeto);
    p_strNombreCampo = normal(p_strNombreCampo);
    const auto obj = objDefObjeto(p_strNombreObjeto);
    // objDefObjeto has already shown its box, so nothing more is said here.
    if (!obj)
        return nullptr;
    return obj->objCampo(p_strNombreCampo);
}

bool clsGestorErrores::booCampoGenerico(const QString& p_strCampo)
{
    // The two generic names begin with "$" and are compared after normalising: " $aviso " becomes
    // "$AVISO" and matches. booAgregarError of the error list uses this to accept such a field
    // without a definition.
    const QString campo = normal(p_strCampo);
    return campo == strCampoGenerico_Aviso() || campo == strCampoGenerico_Error();
}

bool clsGestorErrores::booEsTipoError(const clsRegError& p_objError, const QString& p_strTipo) const
{
    const auto def = objDefError(p_objError.lngCodigo);
    // The comparison is exact, so p_strTipo should come from the severity functions: "Grave" does
    // not match a definition of type "GRAVE".
    return def && def->strTipo() == p_strTipo;
}

ListaErroresPtr clsGestorErrores::objCrearListaErrores()
{
    ListaErroresPtr lista;
    vb::Trap trap(QStringLiteral("Crear Lista Errores"), platform::vbInformation);
    trap.step([&] {
        auto nueva = std::make_shared<clsListaErrores>();
        // shared_from_this requires that a shared pointer already owns this manager; one on the
        // stack cannot create lists. It yields the base type, hence the cast. The list then shares
        // ownership, so the manager lives at least as long as the list refers to it.
        nueva->setObjGestorErrores(std::static_pointer_cast<clsGestorErrores>(shared_from_this()));
        // Assigned last, so a list that could not be bound to its manager is not handed out.
        lista = nueva;
    });
    return trap.ok() ? lista : nullptr;
}

} // namespace gerr
