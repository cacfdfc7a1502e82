// The query engine on the test window: set-up checks, the statement of the filled boxes, the
// stored order, the load of the list with its totals and status line, the controllers and the
// progress window.
#include "ConsultasFixture.h"

#include "F_MENSAJES.h"
#include "clsControlConsultas.h"

#include <QFile>
#include <QProgressBar>
#include <sqlite3.h>

#include "Screens.h"

namespace consultastest {
namespace {

using tercio::clsConsultas;

// Drives a clsConsultas engine over a small window, an ini file and a test database, and compares
// the exact statement, list rows, status line and message boxes that come out. SetUp stores the
// normal definitions, motor() then builds an engine for a window and leaves the outcome in
// m_booInicializado, and GenerarConsulta or booCargarListView does the work under test. Message
// boxes gather in kvtest::boxes(), shared by all steps of a test, so it is cleared wherever a
// later count must start from zero. ControlDoble records the calls a load makes to its controller;
// the shipped controllers and the progress window are driven directly, without a load.
class Motor : public ConsultasFixture {
protected:
    void SetUp() override
    {
        ConsultasFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the definitions would be written to a fixture that is half set up.
        if (HasFatalFailure())
            return;
        definicionesNormales();
    }
    // Rows chosen so that the totals can be worked out by hand: a NULL in nearly every column, a
    // large negative amount and a value in the fourth decimal. ALFA keeps a value in the last
    // column, the one that is totalled but not listed.
    void filasPrueba()
    {
        ejecutar(QStringLiteral("INSERT INTO PRUEBA_T VALUES ('BETA', 1234.5, 12.3457, 7, '2010-02-01', 10),"
                                " ('ALFA', NULL, NULL, NULL, NULL, 2.5), ('GAMMA DELTA EPSILON', -1234567.5, 0.0005, "
                                "12, '2009-12-31', NULL);"));
    }
    // WriteOnly truncates, so a second call replaces the earlier text. Without the Text flag the
    // \r\n pairs reach the disk unchanged, and the file is closed when f goes out of scope, before
    // the engine can read it.
    void escribirIni(const QByteArray& texto)
    {
        QFile f(ini());
        f.open(QIODevice::WriteOnly);
        f.write(texto);
    }
};

// A controller that hands back fixed totals and counts its calls.
class ControlDoble : public tercio::IControlConsultas {
public:
    void IniciarConsulta() override { ++iniciadas; }
    // Appends across loads and is not emptied by IniciarConsulta, so the size gives the number of
    // rows handed over since the double was created.
    void ElementoListado(kv::CollectionPtr& e) override { elementos << e->keyAt(1); }
    // Gives one total of each sort. "Extra" goes through AgregarTotal without a TIPO, so the
    // engine must treat it as an amount; "Cuenta" brings TIPO NUM, which the engine must keep.
    void ObtenerTotalesAdicionales(kv::CollectionPtr& t) override
    {
        // Raw currency counts ten-thousandths: 50000 is 5,00 and the 70000 below is 7.
        tercio::AgregarTotal(kv::Currency::fromRaw(50000), QStringLiteral("Extra"), *t);
        auto cuenta = kv::Collection::create();
        cuenta->add(kv::Currency::fromRaw(70000), QStringLiteral("VALOR"));
        cuenta->add(QStringLiteral("Cuenta"), QStringLiteral("DESCRIPCION"));
        cuenta->add(QStringLiteral("NUM"), QStringLiteral("TIPO"));
        t->add(cuenta);
    }
    int iniciadas = 0;
    QStringList elementos;
};

TEST_F(Motor, StatementFollowsTheFilledBoxes)
{
    // The numbers are the indexes of the text boxes. Box 6 has no selection definition, which one
    // of the cases relies on.
    VentanaPrueba w({ 0, 1, 2, 3, 4, 5, 6 });
    auto m = motor(w);
    ASSERT_TRUE(m_booInicializado) << cajas();
    // OCULTO is selected although it has no column in the list, because its total is still needed.
    const QString base
        = QStringLiteral("SELECT [NOMBRE], [IMPORTE], [CUATRO], [NUMERO], [FECHA], [OCULTO] FROM [PRUEBA]");
    // Each case gives the boxes to fill and the WHERE text expected after the base statement.
    // Amounts are read with a point for thousands and a comma for decimals, so "1.234,5" becomes
    // 1234.50, and they are cut, not rounded: "12,34569" gives 12.3456. Plain numbers take the
    // leading digits with a point as decimal sign, so "- 3.50x" gives -3.5 and text without digits
    // gives 0.
    const struct {
        const char* nombre;
        QMap<int, QString> cajas;
        QString donde;
    } casos[] = {
        { "nothing filled", {}, QString() },
        { "blank box", { { 0, QStringLiteral("   ") } }, QString() },
        { "like wraps in stars", { { 0, QStringLiteral("ab") } }, QStringLiteral(" WHERE [NOMBRE] LIKE '*ab*'") },
        { "apostrophe doubled", { { 1, QStringLiteral("O'HARA") } }, QStringLiteral(" WHERE [NOMBRE] = 'O''HARA'") },
        { "amount read as typed", { { 2, QStringLiteral("1.234,5") } }, QStringLiteral(" WHERE [IMPORTE] >= 1234.50") },
        { "zero amount", { { 2, QStringLiteral("0") } }, QStringLiteral(" WHERE [IMPORTE] >= 0.00") },
        { "four decimals kept", { { 3, QStringLiteral("12,34569") } }, QStringLiteral(" WHERE [CUATRO] <= 12.3456") },
        { "number at the start", { { 4, QStringLiteral("12abc") } }, QStringLiteral(" WHERE [NUMERO] = 12") },
        { "no digits is zero", { { 4, QStringLiteral("abc") } }, QStringLiteral(" WHERE [NUMERO] = 0") },
        { "negative with fraction", { { 4, QStringLiteral("- 3.50x") } }, QStringLiteral(" WHERE [NUMERO] = -3.5") },
        { "date through CDATE", { { 5, QStringLiteral("01/02/2010") } },
            QStringLiteral(" WHERE [FECHA] >= CDATE('01/02/2010')") },
        { "box without a selection row", { { 6, QStringLiteral("X") } }, QString() },
        { "several in box order",
            { { 5, QStringLiteral("1/1/2010") }, { 0, QStringLiteral("a") }, { 2, QStringLiteral("5") } },
            QStringLiteral(" WHERE [NOMBRE] LIKE '*a*' AND [IMPORTE] >= 5.00 AND [FECHA] >= CDATE('1/1/2010')") },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // One window and one engine serve all the cases, so text left by the previous case would
        // add its condition to this one.
        for (auto* t : w.txt)
            t->setText(QString());
        for (auto it = c.cajas.cbegin(); it != c.cajas.cend(); ++it)
            w.txt[it.key()]->setText(it.value());
        QString sql;
        ASSERT_TRUE(m->GenerarConsulta(&w, sql));
        EXPECT_EQ(sql.toStdString(), (base + c.donde).toStdString());
    }
    // Odd input such as "abc" in a number box is turned into a condition silently, with no message
    // to the user.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Motor, StoredOrderReachesTheStatementOnlyAsSortableColumns)
{
    // An entry counts when its field is a sortable column and its direction is a plain ASC or
    // DESC, in any case: "importe" with "desc" comes out as [IMPORTE] DESC. In the hand-edited
    // case the first entry fails on the field and the second on the direction, and the third still
    // goes through, so a bad entry does not discard those after it.
    const struct {
        const char* nombre;
        QByteArray ini;
        QString orden;
    } casos[] = {
        { "none", QByteArray(), QString() },
        { "two entries",
            "[Consultas_F_PRUEBA]\r\nNumeroCampos=2\r\nCampo_1=importe\r\nOrden_1=desc\r\nCampo_2=NOMBRE\r\nOrden_2="
            "ASC\r\n",
            QStringLiteral(" ORDER BY [IMPORTE] DESC, [NOMBRE] ASC") },
        { "hand-edited SQL and bad directions dropped",
            "[Consultas_F_PRUEBA]\r\nNumeroCampos=3\r\nCampo_1=NOMBRE; DELETE FROM PRUEBA_T\r\nOrden_1=ASC\r\n"
            "Campo_2=NUMERO\r\nOrden_2=ASC, FECHA\r\nCampo_3=FECHA\r\nOrden_3=ASC\r\n",
            QStringLiteral(" ORDER BY [FECHA] ASC") },
        { "invisible column not sortable",
            "[Consultas_F_PRUEBA]\r\nNumeroCampos=1\r\nCampo_1=OCULTO\r\nOrden_1=ASC\r\n", QString() },
        { "count above the keys present is cut",
            "[Consultas_F_PRUEBA]\r\nNumeroCampos=4\r\nCampo_1=NUMERO\r\nOrden_1=DESC\r\n",
            QStringLiteral(" ORDER BY [NUMERO] DESC") },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Removes the file of the previous case; otherwise "none" or a later case could run with
        // an order it did not write.
        QFile::remove(ini());
        if (!c.ini.isEmpty())
            escribirIni(c.ini);
        VentanaPrueba w;
        // The engine is built after the file is in place, and anew for each case, so no order is
        // carried over in memory.
        auto m = motor(w);
        ASSERT_TRUE(m_booInicializado) << cajas();
        QString sql;
        ASSERT_TRUE(m->GenerarConsulta(&w, sql));
        EXPECT_EQ(sql,
            QStringLiteral("SELECT [NOMBRE], [IMPORTE], [CUATRO], [NUMERO], [FECHA], [OCULTO] FROM [PRUEBA]")
                + c.orden);
        // Whatever the file says, the statement runs.
        EXPECT_TRUE(m->booCargarListView(&w, w.lista, -1, true)) << cajas();
        kvtest::boxes().clear();
    }
}

TEST_F(Motor, SetUpChecksTheDefinitionsAgainstWindowAndQuery)
{
    // seleccion and salida are SQL value rows for the two definition tables. cajasEsperadas holds
    // "title|text" lines in the order shown, so the case with boxes 9 and 12 also proves that
    // checking goes on after the first missing box.
    const struct {
        const char* nombre;
        QString seleccion, salida;
        bool ok;
        QStringList cajasEsperadas;
    } casos[] = {
        { "no definitions", QString(), QString(), true, {} },
        { "same index twice",
            QStringLiteral(
                "('F_PRUEBA', 'NOMBRE', '', 'TXT', 1, '', '='), ('F_PRUEBA', 'NUMERO', '', 'NUM', 1, '', '=')"),
            QString(), false, { QStringLiteral("Inicializar|") + vb::Error(vb::errDuplicateKey).description() } },
        { "missing boxes each told",
            QStringLiteral(
                "('F_PRUEBA', 'NOMBRE', '', 'TXT', 9, '', '='), ('F_PRUEBA', 'NUMERO', '', 'NUM', 12, '', '=')"),
            QString(), false,
            { QStringLiteral("Comprobar Campos|No existe el TextBox de índice 9"),
                QStringLiteral("Comprobar Campos|No existe el TextBox de índice 12") } },
        { "selection column not in the query", QStringLiteral("('F_PRUEBA', 'NADA', '', 'TXT', 1, '', '=')"), QString(),
            false,
            { QStringLiteral("Comprobar Campos|Error en la definición de los Campos de Selección o de Acceso a la Base "
                             "de Datos") } },
        { "output column not in the query", QString(),
            QStringLiteral("('F_PRUEBA', 'NADA', 'Nada', '', 'Ezer', '', 'I', '5', 'TXT', '', '5', '', '', 1)"), false,
            { QStringLiteral(
                "Comprobar Campos|Error en la definición de los Campos de Salida o de Acceso a la Base de Datos") } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        // Replaces the normal definitions from SetUp. If they stayed, "no definitions" would end
        // with five columns and not with none.
        definiciones(c.seleccion, c.salida);
        VentanaPrueba w;
        auto m = motor(w);
        EXPECT_EQ(m_booInicializado, c.ok);
        EXPECT_EQ(kvtest::boxLines(), c.cajasEsperadas);
        // A failed set-up must leave the list without headers, as must a successful one that has
        // nothing to show.
        EXPECT_EQ(w.lista->columnCount(), 0);
    }
    // A missing saved query fails without a message of the engine's own.
    kvtest::boxes().clear();
    // The last case left a faulty output definition behind, which would raise its own box and hide
    // what is tested here.
    definicionesNormales();
    VentanaPrueba w;
    // Built by hand so that strConsultaDatos can name a query that does not exist. The query name
    // and both databases must be set before booInicializar.
    auto m = std::make_unique<clsConsultas>();
    m->strConsultaDatos = QStringLiteral("NO_EXISTE");
    m->DtbEscritura = dao::Database::open(m_strBDEscritura, false, true);
    m->DtbLectura = dao::Database::open(m_strDefiniciones, false, true);
    EXPECT_FALSE(m->booInicializar(&w, w.lista));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Motor, ColumnsSpecialBoxesAndSortableFields)
{
    for (const bool desarrollo : { false, true }) {
        SCOPED_TRACE(desarrollo);
        VentanaPrueba w;
        // Set before motor() because the engine decides on the special box while it is being set
        // up.
        w.setProperty("booDesarrollo", desarrollo);
        // Qt reports a child as not visible while its window is hidden, so without show() the
        // isVisible checks below would fail for every box.
        w.show();
        auto m = motor(w, QStringLiteral("E"));
        ASSERT_TRUE(m_booInicializado) << cajas();
        // The special box is hidden from the user unless in development mode.
        EXPECT_EQ(w.txt[4]->isVisible(), desarrollo);
        EXPECT_TRUE(w.txt[0]->isVisible());
        QStringList columnas, colLis;
        for (int c = 0; c < w.lista->columnCount(); ++c)
            columnas << w.lista->headerText(c);
        for (const kv::Variant& v : *m->colCamposSalida)
            colLis << vb::CStr(v.toObjectAs<kv::Collection>()->item(QStringLiteral("COL_LIS")));
        EXPECT_EQ(columnas, (QStringList { "Izena", "Zenbatekoa", "Lau", "Zenbakia", "Data" }));
        // COL_LIS is the position in the list counted from 1; the invisible OCULTO gets 0.
        EXPECT_EQ(colLis, (QStringList { "1", "2", "3", "4", "5", "0" }));
        // The first column is left-aligned whatever its definition says; the others follow it.
        EXPECT_EQ(w.lista->headerAlignment(0), 0);
        EXPECT_EQ(w.lista->headerAlignment(1), 0);
        EXPECT_EQ(w.lista->headerAlignment(3), 1);
        EXPECT_EQ(w.lista->headerAlignment(4), 2);
        // Joins field and description to show that the sort choices carry the Basque captions, and
        // that OCULTO is not among them.
        QStringList ordenables;
        for (const kv::Variant& v : *m->colCamposOrdenarPor())
            ordenables << v.toObjectAs<kv::Collection>()->item(QStringLiteral("CAMPO")).toString() + '='
                    + v.toObjectAs<kv::Collection>()->item(QStringLiteral("DESCRIPCION")).toString();
        EXPECT_EQ(ordenables,
            (QStringList { "NOMBRE=Izena", "IMPORTE=Zenbatekoa", "CUATRO=Lau", "NUMERO=Zenbakia", "FECHA=Data" }));
        // colCamposOrdenarPor lists what may be sorted by, colCamposOrden what is chosen; with no
        // stored order the latter is empty.
        EXPECT_TRUE(m->colCamposOrden()->isEmpty());
    }
}

TEST_F(Motor, ListTotalsAndStatusLine)
{
    filasPrueba();
    VentanaPrueba w;
    auto m = motor(w);
    ASSERT_TRUE(m_booInicializado) << cajas();
    auto control = std::make_shared<ControlDoble>();
    m->objControlConsultas = control;
    // Worked from the rows: 1234,50 - 1234567,50 = -1233333,00; 12,3457 + 0,0005 = 12,3462, shown
    // as 12,35; 10 + 2,50 = 12,50. NULLs add nothing. The controller's totals follow those of the
    // definitions, "Extra" with two decimals as an amount and "Cuenta" as a whole number.
    const QString lineaEsperada = mensaje(62)
        + QStringLiteral(" 3    Total Imp.: -1.233.333,00    Total Cuat.: 12,35    Total Oculto: 12,50"
                         "    Total Extra: 5,00    Total Cuenta: 7  ");
    // Loading twice gives the totals of the second load alone.
    for (int carga = 1; carga <= 2; ++carga) {
        SCOPED_TRACE(carga);
        ASSERT_TRUE(m->booCargarListView(&w, w.lista, -1, true)) << cajas();
        // A NULL number is listed as zero with the decimals of its column, while a NULL date stays
        // blank.
        EXPECT_EQ(filasLista(w.lista),
            (QStringList { "BETA|1.234,50|12,3457|7|01/02/2010", "ALFA|0,00|0,0000|0|",
                "GAMMA DELTA EPSILON|-1.234.567,50|0,0005|12|31/12/2009" }));
        EXPECT_EQ(w.estado->text(), lineaEsperada);
        EXPECT_EQ(control->iniciadas, carga);
        EXPECT_EQ(m->lngNumRegistros(), 3);
        EXPECT_TRUE(w.cmd[1]->isEnabled());
        EXPECT_TRUE(w.cmd[4]->isEnabled());
        EXPECT_EQ(tercio::lngColorFondoLista(w.lista), tercio::lngBlanco);
    }
    // The controller sees the listed columns' texts, invisible ones left out.
    EXPECT_EQ(control->elementos.size(), 6);
    // In Basque the descriptions are followed by " guztira"; another count message.
    VentanaPrueba we;
    auto me = motor(we, QStringLiteral("E"));
    // 75 picks the message in front of the count, where -1 above gave message 62. This engine has
    // no controller, so the line ends with the totals of the definitions.
    ASSERT_TRUE(me->booCargarListView(&we, we.lista, 75, false)) << cajas();
    EXPECT_EQ(we.estado->text(),
        mensaje(75, QStringLiteral("E"))
            + QStringLiteral(" 3    Zenb. guztira: -1.233.333,00    Lau guztira: 12,35    Ezkutua guztira: 12,50  "));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Motor, EmptyResultAndRefusedStatement)
{
    filasPrueba();
    VentanaPrueba w;
    auto m = motor(w);
    ASSERT_TRUE(m_booInicializado);
    auto control = std::make_shared<ControlDoble>();
    m->objControlConsultas = control;
    // Enabled beforehand so that finding them disabled afterwards can come from nothing but the
    // empty load.
    w.cmd[1]->setEnabled(true);
    w.cmd[4]->setEnabled(true);
    // Box 1 compares NOMBRE for equality, and no row has this name.
    w.txt[1]->setText(QStringLiteral("NADIE"));
    EXPECT_TRUE(m->booCargarListView(&w, w.lista, -1, true));
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("Prueba|") + mensaje(61) });
    EXPECT_EQ(w.estado->text(), mensaje(61));
    EXPECT_EQ(w.lista->itemCount(), 0);
    EXPECT_FALSE(w.cmd[1]->isEnabled());
    EXPECT_FALSE(w.cmd[4]->isEnabled());
    // The controller is told of the start even when no row follows, which lets it drop totals from
    // an earlier load.
    EXPECT_EQ(control->iniciadas, 1);
    EXPECT_TRUE(control->elementos.isEmpty());

    // A statement the database refuses leaves an empty list and the status line as it was.
    kvtest::boxes().clear();
    w.txt[1]->setText(QString());
    // Swaps the view after the engine has passed its set-up checks, so the missing columns come to
    // light when the statement runs.
    ejecutar(QStringLiteral("DROP VIEW PRUEBA; CREATE VIEW PRUEBA AS SELECT NOMBRE FROM PRUEBA_T;"));
    EXPECT_FALSE(m->booCargarListView(&w, w.lista, -1, true));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar ListView"));
    EXPECT_EQ(w.lista->itemCount(), 0);
    // Still the text of the empty load above, so the refused one did not write to the status line.
    EXPECT_EQ(w.estado->text(), mensaje(61));
}

TEST_F(Motor, TooComplexQueryIsToldInTheLanguage)
{
    for (const QString& idioma : { QStringLiteral("C"), QStringLiteral("E") }) {
        SCOPED_TRACE(idioma.toStdString());
        kvtest::boxes().clear();
        VentanaPrueba w;
        auto m = motor(w, idioma);
        // The statement is 79 characters long, over the limit of 60, so SQLite refuses it as too
        // big. The limit belongs to this connection and is set after motor(), so the queries of
        // the set-up are not affected.
        sqlite3_limit(m->DtbEscritura->handle(), SQLITE_LIMIT_SQL_LENGTH, 60);
        EXPECT_FALSE(m->booCargarListView(&w, w.lista, -1, true));
        EXPECT_EQ(kvtest::boxLines(),
            QStringList { QStringLiteral("Cargar ListView|")
                + (idioma == QLatin1String("C") ? QStringLiteral("la Consulta es muy compleja")
                                                : QStringLiteral("Konsulta hau konplexuegia da")) });
    }
}

TEST_F(Motor, ControllersAddTheirAmountsPerLoad)
{
    tercio::clsControlConsultasDdo ddo;
    tercio::clsControlConsultasArren arren;
    arren.strIdioma = QStringLiteral("E");
    // Builds a listed row as a controller receives it: formatted texts keyed by column name, not
    // numbers.
    auto elemento = [](const char* oper, const char* met, const char* inmu) {
        auto e = kv::Collection::create();
        e->add(QString::fromUtf8(oper), QStringLiteral("IMPORTE_OPER"));
        e->add(QString::fromUtf8(met), QStringLiteral("IMPORTE_METALICO"));
        e->add(QString::fromUtf8(inmu), QStringLiteral("IMPORTE_INMU_IVA"));
        return e;
    };
    // The second pass repeats the same rows. If IniciarConsulta did not reset the sums, the first
    // total would be 2470 and not 1235.
    for (int carga = 0; carga < 2; ++carga) {
        ddo.IniciarConsulta();
        arren.IniciarConsulta();
        for (auto e : { elemento("1.234,50", "-10,25", ""), elemento("0,50", "10,00", "7,1") }) {
            ddo.ElementoListado(e);
            arren.ElementoListado(e);
        }
    }
    auto totales = kv::Collection::create();
    ddo.ObtenerTotalesAdicionales(totales);
    auto totalesArren = kv::Collection::create();
    arren.ObtenerTotalesAdicionales(totalesArren);
    // Writes each total as description=value and marks those that have a TIPO. The expected texts
    // carry no mark, so the controllers leave the kind to the engine.
    auto texto = [](const kv::CollectionPtr& t) {
        QStringList out;
        for (const kv::Variant& v : *t) {
            const auto c = v.toObjectAs<kv::Collection>();
            out << c->item(QStringLiteral("DESCRIPCION")).toString() + '=' + vb::CStr(c->item(QStringLiteral("VALOR")))
                    + (c->contains(QStringLiteral("TIPO")) ? QStringLiteral("+TIPO") : QString());
        }
        return out;
    };
    auto lis = [](int n, const char* idioma) {
        return tercio::strObtenerMensaje(QStringLiteral("LIS"), n, QString::fromUtf8(idioma));
    };
    // 1234,50 + 0,50 = 1235; -10,25 + 10,00 = -0,25; an empty text counts as zero, so the third is
    // 7,1. The rental controller gives the first total alone, in its own language.
    EXPECT_EQ(texto(totales), (QStringList { lis(6, "C") + "=1235", lis(7, "C") + "=-0,25", lis(8, "C") + "=7,1" }));
    EXPECT_EQ(texto(totalesArren), QStringList { lis(6, "E") + "=1235" });
    // The engine completes a total without a kind as an amount and keeps a given one.
    clsConsultas m;
    ddo.ObtenerTotalesAdicionales(totales);
    // Changes the collection in place, and works on an engine that has no window or database.
    m.CompletarTotalesAdicionales(*totales);
    EXPECT_EQ(totales->collection(1)->item(QStringLiteral("TIPO")).toString(), QStringLiteral("IMP"));
    // A row without an amount column tells it once per missing column and adds the others.
    kvtest::boxes().clear();
    // Drops the sums of the earlier rows, so the 5 expected below comes from the incomplete row
    // alone.
    ddo.IniciarConsulta();
    auto falta = kv::Collection::create();
    falta->add(QStringLiteral("5,00"), QStringLiteral("IMPORTE_METALICO"));
    ddo.ElementoListado(falta);
    EXPECT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Acumular Totales"));
    // A new collection, because totales still holds the earlier totals and the controller appends.
    auto otra = kv::Collection::create();
    ddo.ObtenerTotalesAdicionales(otra);
    EXPECT_EQ(texto(otra), (QStringList { lis(6, "C") + "=0", lis(7, "C") + "=5", lis(8, "C") + "=0" }));
}

TEST_F(Motor, ProgressWindowFillsAndStopsAtItsMaximum)
{
    tercio::F_MENSAJES f;
    f.lngMaximo(1);
    f.show();
    EXPECT_EQ(f.pgb()->value(), 0);
    f.Incrementar();
    EXPECT_EQ(f.pgb()->value(), 1);
    // One step past the maximum: the bar must stay at 1 without an error, so a caller may count
    // more steps than it announced.
    f.Incrementar();
    EXPECT_EQ(f.pgb()->value(), 1);
    // Caught by hand and not with EXPECT_THROW because the error number is checked too;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        f.lngMaximo(0);
        ADD_FAILURE() << "a maximum of 0 was taken";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 380);
    }
    f.strMensaje(mensaje(63));
    EXPECT_TRUE(kvtest::saveScreen(f, QStringLiteral("F_MENSAJES")));
}

} // namespace
} // namespace consultastest
