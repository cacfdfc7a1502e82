// The screen manager: loading the three screen tables and the format lookups.
#include "clsGestorPantallas.h"

#include "clsInterfazAlmacDAO36.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace roza {

namespace {

// Reads three database tables into keyed collections: named formats, the controls each screen
// binds to object properties, and each screen's control definitions. The loads share
// booCargarTabla, which empties the target, fetches the rows and hands them one by one to a
// function given by the loader. Formats go first, since the interface load looks up format names
// among them. The two screen loads gather consecutive rows into one record per screen, so they
// depend on rows arriving sorted by screen. Later, screen records come back here for copies of
// their formats and for the keys under which their controls were stored.
kv::CollectionPtr textos(std::initializer_list<const char*> items)
{
    auto c = kv::Collection::create();
    for (const char* s : items)
        c->add(QString::fromLatin1(s));
    return c;
}

} // namespace

// The order lists of both screen tables start with PANTALLA because the loaders open a new record
// whenever the screen name changes. The names in m_Formatos_Campos also become the keys under
// which clsFormato::booCargar receives its values, so a replacement list must keep names and row
// positions in step.
clsGestorPantallas::clsGestorPantallas()
    : m_Interfaces(kv::Collection::create())
    , m_Interfaces_Campos(textos({"PANTALLA", "OBJETO", "PROPIEDAD", "CONTROL", "INDICE", "TIPOCONTROL", "FORMATO",
                                  "ALINEACION"}))
    , m_Interfaces_CamposOrdenacion(textos({"PANTALLA", "CONTROL", "INDICE"}))
    , m_Interfaces_Tablas(textos({"INTERFACES_PAN"}))
    , m_Definiciones(kv::Collection::create())
    , m_Definiciones_Campos(textos({"PANTALLA", "CONTROL", "INDICE", "DES_CAS", "DES_EUS", "TIPOCONTROL"}))
    , m_Definiciones_CamposOrdenacion(textos({"PANTALLA", "CONTROL", "INDICE"}))
    , m_Definiciones_Tablas(textos({"DEFINICIONES_PAN"}))
    , m_Formatos(kv::Collection::create())
    , m_Formatos_Campos(textos({"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD", "DECIMALES",
                                "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO", "PUNTO_COMA",
                                "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS", "OTROS_CARACTERES",
                                "PROHIBIDOS"}))
    , m_Formatos_CamposOrdenacion(textos({"FORMATO"}))
    , m_Formatos_Tablas(textos({"INTERFACES_PAN_FORMATOS"}))
    , m_colOpciones(kv::Collection::create())
{
}

clsGestorPantallas::~clsGestorPantallas() = default;

bool clsGestorPantallas::booCargarGestorPantallas(gbd::clsInterfazAlmacDAO36& p_InterfazAlmacenamiento)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Cargar Gestor Pantallas"));
    t.step([&] {
        // The && chain stops at the first load that returns false; collections belonging to later
        // loads then keep what they held before.
        ok = booCargarFormatos(p_InterfazAlmacenamiento) && booCargarInterfaces(p_InterfazAlmacenamiento)
             && booCargarDefiniciones(p_InterfazAlmacenamiento);
    });
    return ok && t.ok();
}

// Raises instead of trapping: booObtenerReferenciaControl and InicializarInterfaz call it inside
// their own steps, which turn an unknown screen into a message with their title.
InterfazPtr clsGestorPantallas::interfaz(const QString& p_strPantalla) const
{
    return m_Interfaces->item(p_strPantalla).toObjectAs<clsInterfazPantalla>();
}

DefinicionPtr clsGestorPantallas::definicion(const QString& p_strPantalla) const
{
    return m_Definiciones->item(p_strPantalla).toObjectAs<clsDefinicionPantalla>();
}

bool clsGestorPantallas::booCargarTabla(gbd::clsInterfazAlmacDAO36& almacen, kv::Collection& destino,
                                         kv::Collection& campos, kv::Collection& tablas, kv::Collection& orden,
                                         const QString& titulo, const Procesar& procesar)
{
    vb::Trap t(titulo);
    kv::Collection filas;
    t.step([&] {
        // Cleared before the read, so a failed read leaves the collection empty rather than
        // holding the previous load.
        destino.clear();
        if (!almacen.booRecuperarDatos(campos, tablas, *m_colOpciones, orden, filas))
            t.fail();
    });
    // The row in hand is number 1 and is removed once processed, so the loop ends when the rows
    // run out. The loader's function works on this same trap, so a failure in one row ends the
    // load after that row; records added up to then stay in the collection.
    while (!filas.isEmpty() && t.ok()) {
        procesar(filas.collection(1), t);
        filas.remove(1);
    }
    return t.ok();
}

