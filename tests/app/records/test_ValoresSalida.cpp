// Output value collections: repeated positions from "C<n>" tags, amounts without decimal point;
// and the completion of a text box from a lookup list.
#include "RecordsFixture.h"

#include "TERCIO_MAIN.h"
#include "ctlTextBox.h"

namespace recordstest {
namespace {

using namespace tercio;

// Rows of a small definitions table: one object whose tags and counters cover every case.
const char* const kDefiniciones = R"(
INSERT INTO OBJETOS VALUES ('PRUEBA', 1, 'NIF', 9, 9, 9, 10, 0, 'STR', 'TEXTO', '', '', '', ' c12 , C31 ', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('PRUEBA', 2, 'RARO', 9, 9, 9, 11, 0, 'STR', 'TEXTO', '', '', '', 'C,X12,,C007', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('PRUEBA', 3, 'IMPORTE', 15, 15, 15, 13, 0, 'CUR', 'IMPORTE', '', '', '', 'IMP,C30', 'N', 'S', 'a', 'a', '', 0, '', 2, '');
INSERT INTO OBJETOS VALUES ('PRUEBA', 4, 'HUECO', 9, 9, 9, 15, 0, 'STR', 'TEXTO', '', '', '', 'IMP,C41', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('PRUEBA', 5, 'SINTAG', 9, 9, 9, 14, 0, 'STR', 'TEXTO', '', '', '', '', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('PRUEBA', 6, 'SINCONT', 9, 9, 9, 0, 0, 'STR', 'TEXTO', '', '', '', 'C40,IMP', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('PRUEBA', 7, 'ENTERO', 9, 9, 9, 17, 0, 'LNG', 'ENTERO', '', '', '', 'IMP', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('LISO', 1, 'A', 9, 9, 9, 1, 0, 'STR', 'TEXTO', '', '', '', 'C5', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('LISO', 2, 'B', 9, 9, 9, 2, 0, 'STR', 'TEXTO', '', '', '', '', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('MALO', 1, 'A', 9, 9, 9, 10, 0, 'STR', 'TEXTO', '', '', '', 'C5', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
INSERT INTO OBJETOS VALUES ('MALO', 2, 'B', 9, 9, 9, 'x', 0, 'STR', 'TEXTO', '', '', '', 'C6,IMP', 'N', 'N', 'a', 'a', '', 0, '', 0, '');
)";

class ValoresSalida : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = m_dir.file(QStringLiteral("DEF.MDB"));
        dao::DatabasePtr db = dao::Database::create(path);
        db->executeScript(kvtest::tablaObjetos());
        db->executeScript(QString::fromLatin1(kDefiniciones));
        ASSERT_TRUE(m_objetos.booCargarGestorObjetos(db, QStringLiteral("OBJETOS")));
        db->close();
        // Values as the object manager gives them for PRUEBA; counter 15 (HUECO) has no entry.
        for (const auto& [k, v] :
            { std::pair { "K_10", "A1" }, { "K_11", "X" }, { "K_13", "12.5" }, { "K_14", "S" }, { "K_17", "7" } })
            m_mac.add(QString::fromLatin1(v), QString::fromLatin1(k));
        kvtest::boxes().clear();
    }

    QStringList claves() const
    {
        QStringList out;
        for (int i = 1; i <= m_mac.count(); ++i)
            out << m_mac.keyAt(i) + QLatin1Char('=') + m_mac.text(i);
        return out;
    }

    kvtest::TempDir m_dir;
    gobj::clsgestorObjetos m_objetos;
    kv::Collection m_mac;
};

TEST_F(ValoresSalida, RepeatedPositionsFollowTheTagsAndMissingCountersAreSkipped)
{
    AgregarDatosDuplicados(m_mac, m_objetos, QStringLiteral("PRUEBA"));
    // C12 and C31 with blanks and lower case; a lone C, X12 and an empty entry add nothing;
    // C007 is position 7; HUECO has no value: reported once, and nothing else is put at K_41.
    EXPECT_EQ(claves(),
        (QStringList {
            "K_10=A1", "K_11=X", "K_13=12.5", "K_14=S", "K_17=7", "K_12=A1", "K_31=A1", "K_7=X", "K_30=12.5" }));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Datos Duplicados"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
}

TEST_F(ValoresSalida, APositionAlreadyFilledIsReportedAndKept)
{
    m_mac.add(QStringLiteral("OTRO"), QStringLiteral("K_31"));
    AgregarDatosDuplicados(m_mac, m_objetos, QStringLiteral("PRUEBA"));
    EXPECT_EQ(m_mac.text(QStringLiteral("K_31")), QStringLiteral("OTRO"));
    EXPECT_EQ(m_mac.text(QStringLiteral("K_12")), QStringLiteral("A1"));
    EXPECT_EQ(m_mac.text(QStringLiteral("K_7")), QStringLiteral("X"));
    EXPECT_EQ(kvtest::boxes().count(), 2); // the filled position and the missing counter
}

TEST_F(ValoresSalida, AmountsLoseTheirPointAndMoveToTheEnd)
{
    ConvertirImportes(m_mac, m_objetos, QStringLiteral("PRUEBA"));
    EXPECT_EQ(claves(), (QStringList { "K_10=A1", "K_11=X", "K_14=S", "K_13=125", "K_17=7" }));
    // HUECO carries IMP but has no entry: reported, and no value is made up for it.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Convertir Importes"));
    EXPECT_FALSE(m_mac.contains(QStringLiteral("K_15")));
}

TEST_F(ValoresSalida, ObjectWithoutAmountTagsIsLeftAsItIs)
{
    kv::Collection mac;
    mac.add(QStringLiteral("1.5"), QStringLiteral("K_1"));
    mac.add(QStringLiteral("2.5"), QStringLiteral("K_2"));
    ConvertirImportes(mac, m_objetos, QStringLiteral("LISO"));
    EXPECT_EQ(mac.keyAt(1), QStringLiteral("K_1"));
    EXPECT_EQ(mac.text(1), QStringLiteral("1.5"));
    EXPECT_EQ(mac.text(2), QStringLiteral("2.5"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A tagged property whose counter cannot be read is reported on every record, the others still
// prepared; the same again for the next record.
TEST_F(ValoresSalida, AFaultyCounterIsReportedOnEveryRecord)
{
    for (int registro = 1; registro <= 2; ++registro) {
        SCOPED_TRACE(registro);
        kvtest::boxes().clear();
        kv::Collection mac;
        mac.add(QStringLiteral("1.5"), QStringLiteral("K_10"));
        AgregarDatosDuplicados(mac, m_objetos, QStringLiteral("MALO"));
        ConvertirImportes(mac, m_objetos, QStringLiteral("MALO"));
        EXPECT_EQ(mac.text(QStringLiteral("K_5")), QStringLiteral("1.5"));
        EXPECT_EQ(mac.count(), 2);
        QStringList titulos;
        for (const auto& b : kvtest::boxes().boxes())
            titulos << b.title;
        EXPECT_EQ(titulos, QStringList({"Contador", "Contador"})) << titulos.join(", ").toStdString();
    }
}

// Completion from the real lookup lists.
class BuscarCampo : public RecordsFixture { };

TEST_F(BuscarCampo, CompletesFromTheFirstMatchingRow)
{
    struct Caso {
        const char* escrito;
        const char* lista;
        const char* idioma;
        bool codigo;
        const char* esperado;
    };
    const Caso casos[] = {
        { "  alba ", "PROVINCIAS", "C", false, "ALBACETE" },
        { "bart", "PROVINCIAS", "E", false, "BARTZELONA" },
        { "al", "PROVINCIAS", "C", false, "ALAVA" },
        { "UNA PROVINCIA QUE NO EXISTE EN LA LISTA", "PROVINCIAS", "C", false,
            "UNA PROVINCIA QUE NO EXISTE EN LA LISTA" },
        { "4", "PROVINCIAS", "C", true, "4" },
        { "", "PROVINCIAS", "C", false, "" },
        { "fr", "PAISES", "X", false, "FR" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        kvw::ctlTextBox caja;
        caja.setText(QString::fromUtf8(c.escrito));
        EXPECT_TRUE(booBuscarCampo(caja, QString::fromLatin1(c.lista), QString::fromLatin1(c.idioma), c.codigo));
        EXPECT_EQ(caja.Text(), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(BuscarCampo, ListNotLoadedIsReportedAndTextStaysAsTyped)
{
    kvw::ctlTextBox caja;
    caja.setText(QStringLiteral(" abc "));
    EXPECT_FALSE(booBuscarCampo(caja, QStringLiteral("NO_CARGADA"), QStringLiteral("C"), false));
    EXPECT_EQ(caja.Text(), QStringLiteral("ABC"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Buscar Campo"));
}

} // namespace
} // namespace recordstest
