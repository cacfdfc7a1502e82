// FInformes: cells, columns, totals and separator lines of the plain-text list report.
#include "FInformes.h"

#include "Impresoras.h"
#include "KUN_IMP.h"
#include "PrinterObject.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>
#include <cmath>

namespace anx {

namespace {
// Prints the plain-text list report line by line through an ISalidaInforme. Column definitions are
// keyed collections: AgregarColumna writes the keys and ImprimirTotales reads the same ones back,
// so a renamed key must change in both. A value becomes text in strFormatearValor and is then
// fitted to its column by strJustificar. Header lines are nested collections that grow at the end.
// Most steps run inside ignorarInformes, so a failure costs one cell or line and the rest of the
// report goes on.
template <class F>
void ignorarInformes(F&& paso)
{
    try {
        paso();
    } catch (...) {
    }
}

// The program's printer object as the report's output.
class SalidaImpresora : public ISalidaInforme {
public:
    QStringList Impresoras() const override { return kvw::ImpresorasDisponibles(); }
    void SeleccionarImpresora(const QString& p_strNombre) override
    {
        (void)kvw::booSeleccionarImpresora(impresora(), p_strNombre);
    }
    void setOrientacion(int o) override { impresora().setOrientation(o); }
    int Orientacion() const override { return impresora().Orientation(); }
    void Linea(bool negrita, const QString& texto, int tamano) override
    {
        kun::ImprimirCadena(impresora(), negrita, texto, tamano);
    }
    void LineaEn(int x, int y, const QString& texto, int tamano) override
    {
        // The printer object is one shared instance, so each call sets the whole drawing state
        // again instead of relying on what the previous line left. The scale mode comes before the
        // position because x and y are given in twips.
        kvw::PrinterObject& p = impresora();
        p.setScaleMode(kvw::PrinterObject::vbTwips);
        p.setFontTransparent(true);
        p.setBackgroundTransparent(true);
        p.setFontName(QStringLiteral("Courier new"));
        p.setFontSize(tamano);
        p.setFontBold(false);
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.Print(texto);
    }
    double dblPosicionY() override
    {
        kvw::PrinterObject& p = impresora();
        p.setScaleMode(kvw::PrinterObject::vbTwips);
        return p.CurrentY();
    }
    // Measuring changes the shared printer: it stays in twips with the bold Courier font of this
    // size afterwards.
    double dblAltoLinea(int tamano) override
    {
        kvw::PrinterObject& p = impresora();
        p.setScaleMode(kvw::PrinterObject::vbTwips);
        p.setFontName(QStringLiteral("Courier new"));
        p.setFontSize(tamano);
        p.setFontBold(true);
        return p.TextHeight(QStringLiteral("X"));
    }
    void NuevaPagina() override { impresora().NewPage(); }
    void FinDocumento() override { impresora().EndDoc(); }

private:
    static kvw::PrinterObject& impresora() { return kvw::PrinterObject::instance(); }
};

// Characters in a separator line: 118 in portrait, 150 in landscape. Any other orientation gives
// 0, which the callers take as "print nothing".
int largoLinea(const ISalidaInforme& s)
{
    const int o = s.Orientacion();
    return o == 1 ? 118 : o == 2 ? 150 : 0;
}

// Numeric values are taken as they are; a text counts by its leading number, so "12 abc" gives 12.
// Other types count as 0, which strFormatearValor shows as an empty cell.
double numeroInformes(const kv::Variant& v)
{
    if (v.isNumeric())
        return v.toDouble();
    if (v.isString())
        return vb::Val(v.toString());
    return 0;
}
} // namespace

std::unique_ptr<ISalidaInforme> crearSalidaImpresora()
{
    return std::make_unique<SalidaImpresora>();
}

namespace informes {

QString strJustificar(const QString& p_strTexto, int, int p_intAlineacion, int p_intAncho)
{
    QString s = vb::RTrim(p_strTexto);
    vb::Trap t(QStringLiteral("Imprimir Informe: strJustificar"));
    t.step([&] {
        // The cut can leave a blank at the new end, so the text is trimmed and may become shorter
        // than the column; the filling below therefore runs after it. "ABC DEF" in width 4 becomes
        // "ABC " and then "ABC", and alignment 10 gives " ABC". The max keeps a negative width
        // from reaching left(), which would return the whole text.
        if (s.size() > p_intAncho)
            s = vb::Trim(s.left(std::max(p_intAncho, 0)));
    });
    t.step([&] {
        const int falta = p_intAncho - static_cast<int>(s.size());
        if (falta <= 0)
            return;
        switch (p_intAlineacion) {
        case 10: s = QString(falta, QLatin1Char(' ')) + s; break;
        case 11: s += QString(falta, QLatin1Char(' ')); break;
        // An odd remainder puts the extra blank on the right: 5 missing characters become 2 before
        // and 3 after.
        case 12: s = QString(falta / 2, QLatin1Char(' ')) + s + QString(falta - falta / 2, QLatin1Char(' ')); break;
        default: break;
        }
    });
    return s;
}

// The result starts empty and is assigned only at the end of a branch, so a value that cannot be
// converted gives an empty cell rather than an error.
QString strFormatearValor(int p_intTipo, const kv::Variant& p_valor)
{
    QString resultado;
    ignorarInformes([&] {
        switch (p_intTipo) {
        case 32: {
            // A real date has no leading number to test, so "1" stands in for it to get past the
            // check below. A text such as "0" or "" stops there and leaves the cell empty.
            const QString texto = p_valor.type() == kv::VarType::Date ? QStringLiteral("1") : vb::CStr(p_valor);
            if (vb::Val(texto) <= 0)
                return;
            QDateTime fecha;
            if (p_valor.type() == kv::VarType::Date) {
                fecha = p_valor.toDate();
            } else {
                // Day first or year first is told by where the four digits stand: "5/3/2024" and
                // "2024-03-05" both give 05/03/2024. The patterns are not anchored at the end, so
                // a time after the date is ignored.
                static const QRegularExpression dma(QStringLiteral("^\\s*(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})"));
                static const QRegularExpression amd(QStringLiteral("^\\s*(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})"));
                if (const auto m = dma.match(texto); m.hasMatch())
                    fecha = QDateTime(QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()), QTime());
                else if (const auto m2 = amd.match(texto); m2.hasMatch())
                    fecha = QDateTime(QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt()), QTime());
            }
            // A text that matches neither pattern, or names an impossible day such as 31/02/2024,
            // is shown as it came.
            resultado = fecha.isValid() ? vb::FormatDate(fecha, QStringLiteral("dd/mm/yyyy")) : texto;
            return;
        }
        case 33: {
            // The sign is tested after rounding, so 0.4 becomes 0 and the cell stays empty, as it
            // does for negatives.
            const double entero = vb::CLng(numeroInformes(p_valor));
            if (entero > 0)
                resultado = vb::FormatNumber(entero, QStringLiteral("###,###,###,##0"));
            return;
        }
        case 34: {
            // Unlike the other number types, this one shows negative amounts; only zero is left
            // empty.
            const double v = numeroInformes(p_valor);
            if (v != 0)
                resultado = vb::FormatNumber(v, QStringLiteral("###,###,###,##0.00"));
            return;
        }
        case 35:
        case 36:
        case 37:
        case 38: {
            const double v = numeroInformes(p_valor);
            // The number of decimals comes from the code: 35 gives 1, and from 36 on it is the
            // code minus 33, so 36 gives 3, 37 gives 4 and 38 gives 5. Zero and negatives stay
            // empty.
            if (v > 0)
                resultado = vb::FormatNumber(v, QStringLiteral("###,###,###,##0.") + QString(p_intTipo == 35 ? 1 : p_intTipo - 33, QLatin1Char('0')));
            return;
        }
        default: resultado = vb::CStr(p_valor);
        }
    });
    return resultado;
}

