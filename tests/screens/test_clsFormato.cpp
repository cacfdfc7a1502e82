// Screen field formats: which columns each generic kind reads, flag texts, conflicts and failures.
#include "ScreensFixture.h"
#include "clsFormato.h"

#include <gtest/gtest.h>

using roza::clsFormato;

namespace {

const char* const kColumnas[] = {"FORMATO", "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO", "LONGITUD",
                                 "DECIMALES", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS", "MOSTRAR_CERO",
                                 "PUNTO_COMA", "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS", "ESPACIOS",
                                 "OTROS_CARACTERES", "PROHIBIDOS"};

// A row with every flag set ("S", or "N" for SIGNO and CUALQUIER_CARACTER, whose new-record
// value is true), so a column the kind does not read shows as the new record's value.
kv::CollectionPtr fila(const QString& generico, std::initializer_list<std::pair<const char*, const char*>> cambios = {})
{
    auto c = kv::Collection::create();
    for (const char* col : kColumnas) {
        QString v = QStringLiteral("S");
        if (QLatin1String(col) == QLatin1String("FORMATO"))
            v = QStringLiteral(" fmt ");
        else if (QLatin1String(col) == QLatin1String("FORMATO_GENERICO"))
            v = generico;
        else if (QLatin1String(col) == QLatin1String("SIGNO") || QLatin1String(col) == QLatin1String("CUALQUIER_CARACTER"))
            v = QStringLiteral("N");
        else if (QLatin1String(col) == QLatin1String("LONGITUD"))
            v = QStringLiteral("7");
        else if (QLatin1String(col) == QLatin1String("DECIMALES"))
            v = QStringLiteral("3");
        else if (QLatin1String(col) == QLatin1String("OTROS_CARACTERES"))
            v = QStringLiteral(" -/ ");
        else if (QLatin1String(col) == QLatin1String("PROHIBIDOS"))
            v = QStringLiteral("$%");
        for (const auto& [k, nuevo] : cambios)
            if (QLatin1String(k) == QLatin1String(col))
                v = QString::fromUtf8(nuevo);
        c->add(v, QString::fromLatin1(col));
    }
    return c;
}

QString describir(const clsFormato& f)
{
    return QStringLiteral("%1/%2 lon=%3 dec=%4 signo=%5 miles=%6 izq=%7 der=%8 may=%9 cero=%10 pc=%11 cual=%12 "
                          "alf=%13 dig=%14 esp=%15 otros=[%16] proh=[%17] max=%18")
        .arg(f.strFormato, f.strFormatoGenerico)
        .arg(f.lngLongitud)
        .arg(f.lngDecimales)
        .arg(f.booSigno)
        .arg(f.booSeparadoresMiles)
        .arg(f.booCerosIZQ)
        .arg(f.booCerosDER)
        .arg(f.booMayusculas)
        .arg(f.booMostrarCero)
        .arg(f.booPuntoComa)
        .arg(f.booCualquierCaracter)
        .arg(f.booAlfabeticos)
        .arg(f.booDigitos)
        .arg(f.booEspacios)
        .arg(f.strOtrosCaracteres, f.strProhibidos)
        .arg(f.lngNumeroMaximoDigitos);
}

struct Caso {
    const char* nombre;
    kv::CollectionPtr (*fila)();
    const char* esperado;
};

} // namespace

TEST(clsFormato, NewRecordHoldsTheDocumentedValues)
{
    EXPECT_EQ(describir(clsFormato()), QStringLiteral("/ lon=0 dec=0 signo=1 miles=0 izq=0 der=0 may=0 cero=0 pc=0 "
                                                      "cual=1 alf=0 dig=0 esp=0 otros=[] proh=[] max=0"));
}

