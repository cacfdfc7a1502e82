// Loading official document files (container, XRP container with its print library fetched from
// a local FTP server, XML form) and the document viewer, offscreen, with hostile files that must
// change nothing on disk.
#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "F_DOC_ZEL.h"
#include "F_OPCIMP.h"
#include "KUN_FINI.h"
#include "LectorPdf.h"
#include "RegistrosImpresion.h"
#include "Screens.h"
#include "ServidorFtp.h"
#include "SuperficieImpresora.h"
#include "ViewerFixture.h"
#include "ZipCrafted.h"
#include "ZipServices.h"
#include "clsB64.h"
#include "clsCompresorZip.h"
#include "clsDocZEL.h"
#include "clsFTP.h"
#include "clsFicIMP.h"
#include "clsGesDocZEL.h"
#include "clsZelMD5.h"
#include "platform/Folders.h"
#include "platform/InputBox.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace viewertest;
using namespace giix;

namespace {

// Encodes in memory for members of a library package; whole documents go from file to file through
// empaquetar.
QByteArray enBase64(const QByteArray& bytes)
{
    gxml::clsB64 b64;
    QString texto;
    b64.booCodificarByteArray(bytes, texto, true);
    return texto.toLatin1();
}

// These fixtures belong to the print engine tests, in a folder beside this one.
QString xrpFixture(const QString& nombre)
{
    return kvtest::sourceDir() + QStringLiteral("/../print/engine/fixtures/xrp/") + nombre;
}

// A blank form that can be drawn. It is stored under .WMF names though its content is PNG, and its
// width of 400 is what the viewer test later expects of the page picture.
QByteArray png()
{
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// Every file under a folder, relative, sorted.
QStringList ficheros(const QString& carpeta)
{
    QStringList r;
    QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(carpeta).relativeFilePath(it.next());
    // QDirIterator promises no order, so lists could not be compared without sorting. A folder
    // that doesn't exist gives an empty list.
    r.sort();
    return r;
}

// Gets the records back through the document's own export: it writes them to a file whose path
// comes back in rim, splits that on CRLF and deletes it. The final CRLF leaves an empty piece,
// which is skipped. Latin-1 keeps 'Año' and 'ñandú' equal to the fixture's.
QStringList registrosDe(clsDocZEL& doc)
{
    QString rim;
    kv::CollectionPtr log;
    doc.booGenerarFicheroRIM(rim, log);
    const QStringList r = QString::fromLatin1(leer(rim)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QFile::remove(rim);
    return r;
}

// Gives each test a manager ready to load documents, with its own database, an empty library and a
// client folder. Servers, packages and documents are made by the helpers when a test asks for
// them. Several hooks set here or in the tests are process-wide, so TearDown has to return each of
// them.
class Carga : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables must exist before the script of the print engine's sample document runs on
        // them.
        db = crearBase(dir);
        db->executeScript(QStringLiteral("BEGIN;\n")
                          + QString::fromUtf8(leer(kvtest::sourceDir() + QStringLiteral("/../print/engine/fixtures/documento.sql")))
                          + QStringLiteral("\nCOMMIT;"));
        // The processor whose messages label the viewer and which prints.
        QDir().mkpath(dir.file(QStringLiteral("WMF")));
        ges.objPI = std::make_shared<ClsProcesadorImpresion>();
        // A failure here ends SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(ges.objPI->booIniciar(db, QStringLiteral("C"), QStringLiteral("DOC1"), dir.file(QStringLiteral("WMF")),
                                          QStringLiteral("KVM34710"), 1, 0, 0));
        // Kept because tests replace the file chooser, which all viewers share.
        elegirOriginal = F_DOC_ZEL::fnElegirFichero();
        platform::setFolder(platform::Folder::Client, cliente.path());
        ges.objInterfaz = std::make_shared<ZipServices>();
        ges.objDTB = db;
        ges.strBiblioteca = dir.file(QStringLiteral("LIB"));
        ges.strArchivoINI = dir.file(QStringLiteral("VISOR.INI"));
        // The program's own server: nothing listens there, so any fetch through it fails.
        ges.objFTP = std::make_shared<clsFTP>();
        ges.objFTP->strURL = QStringLiteral("127.0.0.1:1");
        ges.objFTP->lngSegundosEspera = 2;
        // Questions are answered from the recorder's queue, so no test waits for a person.
        platform::setInputBoxHandler(entradas);
    }
    void TearDown() override
    {
        // The hooks installed by tests capture local variables by reference, so they must not
        // outlive the test.
        F_DOC_ZEL::fnAlMostrar() = {};
        F_DOC_ZEL::fnElegirFichero() = elegirOriginal;
        VistaPaginas::fnMostrarModal() = [](QDialog& d) { d.exec(); };
        platform::setInputBoxHandler(nullptr);
        platform::setFolder(platform::Folder::Client, QString());
        // The PDF surface of the printing test holds a function that captures this fixture, so it
        // must be dropped before the fixture is destroyed.
        EstablecerSuperficieImpresora({});
        EstablecerLogHabilitado(false);
    }

    // Zips the Base64 text (own alphabet, broken in lines) of the bytes, as official files are.
    QString empaquetar(const QByteArray& contenido, const QString& nombre)
    {
        // The plain file and the .b64 file stay in dir beside the package. A test that compares
        // folder listings must therefore call this before it takes the first one.
        const QString plano = dir.write(nombre + QStringLiteral(".plano"), contenido);
        const QString b64 = dir.file(nombre + QStringLiteral(".b64"));
        gxml::clsB64 c;
        // The encoding mode is chosen before the file is encoded.
        EXPECT_TRUE(c.booInicializarModoKorvel());
        EXPECT_TRUE(c.booCodificarFichero(plano, b64, true));
        auto p = kv::Collection::create();
        p->add(b64, QStringLiteral("FICHERO"));
        p->add(dir.file(nombre), QStringLiteral("FIC_ZIP"));
        kv::CollectionPtr errores;
        // Packs through the same service class that ges holds as objInterfaz.
        EXPECT_TRUE(ZipServices().booEjecutarServicio(QStringLiteral("ZIP"), QStringLiteral("COMPRIMIR"), p, errores));
        return dir.file(nombre);
    }

    // A saved official document of the fixture's records (three pages on two forms).
    QString documentoGuardado(const QString& nombre = QStringLiteral("DOC.zel"))
    {
        // A separate manager with its own library, BIB. The one of ges, LIB, stays empty, so forms
        // found there after a load can only have come from the document.
        clsGesDocZEL origen;
        origen.objInterfaz = ges.objInterfaz;
        origen.objDTB = db;
        origen.strBiblioteca = bibliotecaFixture(dir);
        // Forms the viewer can draw.
        escribir(origen.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA1.WMF"), png());
        // The 7 bytes added after the end of the image make the second form differ from the first,
        // while image readers still draw it.
        QByteArray otra = png();
        otra.append("segunda");
        escribir(origen.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA2.WMF"), otra);
        clsDocZEL doc;
        // EXPECT is used because ASSERT returns without a value and can't be used in a function
        // that gives a result.
        for (const QString& r : registrosFixture())
            EXPECT_TRUE(doc.booAgregarRegistroImpresion(r));
        const QString ruta = dir.file(nombre);
        EXPECT_TRUE(doc.booGuardar(ruta, origen));
        return ruta;
    }

    // An "XML:RP" container of the XRP fixture with the given variables; sealed unless told.
    QString contenedorXrp(const QStringList& variables, bool sellar = true)
    {
        const QByteArray xrp = leer(xrpFixture(QStringLiteral("DATOS.XRP")));
        // The second line holds the size of the XRP data in 10 digits and the number of variables
        // in 4: 1234 bytes and 6 variables give CF200000012340006. The size doesn't count the
        // header or the variable lines.
        QByteArray c = "DEFXMLXML:RP    \r\nCF2" + QByteArray::number(xrp.size()).rightJustified(10, '0')
                       + QByteArray::number(variables.size()).rightJustified(4, '0') + "\r\n";
        for (const QString& v : variables)
            c += "VR:" + v.toLatin1().leftJustified(250, ' ') + "\r\n";
        c += xrp;
        const QString ruta = dir.write(QStringLiteral("xrp.imp"), c);
        // Leaving this step out gives the container that the unsealed case needs.
        if (sellar) {
            clsZelMD5 s;
            s.booUtilizarTemporal = false;
            EXPECT_TRUE(s.booCodificarFichero(ruta));
        }
        // Read again from disk, since sealing works on the file and not on the bytes in c. The
        // names xrp.imp and XRP.zel are fixed, so each call replaces the container of the one
        // before.
        return empaquetar(leer(ruta), QStringLiteral("XRP.zel"));
    }

    // The server's print library APP347/V0100 as its package: the four definition files and the
    // two page forms, each a Base64 member.
    void paqueteServidor()
    {
        QDir().mkpath(servidor.file(QStringLiteral("APP347")));
        // Members are written outside the served folder, so the server offers the finished package
        // and nothing else.
        kvtest::TempDir miembros;
        gdll::clsCompresorZip zip;
        for (const char* n : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
            zip.AddFile(miembros.write(QString::fromLatin1(n), enBase64(leer(xrpFixture(QString::fromLatin1(n))))));
        for (const char* n : {"D100_P1C.WMF", "D100_P2C.WMF", "D100_P3C.WMF"})
            zip.AddFile(miembros.write(QString::fromLatin1(n), enBase64(png())));
        // The package name must be the one built from code and version, APP347_V0100.ZEB, inside
        // the folder of the code, or the fetch won't find it.
        ASSERT_TRUE(zip.booComprimir(servidor.file(QStringLiteral("APP347/APP347_V0100.ZEB"))));
    }
    void permitir(const QString& servidores)
    {
        // Writes to the client folder, outside dir, so it doesn't alter listings of dir. A later
        // call replaces the list.
        kun::EscribirINI(cliente.file(QStringLiteral("ZEL.INI")), QStringLiteral("FTP"),
                         QStringLiteral("ServidoresPermitidos"), servidores);
    }

    // Holds the database, the documents, the source library BIB, the library LIB and VISOR.INI.
    kvtest::TempDir dir;
    // The client folder of the platform, where ZEL.INI lists the FTP servers allowed.
    kvtest::TempDir cliente;
    // The root that the FTP server offers; it stays empty until paqueteServidor fills it.
    kvtest::TempDir servidor;
    dao::DatabasePtr db;
    // Shared by the loads and viewers of one test. A viewer holds a plain pointer to it, so it
    // must live longer than the viewer.
    clsGesDocZEL ges;
    std::function<bool(bool, const QString&, const QString&, QString&)> elegirOriginal;
    std::shared_ptr<platform::InputBoxRecorder> entradas = std::make_shared<platform::InputBoxRecorder>();
};

// Saves a document from one library and loads it into another, then checks records, pages and
// forms.
TEST_F(Carga, ImpDocumentLoadsAndItsFormsLandInTheLibrary)
{
    const QString ruta = documentoGuardado();
    const QString forma1 = dir.file(QStringLiteral("BIB/APP347/V2010/HOJA1.WMF"));
    const QString forma2 = dir.file(QStringLiteral("BIB/APP347/V2010/HOJA2.WMF"));
    kv::CollectionPtr docs = kv::Collection::create();
    // An entry already there must go: the count after the load is 1, not 2.
    docs->add(QStringLiteral("previo"));
    ASSERT_TRUE(ges.booCargar(ruta, docs));
    ASSERT_EQ(docs->count(), 1);
    const auto doc = docs->item(1).toObjectAs<clsDocZEL>();
    EXPECT_EQ(registrosDe(*doc), registrosFixture());
    EXPECT_EQ(doc->colPaginas->count(), 3);
    // documentoGuardado sets no variable, so this value has to come from saving or loading.
    EXPECT_EQ(doc->strVariableInternet(QStringLiteral("ONLINE")), QStringLiteral("S"));
    // Three pages give two files, because the first and the third use the same form. The folder in
    // 'C:\FORMS\hoja1.wmf' is dropped and names are in upper case.
    EXPECT_EQ(ficheros(ges.strBiblioteca), QStringList({"APP347/V2010/HOJA1.WMF", "APP347/V2010/HOJA2.WMF"}));
    EXPECT_EQ(leer(ges.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA1.WMF")), leer(forma1));

    // A library form of the same length but other content is replaced; the same file is kept.
    QByteArray otra = leer(forma2);
    otra[0] = 'X';
    escribir(ges.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA2.WMF"), otra);
    // Loads over the library as it now stands, with HOJA1 equal to the document's form and HOJA2
    // changed in its first byte.
    ASSERT_TRUE(ges.booCargar(ruta, docs));
    EXPECT_EQ(leer(ges.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA2.WMF")), leer(forma2));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A file that is not an official document fails and leaves an empty collection.
    EXPECT_FALSE(ges.booCargar(dir.write(QStringLiteral("MALO.zel"), "no es un zip"), docs));
    EXPECT_EQ(docs->count(), 0);
}

// Follows a container through the whole path: permission, fetch, unpacking, conversion and
// display.
TEST_F(Carga, XrpContainerFetchesItsLibraryConvertsAndShows)
{
    paqueteServidor();
    ServidorFtp ftp(servidor.path());
    ASSERT_TRUE(ftp.activo());
    // The allowed server comes second and after a blank, so the list must be split and trimmed. It
    // has no port although the address in the container has one, so the host alone decides.
    permitir(QStringLiteral("otro.example, 127.0.0.1"));
    // Address and user travel in the container. The fetch can't work through ges.objFTP, which
    // points at a closed port.
    const QString ruta = contenedorXrp({QStringLiteral("URL=") + ftp.url(), QStringLiteral("USUARIO=") + kUsuarioFtp,
                                        QStringLiteral("PASSWORD=") + kClaveFtp, QStringLiteral("CODIGO=APP347"),
                                        QStringLiteral("MODELO=D100"), QStringLiteral("IDIOMA=C")});
    kv::CollectionPtr docs;
    ASSERT_TRUE(ges.booCargar(ruta, docs));
    ASSERT_EQ(docs->count(), 1);
    const auto doc = docs->item(1).toObjectAs<clsDocZEL>();
    EXPECT_EQ(doc->strCodigoDocumento(), QStringLiteral("APP347"));
    // No VERSION variable was given, yet the document must end with the version of the package on
    // the server.
    EXPECT_EQ(doc->strVersionDocumento(), QStringLiteral("V0100"));
    ASSERT_EQ(doc->colPaginas->count(), 3); // as the conversion of the fixture gives them
    EXPECT_EQ(strPropiedadPagina(doc->colPaginas->collection(1), QStringLiteral("DESCRIPCION")),
              QStringLiteral("Hoja de datos"));
    // The package stays in the library beside the folder unpacked from it.
    EXPECT_EQ(ficheros(ges.strBiblioteca),
              QStringList({"APP347/APP347_V0100.ZEB", "APP347/V0100/CPOS.TXT", "APP347/V0100/D100_P1C.WMF",
                           "APP347/V0100/D100_P2C.WMF", "APP347/V0100/D100_P3C.WMF", "APP347/V0100/DOCS.TXT", "APP347/V0100/FXML.TXT",
                           "APP347/V0100/PAGS.TXT"}));
    EXPECT_EQ(leer(ges.strBiblioteca + QStringLiteral("/APP347/V0100/DOCS.TXT")), leer(xrpFixture(QStringLiteral("DOCS.TXT"))));

    // The viewer shows it from page 1, drawn on the fetched form.
    bool mostrado = false;
    // The checks run inside the hook while the viewer is on screen. SALIR has to come last, so
    // that PrevisualizarDocumento can return.
    F_DOC_ZEL::fnAlMostrar() = [&](F_DOC_ZEL& v) {
        mostrado = true;
        EXPECT_EQ(v.txtPagina()->text(), QStringLiteral("1 / 3"));
        EXPECT_TRUE(v.colPaginaActual()) << "page 1 drawn";
        // The width of the form made by png(), so the page is shown unscaled.
        EXPECT_EQ(v.picPagina()->pixmap().width(), 400);
        EXPECT_EQ(v.windowTitle(), ruta);
        kvtest::saveScreen(v, QStringLiteral("F_DOC_ZEL"));
        v.Toolbar1_ButtonClick(QStringLiteral("SALIR"));
    };
    ges.booLogActivo = true;
    ges.PrevisualizarDocumento(ruta, QString());
    // Without this flag the test would pass even if the viewer never appeared, as the checks in
    // the hook would not run.
    EXPECT_TRUE(mostrado);
    // The preview carries booLogActivo over to the general log switch, which TearDown turns off.
    EXPECT_TRUE(booLogHabilitado());
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxes().last().text.toStdString();
}

TEST_F(Carga, HostileFilesChangeNothingOnDiskAndFetchNothing)
{
    // The server is up and the package is really there, so an empty library means that the load
    // was refused, not that the fetch had nothing to find.
    paqueteServidor();
    ServidorFtp ftp(servidor.path());
    ASSERT_TRUE(ftp.activo());
    const QStringList datosFtp{QStringLiteral("URL=") + ftp.url(), QStringLiteral("USUARIO=") + kUsuarioFtp,
                               QStringLiteral("PASSWORD=") + kClaveFtp};
    const QStringList normales{QStringLiteral("CODIGO=APP347"), QStringLiteral("MODELO=D100")};

    // A container with forms whose codes leave the library.
    QString fuera;
    {
        const QString forma = dir.write(QStringLiteral("forma.wmf"), "forma");
        const QString rim = dir.write(QStringLiteral("fuera.rim"),
                                      "DOC: CODIGO_APLICACION='..' VERSION_APLICACION='..'\r\n"
                                      "PAG: COD_PAGINA='P1' PREIMPRESO_WMF='ESCAPE.WMF'\r\n");
        // The container is built directly from a record file, so that its DOC record can carry
        // '..' as code and version.
        clsFicIMP imp;
        kv::CollectionPtr log;
        ASSERT_TRUE(imp.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
        QString contenedor = dir.file(QStringLiteral("fuera.imp"));
        ASSERT_TRUE(imp.booGenerarFichero(rim, 2, imagenes({{QStringLiteral("P1"), forma}}), {}, contenedor, log));
        fuera = empaquetar(leer(contenedor), QStringLiteral("FUERA.zel"));
    }
    // Each case makes its file through a function, when its turn comes. The containers share one
    // file name, so building them all beforehand would leave only the last.
    struct Caso {
        const char* nombre;
        QString permitidos;
        std::function<QString()> fichero;
    } casos[] = {
        {"server not allowed", QStringLiteral("otro.example"), [&] { return contenedorXrp(datosFtp + normales); }},
        {"unsealed container", QStringLiteral("127.0.0.1"), [&] { return contenedorXrp(datosFtp + normales, false); }},
        {"code naming ../", QStringLiteral("127.0.0.1"),
         [&] { return contenedorXrp(datosFtp + QStringList{QStringLiteral("CODIGO=../../ESCAPE"), QStringLiteral("MODELO=D100")}); }},
        {"version naming ../", QStringLiteral("127.0.0.1"),
         [&] { return contenedorXrp(datosFtp + normales + QStringList{QStringLiteral("VERSION=..")}); }},
        {"forms naming ..", QStringLiteral("127.0.0.1"), [&] { return fuera; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        permitir(c.permitidos);
        const QString ruta = c.fichero();
        // Taken after the file is built, because building it adds files to dir. From here on the
        // load is the only thing that could change the listing.
        const QStringList antes = ficheros(dir.path());
        kv::CollectionPtr docs;
        EXPECT_FALSE(ges.booCargar(ruta, docs));
        EXPECT_EQ(ficheros(dir.path()), antes);
        EXPECT_TRUE(ficheros(ges.strBiblioteca).isEmpty()) << "nothing fetched into the library";
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("ESCAPE"))));
    }
}

// A document whose member expands far past the size it declares stops within a second: the box
// names the file and the reason, and the temporary folder keeps nothing.
TEST_F(Carga, ADocumentThatExpandsPastItsDeclaredSizeIsRefusedByName)
{
    kvtest::TempDir tmp;
    // Kept to be put back at the end, since the environment belongs to the whole process.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    // Both the environment variable and the platform folder lead to tmp, so anything left behind
    // by either route shows up in the final check.
    platform::setFolder(platform::Folder::Temp, tmp.path());
    gdll::clsCompresorZip z;
    // 16 MiB of one letter compress to a small file, so the expansion happens only on reading.
    z.AddDatos(QStringLiteral("DOC.b64"), {QByteArray(16 * 1024 * 1024, 'A')});
    const QString ruta = dir.file(QStringLiteral("BOMBA.zel"));
    ASSERT_TRUE(z.booComprimir(ruta));
    // Rewrites the declared size once the zip is closed: 1000 bytes against the 16777216 that
    // really come out.
    kvtest::declararTamanoZip(ruta, 1000);

    F_DOC_ZEL v;
    v.objGesDoc = &ges;
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(v.booAbrirDocumento(ruta, true));
    EXPECT_LT(reloj.elapsed(), 1000);
    // A single box: the refusal is told once, not again by each layer.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.contains(ruta + QStringLiteral("' está dañado: 'DOC.b64' ocupa más de lo que declara")))
        << kvtest::boxes().last().text.toStdString();
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    platform::setFolder(platform::Folder::Temp, QString());
    // qgetenv gives an empty value for a variable that isn't set, and in that case it is removed
    // again instead of being set to nothing.
    if (tmpdir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
}

TEST_F(Carga, ZexWithTwoDocumentsOffersTheChoice)
{
    // This kind of file carries records and no forms, so the library must already hold them for
    // the page to be drawn.
    ges.strBiblioteca = bibliotecaFixture(dir);
    escribir(ges.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA1.WMF"), png());
    escribir(ges.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA2.WMF"), png());
    // The SUBREG in R0 stands outside IMPRESOS and must not count as a document: two are expected,
    // not three.
    QByteArray zex = "<?xml version='1.0'?>\r\n<R0>\r\n<SUBREG>DOC: CODIGO_APLICACION='R0'</SUBREG>\r\n</R0>\r\n";
    zex += "<IMPRESOS>\r\n";
    for (const QString& valor : {QStringLiteral("PRIMERO"), QStringLiteral("SEGUNDO")}) {
        zex += "<REG NAME='x'>\r\n";
        int orden = 0;
        for (QString r : registrosFixture()) {
            // The loop variable is a copy, so the fixture's record is untouched. The value
            // replaced is the only thing that tells the two documents apart.
            r.replace(QStringLiteral("B12345678"), valor);
            // ORDEN starts again at 1 in each document and reaches 7, one for each record.
            zex += "  <SUBREG ORDEN='" + QByteArray::number(++orden) + "'>" + r.toLatin1() + "</SUBREG>\r\n";
        }
        zex += "</REG>\r\n";
    }
    zex += "</IMPRESOS>\r\n";
    const QString ruta = empaquetar(zex, QStringLiteral("DOS.zex"));

    F_DOC_ZEL v;
    v.objGesDoc = &ges;
    // Queued before opening, because the question is asked during the call.
    entradas->pushAnswer(QStringLiteral("2"));
    ASSERT_TRUE(v.booAbrirDocumento(ruta, true));
    v.show();
    ASSERT_EQ(entradas->requests().size(), 1);
    EXPECT_EQ(entradas->requests().last().title, QStringLiteral("Abrir Documento"));
    EXPECT_EQ(entradas->requests().last().prompt,
              QStringLiteral("El archivo contiene 2 documentos.\r\nIndique el número del documento que desea "
                             "visualizar (1-2)"));
    EXPECT_EQ(v.lngDocumentos(), 2);
    const auto doc = v.objDocZEL();
    ASSERT_TRUE(doc);
    // SEGUNDO appears only in the second document, so the answer 2 counts from one.
    EXPECT_TRUE(registrosDe(*doc).join('\n').contains(QStringLiteral("SEGUNDO")));
    EXPECT_EQ(doc->strArchivo, ruta);
    EXPECT_EQ(v.lngPaginaActual(), 1);
    EXPECT_TRUE(v.colPaginaActual());

    // A choice out of range, text or Cancel keeps the document shown.
    for (const QString& respuesta : {QStringLiteral("3"), QStringLiteral("cero"), QString()}) {
        entradas->pushAnswer(respuesta);
        // Each try reads the same file again, and the pointer compared next must be the very
        // object shown before, not an equal copy.
        EXPECT_FALSE(v.booAbrirDocumento(ruta, true));
        EXPECT_EQ(v.objDocZEL(), doc);
    }
    // Wrong answers are dropped without a message, so not a single box may have appeared in the
    // whole test.
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxes().last().text.toStdString();
    v.close();
}

// One viewer goes through opening, saving, refused and failed saves, and printing. Each step
// relies on the document left by the one before.
TEST_F(Carga, ViewerSavesReopensAndPrintsChosenPages)
{
    // The surface asks for a path for each job, and the counter gives every job a PDF of its own,
    // so the jobs can be read back in order.
    auto superficie = std::make_shared<SuperficiePDF>(QStringLiteral("PDF"), [this] {
        static int n = 0;
        return dir.file(QStringLiteral("pag%1.pdf").arg(++n));
    });
    EstablecerSuperficieImpresora(superficie);
    const QString original = documentoGuardado();
    F_DOC_ZEL v;
    v.objGesDoc = &ges;
    ASSERT_TRUE(v.booAbrirDocumento(original, false));
    v.show();
    EXPECT_EQ(v.txtPagina()->text(), QStringLiteral("1 / 3"));
    EXPECT_EQ(v.strCarpetaAbrir(), dir.path()) << "the folder of the file opened is remembered";

    // Save: the file chosen is written, reopened and shown from page 1.
    const QString copia = dir.file(QStringLiteral("GUARDADO/copia.zel"));
    // The folder is made first because saving doesn't create it; the failing save further on
    // relies on that.
    QDir().mkpath(dir.file(QStringLiteral("GUARDADO")));
    F_DOC_ZEL::fnElegirFichero() = [&](bool guardar, const QString& carpeta, const QString&, QString& r) {
        EXPECT_TRUE(guardar);
        EXPECT_TRUE(QDir(carpeta).exists());
        r = copia;
        return true;
    };
    // Paging comes before the save so that the check for page 1 afterwards shows that the document
    // was reopened.
    v.cmdPaginacion_Click(2);
    v.Toolbar1_ButtonClick(QStringLiteral("GUARDAR"));
    ASSERT_TRUE(QFile::exists(copia));
    EXPECT_EQ(v.objDocZEL()->strArchivo, copia);
    EXPECT_EQ(v.lngPaginaActual(), 1);
    EXPECT_EQ(registrosDe(*v.objDocZEL()), registrosFixture());
    EXPECT_EQ(v.strCarpetaGuardar(), dir.file(QStringLiteral("GUARDADO")));

    // Saving over an existing file asks first; No leaves it untouched.
    const QByteArray antes = leer(copia);
    kvtest::boxes().pushAnswer(platform::vbNo);
    v.Toolbar1_ButtonClick(QStringLiteral("GUARDAR"));
    // One box in total also shows that the first save, to a new file, asked nothing.
    ASSERT_EQ(kvtest::boxes().count(), 1) << kvtest::boxes().boxes().first().text.toStdString();
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El archivo ya existe. ¿Desea reemplazarlo?"));
    EXPECT_EQ(leer(copia), antes);

    // A save that fails says so, where and why; the document shown stays.
    const QString imposible = dir.file(QStringLiteral("NO_HAY/copia.zel"));
    F_DOC_ZEL::fnElegirFichero() = [&](bool, const QString&, const QString&, QString& r) {
        r = imposible;
        return true;
    };
    // Clears the question of the previous save, so the count covers this failure alone.
    kvtest::boxes().clear();
    v.Toolbar1_ButtonClick(QStringLiteral("GUARDAR"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo guardar el archivo de impresos:\r\n") + imposible
                                               + QStringLiteral("\r\nNo se pudo escribir el archivo."));
    EXPECT_FALSE(QFile::exists(imposible));
    EXPECT_EQ(v.objDocZEL()->strArchivo, copia);

    // Printing pages 1 and 3 in two copies: four jobs, 1, 3, 1, 3.
    VistaPaginas::fnMostrarModal() = [](QDialog& d) {
        EXPECT_EQ(dynamic_cast<F_OPCIMP&>(d).lngPaginaMax, 3);
        // Option 2 takes the typed range, which has a blank after the comma and must still be read
        // as pages 1 and 3.
        responderOpciones(d, 2, QStringLiteral("1, 3"), QStringLiteral("2"));
    };
    v.Toolbar1_ButtonClick(QStringLiteral("IMPRIMIR"));
    QStringList valores;
    for (const QString& pdf : superficie->documentos()) {
        const QString t = kvtest::pdfText(pdf, kvtest::PdfLayout::ReadingOrder);
        // Page 1 is known by its field B12345678. Page 3 has no fields, so its text lacks that
        // value.
        valores << (t.contains(QStringLiteral("B12345678")) ? QStringLiteral("1") : QStringLiteral("3"));
        EXPECT_FALSE(t.contains(QStringLiteral("presentación"))) << "no invalid-copy marks";
    }
    // Copies come as complete sets, not as 1, 1, 3, 3.
    EXPECT_EQ(valores, QStringList({"1", "3", "1", "3"}));
    v.close();
}

// Previews a missing file with a blank document to fall back on, then checks which folders are
// remembered in the INI file.
TEST_F(Carga, PreviewFallsBackOnTheBlankDocumentAndRemembersFolders)
{
    const QString blanco = documentoGuardado(QStringLiteral("BLANCO.zel"));
    const QString falta = dir.file(QStringLiteral("NO_EXISTE.zel"));
    // A remembered folder that no longer exists gives the home folder.
    kun::EscribirINI(ges.strArchivoINI, QStringLiteral("Opciones"), QStringLiteral("CarpetaAbrir"),
                     dir.file(QStringLiteral("BORRADA")));
    bool mostrado = false;
    F_DOC_ZEL::fnAlMostrar() = [&](F_DOC_ZEL& v) {
        mostrado = true;
        // The viewer must hold the second path given, as the first doesn't exist.
        EXPECT_EQ(v.objDocZEL()->strArchivo, blanco);
        EXPECT_EQ(v.toolbar()->actions().size(), 6); // five buttons and a separator
        EXPECT_FALSE(v.picArriba()->isVisible());
        v.Toolbar1_ButtonClick(QStringLiteral("SALIR"));
    };
    // The missing file is reported in a box before the blank document is shown.
    ges.PrevisualizarDocumento(falta, blanco);
    EXPECT_TRUE(mostrado);
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes().first().text,
              QStringLiteral("No se pudo abrir el archivo de impresos:\r\n") + falta);
    // booLogActivo was not set in this test, so the preview must leave the log off.
    EXPECT_FALSE(booLogHabilitado());

    F_DOC_ZEL v;
    v.objGesDoc = &ges;
    // Read by a new viewer, so the value comes from the INI file, where it has replaced the folder
    // BORRADA.
    EXPECT_EQ(v.strCarpetaAbrir(), dir.path()) << "the blank document's folder was stored";
    kun::EscribirINI(ges.strArchivoINI, QStringLiteral("Opciones"), QStringLiteral("CarpetaAbrir"),
                     dir.file(QStringLiteral("BORRADA")));
    EXPECT_EQ(v.strCarpetaAbrir(), QDir::homePath());
    // A folder that doesn't exist is not stored, so reading the key gives the default passed.
    v.strCarpetaGuardar(dir.file(QStringLiteral("NO_HAY")));
    EXPECT_EQ(kun::strLeerINI(ges.strArchivoINI, QStringLiteral("Opciones"), QStringLiteral("CarpetaGuardar"), {}),
              QString());
    // A cancelled open dialog ends with False and no box.
    kvtest::boxes().clear();
    F_DOC_ZEL::fnElegirFichero() = [](bool, const QString&, const QString&, QString&) { return false; };
    // With no path the viewer asks the chooser, which here answers as if cancelled.
    EXPECT_FALSE(v.booAbrirDocumento(QString(), true));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
