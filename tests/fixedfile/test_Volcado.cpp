// The dump of a data file and its record-order check.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include "DaoDatabase.h"

#include <gtest/gtest.h>

TEST(OrdenRegistro, GroupsOfHeaderDetailAndClosing)
{
    struct Caso {
        const char* estado;
        const char* codigo;
        bool resultado;
        const char* nuevo;
    };
    const Caso casos[] = {
        {" ", "INI", true, "I"},  {" ", "DEC", false, " "}, {"I", "INI", false, "I"}, {"I", "FIR", false, "I"},
        {"I", "DEC", true, "D"},  {"I", "XYZ", true, "D"},  {"D", "INI", true, "I"},  {"D", "DEC", false, "D"},
        {"D", "FIR", true, " "},  {"D", "XYZ", false, "D"}, {"X", "INI", false, "X"}, {" ", "ini", false, " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.estado) + c.codigo);
        QString estado = QString::fromLatin1(c.estado);
        EXPECT_EQ(gfic::booOrdenRegistroValido(QString::fromLatin1(c.codigo), estado), c.resultado);
        EXPECT_EQ(estado, QString::fromLatin1(c.nuevo));
    }
}

namespace {

struct Volcado {
    kvtest::TempDir dir;
    gfic::clsProcesadorFicheros p;
    Volcado()
    {
        auto db = dao::Database::create(dir.file(QStringLiteral("f.db")));
        db->executeScript(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/formatos.sql"))));
        EXPECT_TRUE(p.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_VOLCADO")));
    }
    // The codes of the records that entered the dump.
    QStringList volcar(const QByteArray& contenido)
    {
        kv::Collection c;
        c.add(QStringLiteral("previo"));
        p.TratarFicheroDatos(dir.write(QStringLiteral("datos.txt"), contenido), c);
        QStringList codigos;
        for (int i = 1; i <= c.count(); i += 4) {
            EXPECT_EQ(c.text(i), QString(100, QLatin1Char('-')));
            codigos << c.text(i + 1).mid(13);
            EXPECT_EQ(c.collection(i + 3)->text(1), codigos.last());
        }
        return codigos;
    }
};

} // namespace

TEST(TratarFicheroDatos, RecordsOutOfOrderAreLeftOut)
{
    Volcado v;
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        QStringList codigos;
    };
    const QList<Caso> casos = {
        {"empty", "", {}},
        {"blank lines", "   \r\n\r\n", {}},
        {"one group", "INI\r\nDECdatos\r\nFIR\r\n", {"INI", "DEC", "FIR"}},
        {"detail before header", "DEC\r\nINI\r\nDEC\r\nFIR\r\n", {"INI", "DEC", "FIR"}},
        {"second detail", "INI\r\nDEC\r\nDEC\r\nFIR\r\n", {"INI", "DEC", "FIR"}},
        {"closing after header", "INI\r\nFIR\r\nDEC\r\nFIR\r\n", {"INI", "DEC", "FIR"}},
        {"other code as detail", "INI\nXYZ\nFIR", {"INI", "XYZ", "FIR"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(v.volcar(c.contenido), c.codigos);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The label lines are the 2nd, 6th and 10th items.
    kv::Collection c;
    v.p.TratarFicheroDatos(v.dir.write(QStringLiteral("g.txt"), "INI\r\nDEC\r\nFIR\r\n"), c);
    ASSERT_EQ(c.count(), 12);
    EXPECT_EQ(c.text(6), QStringLiteral("    Formato: DEC"));
}

TEST(TratarFicheroDatos, UnidentifiedLineIsReportedAndTheDumpGoesOn)
{
    Volcado v;
    EXPECT_EQ(v.volcar("INI\r\nQQQ\r\nDEC\r\nFIR\r\n"), (QStringList{"INI", "DEC", "FIR"}));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("El registro de la línea 2 no pertenece a ninguno de los formatos posibles."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Tratamiento Datos"));

    kvtest::boxes().clear();
    kv::Collection c;
    c.add(QStringLiteral("previo"));
    v.p.TratarFicheroDatos(v.dir.file(QStringLiteral("no_existe.txt")), c);
    EXPECT_EQ(c.count(), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Tratamiento Datos"));
}
