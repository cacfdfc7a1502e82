// clsProcesadorFicheros: the catalogue of record formats and its loading from a format table.
#include "clsProcesadorFicheros.h"
#include "KUN_COL.h"

#include "DaoDatabase.h"
#include "DaoLiterals.h"
#include "KUN_BAS.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>

namespace gfic {

namespace {

// Holds the record formats by name, builds them from a database table and passes questions about
// fields and tables on to the format concerned. booFormatos_Cargar replaces the whole collection:
// it reads the distinct record types, adds a format for each, fills it row by row and finally has
// the formats work out their fields' start positions. Lookups by name go through formato, which
// remembers the last one found in a cache tied to the state of the collection. Most methods run
// their work in a vb::Trap and give 0 or false when it fails.
constexpr auto kBoxInfoProcesadorFicheros = platform::vbInformation;


// Format table names are pasted into the load queries: only letters, digits and "_" pass.
bool nombreTablaValido(const QString& nombre)
{
    // The names end up between square brackets in the SQL text, where a "]" would close the name
    // early. The "+" also refuses an empty name.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+$"));
    return re.match(nombre).hasMatch();
}

} // namespace

clsProcesadorFicheros::clsProcesadorFicheros() = default;

// Rebuilds the cache when it no longer matches the formats. Being const, it works on a member that
// can change in const methods, so even plain lookups may alter it.
clsProcesadorFicheros::Catalogo& clsProcesadorFicheros::catalogo() const
{
    Catalogo& c = m_catalogo;
    // Both tests are needed: a load puts a new collection in place, whose revision could equal the
    // old one, while a change inside the same collection shows only in the revision.
    if (c.de != m_formatos || c.revision != m_formatos->revision()) {
        // Starting from a blank cache also forgets the last format found, which may have been
        // removed or renamed.
        c = Catalogo();
        c.de = m_formatos;
        c.revision = m_formatos->revision();
        c.lista.reserve(static_cast<std::size_t>(m_formatos->count()));
        for (const kv::Variant& v : *m_formatos) {
            FormatoEnLista e;
            if (v.isObject())
                e.formato = v.toObjectAs<ClsFormato>();
            else
                e.noObjeto = true;
            // Items that are not objects get an entry too, so places in the list match those in
            // the collection.
            c.lista.push_back(std::move(e));
        }
    }
    return c;
}

ClsFormatoPtr clsProcesadorFicheros::formato(const QString& nombre) const
{
    // The name last found, given exactly as then, is the same item.
    Catalogo& c = catalogo();
    // Cheapest tests first: length, then the same character buffer, and the text itself only if
    // those don't settle it. A name spelled in another case misses here and goes to the
    // collection.
    if (c.porNombre && c.nombre.size() == nombre.size()
        && (c.nombre.constData() == nombre.constData() || c.nombre == nombre))
        return c.porNombre;
    auto f = m_formatos->item(nombre).toObjectAs<ClsFormato>();
    if (!f)
        throw vb::Error(vb::errTypeMismatch);
    // Remembered only after the type check, so a failed lookup leaves the previous name and format
    // paired.
    c.nombre = nombre;
    c.porNombre = f;
    return f;
}

// Gives an empty value instead of an error when the position has no item or the item is not a
// format.
kv::Variant clsProcesadorFicheros::strNombreFormato(int posicion) const
{
    try {
        const auto f = m_formatos->item(posicion).toObjectAs<ClsFormato>();
        return f ? kv::Variant(f->strNombre()) : kv::Variant();
    } catch (...) {
        return {};
    }
}

// If the format or the field lookup throws, the trap takes the error and the result stays 0.
long clsProcesadorFicheros::lngLongitudCampo(const QString& nombre, const QString& tabla, const QString& campo) const
{
    vb::Trap trap(QStringLiteral("Longitud Campo"));
    long n = 0;
    trap.step([&] { n = formato(nombre)->lngLongitudCampo(tabla, campo); });
    return n;
}

long clsProcesadorFicheros::lngContadorCampo(const QString& nombre, const QString& campo) const
{
    vb::Trap trap(QStringLiteral("Contador Campo"));
    long n = 0;
    trap.step([&] { n = formato(nombre)->lngContadorCampo(campo); });
    return n;
}

long clsProcesadorFicheros::lngNumFilasTabla(const QString& nombre, const QString& tabla) const
{
    if (nombre.isEmpty()) {
        platform::MsgBox(QStringLiteral("Nombre de Formato vácio"), kBoxInfoProcesadorFicheros, QStringLiteral("Número Filas Tabla"));
        return 0;
    }
    vb::Trap trap(QStringLiteral("Número Filas Tabla "));
    long n = 0;
    trap.step([&] { n = formato(nombre)->lngNumFilasTabla(tabla); });
    return n;
}

bool clsProcesadorFicheros::booFormat_Con_Sin_Tabla(kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("Formatos"));
    bool ok = true;
    trap.step([&] { kun::VaciarColeccion(&datos); });
    for (int i = 1; i <= m_formatos->count(); ++i)
        trap.step([&] {
            // A false answer is noted but does not end the loop, so the formats that follow can
            // still add to datos.
            if (!formato(m_formatos->keyAt(i))->booExiste_Si_No_Tabla(datos))
                ok = false;
        });
    return ok && trap.ok();
}

