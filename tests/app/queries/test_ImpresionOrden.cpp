// The printed query list (exact lines, pages, the PDF's text), the column sort by value, the
// sort-order dialog and the stored order, clearing the boxes and the resize bookkeeping.
#include "ConsultasFixture.h"

#include "F_ORDENAR_CONSULTA.h"
#include "LectorPdf.h"
#include "Mdi.h"
#include "PrinterObject.h"
#include "Screens.h"
#include "clsControlConsultas.h"

#include <QFile>
#include <QTreeWidget>

namespace consultastest {
namespace {

using tercio::clsConsultas;
using tercio::F_ORDENAR_CONSULTA;

// Checks the query engine's output side against a few known rows. The fixture writes the
// definitions and three rows; a test then builds an engine on a bare window, loads the list and
// compares printed lines, PDF text, sorted columns or the stored order. Dialog tests either drive
// the sort dialog directly or put a scripted answer in the global gfnMostrarModal hook, which
// TearDown restores. The clock is fixed here because the page header prints date and time.
const QDateTime kAhora(QDate(2026, 12, 17), QTime(9, 5, 3));

// A controller with one long-described total.
class ControlExtra : public tercio::IControlConsultas {
public:
    void IniciarConsulta() override { }
    void ElementoListado(kv::CollectionPtr&) override { }
    // Currency raw values carry four decimals, so 50000 adds 5,00. The description has 23
    // characters, more than those of the columns, so it sets the width of the footer's
    // descriptions.
    void ObtenerTotalesAdicionales(kv::CollectionPtr& t) override
    {
        tercio::AgregarTotal(kv::Currency::fromRaw(50000), QStringLiteral("Extra larga descripción"), *t);
    }
};

class Impresion : public ConsultasFixture {
protected:
    void SetUp() override
    {
        ConsultasFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The definitions come first: this call creates PRUEBA_T, which the insert below needs,
        // and the file that motor() opens.
        definicionesNormales();
        // A plain row, a row of nulls, and one whose text and amount are too wide for their
        // printed columns. Their sums give the expected totals: 1234.5 - 1234567.5 =
        // -1.233.333,00, then 12.3457 + 0.0005 = 12.3462, shown as 12,35, and 10 + 2.5 = 12,50.
        ejecutar(QStringLiteral("INSERT INTO PRUEBA_T VALUES ('BETA', 1234.5, 12.3457, 7, '2010-02-01', 10),"
                                " ('ALFA', NULL, NULL, NULL, NULL, 2.5), ('GAMMA DELTA EPSILON', -1234567.5, 0.0005, "
                                "12, '2009-12-31', NULL);"));
    }
    void TearDown() override
    {
        // The hook is global and outlives the test, so a scripted answer left in it would also
        // answer dialogs of later tests.
        tercio::gfnMostrarModal() = [](QDialog& d) { return d.exec(); };
        ConsultasFixture::TearDown();
    }
    static QString n(int veces, char c = ' ') { return QString(veces, QLatin1Char(c)); }
    static QString macron(int veces) { return QString(veces, QChar(0x00AF)); }
    // Expected header of a page h characters wide. The three labels at the right end at the same
    // column, h - 15: with h = 70, Fecha starts at 50, Hora at 51 and Página at 49. The title is
    // centred, with (70 - 18) / 2 = 26 blanks before its 18 characters. The captions fill widths
    // 12, 10, 5 and 10; the four-decimal column has printed width 0 and the last one is invisible,
    // so neither appears.
    QStringList cabecera(int h, const QString& pagina) const
    {
        return { QString(), macron(h),
            QStringLiteral("Modelo 347").leftJustified(h - 20, ' ') + QStringLiteral("Fecha  17/12/2026"),
            (n((h - 18) / 2) + QStringLiteral("Relación de prueba") + n(h)).left(h - 19)
                + QStringLiteral("Hora  09:05:03"),
            n(h - 15 - 6) + QStringLiteral("Página  ") + pagina, n(h, '_'), QString(),
            QStringLiteral("       Nombre Imp.        Núm.   Fecha    "), macron(h) };
    }
};

TEST_F(Impresion, ReportLinesArePagedWithOneFooter)
{
    VentanaPrueba w;
    auto m = motor(w);
    ASSERT_TRUE(m_booInicializado) << cajas();
    // Upright pages give lines of 70 characters; the Basque test leaves this setting alone and
    // gets 170.
    m->booApaisado = false;
    m->strTituloModelo = QStringLiteral("Modelo 347");
    m->strTituloImpreso = QStringLiteral("Relación de prueba");
    m->strTituloNumRegs = QStringLiteral("Número de declarados:");
    auto control = std::make_shared<ControlExtra>();
    m->objControlConsultas = control;
    ASSERT_TRUE(m->booCargarListView(&w, w.lista, -1, true)) << cajas();
    EXPECT_FALSE(m->booAnchuraExcedida());
    // Counted before printing, because the footer takes the controller's total in with the column
    // totals for a while; the check after the pages compares with this count.
    const int columnas = m->colTotalesColumnas()->count();

    // Two rows a page: the third starts page 2 with a fresh header; the footer comes once.
    const QList<QStringList> paginas = m->paginasImpresion(w.lista, 2, true, kAhora);
    ASSERT_EQ(paginas.size(), 2);
    QStringList primera = cabecera(70, QStringLiteral("1/2"));
    // A text right-aligned by its definition; an amount right-aligned whatever its alignment.
    primera << QStringLiteral(" ") + n(8) + QStringLiteral("BETA   1.234,50     7 01/02/2010 ")
            << QStringLiteral(" ") + n(8) + QStringLiteral("ALFA       0,00     0            ");
    QStringList segunda = cabecera(70, QStringLiteral("2/2"));
    // A text longer than its width keeps its leftmost characters; an amount its rightmost ones
    // without the sign. Every description takes the width of the longest, the controller's.
    auto total = [](const char* d, const char* v) {
        return QStringLiteral("Total ") + QString::fromUtf8(d).leftJustified(23) + QStringLiteral(": ")
            + QString::fromUtf8(v).rightJustified(13);
    };
    // The name is cut to 12 characters, GAMMA DELTA and a blank, and is right-aligned without that
    // blank. The amount -1.234.567,50 keeps its last 10 characters, 234.567,50, while the total
    // below still counts the full value.
    segunda << QStringLiteral("  GAMMA DELTA 234.567,50    12 31/12/2009 ") << QString() << macron(70)
            << QStringLiteral("Número de declarados: 3") << QString() << total("Imp.", "-1.233.333,00")
            << total("Cuat.", "12,35") << total("Oculto", "12,50") << total("Extra larga descripción", "5,00")
            << n(70, '_');
    EXPECT_EQ(paginas[0].join('\n').toStdString(), primera.join('\n').toStdString());
    EXPECT_EQ(paginas[1].join('\n').toStdString(), segunda.join('\n').toStdString());
    // The controller's totals are gone from the column totals after the footer.
    EXPECT_EQ(m->colTotalesColumnas()->count(), columnas);

    // Exactly R rows print one page; without the high print quality the header is two
    // characters narrower than the rows.
    const QList<QStringList> una = m->paginasImpresion(w.lista, 3, false, kAhora);
    ASSERT_EQ(una.size(), 1);
    EXPECT_EQ(una[0][1], macron(68));
    EXPECT_EQ(una[0].last(), n(70, '_'));
    // The program's printer prints at the high quality: the header is as wide as the rows.
    EXPECT_TRUE(kvw::PrinterObject::instance().booCalidadAlta());
}

TEST_F(Impresion, BasqueFooterAndWidthCheck)
{
    VentanaPrueba w;
    auto m = motor(w, QStringLiteral("E"));
    ASSERT_TRUE(m_booInicializado) << cajas();
    m->strTituloNumRegs = QStringLiteral("Aitortu kopurua:");
    ASSERT_TRUE(m->booCargarListView(&w, w.lista, -1, true)) << cajas();
    const QStringList pagina = m->paginasImpresion(w.lista, 10, true, kAhora).last();
    // No controller is set here, so the footer has just the column totals. Basque puts the word
    // after the description, and the labels are padded to the longest, Ezkutua guztira with 15
    // characters.
    EXPECT_EQ(pagina.mid(pagina.size() - 4).join('\n').toStdString(),
        QStringList(
            { QStringLiteral("Zenb. guztira  : -1.233.333,00"), QStringLiteral("Lau guztira    :         12,35"),
                QStringLiteral("Ezkutua guztira:         12,50"), n(170, '_') })
            .join('\n')
            .toStdString());
    // The page label again ends at the width less 15: 170 - 15 - 9 characters of Orrialdea = 146
    // blanks.
    EXPECT_TRUE(pagina.contains(n(146) + QStringLiteral("Orrialdea  1/1")));

    // Columns wider than the page: each load sets the flag, and printing refuses with a box.
    definiciones(QString(),
        QStringLiteral("('F_PRUEBA', 'NOMBRE', 'Nombre', '', 'Izena', '', 'I', '20', 'TXT', '', '80', '', '', 1),"
                       "('F_PRUEBA', 'IMPORTE', 'Importe', '', 'Zenb.', '', 'D', '12', 'IMP', '', '88', '', '', 2)"));
    // A new engine is needed, because definiciones() has written another file and the earlier
    // engine opened the previous one. A line has a blank before each column and one at its end: 80
    // + 88 + 3 = 171, one more than the page's 170.
    VentanaPrueba ancha;
    auto ma = motor(ancha);
    ASSERT_TRUE(ma->booCargarListView(&ancha, ancha.lista, -1, true));
    EXPECT_TRUE(ma->booAnchuraExcedida());
    kvtest::boxes().clear();
    EXPECT_FALSE(ma->booImprimirListView(&ancha, ancha.lista));
    EXPECT_EQ(kvtest::boxLines(),
        QStringList { QStringLiteral("Prueba|Se ha sobrepasado el máximo de anchura de impresión. "
                                     "Debe redefinir el ancho de las columnas de salida impresa.") });
    definiciones(QString(),
        QStringLiteral("('F_PRUEBA', 'NOMBRE', 'Nombre', '', 'Izena', '', 'I', '20', 'TXT', '', '80', '', '', 1),"
                       "('F_PRUEBA', 'IMPORTE', 'Importe', '', 'Zenb.', '', 'D', '12', 'IMP', '', '87', '', '', 2)"));
    VentanaPrueba justa;
    auto mj = motor(justa);
    ASSERT_TRUE(mj->booCargarListView(&justa, justa.lista, -1, true));
    // One character less fits exactly: 80 + 87 + 3 = 170.
    EXPECT_FALSE(mj->booAnchuraExcedida());
}

TEST_F(Impresion, PdfShowsTheSameText)
{
    VentanaPrueba w;
    auto m = motor(w);
    ASSERT_TRUE(m_booInicializado) << cajas();
    m->strTituloModelo = QStringLiteral("Modelo 347");
    m->strTituloImpreso = QStringLiteral("Relación de prueba");
    m->strTituloNumRegs = QStringLiteral("Número de declarados:");
    ASSERT_TRUE(m->booCargarListView(&w, w.lista, -1, true));
    const QString pdf = m_dir.file(QStringLiteral("consulta.pdf"));
    // The printer object is one shared instance, so the PDF file is set just around this call and
    // would otherwise stay in place for later prints.
    kvw::PrinterObject::instance().setPdfFile(pdf);
    EXPECT_TRUE(m->booImprimirListView(&w, w.lista)) << cajas();
    kvw::PrinterObject::instance().setPdfFile(QString());
    const QString texto = kvtest::pdfText(pdf);
    // simplified() turns runs of blanks and line breaks into one blank, so this checks the text
    // and its order but not the alignment, which the line tests above cover.
    for (const char* t : { "Relación de prueba", "Modelo 347", "Página 1/1", "BETA 1.234,50 7 01/02/2010",
             "GAMMA DELTA 234.567,50 12 31/12/2009", "Número de declarados: 3", "Total Oculto: 12,50" })
        EXPECT_TRUE(texto.simplified().contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// The direction flips at each sort and is not reset when the column changes: the calls for columns
// 2, 2, 4, 5 and 1 run descending, ascending, descending, ascending, descending. Adding or moving
// a call therefore changes the expectations after it.
TEST_F(Impresion, ColumnClickSortsByValueAndFlips)
{
    // The values are chosen so that text order and value order differ: descending as text, 9 would
    // come before 100, and ascending as text, 15/01/2010 would come before 30/06/2008.
    ejecutar(QStringLiteral(
        "DELETE FROM PRUEBA_T; INSERT INTO PRUEBA_T VALUES ('A', -5, 1, 10, '2009-12-31', 0),"
        " ('B', -3, 1, 9, '2010-01-15', 0), ('C', 12, 1, -2, '2008-06-30', 0), ('D', 0.5, 1, 100, NULL, 0);"));
    VentanaPrueba w;
    auto m = motor(w);
    ASSERT_TRUE(m->booCargarListView(&w, w.lista, -1, true));
    auto columna = [&](int c) {
        QStringList out;
        for (int i = 1; i <= w.lista->itemCount(); ++i)
            out << w.lista->item(i)->text(c - 1);
        return out;
    };
    m->OrdenarList(&w, w.lista, 2);
    EXPECT_EQ(columna(2), (QStringList { "12,00", "0,50", "-3,00", "-5,00" }));
    m->OrdenarList(&w, w.lista, 2);
    EXPECT_EQ(columna(2), (QStringList { "-5,00", "-3,00", "0,50", "12,00" }));
    m->OrdenarList(&w, w.lista, 4);
    EXPECT_EQ(columna(4), (QStringList { "100", "10", "9", "-2" }));
    m->OrdenarList(&w, w.lista, 5);
    EXPECT_EQ(columna(5), (QStringList { "", "30/06/2008", "31/12/2009", "15/01/2010" }));
    m->OrdenarList(&w, w.lista, 1);
    EXPECT_EQ(columna(1), (QStringList { "D", "C", "B", "A" }));
    // A four-decimal column does not sort.
    const QStringList antes = columna(1);
    m->OrdenarList(&w, w.lista, 3);
    EXPECT_EQ(columna(1), antes);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The dialog over three fields whose descriptions begin alike.
class Dialogo : public Impresion {
protected:
    // Each field is a collection read by the keys CAMPO and DESCRIPCION; add() takes the value
    // first and the key second. One description is the beginning of another, so a lookup by the
    // start of the text could pick the wrong field.
    static kv::CollectionPtr campos()
    {
        auto c = kv::Collection::create();
        for (auto [campo, des] : { std::pair { "IMPORTE_OPER", "Importe" },
                 std::pair { "IMPORTE_METALICO", "Importe Metálico" }, std::pair { "NOMBRE", "Nombre" } }) {
            auto r = kv::Collection::create();
            r->add(QString::fromUtf8(campo), QStringLiteral("CAMPO"));
            r->add(QString::fromUtf8(des), QStringLiteral("DESCRIPCION"));
            c->add(r);
        }
        return c;
    }
    // Builds an order in the shape the dialog reads and writes back: one collection per field, in
    // order of priority, with ASC or DESC under TIPO_ORDEN.
    static kv::CollectionPtr orden(std::initializer_list<std::pair<const char*, const char*>> entradas)
    {
        auto o = kv::Collection::create();
        for (auto [campo, tipo] : entradas) {
            auto e = kv::Collection::create();
            e->add(QString::fromUtf8(campo), QStringLiteral("CAMPO"));
            e->add(QString::fromUtf8(tipo), QStringLiteral("TIPO_ORDEN"));
            o->add(e);
        }
        return o;
    }
    // Flattens such an order to lines like NOMBRE ASC, so that position and direction are compared
    // together. The dialog's own textos(), called as d.textos(), reads a tree and gives
    // descriptions instead of field names.
    static QStringList textos(const kv::CollectionPtr& o)
    {
        QStringList out;
        for (const kv::Variant& v : *o)
            out << v.toObjectAs<kv::Collection>()->text(QStringLiteral("CAMPO")) + ' '
                    + v.toObjectAs<kv::Collection>()->text(QStringLiteral("TIPO_ORDEN"));
        return out;
    }
};

TEST_F(Dialogo, StoredEntriesKeepTheirFieldAndDragReorders)
{
    F_ORDENAR_CONSULTA d;
    // The fields, the order and the language are set before Form_Load(), which fills the lists and
    // texts from them.
    d.CamposOrdenables = campos();
    d.Orden = orden({ { "IMPORTE_METALICO", "DESC" } });
    d.booOrdenEstablecido = true;
    d.Form_Load();
    // "Importe" stays offered although "Importe Metálico" begins like it.
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList { QStringLiteral("Importe Metálico DESC") });
    EXPECT_EQ(d.textos(d.lvCampos()), (QStringList { "Importe", "Nombre" }));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ordenar consulta"));
    EXPECT_EQ(d.lvCampos()->headerItem()->text(0), QStringLiteral("Nombre"));

    // Replaces the user's choice of direction: 1 gives ASC here, and 2 gives DESC in the
    // stored-order test.
    d.elegirDireccion = [] { return 1; };
    d.cmdOrden_Click(0);
    EXPECT_EQ(d.textos(d.lvOrden()), (QStringList { "Importe Metálico DESC", "Importe ASC", "Nombre ASC" }));
    // The second entry dropped on the first: 2, 1, 3, each with its own direction.
    d.SoltarEnOrden(QStringLiteral("IMPORTE_OPER"), d.lvOrden(), d.lvOrden()->topLevelItem(0));
    EXPECT_EQ(d.textos(d.lvOrden()), (QStringList { "Importe ASC", "Importe Metálico DESC", "Nombre ASC" }));
    // Dropped where no entry lies, nothing moves.
    d.SoltarEnOrden(QStringLiteral("NOMBRE"), d.lvOrden(), nullptr);
    EXPECT_EQ(d.textos(d.lvOrden()), (QStringList { "Importe ASC", "Importe Metálico DESC", "Nombre ASC" }));
    // Dragging "Importe" back returns that entry, not the one that begins like it.
    d.SoltarEnCampos(QStringLiteral("IMPORTE_OPER"), d.lvOrden());
    EXPECT_EQ(d.textos(d.lvOrden()), (QStringList { "Importe Metálico DESC", "Nombre ASC" }));
    // Index 0 accepts: it sets booAceptar and leaves the entries in Orden under their field names.
    // Index 1 is the cancel used in the next test.
    d.cmdOrdenar_Click(0);
    EXPECT_TRUE(d.booAceptar);
    EXPECT_EQ(textos(d.Orden), (QStringList { "IMPORTE_METALICO DESC", "NOMBRE ASC" }));

    // In Basque the texts change with the language.
    F_ORDENAR_CONSULTA e;
    e.strIdioma = QStringLiteral("E");
    e.CamposOrdenables = campos();
    e.Form_Load();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Kontsulta ordenatu"));
    EXPECT_EQ(e.lvCampos()->headerItem()->text(0), QStringLiteral("Izena"));
    EXPECT_TRUE(kvtest::saveScreen(d, QStringLiteral("F_ORDENAR_CONSULTA")));
    EXPECT_TRUE(kvtest::saveScreen(e, QStringLiteral("F_ORDENAR_CONSULTA_eus")));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Dialogo, OrderIsStoredReloadedAndCancelChangesNothing)
{
    VentanaPrueba w;
    auto m = motor(w);
    ASSERT_TRUE(m_booInicializado) << cajas();
    ASSERT_TRUE(m->booCargarListView(&w, w.lista, -1, true));
    // The user moves "Importe" then "Nombre" into the order, descending, and accepts.
    tercio::gfnMostrarModal() = [](QDialog& dlg) {
        auto& d = static_cast<F_ORDENAR_CONSULTA&>(dlg);
        d.elegirDireccion = [] { return 2; };
        d.lvCampos()->clearSelection();
        for (int i = 0; i < d.lvCampos()->topLevelItemCount(); ++i) {
            const QString t = d.lvCampos()->topLevelItem(i)->text(0);
            d.lvCampos()->topLevelItem(i)->setSelected(t == QLatin1String("Importe") || t == QLatin1String("Nombre"));
        }
        d.cmdOrden_Click(1);
        d.cmdOrdenar_Click(0);
        // The hook returns what exec() would: 1 for an accepted dialog, 0 for a cancelled one.
        return 1;
    };
    m->OrdenarPor(&w, w.lista, -1, true);
    EXPECT_EQ(textos(m->colCamposOrden()), (QStringList { "IMPORTE DESC", "NOMBRE DESC" }));
    EXPECT_EQ(filasLista(w.lista).first().section('|', 0, 0), QStringLiteral("BETA"));
    // The row with the null amount comes last, after -1.234.567,50: the order ranks the null
    // itself, not the 0,00 printed for it.
    EXPECT_EQ(filasLista(w.lista).last().section('|', 0, 0), QStringLiteral("ALFA"));
    QString datos = QString::fromLatin1(kvtest::readAll(ini()));
    EXPECT_TRUE(datos.contains(QStringLiteral("NumeroCampos=2"))) << datos.toStdString();
    EXPECT_TRUE(datos.contains(QStringLiteral("Campo_2=NOMBRE")));

    // The next set-up reads the order again.
    VentanaPrueba w2;
    // A second engine over the same test folder shows that the order comes from the INI file and
    // not from the first engine's memory.
    auto m2 = motor(w2);
    EXPECT_EQ(textos(m2->colCamposOrden()), (QStringList { "IMPORTE DESC", "NOMBRE DESC" }));

    // Cancel: the stored order stays as it was.
    tercio::gfnMostrarModal() = [](QDialog& dlg) {
        auto& d = static_cast<F_ORDENAR_CONSULTA&>(dlg);
        d.cmdOrden_Click(3);
        d.cmdOrdenar_Click(1);
        return 0;
    };
    m2->OrdenarPor(&w2, w2.lista, -1, true);
    EXPECT_EQ(textos(m2->colCamposOrden()), (QStringList { "IMPORTE DESC", "NOMBRE DESC" }));

    // Shortened to one field: the count says 1 and the second entry stays in the file, unread.
    tercio::gfnMostrarModal() = [](QDialog& dlg) {
        auto& d = static_cast<F_ORDENAR_CONSULTA&>(dlg);
        d.lvOrden()->topLevelItem(1)->setSelected(true);
        d.cmdOrden_Click(2);
        d.cmdOrdenar_Click(0);
        return 1;
    };
    m2->OrdenarPor(&w2, w2.lista, -1, true);
    datos = QString::fromLatin1(kvtest::readAll(ini()));
    // Reading stops at NumeroCampos, so this count, not the presence of Campo_2, decides how many
    // fields the third engine below gets.
    EXPECT_TRUE(datos.contains(QStringLiteral("NumeroCampos=1")));
    EXPECT_TRUE(datos.contains(QStringLiteral("Campo_2=NOMBRE")));
    VentanaPrueba w3;
    EXPECT_EQ(textos(motor(w3)->colCamposOrden()), QStringList { QStringLiteral("IMPORTE DESC") });
}

TEST_F(Impresion, ClearingKeepsSpecialBoxesAndResizeFollowsTheWindow)
{
    VentanaPrueba w;
    auto m = motor(w);
    ASSERT_TRUE(m->booCargarListView(&w, w.lista, -1, true));
    for (auto* t : w.txt)
        t->setText(QStringLiteral("7"));
    auto* otra = new QLabel(QStringLiteral("Etiqueta"), &w);
    roza::RegistroControles::de(&w).registrar(QStringLiteral("lbl"), 0, otra);
    m->VaciarCampos(&w, w.lista);
    // The special box (index 4) keeps its value; the others, the status and the list empty.
    for (auto it = w.txt.cbegin(); it != w.txt.cend(); ++it)
        EXPECT_EQ(it.value()->Text(), it.key() == 4 ? QStringLiteral("7") : QString()) << it.key();
    EXPECT_TRUE(w.estado->text().isEmpty());
    EXPECT_EQ(otra->text(), QStringLiteral("Etiqueta"));
    EXPECT_EQ(w.lista->itemCount(), 0);
    EXPECT_EQ(tercio::lngColorFondoLista(w.lista), tercio::lngAmarilloClaro);

    // Resize keeps the size applied last, in a dimension only while at least the initial size.
    const QSize inicial = w.size();
    w.resize(inicial + QSize(100, 50));
    // The test window has no resize handling of its own, so the engine is told by hand after each
    // change of size.
    m->Resize(&w);
    EXPECT_EQ(m->intAnchoAnterior(), inicial.width() + 100);
    EXPECT_EQ(m->intAltoAnterior(), inicial.height() + 50);
    // The width falls 50 below the initial one, so the earlier value stays, while the height, 20
    // above, is taken over: the two dimensions are judged separately.
    w.resize(inicial.width() - 50, inicial.height() + 20);
    m->Resize(&w);
    EXPECT_EQ(m->intAnchoAnterior(), inicial.width() + 100);
    EXPECT_EQ(m->intAltoAnterior(), inicial.height() + 20);

    // booNUEVO empties an earlier instance first.
    auto objeto = kv::Collection::create();
    // ANTERIOR plays the leftover of an earlier query: it must be gone after booNUEVO(), and the
    // keys of the named query, such as IMPORTE_OPER_DESDE, must be there.
    objeto->add(QStringLiteral("x"), QStringLiteral("ANTERIOR"));
    EXPECT_TRUE(m->booNUEVO(QStringLiteral("CONSULTA_DDOS"), objeto));
    EXPECT_FALSE(objeto->contains(QStringLiteral("ANTERIOR")));
    EXPECT_TRUE(objeto->contains(QStringLiteral("IMPORTE_OPER_DESDE")));
}

} // namespace
} // namespace consultastest
