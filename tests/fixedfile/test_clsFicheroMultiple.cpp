// The multi-file container: header texts, adding and extracting members byte for byte, and
// crafted containers that are refused without writing outside the target folder.
#include "B_FICHEROS_ESPECIALES.h"
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsFicheroMultiple.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Fills n bytes by a fixed rule so a failed comparison can be repeated. The factor 7 is odd, so i
// * 7 runs through all 256 byte values, including NUL, carriage return (i = 75) and line feed (i =
// 38). Data read as text or cut at a zero byte would therefore not come back equal.
QByteArray bytesDePrueba(int n)
{
    QByteArray b(n, '\0');
    // The i / 251 term shifts the pattern every 251 bytes, so it does not simply repeat every 256.
    // Byte 0 is 0 but byte 256 is 1, and a block copied twice or from the wrong offset shows up.
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return b;
}

// Builds one member by hand as the container stores it: a nine-digit length, a space, the braced
// header, a line end, then the data. Nothing is checked, so a header may state a size that does
// not match its data, which the refused cases rely on.
QByteArray miembro(const QByteArray& cabecera, const QByteArray& datos)
{
    // The length counts the header plus its two line-end bytes. "{3},{a.txt},{x}" has 15
    // characters, so the member starts with "000000017 ".
    return QByteArray::number(cabecera.size() + 2).rightJustified(9, '0') + ' ' + cabecera + "\r\n" + datos;
}

} // namespace

TEST(CabeceraMultiple, ComposesAndDecomposesBracedValues)
{
    kv::Collection valores;
    EXPECT_EQ(gfic::strComponerCabecera(valores), QString());
    // The blanks around 12 are gone in the composed text, so values are trimmed on writing.
    valores.add(QStringLiteral(" 12 "));
    // A comma and an opening brace inside a value are written as they are, without escaping. The
    // reader must still take them as part of the value, so it cannot split at every comma.
    valores.add(QStringLiteral("a,{b"));
    EXPECT_EQ(gfic::strComponerCabecera(valores), QStringLiteral("{12},{a,{b}"));
    kv::Collection leidos;
    EXPECT_TRUE(gfic::booDescomponerCabecera(QStringLiteral("{12},{a,{b}"), leidos));
    ASSERT_EQ(leidos.count(), 2);
    EXPECT_EQ(leidos.text(2), QStringLiteral("a,{b"));
    // Without a comma between the braces the text does not split into two values. The count also
    // drops from 2 to 1 although leidos is reused, so the call empties the collection before
    // filling it.
    EXPECT_TRUE(gfic::booDescomponerCabecera(QStringLiteral("{a}{b}"), leidos));
    EXPECT_EQ(leidos.count(), 1);
    // A last value with no closing brace is dropped, yet the call still returns true. A true
    // result therefore does not prove that the whole text was read.
    EXPECT_TRUE(gfic::booDescomponerCabecera(QStringLiteral("{a},{b},{abierto"), leidos));
    EXPECT_EQ(leidos.count(), 2);
}

