// What the record classes share: typed reads and writes of instances, fresh instances, statement
// generation, guarded writes on the write database, numbering and output records.
#pragma once

#include "TERCIO_MAIN.h"

#include "DaoDatabase.h"
#include "core/Error.h"
#include "GestorObjetosGOBJ.h"
#include "clsConexionTabla.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tercio::registro {

// Typed reads of a property (text, whole number, amount); the empty value when the object
// manager refuses the read (it shows its own box).
QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia);
// What strLeer answers for the value it read: the text, or "" for a value that is no text.
QString strTextoLeido(const kv::Variant& p_valor);
std::int32_t lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia);
kv::Currency curLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia);
void Asignar(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Variant& p_valor,
    const gobj::Instancia& p_Instancia);

// The rules' binding to the program's object manager: the validation manager's, when it is bound
// to the manager in use; nullptr otherwise. Its kept lists last from one filer to the next.
std::shared_ptr<gesval::GestorObjetosGOBJ> EnlaceReglas();

// registro's typed reads through the rules' binding to the program's object manager, when the
// validation manager has one (the same answers and boxes, found where the object's instances hold
// them), through strLeer, lngLeer and curLeer otherwise. The binding is taken when made.
class Lecturas {
public:
    Lecturas();
    QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const;
    std::int32_t lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const;
    kv::Currency curLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const;
    // The instance's item under the property, found where the binding finds it; a missing one
    // raises the collection's error.
    const kv::Variant& item(const QString& p_strObjeto, const QString& p_strPropiedad, const gobj::Instancia& p_Instancia) const;

private:
    std::shared_ptr<gesval::GestorObjetosGOBJ> m_enlace;
};

// A write of one property kept ready for many instances: its key and memory type, while the
// object's definition stays as it was when they were taken (the type as the definition last
// answered it without an error). Stores the value as Asignar would where Asignar shows no box,
// and calls Asignar otherwise, its box included. A file form the definition keeps for the
// instance is brought up to date with a value stored so.
class AsignacionPreparada {
public:
    AsignacionPreparada(const QString& p_strObjeto, const QString& p_strPropiedad);
    void Asignar(const kv::Variant& p_valor, const gobj::Instancia& p_Instancia);

private:
    bool preparada(const std::shared_ptr<gobj::clsgestorObjetos>& p_Gestor);
    QString m_objeto;
    QString m_propiedad;
    kv::Collection::Key m_clave;
    gobj::TipoMemoria m_tipo = gobj::TipoMemoria::Otro;
    // The object's definition, whose kept file forms follow the writes made here.
    gobj::DefinicionPtr m_def;
    std::weak_ptr<gobj::clsgestorObjetos> m_gestor;
    // Its address: while it lives, no other manager can be there.
    const gobj::clsgestorObjetos* m_gestorDireccion = nullptr;
    gobj::EstadoDefinicion m_estado;
    bool m_lista = false;
};

// Empties the instance and fills it with the object's defaults.
void Nuevo(const QString& p_strObjeto, const gobj::Instancia& p_Instancia);
// The instance under an object name of a record collection (error 5 when absent).
gobj::Instancia Instancia(const kv::Collection& p_Datos, const QString& p_strObjeto);
// The same with the name as a ready key.
gobj::Instancia Instancia(const kv::Collection& p_Datos, const kv::Collection::Key& p_Objeto);

enum class Sentencia { Insert, Update, Delete, Select };
// Appends the statement of a connection to p_SQL; false when it cannot be built.
bool booGenerar(Sentencia p_Tipo, const QString& p_strConexion, const kv::Collection& p_Datos, kv::Collection& p_SQL);

// Writes and numbering run bound and kept prepared when true (the default); false runs each as
// its text through the storage's query path, as they ran before. Tests compare the two.
void EnlazarSentencias(bool p_booSi);
bool booSentenciasEnlazadas();

