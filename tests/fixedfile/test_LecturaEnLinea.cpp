// The checks read each field in place in the line: for every kind of field and every kind of
// line (whole, cut short at each place, blanks, accents, characters beyond one UTF-16 unit) they
// must answer exactly as a check of the field's text cut out of the line.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsInformeErrores.h"

#include "core/vb.h"

#include <gtest/gtest.h>

using fftest::campo;

namespace {

// A note as the report keeps it, nullness of its value included.
struct Nota {
    long error;
    QString valor;
    bool nulo;
    bool operator==(const Nota& o) const { return error == o.error && valor == o.valor && nulo == o.nulo; }
};

void PrintTo(const Nota& n, std::ostream* os)
{
    *os << n.error << ":\"" << n.valor.toStdString() << '"' << (n.nulo ? "(null)" : "");
}

// The checks of one field worked out on the text cut out of the record (strExtraerValor), as
// the engine did it before reading fields in place.
std::vector<Nota> notasEsperadas(const gfic::ClsCampo& c, const QString& registro, int fila, bool validarNumeros)
{
    std::vector<Nota> notas;
    const auto nota = [&](long n, const QString& v) { notas.push_back({n, v, v.isNull()}); };
    QLatin1String formateo, prefijo, sufijo;
    const bool catalogado = c.booTipoCatalogo(formateo, prefijo, sufijo);
    const QString r = c.strExtraerValor(registro, fila);
    if (!c.booComprobarObligatorio(r))
        nota(1, r);
    const long largo = c.intLongCampo();
    const QString interior = prefijo.isEmpty() && r.size() <= largo ? r : r.mid(prefijo.size(), largo);
    if (!prefijo.isEmpty() && !r.startsWith(prefijo))
        nota(3, interior);
    if (!sufijo.isEmpty() && !r.endsWith(sufijo))
        nota(3, interior);
    const QLatin1String tipo = catalogado ? formateo : QLatin1String("FTO_TXT");
    bool bien = true;
    if (tipo == QLatin1String("FTO_NUM"))
        bien = (c.strTipoCampo() == QLatin1String("NUM") && !validarNumeros) || gfic::ClsCampo::booEsNumerico(interior);
    else if (tipo == QLatin1String("FTO_NUM+-"))
        bien = gfic::ClsCampo::booEsNumeroConSigno(interior);
    else if (tipo == QLatin1String("FTO_NUMN"))
        bien = gfic::ClsCampo::booEsNumeroN(interior);
    else if (tipo == QLatin1String("FTO_DEC3"))
        bien = gfic::ClsCampo::booEsDecimalConSigno(interior, 3);
    else if (tipo == QLatin1String("FTO_DEC3+"))
        bien = gfic::ClsCampo::booEsDecimalSinSigno(interior, 3);
    if (!bien)
        nota(2, interior);
    return notas;
}

std::vector<Nota> notasDe(const gfic::clsInformeErrores& informe)
{
    std::vector<Nota> notas;
    for (const kv::Variant& v : *informe.colNotas) {
        const auto n = v.toObjectAs<gfic::clsInformeNota>();
        notas.push_back({n->lngError, n->strValor, n->strValor.isNull()});
    }
    return notas;
}

// The record with every repaired field rewritten with its default, as the report does.
QString corregidoEsperado(const gfic::ClsCampo& c, const QString& registro, int fila, const std::vector<Nota>& notas)
{
    QString r = registro;
    for (const Nota& n : notas) {
        if (n.error == 1)
            continue;
        const long inicio = c.lngPosicionInicial(fila);
        r = vb::Left(r, static_cast<int>(inicio - 1)) + c.strValorFichero_ValDefect()
            + vb::Mid(r, static_cast<int>(c.lngPosicionFinal(fila)));
    }
    return r;
}

// Texts of a field, in the line at the field's place: right, wrong, short, blank, accented,
// beyond one unit ("𝄞" takes two UTF-16 units).
const QStringList kTextos = {
    QStringLiteral("*@+00123#"), QStringLiteral("*@-00123#"), QStringLiteral("*@+0A123#"), QStringLiteral("*&+00123#"),
    QStringLiteral("*\\+00123#"), QStringLiteral("*@00123#"), QStringLiteral("+0012"), QStringLiteral("-0012"),
    QStringLiteral("N0012"), QStringLiteral(" 0012"), QStringLiteral("X0012"), QStringLiteral("00123"),
    QStringLiteral("12 45"), QStringLiteral("+01.345"), QStringLiteral("-01.345"), QStringLiteral("001.345"),
    QStringLiteral("01.345"), QStringLiteral("01,345"), QStringLiteral("     "), QStringLiteral(" ab "),
    QStringLiteral("ÁÉÍ"), QStringLiteral("ñandú"), QStringLiteral("€12"), QStringLiteral("a𝄞b"),
    QStringLiteral("𝄞𝄞"), QStringLiteral("１２３"), QStringLiteral("+"), QStringLiteral("N"), QString(),
};

const char* const kTipos[] = {"TXT", "NUM", "NUM+-", "NUMN", "DEC3", "DEC3+-", "CENT", "CENT+-",
                              "CENT3", "CENT3+-", "NE+", "NE+-", "NNE+", "NNE+-", "INE+"};

} // namespace

