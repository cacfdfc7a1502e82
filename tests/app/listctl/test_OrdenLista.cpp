// The list's sort order: the dialog, the INI section it writes, the order read back by a new
// list and applied to the query with the selected row kept, and INI values that must never reach
// the SQL.
#include "IniFile.h"
#include "ListView.h"
#include "ListaFixture.h"
#include "Screens.h"
#include "ctrlLista.h"
#include "frmListaOrdenar.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace listtest {
namespace {

using listctl::ctrlLista;
using listctl::frmListaOrdenar;

QStringList lineasFichero(const QString& ruta)
{
    QStringList r;
    // Splitting at either line ending and dropping empty lines lets the tests compare keys and
    // their order without depending on how the file is laid out.
    for (const QString& l : QString::fromLatin1(kvtest::readAll(ruta)).split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (!l.isEmpty())
            r << l;
    return r;
}

// Selects the entries of a dialog list by their labels.
void seleccionar(QTreeWidget* lista, const QStringList& etiquetas)
{
    lista->clearSelection();
    // Labels are compared whole against the first column. The direction that textos() adds is no
    // part of that label, so entries of the order are selected by name alone.
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        lista->topLevelItem(i)->setSelected(etiquetas.contains(lista->topLevelItem(i)->text(0)));
}

class Orden : public ListaFixture {
protected:
    // The order of the calls matters: the list needs its read database before it is configured,
    // and booEstablecerOrden refuses to work until the INI path is set. An ASSERT here ends only
    // this helper, not the test that called it.
    void preparar(ctrlLista& l, const QString& porDefecto = QStringLiteral("C020_NOMBRE"))
    {
        l.setBDRead(m_db);
        l.setBDWrite(m_db);
        l.setFilasPagina(10);
        l.ConfigurarLista(QStringLiteral("LST01_ITEM"));
        l.setFicheroINI(m_ini);
        ASSERT_TRUE(l.booEstablecerOrden(porDefecto, nullptr, QStringLiteral("ASC")));
    }
    QString consulta(const ctrlLista& l) const { return l.nucleo().strConsulta(); }

    const QString m_select = QStringLiteral(
        "Select LST01.C010_NIF,LST01.C020_NOMBRE,LST01.IMPORTE,LST01.MARCA,LST01.PCT,LST01.FECHA from LST01");
    // m_dir belongs to the base class and is therefore already built when this initialiser runs.
    QString m_ini = m_dir.file(QStringLiteral("TERCIO_2010.INI"));
};

TEST_F(Orden, DialogOrderIsStoredReadBackAndApplied)
{
    filas(25);
    // Names in the reverse order of the tax ids.
    m_db->execute(QStringLiteral("UPDATE LST01 SET C020_NOMBRE = printf('NOMBRE %04d', 100 - CAST(substr(C010_NIF, 4) AS INTEGER))"));
    // NIF0001 now has NOMBRE 0099 and NIF0025 has NOMBRE 0075, so sorting by name turns the list
    // round and a query that ignores the new order cannot pass.
    ctrlLista l;
    preparar(l, QStringLiteral("C010_NIF"));
    l.CargarDatos(true, true);
    EXPECT_EQ(consulta(l), m_select + QStringLiteral(" order by C010_NIF ASC"));
    // The host's default stays in memory.
    EXPECT_FALSE(kun::IniFile(m_ini).contains(QStringLiteral("CONF_LST01_ITEM"), QStringLiteral("NUMEROCAMPOS")));
    // The window must be shown before the click below, which needs the real place of the line on
    // screen.
    l.show();
    // Row 17 is on page 2 at place 7, which is why item(7) is clicked next.
    l.SeleccionarFilaLista(17);
    QTest::mouseClick(l.lsvLista()->viewport(), Qt::LeftButton, {},
                      l.lsvLista()->visualItemRect(l.lsvLista()->item(7)).center());
    ASSERT_EQ(vb::CStr(l.colElementoSeleccionado()->item(QStringLiteral("C010_NIF"))), QStringLiteral("NIF0017"));

    // Takes the place of showing the dialog: the function works its buttons while cmdOrden_Click
    // is running, and what it accepts is applied when it returns.
    l.mostrarOrdenar = [](frmListaOrdenar& d) {
        // The order handed in, and the other shown columns, sorted, left.
        EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ "NIF ASC" }));
        EXPECT_EQ(d.textos(d.lvCampos()), QStringList({ "Fecha", "Importe", "Nombre" }));
        kvtest::saveScreen(d, QStringLiteral("frmListaOrdenar"));
        // Button 3 sends every field back to the available list and button 1 moves the selected
        // ones into the order.
        d.cmdOrden_Click(3);
        int direccion = 1;
        // The variable is captured by reference, so changing it later changes the next answer: 1
        // is ascending and 2 is descending.
        d.elegirDireccion = [&direccion] { return direccion; };
        seleccionar(d.lvCampos(), { QStringLiteral("Nombre") });
        d.cmdOrden_Click(1);
        direccion = 2;
        seleccionar(d.lvCampos(), { QStringLiteral("NIF") });
        d.cmdOrden_Click(1);
        EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ "Nombre ASC", "NIF DESC" }));
        d.cmdOrdenar_Click(0);
    };
    l.cmdOrden_Click();
    // Numbering starts at 1 and the file holds field names, not captions, so it can be read back
    // in either language.
    EXPECT_EQ(lineasFichero(m_ini), QStringList({ "[CONF_LST01_ITEM]", "NUMEROCAMPOS=2", "CAMPO_1=C020_NOMBRE",
                                                  "ORDEN_1=ASC", "CAMPO_2=C010_NIF", "ORDEN_2=DESC" }));
    EXPECT_EQ(consulta(l), m_select + QStringLiteral(" order by C020_NOMBRE ASC,C010_NIF DESC"));
    // The row selected before the sort is still the selected one.
    EXPECT_EQ(vb::CStr(l.colElementoSeleccionado()->item(QStringLiteral("C010_NIF"))), QStringLiteral("NIF0017"));
    ASSERT_NE(l.lsvLista()->current(), nullptr);
    // NIF0017 was row 17 on page 2 and is now row 25 - 17 + 1 = 9. It is found by its key, and the
    // page turns to 1.
    EXPECT_EQ(l.lsvLista()->current()->text(0), QStringLiteral("NIF0017"));
    EXPECT_EQ(l.lsvLista()->item(1)->text(0), QStringLiteral("NIF0025"));
    EXPECT_EQ(l.txtPag()->text(), QStringLiteral("1 / 3"));

    // A new list with the same INI file comes up in the stored order, whatever its default.
    ctrlLista otra;
    // The default handed in here is C020_NOMBRE alone; the second field in the clause can only
    // have come from the file.
    preparar(otra);
    otra.CargarDatos(true, true);
    EXPECT_EQ(consulta(otra), m_select + QStringLiteral(" order by C020_NOMBRE ASC,C010_NIF DESC"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Orden, CancelKeepsTheOrderAndAnEmptyOrderIsStoredAsZero)
{
    filas(5);
    kun::IniFile ini(m_ini);
    ctrlLista l;
    preparar(l);
    l.CargarDatos(true, true);
    l.mostrarOrdenar = [](frmListaOrdenar& d) {
        // The order is emptied before cancelling, so a dialog that worked directly on the list's
        // own order would leave a query without its clause.
        d.cmdOrden_Click(3);
        d.cmdOrdenar_Click(1);
    };
    l.cmdOrden_Click();
    EXPECT_EQ(consulta(l), m_select + QStringLiteral(" order by C020_NOMBRE ASC"));
    EXPECT_FALSE(ini.contains(QStringLiteral("CONF_LST01_ITEM"), QStringLiteral("NUMEROCAMPOS")));

    // From now on every order set is stored, also the host's.
    ASSERT_TRUE(l.booEstablecerOrden(QStringLiteral("FECHA"), l.Orden(), QStringLiteral("DESC")));
    EXPECT_EQ(ini.value(QStringLiteral("CONF_LST01_ITEM"), QStringLiteral("NUMEROCAMPOS")), QStringLiteral("2"));
    EXPECT_EQ(ini.value(QStringLiteral("CONF_LST01_ITEM"), QStringLiteral("CAMPO_2")), QStringLiteral("FECHA"));

    // Accepting no fields stores "0" (the stale keys stay) and the query has no order clause.
    l.mostrarOrdenar = [](frmListaOrdenar& d) {
        EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ "Nombre ASC", "Fecha DESC" }));
        d.cmdOrden_Click(3);
        d.cmdOrdenar_Click(0);
    };
    l.cmdOrden_Click();
    EXPECT_EQ(ini.value(QStringLiteral("CONF_LST01_ITEM"), QStringLiteral("NUMEROCAMPOS")), QStringLiteral("0"));
    EXPECT_EQ(ini.value(QStringLiteral("CONF_LST01_ITEM"), QStringLiteral("CAMPO_2")), QStringLiteral("FECHA"));
    EXPECT_EQ(consulta(l), m_select);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// Only fields of the list with ASC or DESC reach the order clause; a missing direction is ASC.
