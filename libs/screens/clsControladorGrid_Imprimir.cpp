// The grid controller's listing: the lines of a grid's instances in a fixed-pitch layout and
// their printing on the default printer.
#include "clsControladorGrid.h"

#include "FCC.h"
#include "KUN_IMP.h"
#include "KUN_STR.h"
#include "PrinterObject.h"
#include "clsGestorPantallas.h"
#include "clsgestorObjetos.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/UiHooks.h"

#include <QGuiApplication>
#include <QVector>

namespace roza {

namespace {

// Justification of a printed cell from the grid's alignment code.
qint16 alineacionListado(int codigo)
{
    // Codes 0 to 2, 9 and any other value fall through to the last return and print left-aligned.
    // The jus names tell the side that is filled with blanks, so code 7 gives jusIzquierda and a
    // right-aligned cell.
    if (codigo >= 3 && codigo <= 5)
        return kun::jusCentro;
    if (codigo >= 6 && codigo <= 8)
        return kun::jusIzquierda; // fill on the left: right-aligned
    return kun::jusDerecha;       // fill on the right: left-aligned
}

// The number of an instance line: right-aligned in 4 characters and a point. Numbers of more
// than 4 digits keep all their digits rather than being cut to their first four.
QString numeroLinea(int numero)
{
    const QString n = QString::number(numero);
    // 7 gives three blanks, 7 and a point: five characters, the same width as the five blanks
    // before the headings and totals. 12345 gives 12345 and a point. The explicit qint32 is needed
    // because the literal and size() have different types.
    return kun::strJustificar(n, kun::jusTexto, kun::jusIzquierda, std::max<qint32>(4, n.size())) + QLatin1Char('.');
}

} // namespace

QList<LineaListado> clsControladorGrid::ListadoFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2,
                                                        FlexGrid* p_Grid, const kv::CollectionPtr& p_Datos,
                                                        gobj::clsgestorObjetos& p_GestorObjetos,
                                                        const QString& p_strObjeto, const QString& p_strIdioma,
                                                        const kv::Collection& p_colTotales)
{
    // Works in two passes. The first collects the texts of all rows while widening the columns,
    // the second lays them out; no row can be formatted earlier because a later instance may still
    // widen a column.
    vb::Trap t(QStringLiteral("Cargar Grid"));
    QList<LineaListado> salida;
    auto propiedades = kv::Collection::create();
    QVector<qint32> anchos;
    QVector<kv::Currency> totales;
    QList<QStringList> lineas;

    t.step([&] {
        p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        // anchos and totales run parallel to propiedades: index k - 1 belongs to property k.
        // lngNumero gives the starting width of each column.
        for (int k = 1; k <= propiedades->count(); ++k) {
            anchos.append(p_GestorObjetos.lngNumero(p_strObjeto, propiedades->text(k)));
            totales.append(kv::Currency());
        }
    });
    t.step([&] {
        QStringList cabecera;
        for (int k = 1; k <= propiedades->count(); ++k)
            cabecera.append(p_GestorObjetos.strDescripcion(p_strObjeto, propiedades->text(k), p_strIdioma));
        // The headings become the first entry of lineas, which the second pass recognises as r ==
        // 1. Their lengths do not widen the columns, so a heading is fitted to the width that the
        // data needs.
        lineas.append(cabecera);
    });

    // Counts the instance rows really written; the totals block depends on it.
    int impresas = 0;
    const int total = p_Datos ? p_Datos->count() : 0;
    // One step per instance. A row enters lineas only when it is complete, so a failing instance
    // is left out and those after it take the next numbers without a gap.
    for (int i = 1; i <= total; ++i)
        t.step([&] {
            if (!m_objGestorPantallas || !m_objGestorObjetos)
                throw vb::Error(vb::errObjectNotSet);
            const InterfazPtr interfaz = m_objGestorPantallas->interfaz(m_strItem);
            auto valores = kv::Collection::create();
            // MEM_LIST has to leave one text per property in definition order, because valores is
            // read below with the same index as propiedades.
            interfaz->MEM_LIST(*registro(p_Datos->collection(i)), *m_objGestorObjetos, m_objGestorPantallas.get(),
                               p_strIdioma, valores);
            QStringList linea;
            for (int k = 1; k <= propiedades->count(); ++k) {
                const QString texto = valores->text(k);
                linea.append(texto);
                // A column grows to its longest text: a starting width of 10 and a text of 13
                // characters give 13 for every row.
                if (texto.size() > anchos[k - 1])
                    anchos[k - 1] = static_cast<qint32>(texto.size());
                // Names match regardless of case and outer blanks. The amount is read back from
                // the printed text, so the total adds what the reader sees. The loop has no early
                // exit, so a property named twice is added twice.
                for (const kv::Variant& nombre : p_colTotales)
                    if (vb::UCase(vb::Trim(vb::CStr(nombre))) == vb::UCase(vb::Trim(propiedades->text(k))))
                        totales[k - 1] = totales[k - 1] + fcc::curCurrencyPAN_MEM(texto, 2);
            }
            lineas.append(linea);
        });

    // One printed row: a blank and the fitted cell of every column the grid shows.
    const auto fila = [&](const QStringList& celdas, bool derecha) {
        QString texto;
        for (int k = 1; k <= propiedades->count(); ++k) {
            // Property k uses grid column k - 1. A hidden column takes no space in any row,
            // headings and totals included; without a grid every column is skipped and the row is
            // empty.
            if (!p_Grid || p_Grid->ColWidth(k - 1) <= 0)
                continue;
            // Totals pass derecha as true and are right-aligned whatever the column's own
            // alignment is.
            const qint16 alineacion = derecha ? qint16(kun::jusIzquierda) : alineacionListado(p_Grid->ColAlignment(k - 1));
            // value() returns an empty text when the row has fewer cells than there are
            // properties, so the column still keeps its width.
            texto += QLatin1Char(' ') + kun::strJustificar(celdas.value(k - 1), kun::jusTexto, alineacion, anchos[k - 1]);
        }
        return texto;
    };

    // Declared outside the loop because the totals block draws the same rule again.
    QString regla;
    for (int r = 1; r <= lineas.size(); ++r)
        t.step([&] {
            const QString texto = fila(lineas[r - 1], false);
            if (r == 1) {
                // The rule is ten characters longer than the heading cells; five of them cover the
                // number column. Columns of 8 and 12 give 9 + 13 = 22 characters of cells and a
                // rule of 32.
                regla = QString(texto.size() + 10, QLatin1Char('-'));
                salida.append({true, regla});
                // The second title is printed only below a first one. Both are centred on the
                // length of the rule.
                if (!p_strTitulo.isEmpty()) {
                    salida.append({true, QString()});
                    salida.append({true, kun::strJustificar(vb::UCase(vb::Trim(p_strTitulo)), kun::jusTexto,
                                                            kun::jusCentro, regla.size())});
                    if (!p_strTitulo2.isEmpty()) {
                        salida.append({true, QString()});
                        salida.append({true, kun::strJustificar(vb::UCase(vb::Trim(p_strTitulo2)), kun::jusTexto,
                                                                kun::jusCentro, regla.size())});
                    }
                }
                salida.append({true, QString()});
                // Five blanks stand where the instance lines carry their number, so headings and
                // values line up.
                salida.append({true, QStringLiteral("     ") + texto});
                salida.append({true, regla});
                salida.append({true, QString()});
            } else {
                // The headings are row 1, so row 2 is instance line number 1.
                salida.append({false, numeroLinea(r - 1) + texto});
                ++impresas;
            }
        });

    // An empty listing ends after its headings; totals need at least one printed instance and at
    // least one property name.
    if (impresas > 0 && p_colTotales.count() > 0)
        t.step([&] {
            QStringList celdas;
            // A zero sum prints as blank. This also covers the columns that are not totalled,
            // whose sum never leaves zero.
            for (const kv::Currency& suma : totales)
                celdas.append(suma.isZero() ? QString() : fcc::strCurrencyMEM_PAN(suma, true, 2, false));
            salida.append({true, QString()});
            salida.append({true, regla});
            salida.append({true, QStringLiteral("     ") + fila(celdas, true)});
            salida.append({true, regla});
        });
    return salida;
}

