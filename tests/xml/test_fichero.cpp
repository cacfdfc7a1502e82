// The XML filing file, its printed-forms block and the online-filing envelope: golden files,
// limit codes, the envelope's temporary name, its zip and its keyed mark.
#include "XmlFixture.h"
#include "XmlTestSupport.h"

#include "CopiaSobre.h"
#include "clsZelMD5.h"

#include <cstring>
#include <algorithm>
#include <thread>
#include <set>
#include <mutex>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <optional>
#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using gxml::clsGestor_XML;
using xmltest::valores;

namespace {

// A tables collection with an empty table OPS.
kv::CollectionPtr sinOperaciones()
{
    auto t = kv::Collection::create();
    t->add(kv::Collection::create(), QStringLiteral("OPS"));
    return t;
}

kv::CollectionPtr textos(std::initializer_list<const char*> items)
{
    auto col = kv::Collection::create();
    for (const char* t : items)
        col->add(QString::fromUtf8(t));
    return col;
}

// Writes the filing file `salida` (unzipped, `declaraciones` declared) of what `g` was given, and
// gives its bytes with the boxes its writing showed; the boxes are cleared for the next file.
std::pair<QByteArray, QStringList> ficheroYCajas(clsGestor_XML& g, const QString& salida, std::int32_t declaraciones)
{
    EXPECT_TRUE(g.booGenerarFichero(salida, valores({{1, "2010"}}), false, declaraciones, QStringLiteral("1"),
                                    QStringLiteral("2"), QStringLiteral("0"), false));
    const QStringList cajas = kvtest::boxLines();
    kvtest::boxes().clear();
    return {kvtest::readAll(salida), cajas};
}

// The names and contents of the entries of a zip archive, read with libzip.
QList<std::pair<QString, QByteArray>> entradasZip(const QString& ruta)
{
    QList<std::pair<QString, QByteArray>> out;
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &err);
    if (!za)
        return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, i, 0, &st);
        QByteArray datos(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(za, i, 0);
        zip_fread(f, datos.data(), st.size);
        zip_fclose(f);
        out.append({QString::fromUtf8(st.name), datos});
    }
    zip_close(za);
    return out;
}

// The stored (compressed) bytes of the first entry of a zip archive.
QByteArray comprimidoZip(const QString& ruta)
{
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &err);
    if (!za)
        return {};
    QByteArray datos;
    zip_stat_t st;
    if (zip_stat_index(za, 0, 0, &st) == 0) {
        datos.resize(static_cast<qsizetype>(st.comp_size));
        zip_file_t* f = zip_fopen_index(za, 0, ZIP_FL_COMPRESSED);
        if (f) {
            if (zip_fread(f, datos.data(), st.comp_size) != static_cast<zip_int64_t>(st.comp_size))
                datos.clear();
            zip_fclose(f);
        }
    }
    zip_close(za);
    return datos;
}

class Fichero : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Temp, temporal.path());
        gestor = std::make_unique<clsGestor_XML>();
        gestor->ahora = [] { return QDateTime(QDate(2011, 1, 20), QTime(9, 5, 7)); };
        gestor->strZELNET = dir.file(QStringLiteral("ZELNET.TXT"));
        db = xmltest::baseFormato(dir, {
            {"R0", 1, "MODELO", "", "347"},
            {"R0", 2, "EJERCICIO", "1"},
            {"R0", 3, "FCREAC"},
            {"R0", 4, "VERSION"},
            {"RI", 10, "NIF", "1"},
            {"RI", 11, "NOMBRE", "2"},
            {"RP", 20, "NIF", "1", "", "S", "S"},
            {"RP", 21, "TOTAL", "3", "", "", "S"},
            {"RP", 22, "CLAVE", "5", "", "", "S", "OPS"},
            {"RP", 23, "IMPORTE", "6", "", "S", "", "OPS", "", "00"},
            {"RC", 30, "HASH"},
            {"RC", 31, "FCREAC"},
            {"RC", 32, "PROGRAMA", "", "TERCIO"},
        });
        ASSERT_TRUE(gestor->booCargarFormato(db, QStringLiteral("FORMATO")));
    }
    void TearDown() override
    {
        gestor.reset();
        platform::setFolder(platform::Folder::Temp, QString());
    }

    // Declaration 1 (the submitter's) without a print-record file, declaration 2 with one whose
    // pages are in groups 1 and 2.
    void dosDeclaraciones()
    {
        auto ops = kv::Collection::create();
        ops->add(valores({{5, "A"}, {6, "1500,25"}}));
        ops->add(valores({{5, "B"}, {6, "300"}}));
        auto tablas = kv::Collection::create();
        tablas->add(ops, QStringLiteral("OPS"));
        gestor->AddDeclaracion(valores({{1, "A48001234"}, {2, "EMPRESA & CIA"}, {3, "0"}}), sinOperaciones(),
                               textos({"1347A48001234", "2347A48001234GARCIA & HIJOS SL"}), true, QString());
        gestor->AddDeclaracion(valores({{1, "12345678Z"}, {2, "PEÑA"}, {3, "1800,25"}}), tablas,
                               textos({"1347 12345678Z", "", "2347 B"}), false, impresos());
    }

    // A print-record file with pages in groups 1 and 2.
    QString impresos(const char* nombre = "decl2.doc")
    {
        return dir.write(QString::fromLatin1(nombre),
                         cp1252::encode(QStringLiteral("DOC: MODELO='347' HOJAS='2'\r\n"
                                                       "PAG: NUM_CAMPOS='1' GRUPO='1'\r\n"
                                                       "CAM: PX='10' PY='20' VALOR='PEÑA'\r\n"
                                                       "PAG: NUM_CAMPOS='1' GRUPO='2'\r\n"
                                                       "CAM: PX='10' PY='20' VALOR='1800,25'\r\n")));
    }

    // The filing file inside an envelope: the bytes between the control section and the closing
    // empty line.
    static QByteArray interior(const QByteArray& envio)
    {
        const qsizetype inicio = envio.indexOf("</RC>\r\n") + 7;
        const qsizetype fin = envio.lastIndexOf("\r\n</ENVIO>\r\n");
        return envio.mid(inicio, fin - inicio);
    }
    static QString hash(const QByteArray& envio)
    {
        const qsizetype i = envio.indexOf("<HASH>") + 6;
        return QString::fromLatin1(envio.mid(i, envio.indexOf("</HASH>") - i));
    }

    kvtest::TempDir dir;
    kvtest::TempDir temporal;
    dao::DatabasePtr db;
    std::unique_ptr<clsGestor_XML> gestor;
};

