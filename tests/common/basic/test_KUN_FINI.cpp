// INI values, the help-program folder, the origin mark and the client-wide INI file.
#include "FicTestSupport.h"
#include "IniFile.h"
#include "KUN_FINI.h"
#include "ZelIni.h"
#include "core/Collection.h"
#include "core/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A client folder and a program folder of our own for each test.
struct Entorno {
    kvtest::TempDir dir;
    fictest::CarpetaTemporal client{platform::Folder::Client, dir.file(QStringLiteral("cliente"))};
    fictest::CarpetaTemporal program{platform::Folder::Program, dir.file(QStringLiteral("programa"))};

    QString zel() const { return dir.file(QStringLiteral("cliente/ZEL.INI")); }
    QString write(const char* name, const char* text) const
    {
        return dir.write(QString::fromUtf8(name), cp1252::encode(QString::fromUtf8(text)));
    }
};

} // namespace

TEST(KunFini, LeerINI)
{
    Entorno e;
    const QString f = e.write("a.ini", "[S]\r\nk=  valor con blancos  \r\nq=\"  x  \"\r\n");
    struct Case {
        const char* key;
        const char* defaultValue;
        const char* expected;
    };
    const Case cases[] = {
        {"k", "", "valor con blancos"}, {"falta", "1", "1"}, {"falta", "   ", ""}, {"falta", "", ""},
        {"q", "", "x"}, // what the reader gives, trimmed again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(kun::strLeerINI(kv::Variant(f), QStringLiteral("s"), QString::fromUtf8(c.key), QString::fromUtf8(c.defaultValue)),
                  QString::fromUtf8(c.expected));
    }
    const QString longFile = e.write("long.ini", ("[s]\nk=" + std::string(300, 'v')).c_str());
    EXPECT_EQ(kun::strLeerINI(kv::Variant(longFile), QStringLiteral("s"), QStringLiteral("k"), {}), QString(255, QLatin1Char('v')));
    EXPECT_EQ(kun::strLeerINI(kv::Variant(e.dir.file(QStringLiteral("no.ini"))), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A file argument that is no text: the runtime's description, no icon, the application's title.
    EXPECT_EQ(kun::strLeerINI(kv::Variant(kv::Collection::create()), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")),
              QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().style, 0);
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No coinciden los tipos"));
}

TEST(KunFini, EscribirINIReportsRefusedWrites)
{
    Entorno e;
    const QString f = e.dir.file(QStringLiteral("nuevo.ini"));
    EXPECT_TRUE(kun::EscribirINI(f, QStringLiteral("Sec"), QStringLiteral("Clave"), QStringLiteral("v")));
    EXPECT_EQ(kvtest::readAll(f), QByteArray("[Sec]\r\nClave=v\r\n"));
    // A value that would start a line of its own is refused.
    EXPECT_FALSE(kun::EscribirINI(f, QStringLiteral("Sec"), QStringLiteral("Clave"), QStringLiteral("w\r\n[Otra]")));
    EXPECT_EQ(kvtest::readAll(f), QByteArray("[Sec]\r\nClave=v\r\n"));
    EXPECT_FALSE(kun::EscribirINI(e.dir.file(QStringLiteral("no/existe.ini")), QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    QFile::setPermissions(f, QFileDevice::ReadOwner);
    EXPECT_FALSE(kun::EscribirINI(f, QStringLiteral("Sec"), QStringLiteral("Clave"), QStringLiteral("w")));
    EXPECT_EQ(kvtest::readAll(f), QByteArray("[Sec]\r\nClave=v\r\n"));
    EXPECT_EQ(kvtest::boxes().count(), 0); // a refused write shows nothing
}

TEST(KunFini, CarpetaProgramaAyuda)
{
    struct Case {
        const char* name;
        const char* zel;       // ZEL.INI content ("" = no file)
        const char* otherIni;  // the other program's INI, written beside its executable
        const char* expected;  // "<app>" stands for that folder with its trailing "/"
    };
    const Case cases[] = {
        {"not registered", "[PROGRAMAS DE AYUDA]\r\nKV08=x\r\n", "", ""},
        {"no ZEL.INI", "", "", ""},
        {"local install", "[Programas de ayuda]\r\nkv09=<app>TERCIO2009.EXE\r\n", "[Instalacion]\r\nTipoInstalacion=LOCAL\r\n", "<app>"},
        {"no INI of its own", "[PROGRAMAS DE AYUDA]\r\nKV09=<app>TERCIO2009.EXE\r\n", "", "<app>"},
        {"network, lower case", "[PROGRAMAS DE AYUDA]\r\nKV09=<app>T.EXE\r\n",
         "[instalacion]\r\ntipoinstalacion= red \r\nCarpetaRed=\\\\srv\\datos\\2009\r\n", "//srv/datos/2009"},
        {"network, empty folder", "[PROGRAMAS DE AYUDA]\r\nKV09=<app>T.EXE\r\n",
         "[Instalacion]\r\nTipoInstalacion=RED\r\nCarpetaRed=\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entorno e;
        const QString app = e.dir.file(QStringLiteral("app 2009/"));
        auto fill = [&](const char* t) { return QString::fromUtf8(t).replace(QStringLiteral("<app>"), app); };
        if (*c.zel)
            e.dir.write(QStringLiteral("cliente/ZEL.INI"), cp1252::encode(fill(c.zel)));
        if (*c.otherIni)
            e.dir.write(QStringLiteral("app 2009/TERCIO_2009.INI"), cp1252::encode(fill(c.otherIni)));
        EXPECT_EQ(kun::strCarpetaProgramaAyuda(QStringLiteral("KV09"), QStringLiteral("TERCIO_2009.INI")), fill(c.expected));
    }

    // A registered path without any folder: the INI name alone, looked for in the client folder.
    Entorno e;
    e.write("cliente/ZEL.INI", "[PROGRAMAS DE AYUDA]\r\nKV09=T.EXE\r\n");
    EXPECT_EQ(kun::strCarpetaProgramaAyuda(QStringLiteral("KV09"), QStringLiteral("TERCIO_2009.INI")), QString());
    e.write("cliente/TERCIO_2009.INI", "[Instalacion]\r\nTipoInstalacion=RED\r\nCarpetaRed=/red/2009\r\n");
    EXPECT_EQ(kun::strCarpetaProgramaAyuda(QStringLiteral("KV09"), QStringLiteral("TERCIO_2009.INI")), QStringLiteral("/red/2009"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFini, GrabarMarcaOrigenPrograma)
{
    Entorno e;
    const QString params = e.write("params.ini", "[Parametros]\r\nFICHERO=x\r\n");
    kun::GrabarMarcaOrigenPrograma(params); // no Instal.ini: "I"
    EXPECT_EQ(kvtest::readAll(params), QByteArray("[Parametros]\r\nFICHERO=x\r\nTIPO_ORIGEN=I\r\n"));

    e.write("programa/Instal.ini", "[OPCIONES]\r\ntipo_origen=  W2  \r\n");
    kun::GrabarMarcaOrigenPrograma(params);
    EXPECT_EQ(kvtest::readAll(params), QByteArray("[Parametros]\r\nFICHERO=x\r\nTIPO_ORIGEN=W2\r\n"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ZelIni, PrintOptionsRoundTrip)
{
    Entorno e;
    EXPECT_EQ(kun::zel::ruta(), e.zel());
    // No file yet: an empty place, one copy each, no printer.
    const kun::zel::OpcionesImpresion none = kun::zel::leerOpcionesImpresion();
    EXPECT_EQ(none.localidad, QString());
    EXPECT_EQ(none.interesado, QStringLiteral("1"));
    EXPECT_EQ(none.administracion, QStringLiteral("1"));
    EXPECT_EQ(none.impresora, QString());

    e.write("cliente/ZEL.INI", "; cliente\r\n[PDF]\r\nTipoRC=A0\r\n");
    kun::zel::OpcionesImpresion o;
    o.localidad = QStringLiteral("Vitoria-Gasteiz");
    o.interesado = QStringLiteral("2");
    o.administracion = QStringLiteral("3");
    o.impresora = QStringLiteral("Oficina 1ª planta");
    ASSERT_TRUE(kun::zel::grabarOpcionesImpresion(o));
    EXPECT_EQ(kvtest::readAll(e.zel()),
              QByteArray("; cliente\r\n[PDF]\r\nTipoRC=A0\r\n[OPCIONES IMPRESION]\r\nLocalidad=Vitoria-Gasteiz\r\n"
                         "Interesado=2\r\nAdministracion=3\r\nImpresora=Oficina 1\xaa planta\r\n"));
    const kun::zel::OpcionesImpresion back = kun::zel::leerOpcionesImpresion();
    EXPECT_EQ(back.localidad, o.localidad);
    EXPECT_EQ(back.interesado, o.interesado);
    EXPECT_EQ(back.administracion, o.administracion);
    EXPECT_EQ(back.impresora, o.impresora);

    // A second save changes the values in place.
    o.interesado = QStringLiteral("4");
    ASSERT_TRUE(kun::zel::grabarOpcionesImpresion(o));
    EXPECT_EQ(kun::zel::leerOpcionesImpresion().interesado, QStringLiteral("4"));
    EXPECT_EQ(kvtest::readAll(e.zel()).count("Interesado="), 1);
}

TEST(ZelIni, RegistriesAndPdfSettings)
{
    Entorno e;
    const kun::zel::OpcionesPdf defaults = kun::zel::leerOpcionesPdf();
    EXPECT_FALSE(defaults.debug);
    EXPECT_FALSE(defaults.copiaRC);
    EXPECT_EQ(defaults.tipoRC, QStringLiteral("A1"));

    e.dir.write(QStringLiteral("cliente/ZEL.INI"), kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/basic/fixtures/ZEL_windows.ini")));
    const kun::zel::OpcionesPdf pdf = kun::zel::leerOpcionesPdf();
    EXPECT_TRUE(pdf.debug);    // " s " counts as "S"
    EXPECT_FALSE(pdf.copiaRC);
    EXPECT_EQ(pdf.tipoRC, QStringLiteral("A0"));
    EXPECT_EQ(kun::zel::programaAyuda(QStringLiteral(" kv09 ")),
              QStringLiteral("C:/Archivos de programa/ZEL/MOD_347/2009/TERCIO2009.EXE"));
    EXPECT_EQ(kun::zel::moduloImpresion(QStringLiteral("m347")), QStringLiteral("C:/ZEL/MODIMP/KVM34710.EXE"));
    EXPECT_EQ(kun::zel::programaAyuda(QStringLiteral("KV07")), QString());
}