void AgregarColumna(kv::Collection& p_colColumnas, const QString& p_strTitulo, int p_intAncho, int p_Alin, int p_Tipo,
                    int p_Alin_Tit, bool p_booTotal)
{
    auto c = kv::Collection::create();
    // Each key is added on its own: a failure shows its message and the following keys are still
    // tried, so the column is added even when incomplete.
    const auto paso = [](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbOKOnly);
        }
    };
    paso([&] { c->add(p_strTitulo, QStringLiteral("TITULO")); });
    paso([&] { c->add(static_cast<std::int16_t>(p_intAncho), QStringLiteral("ANCHO")); });
    paso([&] { c->add(static_cast<std::int32_t>(p_Alin), QStringLiteral("ALIN")); });
    paso([&] { c->add(static_cast<std::int32_t>(p_Tipo), QStringLiteral("TIPO")); });
    // A heading alignment of 0 means "the same as the cells".
    paso([&] { c->add(static_cast<std::int32_t>(p_Alin_Tit != 0 ? p_Alin_Tit : p_Alin), QStringLiteral("ALINTIT")); });
    paso([&] { c->add(p_booTotal, QStringLiteral("TOTCOL")); });
    paso([&] { c->add(kv::Currency(), QStringLiteral("TOT")); });
    p_colColumnas.add(c);
}

