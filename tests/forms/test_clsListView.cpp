// The list-view wrapper: columns, rows, sorting marks, selection, the stored layout and the listing.
#include "KUN_FINI.h"
#include "LectorPdf.h"
#include "ListView.h"
#include "PrinterObject.h"
#include "Screens.h"
#include "FormsTestSupport.h"
#include "clsListView.h"
#include "core/cp1252.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using forms::clsListView;
using kv::Collection;
using kv::CollectionPtr;

namespace {

using formstest::q;

// Adds the values without keys, in argument order. Row calls dereference the result, while
// Imprimir takes the pointer itself.
CollectionPtr valores(std::initializer_list<kv::Variant> v)
{
    auto c = Collection::create();
    for (const auto& x : v)
        c->add(x);
    return c;
}

// A list of people: NIF, a hidden internal id, name and amount (right-aligned).
struct Lista {
    // The control is a child of ventana, which deletes it. lv is declared last and so destroyed
    // first, while the control it is connected to still exists.
    QWidget ventana;
    kvw::ListView* control = new kvw::ListView(&ventana);
    clsListView lv;

    // ordenar decides whether header clicks reorder the rows, and nombre becomes the prefix of the
    // sections in the stored layout, as in "Declarados - Columna3".
    explicit Lista(bool ordenar = true, const char* nombre = "Declarados")
    {
        control->setObjectName(q("lvwDeclarados"));
        auto* l = new QVBoxLayout(&ventana);
        l->addWidget(control);
        lv.strNombre = q(nombre);
        lv.Conectar(control, true, ordenar, true);
        // Widths are given in units of 15 to the pixel: 1500 becomes 100 pixels. The last argument
        // is the header tag, whose leading number is the column's width in the text listing: "10"
        // gives 10, "12 nombre" gives 12 and "x" gives 0.
        EXPECT_TRUE(lv.booAgregarColumna(q("NIF"), 1500, 1, true, 0, q("10")));
        // This column is not visible. It stays in the wrapper's own column collection but gets no
        // column in the control, so control index 1 is Nombre and index 2 is Importe.
        EXPECT_TRUE(lv.booAgregarColumna(q("Id"), -1, -1, false, 0, {}));
        EXPECT_TRUE(lv.booAgregarColumna(q("Nombre"), 3000, 0, true, 0, q("12 nombre")));
        EXPECT_TRUE(lv.booAgregarColumna(q("Importe"), 1500, 1, true, 0, q("x")));
    }
    // Values follow the order in which the columns were defined, with the hidden id in second
    // place; leaving it out would shift the name and the amount.
    void fila(const char* nif, const char* nombre, const char* importe, const char* clave)
    {
        EXPECT_TRUE(lv.booAgregarFila(*valores({q(nif), q("id"), q(nombre), q(importe)}), q(clave), {}, false, {}, true));
    }
    void rellenar()
    {
        // The rows are deliberately out of order by name, by key and by amount, so a sort or its
        // absence shows in the result.
        fila("11111111H", "zorrilla", "1500", "K_B");
        fila("22222222J", "Álava", "0", "K_A");
        fila("33333333P", "borval", "12,5", "K_C");
    }
    // Reads one visible column from top to bottom. Items count from 1 and columns from 0.
    QStringList columna(int c)
    {
        QStringList out;
        for (int i = 1; i <= control->itemCount(); ++i)
            out << control->item(i)->text(c);
        return out;
    }
    QStringList cabeceras() const
    {
        QStringList out;
        for (int c = 0; c < control->columnCount(); ++c)
            out << control->headerText(c);
        return out;
    }
};

TEST(ListView, ColumnsAndRowsKeepHiddenValuesOutAndFormatNumbers)
{
    Lista l;
    l.rellenar();
    ASSERT_EQ(l.control->columnCount(), 3);
    // Four columns are defined and three are shown. Keys count from 0 while positions count from
    // 1, so the second column has the key K_1.
    EXPECT_EQ(l.lv.colColumnas()->count(), 4);
    EXPECT_EQ(l.lv.colColumnas()->keyAt(2), q("K_1"));
    EXPECT_FALSE(l.lv.colColumnas()->collection(q("K_1"))->item(q("VISIBLE")).toBool());
    EXPECT_EQ(l.control->headerAlignment(0), 0); // first header always left
    EXPECT_EQ(l.control->headerAlignment(2), 1);
    EXPECT_EQ(l.lv.lngElementos(), 3);
    // Numbers with a non-zero leading number are shown as ##,##0.00; a zero stays as typed.
    EXPECT_EQ(l.columna(2), (QStringList{q("1.500,00"), q("0"), q("12,50")}));
    EXPECT_EQ(l.columna(1), (QStringList{q("zorrilla"), q("Álava"), q("borval")}));

    // An empty value shows as one blank; a key used twice makes the row fail.
    EXPECT_TRUE(l.lv.booAgregarFila(*valores({q(""), q("x"), q("y"), q("z")}), q("K_D"), {}, true, q("t"), false, 255));
    // Fetched by key, because the test should not depend on the place the sorted list gave the
    // row.
    const kvw::ListViewItem* d = l.control->itemByKey(q("K_D"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->text(0), q(" "));
    EXPECT_TRUE(d->font(2).bold());
    // The colour number carries red in its low byte, so 255 means pure red.
    EXPECT_EQ(d->foreground(2).color(), QColor(255, 0, 0));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Keys ignore case: "k_d" is the same key as K_D.
    EXPECT_FALSE(l.lv.booAgregarFila(*valores({q("a")}), q("k_d"), {}, false, {}, false));
    EXPECT_EQ(kvtest::boxes().last().title, q("Agregar Fila"));
    // An empty collection is accepted but adds no row. The count of 4 is the three first rows plus
    // K_D, so the refused duplicate left nothing behind either.
    EXPECT_TRUE(l.lv.booAgregarFila(Collection(), q("K_E"), {}, false, {}, false));
    EXPECT_EQ(l.lv.lngElementos(), 4);

    // Header numbers count the visible columns; the first header refuses another alignment.
    kvtest::boxes().clear();
    // Numbers run from 1 to 3 here, so 4 and 9 name no column. Each of the three calls reports one
    // box and changes nothing.
    l.lv.AlineacionColumna(1, 1);
    l.lv.AlineacionColumna(4, 0);
    l.lv.AnchoColumna(9, 100);
    QStringList titulos;
    for (const auto& b : kvtest::boxes().boxes())
        titulos << b.title;
    EXPECT_EQ(titulos, (QStringList{q("Alineacion Columna"), q("Alineacion Columna"), q("AnchoColumna")}));
    // Header 2 is control column 1, and 1500 / 15 gives 100 pixels.
    l.lv.AnchoColumna(2, 1500);
    EXPECT_EQ(l.control->columnWidth(1), 100);
}

// Clicking the current sort column reverses the order; clicking another one changes the column and
// keeps the order. The mark is appended to the header text and has to be taken off the header that
// had it.
TEST(ListView, HeaderClicksSortBothWaysAndMarkTheColumn)
{
    Lista l;
    l.rellenar();
    l.lv.ColumnClick(1); // name: new sort column, order unchanged (ascending)
    EXPECT_EQ(l.cabeceras(), (QStringList{q("NIF"), q("Nombre +"), q("Importe")}));
    EXPECT_EQ(l.columna(1), (QStringList{q("Álava"), q("borval"), q("zorrilla")})); // without case
    l.lv.ColumnClick(1);
    EXPECT_EQ(l.cabeceras(), (QStringList{q("NIF"), q("Nombre -"), q("Importe")}));
    EXPECT_EQ(l.columna(1), (QStringList{q("zorrilla"), q("borval"), q("Álava")}));
    l.lv.ColumnClick(0); // another column keeps the order and moves the mark
    EXPECT_EQ(l.cabeceras(), (QStringList{q("NIF -"), q("Nombre"), q("Importe")}));
    EXPECT_EQ(l.columna(0), (QStringList{q("33333333P"), q("22222222J"), q("11111111H")}));
    // A row added later takes its place.
    l.fila("25000000A", "x", "1", "K_X");
    EXPECT_EQ(l.columna(0), (QStringList{q("33333333P"), q("25000000A"), q("22222222J"), q("11111111H")}));

    // With sorting off, clicks still record the column and the order in the control: the first
    // sets key 1, the second turns the order to 1, descending. Rows and headers stay as they were.
    Lista sin(false);
    sin.rellenar();
    sin.lv.ColumnClick(1);
    sin.lv.ColumnClick(1);
    EXPECT_EQ(sin.cabeceras(), (QStringList{q("NIF"), q("Nombre"), q("Importe")}));
    EXPECT_EQ(sin.columna(1), (QStringList{q("zorrilla"), q("Álava"), q("borval")}));
    EXPECT_EQ(sin.control->sortKey(), 1);
    EXPECT_EQ(sin.control->sortOrder(), 1);
}

TEST(ListView, SelectionByNumberAndKeyAndTheNextRowAfterADeletion)
{
    Lista l(false);
    // Row numbers start at 1, so 0 stands for "no row" in these calls.
    EXPECT_EQ(l.lv.lngSigSel_AlBorrar(), 0);
    l.lv.SeleccionarFilaPorKey({}, true); // empty list: nothing
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 0);
    l.rellenar();
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 0); // rows come unselected
    EXPECT_EQ(l.lv.lngSigSel_AlBorrar(), 0);      // no current item

