// Record formats: building lines in each value form, refusals of a build, lines of the wrong
// length, field access, identification, reading into masters and verification.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsInformeErrores.h"

#include <gtest/gtest.h>

using fftest::textos;

namespace {

// Type "1": record type NUM 1 = 1 (identifying), NIF TXT 9 (counter 3, mandatory, DECLARANTE.NIF),
// NOMBRE TXT 6 (counter 4, DECLARANTE.NOMBRE), IMPORTE CENT+- 6 (counter 5, DECLARANTE.IMPORTE).
gfic::ClsFormatoPtr formato1()
{
    return fftest::formato(QStringLiteral("1"),
                           {{.nombre = "TIPO", .tipo = "NUM", .longitud = 1, .valDef = "1", .defineReg = true},
                            {.nombre = "NIF", .tipo = "TXT", .longitud = 9, .contador = 3, .obligatorio = true,
                             .objeto = "DECLARANTE", .propiedad = "NIF"},
                            {.nombre = "NOMBRE", .tipo = "TXT", .longitud = 6, .contador = 4, .objeto = "DECLARANTE",
                             .propiedad = "NOMBRE"},
                            {.nombre = "IMPORTE", .tipo = "CENT+-", .longitud = 6, .contador = 5, .objeto = "DECLARANTE",
                             .propiedad = "IMPORTE"}});
}

QString linea1()
{
    return QStringLiteral("112345678ZIBÁÑEZ+01250");
}

} // namespace

TEST(ConstruirRegistro, EachValueFormGivesTheSameLine)
{
    auto f = formato1();
    EXPECT_EQ(f->lnglongitud(), 22);

    auto mac = textos({{"K_3", "12345678Z"}, {"K_4", "IBÁÑEZ"}, {"K_5", "12.5"}});
    EXPECT_EQ(f->strConstruirRegistro(*mac, QStringLiteral("MAC")), linea1());

    kv::Collection mao;
    mao.add(textos({{"NIF", "12345678Z"}, {"NOMBRE", "IBÁÑEZ"}, {"IMPORTE", "12.5"}}), QStringLiteral("declarante"));
    EXPECT_EQ(f->strConstruirRegistro(mao, QStringLiteral("MAO")), linea1());

    kv::Collection col;
    for (const char* v : {"9", "12345678Z", "IBÁÑEZ", "12.5"})
        col.add(QString::fromUtf8(v));
    // The identifying field keeps its own value in COL too: the collection gives it "9".
    EXPECT_EQ(f->strConstruirRegistro(col, QStringLiteral("COL")), QStringLiteral("9") + linea1().mid(1));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(f->rechazosUltimaConstruccion().isEmpty());

    // VAC: every field its default; the mandatory NIF with an empty default is reported.
    kv::Collection nada;
    EXPECT_EQ(f->strConstruirRegistro(nada, QStringLiteral("VAC")), QStringLiteral("1") + QString(15, QLatin1Char(' '))
                                                                         + QStringLiteral("+00000"));
    // A mode in lower case is none of the four.
    EXPECT_EQ(f->strConstruirRegistro(*mac, QStringLiteral("mac")), QString());
}

