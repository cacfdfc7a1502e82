// The record field grid, offscreen.
#include "Columnas.h"
#include "VisorFixture.h"

#include "F_DatoFormat.h"
#include "Screens.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using visor::F_DatoFormat;

// A format "H" with a hidden field (" oculto " as its second entry), a field whose entry only
// begins with the letters of OCULTO, and a long field that takes the total above 999.
const QString kFormatoH = QStringLiteral(
    "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('H', 'RAIZ', 'RAIZ', 'N', 'B', 'Prueba', 'Proba');"
    "INSERT INTO FORMATOS VALUES ('H', 1, '1', 'TIPO_REG', 'TXT', 1, 'H', 'Tipo', 'O', 'P', 'TEXTO,', 'S', 'S'),"
    " ('H', 2, '2', 'A', 'TXT', 3, '', 'Campo A', 'O', 'A', 'TEXTO, oculto ,', 'N', 'N'),"
    " ('H', 3, '3', 'B', 'TXT', 4, '', 'Campo B', 'O', 'B', 'OCULTOX,', 'N', 'N'),"
    " ('H', 4, '4', 'C', 'TXT', 1200, '', 'Campo C', 'O', 'C', 'TEXTO,', 'N', 'N');");

// The totals are grouped with the thousands separator of the default locale, which belongs to the
// whole process. It is pinned to Spain before each test and put back to C afterwards, so that
// neither the machine's settings nor an earlier test can turn 1.208 into something else.
struct Rejilla : ::testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The database and format table are swapped before booInicializar, which reads the
    // configuration. A failed start is recorded with EXPECT, as this function returns a value.
    std::unique_ptr<visor::clsVisor> visorPropio(const QString& idioma)
    {
        auto v = visortest::visorConfigurado(idioma);
        v->strBDL = visortest::bdPropia(dir, kFormatoH);
        v->strTablaFormatoEntrada = QStringLiteral("FORMATOS");
        EXPECT_TRUE(v->booInicializar());
        return v;
    }

    // Turns each row into "name|length|value" so that a whole grid can be compared at once. A cell
    // that was never given an item is a null pointer in QTableWidget and is read as empty text.
    static QStringList filas(const QTableWidget& g)
    {
        QStringList out;
        for (int r = 0; r < g.rowCount(); ++r) {
            QStringList celdas;
            for (int c = 0; c < g.columnCount(); ++c)
                celdas << (g.item(r, c) ? g.item(r, c)->text() : QString());
            out << celdas.join(QLatin1Char('|'));
        }
        return out;
    }
    static QStringList cabeceras(const QTableWidget& g)
    {
        QStringList out;
        for (int c = 0; c < g.columnCount(); ++c)
            out << g.horizontalHeaderItem(c)->text();
        return out;
    }

    // The viewer's database lies in this folder. The viewers are locals of the tests, so they are
    // gone before the fixture removes it.
    kvtest::TempDir dir;
};

TEST_F(Rejilla, MuestraCamposLongitudesYValoresTalComoLosGuardaLaLinea)
{
    auto v = visortest::visorConfigurado();
    ASSERT_TRUE(v->booInicializar());
    // Index 4 is the first party's record, after the submitter's two records and the filer's first
    // two.
    const QString linea = visortest::ficheroColectivo(*v).at(4);
    F_DatoFormat f;
    // The form gets a plain pointer and does not own the viewer. Declaring v before f makes the
    // form go first, and the viewer, title and record are all set before the form is shown.
    f.objVisor = v.get();
    f.strNombre = QStringLiteral("Declarado: FERRETERIA URVIOLA");
    f.strRegistro = linea;
    f.show();
    const QTableWidget& g = *f.GridValorCampo();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Contenido del registro: Declarado: FERRETERIA URVIOLA"));
    EXPECT_EQ(cabeceras(g), (QStringList{QStringLiteral("Campo"), QStringLiteral("Longitud"), QStringLiteral("Valor")}));
    // ASSERT, since the rows up to index 17 are read below and a shorter list would be read past
    // its end.
    ASSERT_EQ(g.rowCount(), 18);
    EXPECT_EQ(filas(g).at(0), QStringLiteral("Tipo de registro: declarado|1|2"));
    EXPECT_EQ(filas(g).at(1), QStringLiteral("Modelo|3|347"));
    // The grid shows the stored characters with sign and leading zeros, unlike the printed
    // listing, which turns amounts into the form 1.234,56.
    EXPECT_EQ(filas(g).at(11), QStringLiteral("Importe anual de las operaciones|16|+000000000123456")) << "not reformatted";
    EXPECT_EQ(filas(g).at(17), QStringLiteral("|365|")) << "the filler is hidden, its length shown";
    EXPECT_EQ(f.lblLongitud()->text(), QStringLiteral("Longitud total del registro: 500 Caracteres."));
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_EQ(kvtest::boxLines(), QStringList());
    kvtest::saveScreen(f, QStringLiteral("F_DatoFormat"));
}

