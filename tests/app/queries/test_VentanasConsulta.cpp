// The two query windows as the main window's query menu opens them, worked as a user would:
// the filer combo, searches with their totals, the province and country boxes and pick lists,
// clearing, printing, sorting and the stored order, in both languages.
#include "ConsultasFixture.h"

#include "Componentes.h"
#include "EsperaDeVentana.h"
#include "F_CONSULTA_ARREN.h"
#include "F_CONSULTA_DDOS.h"
#include "F_LISTA.h"
#include "F_ORDENAR_CONSULTA.h"
#include "FlexGrid.h"
#include "InstalarConsultas.h"
#include "LectorPdf.h"
#include "Mdi.h"
#include "PrinterObject.h"
#include "TERCIO_MAIN_Inicio.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace consultastest {
namespace {

using tercio::F_CONSULTA_ARREN;
using tercio::F_CONSULTA_DDOS;
using tercio::VentanaConsulta;

class Ventanas : public ConsultasFixture {
protected:
    void SetUp() override
    {
        ConsultasFixture::SetUp();
        if (HasFatalFailure())
            return;
        platform::setFolder(platform::Folder::Program, kvtest::buildDir() + QStringLiteral("/bin"));
        tercio::gstrCarpetaTrabajo = m_dir.path();
        tercio::InstalarConsultas();
        tercio::gfnMostrarModal() = [](QDialog&) { return 0; };
        m_mdi = new tercio::Mdi;
        m_mdi->show();
        kvtest::boxes().clear();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<VentanaConsulta*>(w))
                w->close();
        delete m_mdi;
        tercio::componentes().crearConsulta = nullptr;
        tercio::gfnMostrarModal() = [](QDialog& d) { return d.exec(); };
        platform::setFolder(platform::Folder::Program, QString());
        tercio::gstrCarpetaTrabajo.clear();
        ConsultasFixture::TearDown();
    }
    // A window as the menu makes it (set up, not yet shown).
    template <class T> std::unique_ptr<T> ventana(const QString& idioma = QStringLiteral("C"))
    {
        tercio::ConfiguracionConsulta c;
        c.strIdioma = idioma;
        c.booDesarrollo = false;
        c.strBDLectura = kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB");
        c.strBDEscritura = m_strBDEscritura;
        QWidget* w = tercio::componentes().crearConsulta(std::is_same_v<T, F_CONSULTA_DDOS> ? 0 : 1, c);
        return std::unique_ptr<T>(static_cast<T*>(w));
    }
    // The rental or the declared-party window.
    std::unique_ptr<VentanaConsulta> ventanaDe(bool p_booArrendamientos)
    {
        if (p_booArrendamientos)
            return ventana<F_CONSULTA_ARREN>();
        return ventana<F_CONSULTA_DDOS>();
    }
    static QStringList columna(VentanaConsulta& w, int c)
    {
        QStringList out;
        for (int i = 1; i <= w.Lis()->itemCount(); ++i)
            out << w.Lis()->item(i)->text(c);
        return out;
    }
    static void buscar(VentanaConsulta& w)
    {
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    tercio::Mdi* m_mdi = nullptr;
};

TEST_F(Ventanas, MenuWithoutFilerTellsAndOpensNothing)
{
    ejecutar(QStringLiteral("DELETE FROM DECLARANTE;"));
    m_mdi->mnuConLis_Click(0);
    EXPECT_EQ(vistas(), QStringList { m_mdi->windowTitle() + QLatin1Char('|') + mensaje(33) });
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<VentanaConsulta*>(w));
}

TEST_F(Ventanas, MenuOpensTheWindowModelessOverADisabledMainWindow)
{
    for (int indice : { 0, 1 }) {
        SCOPED_TRACE(indice);
        bool vista = false;
        cuando(
            m_mdi,
            [] {
                return std::any_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                    [](QWidget* w) { return qobject_cast<VentanaConsulta*>(w) && w->isVisible(); });
            },
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* v = qobject_cast<VentanaConsulta*>(w); v && v->isVisible()) {
                        vista = true;
                        // The main window waits with its menu disabled; the query window is usable.
                        EXPECT_TRUE(kvw::booEnEspera(*m_mdi));
                        EXPECT_FALSE(m_mdi->menuBar()->isEnabled());
                        EXPECT_TRUE(v->isEnabled());
                        EXPECT_TRUE(v->cmd(0)->isEnabled());
                        EXPECT_EQ(v->strNombre,
                            indice == 0 ? QStringLiteral("F_CONSULTA_DDOS") : QStringLiteral("F_CONSULTA_ARREN"));
                        EXPECT_FALSE(v->Txt(0)->isVisible());
                        EXPECT_EQ(v->Txt(0)->Text(), QStringLiteral("22222222J"));
                        v->close();
                    }
            });
        m_mdi->mnuConLis_Click(indice);
        EXPECT_TRUE(vista);
        EXPECT_TRUE(m_mdi->isEnabled());
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    }
}

