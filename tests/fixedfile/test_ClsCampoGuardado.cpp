// What a field keeps between calls (its catalogue type, its default, the last value it formatted)
// must give what a new field with the same definition gives, boxes and refusal messages included,
// also after the field is given another definition.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"

#include <QMap>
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

namespace {

// A source holding texts by counter, as the record builders' table does.
class FuenteTextos final : public gfic::FuenteValores {
public:
    QMap<long, QString> textos;
    bool vacia() const override { return textos.isEmpty(); }
    bool booTexto(long contador, const QString&, QString& texto) const override
    {
        if (!textos.contains(contador))
            return false;
        texto = textos.value(contador);
        return true;
    }
    const kv::Variant* valor(const QString&) const override { return nullptr; }
    const QString* textoGuardado(long contador) const override
    {
        const auto it = textos.constFind(contador);
        return it == textos.constEnd() ? nullptr : &*it;
    }
};

// One value (nullptr: none) under counter 7 through one of the two answers: the record and the
// refusals.
QStringList unaRespuesta(const gfic::ClsCampo& c, FuenteTextos& fuente, const char* v, bool anadiendo)
{
    if (v)
        fuente.textos.insert(7, QString::fromUtf8(v));
    else
        fuente.textos.remove(7);
    gfic::Rechazos rechazos;
    QString registro = QStringLiteral("<");
    if (anadiendo)
        c.AnadirValorFichero_PorContador(fuente, &rechazos, registro);
    else
        registro += c.strValorFichero_PorContador(fuente, &rechazos);
    QStringList r { registro };
    for (const auto& x : rechazos)
        r << QStringLiteral("refused ") + x.mensaje;
    return r;
}

// The boxes shown since they were last emptied, emptied again.
QStringList cajas()
{
    QStringList r;
    for (const auto& b : kvtest::boxes().boxes())
        r << QStringLiteral("box ") + b.title + QLatin1Char('|') + b.text;
    kvtest::boxes().clear();
    return r;
}

// Each value in turn through one of the two answers, with its refusals and boxes.
QStringList porContador(const gfic::ClsCampo& c, FuenteTextos& fuente, bool anadiendo)
{
    const char* valores[] = { "12", "12", "", "", "12", "abc", "abc", "-5", nullptr, "7", "7" };
    kvtest::boxes().clear();
    QStringList r;
    for (const char* v : valores)
        r << unaRespuesta(c, fuente, v, anadiendo);
    return r << cajas();
}

} // namespace

// Appending a field's text to a record gives what the field answers, value by value, whatever the
// value, a missing one or an empty one in a mandatory field included.
TEST(CampoGuardado, AppendedTextIsTheFieldsAnswer)
{
    const DefCampo defs[] = {
        { .nombre = "T", .tipo = "TXT", .longitud = 4, .contador = 7 },
        { .nombre = "TO", .tipo = "TXT", .longitud = 4, .contador = 7, .obligatorio = true },
        { .nombre = "N", .tipo = "NUM", .longitud = 4, .contador = 7 },
        { .nombre = "C", .tipo = "CENT", .longitud = 6, .valDef = "99", .contador = 7 },
        { .nombre = "X", .tipo = "RARO", .longitud = 3, .contador = 7 },
        { .nombre = "SIN", .tipo = "TXT", .longitud = 2, .valDef = "Z" },
    };
    for (const DefCampo& d : defs) {
        SCOPED_TRACE(d.nombre.toStdString());
        FuenteTextos a, b;
        const QStringList esperado = porContador(*campo(d), a, false);
        EXPECT_EQ(porContador(*campo(d), b, true), esperado);
    }
}

