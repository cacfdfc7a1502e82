// The list control's logic: definitions, query, pages, marks, selection and positioning.
#include "NucleoLista.h"

#include "DaoLiterals.h"
#include "FCC.h"
#include "TextosLista.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <cmath>

namespace listctl {

namespace {

// Turns stored column definitions into a paged list: ConfigurarLista reads the columns,
// CargarDatos builds and opens the query, and CargarElementos places the cursor from which
// RellenarLista copies one page into memory and the view. Page loading, neighbour reading and key
// search share the cursor of m_rs, so each sets its position before reading. Row numbers count
// from 1 over the whole query, recordset positions from 0. A query can be opened only after
// ConfigurarLista has succeeded and while BDWrite is open.
const QString kClave = QStringLiteral("K_CLAVE");

bool booVacio(const QString& texto) { return vb::Trim(texto).isEmpty(); }

} // namespace

// "##,##0.00"-style text of an amount with the user's separators, with the given decimals.
QString NucleoLista::formatoImporte(const kv::Variant& v, int decimales)
{
    // Text that does not parse as an amount counts as zero. Nulls are handled by colDatos before
    // it calls this.
    kv::Currency c;
    if (v.type() == kv::VarType::Currency)
        c = v.toCurrency();
    else if (v.type() == kv::VarType::String)
        c = kv::Currency::parse(vb::Trim(v.toString())).value_or(kv::Currency());
    else
        c = kv::Currency::fromDouble(v.toDouble());
    return fcc::strCurrencyMEM_PAN(c, true, static_cast<std::int16_t>(decimales), true);
}

NucleoLista::NucleoLista(VistaLista* vista)
    : m_vista(vista)
{
}

// The control's standard report: the failure's description, "en ctrlLista.<operation>.", title
// "Error", information icon.
void InformarErrorLista(const char* procedimiento, const char* objeto)
{
    // Reads the exception in flight, so it has to be called from inside a catch block.
    const vb::Error e = vb::toError(std::current_exception());
    platform::MsgBox(e.description() + QStringLiteral("\r\nen ") + QLatin1String(objeto) + QLatin1Char('.')
                         + QLatin1String(procedimiento) + QStringLiteral(".\r\n"),
                     platform::vbInformation, QStringLiteral("Error"));
}

void NucleoLista::informar(const char* operacion) const { InformarErrorLista(operacion); }

void NucleoLista::CerrarConsulta()
{
    m_rs.reset();
    m_pagina.clear();
}

void NucleoLista::setIdioma(const QString& idioma)
{
    // The code picks the label column when ConfigurarLista runs, so labels already read keep their
    // language until the definitions are read again. The offset is applied at each call of
    // strNumRegistros.
    m_idioma = idioma;
    const QString u = vb::UCase(idioma);
    if (u == QLatin1String("EUS") || u == QLatin1String("E")) {
        m_codigoIdioma = QStringLiteral("EUS");
        m_offsetIdioma = 100;
    } else if (u == QLatin1String("CAS") || u == QLatin1String("C")) {
        m_codigoIdioma = QStringLiteral("CAS");
        m_offsetIdioma = 0;
    }
}

QString NucleoLista::strNumRegistros() const { return strTextoLista(101 + m_offsetIdioma); }

// ---- Column definitions ------------------------------------------------------------------------

ControlListaPtr NucleoLista::definicion(const QString& campo) const
{
    // The map holds positions in m_definicion under case-folded names, so the two have to be
    // replaced together, as ConfigurarLista does.
    const auto it = m_porCampo.constFind(campo.toCaseFolded());
    return it == m_porCampo.constEnd() ? nullptr : m_definicion.at(it.value());
}

void NucleoLista::ConfigurarLista(const QString& nombre, const QString& tablaDefiniciones)
{
    // Reading the definitions: any failure stops it with the failure's box.
    QList<ControlListaPtr> leidas;
    // The definitions and their index are gathered in locals and stored after a complete read. A
    // failure half way leaves m_definicion, m_porCampo and the view's columns as they were.
    QHash<QString, int> porCampo;
    bool leido = false;
    try {
        if (!BDRead)
            throw vb::Error(vb::errObjectNotSet);
        const QString sql = QStringLiteral("SELECT * FROM ") + tablaDefiniciones + QStringLiteral(" WHERE dgNombre=")
            + dao::quoteText(nombre) + QStringLiteral(" ORDER BY dgPosicion");
        const kv::CollectionPtr filas = colLeerRegistros(BDRead->openRecordset(sql), -1);
        // colLeerRegistros answers null for an empty recordset too, so a list name without
        // definition rows ends here as a failure.
        if (!filas)
            throw vb::Error(vb::errObjectNotSet);
        clsControlLista lector;
        std::int16_t contador = 0;
        for (const kv::Variant& f : *filas) {
            lector.setColPropiedades(f.toObjectAs<kv::Collection>());
            auto d = std::make_shared<clsControlLista>();
            if (contador == 32767)
                throw vb::Error(vb::errOverflow);
            ++contador;
            // A definition at position 0 is the header; intIndex below counts the rows read from
            // 1, whatever their dgPosicion.
            d->booCabecera = lector.intPropiedad(QStringLiteral("dgPosicion")) == 0;
            d->intIndex = contador;
            d->strAlineacion = lector.strPropiedad(QStringLiteral("dgAlineacion"));
            const std::int16_t maxLong = lector.intPropiedad(QStringLiteral("dgMaxLong"));
            d->intMaxLong = maxLong > 0 ? maxLong : std::int16_t(0);
            d->lngAncho = lector.lngPropiedad(QStringLiteral("dgAncho"));
            d->strOrigenDato = lector.strPropiedad(QStringLiteral("dgOrigenDato"));
            d->strTipoDato = lector.strPropiedad(QStringLiteral("dgTipoDato"));
            d->strTabla = lector.strPropiedad(QStringLiteral("dgTabla"));
            if (vb::UCase(lector.strPropiedad(QStringLiteral("dgClave"))) == QLatin1String("X")) {
                d->booEsClave = true;
                colClaves.append(d->strOrigenDato);
            }
            // The language code completes the column name: with "CAS" the label comes from
            // dgTextoCAS, with "EUS" from dgTextoEUS.
            d->strEtiqueta = lector.strPropiedad(QStringLiteral("dgTexto") + m_codigoIdioma);
            if (!booVacio(d->strOrigenDato)) {
                // Two definitions of one field, even in different case, stop the whole read with
                // error 457, because the index can hold one position per name. Blank fields stay
                // out of the index and may repeat.
                const QString clave = d->strOrigenDato.toCaseFolded();
                if (porCampo.contains(clave))
                    throw vb::Error(457);
                porCampo.insert(clave, static_cast<int>(leidas.size()));
            }
            leidas.append(d);
        }
        leido = true;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        platform::MsgBox(e.description(), platform::vbOKOnly, QString());
    }
    if (!leido) {
        platform::MsgBox(QStringLiteral("Error en la configuración de la lista: ") + nombre, platform::vbOKOnly,
                         QString());
        return;
    }
    if (m_vista)
        m_vista->Conectar(nombre);
    m_nombreLista = nombre;
    m_anchoTotal = 0;
    for (const ControlListaPtr& d : leidas) {
        // A negative width keeps the column out of the view and the total width, but its
        // definition stays in m_definicion, where its place must still match the query's column.
        // Width 0 does reach the view.
        if (d->lngAncho < 0)
            continue;
        if (m_vista)
            m_vista->booAgregarColumna(d->strOrigenDato, d->strEtiqueta, d->lngAncho,
                                       lngAlinearColumna(d->strAlineacion));
        m_anchoTotal += d->lngAncho;
    }
    m_definicion = leidas;
    m_porCampo = porCampo;
    m_hayDefinicion = true;
}

bool NucleoLista::booObtenerCamposVisibles(QStringList& etiquetas) const
{
    // Stricter than the test in ConfigurarLista: a column of width 0 is in the view but its label
    // is not listed here. Labels are appended to what the caller's list already holds.
    for (const ControlListaPtr& d : m_definicion)
        if (d->lngAncho > 0)
            etiquetas.append(d->strEtiqueta);
    return true;
}

// ---- Query and loading ---------------------------------------------------------------------------

std::int32_t NucleoLista::booTipo(const QString& campo) const
{
    for (const ControlListaPtr& d : m_definicion) {
        // The name must match in exact case, unlike definicion(). The first match decides, and its
        // tests run in a fixed order: date, amount, percentage, number. A field without definition
        // counts as text.
        if (d->strOrigenDato != campo)
            continue;
        if (d->booFecha())
            return Fecha;
        if (d->booImporte())
            return Importe;
        if (d->booPorcentaje())
            return Porcentaje;
        if (d->booNumerico())
            return Numero;
        return Texto;
    }
    return Texto;
}

QString NucleoLista::ValidarTipo(const QString& campo, const QString& valor) const
{
    switch (booTipo(campo)) {
    case Fecha:
        return QLatin1Char('#') + valor + QLatin1Char('#');
    case Numero:
    case Importe:
    case Porcentaje:
        // A percentage is a number like the others: written bare.
        return valor;
    default:
        return dao::quoteText(valor);
    }
}

std::int32_t NucleoLista::lngAlinearColumna(const QString& letra)
{
    // The comparison is exact, so a lower-case "i" or an empty text falls through to 2.
    if (letra == QLatin1String("I"))
        return 0;
    if (letra == QLatin1String("D"))
        return 1;
    return 2;
}

bool NucleoLista::booHayRegistros() const { return m_rs && m_rs->recordCount() > 0; }

std::int32_t NucleoLista::lngNumRegistros() const { return booHayRegistros() ? m_rs->recordCount() : 0; }

void NucleoLista::CargarDatos(bool actualizarConsulta, bool actualizarContador)
{
    platform::setBusyPointer(true);
    if (m_vista)
        m_vista->CargarConfiguracion(FicheroINI);
    // Without a new query the page is copied again from the recordset already open; the counter,
    // the current row and its neighbours are not touched.
    if (!actualizarConsulta) {
        CargarElementos();
        platform::setBusyPointer(false);
        return;
    }
    // A blank select is built once and kept in strSQLSelect, so later loads reuse it. Columns
    // follow the definitions' order, which lets claseColumna find a column's type by its position.
    // Fields A and B of table T give "Select T.A,T.B from T", the last comma being cut by chop.
    if (booVacio(strSQLSelect)) {
        QString select = QStringLiteral("Select ") + strSQLSelect;
        QStringList tablas;
        for (const ControlListaPtr& d : m_definicion) {
            select += d->strTabla + QLatin1Char('.') + d->strOrigenDato + QLatin1Char(',');
            // Each table once, by its exact name.
            if (!tablas.contains(d->strTabla))
                tablas.append(d->strTabla);
        }
        select.chop(1);
        strSQLSelect = select + QStringLiteral(" from ") + tablas.join(QLatin1Char(','));
    }
    m_consulta = booVacio(strSQLWhere) ? strSQLSelect : strSQLSelect + QStringLiteral(" where ") + strSQLWhere;
    // The order: the stored one when the list has its INI file, else the one in memory.
    const kv::CollectionPtr orden = booHayFicheroINI() ? Orden() : m_colOrden;
    if (orden) {
        const QString textoOrden = strTextoOrden(orden);
        if (!textoOrden.isEmpty())
            m_consulta += QStringLiteral(" order by ") + textoOrden;
    }
    try {
        // Checked inside the try so that a missing definition or a closed database takes the same
        // reporting path as a statement that fails.
        if (!m_hayDefinicion || !BDWrite || !BDWrite->isOpen())
            throw vb::Error(vb::errObjectNotSet);
        // m_rs is assigned after openRecordset has returned, so a throw leaves the previous
        // recordset in place for the handler below.
        m_rs = BDWrite->openRecordset(m_consulta);
    } catch (...) {
        platform::setBusyPointer(false);
        const vb::Error e = vb::toError(std::current_exception());
        // A database that is absent or closed counts as in use, like the three locking errors; any
        // other number is put down to the query.
        const CausaFallo causa = !BDWrite || !BDWrite->isOpen() || e.number() == dao::errLocked
                || e.number() == dao::errHeldExclusively || e.number() == dao::errFileInUse
            ? CausaFallo::BaseDatosEnUso
            : CausaFallo::Consulta;
        if (ErrorCargarDatos)
            ErrorCargarDatos(e, causa);
        else
            informar("CargarDatos");
        // The rows of the last load that worked stay on show as they were, with their page and
        // their selected row: the user goes on with them until a load works again.
        if (m_rs)
            return;
    }
    // A failed first load also arrives here: with no recordset there are no rows, so the list is
    // switched off and cleared.
    if (booHayRegistros()) {
        m_activa = true;
        const std::int32_t porPagina = lngFilasPorPagina();
        const std::int32_t total = m_rs->recordCount();
        // Up to two rows beyond a page are still shown as one page. With 10 rows per page, 12 rows
        // make a single page and 13 make two. RellenarLista and SeleccionarFilaLista apply the
        // same margin and must change with this one.
        if (total <= porPagina + 2) {
            m_barraPaginas = false;
            m_numPaginas = 1;
            m_paginaActual = 1;
            m_textoPagina = QStringLiteral("1 / 1");
        } else {
            const bool estabaOculta = !m_barraPaginas;
            // Has to be set before the calls below, since ActualizarContadorPaginas ignores a page
            // above m_numPaginas. With 10 per page, 23 rows give 2 + 1 = 3 pages and 20 give 2.
            m_numPaginas = total / porPagina + (total % porPagina != 0 ? 1 : 0);
            // The list goes back to page 1 when the caller asks, when the bar was hidden, or when
            // no page was set yet; otherwise the user's page is kept.
            if (actualizarContador || estabaOculta || m_paginaActual < 1)
                ActualizarContadorPaginas(1);
            // A page kept from an earlier load that the rows no longer reach: the last one.
            if (m_paginaActual > m_numPaginas)
                ActualizarContadorPaginas(m_numPaginas);
            // Repeated even when the page has not changed, because the total in the box text may
            // have.
            ActualizarContadorPaginas(m_paginaActual);
            m_barraPaginas = true;
        }
        CargarElementos();
        // Row 0 means no current row yet, so the first load makes the first row current; a later
        // load keeps the number it finds.
        if (lngFilaActual == 0)
            lngFilaActual = 1;
        RellenarElemento(lngFilaActual);
    } else {
        m_activa = false;
        m_pagina.clear();
        if (m_vista)
            m_vista->Clear();
    }
    platform::setBusyPointer(false);
}

void NucleoLista::CargarElementos()
{
    try {
        if (!m_rs)
            throw vb::Error(vb::errObjectNotSet);
        m_rs->moveFirst();
        // The page's first row, as a position from 0: page 3 with 10 rows per page starts at 20.
        // The record count caps it when the page lies beyond the rows.
        if (m_paginaActual > 0)
            m_rs->setAbsolutePosition(
                std::min(m_rs->recordCount(), (m_paginaActual - 1) * lngFilasPorPagina()));
    } catch (...) {
        platform::setBusyPointer(false);
        informar("CargarElementos");
        return;
    }
    RellenarLista();
}

// ---- Pages ---------------------------------------------------------------------------------------

std::int32_t NucleoLista::lngFilasPorPagina() const
{
    if (FilasPagina != 0)
        return FilasPagina;
    // Columns wider than the list cost 250 of its height before it is divided into rows of 225. A
    // height of 1700 gives 7 rows, or 1450 / 225 = 6 with the deduction.
    const std::int32_t filas = lngAnchoLista < m_anchoTotal ? (lngAlturaInicialLista - 250) / 225
                                                            : lngAlturaInicialLista / 225;
    // At least one row, since the page calculations divide by this number.
    return std::max<std::int32_t>(filas, 1);
}

std::int32_t NucleoLista::claseColumna(int posicion) const
{
    // Positions count from 1. A query column beyond the definitions, possible when the host
    // supplies its own select, is treated as text.
    if (posicion < 1 || posicion > m_definicion.size())
        return Texto;
    return booTipo(m_definicion.at(posicion - 1)->strOrigenDato);
}

kv::CollectionPtr NucleoLista::colDatos(std::int32_t posicion)
{
    auto fila = kv::Collection::create();
    for (int i = 0; i < m_rs->fieldCount(); ++i) {
        const kv::Variant& v = m_rs->value(i);
        // The value shown is a copy made for display: amounts and percentages become formatted
        // text, a null in either becomes the number 0, and any other null an empty text. The
        // recordset keeps its own values.
        const bool nulo = v.type() == kv::VarType::Null || v.type() == kv::VarType::Empty;
        kv::Variant mostrado = v;
        switch (claseColumna(i + 1)) {
        case Importe:
            mostrado = nulo ? kv::Variant(std::int32_t(0)) : kv::Variant(formatoImporte(v, 2));
            break;
        case Porcentaje: {
            const QString tipo = m_definicion.at(i)->strTipoDato;
            // The last character of the type gives the number of decimals: a type ending in 3
            // shows three, and one not ending in a digit shows none, because toInt answers 0.
            const int decimales = tipo.right(1).toInt();
            mostrado = nulo ? kv::Variant(std::int32_t(0)) : kv::Variant(formatoImporte(v, decimales));
            break;
        }
        default:
            if (nulo)
                mostrado = QString();
            break;
        }
        fila->add(mostrado, m_rs->fieldName(i));
    }
    // The row's number in the whole query travels with it, so that a click can be traced back by
    // lngBuscarClave.
    fila->add(posicion, kClave);
    // The page and the caller share this collection. What BeforeShow changes inside the row
    // therefore shows in m_pagina too, while a different collection put in its place reaches the
    // view alone.
    m_pagina.append(fila);
    return fila;
}

void NucleoLista::RellenarLista()
{
    m_pagina.clear();
    if (m_vista)
        m_vista->Clear();
    const std::int32_t porPagina = lngFilasPorPagina();
    // A single-page list takes the two extra rows that CargarDatos allowed for.
    const std::int32_t n = m_rs->recordCount() <= porPagina + 2 ? porPagina + 2 : porPagina;
    for (std::int32_t i = 1; i <= n && !m_rs->eof(); ++i) {
        // One try per row, with moveNext outside it: a row that fails is reported and the loop
        // goes on to the next instead of stopping or repeating it.
        try {
            kv::CollectionPtr fila = colDatos(m_rs->absolutePosition() + 1);
            // Each row starts without a mark: a mark is the host's word on that row alone.
            QString marca;
            if (BeforeShow)
                BeforeShow(fila, marca);
            // A row that the host emptied or set to null is not shown, yet it uses up its place:
            // the page is not topped up with a later row.
            if (fila && fila->count() > 0 && m_vista) {
                const QString icono = marca == QLatin1String("*") ? QStringLiteral("MARCA_NIF")
                    : marca == QLatin1String("@")                 ? QStringLiteral("MARCA_ERR")
                                                                  : QString();
                // The host may have removed the key; the view then gets 0 as the row number.
                const std::int32_t numero = fila->contains(kClave) ? fila->item(kClave).toLong() : 0;
                m_vista->AgregarFila(*fila, icono, numero);
            }
        } catch (...) {
            informar("RellenarLista");
        }
        m_rs->moveNext();
    }
}

void NucleoLista::ActualizarContadorPaginas(std::int32_t pagina)
{
    // A page outside the range changes nothing, so the buttons need no check of their own:
    // "previous" on page 1 asks for page 0, is ignored, and page 1 is loaded again.
    if (pagina <= 0 || pagina > m_numPaginas)
        return;
    m_paginaActual = pagina;
    m_textoPagina = QString::number(pagina) + QStringLiteral(" / ") + QString::number(m_numPaginas);
}

void NucleoLista::cmdPrimero_Click()
{
    ActualizarContadorPaginas(1);
    CargarElementos();
}

void NucleoLista::cmdAnterior_Click()
{
    ActualizarContadorPaginas(m_paginaActual - 1);
    CargarElementos();
}

void NucleoLista::cmdSiguiente_Click()
{
    ActualizarContadorPaginas(m_paginaActual + 1);
    CargarElementos();
}

void NucleoLista::cmdUltimo_Click()
{
    ActualizarContadorPaginas(m_numPaginas);
    CargarElementos();
}

void NucleoLista::IrAPagina(const QString& textoCaja)
{
    // Of "3 / 10" the part before the slash is read, giving 3; text without a slash is read whole.
    const int barra = static_cast<int>(textoCaja.indexOf(QLatin1Char('/')));
    const QString numero = barra < 0 ? textoCaja : textoCaja.left(barra);
    std::int32_t n = 0;
    try {
        n = vb::CLng(vb::Val(numero));
    } catch (const vb::Error&) {
        // A number too large for a Long leaves the page as it is.
        return;
    }
    if (n <= 0)
        return;
    ActualizarContadorPaginas(n < m_numPaginas ? n : m_numPaginas);
    CargarElementos();
}

bool NucleoLista::booTeclaPaginaAdmitida(const QString& textoCaja, QChar tecla)
{
    // Code 8 is the backspace, let through so the user can correct the text. One slash is
    // admitted, as in the text the control itself writes.
    if (tecla.unicode() == 8 || (tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9')))
        return true;
    return tecla == QLatin1Char('/') && !textoCaja.contains(QLatin1Char('/'));
}

// ---- Current row and positioning -----------------------------------------------------------------

bool NucleoLista::booCargarElemento(kv::CollectionPtr& elemento, std::int32_t fila)
{
    // A row before the first or after the last gives a null collection and still answers true. The
    // first row thus has no previous element and the last no next one, and RellenarElemento
    // carries on to the selected row.
    if (fila <= 0 || !m_rs || fila > m_rs->recordCount()) {
        elemento.reset();
        return true;
    }
    try {
        m_rs->setAbsolutePosition(fila - 1);
        for (int i = 0; i < m_rs->fieldCount(); ++i) {
            const kv::Variant& v = m_rs->value(i);
            // Values are stored under the name as the definition spells it, where the page rows of
            // colDatos use the recordset's field name.
            const QString clave = i < m_definicion.size() ? m_definicion.at(i)->strOrigenDato : m_rs->fieldName(i);
            kv::Variant valor = v;
            // A null becomes an empty text in text and date columns and "0" in the others. Values
            // are otherwise raw, without the formatting of the page.
            if (v.type() == kv::VarType::Null || v.type() == kv::VarType::Empty) {
                const std::int32_t clase = claseColumna(i + 1);
                valor = clase == Texto || clase == Fecha ? QString() : QStringLiteral("0");
            }
            elemento->add(valor, clave);
        }
    } catch (...) {
        // Any other failure leaves the collection as far as it got.
    }
    return true;
}

void NucleoLista::RellenarElemento(std::int32_t fila)
{
    colElementoAnterior = kv::Collection::create();
    colElementoSeleccionado = kv::Collection::create();
    colElementoSiguiente = kv::Collection::create();
    // With row 0 the three collections stay empty but not null, and ItemSelChange is raised all
    // the same, so the host learns that nothing is selected.
    if (fila > 0 && booCargarElemento(colElementoAnterior, fila - 1) && booCargarElemento(colElementoSiguiente, fila + 1))
        booCargarElemento(colElementoSeleccionado, fila);
    if (ItemSelChange)
        ItemSelChange();
}

void NucleoLista::SeleccionarFilaLista(std::int32_t fila)
{
    // The row is split into a page and a place on it. With 10 per page, row 23 gives page 3, place
    // 3; row 20 has remainder 0 and is place 10 of page 2. A list of 12 rows uses 12 as the
    // divisor, so row 12 stays on page 1.
    std::int32_t k = lngFilasPorPagina();
    if (m_rs && m_rs->recordCount() <= k + 2)
        k += 2;
    std::int32_t pagina = fila / k;
    const std::int32_t resto = fila % k;
    if (resto != 0)
        ++pagina;
    // The page is loaded before the view is told to select, because the place refers to the rows
    // the view holds at that moment.
    if (pagina != m_paginaActual) {
        ActualizarContadorPaginas(pagina);
        CargarElementos();
    }
    if (m_vista)
        m_vista->SeleccionarElemento(resto == 0 ? k : resto);
}

void NucleoLista::InicializarColeccionSeleccion(kv::Collection& seleccion) const
{
    // The key field names go in as values without a key of their own.
    for (const QString& clave : colClaves)
        seleccion.add(clave);
}

void NucleoLista::ModificarCampoElementoSel(kv::Collection& seleccion, const QString& clave, const QString& valor)
{
    // The old entry goes first because a key can be stored once; the new value then stands at the
    // end of the collection.
    if (seleccion.contains(clave))
        seleccion.remove(clave);
    seleccion.add(valor, clave);
}

void NucleoLista::Posicionar(const kv::CollectionPtr& valores)
{
    // The first source that holds anything wins: the values given, then the selected row, then the
    // next, then the previous.
    kv::CollectionPtr v;
    if (valores && valores->count() > 0)
        v = valores;
    else if (colElementoSeleccionado && colElementoSeleccionado->count() > 0)
        v = colElementoSeleccionado;
    else if (colElementoSiguiente && colElementoSiguiente->count() > 0)
        v = colElementoSiguiente;
    else if (colElementoAnterior && colElementoAnterior->count() > 0)
        v = colElementoAnterior;
    if (!v || !booHayRegistros() || colClaves.isEmpty())
        return;
    QList<QPair<QString, QString>> condicion;
    for (const QString& campo : colClaves) {
        try {
            const kv::Variant& valor = v->item(campo);
            // Null keys are left out of the search, and a key field missing from the collection is
            // reported while the remaining ones are still used.
            if (valor.type() != kv::VarType::Null)
                condicion.append({ campo, vb::CStr(valor) });
        } catch (...) {
            informar("Posicionar");
        }
    }
    BuscarPosicion(condicion);
    // When no row matches, lngFilaActual has not moved, so the row that was current is selected
    // again.
    SeleccionarFilaLista(lngFilaActual);
    RellenarElemento(lngFilaActual);
}

// The first row whose key fields hold the values: texts and dates compare without regard to
// case, numbers by value.
void NucleoLista::BuscarPosicion(const QList<QPair<QString, QString>>& condicion)
{
    if (!booHayRegistros())
        return;
    QList<int> posiciones;
    // Field positions are looked up once, before the scan. A negative one marks a field the query
    // does not have, and then no row matches.
    for (const auto& [campo, valor] : condicion)
        posiciones.append(m_rs->fieldIndex(campo));
    for (int fila = 0; fila < m_rs->recordCount(); ++fila) {
        m_rs->setAbsolutePosition(fila);
        bool coincide = true;
        for (int c = 0; c < condicion.size() && coincide; ++c) {
            if (posiciones.at(c) < 0) {
                coincide = false;
                break;
            }
            const kv::Variant& v = m_rs->value(posiciones.at(c));
            // A null in the row is never equal to a value sought, not even to an empty text.
            if (v.type() == kv::VarType::Null) {
                coincide = false;
                break;
            }
            const QString& buscado = condicion.at(c).second;
            const std::int32_t clase = booTipo(condicion.at(c).first);
            // Numbers are compared after turning commas into points, within a tolerance of 1e-9,
            // so "12,5" finds 12.5 and "7.00" finds 7.
            if (clase == Texto || clase == Fecha)
                coincide = vb::CStr(v).compare(buscado, Qt::CaseInsensitive) == 0;
            else
                coincide = std::abs(vb::Val(vb::CStr(v).replace(QLatin1Char(','), QLatin1Char('.')))
                                    - vb::Val(QString(buscado).replace(QLatin1Char(','), QLatin1Char('.'))))
                    < 1e-9;
        }
        if (coincide) {
            lngFilaActual = fila + 1;
            // The scan has moved the shared cursor, so the page is loaded anew. It is still the
            // page that was on show; SeleccionarFilaLista turns to the row's own page afterwards.
            CargarElementos();
            return;
        }
    }
}

std::int32_t NucleoLista::lngBuscarClave(std::int32_t fila) const
{
    // Looks through the loaded page alone, so a row of another page, or one whose key the host
    // removed, gives 0.
    for (const kv::CollectionPtr& f : m_pagina)
        if (f && f->contains(kClave) && f->item(kClave).toLong() == fila)
            return fila;
    return 0;
}

void NucleoLista::FilaPulsada(std::int32_t fila)
{
    // When the row is not found the current row becomes 0, and RellenarElemento then leaves empty
    // collections.
    lngFilaActual = lngBuscarClave(fila);
    RellenarElemento(lngFilaActual);
}

kv::CollectionPtr NucleoLista::colLeerRegistros(const dao::RecordsetPtr& rs, std::int32_t maximo)
{
    if (!rs || rs->recordCount() == 0)
        return nullptr;
    auto resultado = kv::Collection::create();
    try {
        rs->moveFirst();
        std::int32_t leidas = 0;
        // A negative maximum reads to the end; a maximum of 0 gives an empty collection, not null.
        while ((maximo < 0 || leidas < maximo) && !rs->eof()) {
            auto fila = kv::Collection::create();
            for (int i = 0; i < rs->fieldCount(); ++i)
                fila->add(rs->value(i), rs->fieldName(i));
            fila->add(std::int32_t(rs->absolutePosition() + 1), kClave);
            resultado->add(fila);
            ++leidas;
            rs->moveNext();
        }
    } catch (...) {
        // Rows already read are dropped, so a caller gets a complete result or null, not a part
        // that looks whole.
        return nullptr;
    }
    return resultado;
}

} // namespace listctl