TEST(FicheroMultiple, MembersComeBackByteIdentical)
{
    kvtest::TempDir dir;
    const QByteArray grande = bytesDePrueba(12000);
    const QByteArray justo = bytesDePrueba(10000);
    const QString datos = dir.write(QStringLiteral("DATOS.TXT"), grande);
    const QString otro = dir.write(QStringLiteral("otro.bin"), justo);
    const QString vacio = dir.write(QStringLiteral("vacio.txt"), QByteArray());
    const QString contenedor = dir.file(QStringLiteral("paquete.mul"));

    gfic::clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(contenedor));
    // A new container is an empty file. It has no signature or index of its own, and members are
    // simply appended one after another.
    EXPECT_EQ(QFileInfo(contenedor).size(), 0);
    EXPECT_EQ(m.lngItemNumero(), 0);
    // The blanks around the path and the description must not reach the header, which is compared
    // byte for byte further down.
    EXPECT_TRUE(m.booAgregarFichero(QStringLiteral(" ") + datos + QStringLiteral(" "), QStringLiteral(" Datos de prueba ")));
    EXPECT_TRUE(m.booAgregarFichero(vacio, QStringLiteral("nada")));
    EXPECT_TRUE(m.booAgregarFichero(otro, QStringLiteral("otro")));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    const QByteArray bytes = kvtest::readAll(contenedor);
    // The header holds size, file name without its folder, and description. It is 37 characters
    // long, and the two line-end bytes make the 39 in front.
    EXPECT_TRUE(bytes.startsWith("000000039 {12000},{DATOS.TXT},{Datos de prueba}\r\n"));
    // Data starts at offset 49: 10 bytes for the length and its space, plus 39 for the header.
    // lngItemPosicion counts from 1, so it gives 50 for the same byte.
    EXPECT_EQ(bytes.mid(49, 12000), grande);
    ASSERT_EQ(m.lngItemNumero(), 3);
    EXPECT_EQ(m.lngItemPosicion(1), 50);
    EXPECT_EQ(m.lngItemTamano(1), 12000);
    EXPECT_EQ(m.strItemDescripcion(1), QStringLiteral("Datos de prueba"));
    EXPECT_EQ(m.lngItemTamano(2), 0);
    // Member 2 has no data, so only the front part of member 3 lies between the two positions: 10
    // bytes, the 25 characters of "{10000},{otro.bin},{otro}" and 2 for the line end, 37 in all.
    EXPECT_EQ(m.lngItemPosicion(3), m.lngItemPosicion(2) + 37);
    // An item number past the last member gives an empty name and size 0, not an error.
    EXPECT_EQ(m.strItemNombre(9), QString());
    EXPECT_EQ(m.lngItemTamano(9), 0);

    // All members into another folder, under their own names.
    QDir(dir.path()).mkdir(QStringLiteral("salida"));
    // Item number 0 stands for all members. The new name is then ignored, since one name could not
    // serve three files.
    long todos = 0;
    QString carpeta = dir.file(QStringLiteral("salida"));
    QString nuevo = QStringLiteral("ignorado.txt");
    EXPECT_TRUE(m.booExtraerFichero(todos, carpeta, nuevo));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("salida/DATOS.TXT"))), grande);
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("salida/otro.bin"))), justo);
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("salida/vacio.txt"))));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("salida/ignorado.txt"))));

    // One member under a new name, next to the container when no folder is given.
    gfic::clsFicheroMultiple reabierto;
    // A second object reads the container from disk, so the member list must come from the file
    // and not from what the first object remembered while adding.
    ASSERT_TRUE(reabierto.booAbrir(contenedor));
    long tercero = 3;
    QString sinCarpeta;
    QString otroNombre = QStringLiteral("copia.bin");
    EXPECT_TRUE(reabierto.booExtraerFichero(tercero, sinCarpeta, otroNombre));
    // The folder argument is also an output: it went in empty and comes back holding the
    // container's folder. Paths are compared in canonical form because two spellings can name the
    // same folder.
    EXPECT_EQ(QDir(sinCarpeta).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("copia.bin"))), justo);
}

// Adding a file that does not exist must fail before any byte of the container changes. A header
// written without its data would make the whole container unreadable at the next opening.
TEST(FicheroMultiple, FailedAddLeavesTheContainerAsItWas)
{
    kvtest::TempDir dir;
    const QString contenedor = dir.file(QStringLiteral("c.mul"));
    gfic::clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(contenedor));
    ASSERT_TRUE(m.booAgregarFichero(dir.write(QStringLiteral("a.txt"), "hola"), QStringLiteral("a")));
    const QByteArray antes = kvtest::readAll(contenedor);
    EXPECT_FALSE(m.booAgregarFichero(dir.file(QStringLiteral("no_existe.txt")), QStringLiteral("x")));
    EXPECT_EQ(kvtest::readAll(contenedor), antes);
    // The failure is reported in a message box whose title carries the path as the caller gave it.
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Archivo: '") + dir.file(QStringLiteral("no_existe.txt"))
                                                 + QStringLiteral("'."));
    EXPECT_EQ(m.lngItemNumero(), 1);
}

