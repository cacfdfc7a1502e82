// Helpers for the error-library tests.
#include "ErrorsFixture.h"

#include <gtest/gtest.h>

namespace errtest {

// The path can be built from dir here because dir is declared before path in the struct and so is
// constructed first.
ReadDatabase::ReadDatabase(const QStringList& changes)
    : path(dir.file(QStringLiteral("TERCIOR10.MDB")))
{
    const QByteArray sql = kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/lectura.sql"));
    EXPECT_FALSE(sql.isEmpty());
    auto db = dao::Database::create(path);
    db->executeScript(QString::fromUtf8(sql));
    for (const QString& change : changes)
        db->execute(change);
    // Closed before the constructor returns, since a manager later opens the same file by its
    // path.
    db->close();
}

gerr::GestorErroresPtr manager(const QString& path, bool* loaded)
{
    auto g = std::make_shared<gerr::clsGestorErrores>();
    // The table names are passed in mixed case and with stray blanks on purpose:
    // LoadsDefinitionsInOrder expects them back trimmed and in upper case.
    g->setStrTablaErrores(QStringLiteral("lista_errores"));
    g->setStrTablaMaestroObjetos(QStringLiteral(" MAESTRO_OBJETOS"));
    g->setStrTablaObjetos(QStringLiteral("OBJETOS "));
    g->setStrBDL(path);
    const bool ok = g->booInicializar();
    if (loaded)
        *loaded = ok;
    return g;
}

Loaded::Loaded()
{
    // Emptied first so that the zero count below speaks for this load alone.
    kvtest::boxes().clear();
    bool ok = false;
    gestor = manager(db.path, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    kvtest::boxes().clear();
}

QStringList boxLines()
{
    QStringList lines;
    for (const auto& box : kvtest::boxes().boxes())
        lines << box.title + QLatin1Char('|') + box.text;
    return lines;
}

} // namespace errtest
