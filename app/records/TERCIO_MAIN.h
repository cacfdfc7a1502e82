// TERCIO_MAIN: the main module's manager variables, set once at start-up and used by the record
// classes and the shared routines, and the shared routines themselves.
#pragma once

#include "clsGesVal347.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"
#include "core/Collection.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kvw {
class ctlTextBox;
}
namespace roza {
class clsGestorPantallas;
class FlexGrid;
} // namespace roza

namespace tercio {

// ---- Services that other subsystems give the records (replaced by the program at start-up) ----

// Record locks of a shared work folder.
class IGestorRed {
public:
    virtual ~IGestorRed() = default;
    // True when this running copy holds the lock of the object and value after the call.
    virtual bool booBloquear(const QString& p_strObjeto, const QString& p_strValor) = 0;
    virtual void Desbloquear(const QString& p_strObjeto, const QString& p_strValor) = 0;
    // Reopens the network database for this copy alone; false (shared again) while another copy
    // has it open. A manager without a network database grants it.
    virtual bool booConectarAccesoExclusivo() { return true; }
    // Reopens the network database shared; true on success.
    virtual bool booConectarAccesoCompartido() { return true; }
};

// The import marks of a database (table MARCAS_IMPORTACION).
class IGestorMarImp {
public:
    virtual ~IGestorMarImp() = default;
    // Deletes the marks equal to the identifier (or beginning with it, with the flag).
    virtual bool booDesMarcar(
        const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb, bool p_booTodosLosQueComiencenPor)
        = 0;
};

// Shows the submitter's edit window modally on the record collection (instance "PRESENTADOR").
using MostrarVentanaPresentador = std::function<void(const QString& p_strIdioma, const kv::CollectionPtr& p_Datos)>;

// ---- Manager variables (names as the program shell keeps them) ----
extern std::shared_ptr<gobj::clsgestorObjetos> gobjGestorObjetos;
extern std::shared_ptr<gsql::clsGestorConexSQL> gobjGestorSQL;
extern std::shared_ptr<gesval::clsGesVal347> gobjGestorValidaciones;
extern std::shared_ptr<gmen::clsGestorMensajes> gobjGestorMensajes;
extern gerr::GestorErroresPtr gobjGestorErrores;
extern std::shared_ptr<gbd::clsInterfazAlmacDAO36> gobjBDLectura;
extern std::shared_ptr<gbd::clsInterfazAlmacDAO36> gobjBDEscritura;
extern std::shared_ptr<gfic::clsProcesadorFicheros> gobjGestorFicheros;
extern std::shared_ptr<IGestorRed> gobjGestorRed;
extern std::shared_ptr<IGestorMarImp> gobjGestorMarImp;
extern std::shared_ptr<roza::clsGestorPantallas> gobjGestorPantallas;
extern MostrarVentanaPresentador gfnMostrarF_PRESENTADOR;
// Lookup lists keyed by list name; each entry keyed "K_" + code with CODIGO, DES_CAS, DES_EUS.
extern kv::CollectionPtr gcolListas;
// The program's revision number (above 0 in a test build).
extern std::int16_t intAppRevision;

// The administration's name: title of the boxes that tell the user about a record.
inline QString strTituloAdministracion() { return QStringLiteral("Orvalko Kontseilua"); }

// ---- Start-up and release of the managers ----

// Loads the ten lookup lists into gcolListas from the read database; false at the first list
// that does not load.
bool booCargarListas();
// The same lists from a read database into a collection.
bool booCargarListas(gbd::clsInterfazAlmacDAO36& p_BD, kv::Collection& p_Listas);
// Opens both databases and loads every manager the records use (the network manager, the
// import marks and the submitter window keep what was installed). The file manager loads the
// formats table only when the read database holds it. False at the first failing step (its box
// shown); the managers loaded so far stay.
bool booCrearGestores(const QString& p_strBDLectura, const QString& p_strBDEscritura);
// The error manager over the read database's error and object tables; false when it does not load.
bool booCrearGestorErrores(const QString& p_strBDLectura);
// That error manager with its tables and database set, not loaded yet.
gerr::GestorErroresPtr nuevoGestorErrores(const QString& p_strBDLectura);
// The validation manager over the object manager and the lookup lists; false when it does not start.
bool booCrearGestorValidaciones();
// Drops every manager (databases closed).
void LiberarGestores();

// ---- Record connections and messages ----

// Loads the first row of a named connection into the instances of p_colDatos; false when the
// statement cannot be built or run, or finds no row (box "Recuperar datos conexion" on a
// run-time error). p_objAlmacen null reads the write database.
bool booRecuperarDatosConexion(const QString& p_strConexion, const kv::Collection& p_colDatos,
    gsql::clsGestorConexSQL& p_objGestorSQL, gobj::clsgestorObjetos& p_objGestorObjetos,
    gbd::clsInterfazAlmacDAO36* p_objAlmacen = nullptr);
// The message text of a group and number in the language; "" when it has none.
QString strObtenerMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo, const QString& p_strIdioma);