kv::Variant clsControladorGrid::ImprimirFlexGrid(const QString& p_strTitulo, const QString& p_strTitulo2,
                                                 FlexGrid* p_Grid, const kv::CollectionPtr& p_Datos,
                                                 gobj::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                                 const QString& p_strIdioma, const kv::Collection& p_colTotales,
                                                 bool p_booHorizontal, std::int32_t p_lngTama)
{
    vb::Trap t(QStringLiteral("Cargar Grid"));
    // The display name belongs to the whole application, so it is kept here and put back at the
    // end. For the print job it becomes the first title that is not blank; with neither, it stays
    // as it is.
    const QString tituloAplicacion = QGuiApplication::applicationDisplayName();
    if (!vb::Trim(p_strTitulo).isEmpty())
        QGuiApplication::setApplicationDisplayName(p_strTitulo);
    else if (!vb::Trim(p_strTitulo2).isEmpty())
        QGuiApplication::setApplicationDisplayName(p_strTitulo2);
    platform::setBusyPointer(true);

    kvw::PrinterObject& impresora = kvw::PrinterObject::instance();
    // The orientation is set before the first line is printed. A printer that refuses it shows the
    // error and the listing still goes out.
    t.step([&] {
        impresora.setOrientation(p_booHorizontal ? kvw::PrinterObject::vbPRORLandscape
                                                 : kvw::PrinterObject::vbPRORPortrait);
    });
    // The listing is complete before anything is sent to the printer. A failure inside it shows
    // its own message, and the lines it could build are printed.
    const QList<LineaListado> lineas =
        ListadoFlexGrid(p_strTitulo, p_strTitulo2, p_Grid, p_Datos, p_GestorObjetos, p_strObjeto, p_strIdioma,
                        p_colTotales);
    for (const LineaListado& l : lineas)
        kun::ImprimirCadena(impresora, l.booNegrita, l.strTexto, p_lngTama);
    // Ends the print job. It has its own step so that a failure here still lets the pointer and
    // the display name be restored.
    t.step([&] { impresora.EndDoc(); });

    platform::setBusyPointer(false);
    QGuiApplication::setApplicationDisplayName(tituloAplicacion);
    return {};
}

} // namespace roza