namespace {

// Each value (nullptr: none) appended to a record through one field, and the same value answered
// by a second field of the same definition that only ever answers; both sides with their
// refusals and boxes.
void compararAnadidos(const DefCampo& d, std::initializer_list<const char*> valores)
{
    const auto anade = campo(d);
    const auto responde = campo(d);
    FuenteTextos fuente;
    for (const char* v : valores) {
        SCOPED_TRACE(v ? v : "(none)");
        const auto ronda = [&](bool anadiendo) {
            kvtest::boxes().clear();
            return unaRespuesta(anadiendo ? *anade : *responde, fuente, v, anadiendo) << cajas();
        };
        const QStringList esperado = ronda(false);
        EXPECT_EQ(ronda(true), esperado);
    }
}

} // namespace

// Text fields append new values straight into the record: blanks at either end, values cut or
// padded to the width, tabs and line ends, non-Latin-1 text, and the other kinds beside them.
TEST(CampoGuardado, TextsAppendedInPlaceAreTheFieldsAnswer)
{
    const std::initializer_list<const char*> valores = { "ab", " ab ", "abcd", "abcdef", "  abcdefg  ", "a\tb", "\r",
        "ñ€ z", "", "   ", "ab", "ab", nullptr, "xyz", "a\nbcdef", "abcd" };
    const DefCampo defs[] = {
        { .nombre = "T4", .tipo = "TXT", .longitud = 4, .contador = 7 },
        { .nombre = "T0", .tipo = "TXT", .longitud = 0, .contador = 7 },
        { .nombre = "TO", .tipo = "TXT", .longitud = 3, .contador = 7, .obligatorio = true },
        { .nombre = "TD", .tipo = "TXT", .longitud = 5, .valDef = "Z", .contador = 7 },
        { .nombre = "N", .tipo = "NUM", .longitud = 4, .contador = 7 },
        { .nombre = "M", .tipo = "NE+", .longitud = 4, .contador = 7 },
        { .nombre = "X", .tipo = "RARO", .longitud = 3, .contador = 7 },
    };
    for (const DefCampo& d : defs) {
        SCOPED_TRACE(d.nombre.toStdString());
        compararAnadidos(d, valores);
    }
}

// A field without counter takes its default every time, the same as the field answers it:
// blank and numeric fillers, a text default, and a mandatory field whose default is empty.
TEST(CampoGuardado, FieldsWithoutCounterAppendTheirDefault)
{
    const DefCampo defs[] = {
        { .nombre = "B", .tipo = "TXT", .longitud = 5, .valDef = "FILLER" },
        { .nombre = "BN", .tipo = "NUM", .longitud = 3, .valDef = "FILLER" },
        { .nombre = "BS", .tipo = "NUM+-", .longitud = 4, .valDef = "" },
        { .nombre = "Z", .tipo = "TXT", .longitud = 2, .valDef = "Z" },
        { .nombre = "ZL", .tipo = "TXT", .longitud = 2, .valDef = "ZZZ" },
        { .nombre = "OB", .tipo = "TXT", .longitud = 2, .obligatorio = true },
        { .nombre = "R", .tipo = "RARO", .longitud = 2, .valDef = "Q" },
    };
    for (const DefCampo& d : defs) {
        SCOPED_TRACE(d.nombre.toStdString());
        compararAnadidos(d, { "1", "1", nullptr, "2" });
    }
}

// The text rule on its own: trimmed of blanks, cut or padded, appended after what is there.
TEST(CampoGuardado, TextRuleAppendsTrimmedTextToTheWidth)
{
    struct Caso {
        const char* antes;
        const char* valor;
        int ancho;
        const char* despues;
    } casos[] = {
        { "", "ab", 4, "ab  " },
        { "", " ab ", 2, "ab" },
        { "", "abcdef", 3, "abc" },
        { "x", "  abcdef", 3, "xabc" },
        { "x", "", 2, "x  " },
        { "x", "ab", 0, "x" },
        { "", "\tab ", 4, "\tab " },
        { "", "   ", 1, " " },
    };
    for (const Caso& c : casos) {
        QString destino = QString::fromUtf8(c.antes);
        gfic::ClsCampo::AnadirTextoAncho(QString::fromUtf8(c.valor), c.ancho, destino);
        EXPECT_EQ(destino, QString::fromUtf8(c.despues)) << c.valor << " " << c.ancho;
    }
}
