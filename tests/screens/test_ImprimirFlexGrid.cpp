// The grid listing: exact lines of the fixed-pitch layout (title block, header, numbered rows,
// totals), columns shaped by the grid, and the printed document.
#include "FlexGrid.h"
#include "PrinterObject.h"
#include "ScreensFixture.h"
#include "clsControladorGrid.h"
#include "clsgestorObjetos.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace roza {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineaListado. The quotes make leading and trailing blanks visible in a failure, where a listing
// line often differs only in those.
void PrintTo(const LineaListado& l, std::ostream* os)
{
    *os << (l.booNegrita ? "bold " : "") << '"' << l.strTexto.toStdString() << '"';
}
} // namespace roza

using roza::clsControladorGrid;
using roza::LineaListado;

namespace {

// A name of 9 characters, a hidden key and an amount of 12 (the worked example's columns).
const char* const kFilas = R"SQL(
INSERT INTO OBJETOS VALUES
  ('ITEM', 1, 'NOMBRE', 9, 9, 9, 0, 0, 'STR', 'TEXTO', '', '', '', '', '', '', 'Nombre', 'Aitortuaren izena', '', 0, '', 0, ''),
  ('ITEM', 2, 'CLAVE', 3, 3, 3, 0, 0, 'LNG', 'ENTERO', '', '', '', '', '', '', 'Clave', 'Gakoa', '', 0, '', 0, ''),
  ('ITEM', 3, 'IMPORTE', 12, 12, 12, 0, 0, 'CUR', 'IMPORTE', '', '', '', '', '', 'S', 'Importe', 'Zenbatekoa', '', 0, '', 2, '');
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, DECIMALES) VALUES
  ('IMPORTE', 'IMPORTE', 'S', 'S', 2);
INSERT INTO INTERFACES_PAN VALUES
  ('ITEM', 'ITEM', 'NOMBRE', 'col', 1, 'TEXTBOX', '', ''),
  ('ITEM', 'ITEM', 'CLAVE', 'col', 2, 'TEXTBOX', '', ''),
  ('ITEM', 'ITEM', 'IMPORTE', 'col', 3, 'TEXTBOX', 'IMPORTE', 'DER');
)SQL";

class Listado : public ::testing::Test {
protected:
    // The object definitions and the screen formats are loaded first and the columns added before
    // Inicializar, which receives them all. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_lectura.abierta);
        ASSERT_TRUE(m_objetos->booCargarGestorObjetos(m_lectura.lectura.Dtb(), QStringLiteral("OBJETOS")));
        ASSERT_TRUE(m_pantallas->booCargarGestorPantallas(m_lectura.lectura));
        m_grid = new roza::FlexGrid(&m_form);
        m_grid->setCols(3);
        m_controlador.AddColumna(1, 1300, 1);
        // The key's column has width 0, and that keeps it out of the listing: no expected line
        // shows a Clave heading or value.
        m_controlador.AddColumna(2, 0, 1);
        m_controlador.AddColumna(3, 1500, 7);
        m_controlador.Inicializar(m_pantallas, nullptr, nullptr, m_objetos, &m_form, QString(),
                                  QStringLiteral("ITEM"), QStringLiteral("C"), m_grid);
        ASSERT_EQ(kvtest::boxes().count(), 0);
    }
    // Adds one instance to the rows to be listed. The amount is written with a decimal point and
    // must be a valid number, because the parsed result is dereferenced at once. The key can be
    // the same for all rows, as it is not printed.
    void agregar(const QString& nombre, const char* importe, std::int32_t clave = 1)
    {
        auto i = kv::Collection::create();
        m_objetos->booCrearObjeto(QStringLiteral("ITEM"), i);
        m_objetos->AsignarValor(QStringLiteral("ITEM"), QStringLiteral("NOMBRE"), nombre, i);
        m_objetos->AsignarValor(QStringLiteral("ITEM"), QStringLiteral("CLAVE"), clave, i);
        m_objetos->AsignarValor(QStringLiteral("ITEM"), QStringLiteral("IMPORTE"),
                                *kv::Currency::parse(QString::fromLatin1(importe)), i);
        m_datos->add(i);
    }
    QList<LineaListado> listado(const QString& titulo, const QString& titulo2, const QStringList& totales = {},
                                const QString& idioma = QStringLiteral("C"))
    {
        // The totals are added without a key, so the same property may be named more than once.
        kv::Collection t;
        for (const QString& s : totales)
            t.add(s);
        return m_controlador.ListadoFlexGrid(titulo, titulo2, m_grid, m_datos, *m_objetos, QStringLiteral("ITEM"),
                                             idioma, t);
    }

    screenstest::LecturaPantallas m_lectura{QString::fromUtf8(kFilas)};
    std::shared_ptr<gobj::clsgestorObjetos> m_objetos = std::make_shared<gobj::clsgestorObjetos>();
    std::shared_ptr<roza::clsGestorPantallas> m_pantallas = std::make_shared<roza::clsGestorPantallas>();
    // Owns the grid, which is created as its child. Being declared before the controller it is
    // destroyed after it, so the controller never outlives the form and grid it was given.
    QWidget m_form;
    roza::FlexGrid* m_grid = nullptr;
    clsControladorGrid m_controlador;
    kv::CollectionPtr m_datos = kv::Collection::create();
};

