// The list control as a widget in a host window: events towards the host, dependent controls
// switched with the rows, the paging bar, the button row closing up, and the search window.
#include "Columnas.h"
#include "Controles.h"
#include "IniFile.h"
#include "ListView.h"
#include "ListaFixture.h"
#include "Screens.h"
#include "ctrlLista.h"
#include "frmListaBuscar.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace listtest {
namespace {

using listctl::ctrlLista;

// A host window: the list control and two buttons of a control array "Cmd".
class Anfitrion : public QWidget {
public:
    Anfitrion()
    {
        auto* columna = new QVBoxLayout(this);
        // The list and both buttons are children of the window, so these raw pointers are valid
        // only while the host lives.
        lista = new ctrlLista(this);
        columna->addWidget(lista, 1);
        for (int i = 0; i < 2; ++i) {
            cmd[i] = new QPushButton(QStringLiteral("Botón %1").arg(i), this);
            columna->addWidget(cmd[i]);
            // Name plus index is the key by which the list later finds a button:
            // AddControlDependiente("Cmd", 1) in preparar reaches cmd[1] and leaves cmd[0] alone.
            roza::RegistroControles::de(this).registrar(QStringLiteral("Cmd"), i, cmd[i]);
        }
        resize(560, 380);
    }
    ctrlLista* lista;
    QPushButton* cmd[2];
};

class Control : public ListaFixture {
protected:
    // Configures the list but loads no rows, so a test can still change the data, the hooks or the
    // language before it calls CargarDatos. With the default of 10 rows per page, 25 rows make
    // three pages.
    void preparar(Anfitrion& a, int filasPorPagina = 10)
    {
        ctrlLista& l = *a.lista;
        l.setBDRead(m_db);
        l.setBDWrite(m_db);
        l.setObjFormulario(&a);
        l.setIdioma(QStringLiteral("CAS"));
        l.setFilasPagina(filasPorPagina);
        l.ConfigurarLista(QStringLiteral("LST01_ITEM"));
        l.AddControlDependiente(QStringLiteral("Cmd"), 1);
        // The host registers no control of this name. The tests that expect no message box thereby
        // also check that an unknown dependent control is passed over quietly.
        l.AddControlDependiente(QStringLiteral("NoExiste"), 3);
        // Loading and selecting may raise the counter too, so tests read m_cambios just before the
        // step they examine and compare against that value.
        l.ItemSelChange = [this] { ++m_cambios; };
    }

    // The host shown with its list loaded over n rows.
    ctrlLista& cargada(Anfitrion& a, int n)
    {
        // The rows have to be in the table before CargarDatos runs its query. The returned
        // reference belongs to the host and ends with it.
        filas(n);
        preparar(a);
        a.show();
        a.lista->CargarDatos(true, true);
        return *a.lista;
    }

