// The printed record listing: display widths, value and header cells, the composed listing
// against a golden listing, and its PDF.
#include "VisorFixture.h"

#include "F_PANTALLA_VISOR.h"
#include "LectorPdf.h"
#include "ListadoVisor.h"
#include "Impresoras.h"
#include "PrinterObject.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace visor;

// Format "1" holds one field of each display kind; format "2" a name and a filler.
const QString kFormatos = QStringLiteral(
    "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('1', 'RAIZ', 'RAIZ', 'N', 'TXT', 'Uno', 'Bat'),"
    " ('2', '1', '1', 'N', 'NOMBRE', 'Dos', 'Bi');"
    "INSERT INTO FORMATOS VALUES ('1', 1, '1', 'TIPO_REG', 'TXT', 1, '1', 'Tipo', 'O', 'P', 'TEXTO,', 'S', 'S'),"
    " ('1', 2, '2', 'IMP', 'NUM', 15, '', 'Importe', 'O', 'P', 'IMPORTE,', 'N', 'N'),"
    " ('1', 3, '3', 'CDER', 'NUM', 5, '', 'Cod der', 'O', 'P', 'CODIGO_DER,', 'N', 'N'),"
    " ('1', 4, '4', 'CIZQ', 'NUM', 5, '', 'Cod izq', 'O', 'P', 'CODIGO_IZQ,', 'N', 'N'),"
    " ('1', 5, '5', 'NUM', 'NUM', 3, '', 'Numero', 'O', 'P', 'NUMERO,', 'N', 'N'),"
    " ('1', 6, '6', 'NUMC', 'NUM', 3, '', 'Num cero', 'O', 'P', 'NUMERO_CERO,', 'N', 'N'),"
    " ('1', 7, '7', 'IMPO', 'NUM', 15, '', 'Importe oculto', 'O', 'P', 'IMPORTE,OCULTO,', 'N', 'N'),"
    " ('1', 8, '8', 'TXT', 'TXT', 10, '', 'Descripcion larga', 'O', 'P', 'TEXTO,', 'N', 'N'),"
    " ('2', 1, '21', 'TIPO_REG', 'TXT', 1, '2', 'Tipo', 'O', 'P', 'TEXTO,', 'S', 'S'),"
    " ('2', 2, '22', 'NOMBRE', 'TXT', 8, '', 'Nombre', 'O', 'P', 'TEXTO,', 'N', 'N'),"
    " ('2', 3, '0', 'FILL', 'TXT', 3, '', '', '', '', 'FILLER,OCULTO,', 'N', 'N');");

// The first line is 57 characters: type, amount 000000000123456, codes 00012 and 00012, numbers
// 000 and 000, the hidden amount and ten letters. Type 2 has type 1 as its parent, so JUAN and ANE
// both belong under the first record. The line between them matches no format. In the last record
// both amounts are zero, and the literal is broken one digit before the hidden one ends.
const QStringList kLineas = {
    QStringLiteral("10000000001234560001200012000000000000000123456ABCDEFGHIJ"),
    QStringLiteral("2JUAN       "),
    QStringLiteral("no es un registro"),
    QStringLiteral("2ANE        "),
    QStringLiteral("1000000000000000000120001200500700000000000000"
                   "0X         "),
};

class Listado : public ::testing::Test {
protected:
    // The paths and the format table must be in place before booInicializar reads them. The
    // configuration file is kept in the test's own folder, so no settings pass from one test to
    // another.
    void SetUp() override
    {
        v = visortest::visorConfigurado();
        v->strBDL = visortest::bdPropia(dir, kFormatos);
        v->strTablaFormatoEntrada = QStringLiteral("FORMATOS");
        v->strFicheroConfiguracion = dir.file(QStringLiteral("Visor.ini"));
        ASSERT_TRUE(v->booInicializar());
    }
    // Shows the window and opens a file through its open button.
    static void abrirCon(F_PANTALLA_VISOR& w, const QString& ruta)
    {
        w.show();
        QCoreApplication::processEvents();
        // Stands in for the file dialog, which would otherwise wait for a user. The path is
        // captured by value. The hook is static and so shared by all windows, hence it is emptied
        // again right after the click.
        F_PANTALLA_VISOR::fnElegirFichero() = [ruta](QWidget*, const QString&, const QStringList&, int) { return ruta; };
        w.cmd_Click(0);
        F_PANTALLA_VISOR::fnElegirFichero() = nullptr;
    }
    kvtest::TempDir dir;
    // Declared after dir because members are destroyed in reverse order: the viewer goes first,
    // then the folder that holds its database.
    std::unique_ptr<clsVisor> v;
};

