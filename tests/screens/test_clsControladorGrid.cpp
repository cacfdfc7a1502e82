// The grid controller on the built read database and a write database made from the built
// template: the rentals of an operation listed through connection LISTA_DDO_ARRENDAMIENTOS,
// reselection of a key after a reload, dependent controls, conditions and the top row.
#include "Controles.h"
#include "FlexGrid.h"
#include "ScreensFixture.h"
#include "Screens.h"
#include "clsControladorGrid.h"
#include "clsGestorConexSQL.h"
#include "clsgestorObjetos.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using roza::clsControladorGrid;
using roza::FlexGrid;
using screenstest::cajas;

namespace {

const QString kItem = QStringLiteral("LST03_ITEM");
const QString kConexion = QStringLiteral("LISTA_DDO_ARRENDAMIENTOS");

// A host window: the rentals grid and two buttons that need a selected rental.
struct Ventana {
    QWidget form;
    FlexGrid* grid;
    QPushButton* modificar;
    QPushButton* eliminar;
    Ventana()
        : grid(new FlexGrid(&form))
        , modificar(new QPushButton(QStringLiteral("Modificar"), &form))
        , eliminar(new QPushButton(QStringLiteral("Eliminar"), &form))
    {
        grid->setCols(10);
        grid->setRows(2);
        auto* l = new QVBoxLayout(&form);
        l->addWidget(grid);
        l->addWidget(modificar);
        l->addWidget(eliminar);
        roza::RegistroControles& r = roza::RegistroControles::de(&form);
        r.registrar(QStringLiteral("grdArrendamientos"), grid);
        r.registrar(QStringLiteral("cmdArren"), 1, modificar);
        r.registrar(QStringLiteral("cmdArren"), 2, eliminar);
        form.resize(760, 260);
    }
};

class ControladorGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
        const QString escritura = m_dir.file(QStringLiteral("TERCIOW10.MDB"));
        ASSERT_TRUE(QFile::copy(bin + QStringLiteral("TERCIOW10VB.MDB"), escritura));
        QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(m_lectura->booConectar(bin + QStringLiteral("TERCIOR10.MDB"), false, true));
        ASSERT_TRUE(m_escritura->booConectar(escritura, false, false));
        ASSERT_TRUE(m_objetos->booCargarGestorObjetos(m_lectura->Dtb(), QStringLiteral("OBJETOS")));
        ASSERT_TRUE(m_sql->booCargarConexiones(*m_lectura));
        ASSERT_TRUE(m_pantallas->booCargarGestorPantallas(*m_lectura));
        m_escritura->Dtb()->executeScript(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'DECLARANTE SA'), ('22222222J', 'ARRENDADOR SL');"
            "INSERT INTO DECLARANTE (NIF) VALUES ('11111111H');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (7, '11111111H', '22222222J', '0'),"
            " (8, '11111111H', '22222222J', '1');"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, VIA, NUMERO, MUNICIPIO) VALUES"
            " (12, 7, 1500.5, 1, 'GRAN RUA', '10', 'BORVAL'),"
            " (15, 7, 980, 2, 'KALE NAGUSIA', '3', 'GORVIKA'),"
            " (20, 7, 2000, 1, 'ALBOTA', '1', 'BORVAL'),"
            " (30, 8, 100, 1, 'OTRA', '2', 'DORVANA');"));
        ASSERT_EQ(kvtest::boxes().count(), 0) << cajas().join(QLatin1Char('\n')).toStdString();
    }

    // A controller over the rentals of one operation, with the two dependent buttons and the
    // rental code (property 1) as the selection key.
    void configurar(clsControladorGrid& g, std::int32_t operacion)
    {
        for (int c = 1; c <= 10; ++c)
            g.AddColumna(c, c <= 5 ? 1200 : 0, c == 5 ? 7 : 1);
        g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), operacion);
        g.AddControlDependiente(QStringLiteral("cmdArren"), 1);
        g.AddControlDependiente(QStringLiteral("cmdArren"), 2);
        g.AddCampoSeleccion(1);
        g.Inicializar(m_pantallas, m_sql, m_escritura, m_objetos, &m_v.form, kConexion, kItem, QStringLiteral("C"),
                      m_v.grid);
    }
    static kv::Collection& porCodigo()
    {
        static kv::Collection orden;
        if (orden.isEmpty())
            orden.add(QStringLiteral("COD_ARREN"));
        return orden;
    }
    QStringList columna(int c) const
    {
        QStringList out;
        for (int r = 0; r < m_v.grid->Rows(); ++r)
            out.append(m_v.grid->TextMatrix(r, c));
        return out;
    }

    kvtest::TempDir m_dir;
    std::shared_ptr<gbd::clsInterfazAlmacDAO36> m_lectura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
    std::shared_ptr<gbd::clsInterfazAlmacDAO36> m_escritura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
    std::shared_ptr<gobj::clsgestorObjetos> m_objetos = std::make_shared<gobj::clsgestorObjetos>();
    std::shared_ptr<gsql::clsGestorConexSQL> m_sql = std::make_shared<gsql::clsGestorConexSQL>();
    std::shared_ptr<roza::clsGestorPantallas> m_pantallas = std::make_shared<roza::clsGestorPantallas>();
    Ventana m_v;
};

