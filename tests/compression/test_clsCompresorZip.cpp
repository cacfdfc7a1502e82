// Zip archives: flat entries, passwords, replacement, and archives that try to write elsewhere.
#include "clsCompresorZip.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using gdll::clsCompresorZip;

namespace {

// Hidden and system entries are listed so that a leftover temporary file or a dangling link cannot
// go unnoticed. A folder that does not exist also gives an empty list, so an empty result does not
// prove that the folder was created.
QStringList listingZip(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The name is kept as raw bytes and goes into the archive as given, which lets a test use names
// with "..", drive letters or outer spaces.
struct Entry {
    QByteArray name;
    QByteArray data;
    // When set, the entry is marked as a symbolic link and `data` is the path it points to.
    bool link = false;
};

// Writes an archive with exactly the given entry names, as an outside tool could.
QString craft(const kvtest::TempDir& dir, const QString& file, const QList<Entry>& entries)
{
    const QString path = dir.file(file);
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(za, nullptr);
    for (const Entry& e : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it no earlier
        // than zip_close. The entries must therefore outlive that call, as the list passed by
        // reference does.
        zip_source_t* src = zip_source_buffer(za, e.data.constData(), static_cast<zip_uint64_t>(e.data.size()), 0);
        // Without the overwrite flag libzip refuses a name that is already in the archive, so
        // tests about clashing names use names that differ in folder, case or spaces.
        const zip_int64_t i = zip_file_add(za, e.name.constData(), src, 0);
        EXPECT_GE(i, 0);
        // For Unix entries the file mode sits in the upper 16 bits of the external attributes:
        // S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000.
        if (e.link)
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    EXPECT_EQ(zip_close(za), 0);
    return path;
}

// Sources live in one temporary folder, the archive and the extraction folder in another. `dest`
// is a subfolder that SetUp does not create, so anything written one level above it lands in
// `m_out`, where a test can look for it.
class ZipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QByteArray big(300000, '\0');
        QRandomGenerator gen(12);
        for (char& c : big)
            c = static_cast<char>(gen.bounded(256));
        // The order matters: tests take `m_files[0]` to be Modelo347.txt and match extracted file
        // i with `m_files[i - 1]`. The three cover data that shrinks, data that does not, and no
        // data.
        m_files = {
            m_src.write(QStringLiteral("Modelo347.txt"), QByteArray("Declarante;B12345678\r\n").repeated(500)),
            m_src.write(QStringLiteral("random.bin"), big),
            m_src.write(QStringLiteral("empty.dat"), QByteArray()),
        };
    }

    QString archive() const { return m_out.file(QStringLiteral("out.zip")); }
    QString dest() const { return m_out.file(QStringLiteral("dest")); }

    bool zip(const QString& password)
    {
        clsCompresorZip z;
        z.strPassword = password;
        for (const QString& f : m_files)
            z.AddFile(f);
        const bool ok = z.booComprimir(archive());
        // Writing the archive empties the list of files, whatever the result, so an object can be
        // used again without carrying over earlier names.
        EXPECT_EQ(z.colFiles()->count(), 0);
        return ok;
    }

    kvtest::TempDir m_src;
    kvtest::TempDir m_out;
    QStringList m_files;
};

} // namespace