TEST_F(Fichero, FilingFileAndEnvelopeMatchGoldenAndTheMarkChecks)
{
    dosDeclaraciones();
    const QString salida = dir.file(QStringLiteral("B.347"));
    ASSERT_TRUE(gestor->booGenerarFichero(salida, valores({{1, "2010"}}), false, 2, QStringLiteral("1"),
                                          QStringLiteral("2"), QStringLiteral("0"), false));
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxes().last().text.toStdString();
    EXPECT_EQ(gestor->strCodigoError, QString());

    const QByteArray envio = kvtest::readAll(salida);
    EXPECT_EQ(envio, xmltest::dorado(QStringLiteral("envio.xml")));
    EXPECT_EQ(interior(envio), xmltest::dorado(QStringLiteral("fichero.xml")));
    EXPECT_EQ(kvtest::readAll(gestor->strZELNET), envio);
    // No line end after the closing IMPRESOS line: the envelope's empty line ends it.
    EXPECT_TRUE(envio.endsWith("</IMPRESOS>\r\n</ENVIO>\r\n"));

    // The HASH is the keyed mark of the filing file: sealing it by hand checks.
    const QString marca = hash(envio);
    EXPECT_EQ(marca.size(), 32);
    EXPECT_EQ(marca, marca.toUpper());
    const QString sellado =
        dir.write(QStringLiteral("sellado.xml"), interior(envio) + "Z" + marca.toLatin1() + "\r\n");
    giix::clsZelMD5 md5;
    EXPECT_TRUE(md5.booDecodificarFichero(sellado));

    // The print-record files are gone, and nothing is left in the temporary folder once released.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("decl2.doc"))));
    gestor.reset();
    EXPECT_TRUE(QDir(temporal.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

namespace {

// A data table whose values are read in place, from several threads at once.
class TablaConcurrente : public gxml::ITablaRegistros {
public:
    // Each record's value of counter 5 and, unless null, of counter 6.
    std::vector<std::pair<QString, std::optional<QString>>> registros;
    int count() const override { return static_cast<int>(registros.size()); }
    bool booValor(int i, std::int32_t c, QStringView& valor) const override
    {
        QString sinUso;
        return booValorConcurrente(i, c, valor, sinUso);
    }
    bool booLecturaConcurrente() const override { return true; }
    bool booValorConcurrente(int i, std::int32_t c, QStringView& valor, QString&) const override
    {
        const auto& r = registros.at(static_cast<std::size_t>(i - 1));
        if (c == 5)
            valor = r.first;
        else if (c == 6 && r.second)
            valor = *r.second;
        else
            return false;
        return true;
    }
};

} // namespace

// A large table written on several threads gives the bytes (and the boxes) it gives on one: values
// to escape, empty and outside the code page, record numbers in the element names of both
// patterns, a table after it; a value not found among them, and it is written on one thread again.
TEST_F(Fichero, ALargeTableWrittenOnSeveralThreadsIsTheSameAsOnOne)
{
    const auto tabla = std::make_shared<TablaConcurrente>();
    for (int i = 0; i < 5000; ++i)
        tabla->registros.push_back({i % 7 == 0 ? QString() : QStringLiteral("C%1 & <%2> Ñ €").arg(i).arg(i % 13),
            QString::number(i * 3) + QStringLiteral(",25")});
    const auto generar = [&](std::int32_t desde, const char* nombre) {
        clsGestor_XML g;
        g.ahora = gestor->ahora;
        g.strZELNET = dir.file(QStringLiteral("ZELNET_%1.TXT").arg(QString::fromLatin1(nombre)));
        g.lngRegistrosEnParalelo = desde;
        g.lngMaxTamano = 100000000;
        EXPECT_TRUE(g.booCargarFormato(db, QStringLiteral("FORMATO")));
        auto tablas = kv::Collection::create();
        tablas->add(tabla, QStringLiteral("OPS"));
        g.AddDeclaracion(valores({{1, "12345678Z"}, {2, "PEÑA"}, {3, "1800,25"}}), tablas, textos({"1347 12345678Z"}),
                         false, QString(), 3);
        return ficheroYCajas(g, dir.file(QString::fromLatin1(nombre)), 1);
    };
    const auto [uno, cajasUno] = generar(std::numeric_limits<std::int32_t>::max(), "uno.347");
    const auto [varios, cajasVarios] = generar(100, "varios.347");
    ASSERT_GT(uno.size(), 500000);
    EXPECT_EQ(varios, uno);
    EXPECT_TRUE(cajasUno.isEmpty());
    EXPECT_TRUE(uno.contains("C8 & <8>"));

    tabla->registros[3210].second.reset();
    const auto [falta, cajasFalta] = generar(std::numeric_limits<std::int32_t>::max(), "falta.347");
    const auto [faltaVarios, cajasFaltaVarios] = generar(100, "faltavarios.347");
    EXPECT_EQ(faltaVarios, falta);
    EXPECT_EQ(cajasFaltaVarios, cajasFalta);
    EXPECT_EQ(cajasFalta.size(), 1);
}

namespace {

// Whether a table of a run was read on a thread other than the test's. Threads are a matter of
// the scheduler: a loaded machine can let the test's thread take every declaration before another
// thread starts. When the run is to be read on several threads, the test's thread, at its first
// table, waits (a few seconds at most) for another thread to have read one.
struct LecturasAparte {
    const std::thread::id principal = std::this_thread::get_id();
    bool esperar = false;
    std::mutex m;
    std::condition_variable cv;
    bool otroHilo = false;

    void anotar()
    {
        std::unique_lock l(m);
        if (std::this_thread::get_id() != principal) {
            otroHilo = true;
            cv.notify_all();
        } else if (esperar) {
            cv.wait_for(l, std::chrono::seconds(5), [this] { return otroHilo; });
            esperar = false;
        }
    }
};

// A table read in place that notes the threads that read it.
class TablaAnotada : public TablaConcurrente {
public:
    explicit TablaAnotada(std::shared_ptr<LecturasAparte> lecturas) : m_lecturas(std::move(lecturas)) {}
    bool booValorConcurrente(int i, std::int32_t c, QStringView& valor, QString& retenido) const override
    {
        {
            const std::lock_guard l(m_m);
            m_hilos.insert(std::this_thread::get_id());
        }
        m_lecturas->anotar();
        return TablaConcurrente::booValorConcurrente(i, c, valor, retenido);
    }
    bool leidaAparte() const
    {
        const std::lock_guard l(m_m);
        return std::any_of(m_hilos.begin(), m_hilos.end(), [](std::thread::id h) { return h != std::this_thread::get_id(); });
    }

private:
    const std::shared_ptr<LecturasAparte> m_lecturas;
    mutable std::mutex m_m;
    mutable std::set<std::thread::id> m_hilos;
};

} // namespace

// Declarations added together, their sections written on several threads, give the file and the
// boxes that adding them one by one gives: values to escape, empty and outside the code page,
// tables read in place and value collections; a value not found in one of them (its box is shown
// once, and it and those after it are written in the open); a table shared by two declarations
// and a filer section that writes the clock, both written in the open only.
TEST_F(Fichero, DeclarationsAddedTogetherAreTheSameAsOneByOne)
{
    struct Caso {
        const char* nombre;
        int falta;       // the declaration with a value not found (-1: none)
        bool compartida; // declarations 3 and 4 share their table
        bool reloj;      // the filer section writes FCREAC
        bool enHilos;    // whether the tables are expected to be read on other threads
    };
    const Caso casos[] = {
        {"varied", -1, false, false, true},
        {"a value not found", 5, false, false, true},
        {"a table shared", -1, true, false, false},
        {"the clock", -1, false, true, false},
    };
    const auto dbReloj = xmltest::baseFormato(dir, {
        {"R0", 1, "MODELO", "", "347"},
        {"RI", 10, "NIF", "1"},
        {"RP", 20, "NIF", "1", "", "S", "S"},
        {"RP", 21, "FCREAC"},
        {"RP", 22, "CLAVE", "5", "", "", "S", "OPS"},
        {"RP", 23, "IMPORTE", "6", "", "S", "", "OPS", "", "00"},
        {"RC", 30, "HASH"},
    }, QStringLiteral("reloj.db"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::shared_ptr<TablaAnotada>> anotadas;
        auto lecturas = std::make_shared<LecturasAparte>();
        // Twelve filers, tables read in place (even ones) or value collections (odd ones).
        const auto declaraciones = [&] {
            anotadas.clear();
            std::vector<clsGestor_XML::NuevaDeclaracion> v;
            for (int d = 0; d < 12; ++d) {
                auto tablas = kv::Collection::create();
                if (d % 2 == 0 || (c.compartida && d == 4)) {
                    auto tabla = c.compartida && d == 4 ? anotadas.back() : std::make_shared<TablaAnotada>(lecturas);
                    if (!(c.compartida && d == 4))
                        for (int i = 0; i < 40; ++i)
                            tabla->registros.push_back(
                                {i % 9 == 0 ? QString() : QStringLiteral("C%1 & <%2> Ñ €").arg(d).arg(i),
                                 d == c.falta && i == 17 ? std::nullopt
                                                         : std::optional<QString>(QString::number(d * 100 + i))});
                    anotadas.push_back(tabla);
                    tablas->add(tabla, QStringLiteral("OPS"));
                } else {
                    auto ops = kv::Collection::create();
                    for (int i = 0; i < 3; ++i)
                        ops->add(d == c.falta && i == 1
                                     ? valores({{5, "sin importe"}})
                                     : valores({{5, "O&P"}, {6, QByteArray::number(d * 10 + i).constData()}}));
                    tablas->add(ops, QStringLiteral("OPS"));
                }
                const QByteArray nif = QByteArray::number(10000000 + d) + "Z";
                v.push_back({valores({{1, nif.constData()}, {2, d % 3 ? "PEÑA & CIA" : "€ <SA>"}, {3, "1,5"}}), tablas,
                             textos({"1347 X", "2347 Y"}), false, QString(), 1 + d});
            }
            return v;
        };
        const auto generar = [&](bool juntas, const char* nombre) {
            clsGestor_XML g;
            g.ahora = gestor->ahora;
            g.strZELNET = dir.file(QStringLiteral("ZELNET_%1.TXT").arg(QString::fromLatin1(nombre)));
            g.lngDeclaracionesEnParalelo = 2;
            g.lngMaxTamano = 100000000;
            EXPECT_TRUE(g.booCargarFormato(c.reloj ? dbReloj : db, QStringLiteral("FORMATO")));
            g.AddDeclaracion(valores({{1, "A48001234"}, {2, "EMPRESA"}, {3, "0"}}), sinOperaciones(),
                             textos({"0347A48001234"}), true, QString());
            const auto nuevas = declaraciones();
            lecturas->esperar = juntas && c.enHilos;
            if (juntas)
                g.AddDeclaraciones(nuevas);
            else
                for (const auto& d : nuevas)
                    g.AddDeclaracion(d.datos, d.tablas, d.pdf, d.presentador, d.coordenadas, d.comienzo);
            return ficheroYCajas(g, dir.file(QString::fromLatin1(nombre)), 13);
        };
        const auto [uno, cajasUno] = generar(false, "uno.347");
        const auto [juntas, cajasJuntas] = generar(true, "juntas.347");
        ASSERT_TRUE(uno.contains("<DECLAR NAME='13'>"));
        EXPECT_EQ(juntas, uno);
        EXPECT_EQ(cajasJuntas, cajasUno);
        EXPECT_EQ(cajasUno.size(), c.falta >= 0 ? 1 : 0) << cajasUno.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(std::any_of(anotadas.begin(), anotadas.end(), [](const auto& t) { return t->leidaAparte(); }),
                  c.enHilos);
    }
}

// The declarations become part of the filing file's buffer when a file is made; declarations
// added after it, or another file made, still take every declaration added before: a gestor that
// made a file, then took one more declaration, makes the same file as one given both at once.
TEST_F(Fichero, DeclarationsAddedAfterAFileJoinThoseBefore)
{
    const auto primera = [&](clsGestor_XML& g) {
        g.AddDeclaracion(valores({{1, "A48001234"}, {2, "EMPRESA & CIA"}, {3, "0"}}), sinOperaciones(),
                         textos({"1347A48001234", "2347A48001234GARCIA & HIJOS SL"}), true, QString());
    };
    const auto segunda = [&](clsGestor_XML& g) {
        g.AddDeclaracion(valores({{1, "12345678Z"}, {2, "PEÑA"}, {3, "1800,25"}}), sinOperaciones(),
                         textos({"1347 12345678Z", "", "2347 B"}), false, QString());
    };
    const auto generar = [&](clsGestor_XML& g, const char* nombre, std::int32_t n) {
        const QString salida = dir.file(QString::fromLatin1(nombre));
        EXPECT_TRUE(g.booGenerarFichero(salida, valores({{1, "2010"}}), false, n, QStringLiteral("1"),
                                        QStringLiteral("2"), QStringLiteral("0"), false));
        return kvtest::readAll(salida);
    };
    primera(*gestor);
    const QByteArray sola = generar(*gestor, "A1.347", 1);
    ASSERT_TRUE(sola.contains("A48001234"));
    segunda(*gestor);
    const QByteArray despues = generar(*gestor, "A2.347", 1);

    clsGestor_XML ambas;
    ambas.ahora = gestor->ahora;
    ambas.strZELNET = dir.file(QStringLiteral("ZELNET2.TXT"));
    ASSERT_TRUE(ambas.booCargarFormato(db, QStringLiteral("FORMATO")));
    primera(ambas);
    segunda(ambas);
    const QByteArray juntas = generar(ambas, "B.347", 2);
    EXPECT_EQ(despues, juntas);
    EXPECT_TRUE(juntas.contains("A48001234") && juntas.contains("12345678Z"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The mark is digested on the filing file while its records are written, a piece at a time (the
// records are several pieces long): with records that fill their room as estimated and with
// records of markup that outgrow it (five bytes a character, the buffer grows meanwhile), the HASH
// is the keyed mark of the whole filing file.
TEST_F(Fichero, TheMarkBegunWhileTheRecordsAreWrittenIsTheWholeFilesMark)
{
    for (const char* relleno : {"X", "&", "<>"}) {
        SCOPED_TRACE(relleno);
        gestor = std::make_unique<clsGestor_XML>();
        gestor->ahora = [] { return QDateTime(QDate(2011, 1, 20), QTime(9, 5, 7)); };
        gestor->strZELNET = dir.file(QStringLiteral("ZELNET.TXT"));
        gestor->lngMaxTamano = 100000000;
        ASSERT_TRUE(gestor->booCargarFormato(db, QStringLiteral("FORMATO")));
        auto registros = kv::Collection::create();
        for (int i = 0; i < 3000; ++i)
            registros->add(QStringLiteral("2347%1").arg(i, 6, 10, QLatin1Char('0'))
                           + QString::fromLatin1(relleno).repeated(300 / int(std::strlen(relleno))));
        gestor->AddDeclaracion(valores({{1, "12345678Z"}, {2, "PEÑA & CIA"}, {3, "1"}}), sinOperaciones(), registros,
                               false, QString());
        const QString salida = dir.file(QStringLiteral("M.347"));
        ASSERT_TRUE(gestor->booGenerarFichero(salida, valores({{1, "2010"}}), false, 1, QStringLiteral("1"),
                                              QStringLiteral("2"), QStringLiteral("0"), false));
        const QByteArray envio = kvtest::readAll(salida);
        ASSERT_GT(envio.size(), 900000);
        const QString sellado =
            dir.write(QStringLiteral("sellado.xml"), interior(envio) + "Z" + hash(envio).toLatin1() + "\r\n");
        giix::clsZelMD5 md5;
        EXPECT_TRUE(md5.booDecodificarFichero(sellado));
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
}

TEST_F(Fichero, ZippedEnvelopeHoldsOneMemberEqualToThePlainCopy)
{
    struct Caso {
        const char* salida;
        const char* miembro;
    };
    const Caso casos[] = {{"B.347", "B_347.tmp"}, {"X", "X_.tmp"}, {"sub.dir/Envio.Net.ZIP", "Envio.Net_ZIP.tmp"}};
    const QString filing = dir.write(QStringLiteral("filing.xml"), "<R0>\r\n</R0>\r\n");
    QDir(dir.path()).mkdir(QStringLiteral("sub.dir"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.salida);
        const QString salida = dir.file(QString::fromLatin1(c.salida));
        ASSERT_TRUE(gestor->booCrearFicNet(filing, salida));
        const auto entradas = entradasZip(salida);
        ASSERT_EQ(entradas.size(), 1);
        EXPECT_EQ(entradas.first().first, QString::fromLatin1(c.miembro));
        EXPECT_EQ(entradas.first().second, kvtest::readAll(gestor->strZELNET));
        // Without a printed-forms block the file ends with CR LF: an empty line before /ENVIO.
        EXPECT_TRUE(entradas.first().second.endsWith("</R0>\r\n\r\n</ENVIO>\r\n"));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(QDir(temporal.path()).entryList({QStringLiteral("ZELNET-*")}, QDir::Dirs).isEmpty());
}

TEST_F(Fichero, OutputLargerThanTheLimitIsE2)
{
    const QString filing = dir.write(QStringLiteral("filing.xml"), "<R0>\r\n</R0>\r\n");
    const QString salida = dir.file(QStringLiteral("B.347"));
    ASSERT_TRUE(gestor->booCrearFicNet(filing, salida, false));
    const qint64 tamano = QFileInfo(salida).size();

    gestor->lngMaxTamano = static_cast<std::int32_t>(tamano);
    EXPECT_TRUE(gestor->booCrearFicNet(filing, salida, false));
    EXPECT_EQ(QFileInfo(salida).size(), tamano);
    EXPECT_EQ(gestor->strCodigoError, QString());

    QFile::remove(gestor->strZELNET);
    gestor->lngMaxTamano = static_cast<std::int32_t>(tamano - 1);
    EXPECT_FALSE(gestor->booCrearFicNet(filing, salida, false));
    EXPECT_EQ(gestor->strCodigoError, QStringLiteral("E2"));
    EXPECT_FALSE(QFile::exists(salida));
    EXPECT_EQ(QFileInfo(gestor->strZELNET).size(), tamano);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // No filing file to mark: the box, no envelope, the code unchanged.
    gestor->strCodigoError.clear();
    EXPECT_FALSE(gestor->booCrearFicNet(dir.file(QStringLiteral("no_existe.xml")), salida, false));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al generar el MD5"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbCritical);
    EXPECT_FALSE(QFile::exists(salida));
    EXPECT_EQ(gestor->strCodigoError, QString());
}

TEST_F(Fichero, TooManyDeclarationsIsE1AndWritesNothing)
{
    gestor->lngMaxDeclaraciones = 2;
    for (int i = 0; i < 3; ++i)
        gestor->AddDeclaracion(valores({{1, "12345678Z"}}), sinOperaciones(), textos({"R"}), false, QString());
    const QString salida = dir.file(QStringLiteral("B.347"));
    EXPECT_FALSE(gestor->booGenerarFichero(salida, valores({}), false, 3, QStringLiteral("1"), QStringLiteral("0"),
                                           QStringLiteral("0")));
    EXPECT_EQ(gestor->strCodigoError, QStringLiteral("E1"));
    EXPECT_FALSE(QFile::exists(salida));
    EXPECT_FALSE(QFile::exists(gestor->strZELNET));
    EXPECT_FALSE(QFile::exists(gestor->strFicheroDeclaraciones()));
}

TEST_F(Fichero, DeclarationCountMismatchLeavesOutThePrintedFormsAndIsE3)
{
    gestor->booDesarrollo = true;
    gestor->AddDeclaracion(valores({{1, "12345678Z"}}), sinOperaciones(), textos({}), false, QString());
    const QString salida = dir.file(QStringLiteral("B.347"));
    EXPECT_FALSE(gestor->booGenerarFichero(salida, valores({}), false, 2, QStringLiteral("1"), QStringLiteral("0"),
                                           QStringLiteral("0"), false));
    EXPECT_EQ(gestor->strCodigoError, QStringLiteral("E3"));
    const QByteArray envio = kvtest::readAll(salida);
    EXPECT_FALSE(envio.contains("IMPRESOS"));
    // A declaration without records still has its REG lines.
    EXPECT_TRUE(envio.contains("<DATOS>\r\n<REG NAME='1'>\r\n</REG>\r\n</DATOS>\r\n\r\n</ENVIO>\r\n"));

    // With the number matching and no print-record file, an empty IMPRESOS block.
    gestor->strCodigoError.clear();
    clsGestor_XML otro;
    otro.booDesarrollo = true;
    otro.strZELNET = gestor->strZELNET;
    ASSERT_TRUE(otro.booCargarFormato(db, QStringLiteral("FORMATO")));
    otro.AddDeclaracion(valores({}), sinOperaciones(), textos({}), false, QStringLiteral("  "));
    EXPECT_TRUE(otro.booGenerarFichero(salida, valores({}), false, 1, QStringLiteral("1"), QStringLiteral("0"),
                                       QStringLiteral("0"), false));
    EXPECT_TRUE(kvtest::readAll(salida).endsWith("</DATOS>\r\n<IMPRESOS>\r\n</IMPRESOS>\r\n</ENVIO>\r\n"));
}

TEST_F(Fichero, StoredValueCollections)
{
    EXPECT_EQ(gestor->colObtenerMAC_RP(true, 1), nullptr);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se ha agregado ningún MAC_RP al objeto"));
    EXPECT_EQ(kvtest::boxes().last().style, 0);

    gestor->booDesarrollo = true;
    const auto presentador = valores({{1, "P"}});
    const auto d1 = valores({{1, "D1"}});
    const auto d2 = valores({{1, "D2"}});
    gestor->AddDeclaracion(d1, sinOperaciones(), textos({}), false, QString());
    gestor->AddDeclaracion(presentador, sinOperaciones(), textos({}), true, QString());
    gestor->AddDeclaracion(d2, sinOperaciones(), textos({}), false, QString());
    EXPECT_EQ(gestor->colObtenerMAC_RP(true, 7), presentador);
    EXPECT_EQ(gestor->colObtenerMAC_RP(false, 1), d1);
    EXPECT_EQ(gestor->colObtenerMAC_RP(false, 2), d2);
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(gestor->colObtenerMAC_RP(false, 0), nullptr);
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("No se encuentra el MAC_RC número 0. (Número de MAC_RP cargados= 2 )."));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
}

// ---- Printed-forms block ----

class Impresos : public Fichero {
protected:
    // The block lines of one print-record file (its text given with "|" for CR LF).
    QByteArray bloque(const char* contenido, std::int64_t indice, bool unoPorPagina, bool esperado = true)
    {
        const QString ruta = dir.write(QStringLiteral("impresos.doc"),
                                       cp1252::encode(QString::fromUtf8(contenido).replace(QLatin1Char('|'), QStringLiteral("\r\n"))));
        const QString salida = dir.file(QStringLiteral("bloque.xml"));
        QFile::remove(salida);
        QFile f;
        clsGestor_XML::AbrirFichero(salida, f);
        EXPECT_EQ(gestor->booAgregarInfoImpresos(f, ruta, indice, unoPorPagina), esperado);
        clsGestor_XML::CerrarFichero(f);
        return QFile::exists(salida) ? kvtest::readAll(salida) : QByteArray();
    }
};

TEST_F(Impresos, GroupsOfPages)
{
    struct Caso {
        const char* nombre;
        const char* fichero;
        std::int64_t indice;
        bool unoPorPagina;
        const char* esperado;
    };
    const Caso casos[] = {
        {"one group", "DOC: D|PAG: GRUPO='1'|CAM: A|PAG: GRUPO='1'|CAM: B|", 1, false,
         "<REG NAME='1'>|<SUBREG ORDEN='1'>DOC: D</SUBREG>|<SUBREG ORDEN='2'>PAG: GRUPO='1'</SUBREG>|"
         "<SUBREG ORDEN='3'>CAM: A</SUBREG>|<SUBREG ORDEN='4'>PAG: GRUPO='1'</SUBREG>|"
         "<SUBREG ORDEN='5'>CAM: B</SUBREG>|</REG>|"},
        {"two groups of the second declaration", "DOC: D|PAG: GRUPO='1'|CAM: A|PAG: GRUPO='2'|CAM: B|", 2, false,
         "<REG NAME='2'>|<SUBREG ORDEN='1'>DOC: D</SUBREG>|<SUBREG ORDEN='2'>PAG: GRUPO='1'</SUBREG>|"
         "<SUBREG ORDEN='3'>CAM: A</SUBREG>|</REG>|<REG NAME='3'>|<SUBREG ORDEN='1'>DOC: D</SUBREG>|"
         "<SUBREG ORDEN='2'>PAG: GRUPO='2'</SUBREG>|<SUBREG ORDEN='3'>CAM: B</SUBREG>|</REG>|"},
        {"groups compare trimmed without case", "DOC: D|PAG: GRUPO=' a '|PAG: GRUPO=\"A\"|", 1, false,
         "<REG NAME='1'>|<SUBREG ORDEN='1'>DOC: D</SUBREG>|<SUBREG ORDEN='2'>PAG: GRUPO=' a '</SUBREG>|"
         "<SUBREG ORDEN='3'>PAG: GRUPO=\"A\"</SUBREG>|</REG>|"},
        {"one group per page", "PAG: GRUPO='1'|PAG: GRUPO='1'|PAG: GRUPO='1'|", 4, true,
         "<REG NAME='1'>|<SUBREG ORDEN='1'></SUBREG>|<SUBREG ORDEN='2'>PAG: GRUPO='1'</SUBREG>|</REG>|"
         "<REG NAME='2'>|<SUBREG ORDEN='1'></SUBREG>|<SUBREG ORDEN='2'>PAG: GRUPO='1'</SUBREG>|</REG>|"
         "<REG NAME='3'>|<SUBREG ORDEN='1'></SUBREG>|<SUBREG ORDEN='2'>PAG: GRUPO='1'</SUBREG>|</REG>|"},
        {"records before the first page", "CAM: X|DOC: D|PAG: GRUPO='G'|", 1, false,
         "<SUBREG ORDEN='1'>CAM: X</SUBREG>|<REG NAME='1'>|<SUBREG ORDEN='1'>DOC: D</SUBREG>|"
         "<SUBREG ORDEN='2'>PAG: GRUPO='G'</SUBREG>|</REG>|"},
        {"only a DOC line", "DOC: D|", 1, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(bloque(c.fichero, c.indice, c.unoPorPagina),
                  QByteArray(c.esperado).replace('|', "\r\n"));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(gestor->strCodigoError, QString());
}

TEST_F(Impresos, FilesThatCannotBeGrouped)
{
    // Empty: no lines, E3.
    EXPECT_EQ(bloque("", 1, false, false), QByteArray());
    EXPECT_EQ(gestor->strCodigoError, QStringLiteral("E3"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A line without a type ends the run; the open group is closed.
    EXPECT_EQ(bloque("DOC: D|PAG: GRUPO='1'|:SIN TIPO|CAM: A|", 1, false, false),
              QByteArray("<REG NAME='1'>|<SUBREG ORDEN='1'>DOC: D</SUBREG>|<SUBREG ORDEN='2'>PAG: GRUPO='1'</SUBREG>|"
                         "</REG>|")
                  .replace('|', "\r\n"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al descomponer el registro ':SIN TIPO'."));

    // A missing file.
    QFile f;
    clsGestor_XML::AbrirFichero(dir.file(QStringLiteral("b.xml")), f);
    EXPECT_FALSE(gestor->booAgregarInfoImpresos(f, dir.file(QStringLiteral("nada.doc")), 1, false));
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(
        QStringLiteral("Error al agregar la generación de información de los impresos al fichero XML: No se encuentra '")));
}

} // namespace

// A large envelope is zipped in blocks on several cores: the member is still the plain copy byte
// for byte, deflated. An archive that cannot be written gives the same boxes and result whether
// the envelope is small or large.
TEST_F(Fichero, ALargeEnvelopeZipsToThePlainCopyAndFailsAsASmallOne)
{
    gestor->intNivelCompresion = 6;
    gestor->lngMaxTamano = 100000000;
    QByteArray grande;
    for (int i = 0; grande.size() < 5 * 1024 * 1024; ++i)
        grande += "<REG NAME='" + QByteArray::number(i % 997) + "'>B" + QByteArray::number(i * 7919) + "</REG>\r\n";
    QList<std::pair<bool, QStringList>> fallos;
    for (const QByteArray& cuerpo : {QByteArray("<R0>\r\n</R0>\r\n"), "<R0>\r\n" + grande + "</R0>\r\n"}) {
        SCOPED_TRACE(cuerpo.size());
        const QString filing = dir.write(QStringLiteral("filing.xml"), cuerpo);
        const QString salida = dir.file(QStringLiteral("B.347"));
        ASSERT_TRUE(gestor->booCrearFicNet(filing, salida));
        const auto entradas = entradasZip(salida);
        ASSERT_EQ(entradas.size(), 1);
        EXPECT_EQ(entradas.first().first, QStringLiteral("B_347.tmp"));
        EXPECT_TRUE(entradas.first().second == kvtest::readAll(gestor->strZELNET));
        EXPECT_TRUE(entradas.first().second.contains(cuerpo));
        EXPECT_LT(QFileInfo(salida).size(), cuerpo.size() / 4 + 1000);
        EXPECT_EQ(kvtest::boxes().count(), 0);

        const bool ok = gestor->booCrearFicNet(filing, dir.file(QStringLiteral("no_hay/B.347")));
        QStringList cajas;
        for (const auto& b : kvtest::boxes().boxes())
            cajas << b.text + QLatin1Char('|') + QString::number(b.style);
        fallos.append({ok, cajas});
        kvtest::boxes().clear();
    }
    EXPECT_FALSE(fallos.first().first);
    EXPECT_TRUE(fallos.first().second.join(QLatin1Char(';')).contains(QStringLiteral("Error al comprimir fichero")));
    EXPECT_EQ(fallos.first(), fallos.last());
}

namespace {

// The permission bits of a file; -1 when it is missing.
int permisos(const QString& ruta)
{
    struct stat st;
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

// The plain copy of a zipped envelope is written, and a large one's deflate begun, ahead, while
// the filing file is made: whatever the size, the printed-forms block, a head that turns out
// longer than the room kept for it (a clock in year 10000) or a copy that cannot be written, the
// copy, the zip member and its deflate stream are those the envelope made afterwards from the
// same filing file gives, byte for byte, with the same permissions; an earlier copy is replaced.
TEST_F(Fichero, ThePlainCopyWrittenAheadIsTheEnvelopeMadeAfterwards)
{
    struct Caso {
        const char* nombre;
        int registros;     // records of 300 characters in one declaration; 0: two declarations
        int anno;          // the clock's year
        const char* copia; // the copy's path under the folder
        bool escapados = false; // the second half of the records all "&", written as they are
    };
    const Caso casos[] = {
        {"small, printed forms", 0, 2011, "ZELNET.TXT"},
        {"several blocks", 3000, 2011, "ZELNET.TXT"},
        {"zipped in blocks", 16000, 2011, "ZELNET.TXT"},
        {"zipped in blocks, records of \"&\"", 16000, 2011, "ZELNET.TXT", true},
        {"longer head, printed forms", 0, 10000, "ZELNET.TXT"},
        {"longer head, zipped in blocks", 16000, 10000, "ZELNET.TXT"},
        {"missing folder", 3000, 2011, "no_hay/ZELNET.TXT"},
        {"copy is a folder", 3000, 2011, "carpeta"},
    };
    QDir(dir.path()).mkdir(QStringLiteral("carpeta"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto reloj = [anno = c.anno] { return QDateTime(QDate(anno, 1, 20), QTime(9, 5, 7)); };
        gestor = std::make_unique<clsGestor_XML>();
        gestor->ahora = reloj;
        gestor->intNivelCompresion = 6;
        gestor->lngMaxTamano = 100000000;
        gestor->strZELNET = dir.file(QString::fromLatin1(c.copia));
        ASSERT_TRUE(gestor->booCargarFormato(db, QStringLiteral("FORMATO")));
        int declaraciones = 1;
        if (c.registros == 0) {
            dosDeclaraciones();
            declaraciones = 2;
        } else {
            auto registros = kv::Collection::create();
            for (int i = 0; i < c.registros; ++i)
                registros->add(QStringLiteral("2347%1 ").arg(i, 6, 10, QLatin1Char('0'))
                               + (c.escapados && 2 * i >= c.registros
                                      ? QString(293, QLatin1Char('&'))
                                      : QString::number(i * 7919).repeated(300 / 6).left(293)));
            gestor->AddDeclaracion(valores({{1, "12345678Z"}, {2, "PEÑA & CIA"}, {3, "1"}}), sinOperaciones(),
                                   registros, false, QString());
        }
        // An earlier copy, of other bytes and permissions.
        if (!QFileInfo(gestor->strZELNET).isDir() && QFileInfo(gestor->strZELNET).dir().exists()) {
            dir.write(QString::fromLatin1(c.copia), "anterior");
            QFile::setPermissions(gestor->strZELNET, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }

        const QString salida = dir.file(QStringLiteral("B.347"));
        ASSERT_TRUE(gestor->booGenerarFichero(salida, valores({{1, "2010"}}), false, declaraciones,
                                              QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")));
        EXPECT_EQ(kvtest::boxes().count(), 0);
        const auto entradas = entradasZip(salida);
        ASSERT_EQ(entradas.size(), 1);
        const QByteArray envio = entradas.first().second;
        const bool hayCopia = QFileInfo(gestor->strZELNET).isFile();
        const QByteArray copia = hayCopia ? kvtest::readAll(gestor->strZELNET) : QByteArray();
        const int modo = permisos(gestor->strZELNET);

        // The envelope made afterwards from the same filing file, its copy beside the first.
        const QString filing = dir.write(QStringLiteral("filing.xml"), interior(envio));
        auto despues = std::make_unique<clsGestor_XML>();
        despues->ahora = reloj;
        despues->intNivelCompresion = 6;
        despues->lngMaxTamano = 100000000;
        ASSERT_TRUE(despues->booCargarFormato(db, QStringLiteral("FORMATO")));
        despues->strZELNET = gestor->strZELNET + QStringLiteral(".despues");
        if (QFileInfo(gestor->strZELNET).isDir()) {
            QFile::remove(despues->strZELNET);
            QDir(dir.path()).mkdir(QString::fromLatin1(c.copia) + QStringLiteral(".despues"));
        } else if (QFileInfo(despues->strZELNET).dir().exists()) {
            dir.write(QString::fromLatin1(c.copia) + QStringLiteral(".despues"), "anterior");
            QFile::setPermissions(despues->strZELNET, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        const QString salida2 = dir.file(QStringLiteral("C.347"));
        ASSERT_TRUE(despues->booCrearFicNet(filing, salida2));
        const auto entradas2 = entradasZip(salida2);
        ASSERT_EQ(entradas2.size(), 1);
        EXPECT_TRUE(entradas2.first().second == envio);
        // The member's deflate stream too: blocks deflated ahead are those deflated afterwards.
        EXPECT_TRUE(comprimidoZip(salida2) == comprimidoZip(salida));
        EXPECT_EQ(QFileInfo(despues->strZELNET).isFile(), hayCopia);
        if (hayCopia) {
            EXPECT_TRUE(kvtest::readAll(despues->strZELNET) == copia);
            EXPECT_TRUE(copia == envio);
            EXPECT_EQ(modo, permisos(despues->strZELNET));
        }
        EXPECT_EQ(QFileInfo(gestor->strZELNET).isDir(), QString::fromLatin1(c.copia) == QLatin1String("carpeta"));
        EXPECT_GT(envio.size(), c.registros * 300);
        EXPECT_EQ(envio.contains(' ' + QByteArray(293, '&') + "</SUBREG>\r\n"), c.escapados);
        EXPECT_EQ(envio.contains("<FCREAC>100000120</FCREAC>"), c.anno == 10000);
        EXPECT_EQ(kvtest::boxes().count(), 0);
        gestor.reset();
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// The copy written ahead, on its own: the filing file's bytes in pieces at their place (a large
// piece in pieces of its own), then the rest, the tail and the head; a head of another length or a folder that takes no file leaves the
// earlier copy as it was.
TEST(CopiaSobre, WrittenAtTheirPlaceAndPutInPlaceOnlyWhenTheHeadFits)
{
    kvtest::TempDir dir;
    const QByteArray cabeza("<ENVIO>\r\n<RC>\r\n"), cola("\r\n</ENVIO>\r\n");
    QByteArray fichero;
    for (int i = 0; fichero.size() < 300000; ++i)
        fichero += "<SUBREG ORDEN='" + QByteArray::number(i) + "'>2347</SUBREG>\r\n";
    const QString destino = dir.file(QStringLiteral("ZELNET.TXT"));
    for (const qsizetype trozo : {qsizetype(1), qsizetype(4097), qsizetype(1) << 18, fichero.size()}) {
        SCOPED_TRACE(trozo);
        dir.write(QStringLiteral("ZELNET.TXT"), "anterior");
        gxml::CopiaSobre copia(destino, cabeza.size(), fichero.size() / 2);
        ASSERT_TRUE(copia.valida());
        for (qsizetype hasta = 0; hasta < fichero.size() * 2 / 3; hasta += trozo)
            copia.escribir(fichero.constData(), hasta);
        EXPECT_EQ(kvtest::readAll(destino), QByteArray("anterior"));
        ASSERT_TRUE(copia.booTerminar(cabeza, fichero, cola));
        EXPECT_TRUE(kvtest::readAll(destino) == cabeza + fichero + cola);
    }
    {
        // Bytes handed over many megabytes at once are written in pieces, each at its place.
        QByteArray grande;
        while (grande.size() < (qsizetype(9) << 20))
            grande += fichero;
        dir.write(QStringLiteral("ZELNET.TXT"), "anterior");
        gxml::CopiaSobre copia(destino, cabeza.size(), grande.size());
        ASSERT_TRUE(copia.valida());
        copia.escribir(grande.constData(), grande.size() - 12345);
        ASSERT_TRUE(copia.booTerminar(cabeza, grande, cola));
        EXPECT_TRUE(kvtest::readAll(destino) == cabeza + grande + cola);
    }
    {
        dir.write(QStringLiteral("ZELNET.TXT"), "anterior");
        gxml::CopiaSobre copia(destino, cabeza.size() - 1, fichero.size() * 2);
        ASSERT_TRUE(copia.valida());
        copia.escribir(fichero.constData(), 1000);
        EXPECT_FALSE(copia.booTerminar(cabeza, fichero, cola));
        EXPECT_EQ(kvtest::readAll(destino), QByteArray("anterior"));
    }
    gxml::CopiaSobre sinCarpeta(dir.file(QStringLiteral("no_hay/ZELNET.TXT")), cabeza.size());
    EXPECT_FALSE(sinCarpeta.valida());
    EXPECT_FALSE(sinCarpeta.booTerminar(cabeza, fichero, cola));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("ZELNET.TXT")});
}