TEST(clsFormato, EachGenericKindReadsOnlyItsColumns)
{
    const Caso casos[] = {
        {"fecha ignores every other column", [] { return fila(QStringLiteral("FECHA")); },
         "FMT/FECHA lon=10 dec=0 signo=1 miles=0 izq=0 der=0 may=0 cero=0 pc=0 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[] max=0"},
        {"lower-case kind is upper-cased first", [] { return fila(QStringLiteral(" fecha ")); },
         "FMT/FECHA lon=10 dec=0 signo=1 miles=0 izq=0 der=0 may=0 cero=0 pc=0 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[] max=0"},
        {"hora", [] { return fila(QStringLiteral("HORA")); },
         "FMT/HORA lon=8 dec=0 signo=1 miles=0 izq=0 der=0 may=0 cero=0 pc=0 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[] max=0"},
        {"importe: empty length is 21, decimals always 2",
         [] { return fila(QStringLiteral("IMPORTE"), {{"LONGITUD", ""}, {"DECIMALES", "4"}}); },
         "FMT/IMPORTE lon=21 dec=2 signo=0 miles=1 izq=0 der=0 may=0 cero=1 pc=1 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[] max=0"},
        {"importe keeps a given length", [] { return fila(QStringLiteral("IMPORTE"), {{"SIGNO", "x"}}); },
         "FMT/IMPORTE lon=7 dec=2 signo=1 miles=1 izq=0 der=0 may=0 cero=1 pc=1 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[] max=0"},
        {"numero: negative length becomes 0", [] { return fila(QStringLiteral("NUMERO"), {{"LONGITUD", "-5"}}); },
         "FMT/NUMERO lon=0 dec=3 signo=0 miles=1 izq=0 der=0 may=0 cero=1 pc=1 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[] max=0"},
        {"codigo", [] { return fila(QStringLiteral("CODIGO")); },
         "FMT/CODIGO lon=7 dec=3 signo=1 miles=0 izq=1 der=1 may=0 cero=1 pc=0 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[] max=0"},
        {"texto with restricted characters never reads its length", [] { return fila(QStringLiteral("TEXTO")); },
         "FMT/TEXTO lon=0 dec=0 signo=1 miles=0 izq=0 der=0 may=1 cero=0 pc=0 cual=0 alf=1 dig=1 esp=1 otros=[-/] "
         "proh=[$%] max=0"},
        {"texto with any character keeps the classes off",
         [] {
             return fila(QStringLiteral("TEXTO"), {{"CUALQUIER_CARACTER", "S"}, {"ALFABETICOS", "N"}, {"DIGITOS", "N"},
                                                   {"ESPACIOS", "N"}, {"OTROS_CARACTERES", "  "}, {"PROHIBIDOS", " ;"}});
         },
         "FMT/TEXTO lon=0 dec=0 signo=1 miles=0 izq=0 der=0 may=1 cero=0 pc=0 cual=1 alf=0 dig=0 esp=0 otros=[] "
         "proh=[ ;] max=0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        clsFormato f;
        EXPECT_TRUE(f.booCargar(*c.fila()));
        EXPECT_EQ(describir(f), QString::fromUtf8(c.esperado));
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
}

TEST(clsFormato, AnyCharacterWithACharacterClassIsReportedAndIgnored)
{
    clsFormato f;
    EXPECT_TRUE(f.booCargar(*fila(QStringLiteral("TEXTO"), {{"CUALQUIER_CARACTER", "S"}, {"DIGITOS", "N"},
                                                          {"ESPACIOS", "N"}, {"OTROS_CARACTERES", ""}})));
    EXPECT_FALSE(f.booAlfabeticos);
    EXPECT_TRUE(f.booCualquierCaracter);
    EXPECT_EQ(f.strProhibidos, QStringLiteral("$%"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Formato"));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Error al cargar el formato de pantalla 'FMT'\r\nEn un campo del tipo 'TEXTO' si ha marcado "
                             "la opción 'Cualquier Caracter', no puede utilizar ninguna de las siguientes opciones: "
                             "'Alfabetico', 'Digitos', 'Espacios', 'Otros Caracteres'."));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
}

TEST(clsFormato, UnknownGenericKindKeepsOnlyNameAndKind)
{
    clsFormato f;
    EXPECT_TRUE(f.booCargar(*fila(QStringLiteral("moneda"))));
    EXPECT_EQ(describir(f), QStringLiteral("FMT/MONEDA lon=0 dec=0 signo=1 miles=0 izq=0 der=0 may=0 cero=0 pc=0 "
                                           "cual=1 alf=0 dig=0 esp=0 otros=[] proh=[] max=0"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Formatos"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Formato Genérico desconocido: 'MONEDA'"));
}

TEST(clsFormato, MissingColumnFailsThatStepOnly)
{
    kv::Collection row;
    row.add(QStringLiteral("imp"), QStringLiteral("FORMATO"));
    row.add(QStringLiteral("IMPORTE"), QStringLiteral("FORMATO_GENERICO"));
    row.add(QStringLiteral("S"), QStringLiteral("SEPARADORES_MILES"));
    clsFormato f;
    EXPECT_FALSE(f.booCargar(row));
    EXPECT_TRUE(f.booSeparadoresMiles);
    EXPECT_EQ(f.lngLongitud, 21);
    EXPECT_EQ(f.lngDecimales, 2);
    ASSERT_GE(kvtest::boxes().count(), 1);
    for (const auto& b : kvtest::boxes().boxes())
        EXPECT_EQ(b.title, QStringLiteral("Cargar"));
}

TEST(clsFormato, FlagTexts)
{
    const std::pair<const char*, bool> casos[] = {
        {"S", true},      {" x ", true}, {"X", true},      {"N", false},     {"", false},     {"n", false},
        {"SI", false},    {"True", true}, {"false", false}, {"Verdadero", true}, {"0", false}, {"2", true},
        {"-1", true},     {"abc", false},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(clsFormato::booIndicador(QString::fromUtf8(texto)), esperado);
    }
}