TEST_F(Ventanas, DeclaredPartySearchListsTheMatchingPartiesWithTotals)
{
    auto w = ventana<F_CONSULTA_DDOS>();
    abrir(*w);
    EXPECT_EQ(w->Cbo()->currentIndex(), 0);
    EXPECT_EQ(w->Txt(0)->Text(), QStringLiteral("22222222J"));
    EXPECT_FALSE(w->cmd(1)->isEnabled());
    EXPECT_TRUE(w->opt1(3)->isChecked());
    EXPECT_EQ(tercio::lngColorFondoLista(w->Lis()), tercio::lngAmarilloClaro);

    // Nothing filled: every party of the filer, with the three totals of the controller.
    buscar(*w);
    EXPECT_EQ(columna(*w, 0),
        (QStringList { "GARCIA LOPEZ ANE", "BERRIO OTXOA IKER", "GARCIA ETXEBARRIA JON", "DUPONT PIERRE" }));
    EXPECT_TRUE(w->cmd(1)->isEnabled());
    EXPECT_TRUE(w->cmd(4)->isEnabled());
    EXPECT_EQ(tercio::lngColorFondoLista(w->Lis()), tercio::lngBlanco);
    // Each amount total once, under the controller's description.
    const auto lis = [](int n) { return tercio::strObtenerMensaje(QStringLiteral("LIS"), n, QStringLiteral("C")); };
    EXPECT_EQ(w->lblEstado()->text(),
        mensaje(62) + QStringLiteral(" 4    Total ") + lis(6) + QStringLiteral(": 26.600,50    Total ") + lis(7)
            + QStringLiteral(": 1.500,00    Total ") + lis(8) + QStringLiteral(": 250,25  "));

    // Name, province and an amount range.
    escribir(w->Txt(2), QStringLiteral("garcia"));
    salir();
    EXPECT_EQ(w->Txt(2)->Text(), QStringLiteral("GARCIA"));
    EXPECT_EQ(tercio::lngColorFondoLista(w->Lis()), tercio::lngAmarilloClaro);
    EXPECT_TRUE(w->lblEstado()->text().isEmpty());
    escribir(w->Txt(1), QStringLiteral("48"));
    salir();
    escribir(w->Txt(4), QStringLiteral("5000"));
    salir();
    escribir(w->Txt(5), QStringLiteral("12000"));
    salir();
    buscar(*w);
    EXPECT_EQ(columna(*w, 0), (QStringList { "GARCIA LOPEZ ANE", "GARCIA ETXEBARRIA JON" }));
    EXPECT_EQ(columna(*w, 8), (QStringList { "12.000,00", "7.000,00" }));
    EXPECT_TRUE(w->lblEstado()->text().contains(QStringLiteral("Total ") + lis(8) + QStringLiteral(": 250,25  ")));

    // Operation kind "Seguro" through its option; "Todos" again filters nothing.
    w->opt1(1)->click();
    EXPECT_EQ(w->Txt(8)->Text(), QStringLiteral("S"));
    buscar(*w);
    EXPECT_EQ(w->Lis()->itemCount(), 0);
    EXPECT_EQ(vistas().last(), w->windowTitle() + QLatin1Char('|') + mensaje(61));
    w->opt1(3)->click();
    EXPECT_TRUE(w->Txt(8)->Text().isEmpty());

    // Choosing the same filer changes nothing; another filer disables print and sort.
    buscar(*w);
    ASSERT_TRUE(w->cmd(1)->isEnabled());
    Q_EMIT w->Cbo()->activated(0);
    EXPECT_TRUE(w->cmd(1)->isEnabled());
    w->Cbo()->setCurrentIndex(1);
    Q_EMIT w->Cbo()->activated(1);
    EXPECT_EQ(w->Txt(0)->Text(), QStringLiteral("33333333P"));
    EXPECT_FALSE(w->cmd(1)->isEnabled());
    EXPECT_FALSE(w->cmd(4)->isEnabled());

    // Clearing keeps the filer, selects "Todos" and empties the list.
    QTest::mouseClick(w->cmd(3), Qt::LeftButton);
    EXPECT_EQ(w->Txt(0)->Text(), QStringLiteral("33333333P"));
    EXPECT_TRUE(w->Txt(2)->Text().isEmpty());
    EXPECT_TRUE(w->opt1(3)->isChecked());
    EXPECT_EQ(w->Lis()->itemCount(), 0);
    EXPECT_EQ(tercio::lngColorFondoLista(w->Lis()), tercio::lngAmarilloClaro);
    buscar(*w);
    EXPECT_EQ(columna(*w, 0), QStringList { QStringLiteral("GARCIA LOPEZ ANE") });
}