TEST_F(Orden, TamperedIniNeverReachesTheSql)
{
    // An entry with an unknown field or direction is dropped whole. A field is matched in any case
    // but written as the list names it, and a direction is trimmed and capitalised. Empty or
    // absent slots are skipped, so slot 3 alone gives one field. A count of 0 lets the host's
    // default through, whereas "abc" gives no order at all. The huge count still yields just the
    // one entry present.
    const struct {
        const char* seccion;
        const char* orden;
    } casos[] = {
        { "NUMEROCAMPOS=1\nCAMPO_1=C020_NOMBRE;DROP TABLE LST01\nORDEN_1=ASC", "" },
        { "NUMEROCAMPOS=1\nCAMPO_1=C020_NOMBRE\nORDEN_1=ASC;DELETE FROM LST01", "" },
        { "NUMEROCAMPOS=1\nCAMPO_1=(SELECT 1)\nORDEN_1=ASC", "" },
        { "NUMEROCAMPOS=2\nCAMPO_1=FECHA\nCAMPO_2=c020_nombre\nORDEN_2= desc", " order by FECHA ASC,C020_NOMBRE DESC" },
        { "NUMEROCAMPOS=3\nCAMPO_1=\nORDEN_1=DESC\nCAMPO_3=C010_NIF\nORDEN_3=", " order by C010_NIF ASC" },
        { "NUMEROCAMPOS=abc\nCAMPO_1=FECHA", "" },
        { "NUMEROCAMPOS=0\nCAMPO_1=FECHA", " order by C020_NOMBRE ASC" },
        { "NUMEROCAMPOS=999999999\nCAMPO_1=IMPORTE\nORDEN_1=DESC", " order by IMPORTE DESC" },
    };
    // The rows are written once for all cases, so if a stored text ever changed the table, the row
    // count would be wrong from that case on.
    filas(3);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seccion);
        kvtest::boxes().clear();
        QString texto = QStringLiteral("[CONF_LST01_ITEM]\n") + QString::fromLatin1(c.seccion) + QLatin1Char('\n');
        // Each case replaces the whole INI file, and a new list reads it, so nothing is left from
        // the case before.
        m_dir.write(QStringLiteral("TERCIO_2010.INI"), texto.toLatin1());
        ctrlLista l;
        preparar(l);
        l.CargarDatos(true, true);
        EXPECT_EQ(consulta(l), m_select + QString::fromLatin1(c.orden));
        EXPECT_EQ(l.lngNumRegistros(), 3);
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    }
}