// Every field name and heading of a declared party's record fits its column, in both languages,
// at the program's default font (the names were cut at the design's width).
TEST_F(Rejilla, LosNombresDeLosCamposCabenEnSuColumna)
{
    // Basque names and headings differ in length from the Castilian ones, so a width that suits
    // one language proves nothing for the other.
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(idioma.toStdString());
        auto v = visortest::visorConfigurado(idioma);
        ASSERT_TRUE(v->booInicializar());
        F_DatoFormat f;
        f.objVisor = v.get();
        f.strNombre = QStringLiteral("Declarado: FERRETERIA URVIOLA");
        f.strRegistro = visortest::ficheroColectivo(*v).at(4);
        f.show();
        const QTableWidget& g = *f.GridValorCampo();
        ASSERT_EQ(g.rowCount(), 18);
        // The values' column (the third) may be cut: the grid scrolls sideways.
        QStringList cortados = kvtest::textosCortados(g, *g.horizontalHeader());
        // The reported columns count from zero, so "column 2:" is the third one.
        cortados.removeIf([](const QString& t) { return t.startsWith(QLatin1String("column 2:")); });
        // Joined into one string so that a failure prints the very texts that were cut.
        EXPECT_EQ(cortados.join(QLatin1Char('\n')).toStdString(), "");
    }
}

// The viewer types are split at the commas, and each entry is trimmed and compared whole, ignoring
// case. " oculto " therefore hides field A though it is the second entry, while OCULTOX only
// starts with the word and leaves field B in view.
TEST_F(Rejilla, OcultoEnCualquierEntradaOcultaElCampoYOcultoxNo)
{
    auto v = visorPropio(QStringLiteral("C"));
    F_DatoFormat f;
    f.objVisor = v.get();
    f.strNombre = QStringLiteral("Prueba: B");
    // Laid out as the format says: H for the type, aaa for A, BBBB for B and 1200 letters for C, 1
    // + 3 + 4 + 1200 = 1208 characters.
    f.strRegistro = QStringLiteral("HaaaBBBB") + QString(1200, QLatin1Char('c'));
    f.show();
    EXPECT_EQ(filas(*f.GridValorCampo()),
              (QStringList{QStringLiteral("Tipo|1|H"), QStringLiteral("|3|"), QStringLiteral("Campo B|4|BBBB"),
                           QStringLiteral("Campo C|1200|") + QString(1200, QLatin1Char('c'))}));
    // The three characters of the hidden field are part of the 1208: hiding blanks a field's name
    // and value but does not shorten the record.
    EXPECT_EQ(f.lblLongitud()->text(), QStringLiteral("Longitud total: 1.208 Caracteres.")) << "grouped, locale pinned";
}

TEST_F(Rejilla, EnEuskeraLasCabecerasYLaPalabraDelTotalSonVascas)
{
    auto v = visorPropio(QStringLiteral("E"));
    F_DatoFormat f;
    f.objVisor = v.get();
    f.strNombre = QStringLiteral("Proba: B");
    f.strRegistro = QStringLiteral("HaaaBBBB") + QString(1200, QLatin1Char('c'));
    f.show();
    EXPECT_EQ(cabeceras(*f.GridValorCampo()), (QStringList{QStringLiteral("Eremua"), QStringLiteral("Luzera"), QStringLiteral("Balioa")}));
    // The label joins the database message "Luzera osoa: " to the total with its unit. The message
    // brings its own trailing blank.
    EXPECT_EQ(f.lblLongitud()->text(), QStringLiteral("Luzera osoa: 1.208 Karaktere."));
    // Here the message ends at the colon, so the form itself puts the blank before strNombre.
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Erregistroaren edukia: Proba: B"));
    kvtest::saveScreen(f, QStringLiteral("F_DatoFormat_E"));
}

TEST_F(Rejilla, ElTotalSeAgrupaConElCaracterDelSistema)
{
    EXPECT_EQ(F_DatoFormat::strTotal(0, QStringLiteral("C")), QStringLiteral("0 Caracteres."));
    EXPECT_EQ(F_DatoFormat::strTotal(999, QStringLiteral("C")), QStringLiteral("999 Caracteres."));
    // A language that is neither C nor E gets the Castilian word. This is the reverse of the
    // record-type descriptions, where anything but "C" is Basque.
    EXPECT_EQ(F_DatoFormat::strTotal(1234567, QStringLiteral("X")), QStringLiteral("1.234.567 Caracteres."));
    // The separator is looked up at each call, so a new default locale takes effect at once: 1000
    // becomes 1,000. TearDown puts the locale back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(F_DatoFormat::strTotal(1000, QStringLiteral("E")), QStringLiteral("1,000 Karaktere."));
}

TEST_F(Rejilla, EstrecharLaVentanaMasQueElMargenNoDaError)
{
    auto v = visorPropio(QStringLiteral("C"));
    F_DatoFormat f;
    f.objVisor = v.get();
    f.strRegistro = QStringLiteral("HaaaBBBB") + QString(1200, QLatin1Char('c'));
    f.show();
    // Taken after show(), so that it is the size the grid really has in the visible form.
    const QSize antes = f.GridValorCampo()->size();
    // A visible widget gets its resize event before resize() returns, so the handler has already
    // run when the size is compared. Ten pixels leave no room for the margins; the grid then keeps
    // its former size instead of being given a negative one.
    f.resize(10, 10);
    EXPECT_EQ(f.GridValorCampo()->size(), antes);
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

} // namespace
