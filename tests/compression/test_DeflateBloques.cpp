// Deflate in blocks on several threads, and the archives that hold it: the stream inflates to the
// data whatever the cut, the threads or the pieces; a large entry is a standard zip entry other
// readers open; a small one keeps the zip library's own bytes.
#include "DeflateBloques.h"
#include "clsCompresorZip.h"

#include "TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

namespace db = gdll::deflate_bloques;
using gdll::clsCompresorZip;

namespace {

constexpr qint64 kBloquePrueba = 64 * 1024;

QByteArray aleatorio(qint64 n, quint32 semilla)
{
    QByteArray b(n, '\0');
    QRandomGenerator gen(semilla);
    for (char& c : b)
        c = static_cast<char>(gen.bounded(256));
    return b;
}

// Text much like an envelope's: records that repeat with varying fields.
QByteArray texto(qint64 n)
{
    QByteArray b;
    b.reserve(n + 200);
    for (int i = 0; b.size() < n; ++i)
        b += "<DECLARADO><NIF>B" + QByteArray::number(10000000 + i * 7919 % 9999999) + "</NIF><IMPORTE>"
             + QByteArray::number(i * 37 % 100000) + "," + QByteArray::number(i % 100) + "</IMPORTE></DECLARADO>\r\n";
    b.truncate(n);
    return b;
}

// The raw deflate stream inflated by zlib on its own; empty with `ok` false when it is no whole
// stream or has bytes after its end.
QByteArray inflar(const QByteArray& raw, bool& ok)
{
    ok = false;
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return {};
    QByteArray out;
    char buf[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    z.avail_in = static_cast<uInt>(raw.size());
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        r = inflate(&z, Z_NO_FLUSH);
        out.append(buf, static_cast<qsizetype>(sizeof buf - z.avail_out));
        if (r == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    ok = r == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return out;
}

quint32 crcDe(const QByteArray& b)
{
    return static_cast<quint32>(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(b.constData()),
                                      static_cast<uInt>(b.size())));
}

// The data cut into pieces at awkward places: an empty piece, one byte, a piece across a block end.
QList<QByteArray> trocear(const QByteArray& d)
{
    QList<QByteArray> p;
    qsizetype at = 0;
    for (const qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(kBloquePrueba - 1), qsizetype(3), qsizetype(0)}) {
        const qsizetype k = std::min(n, d.size() - at);
        p.append(d.mid(at, k));
        at += k;
    }
    p.append(d.mid(at));
    return p;
}

} // namespace

TEST(DeflateBloques, StreamsInflateToTheDataWhateverTheThreadsAndPieces)
{
    const QByteArray azar = aleatorio(5 * kBloquePrueba + 123, 7);
    // 30 KiB of noise, 24 KiB of other noise and the same 24 KiB again: the copy crosses the first
    // block end, so the second block can only be small when it refers back into the block before.
    const QByteArray relleno = aleatorio(30 * 1024, 8), ruido = aleatorio(24 * 1024, 9);
    const struct {
        const char* nombre;
        QByteArray datos;
        qint64 bloque;
    } casos[] = {
        {"empty", {}, kBloquePrueba},
        {"one byte", "x", kBloquePrueba},
        {"exactly one block", texto(kBloquePrueba), kBloquePrueba},
        {"one block and one byte", texto(kBloquePrueba + 1), kBloquePrueba},
        {"many blocks, last one short", texto(11 * kBloquePrueba + 17), kBloquePrueba},
        {"many blocks, exact", texto(8 * kBloquePrueba), kBloquePrueba},
        {"incompressible", azar, kBloquePrueba},
        {"long runs", QByteArray(3 * kBloquePrueba, '\0') + QByteArray(kBloquePrueba + 5, 'A'), kBloquePrueba},
        {"match across a block end", relleno + ruido + ruido, kBloquePrueba},
        {"blocks of the archive's size", texto(3 * db::kBloque + 1000), db::kBloque},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QByteArray primero;
        for (const int hilos : {1, 2, 8}) {
            SCOPED_TRACE(hilos);
            for (const QList<QByteArray>& partes : {QList<QByteArray>{c.datos}, trocear(c.datos)}) {
                const db::Comprimido r = db::comprimir(partes, 6, c.bloque, hilos);
                ASSERT_TRUE(r.ok);
                bool entero = false;
                EXPECT_TRUE(inflar(r.datos, entero) == c.datos);
                EXPECT_TRUE(entero);
                EXPECT_EQ(r.crc, crcDe(c.datos));
                EXPECT_EQ(r.tamano, static_cast<quint64>(c.datos.size()));
                if (primero.isNull())
                    primero = r.datos;
                EXPECT_TRUE(r.datos == primero) << "the same bytes whatever the threads and pieces";
            }
        }
        if (qstrcmp(c.nombre, "match across a block end") == 0) {
            EXPECT_LT(primero.size(), relleno.size() + ruido.size() + 2048) << "the block before primes the next";
        }
    }
    // Random data gains nothing, and the blocks cost next to nothing over one stream.
    EXPECT_LT(db::comprimir({azar}, 6, kBloquePrueba, 4).datos.size(), azar.size() + azar.size() / 100);
}

