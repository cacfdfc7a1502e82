// Installation file copying from the program INI's copy lists.
#include "InstalacionFixture.h"
#include "clsInstalacion.h"

namespace shelltest {
namespace {

// Adds a file writer to the installation fixture. The tests build source files and INI text in
// temporary folders, run the copy and then look at which files exist and what they contain.
class CopiaInstalacion : public InstalacionFixture {
protected:
    // Writes the file, replacing earlier content, and returns its path with a forward slash. The
    // folder has to exist already. The one-byte default serves tests that only ask whether a copy
    // appears.
    QString fichero(const QString& carpeta, const QString& nombre, const QByteArray& contenido = "x") const
    {
        const QString p = carpeta + QLatin1Char('/') + nombre;
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return p;
    }
};

TEST_F(CopiaInstalacion, ResolverMacrosConservandoMayusculas)
{
    tercio::clsInstalacion inst;
    struct Caso {
        QString valor;
        QString resultado;
        QString resto;  // what is left of the argument
    };
    // Macro names match in any letter case, while the rest of the path keeps its case. Outer
    // spaces go and backslashes become slashes. "($WINPATH)ZEL.INI" has no separator, so the
    // result gains one, but the remaining argument stays "ZEL.INI".
    const Caso casos[] = {
        { QStringLiteral("($APPPATH)\\Ayuda\\Manual.htm"), datos() + QStringLiteral("/Ayuda/Manual.htm"), QStringLiteral("/Ayuda/Manual.htm") },
        { QStringLiteral(" ($syspath) \\Lib.dat "), sistema() + QStringLiteral("/Lib.dat"), QStringLiteral("/Lib.dat") },
        { QStringLiteral("($WINPATH)ZEL.INI"), cliente() + QStringLiteral("/ZEL.INI"), QStringLiteral("ZEL.INI") },
        { QStringLiteral("  /opt/Otro.txt "), QStringLiteral("/opt/Otro.txt"), QStringLiteral("/opt/Otro.txt") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        // The call rewrites its argument, so it gets a copy and the table stays constant.
        QString valor = c.valor;
        EXPECT_EQ(inst.strResolverFichero(valor), c.resultado);
        EXPECT_EQ(valor, c.resto);
    }
}

TEST_F(CopiaInstalacion, CopiaADestinosQueFaltanHastaElPrimeroVacio)
{
    fichero(programa(), QStringLiteral("Fuente.txt"), "nuevo");  // shipped in the install folder
    const QString existente = fichero(datos(), QStringLiteral("Existe.txt"), "viejo");
    // The count of 1 makes section ArchivosInstalacion1 the only list. Its source names the
    // ($APPPATH) folder, yet the file lies only in programa(), so the copy must also look there.
    // Destination 2 already exists and destination 4 is left out.
    escribirIni("[Configuracion]\r\nArchivosInstalacion=1\r\n"
                "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)\\Fuente.txt\r\n"
                "NombreDestino1=($APPPATH)\\Copia1.txt\r\nNombreDestino2=($APPPATH)\\Existe.txt\r\n"
                "NombreDestino3=($WINPATH)\\Copia3.txt\r\nNombreDestino5=($SYSPATH)\\Copia5.txt\r\n");
    tercio::clsInstalacion inst;
    ASSERT_TRUE(inst.booCompletarInstalacion(datos(), QStringLiteral("TERCIO_2010.INI")));
    EXPECT_EQ(kvtest::readAll(datos() + QStringLiteral("/Copia1.txt")), QByteArray("nuevo"));
    // An existing destination keeps its own content, and the list still goes on to number 3.
    EXPECT_EQ(kvtest::readAll(existente), QByteArray("viejo"));
    EXPECT_EQ(kvtest::readAll(cliente() + QStringLiteral("/Copia3.txt")), QByteArray("nuevo"));
    EXPECT_FALSE(QFile::exists(sistema() + QStringLiteral("/Copia5.txt")));  // after the gap at 4
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(CopiaInstalacion, UnDestinoFueraDeLasCarpetasDelProgramaSeRechaza)
{
    const QString fuera = m_dir.file(QStringLiteral("fuera"));
    QDir().mkpath(fuera);
    fichero(datos(), QStringLiteral("Fuente.txt"));
    // Three ways to leave the allowed folders: an absolute path, a climb through ".." after a
    // valid macro, and a bare relative name.
    escribirIni(QStringLiteral("[Configuracion]\r\nArchivosInstalacion=1\r\n[ArchivosInstalacion1]\r\n"
                               "NombreOrigen=($APPPATH)Fuente.txt\r\nNombreDestino1=%1/Copia.txt\r\n"
                               "NombreDestino2=($APPPATH)\\..\\fuera\\Copia2.txt\r\nNombreDestino3=Relativa.txt\r\n")
                    .arg(fuera)
                    .toUtf8());
    tercio::clsInstalacion inst;
    // A refused destination is skipped without making the whole call fail.
    ASSERT_TRUE(inst.booCompletarInstalacion(datos(), QStringLiteral("TERCIO_2010.INI")));
    EXPECT_TRUE(QDir(fuera).entryList(QDir::Files).isEmpty());
    // A relative name would land in the working directory of the test process, so that is where
    // the check looks.
    EXPECT_FALSE(QFile::exists(QStringLiteral("Relativa.txt")));
}

TEST_F(CopiaInstalacion, SinListasNoHaceNadaYUnaCuentaQueNoEsNumeroFalla)
{
    tercio::clsInstalacion inst;
    EXPECT_TRUE(inst.booCompletarInstalacion(datos(), QStringLiteral("TERCIO_2010.INI")));
    // A count that is not a number gives false and one message box, unlike the call above, which
    // succeeds without a copy list.
    escribirIni("[Configuracion]\r\nArchivosInstalacion=ABC\r\n");
    EXPECT_FALSE(inst.booCompletarInstalacion(datos(), QStringLiteral("TERCIO_2010.INI")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Completar Instalación"));
}

} // namespace
} // namespace shelltest