TEST(ListadoCeldas, AnchoYCeldaPorClaseDeVisor)
{
    // An amount gets six places more than its field, 15 giving 21 and 16 giving 22. The longest
    // one of 15 digits, 9.999.999.999.999,99, already takes 20 with its four dots and comma. Other
    // kinds keep the field's own length.
    EXPECT_EQ(lngLongitudCampo(QStringLiteral("IMPORTE,"), 15), 21);
    EXPECT_EQ(lngLongitudCampo(QStringLiteral("importe,"), 15), 15) << "exact case";
    // The kind is found in a later entry as well, and without a comma after it.
    EXPECT_EQ(lngLongitudCampo(QStringLiteral("X,IMPORTE"), 16), 22);
    EXPECT_EQ(lngLongitudCampo(QStringLiteral("NUMERO,"), 9), 9);
    struct Caso {
        const char* valor;
        const char* tipo;
        int ancho;
        const char* celda;
    };
    // 000000000123456 is read as hundredths, so it becomes 1.234,56 behind 13 blanks. CODIGO_DER
    // fills 12 with zeros on the left and CODIGO_IZQ on the right. A zero leaves amounts and
    // NUMERO blank, but NUMERO_CERO prints it. IMPORTE counts even after TEXTO, and OCULTO beside
    // it does not stop the formatting, while a hidden filler gives an empty cell. Other text is
    // padded or cut to the width.
    const Caso casos[] = {
        {"000000000123456", "IMPORTE,", 21, "             1.234,56"},
        {"000000000000000", "IMPORTE,", 21, "                     "},
        {"-00000000012345", "IMPORTE,", 21, "              -123,45"},
        {"12", "CODIGO_DER,", 5, "00012"},
        {"12", "CODIGO_IZQ,", 5, "12000"},
        {"000", "NUMERO,", 3, "   "},
        {"000", "NUMERO_CERO,", 3, "  0"},
        {"012", "NUMERO,", 3, " 12"},
        {"000000000123456", "IMPORTE,OCULTO,", 21, "             1.234,56"},
        {"000000000123456", "TEXTO, IMPORTE", 21, "             1.234,56"},
        {"abc", "FILLER,OCULTO,", 3, ""},
        {"abc", "", 5, "abc  "},
        {"abcdef", "TEXTO,", 3, "abc"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " " + c.tipo);
        EXPECT_EQ(strFormatearCelda(QString::fromLatin1(c.valor), QString::fromLatin1(c.tipo), c.ancho), QString::fromLatin1(c.celda));
    }
    kv::Collection tipos;
    CargarTiposVisor(tipos);
    EXPECT_EQ(tipos.count(), 7);
    EXPECT_EQ(tipos.text(5), QStringLiteral("NUMERO_CERO"));
}

