// Rows of stored values load into instances exactly as the rows of their read texts do, boxes
// included, and what a load keeps of the definitions follows every change to them.
#include "SqlFixture.h"

#include "clsSGBD.h"
#include "core/vb.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using sqltest::Loaded;

namespace {

using sqltest::kReg;
const QString& kConexionFilas = sqltest::kConexionRegistro;
const auto cur = sqltest::importe;

struct Carga {
    gobj::Instancia instancia;
    bool ok = false;
    QStringList cajas;
};

QStringList cajas()
{
    return kvtest::boxLines();
}

// The row loaded from its stored values, or from their read texts.
Carga cargar(Loaded& f, const std::vector<kv::Variant>& fila, bool almacenada)
{
    kvtest::boxes().clear();
    Carga c;
    c.instancia = sqltest::instancia(f.objetos, kReg);
    kv::Collection destino;
    destino.add(c.instancia, kReg);
    if (almacenada) {
        c.ok = f.sql.booBAS_MEM(kConexionFilas, gsql::FilaAlmacenada(fila), destino, f.objetos);
    } else {
        kv::Collection textos;
        // An object has no text: the row of texts holds it as it is.
        for (const kv::Variant& v : fila)
            textos.add(v.isObject() ? v : kv::Variant(gbd::strValorLeido(v)));
        c.ok = f.sql.booBAS_MEM(kConexionFilas, textos, destino, f.objetos);
    }
    c.cajas = cajas();
    return c;
}

// Same result, same boxes, same properties in the same order with values of the same kind.
void mismaCarga(const Carga& esperada, const Carga& obtenida)
{
    EXPECT_EQ(obtenida.ok, esperada.ok);
    EXPECT_EQ(obtenida.cajas, esperada.cajas);
    ASSERT_EQ(obtenida.instancia->count(), esperada.instancia->count());
    for (int i = 1; i <= esperada.instancia->count(); ++i) {
        SCOPED_TRACE(esperada.instancia->keyAt(i).toStdString());
        EXPECT_EQ(obtenida.instancia->keyAt(i), esperada.instancia->keyAt(i));
        EXPECT_TRUE(obtenida.instancia->item(i) == esperada.instancia->item(i))
            << "from texts: " << vb::CStr(esperada.instancia->item(i)).toStdString() << " ("
            << esperada.instancia->item(i).typeNumber() << "), from values: "
            << vb::CStr(obtenida.instancia->item(i)).toStdString() << " (" << obtenida.instancia->item(i).typeNumber()
            << ")";
    }
}

} // namespace

TEST(FilasAlmacenadas, EveryStoredValueLoadsAsItsReadText)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    const kv::Variant nulo = kv::Variant::null();
    const kv::Currency maximo = kv::Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    const kv::Currency minimo = kv::Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    const QDateTime dia(QDate(2010, 12, 31), QTime(0, 0));
    const QDateTime momento(QDate(2010, 12, 31), QTime(13, 5, 9));
    // Values for each column of DATOS_REGISTRO (FECHA, ID, IMP0..IMP4, MARCA, NOMBRE, NUMERO):
    // what the storage gives for its columns, and values of other kinds a column may hold.
    const std::vector<kv::Variant> fechas = { QStringLiteral("2010-12-31"), nulo, QStringLiteral(" 31/12/2010 "), dia,
        momento, QString(), std::int32_t(20101231) };
    // ID and NUMERO keep 9 characters.
    const std::vector<kv::Variant> enteros = { std::int32_t(123456789), std::int32_t(1234567890), std::int32_t(-12345678),
        std::int32_t(-123456789), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
        std::int32_t(0), nulo, QStringLiteral(" 42 "), QStringLiteral("12abc"), 2.5, 3.5, -7.25, 1e12,
        kv::Variant(cur("7.5")), kv::Variant(cur("-12")), true, dia };
    // IMP0 to IMP4 keep 0 to 4 decimals (IMP0's number is 0: it is asked on every load).
    const std::vector<kv::Variant> importes = { cur("12.5"), cur("-0.05"), cur("1234567.8912"), cur("0.0001"),
        cur("-0.0001"), cur("2.675"), cur("-2.675"), cur("0.5"), cur("-0.5"), cur("1.5"), cur("99999.9999"),
        kv::Currency(), cur("9999999999999.9999"), cur("10000000000000"), cur("-9999999999999.9999"),
        cur("-10000000000000"), cur("123456789012345.6789"), maximo, minimo, nulo, 2.675, -0.125, std::int32_t(7),
        QStringLiteral("1.234,5"), QStringLiteral(" 12.5 "), QStringLiteral("12,5"), QStringLiteral("abc"), true };
    const std::vector<kv::Variant> marcas = { QStringLiteral("S"), QStringLiteral(" s "), QStringLiteral("N"), nulo,
        true, false, std::int32_t(1) };
    // NOMBRE keeps 40 characters.
    const QString cuarenta = QStringLiteral("ABCDEFGHIJ").repeated(4);
    const std::vector<kv::Variant> nombres = { QStringLiteral("  O'NEIL ÑÚÑEZ  "), cuarenta, cuarenta + QLatin1Char('K'),
        QStringLiteral("ABCDEFGHI ") + cuarenta, QStringLiteral(" ") + cuarenta + QStringLiteral(" "), nulo, QString(),
        std::int32_t(12345), cur("1500.25"), 0.1, true, dia, QStringLiteral("\t TAB \t"),
        QString(39, QLatin1Char('A')) + QString::fromUtf8("😀") };

    const std::size_t filas = std::max({ fechas.size(), enteros.size(), importes.size(), marcas.size(), nombres.size() });
    for (std::size_t n = 0; n < filas; ++n) {
        SCOPED_TRACE(n);
        std::vector<kv::Variant> fila;
        fila.push_back(fechas[n % fechas.size()]);
        fila.push_back(enteros[n % enteros.size()]);
        for (std::size_t d = 0; d < 5; ++d)
            fila.push_back(importes[(n + d * 7) % importes.size()]);
        fila.push_back(marcas[n % marcas.size()]);
        fila.push_back(nombres[n % nombres.size()]);
        fila.push_back(enteros[(n + 5) % enteros.size()]);
        // The first load of all asks the definitions; the others run on what the loads kept.
        const Carga almacenada = cargar(f, fila, true);
        mismaCarga(cargar(f, fila, false), almacenada);
    }
}