    // The key is trimmed and compared without case, so " k_c " finds K_C in row 3.
    l.lv.SeleccionarFilaPorKey(q(" k_c "), false);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 3);
    EXPECT_EQ(l.lv.strKeyElementoSeleccionado(), q("K_C"));
    // The number refers to the list before the deletion. Row 3 of 3 has no successor and gives 2;
    // row 1, below, gives 2 as well, the row that follows it.
    EXPECT_EQ(l.lv.lngSigSel_AlBorrar(), 2); // last row current: the previous one
    EXPECT_EQ(l.lv.strSigKey_AlBorrar(), q("K_A"));
    l.lv.SeleccionarFila(1);
    EXPECT_EQ(l.lv.lngSigSel_AlBorrar(), 2);
    l.lv.SeleccionarFila(7); // out of range: unchanged
    EXPECT_EQ(l.lv.strKeyElementoSeleccionado(), q("K_B"));

    Collection sel;
    // An entry already in the collection shows whether the call empties it. Selecting row 1 did
    // not deselect row 3, so the result is this entry followed by 1 and 3.
    sel.add(q("antes"));
    ASSERT_TRUE(l.lv.booElementosSeleccionados(sel));
    ASSERT_EQ(sel.count(), 3); // appended, not emptied
    EXPECT_EQ(sel.item(2).toLong(), 1);
    EXPECT_EQ(sel.item(3).toLong(), 3);

    // Clearing also frees the keys: the same three rows are added again below without a collision.
    l.lv.Clear();
    l.lv.SeleccionarFilaPorKey(q("K_C"), true);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 0);
    l.control->setCheckboxes(true);
    l.rellenar();
    // The second argument asks for a fallback: no row has this key, so the first one is selected.
    // On the empty list above there was nothing to fall back to and the result stayed 0.
    l.lv.SeleccionarFilaPorKey(q("nada"), true);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 1);
    l.lv.SeleccionarTodos();
    Collection todas;
    ASSERT_TRUE(l.lv.booElementosSeleccionados(todas));
    EXPECT_EQ(todas.count(), 3);
    // Checked and selected are separate states. All three rows are selected at this point, yet
    // just row 2 is returned as checked.
    l.control->item(2)->setChecked(true);
    Collection marcadas;
    ASSERT_TRUE(l.lv.booElementosCheckeados(marcadas));
    ASSERT_EQ(marcadas.count(), 1);
    EXPECT_EQ(marcadas.item(1).toLong(), 2);

    // A picture of a filled list, for a look.
    l.ventana.resize(520, 180);
    l.lv.OrdenarPorColumna(1, false);
    EXPECT_TRUE(kvtest::saveScreen(l.ventana, q("clsListView")));
}