// Blocks deflated ahead, from the data after a head while it is still being made, handed over in
// runs: the stream then made from the head, the data and a tail is the one made without them,
// byte for byte, whatever the runs, the head's length (block 0 and blocks whose window reaches
// into the head are left), a stream that ends at the end of the data given, or a level that is
// not the one asked for.
TEST(DeflateBloques, BlocksDoneAheadGiveTheSameStream)
{
    const struct {
        const char* nombre;
        QByteArray datos;
        qint64 cabeza;           // bytes before the data
        QByteArray cola;         // bytes after it
        QList<qint64> entregas;  // how much of the data is final at each run; -1: all
        int nivelAdelanto;
        bool algunoHecho;        // whether any block is done ahead
    } casos[] = {
        {"all at once", texto(11 * kBloquePrueba + 17), 121, "\r\n</ENVIO>\r\n", {-1}, 6, true},
        {"uneven runs", texto(11 * kBloquePrueba + 17), 121, "\r\n</ENVIO>\r\n",
         {1000, 70000, 70001, 200000, 3 * kBloquePrueba, -1}, 6, true},
        {"no head", texto(6 * kBloquePrueba), 0, "\r\n", {kBloquePrueba + 1, -1}, 6, true},
        {"head beyond the window", texto(6 * kBloquePrueba), 40000, "\r\n", {-1}, 6, true},
        {"ends where given", texto(6 * kBloquePrueba - 121), 121, {}, {-1}, 6, true},
        {"too little given", texto(6 * kBloquePrueba), 121, "\r\n", {kBloquePrueba}, 6, false},
        {"incompressible", aleatorio(5 * kBloquePrueba + 123, 7), 121, "\r\n", {2 * kBloquePrueba, -1}, 6, true},
        {"other level", texto(6 * kBloquePrueba), 121, "\r\n", {-1}, 1, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QByteArray cabeza = aleatorio(c.cabeza, 3);
        const QList<QByteArray> partes{cabeza, c.datos, c.cola};
        const db::Comprimido solo = db::comprimir(partes, 6, kBloquePrueba, 4);
        ASSERT_TRUE(solo.ok);
        for (const int hilos : {1, 3}) {
            SCOPED_TRACE(hilos);
            db::Adelanto adelanto(c.nivelAdelanto, kBloquePrueba, hilos, c.cabeza);
            for (const qint64 hasta : c.entregas)
                adelanto.avanzar(c.datos.constData(), hasta < 0 ? c.datos.size() : hasta);
            EXPECT_EQ(adelanto.hechos() > 0, c.algunoHecho);
            const db::Comprimido r = db::comprimir(partes, 6, kBloquePrueba, 2, &adelanto);
            ASSERT_TRUE(r.ok);
            EXPECT_TRUE(r.datos == solo.datos);
            EXPECT_EQ(r.crc, solo.crc);
            EXPECT_EQ(r.tamano, solo.tamano);
            bool entero = false;
            EXPECT_TRUE(inflar(r.datos, entero) == cabeza + c.datos + c.cola);
            EXPECT_TRUE(entero);
        }
    }
}

TEST(DeflateBloques, TheCostOfTheBlocksIsWellUnderOnePerCent)
{
    const QByteArray d = texto(6 * db::kBloque) + aleatorio(db::kBloque / 2, 3) + texto(db::kBloque);
    const db::Comprimido r = db::comprimir({d}, 6, db::kBloque, 4);
    ASSERT_TRUE(r.ok);
    QByteArray uno(static_cast<qsizetype>(compressBound(static_cast<uLong>(d.size()))), '\0');
    z_stream z{};
    ASSERT_EQ(deflateInit2(&z, 6, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.constData()));
    z.avail_in = static_cast<uInt>(d.size());
    z.next_out = reinterpret_cast<Bytef*>(uno.data());
    z.avail_out = static_cast<uInt>(uno.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    const double entero = static_cast<double>(z.total_out);
    deflateEnd(&z);
    EXPECT_LT(r.datos.size(), entero * 1.01);
}

TEST(DeflateBloques, ThreadsOnlyForLargeData)
{
    EXPECT_EQ(db::hilosPara(0), 1);
    EXPECT_EQ(db::hilosPara(db::kUmbral - 1), 1);
    EXPECT_GE(db::hilosPara(db::kUmbral), 1);
    EXPECT_LE(db::hilosPara(qint64(1) << 34), 8);
    EXPECT_LE(db::hilosPara(db::kUmbral), db::kUmbral / db::kBloque);
    EXPECT_FALSE(db::comprimir({QByteArray("x")}, 0, kBloquePrueba, 1).ok);
    EXPECT_FALSE(db::comprimir({QByteArray("x")}, 10, kBloquePrueba, 1).ok);
}

namespace {

class ZipGrande : public ::testing::Test {
protected:
    // An archive of one entry from memory at level 6.
    bool comprimir(const QString& nombre, const QList<QByteArray>& partes, const QString& password = {},
                   const QString& ruta = {})
    {
        clsCompresorZip z;
        z.intNivelCompresion = 6;
        z.strPassword = password;
        z.AddDatos(nombre, partes);
        return z.booComprimir(ruta.isEmpty() ? archivo() : ruta);
    }

    // The entry's stored (still compressed) bytes, its stat, and its local header's flags.
    static QByteArray crudo(const QString& ruta, zip_stat_t& st)
    {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &err);
        EXPECT_NE(za, nullptr);
        if (!za)
            return {};
        zip_stat_init(&st);
        EXPECT_EQ(zip_stat_index(za, 0, 0, &st), 0);
        QByteArray out;
        if (zip_file_t* f = zip_fopen_index(za, 0, ZIP_FL_COMPRESSED)) {
            char buf[65536];
            for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;)
                out.append(buf, static_cast<qsizetype>(n));
            zip_fclose(f);
        }
        zip_discard(za);
        return out;
    }

    // The local header of the first entry: version needed, flags, method.
    static QByteArray cabecera(const QString& ruta) { return kvtest::readAll(ruta).mid(4, 6); }

    // Python's zipfile on the archive (with the password, as the archive encodes it): every entry
    // tested, then the first one's name, method, size, CRC and MD5 of its content; "" when Python
    // is not there.
    static QString python(const QString& ruta, const QString& password = {})
    {
        const QString py = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (py.isEmpty())
            return {};
        QProcess p;
        p.start(py, {QStringLiteral("-c"),
                     QStringLiteral("import sys, zipfile, hashlib\n"
                                    "z = zipfile.ZipFile(sys.argv[1])\n"
                                    "if sys.argv[2]: z.setpassword(sys.argv[2].encode('cp1252'))\n"
                                    "assert z.testzip() is None\n"
                                    "i = z.infolist()[0]\n"
                                    "print(i.filename, i.compress_type, i.file_size, '%08x' % i.CRC, "
                                    "hashlib.md5(z.read(i)).hexdigest())\n"),
                     ruta, password});
        p.waitForFinished(60000);
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed() + QString::fromLatin1(p.readAllStandardError());
    }

    static QString esperado(const QString& nombre, const QByteArray& d)
    {
        return QStringLiteral("%1 8 %2 %3 %4")
            .arg(nombre)
            .arg(d.size())
            .arg(crcDe(d), 8, 16, QLatin1Char('0'))
            .arg(QString::fromLatin1(QCryptographicHash::hash(d, QCryptographicHash::Md5).toHex()));
    }

    // What the zip library alone writes for the same entry: today's bytes.
    QString comoLaBiblioteca(const QString& nombre, const QByteArray& d)
    {
        const QString ruta = m_dir.file(QStringLiteral("libzip.zip"));
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        zip_source_t* src = zip_source_buffer(za, d.constData(), static_cast<zip_uint64_t>(d.size()), 0);
        const zip_int64_t i = zip_file_add(za, nombre.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        EXPECT_EQ(zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 6), 0);
        EXPECT_EQ(zip_close(za), 0);
        return ruta;
    }

    QString archivo() const { return m_dir.file(QStringLiteral("ENVIO.347")); }

    kvtest::TempDir m_dir;
};

} // namespace