TEST_F(Orden, DefaultOrderNeedsTheIniFileAndGivesWayToTheInstaller)
{
    filas(3);
    ctrlLista l;
    l.setBDRead(m_db);
    l.setBDWrite(m_db);
    l.ConfigurarLista(QStringLiteral("LST01_ITEM"));
    // Without an INI path there is no way to tell whether an order is already stored, so the call
    // answers false, warns the user and sets nothing.
    EXPECT_FALSE(l.booEstablecerOrden(QStringLiteral("C020_NOMBRE")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Debe indicar primero el Fichero INI del programa."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("CtrlLista"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);

    kvtest::boxes().clear();
    // With S for this list in CONFIGURACIONLISTAS the default is declined too, but silently: the
    // result is false, no box appears and the query has no order clause.
    m_dir.write(QStringLiteral("TERCIO_2010.INI"), "[CONFIGURACIONLISTAS]\nLST01_ITEM=S\n");
    l.setFicheroINI(m_ini);
    EXPECT_FALSE(l.booEstablecerOrden(QStringLiteral("C020_NOMBRE")));
    l.CargarDatos(true, true);
    EXPECT_EQ(consulta(l), m_select);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The dialog on its own: what it offers, moves and hands back.
class Dialogo : public ::testing::Test {
protected:
    // Builds a column as the dialog receives it. The width decides whether it counts as shown; the
    // tests pass 0 for the hidden one.
    static listctl::ControlListaPtr columna(const char* etiqueta, const char* campo, int ancho = 1000)
    {
        auto d = std::make_shared<listctl::clsControlLista>();
        d->strEtiqueta = QString::fromUtf8(etiqueta);
        d->strOrigenDato = QString::fromLatin1(campo);
        d->lngAncho = ancho;
        return d;
    }
    // The dialog reads its columns, the sortable captions and the order in Form_Load, so all of
    // them must be set before that call.
    void cargar(frmListaOrdenar& d, const QList<QPair<const char*, const char*>>& orden = {})
    {
        d.colDefinicion = { columna("A", "FA"), columna("Nombre", "NOMBRE"), columna("Nombre representante", "NOMBRE_REP"),
                            columna("D", "FD"), columna("Oculta", "OCULTA", 0) };
        d.CamposOrdenables = { "A", "Nombre", "Nombre representante", "D" };
        if (!orden.isEmpty()) {
            for (const auto& [campo, tipo] : orden)
                ASSERT_TRUE(listctl::booEstablecerOrden(QString::fromLatin1(campo), *d.Orden, QString::fromLatin1(tipo)));
            // Tells the dialog that an order was handed in. It stays unset when the test gives
            // none, and the order side then starts empty.
            d.booOrdenEstablecido = true;
        }
        d.Form_Load();
    }
    // Writes the order handed back as "FIELD DIRECTION" texts, in sequence, so it can be compared
    // in one step.
    static QStringList entregado(const frmListaOrdenar& d)
    {
        QStringList r;
        for (const kv::Variant& v : *d.Orden) {
            const auto e = v.toObjectAs<kv::Collection>();
            r << vb::CStr(e->item(QStringLiteral("CAMPO"))) + QLatin1Char(' ') + vb::CStr(e->item(QStringLiteral("TIPO_ORDEN")));
        }
        return r;
    }
};

TEST_F(Dialogo, LabelsThatBeginAlikeKeepTheirOwnFields)
{
    frmListaOrdenar d;
    // "Nombre" is also the beginning of "Nombre representante", so a match on the start of a
    // caption would pick the wrong field. NO_OFRECIDO has no column, and "X" is no direction,
    // which leaves FA without a mark.
    cargar(d, { { "NOMBRE_REP", "DESC" }, { "NO_OFRECIDO", "ASC" }, { "FA", "X" } });
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ "Nombre representante DESC", "A" }));
    EXPECT_EQ(d.textos(d.lvCampos()), QStringList({ "D", "Nombre" }));
    d.cmdOrdenar_Click(0);
    ASSERT_TRUE(d.booAceptar);
    // The unmarked entry sorts ascending; the field not offered is gone.
    EXPECT_EQ(entregado(d), QStringList({ "NOMBRE_REP DESC", "FA ASC" }));
}

