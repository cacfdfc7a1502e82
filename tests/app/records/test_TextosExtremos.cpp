// Texts at the edges: control characters refused by validation with the field named, texts cut
// to their field length by whole characters, and characters that decoders like to drop (the
// byte-order mark, the two noncharacters) stored and read back as they were written.
#include "DeclaradosFixture.h"

namespace recordstest {
namespace {

using namespace tercio;

class TextosExtremos : public DeclaradosFixture {
protected:
    static QString nombreGuardado(const QString& nif)
    {
        return valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '") + nif + QLatin1Char('\''));
    }
};

TEST_F(TextosExtremos, ControlCharactersAreRefusedNamingTheField)
{
    const struct {
        const char* campo;
        QChar c;
    } casos[] = {
        { "NOMBRE", QChar(0x0000) }, { "NOMBRE", QChar(0x0001) }, { "NOMBRE", QChar(u'\t') },
        { "NOMBRE", QChar(u'\n') }, { "NOMBRE", QChar(0x007F) }, { "NOMBRE", QChar(0x0085) },
        { "NOMBRE_REP", QChar(0x001B) },
    };
    for (const auto& c : casos) {
        const QString campo = QString::fromLatin1(c.campo);
        SCOPED_TRACE(c.campo + std::to_string(c.c.unicode()));
        kvtest::boxes().clear();
        const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
            { campo, QStringLiteral("GARCIA LOPEZ") + c.c + QStringLiteral(" ANE") } });
        QString prop;
        bool soloNif = false;
        std::int32_t mensaje = -1;
        clsDeclarado cls;
        EXPECT_FALSE(cls.booValidar(*datos(ddo, declarante()), prop, soloNif, QStringLiteral("C"), true, mensaje, true));
        EXPECT_EQ(prop, campo);
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        const QString texto = kvtest::boxes().last().text;
        EXPECT_TRUE(texto.contains(QStringLiteral("Contiene caracteres de control, que no se admiten"))) << cajas();
        EXPECT_TRUE(texto.contains(campo == QLatin1String("NOMBRE") ? QStringLiteral("Apellidos y nombre o razón social")
                                                                    : QStringLiteral("Nombre del representado")))
            << cajas();
        // The box never shows an SQL statement.
        EXPECT_FALSE(texto.contains(QStringLiteral("INSERT"))) << cajas();
    }
    // The byte-order mark and the noncharacters are no control characters.
    kvtest::boxes().clear();
    const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
        { QStringLiteral("NOMBRE"), QStringLiteral("GARCIA") + QChar(0xFEFF) + QStringLiteral(" LOPEZ ANE") } });
    QString prop;
    bool soloNif = false;
    std::int32_t mensaje = -1;
    clsDeclarado cls;
    EXPECT_TRUE(cls.booValidar(*datos(ddo, declarante()), prop, soloNif, QStringLiteral("C"), true, mensaje, true))
        << cajas();
}

TEST_F(TextosExtremos, TextsAreCutByWholeCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString base = QStringLiteral("GARCIA LOPEZ ANE").leftJustified(39, QLatin1Char('X'));
    const struct {
        const char* nif;
        QString nombre;
        QString guardado;
    } casos[] = {
        // The pair would straddle the 40th position: it goes whole.
        { "22222222J", base + emoji, base },
        // It fits at the 39th and 40th positions: it stays.
        { "33333333P", base.left(38) + emoji + QStringLiteral("Z"), base.left(38) + emoji },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nif);
        const QString nif = QString::fromLatin1(c.nif);
        ASSERT_TRUE(guardar(parte({ { QStringLiteral("NIF"), nif }, { QStringLiteral("NOMBRE"), c.nombre } }), declarante()))
            << cajas();
        EXPECT_EQ(nombreGuardado(nif), c.guardado);
        EXPECT_FALSE(nombreGuardado(nif).contains(QLatin1Char('?')));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(TextosExtremos, MarkAndNoncharactersReadBackAsWritten)
{
    const QString nombre = QString(QChar(0xFEFF)) + QStringLiteral("GARCIA") + QChar(0xFFFE) + QStringLiteral(" LOPEZ")
        + QChar(0xFFFF) + QStringLiteral(" ANE");
    ASSERT_TRUE(guardar(parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
                            { QStringLiteral("NOMBRE"), nombre } }),
        declarante()))
        << cajas();
    EXPECT_EQ(nombreGuardado(QStringLiteral("22222222J")), nombre);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