bool clsGestorPantallas::booCargarFormatos(gbd::clsInterfazAlmacDAO36& almacen)
{
    return booCargarTabla(almacen, *m_Formatos, *m_Formatos_Campos, *m_Formatos_Tablas, *m_Formatos_CamposOrdenacion,
                          QStringLiteral("Cargar Formatos"), [&](const kv::CollectionPtr& fila, vb::Trap& t) {
                              auto formato = std::make_shared<clsFormato>();
                              kv::Collection valores;
                              t.step([&] {
                                  // Collections count from 1. The value at position i of the row
                                  // gets the column name at position i of the list, which turns a
                                  // positional row into one keyed by name.
                                  for (int i = 1; i <= m_Formatos_Campos->count(); ++i)
                                      valores.add(fila->item(i), m_Formatos_Campos->text(i));
                              });
                              // The result is not tested: a record with a column that failed keeps
                              // its default there and is still added below.
                              formato->booCargar(valores);
                              // Added after booCargar because the key, strFormato, is filled by
                              // it. A name that is already taken fails the step and so ends the
                              // load.
                              t.step([&] { m_Formatos->add(formato, formato->strFormato); });
                          });
}

bool clsGestorPantallas::booCargarInterfaces(gbd::clsInterfazAlmacDAO36& almacen)
{
    return booCargarTabla(
        almacen, *m_Interfaces, *m_Interfaces_Campos, *m_Interfaces_Tablas, *m_Interfaces_CamposOrdenacion,
        QStringLiteral("Cargar Interfaces"), [&](const kv::CollectionPtr& fila, vb::Trap& t) {
            t.step([&] {
                const QString pantalla = strColumna(*fila, ipPantalla);
                // The last record added is the current screen, so comparing with it is enough
                // while rows are sorted: rows for screens A, A, B make two records. In the order
                // A, B, A the third row would try to add A again and fail on its key. The isEmpty
                // test comes first because item(0) has no element to give.
                if (m_Interfaces->isEmpty()
                    || m_Interfaces->item(m_Interfaces->count()).toObjectAs<clsInterfazPantalla>()->strPantalla
                           != pantalla) {
                    auto registro = std::make_shared<clsInterfazPantalla>();
                    // The record calls back through this pointer during transfers, to copy named
                    // formats and to ask booTextosHOST.
                    registro->GestorPantallas = this;
                    registro->strPantalla = pantalla;
                    // The add runs under a trap of its own, so its failure has to be passed on to
                    // the table's trap for the load to stop.
                    if (!booAgregarElemento(*m_Interfaces, registro, registro->strKey()))
                        t.fail();
                }
            });
            t.step([&] {
                const QString formato = strColumna(*fila, ipFormato);
                // A missing format shows a message but does not mark the trap as failed, so the
                // row is still bound below and the load goes on. Rows without a format pass, as a
                // blank name counts as existing.
                if (!booExisteFormato(formato))
                    platform::MsgBox(QStringLiteral("Error en el control '") + strColumna(*fila, ipControl)
                                         + QLatin1Char('(') + strColumna(*fila, ipIndice)
                                         + QStringLiteral(") de la pantalla '") + strColumna(*fila, ipPantalla)
                                         + QStringLiteral(": Su formato '") + formato
                                         + QStringLiteral("' no está definido en la tabla INTERFACES_PAN_FORMATOS."),
                                     platform::vbInformation, QStringLiteral("Cargar Interfaces"));
            });
            t.step([&] {
                const auto ultimo = m_Interfaces->item(m_Interfaces->count()).toObjectAs<clsInterfazPantalla>();
                // The key lets booObtenerControl find the row by object and property. Within one
                // screen a pair can therefore be bound once; a second row with the same pair fails
                // the step.
                ultimo->Controles->add(fila, strClaveCampoInterfaz(strColumna(*fila, ipObjeto),
                                                                   strColumna(*fila, ipPropiedad)));
            });
        });
}