TEST_F(Dialogo, ArrowsPopupAndMarks)
{
    frmListaOrdenar d;
    // 100 selects the Basque captions.
    d.intIdioma = 100;
    cargar(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ordenatu honela ..."));
    EXPECT_EQ(d.cmdOrdenar(0)->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(d.textos(d.lvCampos()), QStringList({ "A", "D", "Nombre", "Nombre representante" }));
    kvtest::saveScreen(d, QStringLiteral("frmListaOrdenar_eus"));
    int respuesta = 0;
    int preguntas = 0;
    // Stands in for the pop-up and counts how often it is asked. The answer 0 means it was
    // dismissed without a choice.
    d.elegirDireccion = [&] {
        ++preguntas;
        return respuesta;
    };
    // Nothing selected: no pop-up, nothing moves.
    d.cmdOrden_Click(1);
    EXPECT_EQ(preguntas, 0);
    // The pop-up dismissed before any choice: nothing moves.
    seleccionar(d.lvCampos(), { QStringLiteral("D") });
    d.cmdOrden_Click(1);
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(d.textos(d.lvOrden()).isEmpty());
    // The dismissed pop-up moved nothing, but the selection is cleared all the same.
    EXPECT_TRUE(d.lvCampos()->selectedItems().isEmpty());
    respuesta = 2;
    // The fields enter the order in the sequence of the available list, A before D, whatever the
    // sequence in which they were named.
    seleccionar(d.lvCampos(), { QStringLiteral("D"), QStringLiteral("A") });
    d.cmdOrden_Click(1);
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ "A DESC", "D DESC" }));
    // Dismissed after a choice: the last direction again.
    respuesta = 0;
    // Button 0 moves all that is left and needs no selection.
    d.cmdOrden_Click(0);
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ "A DESC", "D DESC", "Nombre DESC", "Nombre representante DESC" }));
    EXPECT_EQ(d.lvCampos()->topLevelItemCount(), 0);

    seleccionar(d.lvOrden(), { QStringLiteral("A"), QStringLiteral("Nombre") });
    // A double click turns the direction of every selected entry round, so A and Nombre go from
    // DESC to ASC and the others stay.
    d.lvOrden_DblClick();
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ "A ASC", "D DESC", "Nombre ASC", "Nombre representante DESC" }));
    respuesta = 2;
    seleccionar(d.lvOrden(), { QStringLiteral("A") });
    // The right button asks for a direction and sets it on the selected entry without moving it.
    d.lvOrden_BotonDerecho();
    EXPECT_EQ(d.textos(d.lvOrden()).first(), QStringLiteral("A DESC"));

    seleccionar(d.lvOrden(), { QStringLiteral("D") });
    d.cmdOrden_Click(2);
    EXPECT_EQ(d.textos(d.lvCampos()), QStringList({ "D" }));
    // A click on the header turns the sorting round, and it must hold for fields that come back
    // later: the next button refills the list in descending order.
    d.lvCampos_ColumnClick();
    d.cmdOrden_Click(3);
    EXPECT_EQ(d.textos(d.lvCampos()), QStringList({ "Nombre representante", "Nombre", "D", "A" }));
    d.lvCampos_ColumnClick();
    EXPECT_EQ(d.textos(d.lvCampos()), QStringList({ "A", "D", "Nombre", "Nombre representante" }));
}

