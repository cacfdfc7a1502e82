// Totals of a filing run and of a filer, field ceilings, and a party's yearly thresholds.
#include "ReglasFixture.h"

#include "TestSupport.h"

using namespace reglas;

namespace {

const QString kOt = QStringLiteral("OTROS");
const QString kDd = QStringLiteral("DECLARADO");

// Both totals must be at least 2: a count of 2 passes, while 1, 0 and -1 fail. The two are checked
// independently, 31 for filers and 32 for declared parties, so the row 0/-1 gives both errors, in
// that order.
TEST_F(ReglasTest, TotalesDelPresentador)
{
    struct Caso {
        int declarantes, declarados;
        Errs esperado;
    };
    const std::vector<Caso> casos = {
        {2, 2, {}},
        {1, 5, {{31, kOt, "TOT_DECLARANTES", "1"}}},
        {3, 1, {{32, kOt, "TOT_DECLARADOS", "1"}}},
        {0, -1, {{31, kOt, "TOT_DECLARANTES", "0"}, {32, kOt, "TOT_DECLARADOS", "-1"}}},
    };
    for (const char* idioma : {"C", "E"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(c.declarantes) + "/" + std::to_string(c.declarados) + idioma);
            errores.lista.clear();
            auto o = registro(kOt, {{"TOT_DECLARANTES", std::int32_t(c.declarantes)},
                                    {"TOT_DECLARADOS", std::int32_t(c.declarados)}});
            QString lengua = idioma;
            EXPECT_EQ(gv.booValidarTotalesPres(o, lengua, errores), c.esperado.empty());
            EXPECT_EQ(errores.lista, c.esperado);
        }
    }
}