TEST_F(ZipTest, FilesComeBackByteIdenticalUnderTheirOwnNames)
{
    for (const QString& password : {QString(), QStringLiteral("Contraseña1")}) {
        SCOPED_TRACE(password.toStdString());
        // The second round must start without the first round's files; otherwise the count of
        // three could be met by leftovers.
        QDir(dest()).removeRecursively();
        ASSERT_TRUE(zip(password));
        clsCompresorZip u;
        u.strPassword = password;
        ASSERT_TRUE(u.booDescomprimir(archive(), dest()));
        ASSERT_EQ(u.colFiles()->count(), 3);
        // Entry names keep their case and lose their folders.
        EXPECT_EQ(u.colFiles()->text(1), QStringLiteral("Modelo347.txt"));
        for (int i = 1; i <= 3; ++i) {
            const QString out = u.strArchivo(i);
            EXPECT_EQ(out, dest() + QLatin1Char('/') + QFileInfo(m_files[i - 1]).fileName());
            EXPECT_TRUE(kvtest::readAll(out) == kvtest::readAll(m_files[i - 1]));
        }
        // Positions run from 1 to the count. Both neighbours of that range, 0 and 4, give an empty
        // string instead of failing.
        EXPECT_EQ(u.strArchivo(0), QString());
        EXPECT_EQ(u.strArchivo(4), QString());
        EXPECT_EQ(listingZip(dest()).size(), 3);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ZipTest, APasswordIsNeededAndAWrongOneLeavesTheFolderEmpty)
{
    ASSERT_TRUE(zip(QStringLiteral("secreto")));
    // The three wrong passwords are none at all, another word, and the right word in capitals,
    // which shows that letter case counts.
    for (const QString& wrong : {QString(), QStringLiteral("otro"), QStringLiteral("SECRETO")}) {
        SCOPED_TRACE(wrong.toStdString());
        clsCompresorZip u;
        u.strPassword = wrong;
        EXPECT_FALSE(u.booDescomprimir(archive(), dest()));
        EXPECT_EQ(u.colFiles()->count(), 0);
        EXPECT_EQ(u.strArchivo(1), QString());
        EXPECT_TRUE(listingZip(dest()).isEmpty());
    }
}

TEST_F(ZipTest, AnExistingArchiveIsReplaced)
{
    // The old archive is a valid one with a different entry. Adding to it instead of replacing it
    // would give four files and bring old.txt back.
    QFile::copy(craft(m_out, QStringLiteral("old.zip"), {{"old.txt", "old"}}), archive());
    ASSERT_TRUE(zip(QString()));
    clsCompresorZip u;
    ASSERT_TRUE(u.booDescomprimir(archive(), dest()));
    EXPECT_EQ(u.colFiles()->count(), 3);
    EXPECT_FALSE(QFileInfo::exists(dest() + QStringLiteral("/old.txt")));
}

TEST_F(ZipTest, AddFileKeepsPathsAsGivenAndTheWriterTrimsThem)
{
    clsCompresorZip z;
    z.AddFile(QStringLiteral("  ") + m_files[0] + QStringLiteral(" "));
    z.AddFile(m_files[0]);
    z.AddFile(QStringLiteral("   "));
    // The list holds the three strings untouched, blank one included. Trimming happens on writing:
    // the first two become the same path and are stored once, the blank is passed over, and one
    // entry remains.
    ASSERT_EQ(z.colFiles()->count(), 3);
    EXPECT_EQ(z.colFiles()->text(1), QStringLiteral("  ") + m_files[0] + QStringLiteral(" "));
    ASSERT_TRUE(z.booComprimir(archive()));
    clsCompresorZip u;
    ASSERT_TRUE(u.booDescomprimir(archive(), dest()));
    EXPECT_EQ(u.colFiles()->count(), 1);
    EXPECT_EQ(u.colFiles()->text(1), QStringLiteral("Modelo347.txt"));
}

TEST_F(ZipTest, AMissingFileOrNoFileWritesNoArchive)
{
    // The sound file comes first, so an archive written file by file would already hold something
    // when the missing one is reached. The test demands that no such partial archive stays on
    // disk.
    clsCompresorZip z;
    z.AddFile(m_files[0]);
    z.AddFile(m_src.file(QStringLiteral("missing.txt")));
    EXPECT_FALSE(z.booComprimir(archive()));
    EXPECT_FALSE(QFileInfo::exists(archive()));
    EXPECT_FALSE(clsCompresorZip().booComprimir(archive()));
    EXPECT_FALSE(QFileInfo::exists(archive()));
}

TEST_F(ZipTest, FoldersInEntryNamesAreDroppedAndFolderEntriesPassedOver)
{
    const QString a = craft(m_out, QStringLiteral("a.zip"), {{"sub/", ""}, {"sub/inner.txt", "inner"}, {"top.txt", "top"}});
    clsCompresorZip u;
    ASSERT_TRUE(u.booDescomprimir(a, dest()));
    // The folder entry "sub/" takes no position in the list, so inner.txt is number 1 although it
    // is the second entry of the archive.
    ASSERT_EQ(u.colFiles()->count(), 2);
    EXPECT_EQ(u.strArchivo(1), dest() + QStringLiteral("/inner.txt"));
    EXPECT_EQ(kvtest::readAll(u.strArchivo(1)), QByteArray("inner"));
    EXPECT_EQ(listingZip(dest()), QStringList({QStringLiteral("inner.txt"), QStringLiteral("top.txt")}));
}

TEST_F(ZipTest, ArchivesThatReachOutsideTheFolderWriteNothing)
{
    // A sound entry precedes the refused one in each case: had names been checked one at a time
    // while writing, good.txt would be left in the folder. Seen from `dest`, both "../x" and
    // "a/../../x" lead to `x` in `m_out`, which is looked for at the end of the loop.
    const struct {
        const char* name;
        QList<Entry> entries;
    } cases[] = {
        {"parent step", {{"good.txt", "g"}, {"../x", "evil"}}},
        {"inner parent step", {{"good.txt", "g"}, {"a/../../x", "evil"}}},
        {"absolute", {{"good.txt", "g"}, {"/etc/x", "evil"}}},
        {"backslash parent", {{"good.txt", "g"}, {"..\\x", "evil"}}},
        {"drive", {{"good.txt", "g"}, {"C:x", "evil"}}},
        {"dot dot", {{"good.txt", "g"}, {"..", "evil"}}},
        {"dot", {{"good.txt", "g"}, {"sub/.", "evil"}}},
        {"link", {{"good.txt", "g"}, {"ln", "/etc/passwd", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString a = craft(m_out, QStringLiteral("evil.zip"), c.entries);
        clsCompresorZip u;
        EXPECT_FALSE(u.booDescomprimir(a, dest()));
        EXPECT_EQ(u.colFiles()->count(), 0);
        EXPECT_TRUE(listingZip(dest()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(m_out.file(QStringLiteral("x"))));
    }
}

// The record is 22 bytes: its 4-byte signature and 18 zero bytes, which state no entries, a
// directory of no length and no comment.
TEST_F(ZipTest, AnArchiveWithoutEntriesIsASuccessWithNothingToName)
{
    // End-of-central-directory record alone.
    const QString a = m_out.write(QStringLiteral("empty.zip"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    clsCompresorZip u;
    ASSERT_TRUE(u.booDescomprimir(a, dest()));
    EXPECT_EQ(u.colFiles()->count(), 0);
    EXPECT_EQ(u.strArchivo(1), QString());
}

TEST_F(ZipTest, AForeignFileIsNoArchive)
{
    const QString a = m_out.write(QStringLiteral("not.zip"), "plain text, no archive");
    clsCompresorZip u;
    EXPECT_FALSE(u.booDescomprimir(a, dest()));
    EXPECT_FALSE(u.booDescomprimir(m_out.file(QStringLiteral("missing.zip")), dest()));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ZipTest, ANulInAnEntryNameRefusesTheArchive)
{
    const QString a = craft(m_out, QStringLiteral("nul.zip"), {{"good.txt", "g"}, {"abXcd.txt", "evil"}});
    // libzip takes names as C strings, so a NUL cannot be passed to it and is patched in
    // afterwards. The replacement has the same five bytes in length, which keeps the stored
    // lengths and offsets valid, and it changes the name in both the local header and the
    // directory. The explicit 5 is needed because the literal would otherwise end at the NUL.
    QByteArray bytes = kvtest::readAll(a);
    bytes.replace(QByteArray("abXcd"), QByteArray("ab\0cd", 5));
    m_out.write(QStringLiteral("nul.zip"), bytes);
    clsCompresorZip u;
    EXPECT_FALSE(u.booDescomprimir(a, dest()));
    EXPECT_TRUE(listingZip(dest()).isEmpty());
}

// An entry from memory holds its pieces one after the other, under its own name and dated now,
// after the listed files; with a password and a level as file entries are.
TEST_F(ZipTest, EntriesFromMemoryFollowTheFiles)
{
    // `cola` is left empty on purpose: an empty piece between two others must add nothing to the
    // entry.
    const QByteArray cabeza("<ENVIO>\r\n"), cuerpo = QByteArray("<R0>\r\n</R0>\r\n").repeated(1000), cola;
    for (const QString& password : {QString(), QStringLiteral("Contraseña1")}) {
        SCOPED_TRACE(password.toStdString());
        QDir(dest()).removeRecursively();
        clsCompresorZip z;
        z.strPassword = password;
        z.intNivelCompresion = 6;
        z.AddFile(m_files[0]);
        z.AddDatos(QStringLiteral("B_347.tmp"), {cabeza, cuerpo, cola, QByteArray("</ENVIO>\r\n")});
        const qint64 antes = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(z.booComprimir(archive()));

        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(archive()).constData(), ZIP_RDONLY, &err);
        ASSERT_NE(za, nullptr);
        ASSERT_EQ(zip_get_num_entries(za, 0), 2);
        zip_stat_t st;
        // libzip counts entries from 0, so index 1 is the entry from memory; the same entry is
        // `strArchivo(2)` further down.
        ASSERT_EQ(zip_stat_index(za, 1, 0, &st), 0);
        EXPECT_STREQ(st.name, "B_347.tmp");
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        // Zip dates have a two-second grain.
        EXPECT_GE(static_cast<qint64>(st.mtime), antes - 2);
        EXPECT_LE(static_cast<qint64>(st.mtime), QDateTime::currentSecsSinceEpoch() + 2);
        // `st.name` points into memory owned by the archive, so the checks on it come before the
        // close.
        zip_close(za);

        clsCompresorZip u;
        u.strPassword = password;
        ASSERT_TRUE(u.booDescomprimir(archive(), dest()));
        ASSERT_EQ(u.colFiles()->count(), 2);
        EXPECT_EQ(u.colFiles()->text(1), QStringLiteral("Modelo347.txt"));
        EXPECT_EQ(kvtest::readAll(u.strArchivo(2)), cabeza + cuerpo + "</ENVIO>\r\n");

        // The next archive takes no entry of this one.
        z.AddFile(m_files[1]);
        ASSERT_TRUE(z.booComprimir(archive()));
        ASSERT_TRUE(u.booDescomprimir(archive(), m_out.file(QStringLiteral("otra"))));
        EXPECT_EQ(u.colFiles()->count(), 1);
    }
    // Memory alone makes an archive too.
    clsCompresorZip solo;
    // With an empty list of pieces the entry has no content, yet it counts as something to store
    // and the archive is written.
    solo.AddDatos(QStringLiteral("vacio.txt"), {});
    EXPECT_TRUE(solo.booComprimir(archive()));
}

// A link already in the target folder under an entry's name is replaced by the entry; the file it
// points to is never written.
TEST_F(ZipTest, ExtractionNeverWritesThroughALinkInTheFolder)
{
    const QString fuera = m_out.write(QStringLiteral("fuera.txt"), "intacto");
    const QString a = craft(m_out, QStringLiteral("enlace.zip"), {{"Modelo347.txt", "miembro"}});
    // The folder has to exist beforehand, because the link must be in place when the extraction
    // begins.
    QDir().mkpath(dest());
    const QString enlace = dest() + QStringLiteral("/Modelo347.txt");
    ASSERT_TRUE(QFile::link(fuera, enlace));
    clsCompresorZip u;
    ASSERT_TRUE(u.booDescomprimir(a, dest()));
    EXPECT_EQ(kvtest::readAll(fuera), QByteArray("intacto"));
    EXPECT_FALSE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(kvtest::readAll(enlace), QByteArray("miembro"));
    EXPECT_EQ(listingZip(dest()), QStringList{QStringLiteral("Modelo347.txt")});
}

// Two entries that would land on one file refuse the archive: none is written and the reason
// names the archive and the name.
TEST_F(ZipTest, EntriesThatWouldLandOnOneFileRefuseTheArchive)
{
    // `repetido` is the name the message must quote: that of the later entry, trimmed but with its
    // case kept. For "DOCS.TXT" followed by "docs.txt" it is "docs.txt".
    const struct {
        const char* nombre;
        QList<Entry> entradas;
        const char* repetido;
    } casos[] = {
        {"same base name in two folders", {{"a/DOCS.TXT", "uno"}, {"b/DOCS.TXT", "dos"}}, "DOCS.TXT"},
        {"names differing in letter case", {{"DOCS.TXT", "uno"}, {"docs.txt", "dos"}}, "docs.txt"},
        // Written trimmed, " x.txt" would replace "x.txt".
        {"names differing in spaces around them", {{"x.txt", "uno"}, {" x.txt ", "dos"}}, "x.txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QDir(dest()).removeRecursively();
        const QString a = craft(m_out, QStringLiteral("doble.zip"), c.entradas);
        clsCompresorZip u;
        EXPECT_FALSE(u.booDescomprimir(a, dest()));
        // Both values go in through one arg() call, so a "%2" that happened to be in the path
        // would not be taken for a placeholder.
        EXPECT_EQ(u.strError(), QStringLiteral("El archivo '%1' contiene más de un fichero con el nombre '%2'.")
                                    .arg(a, QString::fromLatin1(c.repetido)));
        EXPECT_TRUE(listingZip(dest()).isEmpty());
    }
}

// A damaged entry (its compressed bytes overwritten, or the archive cut inside it) fails the
// extraction and leaves nothing; every entry handle is closed on the way out (checked by the
// sanitizer build).
TEST_F(ZipTest, ADamagedEntryFailsAndLeavesNothing)
{
    // The text is long so that its compressed form reaches well past the bytes damaged below,
    // which end 400 bytes after the entry's data begins.
    QByteArray texto;
    for (int i = 0; i < 4000; ++i)
        texto += "Declarado " + QByteArray::number(i) + ";B12345678;IMPORTE\r\n";
    const QString sano = craft(m_out, QStringLiteral("sano.zip"), {{"a.txt", texto}, {"b.txt", texto}});
    const QByteArray bytes = kvtest::readAll(sano);
    // A local header has 30 fixed bytes before the name. For the first entry, at offset 0, that
    // gives 0 + 30 + 5 = 35, and the loop below inverts bytes 135 to 434. Inverting guarantees
    // that each of them changes.
    const qsizetype datos = bytes.indexOf(QByteArray("PK\x03\x04", 4)) + 30 + 5; // after the name "a.txt"
    QByteArray roto = bytes;
    for (qsizetype i = datos + 100; i < datos + 400; ++i)
        roto[i] = static_cast<char>(0xFF ^ roto[i]);
    // The directory claims the first entry is encrypted by a method of its own (flag bits 0 and
    // 6): opened with a password, libzip leaked what it had built for that entry.
    QByteArray cifrado = bytes;
    // In a directory record the flags follow the signature (4 bytes) and two version fields (2
    // each), hence offset 8. 0x41 sets bits 0 and 6 in the low byte. The first match is the record
    // of a.txt.
    const qsizetype directorio = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    cifrado[directorio + 8] = static_cast<char>(cifrado[directorio + 8] | 0x41);
    // The cut case loses the directory as well, since a zip keeps it at the end of the file.
    const struct {
        const char* nombre;
        QByteArray contenido;
        const char* clave;
    } casos[] = {
        {"compressed bytes overwritten", roto, ""},
        {"cut inside the first entry", bytes.left(datos + 200), ""},
        {"an encryption of unknown method, with a password", cifrado, "clave"},
        {"an encryption of unknown method, without one", cifrado, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QDir(dest()).removeRecursively();
        const QString a = m_out.write(QStringLiteral("roto.zip"), c.contenido);
        clsCompresorZip u;
        u.strPassword = QString::fromLatin1(c.clave);
        EXPECT_FALSE(u.booDescomprimir(a, dest()));
        EXPECT_TRUE(listingZip(dest()).isEmpty());
    }
}

// Names are checked as they will be written: a blank one refuses the archive before anything is
// written, and a failure while the files take their names puts the folder back as it was, the
// files that entries had replaced included.
TEST_F(ZipTest, AFailureLeavesTheFolderAsItWas)
{
    // The first two cases fail on a name; the third has acceptable names and fails while they are
    // being put in place. Its entry "sub" meets a folder that is not empty, after a.txt has
    // already taken the place of the old file.
    const struct {
        const char* nombre;
        QList<Entry> entradas;
    } casos[] = {
        {"a blank name", {{"a.txt", "nuevo a"}, {"b.txt", "nuevo b"}, {" ", "blanco"}}},
        {"a dot name once trimmed", {{"a.txt", "nuevo a"}, {" . ", "punto"}}},
        // The last entry cannot take its name (a folder holds it): the first two had theirs.
        {"the last name held by a folder", {{"a.txt", "nuevo a"}, {"b.txt", "nuevo b"}, {"sub", "fichero"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QDir(dest()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dest() + QStringLiteral("/sub")));
        m_out.write(QStringLiteral("dest/a.txt"), "viejo a");
        m_out.write(QStringLiteral("dest/sub/dentro.txt"), "dentro");
        const QString a = craft(m_out, QStringLiteral("fallo.zip"), c.entradas);
        clsCompresorZip u;
        EXPECT_FALSE(u.booDescomprimir(a, dest()));
        // The exact listing rules out b.txt as well as any temporary or backup file, hidden ones
        // included.
        EXPECT_EQ(listingZip(dest()), (QStringList{QStringLiteral("a.txt"), QStringLiteral("sub")}));
        EXPECT_EQ(kvtest::readAll(dest() + QStringLiteral("/a.txt")), QByteArray("viejo a"));
        EXPECT_EQ(kvtest::readAll(dest() + QStringLiteral("/sub/dentro.txt")), QByteArray("dentro"));
        EXPECT_EQ(u.colFiles()->count(), 0);
    }

    // The same folder takes a sound archive, an old file replaced.
    const QString bueno = craft(m_out, QStringLiteral("bueno.zip"), {{"a.txt", "nuevo a"}, {" b.txt", "nuevo b"}});
    clsCompresorZip u;
    ASSERT_TRUE(u.booDescomprimir(bueno, dest()));
    EXPECT_EQ(listingZip(dest()), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("sub")}));
    EXPECT_EQ(kvtest::readAll(dest() + QStringLiteral("/a.txt")), QByteArray("nuevo a"));
    // The entry " b.txt" is reported under the trimmed name, the one it has on disk, so the path
    // can be opened as returned.
    EXPECT_EQ(u.strArchivo(2), dest() + QStringLiteral("/b.txt"));
    EXPECT_EQ(kvtest::readAll(u.strArchivo(2)), QByteArray("nuevo b"));
}