// A large entry is deflated in blocks and stored as one deflate stream: other readers open it, its
// sizes and CRC are right, its header says what the zip library's own would, its size is close.
TEST_F(ZipGrande, ALargeEntryIsAStandardDeflatedEntry)
{
    const QString nombre = QStringLiteral("2010A00i10200000_347.tmp");
    const QByteArray cabeza = "<ENVIO>\r\n", cuerpo = texto(db::kUmbral + 3 * db::kBloque + 11), cola = "</ENVIO>\r\n";
    const QByteArray todo = cabeza + cuerpo + cola;
    ASSERT_TRUE(comprimir(nombre, {cabeza, cuerpo, cola}));

    zip_stat_t st;
    const QByteArray raw = crudo(archivo(), st);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    EXPECT_EQ(st.size, static_cast<zip_uint64_t>(todo.size()));
    EXPECT_EQ(st.comp_size, static_cast<zip_uint64_t>(raw.size()));
    EXPECT_EQ(st.crc, crcDe(todo));
    bool entero = false;
    EXPECT_TRUE(inflar(raw, entero) == todo);
    EXPECT_TRUE(entero);
    // The stream is the blocks' stream, whatever the machine's cores.
    EXPECT_TRUE(raw == db::comprimir({todo}, 6, db::kBloque, 1).datos);

    const QString libzip = comoLaBiblioteca(nombre, todo);
    zip_stat_t st2;
    const QByteArray suyo = crudo(libzip, st2);
    EXPECT_EQ(cabecera(archivo()).toHex(), cabecera(libzip).toHex()) << "version needed, flags, method";
    EXPECT_LT(std::abs(static_cast<double>(raw.size()) - suyo.size()), suyo.size() * 0.01);

    if (const QString py = python(archivo()); !py.isEmpty()) {
        EXPECT_EQ(py, esperado(nombre, todo));
    }
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (!unzip.isEmpty()) {
        QProcess p;
        p.start(unzip, {QStringLiteral("-tq"), archivo()});
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    }

    clsCompresorZip u;
    ASSERT_TRUE(u.booDescomprimir(archivo(), m_dir.file(QStringLiteral("fuera"))));
    EXPECT_TRUE(kvtest::readAll(u.strArchivo(1)) == todo);
}

