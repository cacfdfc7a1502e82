// clsInformeBase: the plain-text list report.
#include "clsInformeBase.h"

#include "core/Error.h"
#include "core/vb.h"

namespace anx {

using namespace informes;

namespace {
// Prints a report page by page onto an ISalidaInforme output, either rows under columns or one
// free text. Inicializar chooses the printer, sets the body size in m_intLineas and zeroes the
// column totals, then starts LanzarInforme or LanzarTexto, so columns, rows and options must be
// set before it. With something to print, these write the header, call NuevaPagina whenever the
// body is full, and end with the footer and FinDocumento. Each column is a keyed collection whose
// TOT item grows in ImprimirFila and reaches ImprimirTotales after the last row. Errors passed
// through ignorar are dropped so that the rest still prints.
template <class F>
void ignorar(F&& paso)
{
    try {
        paso();
    } catch (...) {
    }
}

// Rounds a / b up for an a that is not negative: techo(65, 2) is 33 and techo(66, 33) is 2. A
// divisor of zero or less gives 0 instead of dividing by it.
int techo(int a, int b)
{
    return b <= 0 ? 0 : (a + b - 1) / b;
}
} // namespace

clsInformeBase::clsInformeBase(std::shared_ptr<ISalidaInforme> p_salida)
    : m_salida(p_salida ? std::move(p_salida) : std::shared_ptr<ISalidaInforme>(crearSalidaImpresora()))
{
}

clsInformeBase::~clsInformeBase() = default;

void clsInformeBase::AddCol(const QString& p_strTitulo, std::int16_t p_intAncho, std::int32_t p_Alin, std::int32_t p_Tipo,
                            std::int32_t p_Alin_Tit, bool p_booTotal)
{
    ignorar([&] { AgregarColumna(m_colColumnas, p_strTitulo, p_intAncho, p_Alin, p_Tipo, p_Alin_Tit, p_booTotal); });
}

void clsInformeBase::AddLineaCabecera()
{
    AgregarLineaCabecera(m_colCabecera);
}

void clsInformeBase::AddItemCabecera(const QString& p_strValor, std::int16_t p_intTama)
{
    AgregarItemCabecera(m_colCabecera, p_strValor, p_intTama);
}

// True as soon as the output lists a printer, even when strImpresora is empty or matches none; no
// selection is made then. Names are compared trimmed and in upper case, but the output receives
// the name as it lists it.
bool clsInformeBase::booSeleccionarImpresora()
{
    bool ok = false;
    vb::Trap t(QStringLiteral("Error Impresora"));
    t.step([&] {
        const QStringList impresoras = m_salida->Impresoras();
        if (impresoras.isEmpty())
            return;
        ok = true;
        if (strImpresora.isEmpty())
            return;
        const QString buscada = vb::UCase(vb::Trim(strImpresora));
        for (const QString& nombre : impresoras) {
            if (vb::UCase(vb::Trim(nombre)) == buscada) {
                m_salida->SeleccionarImpresora(nombre);
                return;
            }
        }
    });
    return ok && t.ok();
}

void clsInformeBase::Inicializar()
{
    if (!booSeleccionarImpresora())
        return;
    vb::Trap t(QStringLiteral("Inicializar Informe"));
    t.step([&] { m_salida->setOrientacion(Orientacion); });
    // Body lines a page holds. A row takes two and a text line one, so a portrait page has room
    // for 33 rows or 65 text lines, a landscape page for 20 or 40.
    m_intLineas = Orientacion == 2 ? 40 : 65;
    // Each print totals its own rows.
    for (const kv::Variant& c : m_colColumnas)
        ignorar([&] { c.toObjectAs<kv::Collection>()->set(QStringLiteral("TOT"), kv::Currency()); });
    t.step([&] {
        if (ModoTexto)
            LanzarTexto();
        else
            LanzarInforme();
    });
}

void clsInformeBase::ImprimirCabecera()
{
    vb::Trap t(QStringLiteral("Imprimir Cabecera"));
    t.step([&] { SaltarLineas(*m_salida, 1); });
    t.step([&] { m_salida->Linea(true, strTitulo, 16); });
    t.step([&] { SaltarLineas(*m_salida, 1); });
    t.step([&] { m_salida->Linea(true, strSubTitulo, 12); });
    t.step([&] { SaltarLineas(*m_salida, 1); });
    for (const kv::Variant& l : m_colCabecera) {
        t.step([&] {
            QString linea;
            for (const kv::Variant& i : *l.toObjectAs<kv::Collection>()) {
                const auto item = i.toObjectAs<kv::Collection>();
                linea += strJustificar(item->text(QStringLiteral("VAL")), 31, 11, item->item(QStringLiteral("TAM")).toLong())
                         + QLatin1Char(' ');
            }
            m_salida->Linea(true, linea, 9);
            SaltarLineas(*m_salida, 1);
        });
    }
    if (ModoTexto) {
        t.step([&] { ImprimirLineaSubrayado(*m_salida); });
        t.step([&] { SaltarLineas(*m_salida, 1); });
        return;
    }
    t.step([&] { SaltarLineas(*m_salida, 2); });
    t.step([&] {
        QString linea;
        for (const kv::Variant& v : m_colColumnas) {
            const auto c = v.toObjectAs<kv::Collection>();
            linea += strJustificar(c->text(QStringLiteral("TITULO")), 31, c->item(QStringLiteral("ALINTIT")).toLong(),
                                   c->item(QStringLiteral("ANCHO")).toLong())
                     + QLatin1Char(' ');
        }
        m_salida->Linea(true, linea, 8);
    });
    t.step([&] { ImprimirLineaSubrayado(*m_salida); });
}

void clsInformeBase::ImprimirFila(const kv::CollectionPtr& p_fila, bool p_booGuiones)
{
    QString linea;
    for (int i = 1; i <= m_colColumnas.count(); ++i) {
        ignorar([&] {
            const auto c = m_colColumnas.collection(i);
            // Cells count from 1. A row with fewer cells than columns is filled up with empty
            // strings, and cells beyond the last column are ignored.
            const kv::Variant valor = i <= p_fila->count() ? p_fila->item(i) : kv::Variant(QString());
            linea += strJustificar(strFormatearValor(c->item(QStringLiteral("TIPO")).toLong(), valor), 31,
                                   c->item(QStringLiteral("ALIN")).toLong(), c->item(QStringLiteral("ANCHO")).toLong())
                     + QLatin1Char(' ');
            if (c->item(QStringLiteral("TOTCOL")).toBool()) {
                // A value that is not a number leaves the total as it was.
                std::optional<kv::Currency> importe;
                if (valor.isNumeric())
                    importe = valor.toCurrency();
                else if (valor.isString())
                    importe = kv::Currency::parse(vb::Trim(valor.toString()));
                if (importe)
                    c->set(QStringLiteral("TOT"), c->item(QStringLiteral("TOT")).toCurrency() + *importe);
            }
        });
    }
    ignorar([&] { m_salida->Linea(false, linea, 8); });
    if (p_booGuiones)
        ImprimirLineaGuiones(*m_salida, 1);
}

// Draws at fixed heights, wherever the body ended: the rule at 15500 in portrait or 10500 in
// landscape, the text 300 below it. LanzarInforme repeats the two rule heights in yPie, so they
// must change together. A strLineaPie replaces both the date and the page number.
void clsInformeBase::ImprimirPie(int p_intPagina, int p_intTotal)
{
    ignorar([&] {
        const bool apaisado = Orientacion == 2;
        m_salida->LineaEn(100, apaisado ? 10500 : 15500, QString(apaisado ? 150 : 118, QLatin1Char('_')), 9);
        QString texto = strLineaPie;
        if (texto.isEmpty()) {
            const bool eus = strIdioma == QLatin1String("EUS");
            texto = vb::FormatDate(reloj(), eus ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("dd/mm/yyyy"))
                    + QString(apaisado ? 125 : 80, QLatin1Char(' ')) + (eus ? QStringLiteral("Orr. ") : QStringLiteral("Pág. "))
                    + QString::number(p_intPagina) + QStringLiteral(" / ") + QString::number(p_intTotal);
        }
        m_salida->LineaEn(100, apaisado ? 10800 : 15800, texto, 9);
    });
}

// The footer comes first because it belongs to the page being closed: it must be drawn before the
// output moves on, and with p_intPagina not yet raised.
void clsInformeBase::NuevaPagina(int& p_intPagina, int p_intTotal, int& p_intLineas)
{
    ImprimirPie(p_intPagina, p_intTotal);
    m_salida->NuevaPagina();
    ImprimirCabecera();
    p_intLineas = 0;
    ++p_intPagina;
}

void clsInformeBase::LanzarInforme()
{
    vb::Trap t(QStringLiteral("Lanzar Informe"));
    const int n = m_colDatos ? m_colDatos->count() : 0;
    // Without rows nothing is printed, not even the header or the totals.
    if (n == 0)
        return;
    t.step([&] { ImprimirCabecera(); });
    int pagina = 1;
    int lineas = 0;
    // Rounded up because the page is checked before each row: after 32 rows lineas is 64, still
    // below 65, so a 33rd goes on. In portrait 70 rows make 3 pages, the last with 70 - 2 * 33 = 4
    // rows; 66 rows make 2 pages with 33 on the last.
    const int porPagina = techo(m_intLineas, 2);
    const int filasUltima = n - (techo(n, porPagina) - 1) * porPagina;
    int total = techo(n, porPagina);
    // The totals (underscore line, blank line, the totals line) must end above the footer's line;
    // when the last page's rows leave no room for them, they go to a page of their own. The page
    // is measured on the first one: where its rows begin and how high a row is.
    const double yPie = Orientacion == 2 ? 10500 : 15500;
    // Negative means not measured. If the output fails to give a position, totalesAparte stays
    // false and the totals follow the last row.
    double yCuerpo = -1;
    double altoTotales = -1;
    bool totalesAparte = false;
    ignorar([&] {
        yCuerpo = m_salida->dblPosicionY();
        altoTotales = 3 * m_salida->dblAltoLinea(9);
    });
    bool medida = false;
    for (const kv::Variant& f : *m_colDatos) {
        t.step([&] {
            if (lineas >= m_intLineas)
                NuevaPagina(pagina, total, lineas);
            ImprimirFila(f.toObjectAs<kv::Collection>(), true);
            lineas += 2;
        });
        // Measured once, right after the first row, because each standard footer shows the page
        // total: the extra page has to be counted before the first NuevaPagina writes one.
        if (!medida) {
            medida = true;
            ignorar([&] {
                const double altoFila = m_salida->dblPosicionY() - yCuerpo;
                if (yCuerpo >= 0 && altoFila > 0 && altoTotales > 0)
                    totalesAparte = yCuerpo + filasUltima * altoFila + altoTotales > yPie;
            });
            if (totalesAparte)
                ++total;
        }
    }
    t.step([&] {
        if (totalesAparte)
            NuevaPagina(pagina, total, lineas);
        ImprimirTotales(*m_salida, m_colColumnas, Pos_Total, Literal_Total);
        lineas += 4;
    });
    // Fills the body down to the footer. With 4 rows on a portrait page lineas is 8 + 4 = 12,
    // which leaves 65 - (12 + 2) = 51 lines to skip.
    t.step([&] { SaltarLineas(*m_salida, m_intLineas - (lineas + 2)); });
    t.step([&] { ImprimirPie(pagina, total); });
    t.step([&] { m_salida->FinDocumento(); });
}

// Takes the next line off the front of p_strResto, trying in turn a CR within the width, a rest
// that fits, the last blank within the width and a hard cut. At width 10, "uno dos tres" gives
// "uno dos " with its blank, then "tres". The width must be at least 1, or the loops that run
// until the rest is empty would not end.
QString clsInformeBase::strSiguienteLineaTexto(QString& p_strResto, int p_intAncho)
{
    const QString cabeza = p_strResto.left(p_intAncho);
    const int cr = static_cast<int>(cabeza.indexOf(QLatin1Char('\r')));
    QString linea;
    if (cr >= 0) {
        linea = p_strResto.left(cr);
        p_strResto = p_strResto.mid(cr + 2);
    } else if (p_strResto.size() <= p_intAncho) {
        linea = p_strResto;
        p_strResto.clear();
    } else if (const int blanco = static_cast<int>(cabeza.lastIndexOf(QLatin1Char(' '))); blanco >= 0) {
        linea = p_strResto.left(blanco + 1);
        p_strResto = p_strResto.mid(blanco + 1);
    } else {
        linea = cabeza;
        p_strResto = p_strResto.mid(p_intAncho);
    }
    return linea;
}

int clsInformeBase::lngLineasTexto(const QString& p_strTexto, int p_intAncho)
{
    int lineas = 0;
    QString resto = p_strTexto;
    while (!resto.isEmpty()) {
        strSiguienteLineaTexto(resto, p_intAncho);
        ++lineas;
    }
    return lineas;
}

void clsInformeBase::LanzarTexto()
{
    vb::Trap t(QStringLiteral("Lanzar Texto"));
    t.step([&] { ImprimirCabecera(); });
    const int ancho = Orientacion == 1 ? 100 : 130;
    // The page total counts the lines the breaking prints; an empty text is one page.
    const int total = std::max(1, techo(lngLineasTexto(m_Texto, ancho), m_intLineas));
    int pagina = 1;
    int lineas = 0;
    QString resto = m_Texto;
    // A page is opened only when another line is waiting, so 65 lines in portrait stay on one
    // page, matching the techo(65, 65) = 1 in the footer.
    while (!resto.isEmpty()) {
        t.step([&] {
            if (lineas >= m_intLineas)
                NuevaPagina(pagina, total, lineas);
            const QString linea = strSiguienteLineaTexto(resto, ancho);
            ignorar([&] { m_salida->Linea(false, linea, 9); });
            ++lineas;
        });
    }
    t.step([&] { SaltarLineas(*m_salida, m_intLineas - (lineas + 2)); });
    t.step([&] { ImprimirPie(pagina, total); });
    t.step([&] { m_salida->FinDocumento(); });
}

} // namespace anx