// The statements a member that writes generates, in order, as booGenerar appends them: an INSERT
// or UPDATE with its values bound when the SQL manager binds them (the same row stored, no text
// built or read again), the statement text otherwise. The text of a bound statement is built when
// it is needed (its run failed, and the storage's answer and box come from the text); the
// member's instances must not have changed since.
class Sentencias {
public:
    // Appends the statement(s) of a connection; false when they cannot be built (box shown).
    bool booGenerar(Sentencia p_Tipo, const QString& p_strConexion, const kv::Collection& p_Datos);
    int count() const { return static_cast<int>(m_sentencias.size()); }
    // Statement p_n (from 1) when it runs bound, its values still to be run; null otherwise.
    gsql::SentenciaEnlazada* enlazada(int p_n)
    {
        Una& u = una(p_n);
        return u.enlazada ? &u.sentencia : nullptr;
    }

private:
    friend class Escritura;
    struct Una {
        Sentencia tipo = Sentencia::Insert;
        QString conexion;
        const kv::Collection* datos = nullptr;
        bool enlazada = false;
        gsql::SentenciaEnlazada sentencia;
        QString texto;
    };
    // Statement p_n (from 1); error 9 beyond the last.
    Una& una(int p_n);
    // The text of a statement, built now for a bound one; false when it cannot be (box shown).
    bool booTexto(Una& p_Una);
    std::vector<Una> m_sentencias;
};

// Runs statements on the write database for one member that writes. Once the member's trap has
// failed, or a run here failed, nothing more is run: the member fails. A statement that ran well
// but changed no row is a success; lngFilas() tells how many rows it changed.
class Escritura {
public:
    explicit Escritura(vb::Trap& p_Trap)
        : m_trap(p_Trap)
    {
    }
    // Runs one statement with the storage's two message flags; false when it did not run or
    // failed. A failure marks the member failed unless p_booTolerar.
    bool booEjecutar(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
        bool p_booTolerar = false);
    // The same for statement p_n (from 1) of a member's statements: a bound one runs prepared;
    // when that fails, its text runs for the storage's answer and box (a failed statement changed
    // nothing).
    bool booEjecutar(Sentencias& p_SQL, int p_n, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
        bool p_booTolerar = false);
    // Runs the UPDATE of a stored record (both messages). When it changed no row the record is no
    // longer stored (another user deleted it): the box says so and the member fails.
    bool booActualizarRegistro(const QString& p_strUpdate, const QString& p_strIdioma);
    bool booActualizarRegistro(Sentencias& p_SQL, int p_nUpdate, const QString& p_strIdioma);
    // Runs the UPDATE of a person row (both messages). When the row is not there (a tax
    // identifier changed to one without person row) the INSERT writes it, as adding does.
    bool booActualizarPersona(const QString& p_strUpdate, const QString& p_strInsert);
    bool booActualizarPersona(Sentencias& p_SQL, int p_nUpdate, int p_nInsert);
    // True when the last run failed on a duplicate key.
    bool booClaveDuplicada() const { return m_booDuplicada; }
    // Rows changed by the last run that succeeded.
    int lngFilas() const { return m_lngFilas; }
    // The rowid of the row the last run stored when it was an INSERT that succeeded.
    std::optional<qint64> lngFilaInsertada() const { return m_lngFilaInsertada; }
    // True when the last run succeeded as its bound statement, with the values it held.
    bool booEnlazadaHecha() const { return m_booEnlazadaHecha; }
    // True when no write was skipped and no step failed.
    bool ok() const { return m_trap.ok(); }
    void fallar() { m_trap.fail(); }

private:
    // After an UPDATE that ran: true when it changed a row, else the box and the member fails.
    bool booRegistroActualizado(const QString& p_strIdioma);
    vb::Trap& m_trap;
    bool m_booDuplicada = false;
    int m_lngFilas = 0;
    std::optional<qint64> m_lngFilaInsertada;
    bool m_booEnlazadaHecha = false;
};

// Shows the box of a record that is no longer stored (message 100 of group "PAN").
void AvisarRegistroNoGuardado(const QString& p_strIdioma);

// An immediate transaction on the write database, rolled back unless committed. When one is open
// already (an import run) it is a savepoint of it instead: undone alone unless confirmed, and the
// outer transaction decides the rest; inside a TransaccionDeCorrida (below) it is neither.
class TransaccionEscritura {
public:
    TransaccionEscritura();
    ~TransaccionEscritura();
    TransaccionEscritura(const TransaccionEscritura&) = delete;
    TransaccionEscritura& operator=(const TransaccionEscritura&) = delete;
    // Commits (nothing when an outer transaction owns it); false when the commit failed.
    bool booConfirmar();

private:
    dao::DatabasePtr m_db;
    bool m_booPropia = false;
    bool m_booPunto = false;
};

