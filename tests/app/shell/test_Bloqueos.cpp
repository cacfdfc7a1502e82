// Record locks between running copies: rows of BLOQUEOS, stale holders taken over, and the same
// rules across real processes.
#include "RedFixture.h"

#include <QFileInfo>
#include <tuple>

namespace shelltest {
namespace {

const QString kDeclarante = QStringLiteral("DECLARANTE");

TEST_F(RedFixture, BloquearDosVecesLoMismoDejaUnaFilaYNormalizaLaClave)
{
    auto red = copia();
    EXPECT_TRUE(red->booBloquear(kDeclarante, QStringLiteral("12345678Z")));
    EXPECT_TRUE(red->booBloquear(QStringLiteral(" declarante "), QStringLiteral("  12345678z ")));
    EXPECT_TRUE(red->booBloquear(QStringLiteral("PRESENTADOR"), QString()));
    EXPECT_EQ(filas(),
        (QStringList { QStringLiteral("DECLARANTE|12345678Z|Usuario_0001.TXT"),
            QStringLiteral("PRESENTADOR|-|Usuario_0001.TXT") }));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RedFixture, UnObjetoVacioAvisaYNoBloquea)
{
    auto red = copia();
    EXPECT_FALSE(red->booBloquear(QStringLiteral("  "), QStringLiteral("X")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Debe especificar el Objeto que desea bloquear."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Red"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(RedFixture, OtraCopiaVivaConservaSuBloqueo)
{
    auto otra = copia();
    auto red = copia();
    ASSERT_TRUE(otra->booBloquear(kDeclarante, QStringLiteral("A")));
    EXPECT_FALSE(red->booBloquear(kDeclarante, QStringLiteral("a")));
    EXPECT_EQ(red->strUsuarioenLinea(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_EQ(filas(), QStringList { QStringLiteral("DECLARANTE|A|Usuario_0001.TXT") });
    EXPECT_TRUE(QFile::exists(ficheroUsuario(1)));

    // The holder's name is cleared when the next holder tested turns out gone.
    insertar(kDeclarante, QStringLiteral("B"), QStringLiteral("Usuario_0077.TXT"));
    EXPECT_TRUE(red->booBloquear(kDeclarante, QStringLiteral("B")));
    EXPECT_EQ(red->strUsuarioenLinea(), QString());
}

TEST_F(RedFixture, UnTitularQueYaNoCorreCedeTodasSusFilas)
{
    auto red = copia();
    // Usuario_0005 ended without releasing: its file is left behind, unlocked.
    QFile resto(ficheroUsuario(5));
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
    resto.close();
    insertar(kDeclarante, QStringLiteral("A"), QStringLiteral("Usuario_0005.TXT"));
    insertar(QStringLiteral("PRESENTADOR"), QStringLiteral("P"), QStringLiteral("Usuario_0005.TXT"));
    // Usuario_0006's file is gone altogether.
    insertar(kDeclarante, QStringLiteral("C"), QStringLiteral("Usuario_0006.TXT"));

    EXPECT_TRUE(red->booBloquear(kDeclarante, QStringLiteral("A")));
    EXPECT_FALSE(QFile::exists(ficheroUsuario(5)));
    EXPECT_TRUE(red->booBloquear(kDeclarante, QStringLiteral("C")));
    EXPECT_EQ(filas(),
        (QStringList { QStringLiteral("DECLARANTE|A|Usuario_0001.TXT"), QStringLiteral("DECLARANTE|C|Usuario_0001.TXT") }));
    EXPECT_EQ(red->strUsuarioenLinea(), QString());
}

// A holder name that is not a slot name of the manager (a crafted row) is a live holder: the lock
// is refused and no file it names is opened or deleted.
TEST_F(RedFixture, UnTitularQueNoEsUnHuecoNoBorraNadaYRetieneElBloqueo)
{
    auto red = copia();
    const QString bdEscritura = trabajo() + QStringLiteral("/TERCIOW10.MDB");
    ASSERT_TRUE(QFile(bdEscritura).open(QIODevice::WriteOnly));
    const QString ajeno = usuarios() + QStringLiteral("/notas.txt");
    ASSERT_TRUE(QFile(ajeno).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(bdEscritura, usuarios() + QStringLiteral("/Usuario_0042.TXT")));
    const QString nombres[] = {
        QStringLiteral("../TERCIOW10.MDB"), bdEscritura, QStringLiteral("notas.txt"),
        QStringLiteral("Usuario_0001.TXT/../../TERCIOW10.MDB"), QStringLiteral("Usuario_0000.TXT"),
        QStringLiteral("usuario_0007.txt"), QStringLiteral("Usuario_00007.TXT"),
        QStringLiteral("Usuario_0042.TXT"), // a link planted under a slot name
    };
    int n = 0;
    for (const QString& nombre : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        const QString valor = QString::number(++n);
        insertar(kDeclarante, valor, nombre);
        EXPECT_FALSE(red->booBloquear(kDeclarante, valor));
        EXPECT_EQ(red->strUsuarioenLinea(), nombre);
        EXPECT_TRUE(filas().contains(kDeclarante + QLatin1Char('|') + valor + QLatin1Char('|') + nombre));
        EXPECT_TRUE(QFile::exists(bdEscritura));
        EXPECT_TRUE(QFile::exists(ajeno));
    }
    EXPECT_TRUE(QFileInfo(usuarios() + QStringLiteral("/Usuario_0042.TXT")).isSymLink());
}

TEST_F(RedFixture, DesbloquearSegunLoQueSeIndique)
{
    auto red = copia();
    auto otra = copia();
    ASSERT_TRUE(red->booBloquear(kDeclarante, QStringLiteral("A")));
    ASSERT_TRUE(red->booBloquear(kDeclarante, QStringLiteral("B")));
    ASSERT_TRUE(red->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("P")));
    ASSERT_TRUE(otra->booBloquear(kDeclarante, QStringLiteral("C")));
    ASSERT_TRUE(otra->booBloquear(kDeclarante, QStringLiteral("D")));

    // Kind without key: this copy's rows of that kind only.
    red->Desbloquear(QStringLiteral(" declarante"), QString());
    EXPECT_EQ(filas(),
        (QStringList { QStringLiteral("DECLARANTE|C|Usuario_0002.TXT"), QStringLiteral("DECLARANTE|D|Usuario_0002.TXT"),
            QStringLiteral("PRESENTADOR|P|Usuario_0001.TXT") }));
    // Kind and key: that row, whoever holds it.
    red->Desbloquear(kDeclarante, QStringLiteral("c"));
    // Neither: every row of this copy.
    red->Desbloquear(QString(), QString());
    EXPECT_EQ(filas(), QStringList { QStringLiteral("DECLARANTE|D|Usuario_0002.TXT") });
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RedFixture, ConectarCompartidoBorraLasPropiasYExclusivoTodas)
{
    auto red = copia();
    auto otra = copia();
    ASSERT_TRUE(red->booBloquear(kDeclarante, QStringLiteral("A")));
    ASSERT_TRUE(otra->booBloquear(kDeclarante, QStringLiteral("B")));
    ASSERT_TRUE(red->booConectarAccesoCompartido());
    EXPECT_EQ(filas(), QStringList { QStringLiteral("DECLARANTE|B|Usuario_0002.TXT") });

    insertar(kDeclarante, QStringLiteral("Z"), QStringLiteral("Usuario_0099.TXT"));  // a copy that died
    otra.reset();
    ASSERT_TRUE(red->booConectarAccesoExclusivo());
    ASSERT_TRUE(red->booConectarAccesoCompartido());
    EXPECT_TRUE(filas().isEmpty());
}

// ---- Two running copies as two processes ----

TEST_F(RedFixture, ProcesosSeparadosTomanHuecosYBloqueosComoDosProgramas)
{
    CopiaRed a;
    CopiaRed b;
    ASSERT_EQ(a.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0001.TXT"));
    ASSERT_EQ(b.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0002.TXT"));

    ASSERT_EQ(a.orden(QStringLiteral("bloquear DECLARANTE 11111111H")), QStringLiteral("1"));
    EXPECT_EQ(b.orden(QStringLiteral("bloquear DECLARANTE 11111111h")), QStringLiteral("0"));
    EXPECT_EQ(b.orden(QStringLiteral("enlinea")), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_TRUE(QFile::exists(ficheroUsuario(1)));  // the live holder's file is not deleted

    // While the other copy is connected, neither gets the database exclusively.
    EXPECT_EQ(b.orden(QStringLiteral("exclusivo")), QStringLiteral("0"));
    EXPECT_EQ(a.orden(QStringLiteral("exclusivo")), QStringLiteral("0"));
    EXPECT_EQ(b.orden(QStringLiteral("bloquear DECLARANTE 22222222J")), QStringLiteral("1"));  // still connected

    a.salir();
    EXPECT_FALSE(QFile::exists(ficheroUsuario(1)));
    EXPECT_EQ(filas(), QStringList { QStringLiteral("DECLARANTE|22222222J|Usuario_0002.TXT") });
    EXPECT_EQ(b.orden(QStringLiteral("exclusivo")), QStringLiteral("1"));
    EXPECT_EQ(b.orden(QStringLiteral("compartido")), QStringLiteral("1"));
    EXPECT_TRUE(filas().isEmpty());
}

// A copy whose exclusive request is refused keeps its locks: the other copy cannot take the
// filer it is editing.
TEST_F(RedFixture, UnExclusivoRechazadoConservaLosBloqueosDeQuienLoPide)
{
    CopiaRed a;
    CopiaRed b;
    ASSERT_EQ(a.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0001.TXT"));
    ASSERT_EQ(b.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0002.TXT"));
    ASSERT_EQ(a.orden(QStringLiteral("bloquear DECLARANTE 11111111H")), QStringLiteral("1"));
    ASSERT_EQ(a.orden(QStringLiteral("bloquear PRESENTADOR P")), QStringLiteral("1"));
    const QStringList antes = filas();

    EXPECT_EQ(a.orden(QStringLiteral("exclusivo")), QStringLiteral("0"));
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(b.orden(QStringLiteral("bloquear DECLARANTE 11111111H")), QStringLiteral("0"));
    EXPECT_EQ(b.orden(QStringLiteral("enlinea")), QStringLiteral("Usuario_0001.TXT"));
    // A is still connected and still holds what it held.
    EXPECT_EQ(a.orden(QStringLiteral("bloquear DECLARANTE 11111111H")), QStringLiteral("1"));
    EXPECT_EQ(filas(), antes);
    a.salir();
    b.salir();
}

// Two copies asking for exclusive access at the same moment: each one either gets it or stays
// connected with its locks. A request used to let go of the shared connection first, so the other
// copy could be granted it meanwhile and the refused one ran on with no connection at all.
TEST_F(RedFixture, DosCopiasQuePidenExclusivoALaVezConservanConexionYBloqueos)
{
    CopiaRed a;
    CopiaRed b;
    ASSERT_EQ(a.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0001.TXT"));
    ASSERT_EQ(b.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0002.TXT"));
    const QStringList ambas = { QStringLiteral("DECLARANTE|A|Usuario_0001.TXT"), QStringLiteral("DECLARANTE|B|Usuario_0002.TXT") };
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        SCOPED_TRACE(vuelta);
        ASSERT_EQ(a.orden(QStringLiteral("bloquear DECLARANTE A")), QStringLiteral("1"));
        ASSERT_EQ(b.orden(QStringLiteral("bloquear DECLARANTE B")), QStringLiteral("1"));
        a.enviar(QStringLiteral("exclusivo"));
        b.enviar(QStringLiteral("exclusivo"));
        const QString ra = a.respuesta();
        const QString rb = b.respuesta();
        ASSERT_TRUE(ra == QStringLiteral("0") || ra == QStringLiteral("1")) << ra.toStdString();
        ASSERT_TRUE(rb == QStringLiteral("0") || rb == QStringLiteral("1")) << rb.toStdString();
        ASSERT_FALSE(ra == QStringLiteral("1") && rb == QStringLiteral("1"));
        // A refused copy is still connected and still holds its filer against the other.
        for (auto [copia, respuesta, otra] : { std::tuple { &a, ra, QStringLiteral("B") }, std::tuple { &b, rb, QStringLiteral("A") } }) {
            if (respuesta != QStringLiteral("0"))
                continue;
            EXPECT_EQ(copia->orden(QStringLiteral("conectado")), QStringLiteral("1"));
            EXPECT_EQ(copia->orden(QStringLiteral("bloquear DECLARANTE ") + otra), QStringLiteral("0"));
        }
        if (ra == QStringLiteral("1")) {
            ASSERT_EQ(a.orden(QStringLiteral("compartido")), QStringLiteral("1"));
        }
        if (rb == QStringLiteral("1")) {
            ASSERT_EQ(b.orden(QStringLiteral("compartido")), QStringLiteral("1"));
        }
        // Both connected shared, so neither could have been granted the exclusive access.
        EXPECT_EQ(ra, QStringLiteral("0"));
        EXPECT_EQ(rb, QStringLiteral("0"));
        EXPECT_EQ(filas(), ambas);
    }
    b.salir();
    EXPECT_EQ(a.orden(QStringLiteral("exclusivo")), QStringLiteral("1"));
    EXPECT_EQ(a.orden(QStringLiteral("compartido")), QStringLiteral("1"));
    EXPECT_EQ(a.orden(QStringLiteral("conectado")), QStringLiteral("1"));
    a.salir();
}

TEST_F(RedFixture, LaCopiaMatadaPierdeHuecoYBloqueos)
{
    auto red = copia();
    {
        CopiaRed muerta;
        ASSERT_EQ(muerta.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0002.TXT"));
        ASSERT_EQ(muerta.orden(QStringLiteral("bloquear PRESENTADOR 33333333P")), QStringLiteral("1"));
        ASSERT_EQ(muerta.orden(QStringLiteral("bloquear DECLARANTE 44444444A")), QStringLiteral("1"));
        muerta.matar();
    }
    ASSERT_TRUE(QFile::exists(ficheroUsuario(2)));  // left behind, no longer locked

    EXPECT_TRUE(red->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("33333333P")));
    EXPECT_EQ(red->strUsuarioenLinea(), QString());
    EXPECT_FALSE(QFile::exists(ficheroUsuario(2)));
    EXPECT_EQ(filas(), QStringList { QStringLiteral("PRESENTADOR|33333333P|Usuario_0001.TXT") });

    // A killed copy's file left behind does not keep its number busy.
    {
        CopiaRed muerta;
        ASSERT_EQ(muerta.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0002.TXT"));
        muerta.matar();
    }
    CopiaRed nueva;
    EXPECT_EQ(nueva.iniciar(programa(), usuarios(), bd()), QStringLiteral("USUARIO Usuario_0002.TXT"));
    nueva.salir();
    EXPECT_FALSE(QFile::exists(ficheroUsuario(2)));
}

} // namespace
} // namespace shelltest
