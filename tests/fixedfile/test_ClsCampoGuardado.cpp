// What a field keeps between calls (its catalogue type, its default, the last value it formatted)
// must give what a new field with the same definition gives, boxes and refusal messages included,
// also after the field is given another definition.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using fftest::campo;
using fftest::DefCampo;

namespace {

// Every answer of a field for a run of values, then the boxes shown meanwhile.
QStringList respuestas(const gfic::ClsCampo& c)
{
    kvtest::boxes().clear();
    QStringList r;
    r << QStringLiteral("defecto=") + c.strValorDefecto() << QStringLiteral("largo=%1").arg(c.lngLongRealCampo());
    const char* valores[] = { "12", "12", "", "abc", "12", "-5", "1.5", "1.5", "\t7\r", "7", "N3", "00012" };
    for (const char* v : valores) {
        QString mensaje;
        const QString texto = c.strFormatearValorFichero(QString::fromLatin1(v), true, mensaje);
        r << QString::fromLatin1(v) + QStringLiteral(" -> [") + texto + QStringLiteral("] ") + mensaje;
        r << QStringLiteral("defecto=") + c.strValorDefecto();
    }
    for (const auto& b : kvtest::boxes().boxes())
        r << QStringLiteral("box ") + b.title + QLatin1Char('|') + b.text;
    kvtest::boxes().clear();
    return r;
}

} // namespace

TEST(CampoGuardado, KeptAnswersAreThoseOfANewField)
{
    const DefCampo defs[] = {
        { .nombre = "T", .tipo = "TXT", .longitud = 4 },
        { .nombre = "N", .tipo = "NUM", .longitud = 4 },
        { .nombre = "S", .tipo = "NUM+-", .longitud = 5, .valDef = "FILLER" },
        { .nombre = "NN", .tipo = "NUMN", .longitud = 4 },
        { .nombre = "D", .tipo = "DEC3+-", .longitud = 8 },
        { .nombre = "C", .tipo = "CENT", .longitud = 6, .valDef = "99" },
        { .nombre = "M", .tipo = "NE+", .longitud = 4 },
        { .nombre = "X", .tipo = "RARO", .longitud = 3 },
    };
    for (const DefCampo& d : defs) {
        SCOPED_TRACE(d.tipo.toStdString());
        const auto c = campo(d);
        EXPECT_EQ(respuestas(*c), respuestas(*campo(d)));
        EXPECT_EQ(respuestas(*c), respuestas(*campo(d))) << "asked again";
        // The same field given every other definition in turn.
        for (const DefCampo& otra : defs) {
            SCOPED_TRACE(otra.tipo.toStdString());
            ASSERT_TRUE(c->booAsignarPropiedades(*fftest::fila(otra), QStringLiteral("F"), QStringLiteral("T")));
            EXPECT_EQ(respuestas(*c), respuestas(*campo(otra)));
        }
    }
}
