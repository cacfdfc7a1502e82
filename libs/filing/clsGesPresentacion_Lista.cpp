// clsGesPresentacion: the declarations list — columns and combos from the read database, the
// initial and personal sort order and selections, the SELECT statement, the rows and printing.
#include "clsGesPresentacion.h"

#include "KUN_BAS.h"
#include "KUN_FINI.h"
#include "KUN_FOR.h"
#include "KUN_IMP.h"
#include "PrinterObject.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

namespace gpre {

using kv::Collection;

namespace {

// Turns the definition tables into column and combo objects and derives the list's SQL, rows and
// printed lines from them. The column objects are shared: colCampos holds them in display order,
// colOrden refers to the same ones in sort order, and each carries its own filter value. The
// columns have to be loaded before the sort orders and the personal settings, which look them up,
// and booCargarDeclaraciones has to run before the list is printed. The INI file keeps the filter
// values and the sort order between sessions.
clsCampoConsultaPtr columna(const kv::Variant& v)
{
    return v.toObjectAs<clsCampoConsulta>();
}

// Val reads the leading number as in VB, so an INI entry that does not start with a number counts
// as 0 and its loop does not run.
std::int32_t numeroIni(const QString& texto)
{
    return vb::CLng(vb::Val(texto));
}

} // namespace

// Both the loading and the saving of the personal settings use this section name, so changing it
// would leave the stored settings unread. strNombre keeps several lists apart in one file.
QString clsGesPresentacion::seccionGeneral() const
{
    return QStringLiteral("Gestion de Presentaciones - ") + strNombre;
}

// Loads one object of type T per row of the table <strNombre><sufijo>, in ORDEN order, into a
// collection keyed by the object's name; a row the object refuses makes the result false.
template <class T>
bool cargarDefiniciones(clsGesPresentacion& g, const dao::DatabasePtr& db, const char* sufijo, const char* titulo,
                        kv::Collection& destino)
{
    vb::Trap trap(QString::fromLatin1(titulo));
    Collection filas;
    if (!kun::booConsultaBaseDatos(db, filas, QStringLiteral("SELECT * FROM ") + g.strNombre
                                                  + QString::fromLatin1(sufijo) + QStringLiteral(" ORDER BY ORDEN")))
        return false;
    for (const kv::Variant& v : filas) {
        auto c = std::make_shared<T>();
        // Set before booCargar so that the object already knows its manager, whose language
        // chooses the query field. It is a plain pointer, with no ownership.
        c->objGesPresentacion = &g;
        // A refused row is left out and the rest still load, but the final result is false.
        if (!c->booCargar(*v.toObjectAs<Collection>())) {
            trap.fail();
            continue;
        }
        // The name as key is what lets CargarConfiguracionPersonal find a column by the name
        // stored in the INI file.
        trap.step([&] { destino.add(c, c->strNombre); });
    }
    return trap.ok();
}

bool clsGesPresentacion::booCargarCampos(const dao::DatabasePtr& db)
{
    return cargarDefiniciones<clsCampoConsulta>(*this, db, "_CAMPOS", "Cargar Campos", *colCampos);
}

bool clsGesPresentacion::booCargarCombos(const dao::DatabasePtr& db)
{
    return cargarDefiniciones<clsComboConsulta>(*this, db, "_COMBOS", "Cargar Combos", *colCombos);
}

// Collects the columns by their 1-based position in intOrdenInicial. Three columns with 2, 0 and 1
// give the third and then the first; 0 means not sorted.
void clsGesPresentacion::CargarOrdenacionInicial()
{
    vb::Trap(QStringLiteral("Cargar Ordenacion Inicial")).step([&] {
        colOrden->clear();
        // Counting only up to the number of columns means that a position above it is never found.
        // Gaps between positions do no harm.
        for (int i = 1; i <= colCampos->count(); ++i)
            for (const kv::Variant& v : *colCampos) {
                const auto c = columna(v);
                if (c->intOrdenInicial == i) {
                    colOrden->add(c, c->strNombre);
                    // If two columns claim the same position, the first in colCampos gets it and
                    // the other stays out of the order.
                    break;
                }
            }
    });
}

void clsGesPresentacion::CargarConfiguracionPersonal()
{
    // The first failing entry ends the reading (its box shown).
    vb::Trap(QStringLiteral("Cargar Configuracion Personal")).step([&] {
        const QString general = seccionGeneral();
        const std::int32_t orden =
            numeroIni(kun::strLeerINI(strFicConfiguracion, general, QStringLiteral("Numero Campos Ordenacion"),
                                      QStringLiteral("0")));
        // Without stored sort columns the initial order stays. Otherwise it is cleared first, so
        // after a failing entry colOrden holds just the entries read before it.
        if (orden > 0) {
            colOrden->clear();
            for (int i = 1; i <= orden; ++i) {
                const QString nombre = kun::strLeerINI(strFicConfiguracion, general,
                                                       QStringLiteral("Campo Ordenacion ") + QString::number(i), {});
                const auto c = columna(colCampos->item(nombre));
                colOrden->add(c, c->strNombre);
            }
        }
        const std::int32_t campos = numeroIni(
            kun::strLeerINI(strFicConfiguracion, general, QStringLiteral("Numero Campos"), QStringLiteral("0")));
        for (int i = 1; i <= campos; ++i) {
            const QString seccion = strNombre + QStringLiteral(" - Campo ") + QString::number(i);
            const QString nombre = kun::strLeerINI(strFicConfiguracion, seccion, QStringLiteral("Nombre"), {});
            // The column is found by its stored name, not by the section number, so filter values
            // still reach the right column after the columns table has been reordered.
            columna(colCampos->item(nombre))->strValorSeleccion =
                kun::strLeerINI(strFicConfiguracion, seccion, QStringLiteral("Valor Seleccion"), {});
        }
    });
}

// Writes what CargarConfiguracionPersonal reads, with the same section and key names; a change to
// one needs the same change in the other.
void clsGesPresentacion::GuardarConfiguracionPersonal()
{
    vb::Trap(QStringLiteral("Guardar Configuracion Personal")).step([&] {
        const QString general = seccionGeneral();
        kun::EscribirINI(strFicConfiguracion, general, QStringLiteral("Numero Campos"),
                         QString::number(colCampos->count()));
        // Raised before use, so the sections are numbered from 1 as the reading loop expects.
        int i = 0;
        for (const kv::Variant& v : *colCampos) {
            const auto c = columna(v);
            const QString seccion = strNombre + QStringLiteral(" - Campo ") + QString::number(++i);
            kun::EscribirINI(strFicConfiguracion, seccion, QStringLiteral("Nombre"), c->strNombre);
            kun::EscribirINI(strFicConfiguracion, seccion, QStringLiteral("Valor Seleccion"), c->strValorSeleccion);
        }
        // The count limits what is read back. When the order shrinks from 3 columns to 2, the old
        // third entry is not removed here but is no longer read.
        kun::EscribirINI(strFicConfiguracion, general, QStringLiteral("Numero Campos Ordenacion"),
                         QString::number(colOrden->count()));
        i = 0;
        for (const kv::Variant& v : *colOrden)
            kun::EscribirINI(strFicConfiguracion, general, QStringLiteral("Campo Ordenacion ") + QString::number(++i),
                             columna(v)->strNombre);
    });
}

// Keeps the order of the collection: for SELECT that is the column order, and for ORDER BY the
// first field is the main sort key.
QString clsGesPresentacion::strListaCampos(const kv::Collection& campos)
{
    QStringList lista;
    vb::Trap(QStringLiteral("Lista Campos")).step([&] {
        for (const kv::Variant& v : campos)
            lista << columna(v)->strCampoTabla();
    });
    return lista.join(QLatin1Char(','));
}

QString clsGesPresentacion::strClausulaWhere()
{
    QStringList condiciones;
    vb::Trap(QStringLiteral("Clausula Where")).step([&] {
        for (const kv::Variant& v : *colCampos) {
            const auto c = columna(v);
            const QString valor = c->strValorSQL();
            // A column without a filter adds no condition. Comparing with "= NULL" would match no
            // row in SQL, so the literal must never reach the statement.
            if (valor != QLatin1String("NULL"))
                condiciones << c->strCampoTabla() + QLatin1Char('=') + valor;
        }
    });
    // Filters 2023 on field A and 5 on field B give " WHERE A=2023 AND B=5". The leading space is
    // needed because the clause is joined directly to the table name.
    return condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
}

QString clsGesPresentacion::strSQL_SELECT()
{
    vb::Trap trap(QStringLiteral("strSQL_SELECT"));
    QString sql;
    trap.step([&] {
        sql = QStringLiteral("SELECT ") + strListaCampos(*colCampos) + QStringLiteral(" FROM ") + strConsulta
            + strClausulaWhere();
        // Left out when no sort column is chosen, since an ORDER BY without fields is not valid
        // SQL.
        if (colOrden->count() > 0)
            sql += QStringLiteral(" ORDER BY ") + strListaCampos(*colOrden);
    });
    return trap.ok() ? sql : QString();
}

bool clsGesPresentacion::booCargarDeclaraciones()
{
    vb::Trap trap(QStringLiteral("Cargar Declaraciones"));
    // Emptied first, so that no rows of an earlier load stay in the list.
    trap.step([&] { colDeclaraciones->clear(); });
    if (!kun::booConsultaBaseDatos(dtbW, *colDeclaraciones, strSQL_SELECT()))
        trap.fail();
    trap.step([&] {
        for (const kv::Variant& c : *colCampos) {
            const auto col = columna(c);
            if (col->strFormateo != QLatin1String("IMPORTE"))
                continue;
            // The amount is read and written back under this one key, the query field trimmed and
            // in upper case.
            const QString clave = vb::UCase(vb::Trim(col->strCampoTabla()));
            for (const kv::Variant& f : *colDeclaraciones) {
                // From here on the row holds text for display, so code that needs the amount as a
                // number has to convert it back.
                Collection& fila = *f.toObjectAs<Collection>();
                // The screen text takes the stored value's place, under its key.
                fila.set(clave, kun::strCurrencyBAS_PAN(fila.text(clave), QStringLiteral("E")));
            }
        }
    });
    return trap.ok();
}

QString clsGesPresentacion::strListaOrdenacion() const
{
    QStringList lista;
    // Shows no box: if a column cannot be read, the descriptions gathered so far are returned.
    try {
        for (const kv::Variant& v : *colOrden)
            lista << columna(v)->strDescripcion;
    } catch (...) {
    }
    return lista.join(QStringLiteral(", "));
}

bool clsGesPresentacion::booComprobarCampoComun(const QString& p_strCampo, const kv::Collection& p_colDeclaraciones)
{
    // With no row or a single one there is nothing to differ, so the field counts as common.
    if (p_colDeclaraciones.count() < 2)
        return true;
    bool comun = true;
    vb::Trap(QString{}).step([&] {
        const auto valor = [&](int i) {
            // Case and outer blanks do not count, so "Ab " and "AB" are the same value. Collection
            // positions start at 1.
            return vb::UCase(vb::Trim(p_colDeclaraciones.collection(i)->text(p_strCampo)));
        };
        const QString primero = valor(1);
        // Each row is compared with the first only, and the loop stops at the first difference.
        for (int i = 2; i <= p_colDeclaraciones.count() && comun; ++i)
            comun = valor(i) == primero;
    });
    return comun;
}

// ---- Printing the list -------------------------------------------------------------------------

QString clsGesPresentacion::strLineaCabecera() const
{
    QString linea;
    // The same columns, order, leading space and widths as in strLineaDeclaracion; the titles
    // stand above their values only while both methods match.
    for (const kv::Variant& v : *colCampos) {
        const auto c = columna(v);
        if (c->booVisible)
            linea += QLatin1Char(' ') + c->strValorFormateado(c->strTitulo);
    }
    return linea;
}

QString clsGesPresentacion::strLineaDeclaracion(const kv::Collection& fila) const
{
    QString linea;
    for (const kv::Variant& v : *colCampos) {
        const auto c = columna(v);
        // The key is the query field in the manager's current language, so after a change of
        // strIdioma the rows have to be loaded again before they are printed.
        if (c->booVisible)
            linea += QLatin1Char(' ') + c->strValorFormateado(vb::CStr(fila.item(c->strCampoTabla())));
    }
    return linea;
}

QStringList clsGesPresentacion::lineasListaDeclaraciones(bool* ok)
{
    const QString b5(5, QLatin1Char(' '));
    QStringList lineas;
    vb::Trap trap(QStringLiteral("Imprimir Lista"));
    QString regla;
    trap.step([&] {
        const QString h = b5 + strLineaCabecera() + b5;
        // The rule is as long as the heading with its margins: a heading of 60 characters gives 5
        // + 60 + 5 = 70 dashes.
        regla = QString(h.size(), QLatin1Char('-'));
        lineas << regla << b5 + mensaje("M_IMPRESO_TITULO") << regla << h << regla << QString();
    });
    if (trap.ok()) {
        // A declaration whose line cannot be built prints as an empty line; the list goes on.
        for (const kv::Variant& f : *colDeclaraciones) {
            QString linea;
            // Each row has a trap of its own, so a failed row leaves ok true; only the heading and
            // the closing lines can make it false.
            vb::Trap(QStringLiteral("Imprimir Lista")).step([&] {
                const auto fila = f.toObjectAs<Collection>();
                if (!fila)
                    throw vb::Error(vb::errObjectNotSet);
                linea = strLineaDeclaracion(*fila);
            });
            lineas << b5 + linea;
        }
        trap.step([&] {
            // The number counts all loaded rows, including those that came out as an empty line.
            lineas << QString() << regla
                   << b5 + mensaje("M_IMPRESO_NUMERO") + QStringLiteral(": ")
                          + QString::number(colDeclaraciones->count())
                   << regla;
        });
    }
    const bool hecho = trap.ok();
    if (ok)
        *ok = hecho;
    return lineas;
}

void clsGesPresentacion::ImprimirListaDeclaraciones(kvw::PrinterObject* impresora)
{
    // Built first; nothing is printed when a line could not be built.
    bool ok = false;
    const QStringList lineas = lineasListaDeclaraciones(&ok);
    if (!ok)
        return;
    platform::setBusyPointer(true);
    kvw::PrinterObject& p = impresora ? *impresora : kvw::PrinterObject::instance();
    vb::Trap trap(QStringLiteral("Imprimir Lista"));
    // Set before the first line goes out, so that the whole list is laid out in landscape.
    trap.step([&] { p.setOrientation(kvw::PrinterObject::vbPRORLandscape); });
    // The columns are padded by character count, so they line up only in a fixed-pitch font.
    for (const QString& l : lineas)
        kun::ImprimirCadena(p, false, l, 8);
    // Ends the print document, which releases the finished pages to the printer.
    trap.step([&] { p.EndDoc(); });
    platform::setBusyPointer(false);
}

} // namespace gpre