    int m_cambios = 0;
};

// Gives the first column of the current item, the NIF in these tests, or an empty string when no
// item is current.
QString textoActual(const ctrlLista& l)
{
    auto* actual = l.lsvLista()->current();
    return actual ? actual->text(0) : QString();
}

TEST_F(Control, HostSeesMarksAndSwallowsKeys)
{
    filas(25);
    m_db->execute(QStringLiteral("UPDATE LST01 SET MARCA = 'X' WHERE C010_NIF = 'NIF0002'"));
    Anfitrion a;
    preparar(a);
    ctrlLista& l = *a.lista;
    // The hook is set before CargarDatos because the marks are asked for while the rows are being
    // loaded.
    l.BeforeShow = [](kv::CollectionPtr& fila, QString& marca) {
        // Trimming makes a MARCA of blanks count as no mark, so only row 2, updated above, gets an
        // icon.
        if (!vb::Trim(vb::CStr(fila->item(QStringLiteral("MARCA")))).isEmpty())
            marca = QStringLiteral("@");
    };
    int intros = 0;
    bool tragar = true;
    // The key arrives by reference and setting it to 0 swallows it. Enter (13) is counted and
    // swallowed whatever tragar says; other keys are swallowed only while tragar is true.
    l.KeyPress = [&](std::int16_t& tecla) {
        if (tecla == 13) {
            tecla = 0;
            ++intros;
        } else if (tragar) {
            tecla = 0;
        }
    };
    int dobles = 0;
    l.DblClick = [&] { ++dobles; };
    a.show();
    l.CargarDatos(true, true);
    ASSERT_EQ(kvtest::boxes().count(), 0) << cajas();
    EXPECT_TRUE(l.lsvLista()->item(1)->icon(0).isNull());
    EXPECT_FALSE(l.lsvLista()->item(2)->icon(0).isNull());
    EXPECT_TRUE(l.lsvLista()->item(3)->icon(0).isNull());

    l.SeleccionarFilaLista(1);
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0001"));
    // A character the host swallows does not reach the list (no search by typing).
    QTest::keyClick(l.lsvLista(), Qt::Key_N);
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0001"));
    QTest::keyClick(l.lsvLista(), Qt::Key_Return);
    EXPECT_EQ(intros, 1);
    // Let through, the same key moves to the next row starting with it, a row click.
    tragar = false;
    // Row 1 already starts with N, so the search by typing has to leave it and stop at row 2,
    // raising exactly one ItemSelChange.
    const int antes = m_cambios;
    QTest::keyClick(l.lsvLista(), Qt::Key_N);
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0002"));
    EXPECT_EQ(m_cambios, antes + 1);
    ASSERT_TRUE(l.colElementoSeleccionado());
    EXPECT_EQ(vb::CStr(l.colElementoSeleccionado()->item(QStringLiteral("C010_NIF"))), QStringLiteral("NIF0002"));

    // A mouse click on a row makes it current; a double click reaches the host.
    const QRect r = l.lsvLista()->visualItemRect(l.lsvLista()->item(4));
    // The item's rectangle is in viewport coordinates, so the clicks are sent to the viewport and
    // not to the list widget itself.
    QTest::mouseClick(l.lsvLista()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(l.nucleo().lngFilaActual, 4);
    QTest::mouseDClick(l.lsvLista()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dobles, 1);
    kvtest::saveScreen(a, QStringLiteral("ctrlLista"));
}

TEST_F(Control, DependentControlsFollowTheRows)
{
    Anfitrion a;
    preparar(a);
    ctrlLista& l = *a.lista;
    a.show();
    // An empty table must switch off the list, its own buttons and the registered cmd[1], and
    // leave the count text empty instead of showing 0.
    filas(0);
    l.CargarDatos(true, true);
    EXPECT_FALSE(l.lsvLista()->isEnabled());
    EXPECT_EQ(l.lsvLista()->itemCount(), 0);
    EXPECT_FALSE(l.cmdBuscar()->isEnabled());
    EXPECT_FALSE(l.cmdOrden()->isEnabled());
    EXPECT_FALSE(l.cmdImprimirLista()->isEnabled());
    EXPECT_FALSE(a.cmd[1]->isEnabled());
    EXPECT_TRUE(a.cmd[0]->isEnabled()); // not registered
    EXPECT_FALSE(l.fraBotonera()->isVisible());
    EXPECT_FALSE(l.lblNReg(0)->isVisible());
    EXPECT_EQ(l.lblNReg(1)->text(), QString());
    kvtest::saveScreen(a, QStringLiteral("ctrlLista_sin_filas"));

    filas(25);
    l.CargarDatos(true, true);
    EXPECT_TRUE(l.lsvLista()->isEnabled());
    EXPECT_TRUE(l.cmdBuscar()->isEnabled());
    EXPECT_TRUE(a.cmd[1]->isEnabled());
    EXPECT_TRUE(l.fraBotonera()->isVisible());
    EXPECT_TRUE(l.lblNReg(0)->isVisible());
    EXPECT_EQ(l.lblNReg(1)->text(), QStringLiteral("25"));
    // 25 rows at 10 per page: two full pages and a third with 5 rows.
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("1 / 3"));

    // A single page hides the paging bar, and the list takes its room.
    const int alto = l.lsvLista()->height();
    // Twelve rows are expected on a single page although the page size is 10, so the page size is
    // not a strict limit and a small remainder does not open a second page.
    filas(12);
    l.CargarDatos(true, true);
    // The layout gives the freed room to the list only when its events are processed; without this
    // the height would still equal alto.
    QApplication::processEvents();
    EXPECT_FALSE(l.fraBotonera()->isVisible());
    EXPECT_GT(l.lsvLista()->height(), alto);
    EXPECT_TRUE(a.cmd[1]->isEnabled());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// Giving the list the focus moves its current item but clicks no row.
TEST_F(Control, FocusAloneKeepsTheCurrentRow)
{
    filas(25);
    Anfitrion a;
    preparar(a);
    ctrlLista& l = *a.lista;
    a.show();
    a.activateWindow();
    // A widget reports hasFocus only in the active window, so the focus checks below depend on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    // The focus is parked on a button so that the list does not hold it while loading, and the
    // later setFocus is a real change.
    a.cmd[0]->setFocus();
    l.CargarDatos(true, true);
    kv::CollectionPtr valores = kv::Collection::create();
    valores->add(QStringLiteral("NIF0017"), QStringLiteral("C010_NIF"));
    l.Posicionar(valores);
    // Row 17 becomes current across two loads: Posicionar names the key wanted, and after this
    // second load the row number counts over the whole list, not within page 2.
    l.CargarDatos(true, true);
    ASSERT_EQ(l.nucleo().lngFilaActual, 17);
    const int antes = m_cambios;
    a.cmd[0]->setFocus();
    l.lsvLista()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(l.lsvLista()->hasFocus());
    EXPECT_EQ(l.nucleo().lngFilaActual, 17);
    EXPECT_EQ(m_cambios, antes);
}

TEST_F(Control, PagingBarAndPageBox)
{
    Anfitrion a;
    ctrlLista& l = cargada(a, 25);
    QTest::mouseClick(l.cmdSiguiente(), Qt::LeftButton);
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("2 / 3"));
    // Items are numbered from 1 within the page, so the first item of page 2 is row 11.
    EXPECT_EQ(l.lsvLista()->item(1)->text(0), QStringLiteral("NIF0011"));
    QTest::mouseClick(l.cmdUltimo(), Qt::LeftButton);
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("3 / 3"));
    EXPECT_EQ(l.lsvLista()->itemCount(), 5);
    QTest::mouseClick(l.cmdPrimero(), Qt::LeftButton);
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("1 / 3"));

    // Letters and a second "/" cannot be typed; Enter turns to the page typed.
    l.txtPag()->clear();
    // Of the keys typed, "2" and the first "/" stay, while "a", "x" and the second "/" are
    // dropped. Enter must then accept the unfinished "2/" as page 2.
    QTest::keyClicks(l.txtPag(), QStringLiteral("2a/x/"));
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("2/"));
    QTest::keyClick(l.txtPag(), Qt::Key_Return);
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("2 / 3"));
    EXPECT_EQ(l.lsvLista()->item(1)->text(0), QStringLiteral("NIF0011"));
}

