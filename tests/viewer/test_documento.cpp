// The official document in memory, its layered save, and the manager's unzipping through the zip
// services, hostile archives included.
#include "B_FUN_IMAGEN.h"
#include "RegistroImpresion.h"
#include "ViewerFixture.h"
#include "ZipServices.h"
#include "clsB64.h"
#include "clsDocZEL.h"
#include "clsFicIMP.h"
#include "clsGesDocZEL.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

using namespace viewertest;

namespace {

// Goes two levels down: props keeps one collection per property, with the value under VALOR inside
// it. The field property that is itself called VALOR is therefore read as VALOR within VALOR.
QString valor(const kv::CollectionPtr& props, const QString& nombre)
{
    return props->collection(nombre)->text(QStringLiteral("VALOR"));
}

kv::CollectionPtr campos(const giix::clsDocZEL& d, int pagina)
{
    return d.colPaginas->collection(pagina)->collection(QStringLiteral("CAMPOS"));
}

// A zip holding the given members, written with libzip so that any name can be stored.
void crearZip(const QString& ruta, const QList<std::pair<QByteArray, QByteArray>>& miembros)
{
    int err = 0;
    // ZIP_TRUNCATE discards what an earlier call wrote at the same path. Some tests reuse one
    // archive name, and without the flag the members of the previous case would stay in it.
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [nombre, datos] : miembros) {
        // The last argument 0 leaves the buffer with the caller: libzip reads straight from datos
        // and does not free it. The bytes must therefore stay alive until zip_close, which holds
        // because miembros outlives this call.
        zip_source_t* s = zip_source_buffer(z, datos.constData(), datos.size(), 0);
        ASSERT_GE(zip_file_add(z, nombre.constData(), s, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

QByteArray enB64(const QByteArray& datos)
{
    gxml::clsB64 b;
    QString t;
    EXPECT_TRUE(b.booCodificarByteArray(datos, t, true));
    return t.toLatin1();
}

} // namespace

TEST(DocumentoZEL, RecordsBuildPagesFieldsAndWatermarks)
{
    kvtest::boxes();
    struct Caso {
        const char* borrador;
        const char* idioma;
        const char* texto; // "" = no watermark fields
    };
    // Of these values only the capital "S" turns the watermark on, in the language that IDIOMA
    // picks. "s" and the empty value leave the pages with just the fields of their records.
    const Caso casos[] = {
        {"S", "C", "Copia no válida para presentación en papel"},
        {"S", "E", "Paperan Aurkezteko Kopia Baliogaea"},
        {"s", "C", ""},
        {"", "C", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.borrador + std::string("/") + c.idioma);
        giix::clsDocZEL d;
        d.colVariablesInternet = variables({{QStringLiteral("BORRADOR"), QString::fromUtf8(c.borrador)},
                                            {QStringLiteral("IDIOMA"), QString::fromUtf8(c.idioma)}});
        EXPECT_TRUE(d.booAgregarRegistroImpresion(QStringLiteral("CAM:TIPO='TXT' VALOR='antes'")));
        for (const QString& r : registrosFixture())
            EXPECT_TRUE(d.booAgregarRegistroImpresion(r));
        EXPECT_TRUE(d.booAgregarRegistroImpresion(QStringLiteral("OTR:X='1'")));
        // A record needs a type before a colon. An unknown type such as OTR still passes, while a
        // text without a colon or with nothing before it is refused.
        EXPECT_FALSE(d.booAgregarRegistroImpresion(QStringLiteral("sin dos puntos")));
        EXPECT_FALSE(d.booAgregarRegistroImpresion(QStringLiteral(":X='1'")));
        // The total is the same in the four cases although the first two add watermark fields, so
        // it counts records taken in and not the fields the document makes itself.
        EXPECT_EQ(d.lngNumRegsRIM(), 9);
        EXPECT_EQ(d.strCodigoDocumento(), QStringLiteral("APP347"));
        EXPECT_EQ(d.strVersionDocumento(), QStringLiteral("V2010"));
        ASSERT_EQ(d.colPaginas->count(), 3);
        const auto props = d.colPaginas->collection(1)->collection(QStringLiteral("PROPIEDADES"));
        EXPECT_EQ(valor(props, QStringLiteral("PREIMPRESO_WMF")), QStringLiteral("hoja1.wmf"));
        // Watermarks add two fields to each page checked here, ahead of the record field compared
        // below. With them page 1 has 2 + 2 = 4 fields and its last is at position 4; without them
        // it has 2 and the last is at position 2.
        const int marcas = QString::fromUtf8(c.texto).isEmpty() ? 0 : 2;
        ASSERT_EQ(campos(d, 1)->count(), marcas + 2);
        ASSERT_EQ(campos(d, 2)->count(), marcas + 1);
        EXPECT_EQ(valor(campos(d, 1)->collection(marcas + 2), QStringLiteral("VALOR")), QStringLiteral("Año 2010 ñandú"));
        if (marcas) {
            const auto mbo = campos(d, 1)->collection(2);
            EXPECT_EQ(valor(mbo, QStringLiteral("TIPO")), QStringLiteral("MBO"));
            EXPECT_EQ(valor(mbo, QStringLiteral("PX")), QStringLiteral("3000"));
            EXPECT_EQ(valor(mbo, QStringLiteral("PY")), QStringLiteral("14400"));
            EXPECT_EQ(valor(mbo, QStringLiteral("VALOR")), QString::fromUtf8(c.texto));
        }
    }
    // With no records and no variables the code is empty, the version falls back on V0100 even
    // when asked for in lower case, and BORRADOR has no default.
    giix::clsDocZEL vacio;
    EXPECT_EQ(vacio.strCodigoDocumento(), QString());
    EXPECT_EQ(vacio.strVariableInternet(QStringLiteral("version")), QStringLiteral("V0100"));
    EXPECT_EQ(vacio.strVariableInternet(QStringLiteral("BORRADOR")), QString());
}

TEST(DocumentoZEL, FormListHasOneEntryPerCodeAndFailsOnAMissingForm)
{
    kvtest::TempDir dir;
    const QString bib = bibliotecaFixture(dir);
    giix::clsDocZEL d;
    for (const QString& r : registrosFixture())
        d.booAgregarRegistroImpresion(r);
    // The list is keyed by page code. These records make three pages but only two codes, so two
    // entries come out; keyAt counts from 1.
    const auto formas = d.colPreimpresosWMF(bib);
    ASSERT_TRUE(formas);
    ASSERT_EQ(formas->count(), 2);
    EXPECT_EQ(formas->keyAt(1), QStringLiteral("P1"));
    EXPECT_EQ(formas->collection(QStringLiteral("P2"))->text(QStringLiteral("FICHERO")),
              bib + QStringLiteral("/APP347/V2010/HOJA2.WMF"));

    // Added after a list has already been built, so the next call has to work from the current
    // pages. One form that isn't found makes the whole result null.
    d.booAgregarRegistroImpresion(QStringLiteral("PAG:COD_PAGINA='P3' PREIMPRESO_WMF='falta.wmf'"));
    EXPECT_FALSE(d.colPreimpresosWMF(bib));
    ASSERT_GT(kvtest::boxes().count(), 0);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo recuperar el preimpreso de la página 'P3'."));

    giix::clsDocZEL sinPaginas;
    // Null is kept for failure. A document with no pages gives a valid, empty collection.
    const auto ninguna = sinPaginas.colPreimpresosWMF(bib);
    ASSERT_TRUE(ninguna);
    EXPECT_EQ(ninguna->count(), 0);
}

TEST(DocumentoZEL, SavedDocumentUnzipsDecodesAndLoadsBack)
{
    kvtest::TempDir dir;
    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    ges.objDTB = crearBase(dir);
    ges.strBiblioteca = bibliotecaFixture(dir);
    giix::clsDocZEL d;
    // The PASSWORD value is a marker that is searched for in the saved container further down,
    // where it must not appear.
    d.colVariablesInternet = variables({{QStringLiteral("IDIOMA"), QStringLiteral("C")},
                                        {QStringLiteral("PASSWORD"), QStringLiteral("zzsecretozz")}});
    for (const QString& r : registrosFixture())
        d.booAgregarRegistroImpresion(r);

    const QString zel = dir.file(QStringLiteral("declaracion.zel"));
    escribir(zel, "documento anterior");
    // A save that fails (no zip services) leaves the existing document whole.
    giix::clsGesDocZEL sinZip = ges;
    // ges was copied first, so clearing this pointer leaves the zip service of ges in place for
    // the second save.
    sinZip.objInterfaz.reset();
    EXPECT_FALSE(d.booGuardar(zel, sinZip));
    EXPECT_EQ(leer(zel), QByteArray("documento anterior"));

    ASSERT_TRUE(d.booGuardar(zel, ges));
    EXPECT_NE(leer(zel), QByteArray("documento anterior"));
    EXPECT_EQ(QDir(dir.file({})).entryList({QStringLiteral("*.parcial")}).size(), 0);

    // The layers in reverse: unzip, Base64 of the own alphabet, container.
    kv::CollectionPtr errores = kv::Collection::create();
    const QString b64 = dir.file(QStringLiteral("doc.b64"));
    ASSERT_TRUE(ges.booDescomprimir(zel, b64, errores));
    const QByteArray texto = leer(b64);
    EXPECT_TRUE(texto.contains("\r\n"));
    gxml::clsB64 dec;
    QByteArray contenedor;
    ASSERT_TRUE(dec.booDecodificarEnByteArray(QString::fromLatin1(texto), contenedor));
    EXPECT_TRUE(contenedor.startsWith("DEFIMPWMF+RIM"));
    EXPECT_FALSE(contenedor.contains("zzsecretozz"));
    const QString imp = dir.file(QStringLiteral("doc.imp"));
    escribir(imp, contenedor);
    giix::clsFicIMP lector;
    kv::CollectionPtr log;
    ASSERT_TRUE(lector.booCargarFormato(ges.objDTB, log, QStringLiteral("FORMATO_ZEL")));
    bool guardar = false;
    ASSERT_TRUE(lector.booCargar(imp, &ges, guardar, log));
    ASSERT_EQ(lector.colRegsRIM->count(), registrosFixture().size());
    // Collections count from 1 and QList from 0, so text(4) and at(3) are the same record.
    EXPECT_EQ(lector.colRegsRIM->text(4), registrosFixture().at(3));
    EXPECT_EQ(lector.colArchivosWMF->count(), 2);
    EXPECT_EQ(leer(lector.colArchivosWMF->collection(QStringLiteral("P2"))->text(QStringLiteral("ARCHIVO"))),
              leer(ges.strBiblioteca + QStringLiteral("/APP347/V2010/HOJA2.WMF")));
}

TEST(GestorDocumentos, PackageMembersAreDecodedAndMovedIntoPlace)
{
    kvtest::TempDir dir;
    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    const QString carpeta = dir.file(QStringLiteral("APP347/V2010"));
    QDir().mkpath(carpeta);
    // This file is neither Base64 nor part of the package. It must come out unchanged, which shows
    // that only unzipped members are decoded.
    escribir(carpeta + QStringLiteral("/DOCS.TXT"), "plain text already here");
    const QString zip = dir.file(QStringLiteral("APP347_V2010.ZEB"));
    // The explicit length 3 is needed because the bytes begin with a zero; built from the literal
    // alone, the array would be empty.
    crearZip(zip, {{"PAGS.TXT", enB64("ID;DES\r\nP1;Hoja\r\n")}, {"HOJA1.WMF", enB64(QByteArray("\x00\x01\x02", 3))}});

    kv::CollectionPtr errores = kv::Collection::create();
    ASSERT_TRUE(ges.booDescomprimirCarpeta(zip, carpeta, errores)) << textoLog(errores).toStdString();
    EXPECT_EQ(leer(carpeta + QStringLiteral("/PAGS.TXT")), QByteArray("ID;DES\r\nP1;Hoja\r\n"));
    EXPECT_EQ(leer(carpeta + QStringLiteral("/HOJA1.WMF")), QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(leer(carpeta + QStringLiteral("/DOCS.TXT")), QByteArray("plain text already here"));

    // A member that is not Base64 fails before anything is moved into the folder.
    giix::EstablecerLogHabilitado(true);
    // The valid member comes first. If files were moved as soon as each was decoded, CPOS.TXT
    // would already be in the folder when FXML.TXT fails.
    crearZip(zip, {{"CPOS.TXT", enB64("ok")}, {"FXML.TXT", "no es base64 !!"}});
    errores = kv::Collection::create();
    EXPECT_FALSE(ges.booDescomprimirCarpeta(zip, carpeta, errores));
    // The log switch is a free function and not part of ges, so it is turned off again for the
    // tests that follow.
    giix::EstablecerLogHabilitado(false);
    EXPECT_TRUE(textoLog(errores).contains(QStringLiteral("Error al decodificar B64")));
    EXPECT_TRUE(textoLog(errores).contains(QStringLiteral("Error al decodificar archivos.")));
    EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/CPOS.TXT")));
    EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/FXML.TXT")));
}

TEST(GestorDocumentos, HostileArchivesWriteNothingOutsideTheirFolder)
{
    kvtest::TempDir dir;
    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    const QString carpeta = dir.file(QStringLiteral("LIB/APP/V1"));
    QDir().mkpath(carpeta);
    // The target lies three levels down so that climbing out of it still ends inside the temporary
    // folder. From LIB/APP/V1, "../x" gives LIB/APP/x, and "sub/../../x" gives the same once the
    // first ".." cancels sub.
    const QByteArray fuera = QDir::cleanPath(dir.file(QStringLiteral("LIB/APP/x"))).toUtf8();
    // The first archive pairs an ordinary member with a bad one. The folder must stay empty, so
    // ok.txt may not be written either.
    const QList<QList<std::pair<QByteArray, QByteArray>>> casos = {
        {{"ok.txt", enB64("1")}, {"../x", enB64("escapado")}},
        {{"/tmp/kv-viewer-abs-x", enB64("absoluto")}},
        {{"sub/../../x", enB64("escapado")}},
    };
    for (const auto& miembros : casos) {
        const QString zip = dir.file(QStringLiteral("hostil.zip"));
        crearZip(zip, miembros);
        kv::CollectionPtr errores = kv::Collection::create();
        EXPECT_FALSE(ges.booDescomprimirCarpeta(zip, carpeta, errores));
        EXPECT_FALSE(QFile::exists(QString::fromUtf8(fuera)));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/kv-viewer-abs-x")));
        EXPECT_TRUE(QDir(carpeta).isEmpty());
        // The single-file unzip refuses them too.
        EXPECT_FALSE(ges.booDescomprimir(zip, dir.file(QStringLiteral("uno")), errores));
        EXPECT_FALSE(QFile::exists(QString::fromUtf8(fuera)));
    }
}

TEST(GestorDocumentos, UnzipAnswersWhatTheServiceAnswers)
{
    // This local service notes the operation and parameters it receives and returns the answer the
    // test chose. It adds nothing to the error collection, so a message found there comes from the
    // manager.
    struct Servicio : giix::IServicios {
        bool respuesta = false;
        QString operacion;
        kv::CollectionPtr parametros;
        bool booEjecutarServicio(const QString& s, const QString& op, const kv::CollectionPtr& p,
                                 kv::CollectionPtr&) override
        {
            EXPECT_EQ(s, QStringLiteral("ZIP"));
            operacion = op;
            parametros = p;
            return respuesta;
        }
    };
    giix::EstablecerLogHabilitado(true);
    auto servicio = std::make_shared<Servicio>();
    giix::clsGesDocZEL ges;
    ges.objInterfaz = servicio;
    for (bool r : {false, true}) {
        servicio->respuesta = r;
        kv::CollectionPtr errores = kv::Collection::create();
        EXPECT_EQ(ges.booDescomprimir(QStringLiteral("a.zel"), QStringLiteral("b.txt"), errores), r);
        EXPECT_EQ(errores->count(), 0);
        EXPECT_EQ(servicio->operacion, QStringLiteral("DESCOMPRIMIR"));
        EXPECT_EQ(servicio->parametros->keyAt(1), QStringLiteral("FIC_ZIP"));
        EXPECT_EQ(servicio->parametros->text(QStringLiteral("FICHERO")), QStringLiteral("b.txt"));
    }
    servicio->respuesta = false;
    kv::CollectionPtr errores = kv::Collection::create();
    EXPECT_FALSE(ges.booDescomprimirCarpeta(QStringLiteral("a.zeb"), QStringLiteral("/nada"), errores));
    // Unlike the single-file call, the folder variant reports the refusal itself. Comparing the
    // whole log text also proves that it is one line and nothing more.
    EXPECT_EQ(textoLog(errores), QStringLiteral("[ERR]:[booDescomprimirCarpeta]:Error al descomprimir los archivos.\n"));
    giix::EstablecerLogHabilitado(false);
}
