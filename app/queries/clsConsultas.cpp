// The query engine's set-up, its SQL and the load of the result list with its totals.
#include "clsConsultas.h"

#include "AnchoColumnas.h"
#include "B_Utilidades_Comun.h"
#include "Controles.h"
#include "FCC.h"
#include "F_MENSAJES.h"
#include "KUN_BAS.h"
#include "KUN_FOR.h"
#include "ListView.h"
#include "TERCIO_MAIN.h"
#include "clsInterfazAlmacDAO36.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QVarLengthArray>
#include <climits>

namespace tercio {

namespace {

// Positions of the definition rows (read by position).
enum Seleccion { selNombreBD = 1, selDescripcion, selTipoDatoBD, selIndice, selEspecial, selOperador };
// The order must match the SELECT lists in booInicializar, column by column. Collections count
// from 1, so the first value is 1; a column added in the middle of a SELECT has to be added at the
// same place here.
enum Salida {
    salNombreBD = 1,
    salDesCas,
    salDesCasAbr,
    salDesEus,
    salDesEusAbr,
    salAlineacion,
    salLongitud,
    salTipoDato,
    salAnchuraPan,
    salAnchuraImp,
    salTotalizar,
    salInvisible,
    salOrden
};

// Key of the extra item booInicializar adds to each output record: the field's column number in
// the list, or 0 for an invisible field.
const QString kColLis = QStringLiteral("COL_LIS");

// How many different amounts or numbers of a column the list load keeps the text of.
constexpr qsizetype kTextosGuardados = 512;

// Reads a definition value by its enum position.
QString txt(const kv::Collection& r, int p) { return r.item(p).toString(); }
// The flag columns of the definitions count as set when they hold any non-blank text, whatever it
// says; "0" sets a flag just as "S" does.
bool lleno(const kv::Collection& r, int p) { return !vb::Trim(txt(r, p)).isEmpty(); }

// A text literal with its apostrophes doubled.
QString literal(const QString& t)
{
    // The doubling keeps an apostrophe in the text from ending the literal: O'Neill becomes
    // 'O''Neill'.
    QString s = t;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// The number a text begins with (blanks skipped, optional sign, digits, "." and fraction),
// written in decimal notation; "0" when it has no digits.
QString strNumeroInicial(const QString& t)
{
    // Blanks are dropped everywhere, not just at the front, so "1 234" reads as 1234. Traced
    // example: "-007.50abc" gives the sign "-", the whole part "007" cut to "7" and the fraction
    // "50" cut to "5", so the result is "-7.5".
    QString sin;
    for (QChar c : t)
        if (c != QLatin1Char(' '))
            sin += c;
    int i = 0;
    QString signo;
    if (i < sin.size() && (sin[i] == QLatin1Char('-') || sin[i] == QLatin1Char('+')))
        signo = sin[i++] == QLatin1Char('-') ? QStringLiteral("-") : QString();
    QString entero, fraccion;
    // isDigit also accepts digits of other scripts; the test below 128 keeps to 0-9, the ones SQL
    // reads as a number.
    while (i < sin.size() && sin[i].isDigit() && sin[i].unicode() < 128)
        entero += sin[i++];
    if (i < sin.size() && sin[i] == QLatin1Char('.')) {
        ++i;
        while (i < sin.size() && sin[i].isDigit() && sin[i].unicode() < 128)
            fraccion += sin[i++];
    }
    // One digit always stays, so "000" becomes "0" and not an empty text.
    while (entero.size() > 1 && entero.startsWith(QLatin1Char('0')))
        entero.remove(0, 1);
    while (fraccion.endsWith(QLatin1Char('0')))
        fraccion.chop(1);
    // A text that starts with the point still gets a whole part: ".5" gives "0.5".
    if (entero.isEmpty())
        entero = QStringLiteral("0");
    // Zero is returned without its sign: "-0.00" gives "0".
    if (entero == QLatin1String("0") && fraccion.isEmpty())
        return QStringLiteral("0");
    return signo + entero + (fraccion.isEmpty() ? QString() : QLatin1Char('.') + fraccion);
}

// An amount in the stored form with exactly the decimals ("0.00" for zero).
QString strImporteSQL(kv::Currency c, int decimales)
{
    // An empty text from the formatter would leave the SQL condition without a value, so a zero is
    // written out: "0.00" for two decimals, "0.0000" for four.
    const QString t = fcc::strCurrencyMEM_BAS(c, decimales);
    return t.isEmpty() ? QStringLiteral("0.") + QString(decimales, QLatin1Char('0')) : t;
}

// The text of a field value as the runtime would give it ("" for Null).
QString textoCampo(const kv::Variant& v)
{
    // Null and Empty are tested first, so dao::textOf is called with real values only.
    return v.isNull() || v.type() == kv::VarType::Empty ? QString() : dao::textOf(v);
}

// The amount of a field value kept to two decimals, rounded half away from zero, as the stored
// text read in mode "E" gives it; numbers are taken as they are, texts go through the reader.
kv::Currency curImporteCampo(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Null:
    case kv::VarType::Empty:
        return kv::Currency();
    case kv::VarType::Currency:
    case kv::VarType::Integer:
    case kv::VarType::Long: {
        // Amounts are counted in ten-thousandths. The value is widened to 64 bits before the
        // multiplication, which would overflow 32 bits from 214749 on.
        const std::int64_t r
            = v.type() == kv::VarType::Currency ? v.toCurrency().raw() : std::int64_t(v.toLong()) * 10000;
        // Integer division cuts towards zero, so half a cent is first added away from zero. 12.345
        // is 123450; plus 50 and divided by 100 it gives 1235 cents, 12.35. -12.345 gives -12.35
        // in the same way, and 12.3449 gives 12.34.
        const std::int64_t centimos = (r >= 0 ? r + 50 : r - 50) / 100;
        return kv::Currency::fromRaw(centimos * 100);
    }
    default:
        return kun::curBAS_VAL(textoCampo(v), QStringLiteral("E"));
    }
}

QString textoFecha(const kv::Variant& v)
{
    if (v.isNull() || v.type() == kv::VarType::Empty)
        return QString();
    if (v.type() == kv::VarType::Date)
        return v.toDate().date().toString(QStringLiteral("dd/MM/yyyy"));
    // A date stored as text is tried in three formats on its first ten characters, so a time after
    // it does no harm: "2010-03-05 00:00:00" gives "05/03/2010". A text that fits none is shown as
    // it is.
    const QString t = vb::Trim(v.toString());
    for (const char* f : { "yyyy-MM-dd", "dd/MM/yyyy", "yyyy/MM/dd" }) {
        const QDate d = QDate::fromString(t.left(10), QLatin1String(f));
        if (d.isValid())
            return d.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return t;
}

// The storage interface over one of the engine's connections, which it leaves open (an interface
// closes the connection it holds when it goes).
struct Almacen {
    explicit Almacen(const dao::DatabasePtr& db) { interfaz.setDtb(db); }
    // A destructor's body runs before its members are destroyed, so the interface no longer holds
    // the connection when it goes, and the engine can go on using it.
    ~Almacen() { interfaz.setDtb(nullptr); }
    gbd::clsInterfazAlmacDAO36 interfaz;
};

// Returns null when the window has no such control or it is not a widget; the callers test for
// this before using the result.
QWidget* control(QWidget* p_Form, const char* nombre, int indice)
{
    return qobject_cast<QWidget*>(roza::ObtenerControl(p_Form, QLatin1String(nombre), indice));
}

} // namespace

void ColorFondoLista(kvw::ListView* p_objListView, std::int32_t p_lngColor)
{
    // Changes the background role alone, on a copy of the list's palette, so the other colours
    // stay as they were.
    QPalette p = p_objListView->palette();
    p.setColor(QPalette::Base, kvw::colorFromRuntime(p_lngColor));
    p_objListView->setPalette(p);
    p_objListView->viewport()->update();
}

// Packs the colour with red in the lowest byte, then green, then blue: red 1, green 2 and blue 3
// give 1 + 512 + 196608 = 197121.
std::int32_t lngColorFondoLista(const kvw::ListView* p_objListView)
{
    const QColor c = p_objListView->palette().color(QPalette::Base);
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

clsConsultas::clsConsultas() = default;

// Each connection has its own try, so an error closing the first does not keep the second open. An
// exception that left a destructor would end the program.
clsConsultas::~clsConsultas()
{
    try {
        if (DtbEscritura)
            DtbEscritura->close();
    } catch (...) {
    }
    try {
        if (DtbLectura)
            DtbLectura->close();
    } catch (...) {
    }
}

// ---- Set-up -------------------------------------------------------------------------------------

bool clsConsultas::booInicializar(QWidget* p_Form, kvw::ListView* p_objListView)
{
    // Reads the window's field definitions, checks them against the query and the boxes, and
    // builds the list's columns. The connections, strConsultaDatos, strIdioma and StrFicheroINI
    // must be set before. After a failure the steps guarded by t.ok() are passed over and the
    // result is false.
    vb::Trap t(QStringLiteral("Inicializar"));
    const QString nombre = p_Form ? p_Form->objectName() : QString();
    t.step([&] {
        m_intAltoInicial = m_intAltoAnterior = p_Form->height();
        m_intAnchoInicial = m_intAnchoAnterior = p_Form->width();
    });
    // The definitions come from the read database, while the query they describe is checked and
    // run on the write database.
    Almacen almacen(DtbLectura);
    gbd::clsInterfazAlmacDAO36& lectura = almacen.interfaz;
    t.step([&] {
        colCamposSeleccion->clear();
        (void)lectura.booRecuperarDatosSQL(
            QStringLiteral("SELECT NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL, OPERADOR FROM "
                           "CONSULTA_CAMPOS_SELECCION WHERE NOMBRE_PANTALLA = ")
                + literal(nombre),
            *colCamposSeleccion, true);
    });
    if (t.ok())
        t.step([&] {
            // Moves the records one by one into a collection keyed by box index: a field with
            // INDICE 7 ends under "K_7". GenerarConsulta depends on these keys to go from a box to
            // its field.
            auto nueva = kv::Collection::create();
            while (colCamposSeleccion->count() > 0) {
                const kv::CollectionPtr r = colCamposSeleccion->collection(1);
                const auto indice = static_cast<std::int16_t>(vb::CLng(vb::Val(txt(*r, selIndice))));
                nueva->add(r, QStringLiteral("K_") + QString::number(indice));
                colCamposSeleccion->remove(1);
            }
            colCamposSeleccion = nueva;
        });
    if (t.ok())
        t.step([&] {
            // The order by ORDEN fixes each field's position, which the later code shares: the
            // SELECT list, the "K_" keys of the totals and the list's columns all follow it.
            colCamposSalida->clear();
            (void)lectura.booRecuperarDatosSQL(
                QStringLiteral("SELECT NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR, ALINEACION, LONGITUD, "
                               "TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP, TOTALIZAR, INVISIBLE, ORDEN FROM "
                               "CONSULTA_CAMPOS_SALIDA WHERE NOMBRE_PANTALLA = ")
                    + literal(nombre) + QStringLiteral(" ORDER BY ORDEN"),
                *colCamposSalida, false);
        });
    if (t.ok())
        t.step([&] {
            // Numbers the visible fields. With three fields of which the second is invisible, the
            // records get 1, 0 and 2.
            int contador = 1;
            for (const kv::Variant& v : *colCamposSalida) {
                const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
                r->add(lleno(*r, salInvisible) ? 0 : contador++, kColLis);
            }
        });
    if (t.ok())
        t.step([&] {
            // Read through Qt's property system, because the engine knows the window just as a
            // QWidget. A window without the property gives false, and its special boxes are
            // hidden.
            if (p_Form->property("booDesarrollo").toBool())
                return;
            for (const kv::Variant& v : *colCamposSeleccion) {
                const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
                if (!lleno(*r, selEspecial))
                    continue;
                // Hiding does not take the box out of the search: GenerarConsulta looks at a box's
                // name, index and text, and not at its visibility.
                if (auto* caja = control(p_Form, "Txt", static_cast<int>(vb::Val(txt(*r, selIndice)))))
                    caja->setVisible(false);
            }
        });
    // Runs once both definitions are read. A false result marks the trap as failed, so the list's
    // columns are not built and the window is told of it.
    if (t.ok() && !booComprobarCampos(p_Form))
        t.fail();
    // These two steps run even after a failure. They fill the sortable columns and the stored
    // order, which strOrdenSQL later matches with each other.
    t.step([&] { ObtenerCamposOrdenarPor(); });
    t.step([&] { LeerOrdenINI(nombre); });
    if (t.ok())
        ConfigurarListView(p_Form, p_objListView);
    return t.ok();
}

// Checks that the query exists, that it has each defined field, and that each selection field has
// its box. The first missing query field ends the check; missing boxes are reported one by one, so
// the user sees them all. An exception counts as a failed check.
bool clsConsultas::booComprobarCampos(QWidget* p_Form)
{
    bool ok = true;
    try {
        if (!kun::booExisteConsulta(DtbEscritura, strConsultaDatos))
            return false;
        for (const kv::Variant& v : *colCamposSeleccion)
            if (!booExisteCampoConsulta(
                    DtbEscritura, strConsultaDatos, txt(*v.toObjectAs<kv::Collection>(), selNombreBD))) {
                platform::MsgBox(QStringLiteral("Error en la definición de los Campos de Selección o de Acceso a la "
                                                "Base de Datos"),
                    platform::vbExclamation, QStringLiteral("Comprobar Campos"));
                return false;
            }
        for (const kv::Variant& v : *colCamposSalida)
            if (!booExisteCampoConsulta(
                    DtbEscritura, strConsultaDatos, txt(*v.toObjectAs<kv::Collection>(), salNombreBD))) {
                platform::MsgBox(QStringLiteral("Error en la definición de los Campos de Salida o de Acceso a la Base "
                                                "de Datos"),
                    platform::vbExclamation, QStringLiteral("Comprobar Campos"));
                return false;
            }
        const QList<QObject*> controles = roza::ControlesVentana(p_Form);
        for (const kv::Variant& v : *colCamposSeleccion) {
            const QString indice = vb::Trim(txt(*v.toObjectAs<kv::Collection>(), selIndice));
            // The same conversion that built the "K_" keys, so the number checked here is the one
            // used to look the field up.
            const int n = static_cast<std::int16_t>(vb::CLng(vb::Val(indice)));
            bool hallado = false;
            for (QObject* c : controles)
                if (vb::UCase(roza::strNombreControl(c)) == QLatin1String("TXT") && roza::intIndiceControl(c) == n) {
                    hallado = true;
                    break;
                }
            if (!hallado) {
                ok = false;
                platform::MsgBox(QStringLiteral("No existe el TextBox de índice ") + indice, platform::vbExclamation,
                    QStringLiteral("Comprobar Campos"));
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return ok;
}

void clsConsultas::ConfigurarListView(QWidget* p_Form, kvw::ListView* p_objListView)
{
    vb::Trap t(QStringLiteral("Configurar List View"));
    t.step([&] {
        p_objListView->setSelectionMode(QAbstractItemView::SingleSelection);
        p_objListView->setSelectionBehavior(QAbstractItemView::SelectRows);
        p_objListView->setGridLines(true);
        p_objListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Old columns are removed first, so setting up the list again does not add them twice.
        p_objListView->clearColumnHeaders();
    });
    t.step([&] {
        // Counts the invisible fields too. The i == 1 test below therefore means the first field
        // of the definition, which keeps alignment 0 whatever ALINEACION says; for the others "D"
        // gives 1, "C" gives 2 and anything else 0.
        int i = 0;
        for (const kv::Variant& v : *colCamposSalida) {
            ++i;
            const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
            if (lleno(*r, salInvisible))
                continue;
            const QString titulo = strIdioma == QLatin1String("E") ? txt(*r, salDesEus) : txt(*r, salDesCas);
            const int col = p_objListView->addColumnHeader(QString(), titulo);
            const QString al = vb::UCase(vb::Trim(txt(*r, salAlineacion)));
            p_objListView->setHeaderAlignment(col,
                i == 1                         ? 0
                    : al == QLatin1String("D") ? 1
                    : al == QLatin1String("C") ? 2
                                               : 0);
            const QString ancho = vb::Trim(txt(*r, salAnchuraPan));
            // Without a stored width the column is as wide as its title plus 12 pixels. A stored
            // width is in twips and is converted for the window.
            const int px = ancho.isEmpty()
                ? p_Form->fontMetrics().horizontalAdvance(vb::Trim(titulo)) + 12
                : roza::intTwipsAPixeles(static_cast<std::int16_t>(vb::CLng(vb::Val(ancho))), p_Form);
            p_objListView->setColumnWidth(col, px);
        }
        // No heading is cut by the width its field was given.
        kvw::AmpliarColumnasAlTitulo(*p_objListView->header());
    });
}

// The query's first column gives the entries and its second the auxiliary values. Both are added
// row by row, so entry n of the combo belongs to item n + 1 of the collection, as long as both
// were empty before the call.
bool clsConsultas::booCargarCombo(
    QComboBox* p_objComboBox, const QString& p_strSQL, kv::Collection* p_colValoresAuxiliares)
{
    vb::Trap t(QStringLiteral("Cargar Combo"));
    auto filas = kv::Collection::create();
    t.step([&] {
        Almacen escritura(DtbEscritura);
        if (!escritura.interfaz.booRecuperarDatosSQL(p_strSQL, *filas, false))
            throw vb::Error(vb::errInvalidCall);
    });
    t.step([&] {
        // Adding the first item to an empty combo makes it current and would send a signal before
        // the auxiliary values are there. The blocker ends with this step, so the signal emitted
        // in the next one gets through.
        QSignalBlocker bloqueo(p_objComboBox);
        for (const kv::Variant& v : *filas) {
            const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
            p_objComboBox->addItem(r->item(1).toString());
            // A query with a single column adds an empty text, which keeps the two lists in step.
            if (p_colValoresAuxiliares)
                p_colValoresAuxiliares->add(r->count() >= 2 ? r->item(2) : kv::Variant(QString()));
        }
    });
    t.step([&] {
        // With no entries there is nothing to select: the error ends the step, activated is not
        // sent and the method returns false.
        if (p_objComboBox->count() == 0)
            throw vb::Error(380, QStringLiteral("Valor de propiedad no válido"));
        // Entry 0 may already be current from the filling. Going through -1 makes the selection a
        // real change.
        p_objComboBox->setCurrentIndex(-1);
        p_objComboBox->setCurrentIndex(0);
        // The runtime's list index change raises the combo's click.
        Q_EMIT p_objComboBox->activated(0);
    });
    return t.ok();
}

// ---- Lookups ------------------------------------------------------------------------------------

void clsConsultas::ObtenerCamposOrdenarPor()
{
    // Offers the visible fields for sorting, titled in the window's language. It must run after
    // the output definitions are loaded; strOrdenSQL accepts no field that is missing from this
    // collection.
    m_colCamposOrdenarPor->clear();
    for (const kv::Variant& v : *colCamposSalida) {
        const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
        if (lleno(*r, salInvisible))
            continue;
        auto campo = kv::Collection::create();
        campo->add(txt(*r, salNombreBD), QStringLiteral("CAMPO"));
        campo->add(
            strIdioma == QLatin1String("E") ? txt(*r, salDesEus) : txt(*r, salDesCas), QStringLiteral("DESCRIPCION"));
        m_colCamposOrdenarPor->add(campo);
    }
}

bool clsConsultas::booExisteCampoConsulta(
    const dao::DatabasePtr& p_Dtb, const QString& p_strConsulta, const QString& p_strCampo)
{
    // A missing connection, a missing query and an error while reading its fields all give false,
    // the same as a field that is not there. Names are compared without regard to case.
    try {
        if (!p_Dtb || !p_Dtb->hasQuery(p_strConsulta))
            return false;
        for (const QString& f : p_Dtb->queryDef(p_strConsulta)->fieldNames())
            if (f.compare(p_strCampo, Qt::CaseInsensitive) == 0)
                return true;
    } catch (const std::exception&) {
    }
    return false;
}

bool clsConsultas::booExisteCampoSeleccion(int p_intIndice) const
{
    const kv::Variant* r = colCamposSeleccion->find(QStringLiteral("K_") + QString::number(p_intIndice));
    return r != nullptr;
}

bool clsConsultas::booTieneTipo(const kv::Collection& p_Total) { return p_Total.contains(QStringLiteral("TIPO")); }

void clsConsultas::CompletarTotalesAdicionales(kv::Collection& p_colTotales)
{
    // A total without a TIPO becomes "IMP", which the load shows as an amount with two decimals.
    // Each total has its own trapped step.
    vb::Trap t(QStringLiteral("Completar Totales Adicionales"));
    for (const kv::Variant& v : p_colTotales)
        t.step([&] {
            const kv::CollectionPtr total = v.toObjectAs<kv::Collection>();
            if (!booTieneTipo(*total))
                total->add(QStringLiteral("IMP"), QStringLiteral("TIPO"));
        });
}

// ---- Stored order -------------------------------------------------------------------------------

QString clsConsultas::strRutaINI() const { return platform::folder(platform::Folder::Data); }

// Each window has its own section, such as "Consultas_F_CONSULTA_DDOS", with NumeroCampos and the
// pairs Campo_1, Orden_1, Campo_2, Orden_2 and so on. Without a stored count it reads as 0 and the
// order stays empty.
void clsConsultas::LeerOrdenINI(const QString& p_strPantalla)
{
    m_colCamposOrden->clear();
    const QString seccion = QStringLiteral("Consultas_") + p_strPantalla;
    const QString carpeta = strRutaINI();
    const int n = static_cast<int>(vb::Val(
        kun::strLeerINIRuta(carpeta, StrFicheroINI, seccion, QStringLiteral("NumeroCampos"), QStringLiteral("0"))));
    // A count above the keys present is cut at the first entry that is missing.
    const QString falta = QStringLiteral("\x01");
    // The marker tells a missing key from one with an empty value. With NumeroCampos at 3 and no
    // Campo_3, the first two entries are kept.
    for (int i = 1; i <= n; ++i) {
        const QString campo
            = kun::strLeerINIRuta(carpeta, StrFicheroINI, seccion, QStringLiteral("Campo_%1").arg(i), falta);
        const QString orden
            = kun::strLeerINIRuta(carpeta, StrFicheroINI, seccion, QStringLiteral("Orden_%1").arg(i), falta);
        if (campo == falta || orden == falta)
            break;
        auto entrada = kv::Collection::create();
        entrada->add(campo, QStringLiteral("CAMPO"));
        entrada->add(orden, QStringLiteral("TIPO_ORDEN"));
        m_colCamposOrden->add(entrada);
    }
}

void clsConsultas::EscribirOrdenINI(const QString& p_strPantalla)
{
    // The count is written along with the entries. Pairs left over from a longer order stay in the
    // file, but LeerOrdenINI stops at the count and does not read them. An empty order writes the
    // count 0 alone.
    const QString seccion = QStringLiteral("Consultas_") + p_strPantalla;
    const QString carpeta = strRutaINI();
    (void)kun::EscribirINIRuta(
        carpeta, StrFicheroINI, seccion, QStringLiteral("NumeroCampos"), QString::number(m_colCamposOrden->count()));
    for (int i = 1; i <= m_colCamposOrden->count(); ++i) {
        const kv::CollectionPtr e = m_colCamposOrden->collection(i);
        (void)kun::EscribirINIRuta(carpeta, StrFicheroINI, seccion, QStringLiteral("Campo_%1").arg(i),
            e->item(QStringLiteral("CAMPO")).toString());
        (void)kun::EscribirINIRuta(carpeta, StrFicheroINI, seccion, QStringLiteral("Orden_%1").arg(i),
            e->item(QStringLiteral("TIPO_ORDEN")).toString());
    }
}

QString clsConsultas::strOrdenSQL() const
{
    // Turns the stored order into the ORDER BY list. A stored " nombre " with "desc" gives
    // "[NOMBRE] DESC" if the window offers a column NOMBRE. Entries with an unknown column or
    // another direction are passed over, and an empty result means no ORDER BY.
    QStringList partes;
    for (const kv::Variant& v : *m_colCamposOrden) {
        const kv::CollectionPtr e = v.toObjectAs<kv::Collection>();
        const kv::Variant* c = e->find(QStringLiteral("CAMPO"));
        const kv::Variant* o = e->find(QStringLiteral("TIPO_ORDEN"));
        if (!c || !o)
            continue;
        const QString direccion = vb::UCase(vb::Trim(o->toString()));
        if (direccion != QLatin1String("ASC") && direccion != QLatin1String("DESC"))
            continue;
        // Only a column the window offers for sorting, by its defined name.
        for (const kv::Variant& f : *m_colCamposOrdenarPor) {
            const QString campo = f.toObjectAs<kv::Collection>()->item(QStringLiteral("CAMPO")).toString();
            // The name put into the SQL is the defined one and not the text read from the INI
            // file. A name with "]" is passed over because it would close the brackets early.
            if (campo.compare(vb::Trim(c->toString()), Qt::CaseInsensitive) == 0 && !campo.contains(QLatin1Char(']'))) {
                partes << QLatin1Char('[') + campo + QStringLiteral("] ") + direccion;
                break;
            }
        }
    }
    return partes.join(QStringLiteral(", "));
}

// ---- The query ----------------------------------------------------------------------------------

bool clsConsultas::GenerarConsulta(QWidget* p_Form, QString& p_strSQL)
{
    // Builds one statement such as SELECT [A], [B] FROM [Q] WHERE [A] = 'x' AND [B] > 5 ORDER BY
    // [A] ASC, with a condition for each filled box that has a selection field.
    vb::Trap t(QStringLiteral("Generar Consulta"));
    t.step([&] {
        QStringList lista;
        // Invisible fields are selected too, since the load can total them. The list follows the
        // definition's order, so recordset field i is output record i + 1; booCargarListView
        // relies on this.
        for (const kv::Variant& v : *colCamposSalida)
            lista << QLatin1Char('[') + txt(*v.toObjectAs<kv::Collection>(), salNombreBD) + QLatin1Char(']');
        QString sql = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM [")
            + strConsultaDatos + QLatin1Char(']');
        QStringList condiciones;
        for (QObject* c : roza::ControlesVentana(p_Form)) {
            if (vb::UCase(roza::strNombreControl(c)) != QLatin1String("TXT"))
                continue;
            // A control registered as Txt need not be the usual box class; its text is then read
            // through the general property reader.
            const auto* caja = qobject_cast<const kvw::ctlTextBox*>(c);
            const QString texto = caja ? caja->Text() : roza::LeerPropiedad(c, QStringLiteral("Text")).toString();
            const int indice = roza::intIndiceControl(c);
            // A blank box sets no condition, and neither does one whose index has no selection
            // field.
            if (vb::Trim(texto).isEmpty() || !booExisteCampoSeleccion(indice))
                continue;
            const kv::CollectionPtr r = colCamposSeleccion->collection(QStringLiteral("K_") + QString::number(indice));
            // The field's type decides how the typed text is written in SQL. For NUM just the
            // leading number is used: "12abc" becomes 12.
            const QString tipo = txt(*r, selTipoDatoBD);
            QString valor;
            if (tipo == QLatin1String("TXT"))
                valor = texto;
            else if (tipo == QLatin1String("FEC"))
                valor = QStringLiteral("CDATE(") + literal(texto) + QLatin1Char(')');
            else if (tipo == QLatin1String("IMP"))
                // Read as typed on the screen ("1.234,50"), as the four-decimal kind is.
                valor = strImporteSQL(fcc::curCurrencyPAN_MEM(texto, 2), 2);
            else if (tipo == QLatin1String("CUR4"))
                valor = strImporteSQL(fcc::curCurrencyPAN_MEM(texto, 4), 4);
            else if (tipo == QLatin1String("NUM"))
                valor = strNumeroInicial(texto);
            const QString operador = txt(*r, selOperador);
            // Access databases use "*" as the LIKE wildcard. It is added before the quotes, so
            // "perez" with LIKE ends as '*perez*' and finds the text anywhere in the field.
            if (vb::UCase(operador) == QLatin1String("LIKE"))
                valor = QLatin1Char('*') + valor + QLatin1Char('*');
            // Text is quoted last, wildcards included. Dates already carry their quotes inside
            // CDATE, and numbers take none.
            if (vb::UCase(tipo) == QLatin1String("TXT"))
                valor = literal(valor);
            condiciones << QLatin1Char('[') + txt(*r, selNombreBD) + QStringLiteral("] ") + operador + QLatin1Char(' ')
                    + valor;
        }
        // A row must meet all the conditions. With no box filled there is no WHERE and the query
        // returns all its rows.
        if (!condiciones.isEmpty())
            sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
        const QString orden = strOrdenSQL();
        if (!orden.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + orden;
        // Assigned at the very end, so an error on the way leaves the caller's text unchanged.
        p_strSQL = sql;
    });
    return t.ok();
}

// Characters that fit on one report line: 70 in portrait; in landscape 152 with the large letter
// and 170 without. The letter size makes no difference in portrait.
int clsConsultas::intAnchoLinea() const
{
    if (!booApaisado)
        return 70;
    return booLetraGrande ? 152 : 170;
}

// Clears the list, resets the totals, builds and opens the query, reads its rows, and writes the
// status line. The stages share fallo: an error sets it and ends the reading, while the clean-up
// at the end still runs. A query without rows is no failure and returns true.
bool clsConsultas::booCargarListView(
    QWidget* p_Form, kvw::ListView* p_objListView, std::int32_t p_lngCodMen, bool p_booOrdenar)
{
    // Each step traps its errors; error 3360 is told in the user's language.
    bool fallo = false;
    const QString titulo = QStringLiteral("Cargar ListView");
    // Runs one stage and turns its errors into a message and fallo. Stages that must not follow a
    // failure test the flag themselves.
    auto paso = [&](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (const vb::Error& e) {
            QString texto = e.description();
            if (e.number() == dao::errQueryTooComplex)
                texto = strIdioma == QLatin1String("C") ? QStringLiteral("la Consulta es muy compleja")
                                                        : QStringLiteral("Konsulta hau konplexuegia da");
            platform::MsgBox(texto, platform::vbInformation, titulo);
            fallo = true;
        } catch (const std::exception& e) {
            platform::MsgBox(QString::fromUtf8(e.what()), platform::vbInformation, titulo);
            fallo = true;
        }
    };
    const bool euskera = strIdioma == QLatin1String("E");
    platform::setBusyPointer(true);
    m_booAnchuraExcedida = false;
    paso([&] {
        // The controller is told of the new query before any row reaches it, so it can start its
        // own sums afresh.
        p_objListView->clearItems();
        m_colTotalesAdicionales->clear();
        if (objControlConsultas)
            objControlConsultas->IniciarConsulta();
        m_colTotalesColumnas->clear();
    });
    paso([&] {
        int p = 0;
        for (const kv::Variant& v : *colCamposSalida) {
            ++p;
            const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
            if (!lleno(*r, salTotalizar))
                continue;
            // The key is the field's position in the definition, invisible fields included: a
            // totalled third field is "K_3" even when the second is not listed. Columna.clave is
            // built the same way.
            auto total = kv::Collection::create();
            total->add(kv::Currency(), QStringLiteral("VALOR"));
            total->add(euskera ? txt(*r, salDesEusAbr) : txt(*r, salDesCasAbr), QStringLiteral("DESCRIPCION"));
            m_colTotalesColumnas->add(total, QStringLiteral("K_") + QString::number(p));
        }
        // The report is too wide when its row line is: one blank, then each printed column and a
        // blank after it.
        int ancho = 1;
        // Two printed columns of 10 and 20 characters need 1 + 11 + 21 = 33. A field that is
        // invisible or has no print width takes no room.
        for (const kv::Variant& v : *colCamposSalida) {
            const kv::CollectionPtr r = v.toObjectAs<kv::Collection>();
            const int imp = static_cast<int>(vb::Val(txt(*r, salAnchuraImp)));
            if (r->item(kColLis).toLong() > 0 && imp > 0)
                ancho += imp + 1;
        }
        m_booAnchuraExcedida = ancho > intAnchoLinea();
    });
    QString sql;
    if (!GenerarConsulta(p_Form, sql))
        fallo = true;
    dao::RecordsetPtr rs;
    paso([&] { rs = DtbEscritura->openRecordset(sql); });
    std::unique_ptr<F_MENSAJES> progreso;
    // The progress window goes away again: the query window keeps the keyboard it had.
    const bool activa = p_Form && p_Form->isActiveWindow();
    if (!fallo)
        paso([&] {
            m_lngNumRegistros = rs->recordCount();
            if (m_lngNumRegistros != 0) {
                // Made for a non-empty result only, because lngMaximo raises error 380 for a
                // maximum of 0.
                progreso = std::make_unique<F_MENSAJES>(p_Form);
                progreso->strMensaje(strObtenerMensaje(QStringLiteral("PAN"), 63, strIdioma));
                progreso->lngMaximo(m_lngNumRegistros);
                if (p_Form)
                    progreso->move(p_Form->mapToGlobal(p_Form->rect().center())
                        - QPoint(progreso->width() / 2, progreso->height() / 2));
                progreso->show();
                // Painted at once, since the reading loop does not go back to the event loop that
                // would otherwise paint it.
                progreso->repaint();
            } else {
                const QString m = strObtenerMensaje(QStringLiteral("PAN"), 61, strIdioma);
                if (auto* l = qobject_cast<QLabel*>(control(p_Form, "lblEstado", 0)))
                    l->setText(m);
                // The busy pointer is taken off while the message waits for the user, and put back
                // for the rest of the load.
                platform::setBusyPointer(false);
                platform::MsgBox(m, platform::vbInformation, p_Form->windowTitle());
                platform::setBusyPointer(true);
            }
        });
    if (!fallo && rs) {
        // What each field does, worked out once for the whole load.
        enum class Tipo { Otro, Texto, Fecha, Numero, Importe, Importe4 };
        // The definition is turned into flags and an enum once, so the row loop compares no texts
        // to find out a field's type.
        struct Columna {
            bool listado, totalizado;
            Tipo tipo;
            QString clave;
            // Texts of the amounts and whole numbers met so far (up to a few hundred different
            // ones): rows with the same value share one text, written once.
            QHash<qint64, QString> textos;
            QString textoImporte(kv::Currency c, int decimales)
            {
                // The raw amount is enough as a key because a column always asks for the same
                // number of decimals. Once 512 texts are kept, new ones are still made but no
                // longer stored.
                if (const auto it = textos.constFind(c.raw()); it != textos.cend())
                    return *it;
                QString t = fcc::strCurrencyMEM_PAN(c, true, static_cast<std::int16_t>(decimales), true);
                if (textos.size() < kTextosGuardados)
                    textos.insert(c.raw(), t);
                return t;
            }
            QString textoEntero(const kv::Variant& v)
            {
                // Null shows as "0". A value that is not a whole number type is shown as its
                // trimmed text and is not kept in the table.
                if (v.type() != kv::VarType::Long && v.type() != kv::VarType::Integer)
                    return v.isNull() ? QStringLiteral("0") : vb::Trim(textoCampo(v));
                if (const auto it = textos.constFind(v.toLong()); it != textos.cend())
                    return *it;
                QString t = QString::number(v.toLong());
                if (textos.size() < kTextosGuardados)
                    textos.insert(v.toLong(), t);
                return t;
            }
        };
        std::vector<Columna> columnas;
        const int campos = rs->fieldCount();
        // Stops at the shorter of the two, so neither the recordset nor the definitions are read
        // past their end.
        for (int i = 0; i < campos && i < colCamposSalida->count(); ++i) {
            const kv::CollectionPtr r = colCamposSalida->collection(i + 1);
            const QString tipo = txt(*r, salTipoDato);
            columnas.push_back({ !lleno(*r, salInvisible), lleno(*r, salTotalizar),
                tipo == QLatin1String("TXT")        ? Tipo::Texto
                    : tipo == QLatin1String("FEC")  ? Tipo::Fecha
                    : tipo == QLatin1String("NUM")  ? Tipo::Numero
                    : tipo == QLatin1String("IMP")  ? Tipo::Importe
                    : tipo == QLatin1String("CUR4") ? Tipo::Importe4
                                                    : Tipo::Otro,
                QStringLiteral("K_") + QString::number(i + 1), {} });
        }
        // Running sums, one for each column, kept apart from the totals collection and copied into
        // it once after the last row.
        std::vector<kv::Currency> sumas(columnas.size());
        const QStringList nombres = rs->fieldNames();
        // The rows go into the list together once read: one insertion for the view.
        QList<kvw::ListViewItem*> filas;
        filas.reserve(m_lngNumRegistros);
        // A row's collection the controller neither kept nor changed is filled again for the
        // next row instead of being built anew.
        kv::CollectionPtr libre;
        QVarLengthArray<QString, 16> textos;
        // Sort keys of the listed number, amount and date cells: a column click orders them by
        // value while they show their texts.
        QVarLengthArray<QVariant, 16> claves;
        // Switched on again after the insertion, outside any stage, so an error cannot leave the
        // list without repainting.
        p_objListView->setUpdatesEnabled(false);
        while (!rs->eof() && !fallo) {
            // Each row is its own stage. An error ends the loop, and the rows read before it still
            // go into the list.
            paso([&] {
                if (progreso)
                    progreso->Incrementar();
                textos.clear();
                claves.clear();
                for (std::size_t i = 0; i < columnas.size(); ++i) {
                    Columna& c = columnas[i];
                    const kv::Variant& v = rs->value(static_cast<int>(i));
                    QString texto;
                    kv::Currency importe;
                    switch (c.tipo) {
                    case Tipo::Texto: texto = vb::Trim(textoCampo(v)); break;
                    case Tipo::Fecha: texto = textoFecha(v); break;
                    case Tipo::Numero:
                        texto = c.textoEntero(v);
                        // The conversion to an amount is needed for the sum alone, so columns
                        // without a total are spared it.
                        if (c.totalizado)
                            importe = kun::curBAS_VAL(texto, QStringLiteral("E"));
                        break;
                    case Tipo::Importe:
                        // The amount is rounded before it is added, so the total equals the sum of
                        // the figures shown: two rows of 0.125 show 0.13 each and total 0.26, not
                        // 0.25.
                        importe = curImporteCampo(v);
                        texto = c.textoImporte(importe, 2);
                        break;
                    case Tipo::Importe4:
                        importe = fcc::curCurrencyPAN_MEM(v.isNull() ? QStringLiteral("0") : textoCampo(v), 4);
                        texto = c.textoImporte(importe, 4);
                        break;
                    case Tipo::Otro: break;
                    }
                    // Added before the visibility test, so an invisible field can still have a
                    // total. Text and date fields add nothing, even when marked for totals.
                    if (c.totalizado && (c.tipo == Tipo::Numero || c.tipo == Tipo::Importe || c.tipo == Tipo::Importe4))
                        sumas[i] = sumas[i] + importe;
                    if (!c.listado)
                        continue;
                    // Both branches give ten-thousandths, so whole numbers and numbers read from
                    // text compare on one scale: 25 becomes 250000.
                    if (c.tipo == Tipo::Numero)
                        claves.append(QVariant::fromValue<qlonglong>(
                            (v.type() == kv::VarType::Long || v.type() == kv::VarType::Integer)
                                ? qlonglong(v.toLong()) * 10000
                                : kun::curBAS_VAL(texto, QStringLiteral("E")).raw()));
                    else if (c.tipo == Tipo::Importe)
                        claves.append(QVariant::fromValue<qlonglong>(importe.raw()));
                    else if (c.tipo == Tipo::Fecha) {
                        // The day number sorts 28/02/2010 before 05/03/2010, which the texts would
                        // not. A blank or unreadable date gets the lowest value and comes first in
                        // ascending order.
                        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
                        claves.append(QVariant::fromValue<qlonglong>(d.isValid() ? d.toJulianDay() : LLONG_MIN));
                    } else
                        claves.append(QVariant());
                    textos.append(std::move(texto));
                }
                // A reused collection already has its keys, so its values are overwritten by
                // position. This works because the listed columns are the same for each row.
                kv::CollectionPtr elemento = std::move(libre);
                if (elemento) {
                    for (int k = 0; k < textos.size(); ++k)
                        elemento->set(k + 1, textos[k]);
                } else {
                    // Each text is stored under its recordset field name, so the controller can
                    // find a value by name as well as by position.
                    elemento = kv::Collection::create();
                    elemento->reserve(static_cast<int>(textos.size()));
                    int k = 0;
                    for (std::size_t i = 0; i < columnas.size(); ++i)
                        if (columnas[i].listado)
                            elemento->add(textos[k++], nombres.at(static_cast<int>(i)));
                }
                // Noted before the controller sees the row, to tell afterwards whether it swapped
                // the collection for another or changed it.
                const kv::Collection* propio = elemento.get();
                const std::uint64_t revision = elemento->revision();
                if (objControlConsultas)
                    objControlConsultas->ElementoListado(elemento);
                // The controller can leave a row out of the list by emptying or dropping its
                // collection. That row's amounts are already in the sums, and it still counts in
                // m_lngNumRegistros.
                if (elemento && elemento->count() > 0) {
                    // The first value is the item's own text and the rest are its sub-items, from
                    // position 2 on. The item has an owner until it joins filas, so an error in
                    // between does not leak it.
                    std::unique_ptr<kvw::ListViewItem> it(p_objListView->newItem(QString(), elemento->item(1).toString()));
                    for (int k = 2; k <= elemento->count(); ++k)
                        it->addSubItem(elemento->item(k).toString());
                    // Keys go by position, one for each listed column, with an invalid one as a
                    // placeholder where the text itself decides the order.
                    for (int k = 0; k < claves.size() && k < elemento->count(); ++k)
                        if (claves[k].isValid())
                            it->setData(k, kvw::ListView::SortKeyRole, claves[k]);
                    filas.append(it.release());
                }
                // Reused only if it is the same object, has no other owner and is unchanged.
                // Otherwise a collection the controller had kept would be overwritten by the next
                // row.
                if (elemento.get() == propio && elemento.use_count() == 1 && elemento->revision() == revision)
                    libre = std::move(elemento);
                // Last statement of the stage: an error before it leaves the recordset on the same
                // row, but fallo then ends the loop.
                rs->moveNext();
            });
        }
        paso([&] { p_objListView->insertItems(filas); });
        p_objListView->setUpdatesEnabled(true);
        // Copies each sum to the total made for its column. Both were chosen by the same TOTALIZAR
        // flag, and the lookup passes over a column without an entry.
        for (std::size_t i = 0; i < columnas.size(); ++i)
            if (columnas[i].totalizado)
                if (const kv::Variant* t = m_colTotalesColumnas->find(columnas[i].clave))
                    t->toObjectAs<kv::Collection>()->set(QStringLiteral("VALOR"), sumas[i]);
        paso([&] { rs->close(); });
    }
    rs.reset();
    if (!fallo)
        paso([&] {
            // Counts the rows in the list and not the records read, since the controller may have
            // left some out. With an empty list both buttons are off; the sort button is touched
            // only when the caller asks for it.
            const bool hay = p_objListView->itemCount() > 0;
            if (auto* b = control(p_Form, "cmd", 1))
                b->setEnabled(hay);
            if (p_booOrdenar)
                if (auto* b = control(p_Form, "cmd", 4))
                    b->setEnabled(hay);
        });
    if (!fallo && m_lngNumRegistros >= 1)
        paso([&] {
            // Adds one total to the line, in the word order of the language: "  Total Base: 100,00
            // " in Spanish, "  Base guztira: 100,00  " in Basque.
            auto agregar = [&](QString& linea, const QString& descripcion, const QString& valor) {
                if (euskera)
                    linea += QStringLiteral("  ") + descripcion + QStringLiteral(" guztira: ") + valor
                        + QStringLiteral("  ");
                else
                    linea += QStringLiteral("  Total ") + descripcion + QStringLiteral(": ") + valor
                        + QStringLiteral("  ");
            };
            // The line starts with the caller's message, or message 62 when the code is -1,
            // followed by the number of records read.
            QString linea = strObtenerMensaje(QStringLiteral("PAN"), p_lngCodMen == -1 ? 62 : p_lngCodMen, strIdioma)
                + QLatin1Char(' ') + QString::number(m_lngNumRegistros) + QStringLiteral("  ");
            // Goes through the positions in order, so the totals appear in the order of the
            // fields; a position without a total has no key and is passed over.
            for (int p = 1; p <= colCamposSalida->count(); ++p) {
                const kv::Variant* t = m_colTotalesColumnas->find(QStringLiteral("K_") + QString::number(p));
                if (!t)
                    continue;
                const kv::CollectionPtr total = t->toObjectAs<kv::Collection>();
                agregar(linea, total->item(QStringLiteral("DESCRIPCION")).toString(),
                    fcc::strCurrencyMEM_PAN(total->item(QStringLiteral("VALOR")).toCurrency(), true, 2, true));
            }
            if (objControlConsultas) {
                objControlConsultas->ObtenerTotalesAdicionales(m_colTotalesAdicionales);
                // The controller may hand back a null collection. An empty one takes its place, so
                // the member can be used without a test here and at the next load.
                if (!m_colTotalesAdicionales)
                    m_colTotalesAdicionales = kv::Collection::create();
                CompletarTotalesAdicionales(*m_colTotalesAdicionales);
                for (const kv::Variant& v : *m_colTotalesAdicionales) {
                    const kv::CollectionPtr total = v.toObjectAs<kv::Collection>();
                    // "IMP" totals are shown as amounts with two decimals; any other type, such as
                    // a count, is shown as a plain number.
                    const kv::Currency valor = total->item(QStringLiteral("VALOR")).toCurrency();
                    const QString texto = total->item(QStringLiteral("TIPO")).toString() == QLatin1String("IMP")
                        ? fcc::strCurrencyMEM_PAN(valor, true, 2, true)
                        : vb::CStr(kv::Variant(valor));
                    agregar(linea, total->item(QStringLiteral("DESCRIPCION")).toString(), texto);
                }
            }
            if (auto* l = qobject_cast<QLabel*>(control(p_Form, "lblEstado", 0)))
                l->setText(linea);
        });
    if (progreso) {
        // Destroyed on failure as well as on success. The query window is made active again only
        // if it was active before the load, so the load does not take the focus from another
        // window.
        progreso.reset();
        if (activa)
            p_Form->activateWindow();
    }
    // White marks a list that answers to the boxes. After a failure the colour is left as it was.
    if (!fallo)
        paso([&] { ColorFondoLista(p_objListView, lngBlanco); });
    platform::setBusyPointer(false);
    return !fallo;
}

} // namespace tercio
