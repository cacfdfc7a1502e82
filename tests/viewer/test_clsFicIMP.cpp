// The official document container: writing, reading back, the golden bytes, and refusal of
// altered, truncated or lying containers.
#include "B_FUN_IMAGEN.h"
#include "ViewerFixture.h"
#include "clsFicIMP.h"
#include "clsZelMD5.h"
#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <memory>

using namespace viewertest;

namespace {

// Each test gets a new folder with its own database, a doc.rim of records and a library holding
// two forms. Containers are written and read through clsFicIMP, and what goes wrong is looked for
// in log. dir is declared first, so it is destroyed last, after the database pointer has been
// released.
class Contenedor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switch lives outside the fixture, so TearDown turns it off again; GoogleTest runs
        // TearDown even when an assertion has ended the test body early.
        giix::EstablecerLogHabilitado(true);
        db = crearBase(dir);
        rim = dir.file(QStringLiteral("doc.rim"));
        QByteArray bytes;
        // One record per line, in cp1252 and closed by CR LF. The tests give the writer the record
        // count as a literal 7, so a change in the number of fixture records has to be carried
        // there too.
        for (const QString& r : registrosFixture())
            bytes += cp1252::encode(r) + "\r\n";
        escribir(rim, bytes);
        biblioteca = bibliotecaFixture(dir);
        forma1 = biblioteca + QStringLiteral("/APP347/V2010/HOJA1.WMF");
        forma2 = biblioteca + QStringLiteral("/APP347/V2010/HOJA2.WMF");
    }
    void TearDown() override { giix::EstablecerLogHabilitado(false); }

    // Writes the fixture container to the path; the writer's log goes to `log`.
    bool generar(QString& destino, const kv::CollectionPtr& vars)
    {
        // A new instance per write, with the format loaded before anything is generated.
        // ASSERT_TRUE would not compile in a function that returns bool, so a failed format load
        // is recorded and the write is still tried.
        giix::clsFicIMP imp;
        EXPECT_TRUE(imp.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
        return imp.booGenerarFichero(rim, 7, imagenes({{QStringLiteral("P1"), forma1}, {QStringLiteral("P2"), forma2}}),
                                     vars, destino, log);
    }

    kvtest::TempDir dir;
    dao::DatabasePtr db;
    QString rim, biblioteca, forma1, forma2;
    kv::CollectionPtr log = kv::Collection::create();
};

const QString kGolden = QStringLiteral("/fixtures/contenedor.imp");

} // namespace