TEST_F(ControladorGrid, LoadsTheRentalsOfTheOperationWithHeadersAndFormattedValues)
{
    clsControladorGrid g;
    configurar(g, 7);
    g.CargarGrid(porCodigo());

    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(g.lngFilas(), 3);
    EXPECT_EQ(m_v.grid->Rows(), 4);
    EXPECT_EQ(columna(0), (QStringList{QStringLiteral("Código"), QStringLiteral("12"), QStringLiteral("15"),
                                       QStringLiteral("20")}));
    EXPECT_EQ(columna(1), (QStringList{QStringLiteral("Vía pública"), QStringLiteral("GRAN RUA"),
                                       QStringLiteral("KALE NAGUSIA"), QStringLiteral("ALBOTA")}));
    EXPECT_EQ(m_v.grid->TextMatrix(1, 4), QStringLiteral("1.500,50"));
    EXPECT_EQ(m_v.grid->TextMatrix(1, 5), QStringLiteral("7"));
    // The loaded instances carry the stored values in memory form.
    EXPECT_EQ(g.Datos()->collection(2)->item(QStringLiteral("COD_ARREN")), kv::Variant(std::int32_t(15)));
    EXPECT_EQ(g.Datos()->collection(1)->item(QStringLiteral("IMPORTE_OPER")).toCurrency(),
              *kv::Currency::parse(QStringLiteral("1500.5")));
    // Columns: widths in twips, hidden ones at 0, alignment codes as registered.
    EXPECT_EQ(m_v.grid->ColWidth(0), 1200);
    EXPECT_TRUE(m_v.grid->isColumnHidden(6));
    EXPECT_EQ(m_v.grid->ColAlignment(4), 7);
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
    EXPECT_TRUE(m_v.modificar->isEnabled());
    EXPECT_TRUE(m_v.eliminar->isEnabled());

    g.strIdioma = QStringLiteral("E");
    g.CargarGrid(porCodigo());
    EXPECT_EQ(m_v.grid->TextMatrix(0, 1), QStringLiteral("Bide publikoa"));
    kvtest::saveScreen(m_v.form, QStringLiteral("grid_rentals"));
}

TEST_F(ControladorGrid, ReselectsTheRememberedKeyAfterAReload)
{
    clsControladorGrid g;
    configurar(g, 7);
    g.ValoresSeleccion_RESET();
    g.ValoresSeleccion_ADD(std::int32_t(15));
    g.CargarGrid(porCodigo());
    EXPECT_EQ(g.lngFilaSeleccionada(), 2);

    // A rental with a lower code moves the remembered one down: it is found at its new place.
    m_escritura->Dtb()->executeScript(
        QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, VIA) VALUES (3, 7, 10, 'NUEVA');"));
    g.ValoresSeleccion_RESET();
    g.ValoresSeleccion_ADD(std::int32_t(15));
    g.CargarGrid(porCodigo());
    EXPECT_EQ(g.lngFilas(), 4);
    EXPECT_EQ(g.lngFilaSeleccionada(), 3);
    EXPECT_EQ(m_v.grid->TextMatrix(g.lngFilaSeleccionada(), 0), QStringLiteral("15"));
    EXPECT_EQ(m_v.grid->Row(), 3);
    EXPECT_EQ(m_v.grid->ColSel(), 9);

    // Without values, or with more values than key positions, nothing is searched: row 1 stays.
    g.ValoresSeleccion_RESET();
    g.CargarGrid(porCodigo());
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
    g.ValoresSeleccion_ADD(std::int32_t(15));
    g.ValoresSeleccion_ADD(std::int32_t(7));
    g.CargarGrid(porCodigo());
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
}

TEST_F(ControladorGrid, TwoMatchingRowsSelectTheFirstInQueryOrder)
{
    clsControladorGrid g;
    for (int c = 1; c <= 10; ++c)
        g.AddColumna(c, 1000, 1);
    g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(7));
    g.AddCampoSeleccion(4); // MUNICIPIO
    g.Inicializar(m_pantallas, m_sql, m_escritura, m_objetos, &m_v.form, kConexion, kItem, QStringLiteral("C"),
                  m_v.grid);
    kv::Collection descendente;
    descendente.add(QStringLiteral("COD_ARREN"));
    auto item = kv::Collection::create();
    item->add(QStringLiteral("COD_ARREN"), QStringLiteral("CAMPO"));
    item->add(QStringLiteral("DESC"), QStringLiteral("TIPO_ORDEN"));
    kv::Collection orden;
    orden.add(item);
    g.ValoresSeleccion_ADD(QStringLiteral("BORVAL"));
    g.CargarGrid(orden);
    // Codes 20, 15, 12: both BORVAL rows match, the first of the query (20) wins.
    EXPECT_EQ(m_v.grid->TextMatrix(1, 0), QStringLiteral("20"));
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
    g.ValoresSeleccion_RESET();
    g.ValoresSeleccion_ADD(QStringLiteral("GORVIKA"));
    g.CargarGrid(orden);
    EXPECT_EQ(g.lngFilaSeleccionada(), 2);
}

