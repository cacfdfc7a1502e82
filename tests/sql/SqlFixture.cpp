/*
 * Builds the databases the SQL tests run on and fills REG instances with known values. Loaded
 * creates both files through buildDatabase, opens them, then loads the objects and connections
 * from the reading one. rellenar starts from a fresh instance and converts each amount from exact
 * text.
 */
#include "SqlFixture.h"

namespace sqltest {

QString buildDatabase(const kvtest::TempDir& dir, const QString& fixture, const QString& extra, const QString& name)
{
    const QString path = dir.file((name.isEmpty() ? fixture : name) + QStringLiteral(".MDB"));
    const dao::DatabasePtr db = dao::Database::create(path);
    if (fixture == QLatin1String("lectura"))
        db->executeScript(kvtest::tablaObjetos());
    db->executeScript(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/") + fixture
                                                        + QStringLiteral(".sql"))));
    // Runs last, so extra statements can change what the fixture script has just created.
    if (!extra.isEmpty())
        db->executeScript(extra);
    // Closed before the path is returned, as Loaded opens the file again itself.
    db->close();
    return path;
}

Loaded::Loaded(const QString& extraDefinitions)
{
    const QString r = buildDatabase(dir, QStringLiteral("lectura"), extraDefinitions);
    const QString w = buildDatabase(dir, QStringLiteral("escritura"));
    // The chain stops at the first failure, and the loaders need lectura connected first.
    ok = lectura.booConectar(r, false, true) && escritura.booConectar(w, false, false)
         && objetos.booCargarGestorObjetos(lectura.Dtb(), QStringLiteral("OBJETOS")) && sql.booCargarConexiones(lectura);
}

kv::Currency importe(const char* text)
{
    // The text must parse, since the result is dereferenced directly.
    return *kv::Currency::parse(QString::fromUtf8(text));
}

gobj::Instancia instancia(gobj::clsgestorObjetos& objetos, const QString& objeto)
{
    auto i = kv::Collection::create();
    objetos.booCrearObjeto(objeto, i);
    return i;
}

gobj::Instancia rellenar(Loaded& f, const Valores& v, std::int32_t id)
{
    const gobj::Instancia i = instancia(f.objetos, kReg);
    // An id of 0 selects v.id.
    f.objetos.AsignarValor(kReg, QStringLiteral("ID"), id != 0 ? id : v.id, i);
    for (int d = 0; d < 5; ++d)
        f.objetos.AsignarValor(kReg, QStringLiteral("IMP%1").arg(d), importe(v.imp[d]), i);
    f.objetos.AsignarValor(kReg, QStringLiteral("NUMERO"), v.numero, i);
    f.objetos.AsignarValor(kReg, QStringLiteral("MARCA"), v.marca, i);
    f.objetos.AsignarValor(kReg, QStringLiteral("NOMBRE"), QString::fromUtf8(v.nombre), i);
    f.objetos.AsignarValor(kReg, QStringLiteral("FECHA"), QString::fromUtf8(v.fecha), i);
    return i;
}

QStringList texts(const kv::Collection& c)
{
    QStringList out;
    for (int i = 1; i <= c.count(); ++i)
        out.append(c.text(i));
    return out;
}

} // namespace sqltest