TEST(ListadoCeldas, RegistroXMLTomaElTextoEntreElPrimerMayorYLaEtiquetaDeCierre)
{
    // Records are written unchanged: "&", "<" and ">" inside one are its own characters.
    EXPECT_EQ(strRegistroXML(QStringLiteral("  <SUBREG ORDEN='1'>1347 A&B</SUBREG>")), QStringLiteral("1347 A&B"));
    // The text ends at the closing tag, not at the next "<", so <SL> stays part of the record.
    // Nothing is decoded either: &amp; comes out as the same five characters.
    EXPECT_EQ(strRegistroXML(QStringLiteral("<SUBREG ORDEN='2'>2347 GARCIA & HIJOS <SL> &amp;</SUBREG>")),
        QStringLiteral("2347 GARCIA & HIJOS <SL> &amp;"));
    EXPECT_EQ(strRegistroXML(QStringLiteral("<subreg>x</subreg>")), QStringLiteral("x"));
    // A line that opens some other element is normal in such a file and gives an empty text
    // without a box. Only a SUBREG without its closing tag is reported, as the next call shows.
    EXPECT_EQ(strRegistroXML(QStringLiteral("<REG NAME='1'>")), QString());
    EXPECT_EQ(kvtest::boxLines(), QStringList());
    EXPECT_EQ(strRegistroXML(QStringLiteral("<SUBREG ORDEN='1'>sin cierre")), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Registro XML"));
}

TEST_F(Listado, ElListadoIgualaAlListadoDoradoYSuPdfLoMuestra)
{
    const QString ruta = visortest::escribirFichero(dir, QStringLiteral("datos.txt"), kLineas);
    F_PANTALLA_VISOR w(v.get());
    abrirCon(w, ruta);
    // Two lines of type 1 make two roots. The type 2 lines hang below a root, and the unknown line
    // adds none.
    ASSERT_EQ(w.Arbol()->topLevelItemCount(), 2);
    // The golden text ends with a line feed, so the split leaves one empty piece at the end, which
    // mid() drops before the comparison.
    const QStringList dorado = QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/listado.txt")))
                                   .split(QLatin1Char('\n'));
    EXPECT_EQ(w.lstLineasListado(), dorado.mid(0, dorado.size() - 1));
    EXPECT_EQ(kvtest::boxLines(), QStringList());

    const QList<LineaListado> lineas = ComponerListado(*v, ruta, false);
    // The listing opens with an empty bold line of size 7. The following line is bold at size 5,
    // and the line at index 3 is no longer bold.
    EXPECT_EQ(lineas.at(0), (LineaListado{QString(), true, 7}));
    EXPECT_TRUE(lineas.at(1).booNegrita);
    EXPECT_EQ(lineas.at(1).intTamano, 5);
    EXPECT_FALSE(lineas.at(3).booNegrita);

    const QString pdf = dir.file(QStringLiteral("listado.pdf"));
    auto& impresora = kvw::PrinterObject::instance();
    // The printer object is a single instance shared by all tests. Naming a file sends the job
    // there, and the name is emptied after the click so that later jobs do not land in this
    // folder.
    impresora.setPdfFile(pdf);
    w.cmd_Click(7);
    impresora.setPdfFile(QString());
    const QString salida = kvtest::pdfText(pdf);
    // Headings are cut to their column: five places turn "Cod der" into "Cod d", and three turn
    // "Num cero" into "Num". The hidden amount leaves no heading between the last number and the
    // text.
    EXPECT_TRUE(salida.contains(QStringLiteral("Importe Cod d Cod i Num Num"))) << qPrintable(salida);
    // Both codes are stored as 00012. For CODIGO_IZQ the leading zeros are dropped before the
    // right side is filled, which gives 12000.
    EXPECT_TRUE(salida.contains(QStringLiteral("1.234,56 00012 12000"))) << qPrintable(salida);
    EXPECT_TRUE(salida.contains(QStringLiteral("2 JUAN"))) << qPrintable(salida);
}

TEST_F(Listado, UnArbolVacioNoImprimeNada)
{
    F_PANTALLA_VISOR w(v.get());
    w.show();
    QCoreApplication::processEvents();
    const QString pdf = dir.file(QStringLiteral("nada.pdf"));
    auto& impresora = kvw::PrinterObject::instance();
    impresora.setPdfFile(pdf);
    // No file was opened, so the tree is empty. The PDF name is set all the same, so a job started
    // by mistake would leave a file behind to be found.
    w.cmd_Click(2);
    impresora.setPdfFile(QString());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace

namespace {

// Lines wider than the page go on over further lines at field boundaries: no line is wider than
// the page, and every cell is kept whole and in order, header blocks as values.
TEST_F(Listado, UnRegistroMasAnchoQueLaPaginaSigueEnMasLineasSinPerderCampos)
{
    // A rule is a line that, once trimmed, is nothing but hyphens. Blank lines are ruled out
    // first, since zero hyphens out of zero characters would also match.
    const auto esRaya = [](const QString& l) { return !vb::Trim(l).isEmpty() && vb::Trim(l).count(QLatin1Char('-')) == vb::Trim(l).size(); };
    // The listing's words in order (the rules left out: they follow the width).
    const auto palabras = [&](const QList<LineaListado>& lineas) {
        // Splitting at blanks and skipping the empty pieces removes padding and line breaks, so a
        // record spread over three lines gives the same words as on one. A lost, repeated or moved
        // cell still shows.
        QStringList out;
        for (const LineaListado& l : lineas)
            if (!esRaya(l.strTexto))
                out << l.strTexto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return out;
    };
    const QString ruta = visortest::escribirFichero(dir, QStringLiteral("datos.txt"), kLineas);
    // Composed without a width, this is the reference for both narrow listings and for the wide
    // one.
    const QList<LineaListado> enteras = ComponerListado(*v, ruta, false);
    // The visible cells of a type 1 record need 21 + 5 + 5 + 3 + 3 + 10 places besides the type,
    // 48 in all before any gap, so it must be broken at 30 and at 45 alike.
    for (int ancho : {30, 45}) {
        SCOPED_TRACE(ancho);
        const QList<LineaListado> partidas = ComponerListado(*v, ruta, false, ancho);
        EXPECT_GT(partidas.size(), enteras.size());
        for (const LineaListado& l : partidas)
            EXPECT_LE(l.strTexto.size(), ancho) << l.strTexto.toStdString();
        EXPECT_EQ(palabras(partidas), palabras(enteras));
    }
    // A page wide enough keeps every record on one line, as without a width.
    EXPECT_EQ(ComponerListado(*v, ruta, false, 200), enteras);
}

} // namespace

namespace {

// The listing's PDF is named when it is printed: a name the printer choice or another job asked
// for earlier does not date it.
TEST_F(Listado, ElPdfDelListadoSeNombraAlImprimirlo)
{
    const QString ruta = visortest::escribirFichero(dir, QStringLiteral("datos.txt"), kLineas);
    F_PANTALLA_VISOR w(v.get());
    abrirCon(w, ruta);
    kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
    QDateTime ahora(QDate(2011, 2, 10), QTime(9, 30, 0));
    // The clock captures ahora by reference, so moving the variable moves the time seen by the
    // printer. It must be taken away before the test returns, because ahora ends with it.
    kvw::setRelojPdf([&ahora] { return ahora; });
    auto& impresora = kvw::PrinterObject::instance();
    impresora.setImpresoraPdf();
    EXPECT_EQ(kvw::strImpresoraActual(impresora), kvw::strImpresoraPdf());
    // Choosing the PDF printer already makes a name with the time 09:30:00. This is the early name
    // that the printed listing must not keep.
    EXPECT_EQ(impresora.pdfFile(), dir.file(QStringLiteral("PDF/impresion-20110210-093000.pdf")));
    // Two seconds are enough to tell the names apart, as they are dated to the second: 093000 at
    // the choice, 093002 at the print.
    ahora = ahora.addSecs(2);
    // Emptied so that the single box counted below can only come from printing.
    kvtest::boxes().clear();
    w.cmd_Click(7);
    // Read before setPdfFile is reset, so that it is the name the job really used. The resets that
    // follow undo settings shared by the whole program, and they come before the checks, so a
    // failing ASSERT cannot skip them.
    const QString pdf = impresora.ultimoPdf();
    impresora.setPdfFile(QString());
    kvw::setRelojPdf({});
    kvw::setCarpetaPdf({});
    EXPECT_EQ(pdf, dir.file(QStringLiteral("PDF/impresion-20110210-093002.pdf")));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.contains(pdf));
}

} // namespace