TEST(FilasAlmacenadas, ShortRowsMissingObjectsAndObjectValuesFailAlike)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    const std::vector<kv::Variant> corta = { QStringLiteral("2010-12-31"), std::int32_t(5) };
    mismaCarga(cargar(f, corta, false), cargar(f, corta, true));
    EXPECT_EQ(cajas().size(), 8) << "one box per missing column";

    std::vector<kv::Variant> conObjeto(10, kv::Variant::null());
    conObjeto[8] = kv::Variant(kv::Collection::create());
    mismaCarga(cargar(f, conObjeto, false), cargar(f, conObjeto, true));
    EXPECT_FALSE(cargar(f, conObjeto, true).ok);

    // Without the target instance every column fails; a connection of two tables refuses the row.
    const std::vector<kv::Variant> fila(10, kv::Variant::null());
    kv::Collection vacio;
    kvtest::boxes().clear();
    EXPECT_FALSE(f.sql.booBAS_MEM(kConexionFilas, gsql::FilaAlmacenada(fila), vacio, f.objetos));
    EXPECT_EQ(kvtest::boxes().count(), 10);
    kvtest::boxes().clear();
    EXPECT_FALSE(f.sql.booBAS_MEM(QStringLiteral("EJEMPLO"), gsql::FilaAlmacenada(fila), vacio, f.objetos));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Desarrollo"));
}

TEST(FilasAlmacenadas, ChangedDefinitionsAreFollowed)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    const std::vector<kv::Variant> fila = { QStringLiteral("2010-12-31"), std::int32_t(5), kv::Variant(cur("1.25")),
        kv::Variant(cur("1.25")), kv::Variant(cur("1.25")), kv::Variant(cur("1.25")), kv::Variant(cur("1.25")),
        QStringLiteral("S"), QStringLiteral("GARCIA LOPEZ"), std::int32_t(123456) };
    const auto nombre = [&] { return cargar(f, fila, true).instancia->item(QStringLiteral("NOMBRE")).toString(); };
    const auto definicion = [&] {
        return f.objetos.Objetos()->item(kReg).toObjectAs<gobj::clsDefinicionObjeto>();
    };
    ASSERT_EQ(nombre(), QStringLiteral("GARCIA LOPEZ"));

    // A row's number shortens the text kept.
    const kv::CollectionPtr filaNombre = definicion()->Propiedades()->collection(QStringLiteral("NOMBRE"));
    filaNombre->set(QStringLiteral("NUM"), QStringLiteral("6"));
    EXPECT_EQ(nombre(), QStringLiteral("GARCIA"));
    filaNombre->set(QStringLiteral("NUM"), QStringLiteral("40"));
    EXPECT_EQ(nombre(), QStringLiteral("GARCIA LOPEZ"));

    // A type no load can convert shows its box on every load, then loads again once mended.
    const kv::CollectionPtr filaNumero = definicion()->Propiedades()->collection(QStringLiteral("NUMERO"));
    filaNumero->set(QStringLiteral("TIPO"), QStringLiteral("XXX"));
    for (int vez = 1; vez <= 2; ++vez) {
        const Carga c = cargar(f, fila, true);
        EXPECT_TRUE(c.cajas.contains(QStringLiteral("Gestor de Conexiones SQL|Error en el tipo de la propiedad "
                                                    "'NUMERO' del objeto 'REG', el tipo 'XXX' no es tratable.")))
            << c.cajas.join(QLatin1Char('|')).toStdString();
        mismaCarga(cargar(f, fila, false), c);
    }
    filaNumero->set(QStringLiteral("TIPO"), QStringLiteral("LNG"));
    EXPECT_EQ(cargar(f, fila, true).instancia->item(QStringLiteral("NUMERO")).toLong(), 123456);
    EXPECT_TRUE(cargar(f, fila, true).cajas.isEmpty());

    // A property row replaced in the list, and the definitions replaced as a whole.
    auto corta = kv::Collection::create();
    for (int i = 1; i <= filaNombre->count(); ++i)
        corta->add(filaNombre->item(i), filaNombre->keyAt(i));
    corta->set(QStringLiteral("NUM"), QStringLiteral("3"));
    definicion()->Propiedades()->set(QStringLiteral("NOMBRE"), kv::Variant(corta));
    EXPECT_EQ(nombre(), QStringLiteral("GAR"));
    Loaded otra;
    ASSERT_TRUE(otra.ok);
    f.objetos.setObjetos(otra.objetos.Objetos());
    EXPECT_EQ(nombre(), QStringLiteral("GARCIA LOPEZ"));
}

