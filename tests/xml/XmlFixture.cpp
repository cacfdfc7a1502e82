/*
 * Builds the inputs of the XML tests: a FORMATO table in a new database, keyed value collections
 * and the bytes of golden files. The first two turn UTF-8 literals into the library's own types,
 * so accented text can be written directly in a test.
 */
#include "XmlFixture.h"

namespace xmltest {

dao::DatabasePtr baseFormato(const kvtest::TempDir& dir, std::initializer_list<Fila> filas, const QString& nombre)
{
    auto db = dao::Database::create(dir.file(nombre));
    db->execute(QStringLiteral(
        "CREATE TABLE FORMATO (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, CONTADOR TEXT, VALOR TEXT, OBJETO TEXT, "
        "PROPIEDAD TEXT, TRATABLE TEXT, IMPRIMIBLE TEXT, TIPO_DATO TEXT, LONGITUD TEXT, TABLA TEXT, FTO TEXT, "
        "BILING TEXT, GENERABLE TEXT)"));
    for (const Fila& f : filas) {
        auto t = [](const char* s) { return kv::Variant(QString::fromUtf8(s)); };
        // Five columns are fixed as empty text and the other ten are bound in order. That order is
        // not the one of Fila's members: fto is bound before generable, though it is declared
        // after it.
        db->execute(QStringLiteral("INSERT INTO FORMATO (TIPO_REG, ORDEN, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, "
                                   "TRATABLE, IMPRIMIBLE, TIPO_DATO, LONGITUD, TABLA, FTO, BILING, GENERABLE) "
                                   "VALUES (?, ?, ?, ?, ?, '', '', ?, ?, '', '', ?, ?, '', ?)"),
                    {{{}, t(f.tipo)},
                     {{}, kv::Variant(static_cast<std::int32_t>(f.orden))},
                     {{}, t(f.nombre)},
                     {{}, t(f.contador)},
                     {{}, t(f.valor)},
                     {{}, t(f.tratable)},
                     {{}, t(f.imprimible)},
                     {{}, t(f.tabla)},
                     {{}, t(f.fto)},
                     {{}, t(f.generable)}});
    }
    return db;
}

kv::CollectionPtr valores(std::initializer_list<std::pair<int, const char*>> items)
{
    auto col = kv::Collection::create();
    for (const auto& [contador, valor] : items)
        col->add(QString::fromUtf8(valor), kv::key(contador));
    return col;
}

QByteArray dorado(const QString& nombre)
{
    // The path starts at the source folder, so the working directory does not matter.
    return kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/") + nombre);
}

} // namespace xmltest