// A party without a NIF of its own is stored under an internal id ("~~" and its operation): the
// list shows its NIF blank, a real NIF as it is.
TEST_F(Ventanas, PartyWithoutNifIsListedWithABlankNif)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('~~0000006', 'SIN IDENTIFICAR');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS,"
        " CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, IMPORTE_METALICO, IMPORTE_INMU_IVA, EJ_DEVENGO, MARCA) VALUES"
        " (6, '33333333P', '~~0000006', '', '0', '48', 'ORVALIA', 'A', 'N', 3100, 0, 0, 0, '');"));
    auto w = ventana<F_CONSULTA_DDOS>();
    abrir(*w);
    w->Cbo()->setCurrentIndex(1);
    Q_EMIT w->Cbo()->activated(1);
    ASSERT_EQ(w->Txt(0)->Text(), QStringLiteral("33333333P"));
    buscar(*w);
    EXPECT_EQ(columna(*w, 0), (QStringList { "GARCIA LOPEZ ANE", "SIN IDENTIFICAR" }));
    EXPECT_EQ(columna(*w, 1), (QStringList { "44444444A", "" }));
}

TEST_F(Ventanas, ProvinceAndCountryBoxes)
{
    auto w = ventana<F_CONSULTA_DDOS>();
    abrir(*w);
    const QString araba = tercio::strDescripcionLista(1, QStringLiteral("PROVINCIAS"), QStringLiteral("C"));
    ASSERT_FALSE(araba.isEmpty());
    escribir(w->Txt(1), QStringLiteral("1"));
    salir();
    // The box trims its text: "01" and three blanks shows as "01".
    EXPECT_EQ(w->Txt(1)->Text(), QStringLiteral("01"));
    EXPECT_EQ(w->TxtD(0)->text(), araba);
    escribir(w->Txt(1), QStringLiteral("99FR"));
    salir();
    EXPECT_EQ(w->TxtD(0)->text(),
        tercio::strDescripcionLista(QStringLiteral("FR"), QStringLiteral("PAISES"), QStringLiteral("C")));
    buscar(*w);
    EXPECT_EQ(columna(*w, 0), QStringList { QStringLiteral("DUPONT PIERRE") });
    EXPECT_FALSE(w->TxtD(0)->isEnabled());

    // Picking a country from the list fills both boxes and puts the focus in the box.
    QTimer::singleShot(0, [&] {
        auto* lista = qobject_cast<roza::F_LISTA*>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        for (int r = 0; r < lista->grdLista()->Rows(); ++r)
            if (lista->grdLista()->TextMatrix(r, 0) == QLatin1String("DE"))
                lista->grdLista()->setRow(r);
        QTest::mouseClick(lista->cmd(0), Qt::LeftButton);
    });
    w->cmdL_Click(2);
    EXPECT_EQ(w->Txt(1)->Text(), QStringLiteral("99DE"));
    EXPECT_EQ(w->TxtD(0)->text(),
        tercio::strDescripcionLista(QStringLiteral("DE"), QStringLiteral("PAISES"), QStringLiteral("C")));
}