void AgregarLineaCabecera(kv::Collection& p_colLineas)
{
    // The new line is an empty collection; AgregarItemCabecera fills it afterwards, so the line
    // has to be added before its items.
    ignorarInformes([&] { p_colLineas.add(kv::Collection::create()); });
}

void AgregarItemCabecera(kv::Collection& p_colLineas, const QString& p_strValor, int p_intTama)
{
    ignorarInformes([&] {
        if (p_colLineas.count() == 0)
            return;
        auto item = kv::Collection::create();
        item->add(p_strValor, QStringLiteral("VAL"));
        item->add(static_cast<std::int16_t>(p_intTama), QStringLiteral("TAM"));
        // Collections count from 1, so count() is the index of the last line: an item always joins
        // the line added most recently. With no line yet, the check above drops the item.
        p_colLineas.collection(p_colLineas.count())->add(item);
    });
}

void ImprimirLineaSubrayado(ISalidaInforme& p_salida)
{
    ignorarInformes([&] {
        const int n = largoLinea(p_salida);
        if (n > 0)
            p_salida.Linea(true, QString(n, QLatin1Char('_')), 9);
    });
}

void ImprimirLineaGuiones(ISalidaInforme& p_salida, int p_intCuantas)
{
    ignorarInformes([&] {
        const int n = largoLinea(p_salida);
        for (int i = 0; n > 0 && i < p_intCuantas; ++i)
            p_salida.Linea(true, QString(n, QLatin1Char('-')), 9);
    });
}

void SaltarLineas(ISalidaInforme& p_salida, int p_intCuantas)
{
    // Each blank line is guarded separately, so one that fails does not stop those after it.
    for (int i = 0; i < p_intCuantas; ++i)
        ignorarInformes([&] { p_salida.Linea(true, QString(), 9); });
}

// p_Pos_Total is read and written: the column chosen when it comes in as 0 stays in the caller's
// variable and is used again if that variable is passed to a later call.
void ImprimirTotales(ISalidaInforme& p_salida, const kv::Collection& p_colColumnas, std::int16_t& p_Pos_Total,
                     const QString& p_strLiteral)
{
    ImprimirLineaSubrayado(p_salida);
    SaltarLineas(p_salida, 1);
    QString linea;
    for (int i = 1; i <= p_colColumnas.count(); ++i) {
        ignorarInformes([&] {
            const kv::CollectionPtr c = p_colColumnas.collection(i);
            const bool total = c->item(QStringLiteral("TOTCOL")).toBool();
            QString mostrado = strFormatearValor(c->item(QStringLiteral("TIPO")).toLong(), c->item(QStringLiteral("TOT")));
            if (mostrado == QLatin1String("0") || !total)
                mostrado.clear();
            // Chosen before the cell is composed, so the label already goes into this column. With
            // columns total, plain, plain the result is 2; when every column is totalled it stays
            // 0 and no label is printed.
            if (!total && p_Pos_Total == 0)
                p_Pos_Total = static_cast<std::int16_t>(i);
            const int ancho = c->item(QStringLiteral("ANCHO")).toLong();
            // The label takes the place of the column's own total and is centred whatever the
            // column's alignment. The blank after each cell makes a column of width 10 take 11
            // characters.
            linea += (i == p_Pos_Total ? strJustificar(p_strLiteral, 31, 12, ancho)
                                       : strJustificar(mostrado, 31, c->item(QStringLiteral("ALIN")).toLong(), ancho))
                     + QLatin1Char(' ');
        });
    }
    ignorarInformes([&] { p_salida.Linea(true, linea, 9); });
    SaltarLineas(p_salida, 1);
}

} // namespace informes
} // namespace anx