// ---- Output value collections and field lookup ----

// Copies the value of each property tagged "C<n>,..." to the further positions K_<n>.
void AgregarDatosDuplicados(
    kv::Collection& p_colMAC, gobj::clsgestorObjetos& p_objGestorObjetos, const QString& p_strObjeto);
// Removes the "." of the values of the properties tagged "IMP" (the entry moves to the end).
void ConvertirImportes(
    kv::Collection& p_colMAC, gobj::clsgestorObjetos& p_objGestorObjetos, const QString& p_strObjeto);
// The rules both routines apply to one property: whether its tag asks for an amount without ".",
// that amount's text, and the further positions its tag names (their counters and keys), known
// once AgregarDatosDuplicados has read that tag text to the end (nullptr before).
bool booTagImporte(const QString& p_strTag);
QString strImporteSinPuntos(const QString& p_strValor);
struct PosicionesTag {
    QStringList claves;
    std::vector<std::int32_t> contadores;
};
const PosicionesTag* PosicionesLeidas(const QString& p_strTag);
// Completes the box's text from the first row of a lookup list that begins with it; false only
// after a run-time error (box "Buscar Campo").
bool booBuscarCampo(
    kvw::ctlTextBox& p_txtCampo, const QString& p_strLista, const QString& p_strIdioma, bool p_booCodigo);

// ---- Existence checks, submitter window and error collections ----

bool booExistePresentador();
bool booExisteDeclarante(const QString& p_strNif);
// Opens the submitter window on the stored submitter under its record lock (message PAN 64 when
// another copy holds it).
void MostrarDatosPresentador(const QString& p_strIdioma);
// Moves the grave errors of the list into p_colSalida as collections of texts (error, field,
// value; each only when not empty). False after a run-time error (box "booObtenerColeccion").
// With p_booTodas the entries that are not grave follow, in list order, and the list ends empty;
// p_Origenes (when given) receives the entry each output item was made from, in output order.
bool booObtenerColeccion(gerr::clsListaErrores& p_objListaErrores, const QString& p_strIdioma,
    kv::Collection& p_colSalida, QList<gerr::RegErrorPtr>* p_Origenes = nullptr, bool p_booTodas = false);
// Position (from 1) of the first error of the list with that object, field and number; -1 if none.
std::int16_t intClaveError(const gerr::clsListaErrores& p_objListaErrores, const QString& p_strObjeto,
    const QString& p_strCampo, std::int32_t p_lngCodigo);

// ---- Value formatters ----

QString strFormatearCodigoProvinciaPais(const QString& p_strCodigo);
QString strFormatearNombre(const QString& p_strNombre, const QString& p_strNif);
QString strFormatearCodigoPostal(const QString& p_strCodigoPostal);
QString strFormatearNif(const QString& p_strNif);

// ---- Error display, lookup descriptions, province/country updates ----

// Shows the first grave error of the list (exclamation, OK) titled p_strTitulo; p_strCampo gets
// the property of the error when it concerns a defined field.
void MostrarPrimerError(const gerr::ListaErroresPtr& p_objListaErrores, const QString& p_strIdioma,
    const QString& p_strTitulo, QString& p_strCampo);
// Description of a code in a lookup list ("C" Spanish, "E" Basque); "" when anything is missing.
QString strDescripcionLista(const kv::Variant& p_varCodigo, const QString& p_strLista, const QString& p_strIdioma);
// The values ActualizarDeclarado writes: PROVINCIA_PAIS_COD (the code normalised with its filling
// blanks, Null when empty) and PROVINCIA_PAIS (trimmed, Null when empty).
std::array<dao::BoundValue, 2> ValoresProvinciaPaisDeclarado(const QString& p_strCodigo, const QString& p_strNombre);
// The values ActualizarPersona writes, in the order PRO_COD, PRO_DES, PAIS_COD, PAIS_DES.
std::array<dao::BoundValue, 4> ValoresProvinciaPaisPersona(
    const QString& p_strCodigo, const QString& p_strNombre, bool p_booProvincia);
