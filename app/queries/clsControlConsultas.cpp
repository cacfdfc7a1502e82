// The query controllers of the declared-party and rental query screens.
#include "clsControlConsultas.h"

#include "KUN_FOR.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"

namespace tercio {

namespace {

// The amount of a screen text: the list's own form ("-1.234,50": sign, grouped digits, a comma
// and two decimals) read at once; any other text as the screen reader reads it.
kv::Currency curPantalla(const QString& t)
{
    std::int64_t entero = 0;
    int i = 0;
    const int n = static_cast<int>(t.size());
    const bool negativo = n > 0 && t[0] == QLatin1Char('-');
    if (negativo)
        i = 1;
    int digitos = 0;
    for (; i < n && t[i] != QLatin1Char(','); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            entero = entero * 10 + (c - u'0');
            // Fourteen digits are the limit because the value is later multiplied by 10000 in all:
            // below 10^14 the result stays under 10^18 and fits 64 bits, which a longer number
            // might not.
            if (++digitos > 14)
                return kun::curPAN_VAL(t, QStringLiteral("E"));
        } else if (c != u'.')
            return kun::curPAN_VAL(t, QStringLiteral("E"));
    }
    // The comma must be followed by exactly two characters. A text without a comma leaves i at n
    // and fails the same test, which also keeps the two index reads within the text.
    if (digitos == 0 || i + 3 != n || !t[i + 1].isDigit() || !t[i + 2].isDigit())
        return kun::curPAN_VAL(t, QStringLiteral("E"));
    // For "-1.234,50" entero is 1234 and centimos 123450; times 100 and with the sign the raw
    // value is -12345000, since a Currency counts ten-thousandths.
    const std::int64_t centimos = entero * 100 + (t[i + 1].unicode() - u'0') * 10 + (t[i + 2].unicode() - u'0');
    return kv::Currency::fromRaw((negativo ? -centimos : centimos) * 100);
}

// The amount columns, keys made ready once for the lookups of every row.
const kv::Collection::Key& claveImporteOperacion()
{
    static const kv::Collection::Key k(QStringLiteral("IMPORTE_OPER"));
    return k;
}
const kv::Collection::Key& claveImporteMetalico()
{
    static const kv::Collection::Key k(QStringLiteral("IMPORTE_METALICO"));
    return k;
}
const kv::Collection::Key& claveImporteInmuebles()
{
    static const kv::Collection::Key k(QStringLiteral("IMPORTE_INMU_IVA"));
    return k;
}

// Adds the row's amount of a column to a running total; a missing column is reported (error 5,
// as the collection's own lookup raises it) and adds nothing.
void Sumar(const kv::Collection& p_colElemento, const kv::Collection::Key& p_Columna, kv::Currency& p_curTotal,
    vb::Trap& t)
{
    t.step([&] {
        // find gives null for a missing column, so the error is raised here by hand.
        const kv::Variant* v = p_colElemento.find(p_Columna);
        if (!v)
            throw vb::Error(vb::errInvalidCall);
        // The total is assigned only after the text has been read, so a failed reading leaves it
        // as it was.
        p_curTotal = p_curTotal + curPantalla(v->toString());
    });
}

} // namespace

// The total carries no TIPO, which makes the printed footer format it as an amount.
void AgregarTotal(kv::Currency p_curValor, const QString& p_strDescripcion, kv::Collection& p_colTotales)
{
    vb::Trap t(QStringLiteral("Agregar Total"));
    t.step([&] {
        auto total = kv::Collection::create();
        total->add(p_curValor, QStringLiteral("VALOR"));
        total->add(p_strDescripcion, QStringLiteral("DESCRIPCION"));
        // The record joins the list only when both entries are in it, so a failure above leaves no
        // half-filled total.
        p_colTotales.add(total);
    });
}

// ---- Declared parties ----

void clsControlConsultasDdo::IniciarConsulta()
{
    // The sums grow row by row, so without this reset a second load would add to the totals of the
    // first.
    curTotalImporteOperacion = curTotalImporteMetalico = curTotalImporteInmuebles = kv::Currency();
}

// The row is only read; the reference that would let the hook replace it is left alone.
void clsControlConsultasDdo::ElementoListado(kv::CollectionPtr& p_colElemento)
{
    vb::Trap t(QStringLiteral("Elemento Listado"));
    t.step([&] { AcumularTotales(*p_colElemento); });
}

// Each column is added in a step of its own on the shared trap, so the three sums do not depend on
// one another.
void clsControlConsultasDdo::AcumularTotales(const kv::Collection& p_colElemento)
{
    vb::Trap t(QStringLiteral("Acumular Totales"));
    Sumar(p_colElemento, claveImporteOperacion(), curTotalImporteOperacion, t);
    Sumar(p_colElemento, claveImporteMetalico(), curTotalImporteMetalico, t);
    Sumar(p_colElemento, claveImporteInmuebles(), curTotalImporteInmuebles, t);
}

// Hands over the sums as they stand after the last row, without clearing them; the order of the
// steps is the order of the totals. The descriptions are messages in the language of strIdioma.
void clsControlConsultasDdo::ObtenerTotalesAdicionales(kv::CollectionPtr& p_colTotales)
{
    vb::Trap t(QStringLiteral("Obtener Totales Adicionales"));
    t.step([&] {
        AgregarTotal(curTotalImporteOperacion, strObtenerMensaje(QStringLiteral("LIS"), 6, strIdioma), *p_colTotales);
    });
    t.step([&] {
        AgregarTotal(curTotalImporteMetalico, strObtenerMensaje(QStringLiteral("LIS"), 7, strIdioma), *p_colTotales);
    });
    t.step([&] {
        AgregarTotal(curTotalImporteInmuebles, strObtenerMensaje(QStringLiteral("LIS"), 8, strIdioma), *p_colTotales);
    });
}

// ---- Rentals ----

void clsControlConsultasArren::IniciarConsulta() { curTotalImporteOperacion = kv::Currency(); }

// Passes the row on for summing and does not change it.
void clsControlConsultasArren::ElementoListado(kv::CollectionPtr& p_colElemento)
{
    vb::Trap t(QStringLiteral("Elemento Listado"));
    t.step([&] { AcumularTotales(*p_colElemento); });
}

// Rentals sum the operation amount alone, so their rows need no cash or property column.
void clsControlConsultasArren::AcumularTotales(const kv::Collection& p_colElemento)
{
    vb::Trap t(QStringLiteral("Acumular Totales"));
    Sumar(p_colElemento, claveImporteOperacion(), curTotalImporteOperacion, t);
}

// Gives a single total, described by the same message as the first one of the declared parties.
void clsControlConsultasArren::ObtenerTotalesAdicionales(kv::CollectionPtr& p_colTotales)
{
    vb::Trap t(QStringLiteral("Obtener Totales Adicionales"));
    t.step([&] {
        AgregarTotal(curTotalImporteOperacion, strObtenerMensaje(QStringLiteral("LIS"), 6, strIdioma), *p_colTotales);
    });
}

} // namespace tercio