// The zero check is for exactly zero, so -5 passes. The ceiling comes from the field length: 15
// digits, two of them decimals, allow 9999999999999.99, and one cent more gives 44 for the
// operations and 45 for the rentals. The rental total is looked at only when `existeArren` is
// true.
TEST_F(ReglasTest, TotalesDelDeclarante)
{
    struct Caso {
        const char* nombre;
        const char* dec;
        const char* arren;
        bool existeArren;
        Errs esperado;
    };
    const std::vector<Caso> casos = {
        {"correcto con alquileres", "5000", "1200", true, {}},
        {"suma cero", "0", "1200", true, {{34, kOt, "IMP_OPER_DEC", "0"}}},
        {"alquileres en cero", "5000", "0", true, {{36, kOt, "IMP_OPER_ARREN", "0"}}},
        {"sin alquileres no se mira su suma", "5000", "0", false, {}},
        {"el mayor importe de NUM 15", "9999999999999.99", "9999999999999.99", true, {}},
        {"un centimo mas", "10000000000000", "10000000000000", true,
         {{44, kOt, "IMP_OPER_DEC", "10000000000000"}, {45, kOt, "IMP_OPER_ARREN", "10000000000000"}}},
        {"suma negativa", "-5", "1200", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        errores.lista.clear();
        auto o = registro(kOt, {{"IMP_OPER_DEC", eur(c.dec)}, {"IMP_OPER_ARREN", eur(c.arren)}});
        QString idioma = "C";
        bool existe = c.existeArren;
        EXPECT_EQ(gv.booValidarTotalesDec(o, idioma, existe, errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
    // Without rentals the rental total is not read at all.
    auto o = registro(kOt, {{"IMP_OPER_DEC", eur("1")}});
    // With the field taken out, any attempt to read it would be noted as a refused read; the empty
    // list below proves that there was none.
    o->remove(QStringLiteral("IMP_OPER_ARREN"));
    QString idioma = "E";
    bool existe = false;
    EXPECT_TRUE(gv.booValidarTotalesDec(o, idioma, existe, errores));
    EXPECT_TRUE(objetos->lecturasRechazadas.isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ReglasTest, TopeDeImporteSegunLongitud)
{
    // `resultado` is kept apart from `esperado` because here the two can disagree: with length 1
    // and amount 0 the call returns false without adding an error. `cajas` is the number of
    // message boxes the row must open.
    struct Caso {
        std::int32_t num;
        const char* importe;
        bool resultado;
        Errs esperado;
        int cajas;
    };
    // The limit is a row of nines with the last two as decimals: length 3 gives 9.99, so 9.99
    // passes and 10 fails; length 15 gives thirteen nines before the point.
    const std::vector<Caso> casos = {
        {3, "9.99", true, {}, 0},
        {3, "10", false, {{44, kOt, "IMP_OPER_DEC", "10"}}, 0},
        {15, "9999999999999.99", true, {}, 0},
        {15, "10000000000000", false, {{44, kOt, "IMP_OPER_DEC", "10000000000000"}}, 0},
        // No nines to make a limit: the box, a limit of 0 and the code for any positive amount.
        {2, "0.01", false, {{44, kOt, "IMP_OPER_DEC", "0,01"}}, 1},
        {1, "0", false, {}, 1},
        // More nines than an amount holds.
        {17, "5", false, {{44, kOt, "IMP_OPER_DEC", "5"}}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.num) + " " + c.importe);
        errores.lista.clear();
        // The box recorder is shared too, so it is emptied for each row; otherwise the counts
        // would add up over the table.
        kvtest::boxes().clear();
        // The validator is not handed the length. It takes it from the field's definition, so this
        // has to come before the call.
        objetos->numero(kOt, "IMP_OPER_DEC", c.num);
        auto o = registro(kOt, {{"IMP_OPER_DEC", eur(c.importe)}});
        EXPECT_EQ(gv.booValidarTopeImporte(o, kOt, "IMP_OPER_DEC", 44, errores), c.resultado);
        EXPECT_EQ(errores.lista, c.esperado);
        // An ASSERT and not an EXPECT, because `last()` below must not run on an empty list.
        ASSERT_EQ(kvtest::boxes().count(), c.cajas);
        if (c.cajas) {
            EXPECT_EQ(kvtest::boxes().last().title, "Validar Tope de Importe");
        }
    }
}

// What is compared is IMPORTE_OPER plus the remainder passed in, and the error reports that sum:
// 3000 + 5.06 gives "3005,06" and fails, 3000 + 5.07 passes. The smallest accepted total is
// 3005.07, or 300.52 for key C. A total of exactly zero passes, even as 100 - 100, but -1 fails.
// Keys are matched exactly, so "b", " B", "H" and an empty key have no threshold.
TEST_F(ReglasTest, UmbralesDelTotalAnual)
{
    struct Caso {
        const char* clave;
        const char* importe;
        const char* resto;
        Errs esperado;
    };
    std::vector<Caso> casos;
    // C is left out because it has its own lower limit and code 66, covered in `otros`.
    for (const char* clave : {"A", "B", "D", "E", "F", "G"}) {
        casos.push_back({clave, "3005.06", "0", {{27, kDd, "IMPORTE_OPER", "3005,06"}}});
        casos.push_back({clave, "3005.07", "0", {}});
    }
    const std::vector<Caso> otros = {
        {"B", "3000", "5.06", {{27, kDd, "IMPORTE_OPER", "3005,06"}}},
        {"B", "3000", "5.07", {}},
        {"B", "0", "0", {}},
        {"B", "-1", "0", {{27, kDd, "IMPORTE_OPER", "-1"}}},
        {"B", "100", "-100", {}},
        {"C", "300.51", "0", {{66, kDd, "IMPORTE_OPER", "300,51"}}},
        {"C", "300.52", "0", {}},
        {"C", "1", "0", {{66, kDd, "IMPORTE_OPER", "1"}}},
        {"b", "10", "0", {}},
        {" B", "10", "0", {}},
        {"H", "10", "0", {}},
        {"", "10", "0", {}},
    };
    casos.insert(casos.end(), otros.begin(), otros.end());
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("[") + c.clave + "] " + c.importe + " + " + c.resto);
        errores.lista.clear();
        auto d = registro(kDd, {{"CLAVE_OPER", c.clave}, {"IMPORTE_OPER", eur(c.importe)}});
        EXPECT_EQ(gv.booValidarImportesOperacion(d, eur(c.resto), errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
}

// Code 61 needs all three together: key F or B, an operations amount of zero and a cash amount
// above zero. Negative cash passes, and so do "f" and "A".
TEST_F(ReglasTest, MetalicoSinImporte)
{
    struct Caso {
        const char* clave;
        const char* oper;
        const char* metalico;
        Errs esperado;
    };
    const std::vector<Caso> casos = {
        {"F", "0", "500", {{61, kDd, "IMPORTE_METALICO", "500"}}},
        {"B", "0", "0.5", {{61, kDd, "IMPORTE_METALICO", "0,5"}}},
        {"F", "0", "0", {}},
        {"F", "0", "-500", {}},
        {"F", "100", "500", {}},
        {"f", "0", "500", {}},
        {"A", "0", "500", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + " " + c.oper + " " + c.metalico);
        errores.lista.clear();
        auto d = registro(kDd, {{"CLAVE_OPER", c.clave}, {"IMPORTE_OPER", eur(c.oper)},
                                {"IMPORTE_METALICO", eur(c.metalico)}});
        EXPECT_EQ(gv.booValidarImportesMetalico(d, errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
}

} // namespace