// Province/country code and name of a declared party's rows (all filers' when p_strNifDec is blank).
void ActualizarDeclarado(const QString& p_strNifDec, const QString& p_strNif, const QString& p_strCodRep,
    const QString& p_strCodigo, const QString& p_strNombre);
// Province pair (flag True) or country pair of a person row; the other pair becomes 0 / NULL.
// p_lngFila: the rowid the row is likely at (the person row the caller has just inserted), looked
// at first; the row is found by its tax id when it is not there.
void ActualizarPersona(const QString& p_strNif, const QString& p_strCodigo, const QString& p_strNombre,
    bool p_booProvincia, std::optional<qint64> p_lngFila = std::nullopt);


// ---- Selection marks of a grid ----
// Grid rows count from 1 below the header row 0; columns from 0.

// Adds mark conditions (keys "NIF", "FILA_CONDICION", "VALOR_CONDICION", "COD_REP") under the
// tax identifier + trimmed representative code, the first one of a key staying: one from the
// arguments when the tax identifier is not blank, and one per row of the query when it is not
// blank (tax identifier second, representative code third, value in column p_lngFila). False
// after a failed step (box "Agregar Condicion Marca").
bool AgregarCondicionMarca(const QString& p_strNif, kv::Collection& p_colCondiciones, std::int32_t p_lngFila,
    const QString& p_strValor, const QString& p_strCodRep, const QString& p_strSQL);
// Writes "*" or "" into the mark column of every grid row and into the row's instance (position r
// of p_colInstancias): "*" when a forcing condition matches, else "" when an exemption matches,
// else "*" for an invalid tax identifier. False after a failed step (box "Añadir Marca").
bool AnadirMarca(std::int32_t p_lngColumnaNif, std::int32_t p_lngColumnaMarca, roza::FlexGrid& p_grid,
    const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Collection& p_colInstancias,
    const kv::Collection* p_colExcepciones, const kv::Collection* p_colForzadas);

// ---- Control helpers ----

// Enabled and tab stop of a control; a text box (ours or a plain one) turns white when enabled
// and p_lngColorDeshabilitado (&H00BBGGRR) when disabled. What the control lacks is skipped.
void EstablecerEstadoControl(QWidget* p_Control, bool p_booHabilitado, std::int32_t p_lngColorDeshabilitado);
// Enables or disables a bound screen field through the screen manager, then empties it when
// asked; failures are ignored.
void HabilitarCampoPantalla(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
    const QString& p_strInterfaz, bool p_booHabilitar, bool p_booVaciar);
// True when the window has a visible, empty ctlTextBox of a control array; p_intIndice gets the
// index of the one first in tab order (-1 when none).
bool booPrimerCampoVacio(QWidget* p_Form, std::int16_t& p_intIndice);
// Keeps the window above the others; errors are ignored.
void PonerVentanaEncima(QWidget* p_Ventana);

// ---- List sort order and last year's database ----

// Appends the order stored for the list in the program INI (section "CONF_" + list:
// NUMEROCAMPOS, CAMPO_n, ORDEN_n) as entries {"CAMPO", "TIPO_ORDEN"}. False after a failed step
// (box "Obtener Orden Fichero .INI"), for instance a NUMEROCAMPOS that is not a whole number.
bool booObtenerOrdenFicheroINI(QString& p_strLista, kv::Collection& p_colOrden);
// Appends the field with its direction, unless (with p_booLeerINI) the list has a stored order:
// then an empty order is filled from the INI and a non-empty one is left alone. False after a
// failed step (box "Establecer Orden").
bool EstablecerOrdenLista(QString& p_strCampo, kv::Collection& p_colOrden, QString& p_strTipoOrden,
    QString& p_strLista, bool& p_booLeerINI);
// True when the file is a write database of last year's edition: it opens read-only, holds the
// declaration tables and a version, declares no fiscal year from 2010 on, and is not the work
// database of this run. Silent on refusal; the caller tells the user.
bool booEsBDAnterior(QString& p_strRuta);

} // namespace tercio