TEST(LecturaEnLinea, FieldChecksAnswerAsChecksOfTheCutText)
{
    // Each type, mandatory or not, of several widths, at the line's start and further in; each
    // text put at the field's place with characters before and after it, and the line cut at
    // every length from nothing to whole.
    int casos = 0;
    for (const char* tipo : kTipos)
        for (const int longitud : {1, 4, 5, 7})
            for (const bool obligatorio : {false, true})
                for (const long inicio : {1L, 4L}) {
                    const auto c = campo({.nombre = "F", .tipo = tipo, .longitud = longitud, .obligatorio = obligatorio},
                                         inicio);
                    for (const QString& texto : kTextos)
                        for (const QString& cola : {QString(), QStringLiteral("zz"), QStringLiteral("ñ𝄞")}) {
                            const QString entero = QStringLiteral("Ü𝄞x").left(inicio - 1) + texto + cola;
                            for (qsizetype n = 0; n <= entero.size(); ++n)
                                for (const bool validar : {true, false}) {
                                    const QString registro = n == 0 && texto.isNull() ? QString() : entero.left(n);
                                    SCOPED_TRACE(QStringLiteral("%1 %2 at %3 in '%4'")
                                                     .arg(QLatin1String(tipo))
                                                     .arg(longitud)
                                                     .arg(inicio)
                                                     .arg(registro)
                                                     .toStdString());
                                    const QString cortado = c->strExtraerValor(registro, 0);
                                    const QStringView vista = c->vistaValor(registro, 0);
                                    ASSERT_EQ(vista.toString(), cortado);
                                    ASSERT_EQ(vista.isNull(), cortado.isNull());

                                    const auto esperadas = notasEsperadas(*c, registro, 0, validar);
                                    gfic::clsInformeErrores informe;
                                    informe.Inicializar(QStringLiteral("1"), registro);
                                    kv::Collection errores;
                                    const bool ok = c->booVerificarRegistro(registro, 0, errores, &informe, validar);
                                    ASSERT_EQ(notasDe(informe), esperadas);
                                    ASSERT_EQ(ok, esperadas.empty());
                                    ASSERT_EQ(errores.count(), static_cast<int>(esperadas.size()));
                                    ASSERT_EQ(informe.strRegistroCorregido, corregidoEsperado(*c, registro, 0, esperadas));
                                    ++casos;
                                }
                        }
                }
    EXPECT_GT(casos, 10000);
}

TEST(LecturaEnLinea, IdentificationAnswersAsTheCutTextInCapitalsWithoutBlanks)
{
    // Blind values and line texts: case, blanks at either end and inside, accents (capitals of
    // their own), characters beyond one unit, empty and missing.
    const QStringList ciegos = {QStringLiteral("1"), QStringLiteral("ab"), QStringLiteral(" x "), QStringLiteral("ñ"),
                                QStringLiteral("Ñu"), QStringLiteral("𝄞"), QStringLiteral("a b"), QString(),
                                QStringLiteral("ß"), QStringLiteral("é€")};
    const QStringList enLinea = {QStringLiteral("1  "), QStringLiteral(" 1 "), QStringLiteral("AB "), QStringLiteral("aB"),
                                 QStringLiteral("x"), QStringLiteral(" X"), QStringLiteral("Ñ"), QStringLiteral("ñ  "),
                                 QStringLiteral("ÑU"), QStringLiteral("𝄞 "), QStringLiteral("A B"), QStringLiteral("A  B"),
                                 QStringLiteral("   "), QStringLiteral("SS"), QStringLiteral("ß"), QStringLiteral("É€"),
                                 QStringLiteral("é€ "), QStringLiteral("2"), QString()};
    int iguales = 0;
    for (const QString& ciego : ciegos)
        for (const long inicio : {1L, 3L})
            for (const int longitud : {1, 3, 4}) {
                const auto c = campo(
                    {.nombre = "T", .tipo = "TXT", .longitud = longitud, .valDef = ciego, .defineReg = true}, inicio);
                // What the field keeps of its blind value (the definition trims and capitalises it).
                const QString ciegoNormal = vb::Trim(vb::UCase(c->strCampoCiego()));
                for (const QString& texto : enLinea)
                    for (const QString& cola : {QString(), QStringLiteral("Q")}) {
                        const QString entero = QStringLiteral("𝄞").left(inicio - 1) + texto + cola;
                        for (qsizetype n = 0; n <= entero.size(); ++n) {
                            const QString registro = entero.left(n);
                            SCOPED_TRACE(QStringLiteral("'%1' in '%2'").arg(ciego, registro).toStdString());
                            const bool esperado = vb::Trim(vb::UCase(c->strExtraerValor(registro, 0))) == ciegoNormal;
                            ASSERT_EQ(c->booIdentifica(registro), esperado);
                            iguales += esperado ? 1 : 0;
                        }
                    }
            }
    EXPECT_GT(iguales, 50);
}

TEST(LecturaEnLinea, TableRowsAreReadInPlaceAsTheyAreCut)
{
    // A field placed in a table of rows of 6: rows past the line's end, a row cut short, and a
    // row asked for as 0 (a box, and nothing read).
    auto c = campo({.nombre = "C", .tipo = "NUM", .longitud = 3});
    long p = 2;
    c->booAgregar_LngIni_Campos(true, p, 6);
    const QString registro = QStringLiteral("x12a𝄞45ñ789b");
    for (int fila = 1; fila <= 4; ++fila) {
        SCOPED_TRACE(fila);
        const QString cortado = c->strExtraerValor(registro, fila);
        EXPECT_EQ(c->vistaValor(registro, fila).toString(), cortado);
        EXPECT_EQ(c->vistaValor(registro, fila).isNull(), cortado.isNull());
        gfic::clsInformeErrores informe;
        informe.Inicializar(QStringLiteral("1"), registro);
        kv::Collection errores;
        (void)c->booVerificarRegistro(registro, fila, errores, &informe, true);
        EXPECT_EQ(notasDe(informe), notasEsperadas(*c, registro, fila, true));
        EXPECT_EQ(informe.strRegistroCorregido, corregidoEsperado(*c, registro, fila, notasDe(informe)));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(c->vistaValor(registro, 0).isNull());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}