TEST_F(Ventanas, PrintedListHasTheTitleAndTheFiler)
{
    for (const bool rentals : { false, true }) {
        SCOPED_TRACE(rentals);
        const std::unique_ptr<VentanaConsulta> w = ventanaDe(rentals);
        abrir(*w);
        buscar(*w);
        ASSERT_GT(w->Lis()->itemCount(), 0);
        const QString pdf = m_dir.file(QStringLiteral("lista.pdf"));
        kvw::PrinterObject::instance().setPdfFile(pdf);
        QTest::mouseClick(w->cmd(1), Qt::LeftButton);
        kvw::PrinterObject::instance().setPdfFile(QString());
        const QString texto = kvtest::pdfText(pdf).simplified();
        const QString titulo = mensaje(rentals ? 74 : 73) + QStringLiteral(" 22222222J ZUBIRI ETXEA SL");
        EXPECT_TRUE(texto.contains(titulo)) << texto.toStdString();
        EXPECT_TRUE(
            texto.contains(tercio::strObtenerMensaje(QStringLiteral("LIS"), rentals ? 4 : 2, QStringLiteral("C"))));
        EXPECT_TRUE(texto.contains(tercio::strObtenerMensaje(QStringLiteral("LIS"), 5, QStringLiteral("C"))));
        // The footer totals each amount once: the controller's totals, no column total beside them.
        EXPECT_EQ(texto.count(QStringLiteral("Total ")), rentals ? 1 : 3) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("Total ")
                      + tercio::strObtenerMensaje(QStringLiteral("LIS"), 6, QStringLiteral("C"))),
            1);
        w->close();
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Ventanas, RentalSearchSortAndStoredOrder)
{
    {
        auto w = ventana<F_CONSULTA_ARREN>();
        abrir(*w);
        escribir(w->Txt(1), QStringLiteral("1"));
        salir();
        EXPECT_EQ(
            w->TxtD(0)->text(), tercio::strDescripcionLista(1, QStringLiteral("PROVINCIAS"), QStringLiteral("C")));
        buscar(*w);
        EXPECT_EQ(columna(*w, 4), QStringList { QStringLiteral("ZABALBIDE") });
        EXPECT_EQ(w->lblEstado()->text(),
            mensaje(75) + QStringLiteral(" 1    Total ")
                + tercio::strObtenerMensaje(QStringLiteral("LIS"), 6, QStringLiteral("C"))
                + QStringLiteral(": 4.000,00  "));
        QTest::mouseClick(w->cmd(3), Qt::LeftButton);
        buscar(*w);
        EXPECT_EQ(columna(*w, 4), (QStringList { "KALE NAGUSIA", "ZABALBIDE" }));
        // The stored order: by the street, descending.
        tercio::gfnMostrarModal() = [](QDialog& dlg) {
            auto& d = static_cast<tercio::F_ORDENAR_CONSULTA&>(dlg);
            d.elegirDireccion = [] { return 2; };
            for (int i = 0; i < d.lvCampos()->topLevelItemCount(); ++i)
                d.lvCampos()->topLevelItem(i)->setSelected(
                    d.lvCampos()->topLevelItem(i)->text(0) == QStringLiteral("Vía pública"));
            d.cmdOrden_Click(1);
            d.cmdOrdenar_Click(0);
            return 1;
        };
        ASSERT_TRUE(w->cmd(4)->isEnabled());
        QTest::mouseClick(w->cmd(4), Qt::LeftButton);
        EXPECT_EQ(w->consultas().colCamposOrden()->count(), 1) << cajas();
        EXPECT_EQ(columna(*w, 4), (QStringList { "ZABALBIDE", "KALE NAGUSIA" }));
        // A column click sorts the shown rows by the amount, one way and back.
        w->Lis()->columnClicked(8);
        EXPECT_EQ(columna(*w, 8), (QStringList { "8.000,00", "4.000,00" }));
        w->Lis()->columnClicked(8);
        EXPECT_EQ(columna(*w, 8), (QStringList { "4.000,00", "8.000,00" }));
        w->close();
    }
    // The stored order is there at the next opening.
    auto w = ventana<F_CONSULTA_ARREN>();
    abrir(*w);
    buscar(*w);
    EXPECT_EQ(columna(*w, 4), (QStringList { "ZABALBIDE", "KALE NAGUSIA" }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// One mouse click on "Buscar Ahora" right after typing, the focus still in the box, does the whole
// search: the box is left first (its text shown in its screen form), then the list is loaded
// white with its status line and print and sort enabled; whatever kind of box was typed into.
TEST_F(Ventanas, OneClickSearchesWhicheverBoxWasTypedInto)
{
    const struct {
        bool rentals;
        int box;
        const char* typed;
        int column;
        QStringList rows;
    } cases[] = {
        {false, 2, "garcia", 0, {"GARCIA LOPEZ ANE", "GARCIA ETXEBARRIA JON"}},
        {false, 4, "5000", 0, {"GARCIA LOPEZ ANE", "GARCIA ETXEBARRIA JON"}},
        {false, 5, "4000,5", 0, {"BERRIO OTXOA IKER"}},
        {false, 10, "100", 0, {"GARCIA ETXEBARRIA JON"}},
        {false, 1, "48", 0, {"GARCIA LOPEZ ANE", "GARCIA ETXEBARRIA JON"}},
        {false, 7, "a", 0, {"BERRIO OTXOA IKER", "DUPONT PIERRE"}},
        {false, 12, "2010", 0, {"GARCIA LOPEZ ANE"}},
        {true, 2, "garcia", 4, {"KALE NAGUSIA", "ZABALBIDE"}},
        {true, 4, "5000", 4, {"KALE NAGUSIA"}},
        {true, 5, "5000", 4, {"ZABALBIDE"}},
        {true, 1, "48", 4, {"KALE NAGUSIA"}},
        {true, 3, "7654", 4, {"ZABALBIDE"}},
        {true, 6, "1", 4, {"KALE NAGUSIA", "ZABALBIDE"}},
    };
    for (const bool rentals : {false, true}) {
        const std::unique_ptr<VentanaConsulta> w = ventanaDe(rentals);
        abrir(*w);
        for (const auto& c : cases) {
            if (c.rentals != rentals)
                continue;
            SCOPED_TRACE(std::to_string(c.rentals) + " Txt " + std::to_string(c.box) + " " + c.typed);
            QTest::mouseClick(w->cmd(3), Qt::LeftButton);
            QCoreApplication::processEvents();
            escribir(w->Txt(c.box), QString::fromUtf8(c.typed));
            ASSERT_EQ(QApplication::focusWidget(), w->Txt(c.box)->Txt());
            buscar(*w);
            EXPECT_EQ(columna(*w, c.column), c.rows);
            EXPECT_EQ(tercio::lngColorFondoLista(w->Lis()), tercio::lngBlanco);
            EXPECT_TRUE(w->lblEstado()->text().startsWith(mensaje(rentals ? 75 : 62) + QLatin1Char(' ')))
                << w->lblEstado()->text().toStdString();
            EXPECT_TRUE(w->cmd(1)->isEnabled());
            EXPECT_TRUE(w->cmd(4)->isEnabled());
            EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
        }
        w->close();
    }
}

TEST_F(Ventanas, BothLanguagesCaptionEveryBox)
{
    for (const QString& idioma : { QStringLiteral("C"), QStringLiteral("E") }) {
        for (const bool rentals : { false, true }) {
            std::unique_ptr<VentanaConsulta> w;
            if (rentals)
                w = ventana<F_CONSULTA_ARREN>(idioma);
            else
                w = ventana<F_CONSULTA_DDOS>(idioma);
            abrir(*w);
            buscar(*w);
            // Every visible label and button has a caption without the design mark "_".
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && l != w->lblEstado()) {
                    EXPECT_FALSE(l->text().isEmpty() || l->text().endsWith('_')) << l->objectName().toStdString();
                }
            for (QPushButton* b : w->findChildren<QPushButton*>())
                EXPECT_FALSE(b->text().isEmpty() || b->text().endsWith('_'));
            EXPECT_GT(w->Lis()->itemCount(), 0);
            // The pictures of both windows are taken as the menu opens them (the command tests).
            w->close();
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Ventanas, ResizingMovesTheButtonsAndStretchesTheList)
{
    auto w = ventana<F_CONSULTA_DDOS>();
    abrir(*w);
    const QSize inicial = w->size();
    QCoreApplication::processEvents();
    const int boton = w->cmd(0)->x(), lista = w->Lis()->width(), alto = w->Lis()->height();
    const int estado = w->lblEstado()->parentWidget()->y();
    w->resize(inicial + QSize(120, 80));
    QCoreApplication::processEvents();
    // Wider: the buttons move right and the list widens by the same amount; taller: the status
    // strip moves down and the list grows.
    EXPECT_EQ(w->cmd(0)->x(), boton + 120);
    EXPECT_EQ(w->Lis()->width(), lista + 120);
    EXPECT_EQ(w->Lis()->height(), alto + 80);
    EXPECT_EQ(w->lblEstado()->parentWidget()->y(), estado + 80);
    EXPECT_EQ(w->consultas().intAnchoAnterior(), inicial.width() + 120);
    // Back towards the initial size the same controls move back; below it the window stops.
    w->resize(inicial);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->cmd(0)->x(), boton);
    EXPECT_EQ(w->Lis()->width(), lista);
    w->resize(inicial - QSize(100, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), inicial);
    EXPECT_EQ(w->cmd(0)->x(), boton);
}

} // namespace
} // namespace consultastest