TEST(FicheroMultiple, CraftedContainersAreRefused)
{
    // One container per row, with the result of opening it and the number of boxes expected. A
    // file of five bytes is refused silently, while the other refusals show one box that names the
    // member's position.
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        bool abre;
        int cajas;
        QString mensaje; // the box's text when there is one
    };
    // The sound member takes 10 + 17 + 3 bytes, so a member after it starts at position 31.
    const QByteArray sano = miembro("{3},{a.txt},{x}", "abc");
    // The size and length texts are read as numbers, exponents included, so 1E30 has to be refused
    // as too large before it is used as an integer. A size of -20 would move the next member back
    // from position 30 to 10, over bytes already read. Four spare bytes after a sound member are
    // an incomplete header at position 31, not padding to skip.
    const QList<Caso> casos = {
        {"five bytes", "12345", false, 0, {}},
        {"negative size", miembro("{-20},{a.txt},{x}", "abcdefghijklmnopqrst"), false, 1,
         QStringLiteral("Tamaño de fichero no válido en la posición 1 del contenedor.")},
        {"truncated member", miembro("{100},{a.txt},{x}", "abc"), false, 1,
         QStringLiteral("El fichero de la posición 1 sobrepasa el final del contenedor.")},
        {"header shorter than two bytes", "000000001 {0},{a},{b}\r\n", false, 1,
         QStringLiteral("Cabecera no válida en la posición 1 del contenedor.")},
        {"header length beyond any integer", "1E30 {1},{a},{b}\r\nx", false, 1,
         QStringLiteral("Cabecera incompleta en la posición 1 del contenedor.")},
        {"header length of 1E300", "00001E300 {1},{a},{b}\r\nx", false, 1,
         QStringLiteral("Cabecera incompleta en la posición 1 del contenedor.")},
        {"size beyond any integer", miembro("{1E30},{a.txt},{x}", "abc"), false, 1,
         QStringLiteral("Tamaño de fichero no válido en la posición 1 del contenedor.")},
        {"truncated header", "000000099 {1},{a}", false, 1,
         QStringLiteral("Cabecera incompleta en la posición 1 del contenedor.")},
        {"second member truncated", sano + miembro("{100},{b.txt},{y}", "abc"), false, 1,
         QStringLiteral("El fichero de la posición 31 sobrepasa el final del contenedor.")},
        {"bytes after the last member too few for a header", sano + "0000", false, 1,
         QStringLiteral("Cabecera incompleta en la posición 31 del contenedor.")},
        {"sound", sano, true, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::TempDir dir;
        // The cases share one test, so boxes left by an earlier row would spoil the count.
        kvtest::boxes().clear();
        gfic::clsFicheroMultiple m;
        EXPECT_EQ(m.booAbrir(dir.write(QStringLiteral("c.mul"), c.contenido)), c.abre);
        EXPECT_EQ(kvtest::boxes().count(), c.cajas);
        if (!c.abre) {
            // A refused container leaves the object empty. This matters most when the second
            // member is the bad one, because the first was already read correctly and must be
            // dropped too.
            EXPECT_EQ(m.strNombre(), QString());
            EXPECT_EQ(m.lngItemNumero(), 0);
        }
        if (c.cajas > 0) {
            EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar"));
            EXPECT_EQ(kvtest::boxes().last().text, c.mensaje);
        }
    }
}

TEST(FicheroMultiple, MemberNamesNeverLeaveTheTargetFolder)
{
    kvtest::TempDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("a/destino"));
    // Both kinds of slash count as separators and only the last part of the name is used, on any
    // platform. A bare ".." has no usable last part, so that member is refused.
    const QByteArray contenido = miembro("{4},{..\\..\\fuera.txt},{x}", "mal1") + miembro("{4},{../otro.txt},{x}", "mal2")
                                 + miembro("{4},{..},{x}", "mal3");
    const QString contenedor = dir.write(QStringLiteral("a/c.mul"), contenido);
    gfic::clsFicheroMultiple m;
    ASSERT_TRUE(m.booAbrir(contenedor));
    ASSERT_EQ(m.lngItemNumero(), 3);
    long todos = 0;
    QString carpeta = dir.file(QStringLiteral("a/destino"));
    QString nuevo;
    // The result is false because of the third member, yet the first two are already extracted.
    // Extracting all is not undone when one member fails.
    EXPECT_FALSE(m.booExtraerFichero(todos, carpeta, nuevo));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("a/destino/fuera.txt"))), QByteArray("mal1"));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("a/destino/otro.txt"))), QByteArray("mal2"));
    // This and the next path are where the first two names would have landed if joined to the
    // target folder unchanged: two levels up and one level up.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("fuera.txt"))));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("a/otro.txt"))));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Nombre de fichero no válido en el contenedor: '..'."));
    QStringList enA = QDir(dir.file(QStringLiteral("a"))).entryList(QDir::Files);
    EXPECT_EQ(enA, QStringList{QStringLiteral("c.mul")});
}

// A link already in the target folder under a member's name is replaced by the member; the file
// it points to is never written.
TEST(FicheroMultiple, ExtractionNeverWritesThroughALinkInTheFolder)
{
    kvtest::TempDir dir;
    const QString fuera = dir.write(QStringLiteral("fuera.txt"), "intacto");
    const QString datos = dir.write(QStringLiteral("DATOS.TXT"), "miembro");
    gfic::clsFicheroMultiple m;
    ASSERT_TRUE(m.booCrear(dir.file(QStringLiteral("paquete.mul"))));
    ASSERT_TRUE(m.booAgregarFichero(datos, QStringLiteral("d")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("salida")));
    const QString enlace = dir.file(QStringLiteral("salida/DATOS.TXT"));
    ASSERT_TRUE(QFile::link(fuera, enlace));
    long uno = 1;
    QString carpeta = dir.file(QStringLiteral("salida"));
    // With an empty new name the member keeps its own, which is the name the link already
    // occupies.
    QString nombre;
    EXPECT_TRUE(m.booExtraerFichero(uno, carpeta, nombre));
    EXPECT_EQ(kvtest::readAll(fuera), QByteArray("intacto"));
    EXPECT_FALSE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(kvtest::readAll(enlace), QByteArray("miembro"));
    // Hidden and system entries are included so that a working file left behind by the extraction
    // would be counted too.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}
