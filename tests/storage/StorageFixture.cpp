/*
 * Builds database files for the tests by running an SQL script through the dao layer and handing
 * back only the path, so that a test opens the file itself in the mode it needs. The sample
 * database is the general builder called with a fixed script. The collection helper touches no
 * file.
 */
#include "StorageFixture.h"

namespace storagetest {

QString makeDatabase(const kvtest::TempDir& dir, const QString& name, const QString& script)
{
    const QString path = dir.file(name);
    const dao::DatabasePtr db = dao::Database::create(path);
    db->executeScript(script);
    // Closed before the path goes out, because the tests open the file again and some checks
    // refuse one that is still open.
    db->close();
    return path;
}

QString makeSampleDatabase(const kvtest::TempDir& dir, const QString& name)
{
    // PERSONAS is filled before DECLARADO, whose rows refer to it by NIF. The rows hold edge cases
    // that tests rely on: a name with blanks around it, a doubled quote that stores O'BRIEN, and a
    // null name.
    return makeDatabase(dir, name, QStringLiteral(R"(
CREATE TABLE PERSONAS(NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, PROVINCIA_COD INTEGER);
CREATE TABLE DECLARADO(COD_OPER INTEGER PRIMARY KEY, NIF TEXT COLLATE NOCASE NOT NULL REFERENCES PERSONAS(NIF),
                       NIF_DEC TEXT COLLATE NOCASE, COD_REP TEXT COLLATE NOCASE, IMPORTE_OPER NUMERIC,
                       PROVINCIA_PAIS_COD TEXT COLLATE NOCASE, FECHA DATE, MARCA BOOLEAN);
CREATE TABLE LISTA_MESES(CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT COLLATE NOCASE, TXT_EUS TEXT COLLATE NOCASE);
INSERT INTO PERSONAS VALUES('11111111H', '  ANA PEREZ  ', 48), ('22222222J', 'O''BRIEN', 20),
                           ('33333333P', NULL, 1);
INSERT INTO DECLARADO VALUES(1, '11111111H', '99999999R', '1', 1500.25, '48', '2010-05-03', 1),
                            (2, '22222222J', '99999999R', '12', 0.1, '99FR', NULL, 0),
                            (3, '22222222J', '88888888Y', '7', 12345678901.2345, '99ES', '2010-12-31', 0);
INSERT INTO LISTA_MESES VALUES('2', 'Febrero', 'Otsaila'), ('1', 'Enero', 'Urtarrila');
CREATE VIEW LST02 AS SELECT D.NIF AS NIF, P.NOMBRE AS NOMBRE, D.COD_REP AS COD_REP, D.NIF_DEC AS NIF_DEC
                     FROM DECLARADO D JOIN PERSONAS P ON P.NIF = D.NIF;
CREATE TABLE _KV_QUERYDEFS(NAME TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT);
INSERT INTO _KV_QUERYDEFS VALUES('DECLARADOS_DE', 'SELECT NIF, COD_REP FROM DECLARADO WHERE NIF_DEC = :NIF_DEC AND COD_OPER >= :desde ORDER BY COD_OPER');
)"));
}

kv::CollectionPtr texts(std::initializer_list<QString> items)
{
    auto c = kv::Collection::create();
    for (const QString& s : items)
        c->add(s);
    return c;
}

} // namespace storagetest
