// Selection marks of a grid, control helpers, list sort order from the program INI and the
// check of last year's database.
#include "RecordsFixture.h"

#include "FlexGrid.h"
#include "ctlTextBox.h"
#include "platform/Folders.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace recordstest {
namespace {

using namespace tercio;

// ---- Mark conditions and marks ----

class Marcas : public RecordsFixture {
protected:
    // A grid of the list of declared parties with a foreign code: mark, name, tax identifier,
    // country code; one instance of LST05_ITEM per row.
    void rejilla(const QList<QStringList>& filas)
    {
        // Both m_grid and m_instancias are filled here, and they must stay in step: data row r of
        // the grid belongs to instance r, each counted from 1. Row 0 is the header, hence one row
        // more than the entries given.
        m_grid.setCols(4);
        m_grid.setRows(static_cast<int>(filas.size()) + 1);
        for (int r = 0; r < filas.size(); ++r) {
            for (int c = 0; c < 4; ++c)
                m_grid.setTextMatrix(r + 1, c, filas[r][c]);
            // The mark starts as "?" in the instance, as it does in the grid cells the tests pass,
            // so a row that was never visited can be told from one whose mark was cleared to "".
            // Instances are appended, so a second call in one test would leave the two out of
            // step.
            m_instancias.add(instancia(QStringLiteral("LST05_ITEM"), { { QStringLiteral("MARCA"), QStringLiteral("?") } }));
        }
    }
    // Starts at row 1 to leave the header out; a grid with just a header gives an empty list.
    QStringList marcasRejilla() const
    {
        QStringList out;
        for (int r = 1; r < m_grid.Rows(); ++r)
            out << m_grid.TextMatrix(r, 0);
        return out;
    }
    // Goes by the number of instances, not of grid rows, so after an instance is removed this list
    // is shorter than the one from marcasRejilla.
    QStringList marcasInstancias() const
    {
        QStringList out;
        for (int r = 1; r <= m_instancias.count(); ++r)
            out << texto(QStringLiteral("LST05_ITEM"), QStringLiteral("MARCA"), m_instancias.collection(r));
        return out;
    }
    // The representative code is fixed at "0" and the query is left empty, so each condition is
    // built from the arguments alone. Column -1 with an empty value makes a condition on the tax
    // identifier alone.
    static kv::Collection& condicion(kv::Collection& c, const char* nif, std::int32_t columna, const char* valor)
    {
        EXPECT_TRUE(AgregarCondicionMarca(QString::fromLatin1(nif), c, columna, QString::fromLatin1(valor),
            QStringLiteral("0"), QString()));
        return c;
    }