TEST_F(ControladorGrid, AnEmptyLoadKeepsTheHeaderOverOneBlankRowAndDisablesTheDependents)
{
    clsControladorGrid g;
    configurar(g, 7);
    g.CargarGrid(porCodigo());
    ASSERT_EQ(g.lngFilas(), 3);
    EXPECT_FALSE(m_v.grid->selectionModel()->selectedRows().isEmpty());

    g.RemoveCondicionConsulta(QStringLiteral("COD_OPER"));
    g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(99),
                           QStringLiteral("COD_OPER"));
    g.CargarGrid(porCodigo());
    EXPECT_EQ(g.lngFilas(), 0);
    EXPECT_EQ(m_v.grid->Rows(), 2);
    EXPECT_EQ(m_v.grid->TextMatrix(0, 0), QStringLiteral("Código"));
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(m_v.grid->TextMatrix(1, c), QString()) << c;
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
    // The blank row stands for no data: the user sees nothing selected.
    EXPECT_TRUE(m_v.grid->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(m_v.modificar->isEnabled());
    EXPECT_FALSE(m_v.eliminar->isEnabled());

    // Rows again: the first is shown selected.
    g.RemoveCondicionConsulta(QStringLiteral("COD_OPER"));
    g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(7),
                           QStringLiteral("COD_OPER"));
    g.CargarGrid(porCodigo());
    ASSERT_EQ(g.lngFilas(), 3);
    const QModelIndexList filas = m_v.grid->selectionModel()->selectedRows();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas.first().row(), 0);
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ControladorGrid, ConditionsTakeTheirStoredFieldAtInicializarOnce)
{
    // Removing a property registered twice removes only the first; an unknown one does nothing.
    {
        clsControladorGrid g;
        g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(8));
        g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(7));
        g.RemoveCondicionConsulta(QStringLiteral("cod_oper")); // case counts: nothing removed
        g.RemoveCondicionConsulta(QStringLiteral("COD_OPER"));
        g.Inicializar(m_pantallas, m_sql, m_escritura, m_objetos, &m_v.form, kConexion, kItem, QString(), m_v.grid);
        g.CargarGrid(porCodigo());
        EXPECT_EQ(g.lngFilas(), 3);
    }
    // A condition that already names its field keeps it and the second name is reported.
    {
        clsControladorGrid g;
        g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(8),
                               QStringLiteral("COD_OPER"));
        g.Inicializar(m_pantallas, m_sql, m_escritura, m_objetos, &m_v.form, kConexion, kItem, QString(), m_v.grid);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Inicialización del Grid ..."));
        g.CargarGrid(porCodigo());
        EXPECT_EQ(g.lngFilas(), 1);
    }
    // A property the connection does not bind gets an empty field, and so does a condition added
    // after Inicializar without one: the query cannot be built, the SQL manager says so and the
    // grid is left empty.
    for (const bool despues : {false, true}) {
        SCOPED_TRACE(despues);
        kvtest::boxes().clear();
        clsControladorGrid g;
        if (!despues)
            g.AddCondicionConsulta(QStringLiteral("NOMBRE"), QStringLiteral("="), QStringLiteral("X"));
        g.Inicializar(m_pantallas, m_sql, m_escritura, m_objetos, &m_v.form, kConexion, kItem, QString(), m_v.grid);
        if (despues)
            g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(7));
        g.CargarGrid(porCodigo());
        EXPECT_EQ(g.lngFilas(), 0);
        EXPECT_TRUE(cajas().filter(QStringLiteral("Generar CONSULTA|")).size() == 1)
            << cajas().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(ControladorGrid, TheSelectedRowScrollsToTheTopOnlyWhenHidden)
{
    QString filas;
    for (int i = 100; i < 140; ++i)
        filas += QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, VIA) VALUES (%1, 7, 1, 'V');")
                     .arg(i);
    m_escritura->Dtb()->executeScript(filas);
    m_v.form.show();
    QCoreApplication::processEvents();
    clsControladorGrid g;
    configurar(g, 7);
    g.ValoresSeleccion_ADD(std::int32_t(15));
    bool arriba = true;
    g.CargarGrid(porCodigo(), arriba);
    ASSERT_EQ(g.lngFilaSeleccionada(), 2);
    EXPECT_EQ(m_v.grid->TopRow(), 1) << "a visible row does not move the view";

    g.ValoresSeleccion_RESET();
    g.ValoresSeleccion_ADD(std::int32_t(110));
    g.CargarGrid(porCodigo(), arriba);
    ASSERT_EQ(g.lngFilaSeleccionada(), 14);
    EXPECT_EQ(m_v.grid->TopRow(), 14);
    EXPECT_TRUE(m_v.grid->RowIsVisible(14));
}

} // namespace
