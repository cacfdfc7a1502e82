// The filing driver's check of the print module's error file: which lines are grave, and that a
// file or layout it cannot read never lets the filing be stamped.
#include "ClsPresentacion_Log.h"

#include "DaoDatabase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

dao::DatabasePtr baseLectura()
{
    return dao::Database::open(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), false, true);
}

// One record of the shipped error layout with a type (and a description of its field's width).
QByteArray linea(const char* tipo, const QByteArray& texto = "Texto del error")
{
    QByteArray l = QByteArray("0000000001 ") + QByteArray("B20987654").leftJustified(40, ' ') + ' ' +
                   QByteArray("311").leftJustified(5, ' ') + ' ' + QByteArray(tipo).leftJustified(7, ' ') + ' ' +
                   texto.leftJustified(100, ' ');
    return l + "\r\n";
}

} // namespace

TEST(LogPresentacion, GraveLinesWhateverTheirCaseOrPlace)
{
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        bool grave;
    } casos[] = {
        {"grave on the last line", linea("AVI") + linea("MEN") + linea("GRV"), true},
        {"lower case", linea("grv"), true},
        {"the long name", linea("GRAVE"), true},
        {"warnings and messages only", linea("AVI") + linea("MEN") + linea("-----"), false},
        {"blank lines only", "\r\n   \r\n\r\n", false},
        {"empty file", "", false},
        {"lines without line ends", linea("MEN").chopped(2), false},
    };
    for (const Caso& c : casos) {
        kvtest::TempDir dir;
        const QString ruta = dir.write(QStringLiteral("ZELERR.TXT"), c.contenido);
        EXPECT_EQ(tercio::booHayErrorGrave(baseLectura(), ruta), c.grave) << c.nombre;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(LogPresentacion, AnUnreadableFileOrLayoutCountsAsGrave)
{
    kvtest::TempDir dir;
    EXPECT_TRUE(tercio::booHayErrorGrave(baseLectura(), dir.file(QStringLiteral("no-existe.txt"))));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral(" Hay Error Grave"));

    kvtest::boxes().clear();
    // A database without the error layout.
    auto db = dao::Database::create(dir.file(QStringLiteral("vacia.db")));
    const QString ruta = dir.write(QStringLiteral("ZELERR.TXT"), linea("MEN"));
    EXPECT_TRUE(tercio::booHayErrorGrave(db, ruta));
    EXPECT_GE(kvtest::boxes().count(), 1);
}

// The run's summary: one line per message, its continuation lines joined back. A piece that ends
// short of the field was cut at a blank the file does not keep: the blank comes back; a piece
// that fills the field was cut inside a word (a long path) and is joined as it is.
TEST(LogPresentacion, TheSummaryJoinsLongMessagesAsTheyWere)
{
    const QByteArray lleno = "/datos/" + QByteArray(93, 'x');
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        QString resumen;
    } casos[] = {
        { "cut at a blank", linea("MEN", "Aurkezpen telematikoaren fitxategia:") + linea("-----", "/datos/F.347 (9 byte)"),
            QStringLiteral("Aurkezpen telematikoaren fitxategia: /datos/F.347 (9 byte)") },
        { "cut inside a path", linea("MEN", lleno) + linea("-----", "yy.pdf"),
            QString::fromLatin1(lleno) + QStringLiteral("yy.pdf") },
        { "two messages, a warning between",
            linea("MEN", "Uno") + linea("AVI", "Aviso") + linea("-----", "fuera") + linea("MEN", "Dos"),
            QStringLiteral("Uno\nDos") },
    };
    for (const Caso& c : casos) {
        kvtest::TempDir dir;
        const QString ruta = dir.write(QStringLiteral("ZELERR.TXT"), c.contenido);
        EXPECT_EQ(tercio::strResumenEjecucion(baseLectura(), ruta), c.resumen) << c.nombre;
    }
}