TEST_F(Contenedor, SavedContainerEqualsTheGoldenFileAndLoadsBack)
{
    QString destino = dir.file(QStringLiteral("doc.imp"));
    // The padded " S " under a mixed-case name is there to come back below as "S" when asked for
    // as "borrador". URL and PASSWORD carry values that must not show up in the file.
    ASSERT_TRUE(generar(destino, variables({{QStringLiteral("Borrador"), QStringLiteral(" S ")},
                                            {QStringLiteral("IDIOMA"), QStringLiteral("C")},
                                            {QStringLiteral("URL"), QStringLiteral("ftp.example.org")},
                                            {QStringLiteral("USUARIO"), QStringLiteral("u")},
                                            {QStringLiteral("PASSWORD"), QStringLiteral("secreto")}})))
        << textoLog(log).toStdString();
    const QByteArray bytes = leer(destino);
    // After a deliberate change of format, the golden file is rewritten by running the test with
    // KV_ESCRIBIR_GOLDEN set; its header is then checked by eye.
    if (qEnvironmentVariableIsSet("KV_ESCRIBIR_GOLDEN"))
        escribir(kvtest::sourceDir() + kGolden, bytes);
    // The whole file is compared, so a change in field order, padding or mark breaks the test.
    // When the golden file has just been rewritten, this compares the bytes with themselves and
    // says nothing about the new format.
    EXPECT_EQ(bytes, leer(kvtest::sourceDir() + kGolden));
    EXPECT_FALSE(bytes.contains("secreto"));
    EXPECT_FALSE(bytes.contains("ftp.example.org"));
    // A finished write leaves no .parcial file beside the container; the refusal test checks the
    // same after a failed one.
    EXPECT_FALSE(QFile::exists(destino + QStringLiteral(".parcial")));

    // Held by pointer so that the reader can be destroyed halfway through the test, while the
    // paths of its images are still at hand.
    auto lector = std::make_unique<giix::clsFicIMP>();
    giix::clsFicIMP& imp = *lector;
    ASSERT_TRUE(imp.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
    // Starts at the opposite of the expected value, so the check shows that booCargar sets it. The
    // XML test does the reverse, from false to true.
    bool guardar = true;
    ASSERT_TRUE(imp.booCargar(destino, nullptr, guardar, log)) << textoLog(log).toStdString();
    EXPECT_FALSE(guardar);
    ASSERT_EQ(imp.colRegsRIM->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(imp.colRegsRIM->text(i + 1), registrosFixture().at(i));
    ASSERT_EQ(imp.colArchivosWMF->count(), 2);
    EXPECT_EQ(imp.colArchivosWMF->keyAt(1), QStringLiteral("P1"));
    // The images are read back through files on disk: ARCHIVO holds the path of the extracted
    // copy, whose bytes must equal those of the form.
    const QString img1 = imp.colArchivosWMF->collection(QStringLiteral("P1"))->text(QStringLiteral("ARCHIVO"));
    const QString img2 = imp.colArchivosWMF->collection(QStringLiteral("P2"))->text(QStringLiteral("ARCHIVO"));
    EXPECT_EQ(leer(img1), leer(forma1));
    EXPECT_EQ(leer(img2), leer(forma2));
    EXPECT_EQ(imp.strValorVariable(QStringLiteral("borrador")), QStringLiteral("S"));
    EXPECT_EQ(imp.strValorVariable(QStringLiteral("IDIOMA")), QStringLiteral("C"));
    // VERSION and ONLINE were not among the variables handed to the writer, so these are the
    // defaults it adds.
    EXPECT_EQ(imp.strValorVariable(QStringLiteral("VERSION")), QStringLiteral("V0100"));
    EXPECT_EQ(imp.strValorVariable(QStringLiteral("ONLINE")), QStringLiteral("S"));
    EXPECT_FALSE(imp.colVariables->contains(QStringLiteral("PASSWORD")));
    EXPECT_FALSE(textoLog(log).contains(QStringLiteral("secreto")));

    // The extracted images belong to the instance.
    lector.reset();
    EXPECT_FALSE(QFile::exists(img1));
    EXPECT_FALSE(QFile::exists(img2));
}

TEST_F(Contenedor, EmptyDocumentAndOwnVariablesWinOverDefaults)
{
    // No records, no images: an empty document is still a valid container and must load with both
    // counts at 0.
    escribir(rim, {});
    // Left empty on purpose: the writer then picks the path and hands it back through this
    // argument.
    QString destino;
    giix::clsFicIMP w;
    ASSERT_TRUE(w.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
    ASSERT_TRUE(w.booGenerarFichero(rim, 0, kv::Collection::create(),
                                    variables({{QStringLiteral("VERSION"), QStringLiteral("")},
                                               {QStringLiteral("ONLINE"), QStringLiteral("N")}}),
                                    destino, log));
    ASSERT_FALSE(destino.isEmpty());
    giix::clsFicIMP r;
    ASSERT_TRUE(r.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
    bool guardar = false;
    ASSERT_TRUE(r.booCargar(destino, nullptr, guardar, log)) << textoLog(log).toStdString();
    EXPECT_EQ(r.colRegsRIM->count(), 0);
    EXPECT_EQ(r.colArchivosWMF->count(), 0);
    // An empty VERSION counts as not given and yields to the default V0100, whereas ONLINE=N
    // replaces the default S.
    EXPECT_EQ(r.strValorVariable(QStringLiteral("VERSION")), QStringLiteral("V0100"));
    EXPECT_EQ(r.strValorVariable(QStringLiteral("ONLINE")), QStringLiteral("N"));
    // The test did not choose this path, so it deletes the file itself instead of relying on dir.
    QFile::remove(destino);
}

TEST_F(Contenedor, WriterRefusesWhatWouldNotReadBackAndKeepsTheOldFile)
{
    const QString destino = dir.file(QStringLiteral("viejo.imp"));
    escribir(destino, "documento anterior");
    struct Caso {
        const char* nombre;
        kv::CollectionPtr imgs;
        kv::CollectionPtr vars;
        const char* error;
    };
    // "P1" and "p1 " are the same code once case and trailing blanks are ignored. "NOTA=" plus 260
    // characters makes 265, more than the 250 of a variable's field. These cases also show that a
    // null variable collection is accepted as far as the checks on images.
    const Caso casos[] = {
        {"duplicate image code", imagenes({{QStringLiteral("P1"), forma1}, {QStringLiteral("p1 "), forma2}}), nullptr,
         "Código de imagen repetido"},
        {"variable wider than its field", imagenes({}),
         variables({{QStringLiteral("NOTA"), QString(260, QLatin1Char('x'))}}), "no cabe en el campo VARIABLE"},
        {"image code wider than its field", imagenes({{QString(41, QLatin1Char('C')), forma1}}), nullptr,
         "no cabe en el campo COD_WMF"},
        {"missing image file", imagenes({{QStringLiteral("P9"), dir.file(QStringLiteral("no.wmf"))}}), nullptr,
         "No se encuentra"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new log per case, so that a message left by an earlier case cannot satisfy the check.
        log = kv::Collection::create();
        giix::clsFicIMP imp;
        ASSERT_TRUE(imp.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
        // The path is passed by reference and may be changed, so the writer gets a copy and the
        // checks below use the untouched one.
        QString d = destino;
        EXPECT_FALSE(imp.booGenerarFichero(rim, 7, c.imgs, c.vars, d, log));
        EXPECT_TRUE(textoLog(log).contains(QString::fromUtf8(c.error))) << textoLog(log).toStdString();
        EXPECT_EQ(leer(destino), QByteArray("documento anterior"));
        EXPECT_FALSE(QFile::exists(destino + QStringLiteral(".parcial")));
    }
}

TEST_F(Contenedor, AlteredTruncatedOrLyingContainersAreRefused)
{
    QString original = dir.file(QStringLiteral("doc.imp"));
    ASSERT_TRUE(generar(original, nullptr));
    const QByteArray bytes = leer(original);
    const int inicioRIM = bytes.indexOf("DOC:");
    // indexOf gives -1 when the text is absent, and the byte altered further down would then be
    // number 9, inside the header instead of the records.
    ASSERT_GT(inicioRIM, 0);

    // A header whose lengths point past the end, resealed so that its mark checks.
    QByteArray mentiroso = bytes.left(bytes.size() - 35);
    const int cf1 = mentiroso.indexOf("CF1");
    // Steps over "CF1" and the four characters after it, then turns the ten-digit length into
    // 99,999,999. The width stays the same, so the rest of the header keeps its place.
    mentiroso.replace(cf1 + 7, 10, "0099999999");
    const QString rutaMentiroso = dir.file(QStringLiteral("mentiroso.imp"));
    escribir(rutaMentiroso, mentiroso);
    giix::clsZelMD5 sello;
    // The file is sealed in place, since the case below reads it back from this same path.
    sello.booUtilizarTemporal = false;
    ASSERT_TRUE(sello.booCodificarFichero(rutaMentiroso));

    struct Caso {
        const char* nombre;
        QByteArray contenido;
        const char* error;
    };
    QByteArray cambiado = bytes;
    cambiado[inicioRIM + 10] = 'X';
    // The 20-byte piece is shorter than the mark itself and gives a different message from a mark
    // that does not match. The resealed file passes the mark and must be stopped by its lengths.
    // The unknown kind has no valid mark, yet its kind is what gets reported.
    const Caso casos[] = {
        {"content changed after sealing", cambiado, "Error de comprobación MD5"},
        {"byte added", bytes + "x", "Error de comprobación MD5"},
        {"truncated inside the images", bytes.left(200), "Error de comprobación MD5"},
        {"truncated inside the header", bytes.left(20), "Error MD5"},
        {"lengths beyond the file", leer(rutaMentiroso), "exceden el tamaño del fichero"},
        {"unknown kind", QByteArray("DEFXYZWMF+RIM   \r\n") + QByteArray(40, ' '), "Tipo de fichero no tratable."},
    };
    // Temporary files go to a folder of this test's own: other test programs running at the same
    // time make and remove theirs in the system's.
    const QString carpetaTemporal = dir.file(QStringLiteral("tmp"));
    QDir().mkpath(carpetaTemporal);
    // The destructor puts the default folder back even if an ASSERT leaves the test early, and
    // runs before dir is destroyed.
    struct Temporal {
        explicit Temporal(const QString& c) { platform::setFolder(platform::Folder::Temp, c); }
        ~Temporal() { platform::setFolder(platform::Folder::Temp, {}); }
    } temporal(carpetaTemporal);
    const int temporales = QDir(carpetaTemporal).entryList({QStringLiteral("ZEL*.TMP")}).size();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = dir.file(QStringLiteral("caso.imp"));
        escribir(ruta, c.contenido);
        log = kv::Collection::create();
        giix::clsFicIMP imp;
        ASSERT_TRUE(imp.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
        bool guardar = false;
        EXPECT_FALSE(imp.booCargar(ruta, nullptr, guardar, log));
        EXPECT_TRUE(textoLog(log).contains(QString::fromUtf8(c.error))) << textoLog(log).toStdString();
        // A refused container must not leave records half loaded.
        EXPECT_EQ(imp.colRegsRIM->count(), 0);
    }
    // Counted after the loop, when the readers are already destroyed, so a file left over here
    // would outlive its reader.
    EXPECT_EQ(QDir(carpetaTemporal).entryList({QStringLiteral("ZEL*.TMP")}).size(), temporales);
}

TEST_F(Contenedor, XmlKindReadsVariablesWithoutAMarkAndNeedsAnFtpObject)
{
    const QByteArray xrp = "<FIELDS><FIELD NAME=A><VALUE>1</VALUE></FIELD></FIELDS>";
    // The header gives the data length in ten digits and the number of variables in four: the 55
    // bytes of xrp and two variables make "CF200000000550002". No mark is added at the end.
    QByteArray c = "DEFXMLXML:RP    \r\nCF2" + QByteArray::number(xrp.size()).rightJustified(10, '0') + "0002\r\n";
    // A variable line is "VR:", a field padded to 250 characters and CR LF, 255 bytes in all; the
    // header's length covers only the data after these lines.
    c += "VR:" + QByteArray("CODIGO=APP347").leftJustified(250, ' ') + "\r\n";
    c += "VR:" + QByteArray("PASSWORD=zzsecretozz").leftJustified(250, ' ') + "\r\n";
    c += xrp;
    const QString ruta = dir.file(QStringLiteral("xrp.imp"));
    escribir(ruta, c);
    // A temporary folder of the test's own: other test programs make ZEL files in the system one.
    const QString temporal = dir.file(QStringLiteral("temporal"));
    ASSERT_TRUE(QDir().mkpath(temporal));
    platform::setFolder(platform::Folder::Temp, temporal);
    struct Restaurar {
        ~Restaurar() { platform::setFolder(platform::Folder::Temp, QString()); }
    } restaurar;
    giix::clsFicIMP imp;
    ASSERT_TRUE(imp.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
    bool guardar = false;
    // Without a manager there is no FTP object to make sure of the definition files.
    EXPECT_FALSE(imp.booCargar(ruta, nullptr, guardar, log));
    EXPECT_TRUE(guardar);
    const QString t = textoLog(log);
    // The absent mark is logged but does not stop this kind: the load goes on until it needs the
    // FTP object, and the errors then run from the inner step out to booCargar.
    EXPECT_TRUE(t.contains(QStringLiteral("Error MD5: ")));
    EXPECT_TRUE(t.contains(QStringLiteral("[ERR]:[booGenerarArchivoRIM]:El objeto FTP no está creado.")));
    EXPECT_TRUE(t.contains(QStringLiteral("[ERR]:[booGenerarArchivoRIM]:No se pudo recuperar los archivos de definición.")));
    EXPECT_TRUE(t.contains(QStringLiteral("[ERR]:[booCargar]:Error al cargar Fichero Formato2")));
    // Variables are read before the step that fails, so they can still be consulted after the
    // refusal.
    EXPECT_EQ(imp.strValorVariable(QStringLiteral("CODIGO")), QStringLiteral("APP347"));
    EXPECT_FALSE(t.contains(QStringLiteral("zzsecretozz")));
    // imp is still alive here, so the deletion cannot be left to its destructor.
    EXPECT_EQ(QDir(temporal).entryList({QStringLiteral("ZEL*")}).size(), 0)
        << "the extracted data is deleted by the load";
}

TEST_F(Contenedor, VariablesTextsAndRepeatedNames)
{
    // Lower-case subtype is accepted, lower-case type is not.
    QString destino = dir.file(QStringLiteral("v.imp"));
    ASSERT_TRUE(generar(destino, variables({{QStringLiteral("A"), QStringLiteral("1")}})));
    QByteArray bytes = leer(destino).left(leer(destino).size() - 35);
    // Writes the edited bytes and seals them again, so that a refusal comes from the edit and not
    // from a stale mark.
    auto resellar = [&](QByteArray b) {
        escribir(destino, b);
        giix::clsZelMD5 s;
        s.booUtilizarTemporal = false;
        EXPECT_TRUE(s.booCodificarFichero(destino));
    };
    // Replaces the fixture's log, which lets the caller look at the messages of the latest load
    // once the reader is gone.
    auto cargar = [&] {
        log = kv::Collection::create();
        giix::clsFicIMP imp;
        EXPECT_TRUE(imp.booCargarFormato(db, log, QStringLiteral("FORMATO_ZEL")));
        bool g = false;
        return imp.booCargar(destino, nullptr, g, log);
    };
    QByteArray b = bytes;
    // After "DEF" come three characters of type and ten of subtype; this replaces the type and the
    // first seven of the subtype without moving anything.
    b.replace(3, 10, "IMPwmf+rim");
    resellar(b);
    EXPECT_TRUE(cargar()) << textoLog(log).toStdString();
    b = bytes;
    b.replace(3, 3, "imp");
    resellar(b);
    EXPECT_FALSE(cargar());
    // The variable's line rewritten as a name already given by the container.
    ASSERT_TRUE(generar(destino, variables({{QStringLiteral("A"), QStringLiteral("1")}, {QStringLiteral("B"), QStringLiteral("2")}})));
    b = leer(destino).left(leer(destino).size() - 35);
    // Both texts are six characters long, so the lengths still hold. Names are compared without
    // case, which makes "a" a repeat of the "A" already read.
    b.replace(b.indexOf("VR:B=2"), 6, "VR:a=3");
    resellar(b);
    EXPECT_FALSE(cargar());
    EXPECT_TRUE(textoLog(log).contains(QStringLiteral("Error añ cargar la variables")));
}
