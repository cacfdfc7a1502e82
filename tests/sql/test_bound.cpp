// Statements with their values bound: the rows they store and change are the rows the statement
// texts store and change; values the text would refuse, or turn into a number it cannot bind as
// one, are left to the text without a box.
#include "SqlFixture.h"

#include "clsConexion.h"

#include <gtest/gtest.h>

using sqltest::Loaded;

namespace {

using sqltest::kReg;
const QString& kConexion = sqltest::kConexionRegistro;
const QString kEj = QStringLiteral("EJ");

using sqltest::rellenar;
using sqltest::Valores;

const Valores kCasos[] = {
    { 1, { "12345", "-7.5", "1500.25", "0.125", "12345678901.2345" }, 123456789, true, "O'Neil Ñúñez, «Àlex»",
        "31-12-2010" },
    { 2, { "1", "0.1", "0.3", "-0.001", "0.0001" }, -42, false, "x'); DELETE FROM REGISTRO; --", "01-01-2010" },
    { 3, { "0", "0", "0", "0", "0" }, 0, false, "", "" },
    { 4, { "-922337203685477", "100.0", "-0.5", "1500", "-1.0001" }, 2147483647, true, "  recortado  ", "29-02-2012" },
    // A name longer than its 40 characters is cut as the text cuts it.
    { 5, { "7", "7", "7", "7", "7" }, 1, false, "  ZUBIZARRETA GOIKOETXEA MENDIZABAL ETXEBERRIA ARRIETA  ", "" },
};

// Every stored value with its storage class, row by row.
QStringList filas(Loaded& f, const QString& tabla, const QStringList& columnas)
{
    QStringList partes;
    for (const QString& c : columnas)
        partes << QStringLiteral("quote(%1) || ':' || typeof(%1)").arg(c);
    const dao::RecordsetPtr rs = f.escritura.Dtb()->openRecordset(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(partes.join(QStringLiteral(" || ' ' || ")), tabla));
    QStringList out;
    for (; !rs->eof(); rs->moveNext())
        out << rs->value(0).toString();
    return out;
}

const QStringList kColumnasRegistro = { QStringLiteral("ID"), QStringLiteral("IMP0"), QStringLiteral("IMP1"),
    QStringLiteral("IMP2"), QStringLiteral("IMP3"), QStringLiteral("IMP4"), QStringLiteral("NUMERO"),
    QStringLiteral("MARCA"), QStringLiteral("NOMBRE"), QStringLiteral("FECHA") };

// The statement text run on one fixture, the bound statement on the other.
void porAmbos(Loaded& texto, Loaded& enlazado, const QString& conexion, const QString& objeto,
    const gobj::Instancia& i, int tipo)
{
    kv::Collection datos, sentencias;
    datos.add(i, objeto);
    ASSERT_TRUE(tipo == gsql::sqlINSERT ? texto.sql.booGenerarINSERT(conexion, datos, texto.objetos, sentencias)
                                        : texto.sql.booGenerarUPDATE(conexion, datos, texto.objetos, sentencias));
    ASSERT_TRUE(texto.escritura.booEjecutarSQL(sentencias.text(1), true, true)) << sentencias.text(1).toStdString();
    gsql::SentenciaEnlazada s;
    ASSERT_TRUE(enlazado.sql.booEnlazarSQL(conexion, datos, enlazado.objetos, s, tipo));
    EXPECT_EQ(s.sql.count(QLatin1Char('?')), static_cast<qsizetype>(s.valores.size()));
    ASSERT_TRUE(enlazado.escritura.booEjecutarPreparada(s.sql, s.valores)) << s.sql.toStdString();
    EXPECT_EQ(enlazado.escritura.Dtb()->recordsAffected(), 1);
}

} // namespace