TEST(ListView, LayoutSavedByOneWrapperIsReadByAnother)
{
    kvtest::TempDir dir;
    // Not const, because GuardarConfiguracion takes the path by reference and may write the
    // default file name into it.
    QString ini = dir.file(q("LISTAS.INI"));
    {
        Lista l;
        l.rellenar();
        l.lv.AnchoColumna(3, 2250);
        // The first click picks the amount column, the second makes it descending, hence SortOrder
        // 1. SortKey keeps the control's index from 0, while the section names count from 1: index
        // 2 is Columna3.
        l.lv.ColumnClick(2);
        l.lv.ColumnClick(2);
        l.lv.GuardarConfiguracion(ini);
    }
    EXPECT_EQ(kun::strLeerINI(ini, q("Declarados - Configuracion"), q("Sorted"), {}), q("S"));
    EXPECT_EQ(kun::strLeerINI(ini, q("Declarados - Configuracion"), q("SortKey"), {}), q("2"));
    EXPECT_EQ(kun::strLeerINI(ini, q("Declarados - Configuracion"), q("SortOrder"), {}), q("1"));
    EXPECT_EQ(kun::strLeerINI(ini, q("Declarados - Configuracion"), q("Columnas"), {}), q("3"));
    EXPECT_EQ(kun::strLeerINI(ini, q("Declarados - Columna3"), q("Ancho"), {}), q("2250"));

    // Built with sorting off, so the sorting seen after the load can have come from nowhere but
    // the file. The rows are already present and must be reordered too.
    Lista otra(false);
    otra.rellenar();
    otra.lv.CargarConfiguracion(ini);
    EXPECT_TRUE(otra.control->sorted());
    // The stored 2250 divided by 15.
    EXPECT_EQ(otra.control->columnWidth(2), 150);
    EXPECT_EQ(otra.cabeceras(), (QStringList{q("NIF"), q("Nombre"), q("Importe -")}));
    // Compared character by character, "12,50" ranks above "1.500,00" because '2' sorts after '.',
    // although the amount is smaller.
    EXPECT_EQ(otra.columna(2), (QStringList{q("12,50"), q("1.500,00"), q("0")})); // as text, descending

    // "N" restores only the widths; a width of 0 is ignored; a missing file changes nothing.
    ASSERT_TRUE(kun::EscribirINI(ini, q("Declarados - Configuracion"), q("Sorted"), q("N")));
    ASSERT_TRUE(kun::EscribirINI(ini, q("Declarados - Columna1"), q("Ancho"), q("0")));
    Lista tercera(false);
    // Read before the load, as the reference for a width that must not change when the file says
    // 0.
    const int ancho1 = tercera.control->columnWidth(0);
    tercera.lv.CargarConfiguracion(ini);
    EXPECT_FALSE(tercera.control->sorted());
    EXPECT_EQ(tercera.control->columnWidth(0), ancho1);
    EXPECT_EQ(tercera.control->columnWidth(2), 150);
    QString ninguno = dir.file(q("NO.INI"));
    Lista cuarta(true);
    cuarta.lv.CargarConfiguracion(ninguno);
    EXPECT_EQ(cuarta.cabeceras(), (QStringList{q("NIF"), q("Nombre"), q("Importe")}));

    // No list name: plain section names; an empty path takes the default file and hands it back.
    Lista anonima(false, "");
    anonima.lv.strFicheroConfiguracion = dir.file(q("DEF.INI"));
    QString vacio;
    anonima.lv.GuardarConfiguracion(vacio);
    EXPECT_EQ(vacio, dir.file(q("DEF.INI")));
    EXPECT_EQ(kun::strLeerINI(vacio, q("Configuracion"), q("Sorted"), {}), q("N"));
    // Without sorting no SortKey is written, so the read returns its default "-".
    EXPECT_EQ(kun::strLeerINI(vacio, q("Configuracion"), q("SortKey"), q("-")), q("-"));
    // Widths go back to the stored unit: the 200 pixels of Nombre times 15.
    EXPECT_EQ(kun::strLeerINI(vacio, q("Columna2"), q("Ancho"), {}), q("3000"));
}

