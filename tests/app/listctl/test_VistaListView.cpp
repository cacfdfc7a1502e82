// The list control's logic on a real list view: values in their fields' columns whatever columns
// the definitions leave out, the mark icons, the row number each item carries, the selection.
#include "ListView.h"
#include "ListaFixture.h"
#include "Screens.h"
#include "VistaListView.h"

namespace listtest {
namespace {

class ListaEnVista : public ListaFixture {};

TEST_F(ListaEnVista, ValuesLandInTheirColumnsAndItemsCarryTheirRow)
{
    // A column before the shown ones that gets no place in the view must not shift them.
    m_db->execute(QStringLiteral("UPDATE DefGListas SET dgPosicion = 0 WHERE dgOrigenDato = 'PCT'"));
    filas(25);
    kvw::ListView vista;
    vista.resize(700, 300);
    listctl::VistaListView adaptador(&vista);
    listctl::NucleoLista lista(&adaptador);
    lista.BeforeShow = [](kv::CollectionPtr& fila, QString& marca) {
        const std::int32_t n = fila->item(QStringLiteral("K_CLAVE")).toLong();
        marca = n == 2 ? QStringLiteral("*") : n == 3 ? QStringLiteral("@") : QString();
    };
    lista.BDRead = m_db;
    lista.BDWrite = m_db;
    lista.FilasPagina = 10;
    lista.ConfigurarLista(QStringLiteral("LST01_ITEM"));
    lista.CargarDatos(true, true);
    ASSERT_EQ(kvtest::boxes().count(), 0) << cajas();

    QStringList cabeceras;
    for (int c = 0; c < vista.columnCount(); ++c)
        cabeceras << vista.headerText(c);
    EXPECT_EQ(cabeceras, QStringList({ "NIF", "Nombre", "Importe", "Fecha" }));
    ASSERT_EQ(vista.itemCount(), 10);
    kvw::ListViewItem* primera = vista.item(1);
    EXPECT_EQ(primera->text(0), QStringLiteral("NIF0001"));
    EXPECT_EQ(primera->text(1), QStringLiteral("NOMBRE 0001"));
    EXPECT_EQ(primera->text(2), QStringLiteral("1.234,50"));
    EXPECT_EQ(primera->text(3), QStringLiteral("01/02/2010"));
    EXPECT_EQ(listctl::VistaListView::lngNumeroFila(primera->key()), 1);
    EXPECT_TRUE(primera->icon(0).isNull());
    EXPECT_FALSE(vista.item(2)->icon(0).isNull());
    EXPECT_FALSE(vista.item(3)->icon(0).isNull());
    EXPECT_TRUE(vista.item(4)->icon(0).isNull());

    lista.SeleccionarFilaLista(17);
    ASSERT_NE(vista.current(), nullptr);
    EXPECT_EQ(vista.current()->text(0), QStringLiteral("NIF0017"));
    EXPECT_EQ(listctl::VistaListView::lngNumeroFila(vista.current()->key()), 17);
    kvtest::saveScreen(vista, QStringLiteral("ctrlLista_LST01"));
}

} // namespace
} // namespace listtest