TEST_F(Control, HiddenButtonsCloseUpToTheRight)
{
    Anfitrion a;
    preparar(a);
    ctrlLista& l = *a.lista;
    a.show();
    QApplication::processEvents();
    // Both edges are measured while all three buttons are visible and laid out; they are the
    // reference for the moves below.
    const int derecha = l.cmdImprimirLista()->geometry().right();
    const int medio = l.cmdOrden()->geometry().left();

    l.setVisibleImprimir(false);
    QApplication::processEvents();
    EXPECT_EQ(l.cmdOrden()->geometry().right(), derecha);
    // The search button takes the place the order button had. Comparing left edges works because
    // it is expected to fill the same slot.
    EXPECT_EQ(l.cmdBuscar()->geometry().left(), medio);

    l.setVisibleOrdenar(false);
    QApplication::processEvents();
    EXPECT_EQ(l.cmdBuscar()->geometry().right(), derecha);

    // Hiding the search button moves nothing; with the count hidden too the row goes away and
    // the list moves up.
    l.setVisibleBuscar(false);
    // Measured with the three buttons hidden but the count still shown, so the row above the list
    // still takes its room.
    const int arriba = l.lsvLista()->geometry().top();
    l.setVisibleNReg(false);
    QApplication::processEvents();
    EXPECT_LT(l.lsvLista()->geometry().top(), arriba);
    // One visible button is enough to bring the row back, which pushes the list down to its former
    // top and puts the button at the right edge again.
    l.setVisibleImprimir(true);
    QApplication::processEvents();
    EXPECT_EQ(l.lsvLista()->geometry().top(), arriba);
    EXPECT_EQ(l.cmdImprimirLista()->geometry().right(), derecha);
}