TEST(FilasAlmacenadas, LoadsTakingTurnsOverConnectionsEachUseTheirOwn)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    // In the other definitions UNA_TABLA's column K fills property B.
    Loaded otra(
        QStringLiteral("UPDATE INTERFACES_BAS SET PROPIEDAD = 'B' WHERE CONEXION = 'UNA_TABLA' AND CAMPO = 'K';"));
    ASSERT_TRUE(otra.ok);
    const gobj::Instancia reg = sqltest::instancia(f.objetos, kReg);
    const gobj::Instancia ej = sqltest::instancia(f.objetos, QStringLiteral("EJ"));
    kv::Collection destino;
    destino.add(reg, kReg);
    destino.add(ej, QStringLiteral("EJ"));
    const auto cargar = [&](const char* conexion, std::vector<kv::Variant> fila) {
        return f.sql.booBAS_MEM(QString::fromUtf8(conexion), gsql::FilaAlmacenada(fila), destino, f.objetos);
    };
    const std::vector<kv::Variant> registro = { QStringLiteral("2010-12-31"), std::int32_t(5), kv::Variant(cur("1")),
        kv::Variant(cur("1")), kv::Variant(cur("1")), kv::Variant(cur("1")), kv::Variant(cur("1")), QStringLiteral("S"),
        QStringLiteral("GARCIA"), std::int32_t(7) };
    // More names than are kept, one of them refused (two tables) and one in another case.
    for (int vuelta = 1; vuelta <= 3; ++vuelta) {
        SCOPED_TRACE(vuelta);
        const QString n = QString::number(vuelta);
        kvtest::boxes().clear();
        EXPECT_TRUE(
            cargar("UNA_TABLA", { kv::Variant(cur("12")), QStringLiteral("2010-01-02"), QStringLiteral("UNA") + n }));
        EXPECT_EQ(ej->item(QStringLiteral("K")).toString(), QStringLiteral("UNA") + n);
        EXPECT_TRUE(cargar("NUMERO_TEXTO", { QStringLiteral("NUM") + n, std::int32_t(40 + vuelta) }));
        EXPECT_EQ(ej->item(QStringLiteral("K")).toString(), QStringLiteral("NUM") + n);
        EXPECT_EQ(ej->item(QStringLiteral("TEXTO_NUM")).toString(), QString::number(40 + vuelta));
        EXPECT_FALSE(cargar("EJEMPLO", { QStringLiteral("X") }));
        EXPECT_EQ(ej->item(QStringLiteral("K")).toString(), QStringLiteral("NUM") + n);
        EXPECT_TRUE(cargar("DATOS_REGISTRO", registro));
        EXPECT_EQ(reg->item(QStringLiteral("NOMBRE")).toString(), QStringLiteral("GARCIA"));
        EXPECT_TRUE(cargar("datos_registro", registro));
        EXPECT_EQ(cajas(),
            QStringList { QStringLiteral("Desarrollo|Solo pueden efectuarse recuperaciones de datos "
                                         "conexiones con una sola tabla.") });
    }
    // Connections loaded again from other definitions are followed, also by a name loaded just before.
    EXPECT_TRUE(cargar("UNA_TABLA", { kv::Variant(cur("12")), QStringLiteral("2010-01-02"), QStringLiteral("ANTES") }));
    ASSERT_TRUE(f.sql.booCargarConexiones(otra.lectura));
    EXPECT_TRUE(cargar("UNA_TABLA", { kv::Variant(cur("12")), QStringLiteral("2010-01-02"), QStringLiteral("OTRA") }));
    EXPECT_EQ(ej->item(QStringLiteral("B")).toString(), QStringLiteral("OTRA"));
    EXPECT_EQ(ej->item(QStringLiteral("K")).toString(), QStringLiteral("ANTES"));
}