// Below the threshold an entry is deflated by the zip library as before: its stored bytes are the
// library's own.
TEST_F(ZipGrande, SmallEntriesKeepTheZipLibrarysOwnBytes)
{
    const QString nombre = QStringLiteral("B_347.tmp");
    for (const qint64 n : {qint64(0), qint64(1), qint64(200000), db::kUmbral - 1}) {
        SCOPED_TRACE(n);
        const QByteArray d = texto(n);
        ASSERT_TRUE(comprimir(nombre, trocear(d)));
        zip_stat_t a, b;
        const QByteArray nuestro = crudo(archivo(), a), suyo = crudo(comoLaBiblioteca(nombre, d), b);
        EXPECT_TRUE(nuestro == suyo);
        EXPECT_EQ(a.crc, b.crc);
    }

}

// A large entry deflated in blocks is encrypted by the zip library as a small one is: the same
// header, and it opens with its password (here and in Python), and only with it.
TEST_F(ZipGrande, ALargeEntryIsEncryptedAsASmallOne)
{
    const QString password = QStringLiteral("Contraseña1"), nombre = QStringLiteral("B_347.tmp");
    ASSERT_TRUE(comprimir(nombre, {texto(1000)}, password));
    const QByteArray pequena = cabecera(archivo());
    const QByteArray grande = texto(db::kUmbral + 100);
    ASSERT_TRUE(comprimir(nombre, {grande}, password));
    EXPECT_EQ(cabecera(archivo()).toHex(), pequena.toHex());
    clsCompresorZip sin;
    EXPECT_FALSE(sin.booDescomprimir(archivo(), m_dir.file(QStringLiteral("sin"))));
    clsCompresorZip con;
    con.strPassword = password;
    ASSERT_TRUE(con.booDescomprimir(archivo(), m_dir.file(QStringLiteral("con"))));
    EXPECT_TRUE(kvtest::readAll(con.strArchivo(1)) == grande);
    if (const QString py = python(archivo(), password); !py.isEmpty()) {
        EXPECT_EQ(py, esperado(nombre, grande));
    }
}

// An archive that cannot be written fails as before and leaves nothing behind.
TEST_F(ZipGrande, ALargeEntryThatCannotBeWrittenFails)
{
    const QByteArray d = texto(db::kUmbral + 1);
    EXPECT_FALSE(comprimir(QStringLiteral("a.tmp"), {d}, {}, m_dir.file(QStringLiteral("no/existe/ENVIO.347"))));
    EXPECT_FALSE(QFile::exists(m_dir.file(QStringLiteral("no"))));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
