// Fixtures of the print engine tests.
#include "PrintFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace printtest {

namespace {
// A file that cannot be opened fails the running test without stopping it: the read then gives an
// empty string and the caller goes on with that.
QString leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << ruta.toStdString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

// The scripts run in a fixed order: the shared definitions, the fixtures as listed, then extraSql,
// so later ones can build on or change the rows of earlier ones.
dao::DatabasePtr crearBaseDefiniciones(const kvtest::TempDir& dir, const QStringList& fixtures, const QString& extraSql)
{
    // Kept between calls, so two databases created in the same directory get different names:
    // DEFIMP1.MDB, then DEFIMP2.MDB.
    static int n = 0;
    auto db = dao::Database::create(dir.file(QStringLiteral("DEFIMP%1.MDB").arg(++n)));
    QString sql = leer(kvtest::sourceDir() + QStringLiteral("/../../data/print/10_definiciones_impresion.sql"));
    for (const QString& f : fixtures)
        sql += leer(kvtest::sourceDir() + QStringLiteral("/engine/fixtures/") + f);
    // One transaction spans all the scripts. The line breaks around extraSql keep a closing "--"
    // comment in the text before them from swallowing what follows.
    db->executeScript(QStringLiteral("BEGIN;\n") + sql + QStringLiteral("\n") + extraSql + QStringLiteral("\nCOMMIT;"));
    return db;
}

// Each value is stored under the key made from its number, so {201, "N1"} is looked up with
// kv::key(201), not by its position.
kv::CollectionPtr valores(std::initializer_list<std::pair<qint32, QString>> items)
{
    auto c = kv::Collection::create();
    for (const auto& [contador, valor] : items)
        c->add(valor, kv::key(contador));
    return c;
}

// With 2 elements, DATOS holds {201: "N1", 202: "1"} and {201: "N2", 202: "2"}. With 0 it is
// empty, but TOTALES is still there.
kv::CollectionPtr listasP2(int elementos)
{
    auto lst1 = kv::Collection::create();
    auto d = kv::Collection::create();
    for (int i = 1; i <= elementos; ++i)
        d->add(valores({{201, QStringLiteral("N%1").arg(i)}, {202, QString::number(i)}}));
    lst1->add(d, QStringLiteral("DATOS"));
    // TOTALES is a single set of values, while DATOS is a collection of such sets.
    lst1->add(valores({{203, QStringLiteral("T")}}), QStringLiteral("TOTALES"));
    auto listas = kv::Collection::create();
    listas->add(lst1, QStringLiteral("LST1"));
    // LST2 is present but empty, so a lookup by its key finds a list with no elements.
    listas->add(kv::Collection::create(), QStringLiteral("LST2"));
    return listas;
}

giix::ProcesadorPtr procesadorIniciado(const kvtest::TempDir& dir, const dao::DatabasePtr& db, const QString& documento,
                                      const QString& idioma)
{
    // The folder must exist before its path is handed over below; mkpath also succeeds when it is
    // already there, so one directory can serve several calls.
    QDir().mkpath(dir.file(QStringLiteral("WMF")));
    auto pi = std::make_shared<giix::ClsProcesadorImpresion>();
    // The language goes before the document here, the reverse of this function's own parameters;
    // both are strings, so a swap would still compile. A failed start is recorded and the object
    // is returned all the same.
    EXPECT_TRUE(pi->booIniciar(db, idioma, documento, dir.file(QStringLiteral("WMF")), QStringLiteral(" kvm34710 "), 1, 5,
                               0));
    return pi;
}

// Inside this function the parameter hides the function valores. Keys are read as Latin-1, values
// are full QStrings.
kv::CollectionPtr objeto(std::initializer_list<std::pair<const char*, QString>> valores)
{
    auto o = kv::Collection::create();
    for (const auto& [k, v] : valores)
        o->add(v, QLatin1String(k));
    return o;
}

// Every property the header reads, the names with markup characters.
kv::CollectionPtr valoresCompletos()
{
    auto c = kv::Collection::create();
    // Blank properties are added as empty strings rather than left out, so their keys still exist.
    // Of the three results only RES_POS is marked, and only its amount is filled.
    c->add(objeto({{"EJERCICIO", QStringLiteral("2010")},
                   {"NIF_ENT", QStringLiteral("B12345678")},
                   {"NOMBRE_ENT", QStringLiteral("Peña & Hijos <Norte>")},
                   {"NIF_CON", QStringLiteral("12345678Z")},
                   {"NOMBRE_CON", QStringLiteral("Ibáñez Mendi")},
                   {"TELEFONO_CON", QStringLiteral("943000000")},
                   {"EMAIL", QString()},
                   {"FECHA_INI", QStringLiteral("01/01/2010")},
                   {"FECHA_FIN", QStringLiteral("31/12/2010")},
                   {"IDIOMA", QStringLiteral("C")},
                   {"DEC_COMP", QStringLiteral("N")},
                   {"RES_POS", QStringLiteral("X")},
                   {"RES_DEV", QString()},
                   {"RES_NEG", QString()},
                   {"RENUNCIA_DEV", QString()},
                   {"IMPORTE_RES_POS", QStringLiteral("259,26")},
                   {"IMPORTE_RES_DEV", QString()},
                   {"BANCO", QStringLiteral("2095")},
                   {"SUCURSAL", QStringLiteral("0001")},
                   {"DIG_CONT", QStringLiteral("00")},
                   {"NUM_CTA", QStringLiteral("1234567890")},
                   {"NOMBRE_REP_1", QString()},
                   {"NIF_REP_1", QString()},
                   {"FECHA_REP_1", QString()},
                   {"NOTARIA_REP_1", QString()},
                   {"NOMBRE_REP_2", QString()},
                   {"NIF_REP_2", QString()},
                   {"FECHA_REP_2", QString()},
                   {"NOTARIA_REP_2", QString()},
                   {"NOMBRE_REP_3", QString()},
                   {"NIF_REP_3", QString()},
                   {"FECHA_REP_3", QString()},
                   {"NOTARIA_REP_3", QString()}}),
           QStringLiteral("CABECERA"));
    // The total repeats the 259,26 of IMPORTE_RES_POS; change both together to keep the data
    // consistent.
    c->add(objeto({{"RDO", QStringLiteral("P")}, {"IMPORTETOTAL", QStringLiteral("259,26")}, {"FP", QStringLiteral("1")}}),
           QStringLiteral("XML"));
    return c;
}

} // namespace printtest
