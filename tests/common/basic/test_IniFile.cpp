// The INI reader and writer.
#include "FicTestSupport.h"
#include "IniFile.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The fixture is read where it lies and never written: tests that change a file go through
// copiaFixture. Expected values, key order and whole lines below are spelt from its bytes, so an
// edit to the fixture has to be matched in several tests.
QString fixture()
{
    return kvtest::sourceDir() + QStringLiteral("/basic/fixtures/ZEL_windows.ini");
}

// Copies bytes, not text, so the cp1252 letters and the CRLF line ends reach the temporary folder
// unconverted. A second call with the same name replaces the earlier copy, which lets a loop start
// each case from the original content.
QString copiaFixture(const kvtest::TempDir& dir, const QString& name = QStringLiteral("ZEL.INI"))
{
    return dir.write(name, kvtest::readAll(fixture()));
}

// The literals here are UTF-8 while the fixture is cp1252. Both sides have to become QString
// before names such as "MÓDULOS DE IMPRESIÓN" can match.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(IniFile, ReadsAFileWrittenOnWindows)
{
    ASSERT_TRUE(QFileInfo::exists(fixture()));
    const kun::IniFile ini(fixture());
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    // Wherever the fixture holds the key, the default differs from the expected value, so a lookup
    // that wrongly falls back to the default fails. The quoted row shows that blanks are trimmed
    // outside the quotes only: what stood inside them comes back as "  3  ".
    const Case cases[] = {
        {"PROGRAMAS DE AYUDA", "KV09", "", "C:\\Archivos de programa\\ZEL\\MOD_347\\2009\\TERCIO2009.EXE"},
        {"programas de ayuda", "KV08", "", "C:\\ZEL\\2008\\T08.EXE"},  // names without case, trimmed
        {"MÓDULOS DE IMPRESIÓN", "m347", "", "C:\\ZEL\\MODIMP\\KVM34710.EXE"}, // cp1252 names
        {"OPCIONES IMPRESION", "Localidad", "", "Donostia-San Sebastián"},    // first section counts
        {"OPCIONES IMPRESION", "Interesado", "1", "2"},     // comment line is no key
        {"OPCIONES IMPRESION", "Administracion", "1", "  3  "}, // quotes dropped, inside kept
        {"OPCIONES IMPRESION", "Impresora", "", "Oficina"},
        {"OPCIONES IMPRESION", "Vacia", "def", ""},         // present and empty: not the default
        {"OPCIONES IMPRESION", "SinIgual", "def", "def"},   // a line without "=" is no key
        {"OPCIONES IMPRESION", "Falta", "1  ", "1"},        // default loses trailing blanks
        {"PDF", "Debug", "N", "s"},
        {"PDF", "CopiaRC", "N", "N"},
        {"Falta", "Debug", "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("[%1] %2").arg(S(c.section), S(c.key)).toStdString());
        EXPECT_EQ(ini.value(S(c.section), S(c.key), S(c.defaultValue)), S(c.expected));
    }
    // The fixture spells the key TipoRC; contains ignores case in both names, as value does.
    EXPECT_TRUE(ini.contains(QStringLiteral("pdf"), QStringLiteral("TIPORC")));
    EXPECT_FALSE(ini.contains(QStringLiteral("pdf"), QStringLiteral("Falta")));
    // A file that cannot be opened reads like an empty one: the caller gets the default and no
    // error.
    EXPECT_EQ(kun::IniFile(QStringLiteral("/nonexistent/dir/x.ini")).value(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(IniFile, LfFilesReadLikeCrlfAndValuesAreCutToTheBuffer)
{
    kvtest::TempDir dir;
    const QByteArray crlf = kvtest::readAll(fixture());
    QByteArray lf = crlf;
    // Both files come from the same bytes and differ in line ends alone. A reader that split on
    // CRLF only, or left a stray CR in a value, would make the two lookups differ.
    lf.replace("\r\n", "\n");
    const kun::IniFile a(dir.write(QStringLiteral("crlf.ini"), crlf));
    const kun::IniFile b(dir.write(QStringLiteral("lf.ini"), lf));
    for (const char* key : {"Localidad", "Interesado", "Administracion", "Impresora"})
        EXPECT_EQ(a.value(QStringLiteral("opciones impresion"), S(key)), b.value(QStringLiteral("opciones impresion"), S(key))) << key;

    // 1503 characters, longer than both sizes asked for below, so neither result may reach the
    // closing END.
    const QString longValue = QString(1500, QLatin1Char('x')) + QStringLiteral("END");
    const kun::IniFile c(dir.write(QStringLiteral("long.ini"), cp1252::encode(QStringLiteral("[s]\nk=") + longValue)));
    // The last argument counts like a C buffer that keeps one place for its terminator: 256 gives
    // at most 255 characters and 1024 gives 1023.
    EXPECT_EQ(c.value(QStringLiteral("s"), QStringLiteral("k"), {}, 256), longValue.left(255));
    EXPECT_EQ(c.value(QStringLiteral("s"), QStringLiteral("k"), {}, 1024), longValue.left(1023));
    // The default goes through the same cut: 300 characters come back as 255.
    EXPECT_EQ(c.value(QStringLiteral("s"), QStringLiteral("none"), QString(300, QLatin1Char('d')), 256).size(), 255);
}

TEST(IniFile, WritingOneKeyKeepsEveryOtherByte)
{
    kvtest::TempDir dir;
    const QByteArray original = kvtest::readAll(fixture());
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        // Raw cp1252 bytes of the whole line with its line end. For a new key this is the line it
        // must follow, so newLine repeats it and adds the new one.
        QByteArray oldLine;
        QByteArray newLine;
    };
    // Rewriting a line drops the blanks around the name and the equals sign: "  kv08 = ..."
    // becomes "kv08=...". Trailing blanks of the new value do go to the file, as "Borval  " shows.
    const Case cases[] = {
        // An existing key keeps its spelling and line end; only its value changes.
        {"opciones IMPRESION", "interesado", "5", "INTERESADO=2\r\n", "INTERESADO=5\r\n"},
        {"Programas de ayuda", "KV08", "/opt/zel/t08", "  kv08 = C:\\ZEL\\2008\\T08.EXE  \r\n", "kv08=/opt/zel/t08\r\n"},
        {"OPCIONES IMPRESION", "Localidad", "Borval  ", "Localidad=  Donostia-San Sebasti\xe1n  \r\n", "Localidad=Borval  \r\n"},
        // A new key goes after the section's last line, before the blank line.
        {"pdf", "CopiaRC", "S", "TipoRC=a0\r\n", "TipoRC=a0\r\nCopiaRC=S\r\n"},
        {"Módulos de impresión", "M348", "x", "M347=C:\\ZEL\\MODIMP\\KVM34710.EXE\r\n",
         "M347=C:\\ZEL\\MODIMP\\KVM34710.EXE\r\nM348=x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString path = copiaFixture(dir);
        kun::IniFile ini(path);
        ASSERT_TRUE(ini.setValue(S(c.section), S(c.key), S(c.value)));
        QByteArray expected = original;
        // QByteArray::replace changes every occurrence, so the old line must be there exactly once
        // for the expected bytes to describe a single edit.
        ASSERT_EQ(expected.count(c.oldLine), 1);
        expected.replace(c.oldLine, c.newLine);
        // Comparing the whole file, not just the key, catches any change to comments, blank lines
        // or repeated sections elsewhere.
        EXPECT_EQ(kvtest::readAll(path), expected);
        // The read goes through the object that wrote, so it must see its own change. Trim is
        // needed because "Borval  " is stored with its blanks but read back as "Borval".
        EXPECT_EQ(ini.value(S(c.section), S(c.key)), vb::Trim(S(c.value)));
    }

    // A new section goes at the end.
    const QString path = copiaFixture(dir);
    kun::IniFile ini(path);
    ASSERT_TRUE(ini.setValue(QStringLiteral("Nueva"), QStringLiteral("Clave"), QStringLiteral("ñ")));
    // The header follows the last line directly, with no blank line put between. The letter ñ has
    // to arrive as the single cp1252 byte F1, not as the two bytes of UTF-8.
    EXPECT_EQ(kvtest::readAll(path), original + QByteArray("[Nueva]\r\nClave=\xf1\r\n"));

    // Removing a key takes its line alone.
    ASSERT_TRUE(ini.removeKey(QStringLiteral("PDF"), QStringLiteral("DEBUG")));
    // The same file is still in use, so the section added above belongs to the expected bytes. PDF
    // and DEBUG find the line "debug= s " whatever its case and spacing.
    QByteArray expected = original + QByteArray("[Nueva]\r\nClave=\xf1\r\n");
    expected.replace("debug= s \r\n", "");
    EXPECT_EQ(kvtest::readAll(path), expected);
    // Removing a key that is already gone counts as success, so callers need not ask first whether
    // it exists.
    ASSERT_TRUE(ini.removeKey(QStringLiteral("PDF"), QStringLiteral("DEBUG")));
}

TEST(IniFile, CreatesFilesAndSectionsAndKeepsTheLineEndsOfTheFile)
{
    kvtest::TempDir dir;
    kun::IniFile fresh(dir.file(QStringLiteral("nuevo.ini")));
    ASSERT_TRUE(fresh.setValue(QStringLiteral("Parametros"), QStringLiteral("TIPO_ORIGEN"), QStringLiteral("I")));
    // The section is found without regard to case, so the key joins [Parametros] instead of
    // opening a second header.
    ASSERT_TRUE(fresh.setValue(QStringLiteral("parametros"), QStringLiteral("Otro"), QStringLiteral("2")));
    // A file made from nothing gets CRLF, since it has no line ends of its own to follow.
    EXPECT_EQ(kvtest::readAll(fresh.path()), QByteArray("[Parametros]\r\nTIPO_ORIGEN=I\r\nOtro=2\r\n"));

    const QString lf = dir.write(QStringLiteral("lf.ini"), "[a]\nx=1"); // LF, no final line end
    kun::IniFile ini(lf);
    // The last line "x=1" has no line end, so one must be added before the new key; without it the
    // file would read "x=1y=2".
    ASSERT_TRUE(ini.setValue(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("b"), QStringLiteral("z"), QStringLiteral("3")));
    // Every added line ends in LF, taken from the file's existing lines, and the last one is now
    // closed too.
    EXPECT_EQ(kvtest::readAll(lf), QByteArray("[a]\nx=1\ny=2\n[b]\nz=3\n"));
}

TEST(IniFile, RefusedWritesAreReported)
{
    kvtest::TempDir dir;
    // Only the file itself may be created: a missing parent folder makes the write fail and is not
    // made on the way.
    kun::IniFile noFolder(dir.file(QStringLiteral("missing/x.ini")));
    EXPECT_FALSE(noFolder.setValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("missing"))));

    const QString ro = dir.write(QStringLiteral("ro.ini"), "[s]\r\nk=old\r\n");
    QFile::setPermissions(ro, QFileDevice::ReadOwner);
    EXPECT_FALSE(kun::IniFile(ro).setValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("new")));
    // The refusal must come before any byte is lost; a file truncated first and then refused would
    // show up here.
    EXPECT_EQ(kvtest::readAll(ro), QByteArray("[s]\r\nk=old\r\n"));

    const QString locked = fictest::carpetaBloqueada(dir);
    EXPECT_FALSE(kun::IniFile(locked + QStringLiteral("/x.ini")).setValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    // The check above is an EXPECT, so this unlock runs even when it fails; an ASSERT would leave
    // the test with the folder still locked.
    fictest::desbloquear(locked);

    // The folder is writable here, so the empty section name alone is the cause of the refusal.
    EXPECT_FALSE(kun::IniFile(dir.file(QStringLiteral("e.ini"))).setValue(QString(), QStringLiteral("k"), QStringLiteral("v")));
    // No refusal opens a message box. The return value is the only sign of failure, and callers
    // have to look at it.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A key written again with the value it has, as the program does at every start, leaves the file
// as it is (not even rewritten), and still reports a file that could not be written.
TEST(IniFile, AValueAlreadyThereIsNotWrittenAgain)
{
    kvtest::TempDir dir;
    const QString path = dir.write(QStringLiteral("igual.ini"), "[s]\r\nk=v\r\nj = w\r\n");
    // Two days back, so that a rewrite cannot land on the same time by chance; with the present
    // time a fast rewrite might go unnoticed.
    const QDateTime antes = QDateTime::currentDateTime().addDays(-2);
    {
        // setFileTime needs an open file. The inner scope closes it before IniFile touches the
        // path, so no late close can disturb the time being checked.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(antes, QFileDevice::FileModificationTime));
    }
    kun::IniFile ini(path);
    // Names are compared without case, values as they are: S and K find "k=v", and equal values
    // mean there is nothing to write.
    EXPECT_TRUE(ini.setValue(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
    EXPECT_EQ(QFileInfo(path).lastModified(), antes);
    // Spelt otherwise in the file, the line is rewritten as any changed value would be.
    EXPECT_TRUE(ini.setValue(QStringLiteral("s"), QStringLiteral("j"), QStringLiteral("w")));
    // The value of "j = w" already reads as w, yet the line differs from the "j=w" that would be
    // written. The comparison that saves a rewrite is therefore on the line, not on the value
    // alone.
    EXPECT_EQ(kvtest::readAll(path), QByteArray("[s]\r\nk=v\r\nj=w\r\n"));
    EXPECT_NE(QFileInfo(path).lastModified(), antes);

    const QString ro = dir.write(QStringLiteral("ro.ini"), "[s]\r\nk=v\r\n");
    QFile::setPermissions(ro, QFileDevice::ReadOwner);
    // Equal content does not skip the check for write access. A caller learns that the file is
    // read-only at once, not only on the day the value changes.
    EXPECT_FALSE(kun::IniFile(ro).setValue(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A line break in a section, key or value would write a line that later reads take for a section
// or key of its own: the write is refused and the file keeps every byte.
TEST(IniFile, LineBreaksInWhatIsWrittenAreRefused)
{
    kvtest::TempDir dir;
    const QByteArray before("[Opciones]\r\nIdioma=C\r\n");
    const QString path = dir.write(QStringLiteral("p.ini"), before);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Written as it stands, the first value would become three lines: "Ruta=c:\x", "[Instalacion]"
    // and "TipoInstalacion=RED". A lone LF or a lone CR is enough for a refusal, and the last two
    // rows carry the break in the key and in the section.
    const Case cases[] = {
        {"Opciones", "Ruta", "c:\\x\r\n[Instalacion]\r\nTipoInstalacion=RED"},
        {"Opciones", "Ruta", "uno\ndos"},
        {"Opciones", "Ruta", "uno\rdos"},
        {"Opciones", "Ruta\nIdioma", "E"},
        {"Opciones]\r\n[Instalacion", "TipoInstalacion", "RED"},
    };
    kun::IniFile ini(path);
    // All rows share one file, so each refusal must leave the bytes intact for the next row to
    // start from the same content.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FALSE(ini.setValue(S(c.section), S(c.key), S(c.value)));
        EXPECT_EQ(kvtest::readAll(path), before);
    }
    // With no default given, a section that is not there reads as an empty string.
    EXPECT_EQ(ini.value(QStringLiteral("Instalacion"), QStringLiteral("TipoInstalacion")), QString());
    EXPECT_EQ(ini.value(QStringLiteral("Opciones"), QStringLiteral("Idioma")), QStringLiteral("C"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(IniFile, BareNamesLiveInTheClientFolder)
{
    kvtest::TempDir dir;
    // From here on the client folder is the temporary one, and relative names resolve against it.
    fictest::CarpetaTemporal client(platform::Folder::Client, dir.path());
    kun::IniFile ini(QStringLiteral("OTRO.INI"));
    EXPECT_EQ(ini.path(), dir.file(QStringLiteral("OTRO.INI")));
    // Backslashes become slashes first. "C:/x/y.ini" does not start with a slash, so it counts as
    // relative and lands under the client folder; "/abs/y.ini" does, and is left alone.
    EXPECT_EQ(kun::IniFile(QStringLiteral("C:\\x\\y.ini")).path(), dir.path() + QStringLiteral("/C:/x/y.ini"));
    EXPECT_EQ(kun::IniFile(QStringLiteral("\\abs\\y.ini")).path(), QStringLiteral("/abs/y.ini"));
}

TEST(IniFile, KeyNamesOfASectionInFileOrder)
{
    const kun::IniFile ini(fixture());
    // The first section of the name counts; comments and lines without "=" are no keys.
    EXPECT_EQ(ini.keys(QStringLiteral("Opciones Impresion")),
              (QStringList{"Localidad", "INTERESADO", "Administracion", "Impresora", "Vacia"}));
    EXPECT_EQ(ini.keys(QStringLiteral("programas de ayuda")), (QStringList{"KV09", "kv08"}));
    EXPECT_TRUE(ini.keys(QStringLiteral("Falta")).isEmpty());
    EXPECT_TRUE(kun::IniFile(QStringLiteral("/nonexistent/dir/x.ini")).keys(QStringLiteral("PDF")).isEmpty());

    kvtest::TempDir dir;
    const kun::IniFile repeated(dir.write(QStringLiteral("r.ini"), "[s]\r\nA=1\r\nb=2\r\na=3\r\n"));
    // A and a are one name: the first spelling and its place are kept, so the third line adds
    // nothing.
    EXPECT_EQ(repeated.keys(QStringLiteral("S")), (QStringList{"A", "b"})); // a repeated name once
}

TEST(IniSnapshot, AnswersAsTheFileDidWhenItWasRead)
{
    kvtest::TempDir dir;
    // Holds the awkward forms together: blanks inside the brackets of "[ b ]", blanks around "K =
    // dos ", and an "[a]" that repeats "[A]" in another case.
    const QString path = dir.write(QStringLiteral("s.ini"), "[A]\r\nk=1\r\n[ b ]\r\nK = dos \r\n[a]\r\nk=3\r\nz=4\r\n");
    const kun::IniSnapshot ini(path);
    // The first section of a name counts: the keys of a repeated one are not read.
    EXPECT_EQ(ini.sections(), (QStringList{"A", "b"}));
    EXPECT_TRUE(ini.hasSection(QStringLiteral(" B ")));
    EXPECT_FALSE(ini.hasSection(QStringLiteral("c")));
    EXPECT_EQ(ini.value(QStringLiteral("a"), QStringLiteral("K")), QStringLiteral("1"));
    EXPECT_EQ(ini.value(QStringLiteral("B"), QStringLiteral("k")), QStringLiteral("dos"));
    // The key z stands only under the repeated section, so the default answers, without its
    // trailing blanks just as in IniFile.
    EXPECT_EQ(ini.value(QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("def  ")), QStringLiteral("def"));
    EXPECT_FALSE(ini.contains(QStringLiteral("a"), QStringLiteral("z")));
    // Later changes of the file are not seen.
    ASSERT_TRUE(kun::IniFile(path).setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("9")));
    // The snapshot goes on answering from what it read, while a new IniFile on the same path gets
    // the 9. Code that needs fresh values after a write must not hold on to a snapshot.
    EXPECT_EQ(ini.value(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("1"));
    EXPECT_EQ(kun::IniFile(path).value(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("9"));
    EXPECT_TRUE(kun::IniSnapshot(dir.file(QStringLiteral("falta.ini"))).sections().isEmpty());
}

// Several values written at once leave the file as the same values written one by one: every byte,
// the result, and no rewrite of a file that already holds them.
TEST(IniFile, VariosValoresDeUnaVezComoUnoTrasOtro)
{
    using V = kun::IniFile::Valor;
    struct Caso {
        const char* nombre;
        QByteArray contenido; // empty: no file
        QList<V> valores;
    };
    // Later entries must see what earlier ones did within the same call. In the row with N, the
    // third entry overwrites the a of the first, giving "[N]", "a=3", "b=2". In the row with a
    // line break, j is refused, k and i are still written, and the result is false.
    const Caso casos[] = {
        { "sin fichero", {}, { { S("VELTA"), S("ArchivoVELTA"), S("/d/T.VELTA") }, { S("VELTA_AGREGAR"), S("Archivo"), S("/d/W.MDB") } } },
        { "sin fin de línea al final", "[A]\r\nx=1", { { S("A"), S("y"), S("2") }, { S("B"), S("z"), S("3") } } },
        { "líneas LF y sección en otra grafía", "[velta]\nArchivoVelta = viejo \n\n[Otra]\nk=v\n",
            { { S("VELTA"), S("ArchivoVELTA"), S("nuevo") }, { S("otra"), S("K"), S("w") } } },
        { "la segunda entrada en la sección que crea la primera", "[A]\r\n",
            { { S("N"), S("a"), S("1") }, { S("N"), S("b"), S("2") }, { S("n"), S("A"), S("3") } } },
        { "sección repetida", "[A]\r\nk=1\r\n[B]\r\n[A]\r\nk=2\r\n", { { S("A"), S("k"), S("3") }, { S("A"), S("j"), S("4") } } },
        { "valores ya escritos", "[A]\r\nk=1\r\n[B]\r\nj=2\r\n", { { S("A"), S("k"), S("1") }, { S("B"), S("j"), S("2") } } },
        { "uno ya escrito y otro no", "[A]\r\nk=1\r\n", { { S("A"), S("k"), S("1") }, { S("A"), S("k2"), S("é€") } } },
        { "un salto de línea en un valor", "[A]\r\nk=1\r\n",
            { { S("A"), S("k"), S("2") }, { S("A"), S("j"), S("a\nb") }, { S("B"), S("i"), S("3") } } },
        { "una clave vacía", "[A]\r\n", { { S("A"), S(" "), S("2") }, { S("A"), S("j"), S("3") } } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new folder for each row, so that the row without content really starts with neither
        // file present.
        kvtest::TempDir dir;
        const QString uno = dir.file(QStringLiteral("uno.ini"));
        const QString todos = dir.file(QStringLiteral("todos.ini"));
        if (!c.contenido.isEmpty()) {
            (void)dir.write(QStringLiteral("uno.ini"), c.contenido);
            (void)dir.write(QStringLiteral("todos.ini"), c.contenido);
        }
        bool esperado = true;
        // The call stands before the && on purpose: with the operands swapped, the first refusal
        // would short-circuit and the remaining values would never be written to the reference
        // file.
        for (const V& v : c.valores)
            esperado = kun::IniFile(uno).setValue(v.seccion, v.clave, v.valor) && esperado;
        // Taken before the write, since it is compared below whenever the row should leave the
        // file alone.
        const QDateTime antes = QFileInfo(todos).lastModified();
        const bool obtenido = kun::IniFile(todos).setValues(c.valores);
        EXPECT_EQ(obtenido, esperado);
        EXPECT_EQ(kvtest::readAll(todos), kvtest::readAll(uno));
        // If writing one by one ended with the starting bytes, nothing needed changing, and the
        // joint write must not have touched the file time either.
        if (c.contenido == kvtest::readAll(uno)) {
            EXPECT_EQ(QFileInfo(todos).lastModified(), antes);
        }
    }
    // A file that cannot be written: nothing written either way, and both say so.
    kvtest::TempDir dir;
    const QString ini = dir.write(QStringLiteral("ro.ini"), "[A]\r\nk=1\r\n");
    QFile::setPermissions(ini, QFile::ReadOwner);
    // The value is already there, but the read-only file is still reported, as setValue does.
    EXPECT_FALSE(kun::IniFile(ini).setValues({ { S("A"), S("k"), S("1") } }));
    EXPECT_FALSE(kun::IniFile(ini).setValues({ { S("A"), S("k"), S("2") }, { S("A"), S("j"), S("3") } }));
    EXPECT_EQ(kvtest::readAll(ini), QByteArray("[A]\r\nk=1\r\n"));
}
