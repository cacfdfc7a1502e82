// Host character conversion.
#include "FuncionesBasicas_HOST.h"
#include "ValuesTestSupport.h"

#include <gtest/gtest.h>

using valtest::q;

// Both wrappers turn ñ into Ñ, fold accents and blank "*" and "#". They differ in the rest: the
// first also upper-cases and turns "<" and ">" into parentheses, so "Año <Niño> #1" gives "AÑO
// (NIÑO)  1" there and "AÑo <NiÑo>  1" in the screen form.
TEST(HostCharacters, WrappersAndFlags)
{
    const struct {
        const char* in;
        const char* allOn;
        const char* screen;
    } cases[] = {
        { "Año <Niño> #1", "AÑO (NIÑO)  1", "AÑo <NiÑo>  1" },
        { "Çedilla", "CEDILLA", "Cedilla" },
        { "d'Artagnan \"x\"", "D ARTAGNAN  X ", "d Artagnan  x " },
        { "a\tb\nc\rd", "A B C D", "a b c d" },
        { "[x]^`{|}~", " X       ", " x       " },
        { "2*3", "2 3", "2 3" },
        { "", "", "" },
        { "ÁÉÍÓÚÜáéíóúü", "AEIOUUAEIOUU", "AEIOUUAEIOUU" },
        { "€£¥Ð¢©®×Øø÷ßÞþðÝýÿ", "ELÑÑCCRX00/BPPOYYY", "ELÑÑCCRX00/BPPOYYY" },
        { "§¿¡ª", "    ", "    " },
        { "José Mª Ñúñez, S.L. - 50%", "JOSE M  ÑUÑEZ, S.L. - 50%", "JosE M  ÑUÑez, S.L. - 50%" },
        { "日本", "??", "??" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        QString all = q(c.in);
        EXPECT_TRUE(fbas::booConvertirCadenaHOST(all));
        EXPECT_EQ(all, q(c.allOn));
        // Each character is replaced by exactly one other, a blank or "?" included, so fixed-width
        // columns keep their positions.
        EXPECT_EQ(all.size(), q(c.in).size());
        QString screen = q(c.in);
        EXPECT_TRUE(fbas::booConvertirCadenaHOSTPantalla(screen));
        EXPECT_EQ(screen, q(c.screen));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(HostCharacters, EachFlagAlone)
{
    // The first row has no flag on and the others turn on one each, so a change in the output
    // belongs to that flag.
    const struct {
        bool star, parentheses, hash, upper;
        const char* out;
    } cases[] = {
        { false, false, false, false, "*<a>#ñ" },
        { true, false, false, false, " <a>#ñ" },
        { false, true, false, false, "*(a)#ñ" },
        { false, false, true, false, "*<a> ñ" },
        { false, false, false, true, "*<A>#Ñ" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        QString text = q("*<a>#ñ");
        EXPECT_TRUE(fbas::booConvertir_Cadena_HOST(text, c.star, c.parentheses, c.hash, c.upper));
        // The ñ becomes Ñ whatever the flags, so the expected column, written with ñ, is lifted
        // here; the upper-case row already has Ñ.
        EXPECT_EQ(text, q(c.out).replace(QChar(u'ñ'), QChar(u'Ñ')));
    }
}