bool clsProcesadorFicheros::booGridCampos_Formato(const QString& nombre, kv::Collection& lista) const
{
    vb::Trap trap(QStringLiteral("Grid Campos"));
    bool ok = false;
    trap.step([&] { ok = formato(nombre)->booGridCampos(lista); });
    return ok && trap.ok();
}

// Best effort: the result of each format is ignored and exceptions are swallowed, so lista may
// come back incomplete without the caller being told.
void clsProcesadorFicheros::ResumenFormatos(kv::Collection& lista) const
{
    try {
        kun::VaciarColeccion(&lista);
        for (int i = 1; i <= m_formatos->count(); ++i)
            (void)booGridCampos_Formato(m_formatos->keyAt(i), lista);
    } catch (...) {
    }
}

void clsProcesadorFicheros::InsertarCampoVacio(const QString& nombre, const QString& campo)
{
    vb::Trap trap(QStringLiteral("Insertar Campo Vacio"));
    ClsFormatoPtr f;
    if (!trap.step([&] { f = formato(nombre); })) {
        platform::MsgBox(QStringLiteral("No se encuentra el formato '") + nombre + QStringLiteral("'"), platform::vbOKOnly,
                         QString());
        return;
    }
    // Outside the trap, so an error raised while adding the field reaches the caller.
    f->AgregarCampoVacio(campo);
}

bool clsProcesadorFicheros::booFormatos_Cargar(const dao::DatabasePtr& db, const QString& tablaBD)
{
    bool error = false;
    // Emptied before the table name is checked, so even a refused load drops the formats held
    // until then.
    m_formatos = kv::Collection::create();
    vb::Trap trap(QStringLiteral("Carga Formatos"));
    if (!nombreTablaValido(tablaBD)) {
        platform::MsgBox(QStringLiteral("Error al recuperar los formatos de la tabla '") + tablaBD
                             + QStringLiteral("'.\r\nNombre de tabla no válido."),
                         kBoxInfoProcesadorFicheros, QString());
        return false;
    }
    const QString consultaTipos = QStringLiteral("SELECT DISTINCT [TIPO_REG] FROM [") + tablaBD
                                  + QStringLiteral("] ORDER BY [TIPO_REG]");
    kv::CollectionPtr tipos;
    trap.step([&] { tipos = kun::colConsultaDAO(db, consultaTipos); });
    if (!tipos) {
        platform::MsgBox(QStringLiteral("Error al recuperar los formatos de la tabla '") + tablaBD + QStringLiteral("'.\r\n")
                             + consultaTipos,
                         kBoxInfoProcesadorFicheros, QString());
        return false;
    }
    for (const kv::Variant& filaTipo : *tipos) {
        trap.step([&] {
            const QString tipo = textoValor(filaTipo.toObjectAs<kv::Collection>()->item(QStringLiteral("TIPO_REG")));
            // An empty or repeated name gives false, and the rows of that type are skipped without
            // setting error.
            if (!booAgregarFormato(tipo))
                return;
            // The format is looked up by the trimmed, upper-case name, so " r1 " is found as "R1",
            // while the query below uses the type exactly as the table holds it.
            const ClsFormatoPtr f = formato(vb::UCase(vb::Trim(tipo)));
            // The order by ORDEN matters: a "TAB" row opens a table and the rows right after it
            // are taken as its fields.
            const QString consultaCampos = QStringLiteral("SELECT * FROM [") + tablaBD
                                           + QStringLiteral("]  WHERE [TIPO_REG]=") + dao::quoteText(tipo)
                                           + QStringLiteral(" ORDER BY [ORDEN]");
            const kv::CollectionPtr filas = kun::colConsultaDAO(db, consultaCampos);
            if (!filas) {
                platform::MsgBox(QStringLiteral("Error al recuperar los campos del formato '") + tipo
                                     + QStringLiteral("'.\r\n") + consultaCampos,
                                 kBoxInfoProcesadorFicheros, QString());
                error = true;
                return;
            }
            // Name of the table still waiting for fields, "" when there is none; it decides where
            // each row goes.
            QString tablaAbierta;
            for (const kv::Variant& v : *filas) {
                // Each row has its own step, so a bad row marks the load as failed and the loop
                // still moves on to the next one.
                const bool paso = trap.step([&] {
                    const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
                    if (!fila)
                        throw vb::Error(vb::errTypeMismatch);
                    const QString contador = fila->contains(QStringLiteral("CONTADOR"))
                                                 ? vb::UCase(vb::Trim(textoValor(fila->item(QStringLiteral("CONTADOR")))))
                                                 : QString();
                    if (contador == QLatin1String("TAB")) {
                        auto tabla = std::make_shared<clsTabla>();
                        tabla->AsignarPropiedades(*fila);
                        f->AgregarTabla(tabla);
                        tablaAbierta = tabla->strNombre();
                    } else if (!tablaAbierta.isEmpty()) {
                        long restantes = 0;
                        f->AgregarCampoTabla(tablaAbierta, *fila, f->strNombre(), tablaBD, restantes);
                        // AgregarCampoTabla hands back how many fields are still due. If three
                        // rows give 2, 1 and 0, the table closes after the third and the fourth
                        // row becomes a plain field of the format.
                        if (restantes <= 0)
                            tablaAbierta.clear();
                    } else {
                        (void)f->booAgregarCampo(*fila, f->strNombre(), tablaBD);
                    }
                });
                if (!paso)
                    error = true;
            }
            // The rows ran out while the table still expected fields.
            if (!tablaAbierta.isEmpty()) {
                platform::MsgBox(QStringLiteral("No se cargó correctamente la tabla '") + tablaAbierta
                                     + QStringLiteral("' del formato '") + tipo + QStringLiteral("'."),
                                 kBoxInfoProcesadorFicheros, QString());
                error = true;
            }
        });
    }
    if (trap.failed())
        error = true;
    // Start positions are worked out only when all rows loaded without error, and the first format
    // that fails ends the pass.
    if (!error) {
        for (int i = 1; i <= m_formatos->count(); ++i) {
            bool ok = false;
            trap.step([&] { ok = formato(m_formatos->keyAt(i))->booAgregar_LngIni_Campos(); });
            if (!ok) {
                error = true;
                break;
            }
        }
    }
    // After a failure the formats loaded so far stay in m_formatos, so callers must heed the
    // result.
    return !error;
}