bool clsGestorPantallas::booCargarDefiniciones(gbd::clsInterfazAlmacDAO36& almacen)
{
    return booCargarTabla(
        almacen, *m_Definiciones, *m_Definiciones_Campos, *m_Definiciones_Tablas, *m_Definiciones_CamposOrdenacion,
        QStringLiteral("Cargar Definiciones"), [&](const kv::CollectionPtr& fila, vb::Trap& t) {
            t.step([&] {
                const QString pantalla = strColumna(*fila, dpPantalla);
                // Same grouping by consecutive screen name as in booCargarInterfaces, with the
                // same need for sorted rows.
                if (m_Definiciones->isEmpty()
                    || m_Definiciones->item(m_Definiciones->count()).toObjectAs<clsDefinicionPantalla>()->strPantalla
                           != pantalla) {
                    auto registro = std::make_shared<clsDefinicionPantalla>();
                    registro->strPantalla = pantalla;
                    if (!booAgregarElemento(*m_Definiciones, registro, registro->strKey()))
                        t.fail();
                }
            });
            t.step([&] {
                // Added without a key, so definition rows are reached by position and repeated
                // controls do not clash.
                m_Definiciones->item(m_Definiciones->count()).toObjectAs<clsDefinicionPantalla>()->Controles->add(fila);
            });
        });
}

bool clsGestorPantallas::booAgregarElemento(kv::Collection& destino, const kv::ObjectPtr& registro,
                                            const QString& clave)
{
    vb::Trap t(QStringLiteral("Agregar elemento"));
    t.step([&] {
        // An empty key means an unkeyed add, which leaves the record reachable by position but not
        // by name.
        if (!clave.isEmpty())
            destino.add(registro, clave);
        else
            destino.add(registro);
    });
    return t.ok();
}

bool clsGestorPantallas::booExisteFormato(const QString& p_strFormato) const
{
    const QString nombre = vb::Trim(p_strFormato);
    if (nombre.isEmpty())
        return true;
    // An error during the lookup counts as not found, so the caller gets a plain answer and no
    // message.
    try {
        return m_Formatos->contains(nombre);
    } catch (...) {
        return false;
    }
}

void clsGestorPantallas::CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const
{
    vb::Trap t(QString{});
    t.step([&] {
        const auto origen = m_Formatos->item(p_strFto).toObjectAs<clsFormato>();
        // Checked before the first assignment, so a failed lookup leaves p_Fto exactly as the
        // caller passed it.
        if (!origen)
            throw vb::Error(vb::errObjectNotSet);
        // Copying field by field gives the caller a record it can adjust, as FormatoDeTrabajo does
        // with length and decimals, without touching the loaded format. A field added to
        // clsFormato must be added here too, or working copies keep its default.
        p_Fto.strFormato = origen->strFormato;
        p_Fto.strFormatoGenerico = origen->strFormatoGenerico;
        p_Fto.booSigno = origen->booSigno;
        p_Fto.booSeparadoresMiles = origen->booSeparadoresMiles;
        p_Fto.lngLongitud = origen->lngLongitud;
        p_Fto.booPuntoComa = origen->booPuntoComa;
        p_Fto.booCerosIZQ = origen->booCerosIZQ;
        p_Fto.booCerosDER = origen->booCerosDER;
        p_Fto.booMostrarCero = origen->booMostrarCero;
        p_Fto.lngDecimales = origen->lngDecimales;
        p_Fto.booMayusculas = origen->booMayusculas;
        p_Fto.booCualquierCaracter = origen->booCualquierCaracter;
        p_Fto.booAlfabeticos = origen->booAlfabeticos;
        p_Fto.booDigitos = origen->booDigitos;
        p_Fto.booEspacios = origen->booEspacios;
        p_Fto.strOtrosCaracteres = origen->strOtrosCaracteres;
        p_Fto.strProhibidos = origen->strProhibidos;
    });
}

QString clsGestorPantallas::strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad)
{
    try {
        // Loading and lookup must both build the key here to agree: " Persona " and "nif" give
        // "PERSONA_NIF".
        return vb::UCase(vb::Trim(p_strObjeto)) + QLatin1Char('_') + vb::UCase(vb::Trim(p_strPropiedad));
    } catch (...) {
        return {};
    }
}

} // namespace roza
