// The correction report: notes, repairs in the copy of the record and the list of repairs.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsInformeErrores.h"

#include <gtest/gtest.h>

using fftest::campo;

namespace {

// Collects what a report holds after one verification, so the tests can look at it once the report
// itself is gone. The notes are held through their own pointer for that reason.
struct Corregido {
    QString registro;
    long corregidos = 0;
    kv::Collection modificaciones;
    kv::CollectionPtr notas;
};

// Verifies a record with a report, as the correcting operation does.
void verificar(const gfic::ClsCampo& f, const QString& registro, long fila, Corregido& r)
{
    // Inicializar comes first because it sets the copy of the record that the repairs are made in.
    // The record passed to the verification stays as it was, and the result is read from
    // strRegistroCorregido.
    gfic::clsInformeErrores informe;
    informe.Inicializar(QStringLiteral("1"), registro);
    kv::Collection errores;
    (void)f.booVerificarRegistro(registro, fila, errores, &informe, true);
    r.registro = informe.strRegistroCorregido;
    r.corregidos = informe.lngCorregidos();
    informe.InformeModificaciones(r.modificaciones);
    r.notas = informe.colNotas;
}

} // namespace

TEST(InformeErrores, NumericFieldWithLettersIsRepairedAndListed)
{
    // The field starts at position 3 and is 5 long, so in "AB12A45CD" it covers "12A45". One
    // letter spoils the whole field: with no default value all five digits become zeros, and the
    // text on either side stays.
    const auto importe = campo({.nombre = "IMPORTE", .tipo = "NUM", .longitud = 5, .contador = 12,
                                .descripcion = "Importe"}, 3);
    Corregido r;
    verificar(*importe, QStringLiteral("AB12A45CD"), 0, r);
    EXPECT_EQ(r.registro, QStringLiteral("AB00000CD"));
    EXPECT_EQ(r.corregidos, 1);
    ASSERT_EQ(r.notas->count(), 1);
    const auto nota = r.notas->item(1).toObjectAs<gfic::clsInformeNota>();
    // The note keeps both the value found and the one put in its place, so the listing can be
    // written later without the field.
    EXPECT_EQ(nota->lngError, 2);
    EXPECT_EQ(nota->strValor, QStringLiteral("12A45"));
    EXPECT_EQ(nota->strCampo, QStringLiteral("IMPORTE"));
    EXPECT_EQ(nota->lngContador, 12);
    EXPECT_TRUE(nota->booCorregido);
    EXPECT_EQ(nota->strValorCorregido, QStringLiteral("00000"));
    ASSERT_EQ(r.modificaciones.count(), 1);
    const auto entrada = r.modificaciones.collection(1);
    ASSERT_EQ(entrada->count(), 3);
    EXPECT_EQ(entrada->text(QStringLiteral("ERROR_DESCRIPCION")), QStringLiteral("Contenido no numérico, se asume '00000'."));
    EXPECT_EQ(entrada->text(QStringLiteral("CAMPO_DESCRIPCION")), QStringLiteral("Importe"));
    EXPECT_EQ(entrada->text(QStringLiteral("CAMPO_VALOR")), QStringLiteral("12A45"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(InformeErrores, WhatIsRepairedAndWhatIsListed)
{
    // corregidos counts repairs and entradas counts listed lines. They differ when a field has no
    // counter: "1A3" becomes "000", but no line is listed for it.
    struct Caso {
        const char* nombre;
        fftest::DefCampo def;
        QString registro;
        QString corregido;
        long corregidos;
        int entradas;
    };
    // In the NE+ row the length 2 covers the digits alone, while marks and sign bring the field to
    // six characters. One wrong mark resets it all, so the valid 12 is lost as well. In the NUM+-
    // row the sign takes one of the three places, which turns the default -7 into "-07".
    const QList<Caso> casos = {
        {"record that passes", {.nombre = "A", .tipo = "NUM", .longitud = 3, .contador = 1}, "123", "123", 0, 0},
        {"field without counter is repaired but not listed", {.nombre = "A", .tipo = "NUM", .longitud = 3}, "1A3", "000", 1, 0},
        {"missing mandatory value is noted, never repaired",
         {.nombre = "A", .tipo = "TXT", .longitud = 3, .contador = 1, .obligatorio = true}, "", "", 0, 0},
        {"CENT fields get no content check", {.nombre = "A", .tipo = "CENT", .longitud = 3, .contador = 1}, "1A3", "1A3",
         0, 0},
        {"wrong marks rewrite the whole field", {.nombre = "A", .tipo = "NE+", .longitud = 2, .contador = 1},
         "*&+12#", "*@+00#", 1, 1},
        {"default value is the repair", {.nombre = "A", .tipo = "NUM+-", .longitud = 3, .valDef = "-7", .contador = 1},
         "12A", "-07", 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Corregido r;
        verificar(*campo(c.def), c.registro, 0, r);
        EXPECT_EQ(r.registro, c.corregido);
        EXPECT_EQ(r.corregidos, c.corregidos);
        EXPECT_EQ(r.modificaciones.count(), c.entradas);
    }
}

// Rows follow each other at the column's width. With start 1 and width 2, row 2 covers positions 3
// and 4, so "AB" becomes "00" while "12" before it and "34" after it stay.
TEST(InformeErrores, RowOfATableIsRepairedAlone)
{
    gfic::ClsCampo columna;
    (void)columna.booAsignarPropiedades(*fftest::fila({.nombre = "N", .tipo = "NUM", .longitud = 2, .contador = 3}), "F", "T");
    long p = 1;
    columna.booAgregar_LngIni_Campos(true, p, 2);
    Corregido r;
    verificar(columna, QStringLiteral("12AB34"), 2, r);
    EXPECT_EQ(r.registro, QStringLiteral("120034"));
    const auto nota = r.notas->item(1).toObjectAs<gfic::clsInformeNota>();
    // The note records the row, since the field name alone would not tell which value of the
    // column was repaired.
    EXPECT_EQ(nota->lngFila, 2);
}

TEST(InformeErrores, InicializarStartsAgain)
{
    const auto f = campo({.nombre = "A", .tipo = "NUM", .longitud = 2});
    gfic::clsInformeErrores informe;
    informe.Inicializar(QStringLiteral("1"), QStringLiteral("A1"));
    // Adding a note also repairs the record at once: "A1" is already "00" on the next line. The
    // description is stored without its outer blanks.
    informe.AgregarNota(*f, 0, QStringLiteral("A1"), 2, QStringLiteral(" Contenido "), QStringLiteral("@"));
    EXPECT_EQ(informe.strRegistroCorregido, QStringLiteral("00"));
    EXPECT_EQ(informe.colNotas->item(1).toObjectAs<gfic::clsInformeNota>()->strDesCas, QStringLiteral("Contenido"));
    // A report can be reused for the next record. Notes, repair count and both texts must all
    // start again, or repairs of one record would be reported under another.
    informe.Inicializar(QStringLiteral("1"), QStringLiteral("B2"));
    EXPECT_EQ(informe.colNotas->count(), 0);
    EXPECT_EQ(informe.strRegistro, QStringLiteral("B2"));
    EXPECT_EQ(informe.strRegistroCorregido, QStringLiteral("B2"));
    EXPECT_EQ(informe.lngCorregidos(), 0);
}

TEST(InformeErrores, RepairIsTheFormattedDefault)
{
    // The default 1.5 is written in hundredths with no decimal point, filling the three places as
    // "150". The note is added directly because verification makes no content check on CENT
    // fields.
    const auto cent = campo({.nombre = "C", .tipo = "CENT", .longitud = 3, .valDef = "1.5", .contador = 8,
                             .descripcion = "Cent"}, 2);
    gfic::clsInformeErrores informe;
    informe.Inicializar(QStringLiteral("1"), QStringLiteral("X999Y"));
    informe.AgregarNota(*cent, 0, QStringLiteral("999"), 2, QStringLiteral("Contenido"), QStringLiteral("@"));
    EXPECT_EQ(informe.strRegistroCorregido, QStringLiteral("X150Y"));
    kv::Collection modificaciones;
    informe.InformeModificaciones(modificaciones);
    ASSERT_EQ(modificaciones.count(), 1);
    // The listed text is fuller than the "Contenido" passed with the note, so it is not simply
    // that description copied. It quotes the value as formatted in the record, 150, not the 1.5 of
    // the definition.
    EXPECT_EQ(modificaciones.collection(1)->text(QStringLiteral("ERROR_DESCRIPCION")),
              QStringLiteral("Contenido no numérico, se asume '150'."));
}
