// The online filing file name: its parts, the warnings for wrong values and the first free
// collective name.
#include "FilingTestSupport.h"
#include "clsGesPresentacion.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

using filingtest::q;

namespace {

TEST(NombreFicheroInternet, PartsAndWarnings)
{
    gpre::clsGesPresentacion g;
    const QString anio = QString::number(QDate::currentDate().year());
    // A name is the four-digit year, the period letter, the two-digit period, the filer part, a
    // dot and the form number. One declaration gives "i" plus at most eight characters of the
    // trimmed, upper-cased tax number: "b12345678" becomes "iB1234567". The other counts tried, 2,
    // 0 and -3, give "cE" and a six-digit number.
    struct Caso {
        int ejercicio;
        const char* periodicidad;
        int periodo;
        int declaraciones;
        const char* nif;
        const char* nombre;
        // Null means that no box may appear. Where a period is refused the name carries 00, while
        // the unknown letter 'Q' becomes X and keeps its period 07.
        const char* aviso;
    } casos[] = {
        {2010, "A", 0, 1, "b12345678", "2010A00iB1234567.347", nullptr},
        {2010, "A", 0, 1, " 1234567 ", "2010A00i1234567.347", nullptr},
        {2010, "A", 5, 1, "12345678Z", "2010A00i12345678.347", nullptr},
        {0, " m ", 3, 2, "X", "0000M03cE000001.347", nullptr},
        {9999, "T", 4, 0, "", "9999T04cE000001.347", nullptr},
        {2010, "Q", 7, -3, "", "2010X07cE000001.347", "Periodicidad para el nombre del fichero de internet incorrecta: 'Q'"},
        {2010, "A", 13, 1, "1", "2010A00i1.347", "Número de periodo erróneo '13' se asume 0"},
        {2010, "M", 0, 1, "1", "2010M00i1.347", "Número de periodo erróneo '0' para una periodicidad 'M'.(Se asume 0)."},
        {2010, "S", 3, 1, "1", "2010S00i1.347", "Número de periodo erróneo '3' para una periodicidad 'S'.(Se asume 0)."},
        {-1, "A", 0, 1, "1", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        kvtest::boxes().clear();
        // The form number is passed with blanks around it and must come out trimmed. No folder is
        // given, so the result is a bare file name.
        const QString nombre = g.strNombreFicheroInternet(std::int16_t(c.ejercicio), q(c.periodicidad),
                                                          std::int16_t(c.periodo), c.declaraciones, q(c.nif),
                                                          q(" 347 "), QString());
        // The replacement year is the current one, so this name can't be a constant in the table
        // and is built here.
        if (c.ejercicio < 0) {
            EXPECT_EQ(nombre, anio + q("A00i1.347"));
            EXPECT_EQ(filingtest::cajas(), QStringList{q("|Ejercicio incorrecto '-1' se asume '") + anio + q("'")});
            continue;
        }
        EXPECT_EQ(nombre, q(c.nombre)) << c.nombre;
        EXPECT_EQ(filingtest::cajas(), c.aviso ? QStringList{q("|") + q(c.aviso)} : QStringList{}) << c.nombre;
    }
}

TEST(NombreFicheroInternet, CollectiveNamesTakeTheFirstFreeNumber)
{
    gpre::clsGesPresentacion g;
    kvtest::TempDir dir;
    const QString carpeta = dir.file(q("OrvaNet"));
    // Only the number of declarations varies: 1 asks for the individual name, more than 1 for a
    // collective one.
    const auto nombre = [&](int declaraciones) {
        return g.strNombreFicheroInternet(2010, q("A"), 0, declaraciones, q("11111111H"), q("347"), carpeta);
    };
    EXPECT_EQ(nombre(1), carpeta + q("/2010A00i11111111.347"));
    EXPECT_EQ(nombre(3), carpeta + q("/2010A00cE000001.347"));
    dir.write(q("OrvaNet/2010A00cE000001.347"), "x");
    dir.write(q("OrvaNet/2010A00cE000002.347"), "x");
    // Numbers 1 and 2 now exist on disk, so the search goes on to 3.
    EXPECT_EQ(nombre(3), carpeta + q("/2010A00cE000003.347"));
    dir.write(q("OrvaNet/2010A00i11111111.347"), "x");
    EXPECT_EQ(nombre(1), carpeta + q("/2010A00i11111111.347")); // one filer's file is named again

    // Every collective name taken: no name, and the user is asked to clear the folder.
    for (int n = 3; n <= 4999; ++n)
        QFile(carpeta + q("/2010A00cE%1.347").arg(n, 6, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
    // Numbers 1 and 2 were written above and the loop adds 3 to 4999, zero-filled to six digits.
    // Opening a file for writing creates it, and each temporary QFile closes at once.
    kvtest::boxes().clear();
    EXPECT_EQ(nombre(2), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.contains(carpeta));
}

} // namespace
