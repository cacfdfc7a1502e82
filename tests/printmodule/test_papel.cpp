// Paper runs of the print module: the forms of every filer and copy in one PDF, in order and with
// the values of the data file as they show; labels and PDF417 symbols read back from the printed
// pages; the symbol limit, Cancel, and nothing left behind.
#include "ClsPresentacion_Log.h"
#include "LectorCodigos.h"
#include "ModuloImpresion.h"
#include "PkwareDcl.h"
#include "PrintModuleFixtures.h"
#include "PrintModuleSupport.h"
#include "clsGestorProgreso.h"
#include "clsPDF.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace pmtest;

namespace {

// Outcome of one in-process run, gathered by correr. A salida of -1 means that no result was
// stored. The paths point into the caller's temporary directory, so read them while that directory
// still exists.
struct Corrida {
    int salida = -1;
    QStringList codigos; // error-file records, continuations left out
    QStringList pdfs;    // files of the PDF printer
    QStringList restos;  // files left in the temporary and label folders
};

// Defaults give three copies of each filer, in Spanish, with the build's own module folder (used
// while carpetaModulo is empty). copias and extra are pasted into the parameter file as they are,
// so each of their lines must bring its own CRLF. alComprobar is handed to the module, which calls
// it with its progress manager; see the Cancel test.
struct Opciones {
    QByteArray copias = "COPIASINTERESADO=2\r\nCOPIASADMINISTRACION=1\r\n";
    QByteArray extra;
    QString idioma = QStringLiteral("C");
    qint32 revision = 0;
    QString carpetaModulo;
    std::function<void(pm::clsGestorProgreso&)> alComprobar;
};

// Runs the module in-process on a data file, with its temporary, client and PDF folders inside dir.
Corrida correr(const kvtest::TempDir& dir, const QStringList& datos, const Opciones& o = {})
{
    const QString rutaDatos = escribir(dir, "ZELDAT.TXT", datos);
    const QString errores = dir.file("ZELERR.TXT");
    // An error file from an earlier run in the same directory would otherwise be read below as
    // this run's result.
    QFile::remove(errores);
    // extra comes straight after the section header, so its lines fall inside [Parametros].
    // Nothing separates it from FICHERODATOS: without a closing line break the two would merge
    // into one entry.
    const QByteArray ini = "[Parametros]\r\n" + o.extra + "FICHERODATOS=" + rutaDatos.toUtf8() +
                           "\r\nFICHEROERRORES=" + errores.toUtf8() + "\r\n" + o.copias +
                           "IMPRESORA=PDF\r\nZEL=S\r\nIDIOMA=" + o.idioma.toUtf8() + "\r\nTIPO_ORIGEN=C\r\n";
    const QString par = dir.write("ZELPAR.TXT", ini);
    QDir().mkpath(dir.file("tmp"));
    // The temporary folder is a setting of the whole process, so it is put back with an empty path
    // after the run. Otherwise later tests would go on using a folder of this test's directory.
    platform::setFolder(platform::Folder::Temp, dir.file("tmp"));
    Corrida c;
    {
        // The block limits the redirected folders to the run itself: carpetas is destroyed before
        // the results are collected.
        CarpetasAisladas carpetas(dir);
        kvm::EntornoModulo entorno{o.carpetaModulo.isEmpty() ? kvtest::buildDir() + QStringLiteral("/bin/MODIMP")
                                                              : o.carpetaModulo,
                                   dir.file("datos"), o.revision, o.alComprobar};
        c.salida = kvm::Ejecutar({par}, entorno);
    }
    platform::setFolder(platform::Folder::Temp, {});
    // A long message takes several records, and those after the first have the type "-----".
    // Skipping them leaves one code for each message, so tests can compare plain lists such as
    // 340, 341, 342.
    for (const QString& l : lineas(errores))
        if (campos(l).tipo != QLatin1String("-----"))
            c.codigos << campos(l).codigo;
    for (const QString& f : QDir(dir.file("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        c.pdfs << dir.file("pdf/" + f);
    // Folders are listed as well as files, so even an empty working folder counts as left behind.
    // Names ending in .INI are left out and do not count as leftovers.
    for (const char* carpeta : {"tmp", "cliente"}) {
        QDirIterator it(dir.file(QLatin1String(carpeta)), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.endsWith(QLatin1String(".INI")))
                c.restos << f;
        }
    }
    return c;
}

// Gives n different amounts in cents: base times 1, 2, up to n. Different values let a test tell
// parties apart, and the total is easy to work out: importes(12, 123456) adds up to 123456 x 78 =
// 9629568, printed as 96.295,68.
std::vector<qint64> importes(int n, qint64 base)
{
    std::vector<qint64> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(base * i);
    return v;
}

// What a page of the form shows: its kind, by the values only that page holds.
QString tipoPagina(const QString& texto)
{
    // The first match decides. The barcode sheet is tested last because its only sign is a bare
    // "n/m" counter, a pattern that other text, such as a date, could also match. A page that fits
    // nothing gives "?", which makes the sequence comparison fail instead of passing unnoticed.
    if (texto.contains(QLatin1String("BORVAL")))
        return QStringLiteral("1");
    if (texto.contains(QLatin1String("ARRENDATARIO")))
        return QStringLiteral("3");
    if (texto.contains(QLatin1String("DECLARADO")) || texto.contains(QLatin1String("78945612S")))
        return QStringLiteral("2");
    if (QRegularExpression(QStringLiteral("\\b\\d+/\\d+\\b")).match(texto).hasMatch())
        return QStringLiteral("B");
    return QStringLiteral("?");
}

} // namespace

TEST(PapelModulo, OnePdfWithEveryFilersCopiesInOrder)
{
    kvtest::TempDir dir;
    Constructor c;
    // Twelve parties need two pages at ten to a page, and this filer has no rentals, so its copies
    // must have no rental page. The second filer has rentals and a single page of parties.
    const Declarante a{"A48765432", importes(12, 123456), {}};
    const Declarante b{"B20987654", {500, 250075, 99}, {1200000, 3}};
    const Corrida r = correr(dir, fichero(c, {a, b}));
    EXPECT_EQ(r.salida, kvm::SalidaCorrecta);
    EXPECT_EQ(r.codigos, (QStringList{"340", "341", "342"}));
    ASSERT_EQ(r.pdfs.size(), 1);
    EXPECT_TRUE(r.restos.isEmpty()) << r.restos.join(QLatin1Char(' ')).toStdString();

    const QStringList paginas = textosPdf(r.pdfs.first());
    // Two separate counts of the pages must agree before the position in the text list is used as
    // a page number.
    EXPECT_EQ(paginasPdf(r.pdfs.first()), paginas.size());
    // Per filer the Administration's copy, then the filer's two; in each copy page 1, the parties
    // ten to a page, the rentals (only with rentals) and the barcode sheets.
    QStringList secuencia, ejemplares, nifs;
    for (const QString& p : paginas) {
        secuencia << tipoPagina(p);
        ejemplares << (p.contains(QStringLiteral("Ejemplar para la Administración")) ? QStringLiteral("ADM")
                       : p.contains(QLatin1String("Ejemplar para el interesado"))   ? QStringLiteral("INT")
                                                                                     : QStringLiteral("?"));
        nifs << (p.contains(a.nif) ? a.nif : p.contains(b.nif) ? b.nif : QStringLiteral("?"));
    }
    // The number of barcode sheets depends on how well the data compresses, so it is read from the
    // filer's own first sheet ("1/3" gives 3) instead of being fixed here. Without such a sheet
    // the result is 0, which the assertion below stops on.
    const auto hojas = [&](const QString& nif) {
        for (const QString& p : paginas)
            if (tipoPagina(p) == QLatin1String("B") && p.contains(nif))
                return QRegularExpression(QStringLiteral("\\b1/(\\d+)\\b")).match(p).captured(1).toInt();
        return 0;
    };
    QStringList esperada, ejemplaresEsperados, nifsEsperados;
    // Builds the whole expected document, so a missing, extra or swapped page shows as a
    // difference between lists. With one barcode sheet a copy of the first filer is 1, 2, 2, B:
    // three copies take pages 0 to 11 and the second filer starts at index 12.
    for (const auto& [nif, formas] : {std::pair{a.nif, QStringList{"1", "2", "2"}}, {b.nif, {"1", "2", "3"}}}) {
        ASSERT_GE(hojas(nif), 1) << nif.toStdString();
        for (const char* ejemplar : {"ADM", "INT", "INT"}) {
            const QStringList copia = formas + QStringList(hojas(nif), QStringLiteral("B"));
            esperada += copia;
            ejemplaresEsperados += QStringList(copia.size(), QLatin1String(ejemplar));
            nifsEsperados += QStringList(copia.size(), nif);
        }
    }
    EXPECT_EQ(secuencia, esperada);
    EXPECT_EQ(ejemplares, ejemplaresEsperados);
    EXPECT_EQ(nifs, nifsEsperados);

    // Values as they show: names, amounts with points and comma, counts without zeros, totals.
    const QString p1 = paginas.at(0);
    EXPECT_TRUE(p1.contains(QLatin1String("DECLARANTE A48765432")));
    EXPECT_TRUE(p1.contains(QLatin1String("96.295,68"))) << "12 parties of 1.234,56 x 1..12";
    // The count must stand alone between spaces, and the next check rules out its zero-filled form
    // of nine digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\s12\\s")).match(p1).hasMatch());
    EXPECT_FALSE(p1.contains(QLatin1String("000000012")));
    const QString p2 = paginas.at(1), p3 = paginas.at(2);
    EXPECT_TRUE(p2.contains(QLatin1String("1.234,56")));
    EXPECT_TRUE(p2.contains(QLatin1String("DECLARADO 10")));
    EXPECT_FALSE(p2.contains(QLatin1String("DECLARADO 11")));
    // Parties 11 and 12 go over to the second page of parties. The twelfth amount is 12 x 1.234,56
    // = 14.814,72, so this also shows that amounts stay with their party across the page break.
    EXPECT_TRUE(p3.contains(QLatin1String("DECLARADO 11")) && p3.contains(QLatin1String("DECLARADO 12")));
    EXPECT_TRUE(p3.contains(QLatin1String("14.814,72")));
    // Page 1 of the second filer's first copy; its parties follow at +1 and its rentals at +2. The
    // amounts are cents in the data: 1200000 shows as 12.000,00 and 3 as 0,03.
    const int inicioB = static_cast<int>(nifs.indexOf(b.nif));
    const QString b3 = paginas.at(inicioB + 2);
    EXPECT_TRUE(b3.contains(QLatin1String("12.000,00")) && b3.contains(QLatin1String("0,03")));
    EXPECT_TRUE(paginas.at(inicioB + 1).contains(QLatin1String("2.500,75")));
    // No message box is expected in a good run, so each recorded one is reported as a failure with
    // its text.
    for (const auto& caja : kvtest::boxes().boxes())
        ADD_FAILURE() << caja.title.toStdString() << ": " << caja.text.toStdString();
}

namespace {

// A heading of a page image, in points on the printed page: the images are drawn at the
// printable area's corner, 10 mm in from the paper's, one unit a twip. Its width is measured in
// the image's font.
Palabra encabezado(const QString& imagen, const QString& texto)
{
    // The margin is 10 mm in points, about 28.35, and 20 twips make a point. A heading anchored at
    // its end at x = 2000 and 1000 units wide runs from 1000 to 2000, that is, from about 78.35 to
    // 128.35 points on the page.
    constexpr double kMargen = 10.0 / 25.4 * 72.0;
    // The expression relies on the order of the attributes in the images: x, y, an optional end
    // anchor, font family, size. Only the first family of the list is captured. An image written
    // with another order would give no match, and the heading would count as not found.
    static const QRegularExpression re(QStringLiteral(
        "<text x=\"(\\d+)\" y=\"(\\d+)\"( text-anchor=\"end\")? font-family=\"([^\",]+)[^\"]*\" "
        "font-size=\"(\\d+)\"[^>]*>([^<]*)</text>"));
    QFile f(imagen);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(f.readAll());
    for (auto it = re.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(6) != texto)
            continue;
        QFont fuente(m.captured(4));
        fuente.setPixelSize(m.captured(5).toInt());
        const double ancho = QFontMetricsF(fuente).horizontalAdvance(texto);
        const double x = m.captured(1).toDouble();
        // With an end anchor x is the right edge of the text, so the width is taken off to get the
        // left one.
        const double izquierda = m.captured(3).isEmpty() ? x : x - ancho;
        const double y = kMargen + m.captured(2).toDouble() / 20;
        // y is the baseline and serves as the bottom edge; the top is simply set 5 points higher.
        // An unreadable image or a missing heading gives an empty Palabra instead, so callers must
        // test texto before using the coordinates.
        return {texto, kMargen + izquierda / 20, y - 5, kMargen + (izquierda + ancho) / 20, y};
    }
    return {};
}

} // namespace

// On the lists of declared parties and of rentals each amount and the accrual year stand below
// their own heading, and a party without an accrual year (0) shows none, in both languages.
TEST(PapelModulo, PartyValuesStandUnderTheirOwnHeadings)
{
    Constructor c;
    QStringList datos = fichero(c, {{"A48765432", {500000, 700000}, {250075}}});
    // A file with a single filer has no submitter records: two records of the filer, two parties
    // and one rental make five. Index 2 is therefore the first party, the only one changed below.
    ASSERT_EQ(datos.size(), 5);
    c.asignar(datos[2], QStringLiteral("2"), "IMPORTE_METALICO", QStringLiteral("123456"));
    c.asignar(datos[2], QStringLiteral("2"), "IMPORTE_INMU_IVA", QStringLiteral("7654321"));
    c.asignar(datos[2], QStringLiteral("2"), "EJ_DEVENGO", QStringLiteral("2009"));
    struct Caso {
        const char* idioma;
        const char* metalico; // the headings
        const char* inmuebles;
        const char* ejercicio;
        const char* arrendamiento;
    };
    for (const Caso& k :
         {Caso{"C", "Importe en metálico", "Inmuebles sujetos a IVA", "Ejercicio", "Importe de las operaciones"},
          Caso{"E", "Eskudiruzko zenbatekoa", "BEZari lotutako higiezinak", "Ekitaldia", "Eragiketen zenbatekoa"}}) {
        SCOPED_TRACE(k.idioma);
        kvtest::TempDir dir;
        Opciones o;
        o.idioma = QLatin1String(k.idioma);
        o.copias = "COPIASINTERESADO=1\r\nCOPIASADMINISTRACION=0\r\n";
        const Corrida r = correr(dir, datos, o);
        ASSERT_EQ(r.salida, kvm::SalidaCorrecta);
        ASSERT_EQ(r.pdfs.size(), 1);
        // Pages count from 1 here: page 2 holds the parties and page 3 the rentals.
        const QList<Palabra> pagina = palabrasPdf(r.pdfs.first(), 2);
        // The page pictures are saved for people to look at; no check in this test reads them.
        QDir().mkpath(kvtest::buildDir() + QStringLiteral("/screens"));
        for (int hoja : {2, 3})
            paginaPdf(r.pdfs.first(), hoja, 110)
                .save(kvtest::buildDir()
                      + QStringLiteral("/screens/Papel_347_%1_%2.png").arg(hoja).arg(QLatin1String(k.idioma)));
        // Collects the words equal to the text, not those that merely contain it. The caller asks
        // for exactly one, so a value printed a second time in another column fails too.
        const auto valor = [&](const QString& texto) {
            QList<Palabra> vistas;
            for (const Palabra& p : pagina)
                if (p.texto == texto)
                    vistas << p;
            return vistas;
        };
        const QString imagen =
            kvtest::buildDir() + QStringLiteral("/bin/MODIMP/IMAGENES/347_2_%1.SVG").arg(QLatin1String(k.idioma));
        for (const auto& [texto, titulo] : {std::pair{QStringLiteral("1.234,56"), k.metalico},
                                            {QStringLiteral("76.543,21"), k.inmuebles},
                                            {QStringLiteral("2009"), k.ejercicio}}) {
            const Palabra h = encabezado(imagen, QString::fromUtf8(titulo));
            ASSERT_FALSE(h.texto.isEmpty()) << titulo;
            const QList<Palabra> v = valor(texto);
            ASSERT_EQ(v.size(), 1) << texto.toStdString();
            // Below means that the top of the value is under the heading's baseline. Sideways the
            // value must lie within the heading's width, with 2 points of slack on each side
            // because that width is measured from font metrics and not read from the PDF.
            EXPECT_GT(v[0].yMin, h.yMax) << texto.toStdString();
            EXPECT_GE(v[0].xMin, h.xMin - 2) << texto.toStdString() << " under " << titulo;
            EXPECT_LE(v[0].xMax, h.xMax + 2) << texto.toStdString() << " under " << titulo;
        }
        // The rental's amount, on the page of rentals.
        QList<Palabra> alquiler;
        for (const Palabra& p : palabrasPdf(r.pdfs.first(), 3))
            if (p.texto == QLatin1String("2.500,75"))
                alquiler << p;
        const Palabra h = encabezado(
            kvtest::buildDir() + QStringLiteral("/bin/MODIMP/IMAGENES/347_3_%1.SVG").arg(QLatin1String(k.idioma)),
            QString::fromUtf8(k.arrendamiento));
        ASSERT_EQ(alquiler.size(), 1);
        EXPECT_GE(alquiler[0].xMin, h.xMin - 2) << k.arrendamiento;
        EXPECT_LE(alquiler[0].xMax, h.xMax + 2) << k.arrendamiento;
        // The second party's year is 0 in the file: nothing under the heading on its line.
        for (const Palabra& p : pagina)
            EXPECT_NE(p.texto, QLatin1String("0000"));
        EXPECT_EQ(valor(QStringLiteral("2009")).size(), 1);
        for (const auto& caja : kvtest::boxes().boxes())
            ADD_FAILURE() << caja.title.toStdString() << ": " << caja.text.toStdString();
    }
}

TEST(PapelModulo, LabelsOfPageOneReadBackInATestBuild)
{
    kvtest::TempDir dir;
    // The file has to be there before the run starts, as it gives the fixed receipt code that
    // makes the expected labels predictable.
    dir.write("sistema/ZELBARCODE.INI", "[TEST]\r\nENABLED=Y\r\nVALUE=12345678\r\n");
    Constructor c;
    Declarante d{"12345678Z", {100}, {}, QStringLiteral("GARCIA LOPEZ JUAN")};
    Opciones o;
    o.revision = 1;
    o.copias = "COPIASINTERESADO=0\r\nCOPIASADMINISTRACION=1\r\n";
    const Corrida r = correr(dir, fichero(c, {d}), o);
    ASSERT_EQ(r.salida, kvm::SalidaCorrecta);
    ASSERT_EQ(r.pdfs.size(), 1);
    QStringList leidos;
    for (const Simbolo& s : leerCodigos(paginaPdf(r.pdfs.first(), 1, 300), QStringLiteral("Code128")))
        leidos << s.texto;
    // The order in which the reader finds symbols on the page is not part of the check, so both
    // sides are compared in sorted order. The first label ends with the filer's NIF and the first
    // four letters of the name: 12345678Z and GARC.
    leidos.sort();
    // The identification record and the receipt record of the fixed receipt code 12345678.
    EXPECT_EQ(leidos, (QStringList{"900167502412345678ZGARC", "900177502403473123456782"}));
    EXPECT_TRUE(textosPdf(r.pdfs.first()).first().contains(QLatin1String("3473123456782")));
}

TEST(PapelModulo, BasqueRunPrintsOnTheBasqueImages)
{
    // A module folder whose Basque first page is plain red: the run's language picks the image.
    kvtest::TempDir modulo;
    // The database and all images are copied, so that the run works on a full module folder in
    // which only the one image differs.
    const QString origen = kvtest::buildDir() + QStringLiteral("/bin/MODIMP");
    ASSERT_TRUE(QFile::copy(origen + "/KVM34710.MDB", modulo.file("KVM34710.MDB")));
    QDir().mkpath(modulo.file("IMAGENES"));
    for (const QString& f : QDir(origen + "/IMAGENES").entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(origen + "/IMAGENES/" + f, modulo.file("IMAGENES/" + f)));
    QFile::remove(modulo.file("IMAGENES/347_1_E.SVG"));
    modulo.write("IMAGENES/347_1_E.SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"190mm\" height=\"277mm\" "
                                         "viewBox=\"0 0 10772 15704\"><rect width=\"10772\" height=\"15704\" "
                                         "fill=\"#ff0000\"/></svg>\n");
    Constructor c;
    // The Spanish run uses the same altered folder and serves as the counterpart: the red image
    // must show in one language and not in the other.
    for (const QString& idioma : {QStringLiteral("E"), QStringLiteral("C")}) {
        kvtest::TempDir dir;
        Opciones o;
        o.idioma = idioma;
        o.carpetaModulo = modulo.path();
        o.copias = "COPIASINTERESADO=1\r\nCOPIASADMINISTRACION=0\r\n";
        const Corrida r = correr(dir, fichero(c, {{"A48765432", {100}, {}}}), o);
        ASSERT_EQ(r.salida, kvm::SalidaCorrecta) << idioma.toStdString();
        ASSERT_EQ(r.pdfs.size(), 1);
        const QImage pagina = paginaPdf(r.pdfs.first(), 1, 30).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(pagina.isNull());
        // -gray renders red as a mid grey; the Spanish page is white there.
        const int gris = qGray(pagina.pixel(pagina.width() / 2, pagina.height() - pagina.height() / 6));
        if (idioma == QLatin1String("E")) {
            EXPECT_LT(gris, 150);
            // The replaced image is a bare rectangle without text, so this wording must come from
            // the run itself.
            EXPECT_TRUE(textosPdf(r.pdfs.first()).first().contains(QLatin1String("Interesdunarentzako alea")));
        } else {
            EXPECT_GT(gris, 240);
        }
    }
}

// The symbols of each filer's barcode sheets, joined in macro order, are that filer's own lines
// of the data file behind a verified control record.
TEST(PapelModulo, BarcodeSheetsCarryEachFilersOwnLines)
{
    kvtest::TempDir dir;
    Constructor c;
    const std::vector<Declarante> declarantes = {{"A48765432", importes(150, 7731), {}, {}, true},
                                                 {"B20987654", {500, 250075}, {1200000, 3}}};
    const QStringList datos = fichero(c, declarantes);
    Opciones o;
    o.copias = "COPIASINTERESADO=0\r\nCOPIASADMINISTRACION=1\r\n";
    const Corrida r = correr(dir, datos, o);
    ASSERT_EQ(r.salida, kvm::SalidaCorrecta);
    ASSERT_EQ(r.pdfs.size(), 1);
    const QStringList paginas = textosPdf(r.pdfs.first());
    QMap<QString, QMap<int, QByteArray>> simbolos;
    QMap<QString, int> totales;
    for (int i = 0; i < paginas.size(); ++i) {
        if (tipoPagina(paginas.at(i)) != QLatin1String("B"))
            continue;
        // A sheet without the first filer's NIF is credited to the second; the byte comparison at
        // the end would show a wrong match.
        const QString nif = paginas.at(i).contains(declarantes[0].nif) ? declarantes[0].nif : declarantes[1].nif;
        const QList<Simbolo> leidos = leerCodigos(paginaPdf(r.pdfs.first(), i + 1, 300), QStringLiteral("PDF417"));
        EXPECT_GE(leidos.size(), 1);
        EXPECT_LE(leidos.size(), 4);
        for (const Simbolo& s : leidos) {
            // The map sorts by index, so the parts join in the right order whatever order the
            // reader found them in. A negative index, for a symbol that is not part of a series,
            // is stored as 0. A repeated index replaces the earlier part, and a lost one leaves a
            // gap; both show in the part count below.
            simbolos[nif].insert(qMax(s.indice, 0), s.bytes);
            totales[nif] = s.total;
        }
    }
    EXPECT_GT(totales.value(declarantes[0].nif), 4) << "the large filer needs more than one sheet";
    int linea = 2; // after the submitter's "0" and "6"
    for (const Declarante& d : declarantes) {
        // Two records of the filer plus one for each party and rental. The first filer has 2 + 150
        // = 152 lines, from index 2 to 153; the second starts at 154 and has 2 + 2 + 2 = 6.
        const int propias = 2 + static_cast<int>(d.declarados.size() + d.inmuebles.size());
        const QMap<int, QByteArray>& partes = simbolos.value(d.nif);
        // A lone symbol may report a total of 0, hence the minimum of one part.
        EXPECT_EQ(partes.size(), std::max(1, totales.value(d.nif))) << d.nif.toStdString();
        QByteArray comprimido;
        for (const QByteArray& p : partes)
            comprimido += p;
        QByteArray conRC;
        // Undoes the steps of printing in reverse: join the parts, decompress, then take off the
        // control record. A missing or misplaced part would spoil the compressed stream.
        ASSERT_EQ(gdll::dcl::explodeBytes(comprimido, conRC), gdll::dcl::Ok) << d.nif.toStdString();
        const QString rutaConRC = dir.write(d.nif + ".RC", conRC);
        // codigo starts as "?" so that the empty value expected below can only come from the call.
        QString sinRC, codigo = QStringLiteral("?");
        gdll::clsPDF pdf;
        ASSERT_TRUE(pdf.booExtraerRC(rutaConRC, sinRC, codigo));
        EXPECT_EQ(codigo, QString());
        QByteArray esperado;
        // The data lines are encoded again as Windows-1252 with CRLF, because the comparison is
        // byte for byte with the extracted file.
        for (const QString& l : datos.mid(linea, propias))
            esperado += cp1252::encode(l) + "\r\n";
        EXPECT_EQ(kvtest::readAll(sinRC), esperado) << d.nif.toStdString();
        QFile::remove(sinRC);
        linea += propias;
    }
}

// Over the limit after compression (150 parties, 2 symbols), and so far over it that the answer
// comes before compression (600 parties against one symbol): the same refusal either way.
TEST(PapelModulo, FilerOverTheSymbolLimitStopsBeforeAnythingPrints)
{
    for (const auto& [partes, maximo] : {std::pair{150, "2"}, {600, "1"}}) {
        SCOPED_TRACE(partes);
        kvtest::TempDir dir;
        Constructor c;
        Opciones o;
        o.extra = QByteArray("MAXIMOSIMBOLOS=") + maximo + "\r\n";
        // The filer within the limit comes first on purpose. The error must name number 2, and the
        // empty PDF list shows that not even the first filer's pages were delivered.
        const Corrida r =
            correr(dir, fichero(c, {{"B20987654", {500}, {}}, {"A48765432", importes(partes, 7731), {}, {}, true}}), o);
        EXPECT_EQ(r.salida, kvm::SalidaErrorGrave);
        EXPECT_EQ(r.codigos, (QStringList{"318"}));
        EXPECT_TRUE(tercio::booHayErrorGrave(baseLectura(), dir.file("ZELERR.TXT")));
        const LineaError e = campos(lineas(dir.file("ZELERR.TXT")).first());
        EXPECT_EQ(e.correlativo.toInt(), 2);
        EXPECT_EQ(e.referencia, QStringLiteral("A48765432"));
        EXPECT_TRUE(r.pdfs.isEmpty());
        EXPECT_TRUE(r.restos.isEmpty()) << r.restos.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(PapelModulo, CancelAfterItsQuestionEndsTheRunWithAGraveError)
{
    Constructor c;
    const QStringList datos = fichero(c, {{"A48765432", {100}, {}}, {"B20987654", {500}, {3}}});
    // Points where Cancel is tested: 1-2 preparing the filers, 3 and later after each page.
    for (const int punto : {1, 2, 5}) {
        for (const bool si : {true, false}) {
            kvtest::TempDir dir;
            // The recorded boxes are shared by the whole test program. Without clearing them, the
            // check on the first box below could read one from an earlier pass.
            kvtest::boxes().clear();
            int llamadas = 0;
            Opciones o;
            o.alComprobar = [&](pm::clsGestorProgreso& p) {
                // Counts the module's calls and acts on just one of them, so each pass presses
                // Cancel once, at a known point.
                if (++llamadas != punto)
                    return;
                // The answer is queued before the click, because the question may come up while
                // click() is still running.
                kvtest::boxes().pushAnswer(si ? platform::vbYes : platform::vbNo);
                p.ventana().cmdCancelar->click();
            };
            const Corrida r = correr(dir, datos, o);
            ASSERT_GE(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().boxes().first().text, QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?"));
            if (si) {
                EXPECT_EQ(r.salida, kvm::SalidaErrorGrave) << punto;
                EXPECT_EQ(r.codigos, (QStringList{"322"})) << punto;
                EXPECT_TRUE(r.pdfs.isEmpty()) << punto;
            } else {
                // Answering No must leave the run as if Cancel had not been pressed: it goes on to
                // the end and delivers its PDF.
                EXPECT_EQ(r.salida, kvm::SalidaCorrecta) << punto;
                EXPECT_EQ(r.pdfs.size(), 1) << punto;
            }
            // Holds for both answers: a cancelled run has to clear its temporary and label folders
            // just as a finished one does.
            EXPECT_TRUE(r.restos.isEmpty()) << punto;
        }
    }
}