TEST(Enlazadas, StoreAndChangeTheRowsTheTextDoes)
{
    Loaded texto;
    Loaded enlazado;
    ASSERT_TRUE(texto.ok && enlazado.ok);
    // The statement's text made once asks the properties' lengths, which binding takes as known.
    kv::Collection datos, sentencias;
    datos.add(rellenar(enlazado, kCasos[0], 1), kReg);
    ASSERT_TRUE(enlazado.sql.booGenerarINSERT(kConexion, datos, enlazado.objetos, sentencias));

    for (const Valores& v : kCasos) {
        SCOPED_TRACE(v.id);
        porAmbos(texto, enlazado, kConexion, kReg, rellenar(texto, v, v.id), gsql::sqlINSERT);
    }
    // Every row changed to the next case's values.
    const int n = static_cast<int>(std::size(kCasos));
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        porAmbos(texto, enlazado, kConexion, kReg, rellenar(texto, kCasos[(k + 1) % n], kCasos[k].id), gsql::sqlUPDATE);
    }
    const QStringList esperadas = filas(texto, QStringLiteral("REGISTRO"), kColumnasRegistro);
    ASSERT_EQ(esperadas.size(), n);
    EXPECT_EQ(filas(enlazado, QStringLiteral("REGISTRO"), kColumnasRegistro), esperadas);
    // The texts shown: a fraction, a NULL, an apostrophe.
    EXPECT_TRUE(esperadas.join(QLatin1Char('|')).contains(QStringLiteral("-1.0001:real")));
    EXPECT_TRUE(esperadas.join(QLatin1Char('|')).contains(QStringLiteral("NULL:null")));
    EXPECT_TRUE(esperadas.join(QLatin1Char('|')).contains(QStringLiteral("'O''Neil")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(Enlazadas, NumbersTheTextWouldRefuseOrCannotBindAreLeftToIt)
{
    Loaded texto;
    Loaded enlazado;
    ASSERT_TRUE(texto.ok && enlazado.ok);
    const auto instancia = [&](Loaded& f, const QString& clave, const char* numero) {
        const gobj::Instancia i = sqltest::instancia(f.objetos, kEj);
        f.objetos.AsignarValor(kEj, QStringLiteral("K"), clave, i);
        f.objetos.AsignarValor(kEj, QStringLiteral("TEXTO_NUM"), QString::fromUtf8(numero), i);
        return i;
    };
    const QString conexion = QStringLiteral("NUMERO_TEXTO");
    {
        kv::Collection datos, sentencias;
        datos.add(instancia(enlazado, QStringLiteral("0"), "1"), kEj);
        ASSERT_TRUE(enlazado.sql.booGenerarINSERT(conexion, datos, enlazado.objetos, sentencias));
        ASSERT_TRUE(enlazado.escritura.booEjecutarSQL(sentencias.text(1), true, true));
        ASSERT_TRUE(texto.escritura.booEjecutarSQL(sentencias.text(1), true, true));
    }
    struct Case {
        const char* numero;
        bool enlazable;
    };
    const Case cases[] = {
        { "00012", true }, { "-3", true }, { "1.50", true }, { "-0.25", true }, { "999999999999999999", true },
        { " 7 ", true }, { "", true },
        // More digits than a 64-bit whole number holds, and texts that are no number.
        { "1234567890123456789", false }, { "abc", false }, { "1e5", false }, { "1.", false },
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numero);
        const QString clave = QString::number(++k);
        kv::Collection datos;
        datos.add(instancia(enlazado, clave, c.numero), kEj);
        gsql::SentenciaEnlazada s;
        EXPECT_EQ(enlazado.sql.booEnlazarSQL(conexion, datos, enlazado.objetos, s, gsql::sqlINSERT), c.enlazable);
        EXPECT_EQ(kvtest::boxes().count(), 0);
        if (c.enlazable)
            porAmbos(texto, enlazado, conexion, kEj, instancia(texto, clave, c.numero), gsql::sqlINSERT);
    }
    const QStringList columnas = { QStringLiteral("K"), QStringLiteral("V") };
    EXPECT_EQ(filas(enlazado, QStringLiteral("T3"), columnas), filas(texto, QStringLiteral("T3"), columnas));
    EXPECT_EQ(filas(texto, QStringLiteral("T3"), columnas).size(), 8);

    // An empty key is left to the text's box; a connection of two tables and a DELETE are not bound.
    kv::Collection datos;
    datos.add(instancia(enlazado, QString(), "5"), kEj);
    gsql::SentenciaEnlazada s;
    EXPECT_FALSE(enlazado.sql.booEnlazarSQL(conexion, datos, enlazado.objetos, s, gsql::sqlUPDATE));
    EXPECT_FALSE(enlazado.sql.booEnlazarSQL(QStringLiteral("EJEMPLO"), datos, enlazado.objetos, s, gsql::sqlINSERT));
    EXPECT_FALSE(enlazado.sql.booEnlazarSQL(conexion, datos, enlazado.objetos, s, gsql::sqlDELETE));
    EXPECT_FALSE(enlazado.sql.booEnlazarSQL(QStringLiteral("NO_EXISTE"), datos, enlazado.objetos, s, gsql::sqlINSERT));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The connection a statement was bound for is found again by its name, in any case, while the
// connections are unchanged, and looked up afresh once they were loaded again: a connection gone
// from the definitions binds nothing.
TEST(Enlazadas, TheConnectionIsLookedUpAfreshAfterTheConnectionsAreLoadedAgain)
{
    Loaded f;
    ASSERT_TRUE(f.ok);
    // The statement's text made once asks the properties' lengths, which binding takes as known.
    kv::Collection datos, sentencias;
    datos.add(rellenar(f, kCasos[0]), kReg);
    ASSERT_TRUE(f.sql.booGenerarINSERT(kConexion, datos, f.objetos, sentencias));
    gsql::SentenciaEnlazada primera;
    ASSERT_TRUE(f.sql.booEnlazarSQL(kConexion, datos, f.objetos, primera, gsql::sqlINSERT));
    for (const QString& nombre : { kConexion, kConexion.toLower(), kConexion }) {
        gsql::SentenciaEnlazada s;
        ASSERT_TRUE(f.sql.booEnlazarSQL(nombre, datos, f.objetos, s, gsql::sqlINSERT)) << nombre.toStdString();
        EXPECT_EQ(s.sql, primera.sql);
    }
    ASSERT_TRUE(f.sql.booCargarConexiones(f.lectura));
    gsql::SentenciaEnlazada recargada;
    ASSERT_TRUE(f.sql.booEnlazarSQL(kConexion, datos, f.objetos, recargada, gsql::sqlINSERT));
    EXPECT_EQ(recargada.sql, primera.sql);

    dao::Database::open(f.dir.file(QStringLiteral("lectura.MDB")), false, false)
        ->execute(QStringLiteral("DELETE FROM INTERFACES_BAS WHERE CONEXION = :C"), { { QStringLiteral("C"), kConexion } });
    ASSERT_TRUE(f.sql.booCargarConexiones(f.lectura));
    gsql::SentenciaEnlazada sinConexion;
    EXPECT_FALSE(f.sql.booEnlazarSQL(kConexion, datos, f.objetos, sinConexion, gsql::sqlINSERT));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The values' instance of a column's object is found as the text finds it (the name in any case);
// values without a collection under that name are left to the text, without a box.
TEST(Enlazadas, TheObjectsInstanceIsFoundAsTheTextFindsIt)
{
    Loaded texto;
    Loaded enlazado;
    ASSERT_TRUE(texto.ok && enlazado.ok);
    kv::Collection datos, sentencias;
    datos.add(rellenar(enlazado, kCasos[0], 1), kReg);
    ASSERT_TRUE(enlazado.sql.booGenerarINSERT(kConexion, datos, enlazado.objetos, sentencias));

    // Another item first, and the object's name in lower case.
    porAmbos(texto, enlazado, kConexion, QStringLiteral("reg"), rellenar(texto, kCasos[1], 7), gsql::sqlINSERT);
    EXPECT_EQ(filas(enlazado, QStringLiteral("REGISTRO"), kColumnasRegistro),
        filas(texto, QStringLiteral("REGISTRO"), kColumnasRegistro));

    const std::vector<std::pair<const char*, kv::Variant>> otros = {
        { "sin el objeto", kv::Variant(QStringLiteral("REG")) },
        { "un texto con su nombre", kv::Variant(QStringLiteral("REG")) },
        { "un objeto que no es colección", kv::Variant(std::make_shared<kv::Object>()) },
    };
    for (std::size_t k = 0; k < otros.size(); ++k) {
        SCOPED_TRACE(otros[k].first);
        kv::Collection valores;
        valores.add(rellenar(enlazado, kCasos[2], 20), QStringLiteral("OTRO"));
        if (k > 0)
            valores.add(otros[k].second, kReg);
        gsql::SentenciaEnlazada s;
        EXPECT_FALSE(enlazado.sql.booEnlazarSQL(kConexion, valores, enlazado.objetos, s, gsql::sqlINSERT));
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
    // After the refusals the same table binds again.
    kv::Collection valores;
    valores.add(rellenar(enlazado, kCasos[3], 21), kReg);
    gsql::SentenciaEnlazada s;
    EXPECT_TRUE(enlazado.sql.booEnlazarSQL(kConexion, valores, enlazado.objetos, s, gsql::sqlINSERT));
}