TEST_F(Dialogo, DropsMoveAndReorderEntries)
{
    frmListaOrdenar d;
    cargar(d, { { "FA", "ASC" }, { "NOMBRE", "DESC" }, { "NOMBRE_REP", "ASC" }, { "FD", "DESC" } });
    const QStringList inicio = d.textos(d.lvOrden());
    // Counts entries from 1, as ReordenarLista does.
    auto entrada = [&](int n) { return d.lvOrden()->topLevelItem(n - 1); };
    // A onto C: [B, C, A, D]; each entry keeps its mark.
    d.lvOrden()->setCurrentItem(entrada(1));
    d.SoltarEnOrden(QStringLiteral("FA"), d.lvOrden(), entrada(3));
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ inicio[1], inicio[2], inicio[0], inicio[3] }));
    // The fourth entry goes to place 2 and the ones between move down: [B, C, A, D] becomes [B, D,
    // C, A].
    d.ReordenarLista(4, 2);
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ inicio[1], inicio[3], inicio[2], inicio[0] }));
    // Dropped on the empty area below the entries: nothing changes.
    d.lvOrden()->setCurrentItem(entrada(1));
    // A null target is what a drop below the last entry gives. The entry being dragged is the
    // current one.
    d.SoltarEnOrden(QStringLiteral("NOMBRE"), d.lvOrden(), nullptr);
    EXPECT_EQ(d.textos(d.lvOrden()), QStringList({ inicio[1], inicio[3], inicio[2], inicio[0] }));

    // An entry dragged onto the available list goes back; an available field dragged onto the
    // order goes to its end, ascending.
    d.SoltarEnCampos(QStringLiteral("NOMBRE"), d.lvOrden());
    EXPECT_EQ(d.textos(d.lvCampos()), QStringList({ "Nombre" }));
    // The target entry is ignored for a field coming from the available list. Its former DESC is
    // forgotten as well.
    d.SoltarEnOrden(QStringLiteral("NOMBRE"), d.lvCampos(), entrada(1));
    EXPECT_EQ(d.textos(d.lvOrden()).last(), QStringLiteral("Nombre ASC"));
    EXPECT_EQ(d.lvCampos()->topLevelItemCount(), 0);
    // The source is the available list itself, so nothing moves: FA stays in the order and is not
    // listed twice.
    d.SoltarEnCampos(QStringLiteral("FA"), d.lvCampos());
    EXPECT_EQ(d.lvCampos()->topLevelItemCount(), 0);

    // Closing the window counts as Cancel.
    d.show();
    // The window is closed without either button, so booAceptar has to be false for the host to
    // keep its order.
    d.close();
    EXPECT_FALSE(d.booAceptar);
}

} // namespace
} // namespace listtest