    roza::FlexGrid m_grid;
    kv::Collection m_instancias;
};

// Conditions are kept under the tax identifier followed by the trimmed representative code: "X1"
// with " 1 " gives the key "X11". A later condition with a key already present is dropped without
// an error, which is why the calls below still answer true.
TEST_F(Marcas, ConditionsFromArgumentsAndQueryFirstOfAKeyStays)
{
    kv::Collection c;
    EXPECT_TRUE(AgregarCondicionMarca(
        QStringLiteral("X1"), c, 3, QStringLiteral("99FR"), QStringLiteral(" 1 "), QString()));
    EXPECT_TRUE(AgregarCondicionMarca(QStringLiteral("X1"), c, 3, QStringLiteral("99DE"), QStringLiteral("1"), QString()));
    // A blank tax identifier and a blank query add nothing.
    EXPECT_TRUE(AgregarCondicionMarca(QStringLiteral("  "), c, 3, QStringLiteral("99DE"), QStringLiteral("1"), QString()));
    // Three calls leave one entry: the second repeats the key X11 and the third has no tax
    // identifier. The value is still 99FR, not the 99DE of the repeated key.
    ASSERT_EQ(c.count(), 1);
    EXPECT_TRUE(c.contains(QStringLiteral("X11")));
    EXPECT_EQ(c.collection(1)->text(QStringLiteral("VALOR_CONDICION")), QStringLiteral("99FR"));
    EXPECT_EQ(c.collection(1)->item(QStringLiteral("FILA_CONDICION")).toLong(), 3);

    // Operation 1 gives the key X11, already present from the arguments; operation 2 gives Y20,
    // which is new; operation 3 gives Y20 again under another filer. So the query adds one
    // condition, holding the 99PT of operation 2, the first in COD_OPER order.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF) VALUES ('A1'), ('B2'), ('X1'), ('Y2');"
        "INSERT INTO DECLARANTE (NIF) VALUES ('A1'), ('B2');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD) VALUES"
        "  (1, 'A1', 'X1', '1', '99IT'), (2, 'A1', 'Y2', '0', '99PT'), (3, 'B2', 'Y2', '0', '99ES');"));
    EXPECT_TRUE(AgregarCondicionMarca(QString(), c, 4, QString(), QString(),
        QStringLiteral("SELECT COD_OPER, NIF, COD_REP, PROVINCIA_PAIS_COD FROM DECLARADO ORDER BY COD_OPER")));
    ASSERT_EQ(c.count(), 2) << cajas();
    const kv::CollectionPtr y2 = c.collection(QStringLiteral("Y20"));
    EXPECT_EQ(y2->text(QStringLiteral("NIF")), QStringLiteral("Y2"));
    EXPECT_EQ(y2->text(QStringLiteral("VALOR_CONDICION")), QStringLiteral("99PT"));
    EXPECT_EQ(y2->text(QStringLiteral("COD_REP")), QStringLiteral("0"));
    EXPECT_EQ(c.collection(QStringLiteral("X11"))->text(QStringLiteral("VALOR_CONDICION")), QStringLiteral("99FR"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // A query the database refuses: its box, and failure.
    EXPECT_FALSE(AgregarCondicionMarca(QString(), c, 4, QString(), QString(), QStringLiteral("SELECT * FROM NADA")));
    EXPECT_GE(kvtest::boxes().count(), 1);
    // The refused query leaves the conditions gathered earlier in place.
    EXPECT_EQ(c.count(), 2);
}

// Each row takes a different road to its mark: valid, invalid, exempt by value, exempt with a
// value that does not match, forced, and exempt by tax identifier alone.
TEST_F(Marcas, InvalidTaxIdentifiersMarkedUnlessExempted)
{
    rejilla({
        { "?", "VALIDO", "12345678Z", "99FR" },
        { "?", "INVALIDO", "12345678A", "28   " },
        { "?", "EXENTO", "X1", "99FR" },
        { "?", "OTRO VALOR", "X2", "99FR" },
        { "?", "FORZADO", "A48001234", "99IT" },
        { "?", "SOLO NIF", "X3", "" },
    });
    kv::Collection exentos;
    condicion(exentos, "X1", 3, "99FR");
    condicion(exentos, "X2", 3, "99DE");  // the cell holds another value
    condicion(exentos, "X3", -1, "");    // the tax identifier alone decides
    // A48001234 is in both collections, so the row shows which one wins: the forced condition puts
    // the mark although the identifier is valid and also exempted.
    condicion(exentos, "A48001234", -1, "");
    kv::Collection forzados;
    condicion(forzados, "A48001234", 3, "99IT");

    // The first two numbers are grid columns: 2 holds the tax identifier to check and 0 receives
    // the mark.
    EXPECT_TRUE(AnadirMarca(2, 0, m_grid, QStringLiteral("LST05_ITEM"), QStringLiteral("MARCA"), m_instancias,
        &exentos, &forzados)) << cajas();
    const QStringList esperado { "", "*", "", "*", "*", "" };
    EXPECT_EQ(marcasRejilla(), esperado);
    EXPECT_EQ(marcasInstancias(), esperado);

    // Without collections only the validator decides.
    EXPECT_TRUE(AnadirMarca(
        2, 0, m_grid, QStringLiteral("LST05_ITEM"), QStringLiteral("MARCA"), m_instancias, nullptr, nullptr));
    // The second pass rewrites marks left by the first in both directions: X1 and X3 lose their
    // exemption and go from "" to "*", while A48001234 is no longer forced and goes from "*" to
    // "".
    EXPECT_EQ(marcasRejilla(), (QStringList { "", "*", "*", "*", "", "*" }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Marcas, HeaderOnlyGridAndFailingRows)
{
    // With no data rows and no instances there is nothing to mark, and that counts as success.
    m_grid.setCols(4);
    m_grid.setRows(1);
    EXPECT_TRUE(AnadirMarca(
        2, 0, m_grid, QStringLiteral("LST05_ITEM"), QStringLiteral("MARCA"), m_instancias, nullptr, nullptr));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The last row has no instance: one box, its grid cell still marked.
    rejilla({ { "?", "A", "12345678A", "" }, { "?", "B", "12345678A", "" }, { "?", "C", "12345678Z", "" } });
    // Takes the instance of row 3 away while its grid row stays, so that row alone fails. Its
    // identifier is valid, so the expected cell is "": the change from "?" shows that the grid was
    // written even though the instance could not be.
    m_instancias.remove(3);
    EXPECT_FALSE(AnadirMarca(
        2, 0, m_grid, QStringLiteral("LST05_ITEM"), QStringLiteral("MARCA"), m_instancias, nullptr, nullptr));
    EXPECT_EQ(marcasRejilla(), (QStringList { "*", "*", "" }));
    // Two entries, because the list follows the instances left. The rows before the failing one
    // keep their marks in both places.
    EXPECT_EQ(marcasInstancias(), (QStringList { "*", "*" }));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Añadir Marca"));
}

// ---- Control helpers ----

TEST(Controles, StateAndBackColourByKindOfControl)
{
    // The controls are children of this window, which deletes them when it goes out of scope.
    QWidget ventana;
    auto* etiqueta = new QLabel(QStringLiteral("Etiqueta"), &ventana);
    auto* caja = new kvw::ctlTextBox(&ventana);
    auto* simple = new QLineEdit(&ventana);
    // The three bytes of this grey are equal, so it says nothing about byte order; the red used
    // further down does.
    const std::int32_t gris = 0xC0C0C0;

    EstablecerEstadoControl(etiqueta, false, gris);
    EXPECT_FALSE(etiqueta->isEnabled());
    EstablecerEstadoControl(caja, false, gris);
    EXPECT_EQ(caja->lngBackColor(), gris);
    EXPECT_FALSE(caja->booTabStop());
    EstablecerEstadoControl(caja, true, gris);
    // Grey is passed again, yet the box turns white: the colour given applies to the disabled
    // state only.
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    EXPECT_TRUE(caja->booTabStop());

    // The lowest byte is red, as in Windows colour values, the reverse of Qt's 0xRRGGBB. Reading
    // the number the Qt way would give blue here.
    EstablecerEstadoControl(simple, false, 0x0000FF);  // &H000000FF is red
    EXPECT_FALSE(simple->isEnabled());
    EXPECT_EQ(simple->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(simple->palette().color(QPalette::Base), QColor(255, 0, 0));
    EstablecerEstadoControl(simple, true, 0x0000FF);
    EXPECT_TRUE(simple->isEnabled());
    EXPECT_EQ(simple->palette().color(QPalette::Base), QColor(Qt::white));
    // A null control is accepted silently, without a box.
    EstablecerEstadoControl(nullptr, true, 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(Controles, FirstEmptyTextBoxByTabOrder)
{
    // The window is never shown, so isVisible() is false for every box in it. The helper still has
    // to find box 0, so it cannot judge a box as hidden by that call.
    QWidget ventana;
    auto* layout = new QVBoxLayout(&ventana);
    QList<kvw::ctlTextBox*> cajas;
    for (int i = 0; i < 4; ++i) {
        auto* c = new kvw::ctlTextBox(&ventana);
        // This property is the box's number in its control array, and the number the helper hands
        // back.
        c->setProperty("index", i);
        layout->addWidget(c);
        cajas << c;
    }
    cajas[3]->setText(QStringLiteral("lleno"));
    // Without tab indexes the focus chain (creation order) decides.
    std::int16_t indice = 99;
    // indice starts at 99, which no box has, so the 0 proves that the call wrote it.
    EXPECT_TRUE(booPrimerCampoVacio(&ventana, indice));
    EXPECT_EQ(indice, 0);
    // Tab indexes 5 and 2: the box with 2 wins, whatever the order on the window.
    cajas[0]->setProperty("TabIndex", 5);
    // The lowest index belongs to box 1, neither the first created nor the first in the layout.
    // Box 3 gets no index, but it is filled and so is no candidate.
    cajas[1]->setProperty("TabIndex", 2);
    cajas[2]->setProperty("TabIndex", 7);
    EXPECT_TRUE(booPrimerCampoVacio(&ventana, indice));
    EXPECT_EQ(indice, 1);
    cajas[2]->setText(QStringLiteral("lleno"));

    // Hidden or filled: none left.
    cajas[1]->setVisible(false);
    cajas[0]->setText(QStringLiteral("x"));
    EXPECT_FALSE(booPrimerCampoVacio(&ventana, indice));
    // When nothing is found the index is set to -1 rather than keeping the 1 of the previous call.
    EXPECT_EQ(indice, -1);
    // A box outside a control array is passed over.
    auto* suelta = new kvw::ctlTextBox(&ventana);
    // This box is empty and has no "index" property, so there is no number to return for it and
    // the search still fails.
    layout->addWidget(suelta);
    EXPECT_FALSE(booPrimerCampoVacio(&ventana, indice));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(Controles, WindowKeptOnTop)
{
    QWidget ventana;
    PonerVentanaEncima(&ventana);
    EXPECT_TRUE(ventana.windowFlags() & Qt::WindowStaysOnTopHint);
    PonerVentanaEncima(nullptr);
}

// ---- Sort order from the program INI ----

class OrdenINI : public ::testing::Test {
protected:
    // The folder is set through a free function and so outlives the test object; TearDown sets it
    // again so that this test's path is not left to the next one.
    void SetUp() override { platform::setFolder(platform::Folder::Data, m_dir.path()); }
    void TearDown() override { platform::setFolder(platform::Folder::Data, QString()); }
    void ini(const char* texto) { m_dir.write(QStringLiteral("TERCIO_2010.INI"), texto); }
    // The order as "CAMPO:TIPO" texts.
    static QStringList textos(const kv::Collection& orden)
    {
        QStringList out;
        for (int i = 1; i <= orden.count(); ++i)
            out << orden.collection(i)->text(QStringLiteral("CAMPO")) + QLatin1Char(':')
                    + orden.collection(i)->text(QStringLiteral("TIPO_ORDEN"));
        return out;
    }
    // The direction given is always ASC, so a DESC in a result can only have come from the INI.
    static bool establecer(kv::Collection& orden, const char* campo, const char* lista, bool leer)
    {
        QString c = QString::fromLatin1(campo), tipo = QStringLiteral("ASC"), l = QString::fromLatin1(lista);
        return EstablecerOrdenLista(c, orden, tipo, l, leer);
    }
    kvtest::TempDir m_dir;
};

TEST_F(OrdenINI, StoredOrderReplacesTheGivenField)
{
    // LISTA2 lists field 2 before field 1 to show that the number in the key decides the order,
    // not the position in the file. TRES has no CAMPO_3, CERO stores zero fields, and MAL has a
    // count that is not a number.
    ini("[CONF_LISTA2]\r\nNUMEROCAMPOS=2\r\nCAMPO_2=IMPORTE_OPER\r\nORDEN_2=DESC\r\nCAMPO_1=NOMBRE\r\nORDEN_1=ASC\r\n"
        "[CONF_TRES]\r\nNUMEROCAMPOS=3\r\nCAMPO_1=A\r\nORDEN_1=ASC\r\nCAMPO_2=B\r\nORDEN_2=ASC\r\nORDEN_3=DESC\r\n"
        "[CONF_CERO]\r\nNUMEROCAMPOS=0\r\n[CONF_MAL]\r\nNUMEROCAMPOS=dos\r\n");
    struct Caso {
        const char* lista;
        bool leer;
        QStringList previo;
        QStringList esperado;
        bool ok;
    };
    // A stored section replaces the given field even when it holds no fields, so CERO ends empty,
    // whereas a list without a section takes the field. A missing CAMPO_3 still yields an entry,
    // with an empty name (":DESC"). With leer false the INI is ignored and the field is appended
    // to what is there.
    const Caso casos[] = {
        { "LISTA2", true, {}, { "NOMBRE:ASC", "IMPORTE_OPER:DESC" }, true },
        { "LISTA2", true, { "VIA:ASC" }, { "VIA:ASC" }, true },  // an order already begun stays
        { "LISTA2", false, { "VIA:ASC" }, { "VIA:ASC", "CAMPO:ASC" }, true },
        { "SIN_SECCION", true, {}, { "CAMPO:ASC" }, true },
        { "TRES", true, {}, { "A:ASC", "B:ASC", ":DESC" }, true },
        { "CERO", true, {}, {}, true },
        { "MAL", true, {}, {}, false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        kv::Collection orden;
        // Builds the earlier entries in the shape textos reads back: "VIA:ASC" becomes CAMPO "VIA"
        // and TIPO_ORDEN "ASC".
        for (const QString& p : c.previo) {
            auto e = kv::Collection::create();
            e->add(p.section(QLatin1Char(':'), 0, 0), QStringLiteral("CAMPO"));
            e->add(p.section(QLatin1Char(':'), 1), QStringLiteral("TIPO_ORDEN"));
            orden.add(e);
        }
        EXPECT_EQ(establecer(orden, "CAMPO", c.lista, c.leer), c.ok);
        EXPECT_EQ(textos(orden), c.esperado);
    }
    // Only the bad number showed a box.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Obtener Orden Fichero .INI"));
}

TEST_F(OrdenINI, FieldsAppendedInCallOrderWithoutTheINI)
{
    // No INI is written in this test, so the later read finds no file.
    kv::Collection orden;
    EXPECT_TRUE(establecer(orden, "VIA", "F_DECLARADO", false));
    EXPECT_TRUE(establecer(orden, "IMPORTE_OPER", "F_DECLARADO", false));
    EXPECT_TRUE(establecer(orden, "  ", "F_DECLARADO", false));
    EXPECT_TRUE(establecer(orden, "VIA", "F_DECLARADO", false));
    // The blank field is skipped though its call succeeds, and the second VIA is kept: repeated
    // fields are not filtered out.
    EXPECT_EQ(textos(orden), (QStringList { "VIA:ASC", "IMPORTE_OPER:ASC", "VIA:ASC" }));

    // booObtenerOrdenFicheroINI keeps the entries in front; no INI file gives no stored order.
    QString lista = QStringLiteral("NINGUNA");
    EXPECT_TRUE(booObtenerOrdenFicheroINI(lista, orden));
    EXPECT_EQ(orden.count(), 3);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// ---- Last year's database ----

class BDAnterior : public RecordsFixture {
protected:
    // A copy of the built write-database template with a submitter of the given year.
    QString copia(const QString& nombre, int ejercicio)
    {
        const QString ruta = m_dir.file(nombre);
        EXPECT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOW10VB.MDB"), ruta));
        // QFile::copy carries the permissions of the source over, so a read-only template would
        // give a copy that the insert below could not write to.
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        // A year of 0 adds no submitter, leaving the template's contents as they are.
        if (ejercicio > 0) {
            auto bd = dao::Database::open(ruta, false, false);
            bd->execute(QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, EJERCICIO) VALUES "
                                       "('PRESENTADOR', '12345678Z', ?)"),
                { { {}, std::int32_t(ejercicio) } });
        }
        return ruta;
    }
};

TEST_F(BDAnterior, OnlyAWriteDatabaseOfAnEarlierYearOtherThanTheWorkDatabase)
{
    // Each refused file differs from an accepted one in a single respect where it can. SINVERSION
    // has the accepted year 2009 and lacks only its T_VERSION row, and SINTABLAS is a real
    // database holding just one table, unlike TEXTO, which is no database at all.
    QString vacia = copia(QStringLiteral("VACIA.MDB"), 0);
    QString de2009 = copia(QStringLiteral("TERCIOW09.MDB"), 2009);
    QString de2010 = copia(QStringLiteral("OTRA10.MDB"), 2010);
    QString texto = m_dir.write(QStringLiteral("TEXTO.MDB"), "no es una base de datos");
    QString sinTablas = m_dir.file(QStringLiteral("SINTABLAS.MDB"));
    dao::Database::create(sinTablas)->executeScript(QStringLiteral("CREATE TABLE PERSONAS (NIF TEXT);"));
    QString sinVersion = copia(QStringLiteral("SINVERSION.MDB"), 2009);
    dao::Database::open(sinVersion, false, false)->execute(QStringLiteral("DELETE FROM T_VERSION"));
    QString trabajo = m_strBDEscritura;
    QString nada, ausente = m_dir.file(QStringLiteral("NO_EXISTE.MDB"));

    EXPECT_TRUE(booEsBDAnterior(de2009));
    // A database to which no submitter was added has no year to refuse it by, and is accepted.
    EXPECT_TRUE(booEsBDAnterior(vacia));
    EXPECT_FALSE(booEsBDAnterior(de2010));
    EXPECT_FALSE(booEsBDAnterior(texto));
    EXPECT_FALSE(booEsBDAnterior(sinTablas));
    EXPECT_FALSE(booEsBDAnterior(sinVersion));
    EXPECT_FALSE(booEsBDAnterior(trabajo));
    EXPECT_FALSE(booEsBDAnterior(nada));
    EXPECT_FALSE(booEsBDAnterior(ausente));
    // The refusals, even of a file that cannot be opened as a database or does not exist, are
    // plain false answers with no box.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    // The checked file is left as it was: no journal or rows written.
    EXPECT_TRUE(booEsBDAnterior(de2009));
}

} // namespace
} // namespace recordstest