TEST(ListView, ListingIntoAFileEqualsTheGoldenLines)
{
    kvtest::TempDir dir;
    Lista l;
    l.rellenar();
    // The name has 28 characters for a listing width of 12, so the expected file also covers text
    // that does not fit.
    l.lv.booAgregarFila(*valores({q("44444444A"), q("-"), q("Nombre muy largo que no cabe"), q("3")}), q("K_D"), {},
                        false, {}, false);
    l.lv.ColumnClick(1);
    // The clock is replaced because the listing prints date and time; with the real one the
    // comparison with a stored file would fail at every run.
    l.lv.reloj = [] { return QDateTime(QDate(2011, 1, 31), QTime(9, 5, 7)); };
    const QString fichero = dir.file(q("listado.txt"));
    // Widths from the header tags: 10, 12, and 0 for "x" (the amount column is left out).
    l.lv.Imprimir(q("Declarados"), nullptr, 1, q("Courier New"), 9, valores({q("Declarante: 99999999R")}), fichero);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(kvtest::readAll(fichero), kvtest::readAll(kvtest::sourceDir() + q("/forms/fixtures/listado.txt")));

    // Given widths; a missing width fails once per line that needs it and leaves the cell out.
    auto anchos = valores({std::int32_t(3), std::int32_t(0)});
    l.lv.Imprimir(q("T"), anchos, 1, {}, 9, nullptr, fichero);
    QStringList titulos;
    for (const auto& b : kvtest::boxes().boxes())
        titulos << b.title;
    EXPECT_EQ(titulos.size(), 5); // the header and four rows
    EXPECT_EQ(titulos.first(), q("Imprimir"));
    const QStringList lineas = cp1252::decode(kvtest::readAll(fichero)).split(q("\r\n"));
    // Ten blanks of margin, the cell with one blank after it, and five more blanks that end the
    // header line.
    EXPECT_EQ(lineas[7], q("          NIF      "));
    // Rows start at index 10 and are sorted by name. This is the second one, borval, whose NIF
    // 33333333P is cut to three characters.
    EXPECT_EQ(lineas[11], q("          333 "));
}

