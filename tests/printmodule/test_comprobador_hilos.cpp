// The data check with the engine's reading of the lines done on several threads: the same problems in
// the same order, the same filers with their lines, formats and totals as on one thread, and the
// reading left to one thread when a format's check could show a box.
#include "PrintModuleFixtures.h"
#include "ClsCampo.h"
#include "ClsFormato.h"
#include "ComprobadorDatos.h"

#include <functional>

using namespace pmtest;

namespace {

void esperarIguales(const kvm::ComprobadorDatos& uno, const kvm::ComprobadorDatos& varios)
{
    ASSERT_EQ(varios.problemas().size(), uno.problemas().size());
    for (std::size_t i = 0; i < uno.problemas().size(); ++i) {
        const kvm::Problema& a = uno.problemas()[i];
        const kvm::Problema& b = varios.problemas()[i];
        EXPECT_EQ(b.correlativo, a.correlativo) << i;
        EXPECT_EQ(b.codigo, a.codigo) << i;
        EXPECT_EQ(b.argumentos, a.argumentos) << i;
        EXPECT_EQ(b.referencia, a.referencia) << i;
    }
    ASSERT_EQ(varios.declaraciones().size(), uno.declaraciones().size());
    for (std::size_t i = 0; i < uno.declaraciones().size(); ++i) {
        const kvm::Declaracion& a = uno.declaraciones()[i];
        const kvm::Declaracion& b = varios.declaraciones()[i];
        EXPECT_EQ(b.posicion, a.posicion) << i;
        EXPECT_EQ(b.nif, a.nif) << i;
        EXPECT_EQ(b.nombre, a.nombre) << i;
        EXPECT_EQ(b.lineas, a.lineas) << i;
        EXPECT_EQ(b.formatos, a.formatos) << i;
        EXPECT_EQ(b.declarados, a.declarados) << i;
        EXPECT_EQ(b.inmuebles, a.inmuebles) << i;
        EXPECT_EQ(b.importeDeclarados, a.importeDeclarados) << i;
        EXPECT_EQ(b.importeInmuebles, a.importeInmuebles) << i;
    }
    EXPECT_EQ(varios.lineasPresentador(), uno.lineasPresentador());
    EXPECT_EQ(varios.formatosPresentador(), uno.formatosPresentador());
}

// Every digit of a record after its identifying start made a letter: its numeric fields fail.
QString sinDigitos(QString linea)
{
    for (qsizetype i = 20; i < linea.size(); ++i)
        if (linea[i].isDigit())
            linea[i] = QLatin1Char('X');
    return linea;
}

} // namespace

TEST(ComprobadorEnHilos, GivesWhatOneThreadGives)
{
    Constructor c;
    const QStringList bueno = fichero(c, {{"A48765432", {150075, -2500, 7}, {125000}},
                                          {"B20987654", {1, 2, 3}, {}},
                                          {"12345678Z", {99}, {4, 5}}});
    // bueno: 0, 6, then per filer 1, 8, its 2s and 3s (lines 2..7, 8..12, 13..17).
    struct Caso {
        const char* nombre;
        std::function<QStringList()> lineas;
        int hilos; // for the check on several threads
        bool bien = false; // nothing to report
    };
    const std::vector<Caso> casos = {
        {"a right collective file", [&] { return bueno; }, 3, true},
        {"blank lines, lines of blanks and no final line feed's empty line",
         [&] {
             QStringList l = bueno;
             l.insert(5, QString());
             l.insert(9, QStringLiteral("      "));
             l << QString();
             return l;
         },
         4, true},
        {"a line of no format",
         [&] {
             QStringList l = bueno;
             l.insert(6, QStringLiteral("Z") + QString(499, QLatin1Char('Q')));
             l.insert(1, QStringLiteral("no es un registro"));
             return l;
         },
         3},
        {"fields in error and records cut short or too long",
         [&] {
             QStringList l = bueno;
             l[4] = sinDigitos(l[4]);
             l[7] = sinDigitos(l[7]);
             l[2] = sinDigitos(l[2]);
             l[10].chop(30);
             l[12] += QStringLiteral("SOBRA");
             return l;
         },
         5},
        {"records out of their order",
         [&] {
             QStringList l = bueno;
             l.swapItemsAt(3, 4); // a party before its filer's "8"
             l.move(1, 15); // the "6" among the last filer's records
             l.move(9, 12);
             return l;
         },
         3},
        {"totals that do not match and the submitter missing",
         [&] {
             QStringList l = bueno;
             c.asignar(l[2], "1", "NUM_DECLARADOS", "7");
             c.asignar(l[8], "1", "IMP_OPER_DEC", "123");
             l.removeFirst();
             l.removeFirst();
             return l;
         },
         3},
        {"a filer without parties, at the end",
         [&] {
             QStringList l = bueno;
             l = l.mid(0, 15);
             return l;
         },
         2},
        {"a large file, threads as many as it is worth", [&] {
             std::vector<Declarante> d(3);
             for (int i = 0; i < 3; ++i) {
                 d[i].nif = QStringLiteral("A4876543%1").arg(i);
                 d[i].declarados.assign(2000, 100 + i);
                 d[i].inmuebles.assign(10, 7);
             }
             QStringList l = fichero(c, d);
             l[3000] = sinDigitos(l[3000]);
             return l;
         },
         0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QStringList lineas = caso.lineas();
        kvm::ComprobadorDatos uno(c.motor);
        uno.setHilos(1);
        const bool bienUno = uno.booComprobarLineas(lineas);
        kvm::ComprobadorDatos varios(c.motor);
        varios.setHilos(caso.hilos);
        EXPECT_EQ(bienUno, caso.bien);
        EXPECT_EQ(varios.booComprobarLineas(lineas), bienUno);
        EXPECT_FALSE(uno.booLeidoAparte());
        EXPECT_TRUE(varios.booLeidoAparte());
        esperarIguales(uno, varios);
        EXPECT_EQ(varios.lineas(), lineas);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A format with an item the catalogue does not know shows a box while it is checked: the lines are
// then read on one thread, with the same boxes and results.
TEST(ComprobadorEnHilos, AFormatThatCanShowABoxIsReadOnOneThread)
{
    Constructor c;
    const QStringList lineas = fichero(c, {{"A48765432", {100}, {200, 300}}, {"B20987654", {1}, {}}});
    const auto f = c.motor.colFormatos().item(QStringLiteral("3")).toObjectAs<gfic::ClsFormato>();
    ASSERT_TRUE(f);
    f->AgregarCampoVacio(f->colCampos().item(1).toObjectAs<gfic::ClsCampo>()->strNombreCampo());
    kvm::ComprobadorDatos uno(c.motor);
    uno.setHilos(1);
    uno.booComprobarLineas(lineas);
    const int cajas = kvtest::boxes().count();
    EXPECT_GT(cajas, 0);
    kvm::ComprobadorDatos varios(c.motor);
    varios.setHilos(3);
    varios.booComprobarLineas(lineas);
    EXPECT_FALSE(varios.booLeidoAparte());
    EXPECT_EQ(kvtest::boxes().count(), 2 * cajas);
    esperarIguales(uno, varios);
    kvtest::boxes().clear();
}
