/*
 * Gives each test its own copy of the built attached-documents database and points the library at
 * it through process-wide paths. SetUp must run before the library starts, and TearDown resets the
 * paths so that the next test does not inherit a temporary file. SQL run through the fixture
 * changes only the copy.
 */
#include "AnxFixture.h"

#include "DaoDatabase.h"
#include "PRINCIPAL.h"
#include "RutasAnexos.h"

namespace anxtest {

QString rutaAnxConstruida()
{
    return kvtest::buildDir() + QStringLiteral("/bin/_ANX/ANX10.MDB");
}

QString rutaLecturaConstruida()
{
    return kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB");
}

QString crearLecturaAyuda(const kvtest::TempDir& dir, const QString& filas)
{
    const QString ruta = dir.file(QStringLiteral("AYUDA.MDB"));
    const dao::DatabasePtr db = dao::Database::create(ruta);
    db->executeScript(QStringLiteral(
        "CREATE TABLE ANX_MOD_EJ_PER (MODELO TEXT, EJERCICIO INTEGER, TIPO_PERIODO TEXT);"
        "CREATE TABLE ANX_CONCEPTOS ([INDEX] INTEGER, CONC_CAS TEXT, CONC_EUS TEXT);"
        "CREATE TABLE ANX_ORGANO ([INDEX] INTEGER, ORG_CAS TEXT, ORG_EUS TEXT);"));
    // With no rows given, the three tables stay empty but still exist, so queries on them remain
    // valid.
    if (!filas.isEmpty())
        db->executeScript(filas);
    db->close();
    return ruta;
}

void AnxTest::SetUp()
{
    rutaBD = dir.file(QStringLiteral("ANX10.MDB"));
    dao::copyDatabase(rutaAnxConstruida(), rutaBD);
    anx::setRutaBaseDatos(rutaBD);
    anx::setCarpetaWMF(kvtest::buildDir() + QStringLiteral("/bin/_ANX/_WMF"));
}

void AnxTest::TearDown()
{
    anx::setRutaBaseDatos(QString());
    anx::setCarpetaWMF(QString());
}

void AnxTest::ejecutar(const QString& sql)
{
    // Opened shared and writable, then closed again, so the helper leaves no connection behind.
    const dao::DatabasePtr db = dao::Database::open(rutaBD, false, false);
    db->executeScript(sql);
    db->close();
}

bool AnxTest::iniciar(anx::IDocumentoAnexo& doc, const QString& codigo, const QString& idioma)
{
    return anx::booInicializarLibreria(false, codigo, idioma, doc);
}

} // namespace anxtest