// The rule's length follows from the columns: 1 + 9 for the name + 1 + 12 for the amount + 10 =
// 33. A wider column lengthens it by the same number.
const QString kRegla = QString(33, QLatin1Char('-'));
// Five places for the row number, a blank, the name in 9, a blank and the amount right-aligned in
// 12, 28 characters in all. Between the headings that leaves 3 + 1 + 5 = 9 blanks.
const QString kCabecera = QStringLiteral("      Nombre         Importe");

LineaListado negrita(const QString& t)
{
    return {true, t};
}
LineaListado normal(const QString& t)
{
    return {false, t};
}

TEST_F(Listado, WorkedExampleWithTitleRowsAndTotals)
{
    agregar(QStringLiteral("ANE"), "1234.5");
    agregar(QStringLiteral("GORKA"), "-20");
    // The title is upper-cased and centred on the rule: 14 + 5 + 14 = 33. In the first row ANE is
    // padded with 6 blanks, then come the separator and the 4 blanks before the 8 characters of
    // the amount, 11 in all. The total, 1234.5 - 20 = 1214.5, ends in the same column as the
    // amounts, at 20 + 8 = 28.
    const QList<LineaListado> esperado{
        negrita(kRegla),
        negrita(QString()),
        negrita(QString(14, QLatin1Char(' ')) + QStringLiteral("LISTA") + QString(14, QLatin1Char(' '))),
        negrita(QString()),
        negrita(kCabecera),
        negrita(kRegla),
        negrita(QString()),
        normal(QStringLiteral("   1. ANE           1.234,50")),
        normal(QStringLiteral("   2. GORKA           -20,00")),
        negrita(QString()),
        negrita(kRegla),
        negrita(QString(20, QLatin1Char(' ')) + QStringLiteral("1.214,50")),
        negrita(kRegla),
    };
    // The name of the totalled property is matched without regard to case or outer blanks.
    EXPECT_EQ(listado(QStringLiteral("Lista"), QString(), {QStringLiteral(" importe ")}), esperado);
    EXPECT_TRUE(screenstest::cajas().isEmpty()) << screenstest::cajas().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Listado, TitleBlockCases)
{
    struct Caso {
        const char* nombre;
        QString titulo, titulo2;
        QStringList bloque; // lines between the first rule and the header line
    };
    const QString blancos(33, QLatin1Char(' '));
    const QString dos = QString(15, QLatin1Char(' ')) + QStringLiteral("DOS") + QString(15, QLatin1Char(' '));
    const QString uno = QString(15, QLatin1Char(' ')) + QStringLiteral("UNO") + QString(15, QLatin1Char(' '));
    // An empty title and a blank one differ: the first leaves out the title line, the second
    // prints it as 33 blanks. The second title appears only together with a first one.
    const Caso casos[] = {
        {"no titles", QString(), QString(), {QString()}},
        {"second title alone is not printed", QString(), QStringLiteral("Dos"), {QString()}},
        {"blank title prints a blank line", QStringLiteral("   "), QString(), {QString(), blancos, QString()}},
        {"both titles", QStringLiteral(" uno "), QStringLiteral("dos"), {QString(), uno, QString(), dos, QString()}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The length to expect is the rule, the case's block and then header, rule and blank line;
        // with both titles that is 1 + 5 + 3 = 9.
        const QList<LineaListado> l = listado(c.titulo, c.titulo2);
        // No instances: title and header blocks only, no totals.
        ASSERT_EQ(l.size(), 1 + c.bloque.size() + 3);
        EXPECT_EQ(l.first(), negrita(kRegla));
        for (int i = 0; i < c.bloque.size(); ++i)
            EXPECT_EQ(l[1 + i], negrita(c.bloque[i])) << i;
        EXPECT_EQ(l[1 + c.bloque.size()], negrita(kCabecera));
        EXPECT_EQ(l.last(), negrita(QString()));
    }
}

TEST_F(Listado, ColumnsFollowTheLongestValueAndCutLongerHeaders)
{
    // Formatted, this is 14 characters long; the minus sign of the next amount makes 15, which
    // sets the width. The two add up to 0 for the check of the total.
    agregar(QStringLiteral("B"), "123456789");
    agregar(QStringLiteral("C"), "-123456789");
    const QList<LineaListado> l = listado(QString(), QString(), {QStringLiteral("IMPORTE")}, QStringLiteral("E"));
    const auto sp = [](int n) { return QString(n, QLatin1Char(' ')); };
    // The formatted amounts (15 characters) widen the amount column of every line beyond its
    // defined 12; the Basque heading of the name is cut to the name's 9.
    EXPECT_EQ(l[0], negrita(QString(1 + 9 + 1 + 15 + 10, QLatin1Char('-'))));
    // The heading is right-aligned in the widened column: one separator and 15 - 10 = 5 blanks
    // before Zenbatekoa.
    EXPECT_EQ(l[2], negrita(sp(6) + QStringLiteral("Aitortuar") + sp(6) + QStringLiteral("Zenbatekoa")));
    EXPECT_EQ(l[5], normal(QStringLiteral("   1. B") + sp(10) + QStringLiteral("123.456.789,00")));
    EXPECT_EQ(l[6], normal(QStringLiteral("   2. C") + sp(9) + QStringLiteral("-123.456.789,00")));
    // A total of 0 prints as blanks of the column's width.
    EXPECT_EQ(l[9], negrita(sp(5 + 1 + 9 + 1 + 15)));
}

TEST_F(Listado, APropertyNamedTwiceIsTotalledTwice)
{
    agregar(QStringLiteral("A"), "1.25");
    const QList<LineaListado> l = listado(QString(), QString(), {QStringLiteral("IMPORTE"), QStringLiteral("importe")});
    // Both names add to the same column, 1.25 + 1.25, and give a single total line, the one before
    // the closing rule.
    EXPECT_EQ(l.at(l.size() - 2), negrita(QString(24, QLatin1Char(' ')) + QStringLiteral("2,50")));
}

TEST_F(Listado, RowNumbersKeepAllTheirDigits)
{
    for (int i = 0; i < 10000; ++i)
        agregar(QStringLiteral("X"), "1");
    // Without totals nothing follows the rows. Five lines come before them, so row n is at index 4
    // + n.
    const QList<LineaListado> l = listado(QString(), QString());
    ASSERT_EQ(l.size(), 5 + 10000);
    EXPECT_EQ(l[4 + 1], normal(QStringLiteral("   1. X                 1,00")));
    EXPECT_EQ(l[4 + 100], normal(QStringLiteral(" 100. X                 1,00")));
    EXPECT_EQ(l[4 + 9999], normal(QStringLiteral("9999. X                 1,00")));
    // Numbers are padded to four places but never cut, so from 10000 on the line is one character
    // longer and its columns shift right.
    EXPECT_EQ(l[4 + 10000], normal(QStringLiteral("10000. X                 1,00")));
}

TEST_F(Listado, PrintsTheListingAndRestoresTheApplicationTitle)
{
    kvtest::TempDir dir;
    const QString pdf = dir.file(QStringLiteral("listado.pdf"));
    // The printer object is shared by the whole process, so the file name and orientation set
    // during this test have to be put back before it ends.
    kvw::PrinterObject& impresora = kvw::PrinterObject::instance();
    impresora.setPdfFile(pdf);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Programa"));
    agregar(QStringLiteral("ANE"), "10");

    kv::Collection totales;
    totales.add(QStringLiteral("IMPORTE"));
    m_controlador.ImprimirFlexGrid(QString(), QStringLiteral("Arrendamientos"), m_grid, m_datos, *m_objetos,
                                   QStringLiteral("ITEM"), QStringLiteral("C"), totales, true);
    impresora.setPdfFile(QString());

    EXPECT_TRUE(screenstest::cajas().isEmpty()) << screenstest::cajas().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_FALSE(impresora.documentOpen());
    // The listing leaves the printer in landscape, which is why portrait is set again below.
    EXPECT_EQ(impresora.Orientation(), kvw::PrinterObject::vbPRORLandscape);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Programa"));
    impresora.setOrientation(kvw::PrinterObject::vbPRORPortrait);
}

} // namespace
