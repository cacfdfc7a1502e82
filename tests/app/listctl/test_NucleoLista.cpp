// The list control's logic: definitions and the query, paging at every boundary of the page
// size, marks, values by field, selection and positioning.
#include "ListaFixture.h"

namespace listtest {
namespace {

using listctl::NucleoLista;

// Gives these tests their suite name. The database, the view double, the temporary directory and
// the helpers filas, cargar and cajas come from ListaFixture.
class Lista : public ListaFixture {};

TEST_F(Lista, DefinitionsBuildColumnsKeysAndTheStatement)
{
    filas(3);
    NucleoLista lista(&m_vista);
    // A lower-case "e" is enough to choose Basque, as the captions IFZ, Izena and Data below show.
    lista.setIdioma(QStringLiteral("e"));
    cargar(lista);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    // The view double notes each column as field, caption, width and alignment code, joined by
    // colons. The codes are those of lngAlinearColumna: 0 for "I", 1 for "D" and 2 for everything
    // else.
    EXPECT_EQ(m_vista.nombre, QStringLiteral("LST01_ITEM"));
    // The negative width gets no column; width 0 is recorded but not shown; "d" is centred.
    EXPECT_EQ(m_vista.columnas,
              QStringList({ "C010_NIF:IFZ:1500:0", "C020_NOMBRE:Izena:3000:0", "IMPORTE:Zenbatekoa:1200:1",
                            "MARCA:Marka:0:2", "FECHA:Data:1200:1" }));
    // Six definitions against five columns: PCT has no column but keeps its definition and its
    // place in the SELECT, so its value can still be read from a row.
    EXPECT_EQ(lista.Definicion().size(), 6);
    EXPECT_EQ(lista.colClaves, QStringList({ "C010_NIF" }));
    // MARCA with width 0 and PCT with its negative width add nothing, so the total is 6900. Adding
    // the negative width would make it too small.
    EXPECT_EQ(lista.lngAnchoTotalColumnas(), 1500 + 3000 + 1200 + 1200);
    EXPECT_EQ(lista.strConsulta(), QStringLiteral("Select LST01.C010_NIF,LST01.C020_NOMBRE,LST01.IMPORTE,"
                                                  "LST01.MARCA,LST01.PCT,LST01.FECHA from LST01"));
    EXPECT_EQ(lista.strNumRegistros(), QStringLiteral("Erregistro kop.:"));
    QStringList visibles;
    EXPECT_TRUE(lista.booObtenerCamposVisibles(visibles));
    // MARCA is a column of the view but has width 0, so its caption Marka is not among the visible
    // ones.
    EXPECT_EQ(visibles, QStringList({ "IFZ", "Izena", "Zenbatekoa", "Data" }));
}

// A table whose name is part of another's is listed in FROM all the same.
TEST_F(Lista, TablesAreListedOnceByTheirExactName)
{
    // LST0 is the beginning of LST01. A plain substring search in the FROM list built so far would
    // find it inside LST01 and leave the table out.
    m_db->execute(QStringLiteral("CREATE TABLE LST0 (K TEXT, EXTRA TEXT)"));
    m_db->execute(QStringLiteral("INSERT INTO LST0 VALUES ('NIF0001', 'UNO'), ('NIF0002', 'DOS')"));
    m_db->execute(QStringLiteral("INSERT INTO DefGListas (dgNombre, dgPosicion, dgAncho, dgOrigenDato, dgTipoDato,"
                                 " dgTabla) VALUES ('LST09_ITEM', 1, 1000, 'C010_NIF', 'STR', 'LST01'),"
                                 " ('LST09_ITEM', 2, 1000, 'EXTRA', 'STR', 'LST0')"));
    filas(3);
    NucleoLista lista(&m_vista);
    lista.BDRead = m_db;
    lista.BDWrite = m_db;
    lista.FilasPagina = 10;
    lista.ConfigurarLista(QStringLiteral("LST09_ITEM"));
    // The filter also joins the two tables. LST0 has keys for NIF0001 and NIF0002 only, so 2 of
    // the 3 rows of LST01 remain; without the join there would be 3 x 2 = 6.
    lista.strSQLWhere = QStringLiteral("LST01.C010_NIF = LST0.K");
    lista.CargarDatos(true);
    EXPECT_EQ(lista.strConsulta(), QStringLiteral("Select LST01.C010_NIF,LST0.EXTRA from LST01,LST0 where "
                                                  "LST01.C010_NIF = LST0.K"));
    EXPECT_EQ(lista.lngNumRegistros(), 2);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Lista, PagingFollowsThePageSizeAtEveryBoundary)
{
    // The page size is 10, but up to 12 rows still fit on one page without the page bar. From 13
    // on the rows are cut in tens: 13 gives pages of 10 and 3, 20 gives two full pages, and 21
    // gives a third page with a single row.
    const struct {
        int filas;
        int paginas;
        const char* caja;
        bool barra;
        int filasUltima;
    } casos[] = {
        { 1, 1, "1 / 1", false, 1 },   { 10, 1, "1 / 1", false, 10 }, { 11, 1, "1 / 1", false, 11 },
        { 12, 1, "1 / 1", false, 12 }, { 13, 2, "1 / 2", true, 3 },   { 20, 2, "1 / 2", true, 10 },
        { 21, 3, "1 / 3", true, 1 },   { 25, 3, "1 / 3", true, 5 },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filas);
        // filas leaves exactly the given number of rows in the table, whatever the previous case
        // had put there, as the record count checked below confirms.
        filas(c.filas);
        NucleoLista lista(&m_vista);
        cargar(lista);
        EXPECT_TRUE(lista.booListaActiva());
        EXPECT_EQ(lista.lngNumRegistros(), c.filas);
        EXPECT_EQ(lista.lngNumPaginas(), c.paginas);
        EXPECT_EQ(lista.strTextoPagina(), QString::fromLatin1(c.caja));
        EXPECT_EQ(lista.booBarraPaginas(), c.barra);
        // A single page shows every row, so 12 rows give 12 lines. With more pages the first one
        // holds 10, as it does for 13 rows.
        EXPECT_EQ(m_vista.filas.size(), c.paginas == 1 ? c.filas : 10);
        EXPECT_EQ(m_vista.filas.first().numero, 1);

        lista.cmdUltimo_Click();
        EXPECT_EQ(lista.lngPaginaActual(), c.paginas);
        EXPECT_EQ(m_vista.filas.size(), c.filasUltima);
        // Rows are numbered through the whole list and not per page, so the last line of the last
        // page carries the total.
        EXPECT_EQ(m_vista.filas.last().numero, c.filas);
        // Past the last page and before the first, the page stays and is filled again.
        lista.cmdSiguiente_Click();
        EXPECT_EQ(lista.lngPaginaActual(), c.paginas);
        EXPECT_EQ(m_vista.filas.size(), c.filasUltima);
        lista.cmdPrimero_Click();
        lista.cmdAnterior_Click();
        EXPECT_EQ(lista.lngPaginaActual(), 1);
        EXPECT_EQ(m_vista.filas.first().numero, 1);
    }
    // The boxes are not cleared between cases, so this one check covers every load and every page
    // turn above.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // No rows: the list is switched off and shows nothing.
    filas(0);
    NucleoLista vacia(&m_vista);
    cargar(vacia);
    EXPECT_FALSE(vacia.booListaActiva());
    EXPECT_EQ(vacia.lngNumRegistros(), 0);
    EXPECT_TRUE(m_vista.filas.isEmpty());
}

TEST_F(Lista, PageBoxTakesTheNumberBeforeTheSlash)
{
    filas(25);
    NucleoLista lista(&m_vista);
    cargar(lista);
    // The cases run in order on one list and each starts on the page the one before left. "0" and
    // "abc" name no page and stay on 3. "1/3" goes to page 1, so "99" really moves when it ends on
    // 3, the last page.
    const struct {
        const char* texto;
        int pagina;
    } casos[] = { { "2", 2 }, { "3 / 3", 3 }, { "0", 3 }, { "abc", 3 }, { "1/3", 1 }, { "99", 3 }, { "2.6", 3 } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        lista.IrAPagina(QString::fromLatin1(c.texto));
        EXPECT_EQ(lista.lngPaginaActual(), c.pagina);
        EXPECT_EQ(lista.strTextoPagina(), QString::number(c.pagina) + QStringLiteral(" / 3"));
        // With 10 rows per page, page 3 begins with row (3 - 1) * 10 + 1 = 21.
        EXPECT_EQ(m_vista.filas.first().numero, (c.pagina - 1) * 10 + 1);
    }
    // The page box accepts one slash at most. Character 8 is the backspace and must pass even
    // after the slash, or the user could not correct the text; letters are refused.
    EXPECT_TRUE(NucleoLista::booTeclaPaginaAdmitida(QStringLiteral("2"), QLatin1Char('/')));
    EXPECT_FALSE(NucleoLista::booTeclaPaginaAdmitida(QStringLiteral("2/"), QLatin1Char('/')));
    EXPECT_TRUE(NucleoLista::booTeclaPaginaAdmitida(QStringLiteral("2/"), QChar(8)));
    EXPECT_FALSE(NucleoLista::booTeclaPaginaAdmitida(QString(), QLatin1Char('a')));
}

// Values land in their fields' columns, the hidden and the unplaced ones included, formatted by
// the column's type; each row starts without a mark; a row the host empties is not shown.
TEST_F(Lista, RowsCarryTheirValuesAndOnlyTheirOwnMarks)
{
    filas(8);
    NucleoLista lista(&m_vista);
    QStringList vistas;
    // The handler receives the row and its mark by reference before the row is shown. It can set
    // the mark, and it can hide the row either by clearing the collection or by resetting the
    // pointer.
    lista.BeforeShow = [&](kv::CollectionPtr& fila, QString& marca) {
        // Checked on every call: the "*" given to row 2 must not still be there when row 3
        // arrives.
        EXPECT_EQ(marca, QString());
        // K_CLAVE is not a field of the query. It holds the row's position in the list, here 1 to
        // 8.
        const std::int32_t n = fila->item(QStringLiteral("K_CLAVE")).toLong();
        vistas << fila->text(QStringLiteral("PCT"));
        if (n == 2)
            marca = QStringLiteral("*");
        else if (n == 3)
            marca = QStringLiteral("@");
        else if (n == 5)
            fila->clear();
        else if (n == 6)
            fila.reset();
    };
    cargar(lista);
    // Rows 5 and 6 are hidden, which leaves 6 of 8. This is an ASSERT because the at() calls below
    // need those six entries.
    ASSERT_EQ(m_vista.filas.size(), 6);
    // The amount is written with a point for thousands and a comma for decimals. There is no cell
    // for MARCA, whose column is hidden.
    EXPECT_EQ(m_vista.filas.at(0).celdas, QStringList({ "NIF0001", "NOMBRE 0001", "1.234,50", "01/02/2010" }));
    EXPECT_EQ(m_vista.filas.at(0).icono, QString());
    EXPECT_EQ(m_vista.filas.at(1).icono, QStringLiteral("MARCA_NIF"));
    EXPECT_EQ(m_vista.filas.at(2).icono, QStringLiteral("MARCA_ERR"));
    EXPECT_EQ(m_vista.filas.at(3).icono, QString());
    EXPECT_EQ(m_vista.filas.at(3).numero, 4);
    // Hidden rows leave a gap in the numbers: after row 4 the next line shown is row 7, not 5.
    EXPECT_EQ(m_vista.filas.at(4).numero, 7);
    // A Null amount shows 0; the percentage (no column of its own) is formatted with 2 decimals.
    EXPECT_EQ(m_vista.filas.at(4).celdas.at(2), QStringLiteral("0"));
    EXPECT_EQ(vistas.at(1), QStringLiteral("0,50"));
    // The page collection keeps all 8 rows, also the two the handler emptied, so it is not a count
    // of the lines on view.
    EXPECT_EQ(lista.colPagina().size(), 8);
    // Keys are looked up by the row's number and the answer is a position counted from 1, which
    // leaves 0 free to mean not found.
    EXPECT_EQ(lista.lngBuscarClave(4), 4);
    EXPECT_EQ(lista.lngBuscarClave(9), 0);
}

TEST_F(Lista, SelectingARowTurnsToItsPage)
{
    filas(25);
    NucleoLista lista(&m_vista);
    cargar(lista);
    // Page and element both count from 1, so row n is on page (n - 1) / 10 + 1 at place (n - 1) %
    // 10 + 1. Row 20 gives page 2, place 10, and row 21 gives page 3, place 1. Dividing 20 itself
    // by 10 would put it one page too far.
    const struct {
        int fila;
        int pagina;
        int elemento;
    } casos[] = { { 20, 2, 10 }, { 21, 3, 1 }, { 1, 1, 1 }, { 25, 3, 5 }, { 10, 1, 10 }, { 11, 2, 1 } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        lista.SeleccionarFilaLista(c.fila);
        EXPECT_EQ(lista.lngPaginaActual(), c.pagina);
        EXPECT_EQ(m_vista.seleccionado, c.elemento);
        EXPECT_EQ(m_vista.filas.at(c.elemento - 1).numero, c.fila);
    }
    // Single-page mode: the page holds rows per page + 2.
    filas(12);
    NucleoLista corta(&m_vista);
    cargar(corta);
    // Row 12 would be place 2 of page 2 by the usual division. With 12 rows there is only one
    // page, so it must be found at place 12.
    corta.SeleccionarFilaLista(12);
    EXPECT_EQ(corta.lngPaginaActual(), 1);
    EXPECT_EQ(m_vista.seleccionado, 12);
}

TEST_F(Lista, PositioningOnTheKeyFindsARowOnAnyPage)
{
    filas(25);
    NucleoLista lista(&m_vista);
    int cambios = 0;
    lista.ItemSelChange = [&] { ++cambios; };
    cargar(lista);
    // Loading selects the first row and reports the change exactly once, although both the rows
    // and the selection are new.
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(lista.lngFilaActual, 1);
    // The first row has no neighbour above, which is answered with a null collection and not with
    // an empty one.
    EXPECT_FALSE(lista.colElementoAnterior);
    EXPECT_EQ(lista.colElementoSeleccionado->text(QStringLiteral("C010_NIF")), QStringLiteral("NIF0001"));

    auto seleccion = kv::Collection::create();
    lista.InicializarColeccionSeleccion(*seleccion);
    // The value is given in lower case on purpose: positioning has to find NIF0023 all the same.
    NucleoLista::ModificarCampoElementoSel(*seleccion, QStringLiteral("C010_NIF"), QStringLiteral("nif0023"));
    // The key field's name first (as the host starts it), then its value under its name.
    ASSERT_EQ(seleccion->count(), 2);
    EXPECT_EQ(seleccion->text(1), QStringLiteral("C010_NIF"));
    lista.Posicionar(seleccion);
    // Row 23 is on page 3 at place 3, so both the page and the selected line have to follow the
    // position found.
    EXPECT_EQ(lista.lngFilaActual, 23);
    EXPECT_EQ(lista.lngPaginaActual(), 3);
    EXPECT_EQ(m_vista.seleccionado, 3);
    EXPECT_EQ(lista.colElementoSeleccionado->text(QStringLiteral("C010_NIF")), QStringLiteral("NIF0023"));
    EXPECT_EQ(lista.colElementoAnterior->text(QStringLiteral("C010_NIF")), QStringLiteral("NIF0022"));
    EXPECT_EQ(lista.colElementoSiguiente->text(QStringLiteral("C010_NIF")), QStringLiteral("NIF0024"));
    // Row 21's amount is Null: "0" in the element collection.
    NucleoLista::ModificarCampoElementoSel(*seleccion, QStringLiteral("C010_NIF"), QStringLiteral("NIF0021"));
    // The same collection serves again: ModificarCampoElementoSel puts the new value in place of
    // the old one under the field's name.
    lista.Posicionar(seleccion);
    EXPECT_EQ(lista.colElementoSeleccionado->text(QStringLiteral("IMPORTE")), QStringLiteral("0"));

    // A key no row has: the current row stays and its page is shown.
    NucleoLista::ModificarCampoElementoSel(*seleccion, QStringLiteral("C010_NIF"), QStringLiteral("NIF9999"));
    lista.Posicionar(seleccion);
    // The row that stays is 21, left by the previous positioning. Falling back to the first row
    // would show here.
    EXPECT_EQ(lista.lngFilaActual, 21);
    EXPECT_EQ(lista.lngPaginaActual(), 3);
    // An empty collection positions on the row already selected; the last row has no next one.
    lista.SeleccionarFilaLista(25);
    // FilaPulsada stands for the user's click and takes the row's number in the whole list, not
    // its place on the page.
    lista.FilaPulsada(25);
    lista.Posicionar(kv::Collection::create());
    EXPECT_EQ(lista.lngFilaActual, 25);
    EXPECT_FALSE(lista.colElementoSiguiente);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// A reload that cannot read its rows keeps on show the rows, the page and the selected row of the
// last load that worked, tells its host once why (the statement refused, the database not open),
// and the next load that works reads the rows again. A first load that fails has nothing to keep.
TEST_F(Lista, AFailedReloadKeepsTheRowsItHadAndSaysWhyOnce)
{
    filas(25);
    NucleoLista lista(&m_vista);
    QList<NucleoLista::CausaFallo> fallos;
    // A handler set here takes the place of the control's own message, which is why no box is
    // expected later. The causes are collected in a list so that a failure told twice is noticed.
    lista.ErrorCargarDatos = [&](const vb::Error&, NucleoLista::CausaFallo causa) { fallos << causa; };
    cargar(lista);
    lista.cmdSiguiente_Click();
    // Row 14 is the fourth line of page 2. Starting away from page 1 and row 1 makes any reset by
    // a failed reload visible.
    lista.FilaPulsada(14);
    auto nifs = [&] {
        QStringList out;
        for (const VistaDoble::Fila& f : m_vista.filas)
            out << f.celdas.value(0);
        return out;
    };
    const QStringList pagina = nifs();
    ASSERT_EQ(pagina.size(), 10);
    ASSERT_EQ(lista.colElementoSeleccionado->text(QStringLiteral("C010_NIF")), QStringLiteral("NIF0014"));
    // Compares everything the user can see or the host can ask for with the state before the
    // failure: cells, totals, page text, current row and its values.
    auto mismaLista = [&] {
        EXPECT_EQ(nifs(), pagina);
        EXPECT_EQ(lista.lngNumRegistros(), 25);
        EXPECT_EQ(lista.lngPaginaActual(), 2);
        EXPECT_EQ(lista.strTextoPagina(), QStringLiteral("2 / 3"));
        EXPECT_TRUE(lista.booListaActiva());
        EXPECT_EQ(lista.lngFilaActual, 14);
        EXPECT_EQ(lista.colElementoSeleccionado->text(QStringLiteral("C010_NIF")), QStringLiteral("NIF0014"));
    };

    // No table has this field, so the database refuses the statement and the cause must be
    // Consulta.
    lista.strSQLWhere = QStringLiteral("NO_EXISTE = 1");
    lista.CargarDatos(true, true);
    mismaLista();
    EXPECT_EQ(fallos, QList<NucleoLista::CausaFallo>{NucleoLista::CausaFallo::Consulta});

    // The filter is removed first, so that the failures that follow can come only from the
    // database pointer.
    lista.strSQLWhere.clear();
    const dao::DatabasePtr abierta = lista.BDWrite;
    // No database given, and one closed under the list (not open again after a restore).
    const dao::DatabasePtr cerrada = dao::Database::create(m_dir.file(QStringLiteral("CERRADA.MDB")));
    cerrada->close();
    for (const dao::DatabasePtr& bd : {dao::DatabasePtr(), cerrada}) {
        fallos.clear();
        lista.BDWrite = bd;
        lista.CargarDatos(true, true);
        mismaLista();
        EXPECT_EQ(fallos, QList<NucleoLista::CausaFallo>{NucleoLista::CausaFallo::BaseDatosEnUso});
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // Back on the database: the rows are read again.
    m_db->execute(QStringLiteral("DELETE FROM LST01 WHERE C010_NIF = 'NIF0001'"));
    lista.BDWrite = abierta;
    fallos.clear();
    lista.CargarDatos(true, true);
    EXPECT_TRUE(fallos.isEmpty());
    EXPECT_EQ(lista.lngNumRegistros(), 24);
    EXPECT_EQ(lista.lngPaginaActual(), 1);
    EXPECT_EQ(nifs().value(0), QStringLiteral("NIF0002"));
}

// Without a host that answers the failure, the control's standard message reports it, once; a first
// load that fails has no rows to keep.
TEST_F(Lista, AFailedFirstLoadIsEmptyAndReportedByTheControl)
{
    // Only the data table goes. The definitions are still there, so configuring the list works and
    // the load is the one step that fails.
    m_db->execute(QStringLiteral("DROP TABLE LST01"));
    NucleoLista lista(&m_vista);
    cargar(lista);
    EXPECT_TRUE(m_vista.filas.isEmpty());
    EXPECT_EQ(lista.lngNumRegistros(), 0);
    EXPECT_FALSE(lista.booListaActiva());
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Error"));
    // Only the ending is compared, because the text before it depends on the error the database
    // reports.
    EXPECT_TRUE(kvtest::boxes().last().text.endsWith(QStringLiteral("\r\nen ctrlLista.CargarDatos.\r\n")));
}

TEST_F(Lista, TypesLiteralsAndAlignments)
{
    NucleoLista lista(&m_vista);
    lista.BDRead = m_db;
    // Types and literals depend on the definitions alone, so the list is configured from BDRead
    // and never loaded.
    lista.ConfigurarLista(QStringLiteral("LST01_ITEM"));
    EXPECT_EQ(lista.booTipo(QStringLiteral("FECHA")), listctl::Fecha);
    EXPECT_EQ(lista.booTipo(QStringLiteral("IMPORTE")), listctl::Importe);
    EXPECT_EQ(lista.booTipo(QStringLiteral("PCT")), listctl::Porcentaje);
    // Field names must match in case here. An unknown name is not an error but counts as text.
    EXPECT_EQ(lista.booTipo(QStringLiteral("importe")), listctl::Texto);
    // ValidarTipo turns a value into an SQL literal: dates go between # signs, texts between
    // quotes with inner quotes doubled, and numbers stay as written.
    EXPECT_EQ(lista.ValidarTipo(QStringLiteral("FECHA"), QStringLiteral("01/02/2010")), QStringLiteral("#01/02/2010#"));
    EXPECT_EQ(lista.ValidarTipo(QStringLiteral("C020_NOMBRE"), QStringLiteral("D'ARCO")), QStringLiteral("'D''ARCO'"));
    EXPECT_EQ(lista.ValidarTipo(QStringLiteral("PCT"), QStringLiteral("12.5")), QStringLiteral("12.5"));
    EXPECT_EQ(lista.ValidarTipo(QStringLiteral("IMPORTE"), QStringLiteral("7")), QStringLiteral("7"));
    // Only the capitals "I" and "D" have codes of their own; a lower-case "d", an empty text or
    // any other letter falls to 2.
    const struct {
        const char* letra;
        int codigo;
    } alineaciones[] = { { "I", 0 }, { "D", 1 }, { "C", 2 }, { "d", 2 }, { "", 2 }, { "X", 2 } };
    for (const auto& a : alineaciones)
        EXPECT_EQ(NucleoLista::lngAlinearColumna(QString::fromLatin1(a.letra)), a.codigo) << a.letra;

    // An unknown language is kept as given in Idioma(), while the code used for captions falls
    // back to CAS. Known ones are recognised in any mix of case.
    lista.setIdioma(QStringLiteral("X"));
    EXPECT_EQ(lista.Idioma(), QStringLiteral("X"));
    EXPECT_EQ(lista.strCodigoIdioma(), QStringLiteral("CAS"));
    lista.setIdioma(QStringLiteral("Eus"));
    EXPECT_EQ(lista.strCodigoIdioma(), QStringLiteral("EUS"));
}

TEST_F(Lista, DefinitionsThatCannotBeReadShowTwoBoxes)
{
    // CAMPO and campo differ only in case and clash as names of definitions, so the second one
    // makes the whole configuration fail.
    m_db->execute(QStringLiteral("INSERT INTO DefGListas (dgNombre, dgPosicion, dgAncho, dgOrigenDato, dgTabla)"
                                 " VALUES ('DOBLE', 1, 10, 'CAMPO', 'T'), ('DOBLE', 2, 10, 'campo', 'T')"));
    // The other two names have no definitions at all. O'BRIEN also takes a quote into the lookup
    // and must end in the same message with its name intact.
    for (const char* nombre : { "DOBLE", "NINGUNA", "O'BRIEN" }) {
        SCOPED_TRACE(nombre);
        kvtest::boxes().clear();
        NucleoLista lista(&m_vista);
        lista.BDRead = m_db;
        lista.ConfigurarLista(QString::fromLatin1(nombre));
        ASSERT_EQ(kvtest::boxes().count(), 2) << cajas();
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error en la configuración de la lista: ")
                                                   + QString::fromLatin1(nombre));
        // Nothing half read may remain: for DOBLE the first definition is valid by itself and is
        // still dropped.
        EXPECT_TRUE(lista.Definicion().isEmpty());
    }
}

TEST(ControlLista, TypePredicatesAndRowReader)
{
    // Codes are compared with their case. IM is the one code here that is of two types, numeric
    // and amount. A percentage takes one digit after PR, so PR2 counts while PR and PR25 belong to
    // no type.
    const struct {
        const char* codigo;
        bool texto, numerico, importe, porcentaje, fecha;
    } casos[] = {
        { "STR", true, false, false, false, false }, { "TX", true, false, false, false, false },
        { "NE", false, true, false, false, false },  { "CUR", false, true, false, false, false },
        { "IM", false, true, true, false, false },   { "PR2", false, false, false, true, false },
        { "pr2", false, false, false, false, false }, { "PR", false, false, false, false, false },
        { "PR25", false, false, false, false, false }, { "FE", false, false, false, false, true },
        { "str", false, false, false, false, false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        listctl::clsControlLista d;
        d.strTipoDato = QString::fromLatin1(c.codigo);
        EXPECT_EQ(d.booTexto(), c.texto);
        EXPECT_EQ(d.booNumerico(), c.numerico);
        EXPECT_EQ(d.booImporte(), c.importe);
        EXPECT_EQ(d.booPorcentaje(), c.porcentaje);
        EXPECT_EQ(d.booFecha(), c.fecha);
    }

    listctl::clsControlLista lector;
    auto fila = kv::Collection::create();
    fila->add(QStringLiteral(" 12 "), QStringLiteral("N"));
    fila->add(kv::Variant::null(), QStringLiteral("NULO"));
    fila->add(QStringLiteral("abc"), QStringLiteral("T"));
    fila->add(2.5, QStringLiteral("D"));
    lector.setColPropiedades(fila);
    // Property names are found whatever their case, and blanks around a number are ignored.
    EXPECT_EQ(lector.intPropiedad(QStringLiteral("n")), 12);
    // 2.5 becomes 2 and not 3, so the conversion does not round halves up.
    EXPECT_EQ(lector.intPropiedad(QStringLiteral("D")), 2);
    EXPECT_EQ(lector.strPropiedad(QStringLiteral("NULO")), QString());
    // The typed readers treat an absent property as 0 or as empty text, while Propiedad throws for
    // it. Callers that must tell the two apart ask booExiste first; booTieneValor is also false
    // for a Null.
    EXPECT_EQ(lector.lngPropiedad(QStringLiteral("FALTA")), 0);
    EXPECT_FALSE(lector.booExiste(QStringLiteral("FALTA")));
    EXPECT_TRUE(lector.booExiste(QStringLiteral("NULO")));
    EXPECT_FALSE(lector.booTieneValor(QStringLiteral("NULO")));
    // Text that is no number is an error and is not read as 0.
    EXPECT_THROW(lector.intPropiedad(QStringLiteral("T")), vb::Error);
    EXPECT_THROW(lector.Propiedad(QStringLiteral("FALTA")), vb::Error);

    kv::Collection orden;
    EXPECT_TRUE(listctl::booEstablecerOrden(QStringLiteral("C020_NOMBRE"), orden));
    EXPECT_TRUE(listctl::booEstablecerOrden(QStringLiteral("C010_NIF"), orden, QStringLiteral("DESC")));
    ASSERT_EQ(orden.count(), 2);
    // Entries count from 1 and each is itself a collection, so the second call has added its field
    // behind the first.
    EXPECT_EQ(orden.collection(2)->text(QStringLiteral("TIPO_ORDEN")), QStringLiteral("DESC"));
}

TEST(AlmacenarMarcas, FirstMarkStaysAndMissingKeysAnswerABlank)
{
    listctl::ClsAlmacenarMarcas marcas;
    marcas.AsignarMarca(QStringLiteral("NIF1"), QStringLiteral("*"));
    // Keys ignore case, so this is a second mark for NIF1. It is refused with a box and the first
    // mark stays.
    marcas.AsignarMarca(QStringLiteral("nif1"), QStringLiteral("@"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Asignar Marca"));
    QString marca;
    EXPECT_TRUE(marcas.booRecuperarMarca(QStringLiteral("NIF1"), marca));
    EXPECT_EQ(marca, QStringLiteral("*"));
    EXPECT_FALSE(marcas.booRecuperarMarca(QStringLiteral("NIF2"), marca));
    // The variable still held "*" from the call before. It is overwritten with one blank, so a
    // caller that ignores the result does not show the mark of another row.
    EXPECT_EQ(marca, QStringLiteral(" "));
    marcas.Vaciar();
    EXPECT_FALSE(marcas.booRecuperarMarca(QStringLiteral("NIF1"), marca));
}

} // namespace
} // namespace listtest