// The scope of a run that has just begun the write database's transaction, holds it, and undoes
// it as a whole at the first save that fails (an import run): a save's own savepoint would only
// undo, before the run undoes everything, what that failed save wrote. While it lasts, and while
// the transaction is the one it found (same connection, still open, nothing begun, ended or undone
// since), the saves' TransaccionEscritura opens no savepoint; anywhere else it opens one as before.
class TransaccionDeCorrida {
public:
    TransaccionDeCorrida();
    ~TransaccionDeCorrida();
    TransaccionDeCorrida(const TransaccionDeCorrida&) = delete;
    TransaccionDeCorrida& operator=(const TransaccionDeCorrida&) = delete;
    // Whether the saves on this connection now go without their savepoints.
    static bool booSinPuntos(const dao::Database& p_db);

private:
    bool m_booActivo = false;
};

// The highest value of the first column of a query (MAX) plus 1; none when the table is empty
// (Null maximum) or the query failed (the storage has shown why). The query, with no outside
// value in it, must read alike in SQLite: it is kept prepared on the write connection.
// While a run holds the write transaction (an import), a save that stored the number it was given
// as its row's rowid and wrote nothing else than the rows it reports tells so (NumeroEscrito,
// then NumeroConfirmado once its savepoint is released): the next call with the same query then
// answers that number plus 1 without running it, while the connection has completed no other
// write, undone nothing and stays in the transaction (see NumeracionSeguida).
std::optional<std::int32_t> lngSiguienteNumero(const QString& p_strSQLMaximo);

// The scope in which lngSiguienteNumero may keep its number from one save to the next: made by
// a run that has just begun the write database's transaction and holds it (no other connection
// writes until it ends), and only where the database has no triggers. Outside it, and whenever
// what it knows cannot be proved, the query runs.
class NumeracionSeguida {
public:
    NumeracionSeguida();
    ~NumeracionSeguida();
    NumeracionSeguida(const NumeracionSeguida&) = delete;
    NumeracionSeguida& operator=(const NumeracionSeguida&) = delete;
    // Queries of the highest number answered without running them (for tests).
    static int lngRespuestasGuardadas();

private:
    bool m_booActivo = true;
};

// The save numbered by the last lngSiguienteNumero(p_strSQLMaximo) stored its row at p_Fila
// with one INSERT that completed just now; since the number was read, the save's other statements
// wrote p_lngOtrasFilas rows of other tables.
void NumeroEscrito(const QString& p_strSQLMaximo, std::optional<qint64> p_Fila, int p_lngOtrasFilas);
// That save was confirmed: the row stays unless the run is undone.
void NumeroConfirmado(const QString& p_strSQLMaximo);

// A stored value that its output record cannot hold as it is (a sign where the layout has none, a
// value longer than its field): the property it comes from and the value as stored, for the user.
struct ValorNoAdmitido {
    QString objeto;
    QString propiedad;
    QString valor;
};
using ValoresNoAdmitidos = QList<ValorNoAdmitido>;

// Output records: the values of each (instance, object) through booObtenerMAC_FIC, amounts of
// the objects in p_ObjetosImportes converted, repeated positions added for every object in
// order, then one record per type appended to p_Registros. False after a run-time error (box
// titled p_strTitulo) or when the file manager gives an empty record. With p_NoAdmitidos, every
// value the records do not hold as stored is appended there, and the file manager shows no box
// for it (the caller reports it).
struct ObjetoSalida {
    gobj::Instancia instancia;
    QString objeto;
};
bool booObtenerRegistros(const QList<ObjetoSalida>& p_Objetos, const QStringList& p_ObjetosImportes,
    const QStringList& p_Tipos, kv::Collection& p_Registros, const QString& p_strTitulo,
    ValoresNoAdmitidos* p_NoAdmitidos = nullptr);

// Validation ending of every class: when the check did not pass, the first grave error is shown
// titled with the administration's name and p_strProp receives its property.
bool booTerminarValidacion(
    bool p_booCorrecto, const gerr::ListaErroresPtr& p_Lista, const QString& p_strIdioma, QString& p_strProp);

} // namespace tercio::registro
