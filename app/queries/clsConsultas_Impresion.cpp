// The printed query list: built as pages of fixed-pitch lines first (header on every page, one
// line per row cut or padded to its print width, one footer with the count and the totals), then
// printed on the program's printer object.
#include "clsConsultas.h"

#include "FCC.h"
#include "KUN_IMP.h"
#include "KUN_STR.h"
#include "ListView.h"
#include "PrinterObject.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <cmath>

namespace tercio {

namespace {

// Repeated across the width, this character draws a rule along the top of its text row, while the
// underscore rows draw theirs at the bottom.
const QChar kMacron(0x00AF);

QString txtImpresion(const kv::Collection& r, int p) { return r.item(p).toString(); }

// ALINEACION to the justification of strJustificar: "I" left, "D" right, "C" centred.
qint16 alineacion(const QString& a)
{
    // Case and outer spaces do not count, so " d" gives 10; an empty or unknown letter falls
    // through to 11, left.
    const QString u = vb::UCase(vb::Trim(a));
    if (u == QLatin1String("D"))
        return 10;
    if (u == QLatin1String("C"))
        return 12;
    return 11;
}

// Lays t out in ancho characters with the codes of alineacion: 10 right, 11 left, 12 centred.
QString just(const QString& t, qint16 al, int ancho) { return kun::strJustificar(t, kun::jusTexto, al, ancho); }

} // namespace

// Maps a list column, counted from 1, to the position of its output record, or -1 when no record
// has it. Invisible records hold COL_LIS 0 and so never match a real column. Callers skip the
// column when the result is below 1.
int clsConsultas::intIdxColSalida(int p_intColumna) const
{
    vb::Trap t(QStringLiteral("intIdxColSalida"));
    int r = -1;
    t.step([&] {
        for (int i = 1; i <= colCamposSalida->count(); ++i)
            if (colCamposSalida->collection(i)->item(QStringLiteral("COL_LIS")).toLong() == p_intColumna) {
                // The return below leaves only the lambda, so the first match is kept in r and
                // handed back after the step.
                r = i;
                return;
            }
    });
    return r;
}

// Builds the nine lines that open every page. The lines that read data or justify text each have a
// step of their own, apart from the plain rules and blanks.
QStringList clsConsultas::lineasCabecera(kvw::ListView* p_objListView, int p_intPagina, int p_intTotalPaginas,
    int p_intH, const QString& p_strFecha, const QString& p_strHora) const
{
    QStringList l;
    vb::Trap t(QStringLiteral("Imprimir Cabeceras de Página"));
    const bool c = strIdioma == QLatin1String("C");
    const QString fecha = c ? QStringLiteral("Fecha") : QStringLiteral("Data");
    const QString hora = c ? QStringLiteral("Hora") : QStringLiteral("Ordua");
    const QString pagina = c ? QStringLiteral("Página") : QStringLiteral("Orrialdea");
    l << QString();
    l << QString(p_intH, kMacron);
    t.step([&] {
        // The title is cut to leave room for the date at the right. With p_intH 170 and "Fecha" it
        // keeps 150 characters; label, two spaces and the ten-character date add 17, so the line
        // ends at 167.
        l << just(strTituloModelo, 11, p_intH).left(p_intH - (fecha.size() + 15)) + fecha + QStringLiteral("  ")
                + p_strFecha;
    });
    t.step([&] {
        // Centring uses the full width and the cut comes afterwards, so the title is centred on
        // the page and not on the part left of the time.
        l << just(strTituloImpreso, 12, p_intH).left(p_intH - (hora.size() + 15)) + hora + QStringLiteral("  ")
                + p_strHora;
    });
    t.step([&] {
        l << just(pagina, 10, p_intH - 15) + QStringLiteral("  ") + QString::number(p_intPagina) + QLatin1Char('/')
                + QString::number(p_intTotalPaginas);
    });
    l << QString(p_intH, QLatin1Char('_'));
    l << QString();
    t.step([&] {
        QString titulos = QStringLiteral(" ");
        for (int col = 1; col <= p_objListView->columnCount(); ++col) {
            // The skips here must stay the same as in strLinea, or the titles would no longer
            // stand above their values.
            const int idx = intIdxColSalida(col);
            if (idx < 1)
                continue;
            const kv::CollectionPtr r = colCamposSalida->collection(idx);
            // Position 10 of the output record is the print width; 0 keeps the column out of the
            // report though the list shows it.
            const int ancho = static_cast<int>(vb::Val(txtImpresion(*r, 10)));
            if (ancho == 0)
                continue;
            QString titulo = c ? txtImpresion(*r, 3) : txtImpresion(*r, 5);
            // A blank title in position 3 (or 5 for the other language) gives way to position 2
            // (or 4).
            if (vb::Trim(titulo).isEmpty())
                titulo = c ? txtImpresion(*r, 2) : txtImpresion(*r, 4);
            titulos += just(titulo, alineacion(txtImpresion(*r, 6)), ancho) + QLatin1Char(' ');
        }
        l << titulos;
    });
    l << QString(p_intH, kMacron);
    return l;
}

// Makes one row's line: a leading space, then each printed cell in its width plus one space.
// Widths 10 and 20 give 1 + 11 + 21 = 33 characters. The total is not compared with the page width
// here.
QString clsConsultas::strLinea(kvw::ListView* p_objListView, int p_intFila) const
{
    QString linea = QStringLiteral(" ");
    kvw::ListViewItem* it = p_objListView->item(p_intFila);
    for (int col = 1; col <= it->cellCount(); ++col) {
        const int idx = intIdxColSalida(col);
        if (idx < 1)
            continue;
        const kv::CollectionPtr r = colCamposSalida->collection(idx);
        const int ancho = static_cast<int>(vb::Val(txtImpresion(*r, 10)));
        if (ancho == 0)
            continue;
        // Cells are numbered from 0, list columns from 1.
        const QString valor = it->text(col - 1);
        const QString tipo = vb::UCase(vb::Trim(txtImpresion(*r, 8)));
        const bool importe = tipo == QLatin1String("IMP") || (col == 1 && tipo == QLatin1String("CUR4"));
        // Amounts ignore the record's alignment. One that fits, outer spaces not counted, is set
        // to the right as text; a longer one goes through the numeric mode of strJustificar.
        if (importe)
            linea += (vb::Trim(valor).size() <= ancho ? just(valor, 10, ancho)
                                                      : kun::strJustificar(valor, kun::jusNumero, 11, ancho));
        else
            linea += just(valor, alineacion(txtImpresion(*r, 6)), ancho);
        linea += QLatin1Char(' ');
    }
    return linea;
}

QStringList clsConsultas::lineasPie(int p_intW)
{
    QStringList l;
    vb::Trap t(QStringLiteral("Imprimir Pie Pagina"));
    // The controller's totals join the column totals for the time of the footer.
    QStringList claves;
    t.step([&] {
        for (int i = 1; i <= m_colTotalesAdicionales->count(); ++i) {
            // The key is noted only after the add has succeeded, so the clean-up below removes
            // exactly what was added.
            const QString clave = QStringLiteral("K_ADIC") + QString::number(i);
            m_colTotalesColumnas->add(m_colTotalesAdicionales->item(i), clave);
            claves << clave;
        }
    });
    l << QString() << QString(p_intW, kMacron)
      << strTituloNumRegs + QLatin1Char(' ') + QString::number(m_lngNumRegistros) << QString();
    t.step([&] {
        QStringList descripciones, valores;
        int d = 0, v = 0;
        for (const kv::Variant& x : *m_colTotalesColumnas) {
            const kv::CollectionPtr total = x.toObjectAs<kv::Collection>();
            const QString descripcion = total->item(QStringLiteral("DESCRIPCION")).toString();
            // TIPO is optional, so its presence is tested before it is read. A total without it is
            // printed as an amount.
            const bool num
                = booTieneTipo(*total) && total->item(QStringLiteral("TIPO")).toString() == QLatin1String("NUM");
            const QString valor = num
                ? vb::CStr(total->item(QStringLiteral("VALOR")))
                : fcc::strCurrencyMEM_PAN(total->item(QStringLiteral("VALOR")).toCurrency(), true, 2, true);
            // The widest description and value are measured in this first pass, so that the second
            // can line up all the totals.
            descripciones << descripcion;
            valores << valor;
            d = std::max<int>(d, descripcion.size());
            v = std::max<int>(v, valor.size());
        }
        for (int i = 0; i < descripciones.size(); ++i) {
            // " guztira" follows the description and has eight characters, hence the width d + 8.
            // With values "1.234,50" and "10,00", v is 8 and the second gets three spaces in
            // front.
            if (strIdioma == QLatin1String("C"))
                l << QStringLiteral("Total ") + just(descripciones[i], 11, d) + QStringLiteral(": ")
                        + just(valores[i], 10, v);
            else
                l << just(descripciones[i] + QStringLiteral(" guztira"), 11, d + 8) + QStringLiteral(": ")
                        + just(valores[i], 10, v);
        }
    });
    // The borrowed totals must leave again, or colTotalesColumnas would still hold them for the
    // screens and the next printing.
    for (const QString& clave : claves)
        t.step([&] { m_colTotalesColumnas->remove(clave); });
    return l;
}

QList<QStringList> clsConsultas::paginasImpresion(
    kvw::ListView* p_objListView, int p_intFilasPagina, bool p_booAltaCalidad, const QDateTime& p_ahora)
{
    const int w = intAnchoLinea();
    // Without high quality the header is two characters narrower than the footer, for example 168
    // against 170.
    const int h = p_booAltaCalidad ? w : w - 2;
    const int filas = p_objListView->itemCount();
    // At least one row per page, which also keeps the divisions below from dividing by zero when
    // the page height gives zero or less.
    const int r = std::max(1, p_intFilasPagina);
    // The page count is needed before the first header, which prints it. With 100 rows and 48 per
    // page, 100 / 48 is 2 with 4 left over, so 3 pages.
    const int total = filas % r == 0 ? filas / r : filas / r + 1;
    const QString fecha = p_ahora.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = p_ahora.time().toString(QStringLiteral("HH:mm:ss"));
    QList<QStringList> paginas;
    int pagina = 1;
    paginas.append(lineasCabecera(p_objListView, pagina, total, h, fecha, hora));
    int contador = 1;
    for (int f = 1; f <= filas; ++f) {
        // The page is changed only when another row is waiting, so 96 rows at 48 per page end on
        // page 2 and open no empty third one, in step with total.
        if (contador > r) {
            ++pagina;
            contador = 1;
            paginas.append(lineasCabecera(p_objListView, pagina, total, h, fecha, hora));
        }
        paginas.last() << strLinea(p_objListView, f);
        ++contador;
    }
    // The footer follows the last row, on the last page only; an empty list still gets one page
    // with header and footer.
    paginas.last() << lineasPie(w);
    paginas.last() << QString(w, QLatin1Char('_'));
    return paginas;
}

bool clsConsultas::booImprimirListView(QWidget* p_Form, kvw::ListView* p_objListView)
{
    vb::Trap t(QStringLiteral("booImprimirListView"));
    platform::setBusyPointer(true);
    kvw::PrinterObject& impresora = kvw::PrinterObject::instance();
    const int puntos = booLetraGrande ? 9 : 8;
    {
        // Orientation and font are set before the page is measured below, because the height of a
        // text line depends on them. The columns are aligned by counting characters, which needs a
        // fixed-pitch font.
        vb::Trap ti(QStringLiteral("InicializarImpresora"));
        ti.step([&] {
            impresora.setOrientation(
                booApaisado ? kvw::PrinterObject::vbPRORLandscape : kvw::PrinterObject::vbPRORPortrait);
        });
        ti.step([&] { impresora.setFontName(QStringLiteral("Courier New")); });
        ti.step([&] { impresora.setFontSize(puntos); });
    }
    // The flag is tested before any page is built; the busy pointer is taken back first, so the
    // user can answer the box.
    if (m_booAnchuraExcedida) {
        platform::setBusyPointer(false);
        platform::MsgBox(QStringLiteral("Se ha sobrepasado el máximo de anchura de impresión. ")
                + QStringLiteral("Debe redefinir el ancho de las columnas de salida impresa."),
            platform::vbOKCancel + platform::vbExclamation, p_Form ? p_Form->windowTitle() : QString());
        return false;
    }
    int filasPagina = 1;
    {
        vb::Trap th(QStringLiteral("intTotalHojas"));
        th.step([&] {
            // The scale is set first so that page and text height are read in the same unit. A
            // height of 11000 with lines of 160 gives 68.75, rounded to 69 lines and so 47 rows.
            impresora.setScaleMode(kvw::PrinterObject::vbTwips);
            const double alto = std::floor(impresora.ScaleHeight());
            const int lineas = static_cast<int>(std::lround(alto / impresora.TextHeight(QStringLiteral("W"))));
            filasPagina = lineas - 22;
        });
    }
    QList<QStringList> paginas;
    // The clock is read once for the whole report, so all its headers carry the same date and
    // time.
    t.step([&] {
        paginas
            = paginasImpresion(p_objListView, filasPagina, impresora.booCalidadAlta(), QDateTime::currentDateTime());
    });
    for (int p = 0; p < paginas.size(); ++p) {
        // Page breaks go between pages, none before the first or after the last.
        if (p > 0)
            t.step([&] { impresora.NewPage(); });
        for (const QString& linea : paginas.at(p))
            kun::ImprimirCadena(impresora, false, linea, puntos);
    }
    t.step([&] { impresora.EndDoc(); });
    platform::setBusyPointer(false);
    return t.ok();
}

} // namespace tercio