TEST(ConstruirRegistro, RefusalsOfTheLastBuildAreListed)
{
    auto f = formato1();
    auto mac = textos({{"K_3", ""}, {"K_4", "IBÁÑEZ"}, {"K_5", "12.555"}});
    const QString linea = f->strConstruirRegistro(*mac, QStringLiteral("MAC"));
    // The line keeps its length: blanks for the NIF, zeros for the refused amount.
    EXPECT_EQ(linea, QStringLiteral("1") + QString(9, QLatin1Char(' ')) + QStringLiteral("IBÁÑEZ+00000"));
    const auto& rechazos = f->rechazosUltimaConstruccion();
    ASSERT_EQ(rechazos.size(), 2);
    EXPECT_EQ(rechazos[0].campo, QStringLiteral("NIF"));
    EXPECT_EQ(rechazos[1].campo, QStringLiteral("IMPORTE"));
    EXPECT_EQ(rechazos[1].mensaje, QStringLiteral("Valor incorrecto '12.555' para campo en centieuros con signo 'IMPORTE'"));
    // The boxes are those of the fields, as before.
    EXPECT_EQ(kvtest::boxes().count(), 3);

    EXPECT_EQ(rechazos[1].motivo, gfic::Rechazo::Motivo::Formato);
    EXPECT_EQ(rechazos[1].valor, QStringLiteral("12.555"));
    EXPECT_FALSE(rechazos[0].booValorAlterado());
    EXPECT_TRUE(rechazos[1].booValorAlterado());

    // The next build starts a new list.
    auto bien = textos({{"K_3", "1"}, {"K_4", "A"}, {"K_5", "1"}});
    (void)f->strConstruirRegistro(*bien, QStringLiteral("MAC"));
    EXPECT_TRUE(f->rechazosUltimaConstruccion().isEmpty());

    // A text longer than its field is cut without a box, and listed; one that fits once its
    // blanks and line ends are dropped is not. The same text again (the kept form) is listed too.
    kvtest::boxes().clear();
    for (int vez = 0; vez < 2; ++vez) {
        auto largo = textos({{"K_3", "12345678Z"}, {"K_4", "IBÁÑEZ GIL"}, {"K_5", "1"}});
        EXPECT_EQ(f->strConstruirRegistro(*largo, QStringLiteral("MAC")).mid(10, 6), QStringLiteral("IBÁÑEZ"));
        ASSERT_EQ(f->rechazosUltimaConstruccion().size(), 1);
        EXPECT_EQ(f->rechazosUltimaConstruccion()[0].motivo, gfic::Rechazo::Motivo::Cortado);
        EXPECT_EQ(f->rechazosUltimaConstruccion()[0].campo, QStringLiteral("NOMBRE"));
        EXPECT_EQ(f->rechazosUltimaConstruccion()[0].valor, QStringLiteral("IBÁÑEZ GIL"));
    }
    auto cabe = textos({{"K_3", "12345678Z"}, {"K_4", "  IBÁÑEZ\r\n  "}, {"K_5", "1"}});
    (void)f->strConstruirRegistro(*cabe, QStringLiteral("MAC"));
    EXPECT_TRUE(f->rechazosUltimaConstruccion().isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // While refusals are silenced the refused amount shows no box and is still listed.
    {
        const gfic::RechazosCallados callados;
        (void)f->strConstruirRegistro(*mac, QStringLiteral("MAC"));
    }
    ASSERT_EQ(f->rechazosUltimaConstruccion().size(), 2);
    EXPECT_EQ(f->rechazosUltimaConstruccion()[1].campo, QStringLiteral("IMPORTE"));
    for (const auto& b : kvtest::boxes().boxes())
        EXPECT_NE(b.title, QStringLiteral("Formatear Valor Fichero"));
    // Afterwards the box is back.
    kvtest::boxes().clear();
    (void)f->strConstruirRegistro(*mac, QStringLiteral("MAC"));
    bool hayCaja = false;
    for (const auto& b : kvtest::boxes().boxes())
        hayCaja = hayCaja || b.title == QStringLiteral("Formatear Valor Fichero");
    EXPECT_TRUE(hayCaja);
}

TEST(ConstruirRegistro, LineOfTheWrongLengthIsReportedWithBothLengths)
{
    // A table whose rows are missing from the values makes the line short.
    auto f = formato1();
    auto t = std::make_shared<gfic::clsTabla>();
    t->AsignarPropiedades(*fftest::cabeceraTabla(QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("1")));
    f->AgregarTabla(t);
    long restantes = 0;
    f->AgregarCampoTabla(QStringLiteral("T"), *fftest::fila({.nombre = "X", .tipo = "NUM", .longitud = 3}), "1", "T",
                         restantes);
    ASSERT_TRUE(f->booAgregar_LngIni_Campos());
    EXPECT_EQ(f->lnglongitud(), 28);
    auto mac = textos({{"K_3", "12345678Z"}, {"K_4", "IBÁÑEZ"}, {"K_5", "12.5"}});
    QString error;
    EXPECT_EQ(f->strConstruirRegistroCompleto(*mac, QStringLiteral("MAC"), error), QString());
    EXPECT_EQ(error, QStringLiteral("El registro del tipo '1' tiene longitud 22 y su formato 28."));

    auto filas = kv::Collection::create();
    mac->add(filas, QStringLiteral("T"));
    EXPECT_EQ(f->strConstruirRegistroCompleto(*mac, QStringLiteral("MAC"), error), linea1() + QStringLiteral("000000"));
    EXPECT_EQ(error, QString());
}

// A line's memory goes to the next line only once its caller has let it go: lines kept by the
// caller stay as they were built, and each new line is its own values' line.
TEST(ConstruirRegistro, LinesKeptOrDroppedStayTheirOwn)
{
    auto f = formato1();
    const char* nombres[] = { "IBÁÑEZ", "A", "", "ZUBIZARRETA" };
    QStringList guardadas, esperadas;
    for (int i = 0; i < 12; ++i) {
        const QString nombre = QString::fromUtf8(nombres[i % 4]);
        auto mac = textos({ { "K_3", "12345678Z" }, { "K_4", nombres[i % 4] }, { "K_5", "12.5" } });
        const QString esperada = QStringLiteral("112345678Z") + (nombre + QString(6, QLatin1Char(' '))).left(6)
            + QStringLiteral("+01250");
        const QString linea = f->strConstruirRegistro(*mac, QStringLiteral("MAC"));
        EXPECT_EQ(linea, esperada);
        // Every other line is kept, the rest dropped at once.
        if (i % 2 == 0) {
            guardadas << linea;
            esperadas << esperada;
        }
    }
    EXPECT_EQ(guardadas, esperadas);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(Formato, ExtractsAndAssignsSingleFields)
{
    auto f = fftest::formato(QStringLiteral("X"), {{.nombre = "A", .tipo = "TXT", .longitud = 3},
                                                   {.nombre = "B", .tipo = "NUM", .longitud = 5}});
    EXPECT_EQ(f->strExtraerCampo(QStringLiteral("abc1234"), QStringLiteral("B"), QString(), 0), QString());
    EXPECT_EQ(f->strExtraerCampo(QStringLiteral("abc12345"), QStringLiteral("b"), QStringLiteral("  "), 0),
              QStringLiteral("12345"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    QString registro = QStringLiteral("abc12345");
    QString mensaje;
    EXPECT_TRUE(f->BooAsignarValor(registro, QStringLiteral("42"), QStringLiteral("B"), QString(), 0, false, mensaje));
    EXPECT_EQ(registro, QStringLiteral("abc00042"));
    EXPECT_FALSE(f->BooAsignarValor(registro, QStringLiteral("42"), QStringLiteral("C"), QString(), 0, false, mensaje));
    EXPECT_EQ(registro, QStringLiteral("abc00042"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El Nombre del Campo C no existe en el Formato X"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Identificar Campo"));
    EXPECT_FALSE(f->BooAsignarValor(registro, QStringLiteral("42"), QString(), QString(), 0, false, mensaje));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Nombre de Campo vacío"));

    // A table name of blanks is a name for the length lookup, no table for extraction.
    EXPECT_EQ(f->lngLongitudCampo(QStringLiteral(" "), QStringLiteral("B")), 0);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Longitud Campo"));
    EXPECT_EQ(f->lngLongitudCampo(QString(), QStringLiteral("B")), 5);
    EXPECT_EQ(f->lngNumFilasTabla(QString()), 0);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Nombre de Tabla vácio"));
}

TEST(Formato, IdentifiesLinesByTheirIdentifyingFields)
{
    auto dos = fftest::formato(QStringLiteral("2"), {{.nombre = "TIPO", .tipo = "NUM", .longitud = 2, .valDef = "2",
                                                      .defineReg = true},
                                                     {.nombre = "HOJA", .tipo = "TXT", .longitud = 2, .valDef = "ab",
                                                      .defineReg = true},
                                                     {.nombre = "RESTO", .tipo = "TXT", .longitud = 3}});
    struct Caso {
        const char* linea;
        bool identificada;
    };
    const Caso casos[] = {{" 2abxyz", true}, {"2 AB", true}, {"2 xx", false}, {"3 ab", false}, {"", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        EXPECT_EQ(dos->booIdentificarRegistro(QString::fromLatin1(c.linea)), c.identificada);
    }
    gfic::ClsFormato vacio;
    EXPECT_TRUE(vacio.booIdentificarRegistro(QString()));
    EXPECT_EQ(vacio.lnglongitud(), 0);
    EXPECT_FALSE(vacio.booTieneTabla());
}

TEST(Formato, ReadsLinesIntoMastersAndVerifies)
{
    auto f = formato1();
    kv::Collection mac;
    EXPECT_TRUE(f->booCargar_Maestro(linea1(), mac, QStringLiteral("MAC")));
    ASSERT_EQ(mac.count(), 3);
    EXPECT_EQ(mac.text(QStringLiteral("K_4")), QStringLiteral("IBÁÑEZ"));
    EXPECT_EQ(mac.text(QStringLiteral("K_5")), QStringLiteral("+01250"));
    // A second load into the same master stops at the first duplicate.
    EXPECT_FALSE(f->booCargar_Maestro(linea1(), mac, QStringLiteral("MAC")));
    EXPECT_EQ(kvtest::boxes().count(), 1);

    kv::Collection errores;
    EXPECT_TRUE(f->booVerificarRegistro(linea1(), errores, nullptr, true));
    EXPECT_FALSE(f->booVerificarRegistro(QStringLiteral("1"), errores, nullptr, true));
    EXPECT_EQ(errores.count(), 1);
    EXPECT_EQ(errores.text(1), QStringLiteral("El campo NIFes obligatorio. No tiene valor."));
}

TEST(Formato, AddingFieldsAndEmptyFields)
{
    auto f = fftest::formato(QStringLiteral("X"), {{.nombre = "A", .longitud = 1}, {.nombre = "B", .longitud = 1}});
    EXPECT_FALSE(f->booAgregarCampo(*fftest::fila({.nombre = "a"}), "X", "T"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Campo"));
    EXPECT_TRUE(f->booAgregarCampo(*fftest::fila({.nombre = "C"}), "X", "T", QStringLiteral("B")));
    EXPECT_EQ(f->colCampos().keyAt(2), QStringLiteral("C"));

    kvtest::boxes().clear();
    EXPECT_FALSE(f->booBorrarCampo(QString()));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No existe ' ' en la Colección de Formato"));
    f->AgregarCampoVacio(QStringLiteral("A"));
    EXPECT_EQ(f->colCampos().keyAt(1), QStringLiteral("CPO_KKK"));
    f->AgregarCampoVacio(QStringLiteral("B"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No puede insertar dos Campos vacíos a la vez"));
    EXPECT_EQ(f->intCamposVacios(), 2);
    EXPECT_TRUE(f->booBorrarCampo(QString()));
    EXPECT_FALSE(f->booBorrarCampo(QString()));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No existe ' CPO_KKK' en la Colección de Formato"));
    EXPECT_EQ(f->colCampos().count(), 3);
}

namespace {

// The split of a line into a "MAC" master as each field adds its own text in turn, stopping at
// the first refusal: what a format's split must give, boxes included.
struct Partido {
    bool ok = false;
    kv::Collection mac;
    QStringList cajas;
};

void partirCampoACampo(const gfic::ClsFormato& f, const QString& linea, Partido& r)
{
    kvtest::boxes().clear();
    r.ok = true;
    const kv::Collection& items = f.colCampos();
    for (int i = 1; i <= items.count() && r.ok; ++i)
        if (const auto c = items.item(i).toObjectAs<gfic::ClsCampo>())
            r.ok = c->booCargar_Maestro(linea, 0, r.mac, QStringLiteral("MAC"));
    r.cajas = kvtest::boxLines();
}

void partir(const gfic::ClsFormato& f, const QString& linea, Partido& r)
{
    kvtest::boxes().clear();
    r.ok = f.booCargar_Maestro(linea, r.mac, QStringLiteral("MAC"));
    r.cajas = kvtest::boxLines();
}

void esperarIguales(const Partido& a, const Partido& b, const QString& caso)
{
    SCOPED_TRACE(caso.toStdString());
    EXPECT_EQ(a.ok, b.ok);
    EXPECT_EQ(a.cajas, b.cajas);
    ASSERT_EQ(a.mac.count(), b.mac.count());
    for (int i = 1; i <= a.mac.count(); ++i) {
        EXPECT_EQ(a.mac.keyAt(i), b.mac.keyAt(i)) << i;
        EXPECT_EQ(a.mac.item(i).type(), b.mac.item(i).type()) << i;
        EXPECT_EQ(a.mac.text(i), b.mac.text(i)) << i;
        EXPECT_EQ(a.mac.text(i).isNull(), b.mac.text(i).isNull()) << i;
        // Every key is found where it stands.
        EXPECT_EQ(a.mac.indexOf(a.mac.keyAt(i)), i);
    }
}

} // namespace

TEST(Formato, AMastersSplitIsTheFieldByFieldSplit)
{
    using fftest::DefCampo;
    struct Caso {
        const char* nombre;
        std::vector<DefCampo> campos;
    };
    const std::vector<Caso> casos = {
        {"counters, a field without one, a filler",
         {{.nombre = "TIPO", .tipo = "NUM", .longitud = 1, .valDef = "2", .defineReg = true},
          {.nombre = "NIF", .tipo = "TXT", .longitud = 9, .contador = 203},
          {.nombre = "HUECO", .tipo = "TXT", .longitud = 2, .valDef = "FILLER"},
          {.nombre = "NOMBRE", .tipo = "TXT", .longitud = 6, .contador = 7},
          {.nombre = "IMPORTE", .tipo = "NUM+-", .longitud = 6, .contador = 1031}}},
        {"a counter repeated (the second is refused)",
         {{.nombre = "A", .tipo = "TXT", .longitud = 3, .contador = 5},
          {.nombre = "B", .tipo = "TXT", .longitud = 3, .contador = 6},
          {.nombre = "C", .tipo = "TXT", .longitud = 3, .contador = 5},
          {.nombre = "D", .tipo = "TXT", .longitud = 3, .contador = 8}}},
        {"a type outside the catalogue (its default shows a box)",
         {{.nombre = "A", .tipo = "TXT", .longitud = 3, .contador = 5},
          {.nombre = "B", .tipo = "RARO", .longitud = 3, .contador = 6}}},
        {"no field with a counter", {{.nombre = "A", .tipo = "TXT", .longitud = 4}}},
    };
    const QStringList lineas = {QStringLiteral("212345678ZxxIBÁÑEZ+01250"), QStringLiteral("2123"), QString(),
                                QStringLiteral("  a bc  d €€ e  ffff gggg"), QStringLiteral("1")};
    for (const Caso& c : casos) {
        auto f = std::make_shared<gfic::ClsFormato>();
        f->setStrNombre(QStringLiteral("F"));
        for (const auto& d : c.campos)
            (void)f->booAgregarCampo(*fftest::fila(d), QStringLiteral("F"), QStringLiteral("MI_FORMATO_PRUEBA"));
        (void)f->booAgregar_LngIni_Campos();
        // Twice over: the first split of a format and those after it.
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (const QString& l : lineas) {
                Partido esperado;
                Partido dado;
                partirCampoACampo(*f, l, esperado);
                partir(*f, l, dado);
                esperarIguales(dado, esperado, QString::fromUtf8(c.nombre) + QStringLiteral(" / ") + l);
            }
    }
}

TEST(Formato, AMastersSplitFollowsItsFieldsWhenTheyChange)
{
    auto f = formato1();
    Partido antes;
    partir(*f, linea1(), antes);
    ASSERT_TRUE(antes.ok);
    const auto cambiar = [&](const char* nombre, long contador) {
        auto c = f->colCampos().item(QString::fromLatin1(nombre)).toObjectAs<gfic::ClsCampo>();
        ASSERT_TRUE(c);
        (void)c->booAsignarPropiedades(*fftest::fila({.nombre = QString::fromLatin1(nombre), .tipo = "TXT",
                                                     .longitud = 6, .contador = contador}),
                                       QStringLiteral("1"), QStringLiteral("T"));
    };
    const auto comparar = [&](const QString& caso) {
        for (const QString& l : {linea1(), QStringLiteral("1abc")}) {
            Partido esperado;
            Partido dado;
            partirCampoACampo(*f, l, esperado);
            partir(*f, l, dado);
            esperarIguales(dado, esperado, caso + QStringLiteral(" / ") + l);
        }
    };
    // A counter changed in place, then taken away, then made to repeat another field's.
    cambiar("NOMBRE", 40);
    comparar(QStringLiteral("counter changed"));
    cambiar("NOMBRE", 0);
    comparar(QStringLiteral("counter taken away"));
    cambiar("NOMBRE", 5);
    comparar(QStringLiteral("counter repeated"));
    cambiar("NOMBRE", 4);
    comparar(QStringLiteral("counter given back"));
    // Fields added and removed.
    f->AgregarCampoVacio(QString());
    (void)f->booAgregar_LngIni_Campos();
    comparar(QStringLiteral("empty field added"));
    EXPECT_TRUE(f->booBorrarCampo(QStringLiteral("NIF")));
    (void)f->booAgregar_LngIni_Campos();
    comparar(QStringLiteral("field removed"));
}

// Whether checking a format's records can show a box is answered as its fields are now: a type
// taken out of the catalogue and given back, a field added and one removed, asked again and again.
TEST(Formato, ChecksWithoutBoxesFollowTheFieldsAsTheyAreNow)
{
    auto f = formato1();
    const auto desdeCero = [&] {
        QLatin1String formateo, prefijo, sufijo;
        for (const kv::Variant& v : f->colCampos()) {
            const auto c = v.toObjectAs<gfic::ClsCampo>();
            if (!c || !c->booTipoCatalogo(formateo, prefijo, sufijo))
                return false;
        }
        return true;
    };
    const auto tipo = [&](const char* t) {
        auto c = f->colCampos().item(QStringLiteral("NOMBRE")).toObjectAs<gfic::ClsCampo>();
        ASSERT_TRUE(c);
        (void)c->booAsignarPropiedades(
            *fftest::fila({.nombre = QStringLiteral("NOMBRE"), .tipo = t, .longitud = 6, .contador = 4}),
            QStringLiteral("1"), QStringLiteral("T"));
    };
    const auto comparar = [&](const char* caso, bool esperado) {
        SCOPED_TRACE(caso);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(f->booVerificacionSinCajas(), esperado);
            EXPECT_EQ(desdeCero(), esperado);
        }
    };
    comparar("as built", true);
    tipo("ZZZ");
    comparar("a type outside the catalogue", false);
    tipo("TXT");
    comparar("the type given back", true);
    f->AgregarCampoVacio(QString());
    (void)f->booAgregar_LngIni_Campos();
    comparar("an empty field added", desdeCero());
    EXPECT_TRUE(f->booBorrarCampo(QStringLiteral("NIF")));
    comparar("a field removed", desdeCero());
}