bool clsProcesadorFicheros::booAgregarFormato(const QString& nombre)
{
    if (nombre.isEmpty())
        return false;
    auto f = std::make_shared<ClsFormato>();
    f->setStrNombre(nombre);
    // Tests the name as the format stores it, not as it was passed in; the duplicate check and the
    // key use that same form.
    if (f->strNombre().isEmpty())
        return false;
    if (m_formatos->contains(f->strNombre())) {
        platform::MsgBox(QStringLiteral("Ya hay un formato con el mismo código"), kBoxInfoProcesadorFicheros, QStringLiteral("Error del Formato"));
        return false;
    }
    vb::Trap trap(QStringLiteral("Error del Formato"));
    trap.step([&] { m_formatos->add(f, f->strNombre()); });
    return trap.ok();
}

bool clsProcesadorFicheros::booBorrarFormato(const QString& nombre)
{
    if (!m_formatos->contains(nombre)) {
        platform::MsgBox(QStringLiteral("No existe ") + nombre + QStringLiteral("' en la Colección de Formatos"), kBoxInfoProcesadorFicheros,
                         QStringLiteral("Error del Formato"));
        return false;
    }
    m_formatos->remove(nombre);
    return true;
}

bool clsProcesadorFicheros::booModificarFormato(const QString& viejo, const QString& nuevo)
{
    vb::Trap trap(QStringLiteral("Modificar Formato"));
    const bool ok = trap.step([&] {
        const ClsFormatoPtr f = formato(viejo);
        // The new name is brought to the trimmed, upper-case form before the search. The old entry
        // is still present, so renaming a format to its own name is refused as a duplicate.
        const QString clave = vb::UCase(vb::Trim(nuevo));
        // Checked before the format takes the new name, so a refused rename leaves it as it was.
        if (m_formatos->contains(clave))
            throw vb::Error(vb::errDuplicateKey);
        f->setStrNombre(nuevo);
        // Inserting before the old entry and then removing it keeps the format's place: renaming B
        // to D in A, B, C gives A, D, B, C and then A, D, C.
        m_formatos->addBefore(f, viejo, f->strNombre());
        m_formatos->remove(viejo);
    });
    if (!ok) {
        platform::MsgBox(QStringLiteral("El Formato ") + nuevo + QStringLiteral(" definido existe"), kBoxInfoProcesadorFicheros,
                         QStringLiteral("Error del Formato"));
        return false;
    }
    return true;
}

// Empties datos and fills it with the format names in collection order, without keys.
void clsProcesadorFicheros::ColeccionFormato(kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("Formatos"));
    trap.step([&] {
        kun::VaciarColeccion(&datos);
        for (int i = 1; i <= m_formatos->count(); ++i)
            datos.add(formato(m_formatos->keyAt(i))->strNombre());
    });
}

} // namespace gfic