TEST_F(Control, SearchFindsAcrossPagesAndContinues)
{
    Anfitrion a;
    ctrlLista& l = cargada(a, 25);

    l.cmdBuscar_Click();
    listctl::frmListaBuscar* v = l.ventanaBusqueda();
    ASSERT_NE(v, nullptr);
    // First opening: empty text, both search buttons off, first column, "anywhere".
    EXPECT_EQ(v->txtBuscar()->text(), QString());
    EXPECT_FALSE(v->cmdBuscar(0)->isEnabled());
    EXPECT_FALSE(v->cmdBuscar(1)->isEnabled());
    // Columns without width are not offered.
    EXPECT_EQ(v->cboBuscar(0)->count(), 4);
    EXPECT_EQ(v->cboBuscar(0)->currentText(), QStringLiteral("NIF"));
    EXPECT_EQ(v->cboBuscar(1)->currentText(), QStringLiteral("Cualquier parte del campo"));
    // Blanks alone count as no text, so the search buttons stay off.
    QTest::keyClicks(v->txtBuscar(), QStringLiteral("   "));
    EXPECT_FALSE(v->cmdBuscar(0)->isEnabled());
    kvtest::saveScreen(*v, QStringLiteral("frmListaBuscar"));

    // The surrounding blanks must be ignored, as no NIF contains " 1 ". Button 0 searches from the
    // first row, button 1 continues after the current one.
    v->txtBuscar()->setText(QStringLiteral(" 1 "));
    QTest::mouseClick(v->cmdBuscar(0), Qt::LeftButton);
    EXPECT_EQ(l.nucleo().lngFilaActual, 1);
    EXPECT_EQ(v->Estado(), 4);
    // After NIF0001 the next values containing a 1 are rows 10, 11 and 12. Row 11 lies on page 2,
    // so the search has to turn the page by itself.
    const char* siguientes[] = { "NIF0010", "NIF0011", "NIF0012" };
    for (const char* esperado : siguientes) {
        QTest::mouseClick(v->cmdBuscar(1), Qt::LeftButton);
        EXPECT_EQ(textoActual(l), QString::fromLatin1(esperado));
    }
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("2 / 3"));

    // Whole field and beginning of the field, on the name column.
    v->cboBuscar(0)->setCurrentIndex(1);
    v->cboBuscar(1)->setCurrentIndex(1);
    // Case does not matter, but names end in four digits. As a whole field "NOMBRE 002" matches no
    // row; as a beginning it matches NOMBRE 0020 to NOMBRE 0025.
    v->txtBuscar()->setText(QStringLiteral("nombre 002"));
    QTest::mouseClick(v->cmdBuscar(0), Qt::LeftButton);
    EXPECT_EQ(l.nucleo().lngFilaActual, 12); // nothing found: the list stays
    v->cboBuscar(1)->setCurrentIndex(2);
    QTest::mouseClick(v->cmdBuscar(0), Qt::LeftButton);
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0020"));
    // Row 20 is the last of page 2 and row 21 the first of page 3, so the next click crosses the
    // page border.
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("2 / 3"));
    QTest::mouseClick(v->cmdBuscar(1), Qt::LeftButton);
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0021"));
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("3 / 3"));
    // Past the last match: nothing changes, the window stays.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(v->cmdBuscar(1), Qt::LeftButton);
    // From row 21 four clicks reach row 25 and the fifth finds nothing.
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0025"));
    QTest::mouseClick(v->cmdBuscar(1), Qt::LeftButton);
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0025"));
    ASSERT_EQ(l.ventanaBusqueda(), v);
    // The first-match button starts again from the top, even from the last match.
    QTest::mouseClick(v->cmdBuscar(0), Qt::LeftButton);
    EXPECT_EQ(textoActual(l), QStringLiteral("NIF0020"));

    // Closing by the frame ends the search: the found row becomes the selected element.
    const int antes = m_cambios;
    // m_cambios was read just before, so the single extra change comes from closing and not from
    // the rows visited during the search. The old window pointer is replaced before it is used
    // again.
    v->close();
    EXPECT_EQ(l.ventanaBusqueda(), nullptr);
    EXPECT_EQ(m_cambios, antes + 1);
    ASSERT_TRUE(l.colElementoSeleccionado());
    EXPECT_EQ(vb::CStr(l.colElementoSeleccionado()->item(QStringLiteral("C010_NIF"))), QStringLiteral("NIF0020"));

    // The next opening shows the text normalised and the column and mode chosen.
    l.cmdBuscar_Click();
    v = l.ventanaBusqueda();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtBuscar()->text(), QStringLiteral("NOMBRE 002"));
    EXPECT_EQ(v->cboBuscar(0)->currentText(), QStringLiteral("Nombre"));
    EXPECT_EQ(v->cboBuscar(1)->currentIndex(), 2);
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_EQ(l.ventanaBusqueda(), nullptr);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Control, SearchWindowInBasque)
{
    filas(3);
    Anfitrion a;
    preparar(a);
    ctrlLista& l = *a.lista;
    // Replaces the "CAS" set by preparar, before the window is shown and the search window
    // created.
    l.setIdioma(QStringLiteral("eus"));
    a.show();
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lblNReg(0)->text(), QStringLiteral("Erregistro kop.:"));
    l.cmdBuscar_Click();
    listctl::frmListaBuscar* v = l.ventanaBusqueda();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Bilatu"));
    EXPECT_EQ(v->cmdBuscar(0)->text(), QStringLiteral("Bilatu &Lehenengoa"));
    EXPECT_EQ(v->lblBuscar(1)->text(), QStringLiteral("-&n bilatu"));
    // The labels' accelerators reach their fields.
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    // The accelerator belongs to a label, here the N of "-&n bilatu", and the focus must land on
    // the label's field. Shortcuts work only in the active window, hence the wait above.
    QTest::keyClick(v, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(v->cboBuscar(0)->hasFocus());
    QTest::keyClick(v, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(v->cboBuscar(1)->hasFocus());
    QTest::keyClick(v, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(v->txtBuscar()->hasFocus());
    EXPECT_EQ(v->cboBuscar(1)->itemText(0), QStringLiteral("Eremuaren edozein zatia"));
    kvtest::saveScreen(*v, QStringLiteral("frmListaBuscar_eus"));
    QTest::mouseClick(v->cmdBuscar(2), Qt::LeftButton);
    EXPECT_EQ(l.ventanaBusqueda(), nullptr);
}

// The column widths the user leaves are kept in the program INI and come back at the next load;
// the control's end closes an open search window.
TEST_F(Control, ColumnWidthsAreKeptAndTheEndClosesTheSearch)
{
    filas(3);
    const QString ini = m_dir.file(QStringLiteral("TERCIO_2010.INI"));
    // QPointer turns null when the window is really destroyed, which a raw pointer could not show.
    QPointer<listctl::frmListaBuscar> ventana;
    {
        Anfitrion a;
        preparar(a);
        a.lista->setFicheroINI(ini);
        a.show();
        a.lista->CargarDatos(true, true);
        // The user's drag is imitated on the header. The inner block then destroys the host, and
        // the INI is read only after that.
        kvtest::ArrastrarBordeColumna(*a.lista->lsvLista()->header(), 1, 250);
        ASSERT_EQ(a.lista->lsvLista()->columnWidth(1), 250);
        a.lista->cmdBuscar_Click();
        ventana = a.lista->ventanaBusqueda();
        ASSERT_TRUE(ventana);
    }
    // Outside a running event loop, objects handed to deleteLater stay alive; this carries out the
    // pending deletions so that the check on ventana is meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ventana);
    // The view's column 1 is stored under "Columna2", and its width in twips, not pixels.
    EXPECT_EQ(kun::IniFile(ini).value(QStringLiteral("LST01_ITEM - Columna2"), QStringLiteral("Ancho")),
              QString::number(roza::intPixelesATwips(250)));

    Anfitrion otra;
    preparar(otra);
    otra.lista->setFicheroINI(ini);
    otra.show();
    otra.lista->CargarDatos(true, true);
    // Going from pixels to twips and back may round, so one pixel of difference is allowed.
    EXPECT_NEAR(otra.lista->lsvLista()->columnWidth(1), 250, 1);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST(BuscarCadena, MatchModes)
{
    const struct {
        const char* texto;
        const char* valor;
        std::int16_t modo;
        bool coincide;
    } casos[] = {
        { " ana ", "Mariana", 0, true },  { "ana", "ANA MARTIN", 1, false }, { "ana", "ANA MARTIN", 2, true },
        { "tin", "ANA MARTIN", 0, true }, { "tin", "ANA MARTIN", 2, false }, { "ana martin", "ana martin ", 1, true },
        { "x", "", 0, false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto + std::string(" / ") + c.valor);
        // The strings are passed by reference and texto comes back trimmed and in upper case, so
        // each case gets its own copies.
        QString texto = QString::fromLatin1(c.texto);
        QString valor = QString::fromLatin1(c.valor);
        // A match is a returned text with a value above 0. Mode 0 looks anywhere, 1 compares the
        // whole field, 2 its beginning: "tin" is inside "ANA MARTIN" but does not start it, so it
        // matches in mode 0 and fails in mode 2.
        EXPECT_EQ(vb::Val(listctl::NucleoLista::intBuscarCadena(texto, valor, c.modo)) > 0, c.coincide);
        EXPECT_EQ(texto, vb::UCase(vb::Trim(QString::fromLatin1(c.texto))));
    }
    QString t = QStringLiteral("a");
    QString v = QStringLiteral("a");
    // A mode outside 0 to 2 gives an empty string even for equal texts.
    EXPECT_EQ(listctl::NucleoLista::intBuscarCadena(t, v, 3), QString());
}

} // namespace
} // namespace listtest