TEST(ListView, ListingEdgeCases)
{
    kvtest::TempDir dir;
    clsListView lv;
    QWidget w;
    auto* c = new kvw::ListView(&w);
    // No columns are added, so the listing has to cope with neither headers nor rows.
    lv.Conectar(c, true, false, false);
    lv.reloj = [] { return QDateTime(QDate(2011, 1, 31), QTime(23, 59, 0)); };
    const QString fichero = dir.file(q("vacio.txt"));
    lv.Imprimir(q("Nada"), nullptr, 1, {}, 9, nullptr, fichero);
    // The header line is 15 blanks, the ten of margin and the five at its end with no cell between
    // them. The rules are drawn even without columns.
    const QString esperado = q("     ----------\r\n\r\n"
                               "          Listado     : Nada\r\n"
                               "          Fecha       : 31/01/2011\r\n"
                               "          Hora        : 23:59:00\r\n\r\n"
                               "     ----------\r\n"
                               "               \r\n"
                               "     ----------\r\n\r\n\r\n"
                               "     ----------\r\n");
    EXPECT_EQ(cp1252::decode(kvtest::readAll(fichero)), esperado);

    // An output file that cannot be opened: one box, nothing written.
    lv.Imprimir(q("Nada"), nullptr, 1, {}, 9, nullptr, dir.file(q("no/existe.txt")));
    // The folder "no" does not exist inside the temporary directory, so the open fails. The count
    // of 1 also shows that the first listing raised no box.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Imprimir"));
}

TEST(ListView, ListingOnThePrinterGoesToItsPdf)
{
    // The text of the PDF can be checked here just through this tool, so the test is skipped where
    // it is not installed.
    if (!kvtest::havePdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    kvtest::TempDir dir;
    Lista l;
    l.rellenar();
    kvw::PrinterObject impresora;
    impresora.setPdfFile(dir.file(q("lista.pdf")));
    // The wrapper keeps a plain pointer, so impresora must be alive while Imprimir runs. The empty
    // file name in that call sends the listing to the printer.
    l.lv.impresora = &impresora;
    l.lv.Imprimir(q("Declarados"), valores({std::int32_t(10), std::int32_t(12), std::int32_t(10)}), 2, q("Courier New"),
                  10, nullptr, {});
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // pdftotext's spacing follows the glyphs, so blanks are compared collapsed.
    const QString texto = kvtest::pdfText(dir.file(q("lista.pdf"))).simplified();
    EXPECT_TRUE(texto.contains(q("Listado : Declarados"))) << texto.toStdString();
    // Name and amount follow the NIF directly: the hidden id is not printed, and the zero keeps
    // its typed form.
    EXPECT_TRUE(texto.contains(q("22222222J Álava 0"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(q("1.500,00"))) << texto.toStdString();
}

} // namespace
