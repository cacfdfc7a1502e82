// Object definitions (OBJETOS, MAESTRO_OBJETOS) and connections (INTERFACES_BAS) of the read
// database, checked against each other and against the write-database template.
#include "DataFixture.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using datatest::Db;

namespace {

// Objects whose values share one counter-keyed collection when filing records are built.
const QStringList kFilingObjects{"PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO", "OTROS",
                                 "REG_DECLARADO"};

// Gives the TIPO of one property as text. Callers compare it with STR, LNG or CUR, and the
// connection test takes an empty result to mean that no such property is defined. The names are
// placed between quotes in the SQL, so they must not contain a quote themselves.
QString memoryType(const Db& db, const QString& object, const QString& property)
{
    return db.value(QStringLiteral("SELECT TIPO FROM OBJETOS WHERE OBJETO = '%1' AND CAMPO = '%2'")
                        .arg(object, property));
}

} // namespace

// Goes through OBJETOS once, with two sets that outlive the row loop: one for property names, one
// for box numbers. A repeat is therefore caught wherever in the table it stands, not just within
// one object.
TEST(ObjectDefinitions, RowsLoadWithoutDuplicatesAndWithReadableNumbers)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    // The loop reads columns by position, so the order here matters: 0 to 3 are the names and
    // types, and 4 to 10 run from NUM to DECIMALES and must be whole numbers. PARTIDA is 9. A
    // column added in the middle would shift these checks.
    const auto rows = db.rows("SELECT OBJETO, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR,"
                              " CONTADOR_ALTERNATIVO, PARTIDA, DECIMALES FROM OBJETOS");
    // Fatal on purpose: with an empty or nearly empty table the loop below would have little to
    // check and the test would still pass.
    ASSERT_GT(rows.size(), 100u);
    QSet<QString> seen;
    QSet<QString> boxes;
    const QSet<QString> memoryTypes{"CUR", "LNG", "BOO", "STR"};
    for (const auto& r : rows) {
        const QString id = r[0] + "." + r[1];
        SCOPED_TRACE(id.toStdString());
        // The loader keys properties by name without regard to case.
        const QString key = r[0].trimmed().toUpper() + "." + r[1].trimmed().toUpper();
        // Blanks around the names are dropped as well as case, so "Declarado" with "nif " and
        // "DECLARADO" with "NIF" both give DECLARADO.NIF and count as a duplicate.
        EXPECT_FALSE(seen.contains(key));
        seen << key;
        EXPECT_TRUE(memoryTypes.contains(r[2])) << r[2].toStdString();
        // Whole-number columns are read with a conversion that fails on an empty text.
        for (int i = 4; i <= 10; ++i)
            EXPECT_TRUE(QRegularExpression("^-?\\d+$").match(r[i]).hasMatch()) << i << ": " << r[i].toStdString();
        // PARTIDA 0 means no box and may repeat on many rows. Any other value must be unique
        // across the whole table, whichever object it belongs to.
        if (r[9] != "0") {
            EXPECT_FALSE(boxes.contains(r[9])) << "box " << r[9].toStdString();
            boxes << r[9];
        }
        // The data kind must fit the memory type, or the value texts come out wrong.
        if (r[2] == "CUR") {
            EXPECT_EQ(r[3], "IMPORTE");
        }
        // CUR allows one data kind and LNG three. BOO and STR rows have no such restriction here.
        if (r[2] == "LNG") {
            EXPECT_TRUE(r[3] == "ENTERO" || r[3] == "CODIGO" || r[3] == "ENTERO_EDIT");
        }
    }
}

TEST(ObjectDefinitions, PropertiesTheProgramReadsExistWithTheirTypes)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    // One row lists several properties of the same object and type. The names are split at single
    // blanks, so a literal continued on the next line must end with a blank, or the last name and
    // the next would merge into one.
    struct Case {
        const char* object;
        const char* properties;
        const char* type;
    };
    const Case cases[] = {
        {"PRESENTADOR", "COD_PRESENTADOR NIF NOMBRE SIGLAS PROVINCIA CP TIPO_CONTACTO NOM_CONTACTO "
                        "TEL_CONTACTO E_MAIL_CONTACTO NOMBRE_REP CARGO_REP", "STR"},
        {"PRESENTADOR", "EJERCICIO PROVINCIA_COD", "LNG"},
        {"DECLARANTE", "NIF NOMBRE NIF_REP TIPO_DEC TIPO_CONTACTO NOM_CONTACTO TEL_CONTACTO "
                       "E_MAIL_CONTACTO NOMBRE_REP CARGO_REP MARCA", "STR"},
        {"DECLARANTE", "NUMERO", "LNG"},
        {"DECLARADO", "NIF NIF_INTERNO NIF_REP COD_REP NOMBRE NOMBRE_REP PROVINCIA_PAIS_COD "
                      "PROVINCIA_PAIS PROVINCIA PAIS_COD PAIS CLAVE_OPER TIPO_OPER MARCA", "STR"},
        {"DECLARADO", "COD_OPER PROVINCIA_COD EJ_DEVENGO", "LNG"},
        {"DECLARADO", "IMPORTE_OPER IMPORTE_METALICO IMPORTE_INMU_IVA", "CUR"},
        {"ARRENDAMIENTO", "SITUACION_DES REFERENCIA_CAT TIPO_VIA PROVINCIA MUNICIPIO MUNICIPIO_COD CP MARCA", "STR"},
        {"ARRENDAMIENTO", "COD_ARREN SITUACION PROVINCIA_COD", "LNG"},
        {"ARRENDAMIENTO", "IMPORTE_OPER", "CUR"},
        {"OTROS", "MODELO LOCALIDAD FECHA_DIA FECHA_MES FECHA_ANO IDIOMA MONEDA TIPO_REG_0 TIPO_REG_1 "
                  "TIPO_REG_2 TIPO_REG_3 TIPO_REG_6 TIPO_REG_8 REFERENCIA TIPO_HOJA_2 TIPO_HOJA_3 "
                  "OPERACION_SEG ARREN_LOCAL NUMERO SUSTITUTIVA COMPLEMENTARIA", "STR"},
        {"OTROS", "EJERCICIO EJ_DEVENGO NUM_DECLARADOS NUM_INMUEBLES TOT_DECLARANTES TOT_DECLARADOS", "LNG"},
        {"OTROS", "IMP_OPER_DEC IMP_OPER_ARREN", "CUR"},
        {"REG_DECLARADO", "NIF_DDO NIF_REP NOMBRE", "STR"},
        {"PERSONA", "NIF NOMBRE PROVINCIA PAIS_COD PAIS", "STR"},
        {"PERSONA", "PROVINCIA_COD", "LNG"},
    };
    for (const auto& c : cases)
        for (const QString& p : QString(c.properties).split(' ')) {
            SCOPED_TRACE((QString(c.object) + "." + p).toStdString());
            // A property missing from OBJETOS fails here too, because its type does not come back
            // as the expected word.
            EXPECT_EQ(memoryType(db, c.object, p), c.type);
        }
    // A person looked up by tax id takes only plain texts and whole numbers.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM OBJETOS WHERE OBJETO = 'PERSONA'"
                       " AND TIPO_DATO NOT IN ('TEXTO', 'ENTERO')"), "0");
    // New records are numbered from the default when their table is empty.
    EXPECT_EQ(db.value("SELECT VAL_DEF FROM OBJETOS WHERE OBJETO = 'DECLARADO' AND CAMPO = 'COD_OPER'"), "1");
    EXPECT_EQ(db.value("SELECT VAL_DEF FROM OBJETOS WHERE OBJETO = 'ARRENDAMIENTO' AND CAMPO = 'COD_ARREN'"), "1");
    // Option groups always have one option selected.
    for (const char* p : {"DECLARANTE.TIPO_DEC", "DECLARANTE.TIPO_CONTACTO", "PRESENTADOR.TIPO_CONTACTO",
                          "DECLARADO.TIPO_OPER"}) {
        const QStringList parts = QString(p).split('.');
        EXPECT_FALSE(db.value(QStringLiteral("SELECT VAL_DEF FROM OBJETOS WHERE OBJETO = '%1' AND CAMPO = '%2'")
                                  .arg(parts[0], parts[1])).isEmpty()) << p;
    }
    // Totals need room for the ceiling test (NUM - 2 nines).
    EXPECT_GE(db.value("SELECT MIN(NUM) FROM OBJETOS WHERE OBJETO = 'OTROS'"
                       " AND CAMPO IN ('IMP_OPER_DEC', 'IMP_OPER_ARREN')").toInt(), 3);
}

// Builds one map from counter to owner over all the filing objects together, because their values
// end up in the same collection. A property can take several counters: its own CONTADOR and those
// its TAG repeats the value in.
TEST(ObjectDefinitions, FilingCountersNeverCollideInOneRecordCollection)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    QMap<int, QString> owner; // counter -> object.property that fills it
    // The join supplies the inner quotes and the query the outer ones, giving 'PRESENTADOR',
    // 'DECLARANTE' and so on. IFNULL turns a missing tag into empty text, which splits into no
    // items.
    const auto rows = db.rows(QStringLiteral("SELECT OBJETO, CAMPO, CONTADOR, IFNULL(TAG, ''), TIPO FROM OBJETOS"
                                             " WHERE OBJETO IN ('%1')").arg(kFilingObjects.join("', '")));
    // The check does not stop the test, so every collision in a run is reported. The newcomer then
    // replaces the old owner, and a third claimant is reported against the second.
    auto claim = [&](int counter, const QString& by) {
        EXPECT_FALSE(owner.contains(counter))
            << "counter " << counter << " of " << by.toStdString() << " already used by "
            << owner.value(counter).toStdString();
        owner.insert(counter, by);
    };
    for (const auto& r : rows) {
        const QString id = r[0] + "." + r[1];
        const int counter = r[2].toInt();
        // Counter 0 means the property is not placed in a record, so it is not claimed and many
        // properties may have it.
        if (counter != 0)
            claim(counter, id);
        // A tag is a comma-separated list. With CONTADOR 12 and TAG "C45,c80" the property claims
        // 12, then 45 and 80; an item not starting with C must be IMP.
        for (const QString& item : r[3].split(',', Qt::SkipEmptyParts)) {
            const QString t = item.trimmed().toUpper();
            if (t.startsWith('C')) {
                EXPECT_NE(counter, 0) << id.toStdString() << ": repeats a value it never places";
                claim(t.mid(1).toInt(), id + " (" + t + ")");
            } else {
                EXPECT_EQ(t, "IMP") << id.toStdString();
            }
        }
        // An amount placed in a record is written without its point, and import reads such a
        // field as implied decimals only when the tag is exactly "IMP".
        if (r[4] == "CUR" && counter != 0) {
            // This compares the raw tag, unlike the loop above, which trims and upper-cases each
            // item. "imp" or "IMP,C45" passes there but fails here for an amount.
            EXPECT_EQ(r[3], "IMP") << id.toStdString();
        }
    }
    // Guards against a query that finds few rows, which would leave nothing to collide.
    EXPECT_GT(owner.size(), 60);
}

TEST(ObjectDefinitions, ErrorsAreRegisteredOnKnownObjectsAndFields)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    // Compares the whole list in ORDEN order, so an added, missing or reordered object fails.
    EXPECT_EQ(db.column("SELECT OBJETO FROM MAESTRO_OBJETOS ORDER BY ORDEN"),
              (QStringList{"PRESENTADOR", "DECLARANTE", "DECLARADO", "REG_DECLARADO", "ARRENDAMIENTO", "OTROS"}));
    // Every field an error is added on: its object is registered and the field defined.
    const char* fields[] = {
        "PRESENTADOR NIF NOMBRE SIGLAS PROVINCIA PROVINCIA_COD CP TEL_CONTACTO NOM_CONTACTO NOMBRE_REP CARGO_REP",
        "DECLARANTE NIF NOMBRE NIF_REP TEL_CONTACTO NOM_CONTACTO NOMBRE_REP CARGO_REP",
        ("DECLARADO NIF NIF_REP NOMBRE PROVINCIA_PAIS PROVINCIA_PAIS_COD CLAVE_OPER TIPO_OPER IMPORTE_OPER "
         "IMPORTE_METALICO IMPORTE_INMU_IVA EJ_DEVENGO"),
        "ARRENDAMIENTO SITUACION REFERENCIA_CAT TIPO_VIA PROVINCIA PROVINCIA_COD MUNICIPIO MUNICIPIO_COD CP",
        "OTROS TOT_DECLARANTES TOT_DECLARADOS IMP_OPER_DEC IMP_OPER_ARREN",
    };
    for (const char* line : fields) {
        QStringList parts = QString(line).split(' ');
        const QString object = parts.takeFirst();
        for (const QString& field : parts) {
            SCOPED_TRACE((object + "." + field).toStdString());
            // The join needs the object in both tables. A field or object missing from either
            // gives no row, and a duplicate in either gives more than one, so the single-row check
            // below covers both cases.
            const auto rows = db.rows(QStringLiteral("SELECT O.DES_CAS, O.DES_EUS FROM OBJETOS AS O"
                                                     " JOIN MAESTRO_OBJETOS AS M ON M.OBJETO = O.OBJETO"
                                                     " WHERE O.OBJETO = '%1' AND O.CAMPO = '%2'").arg(object, field));
            // Must be fatal, since the next lines read the first row.
            ASSERT_EQ(rows.size(), 1u);
            // The description is the field name the user reads in the error box.
            EXPECT_FALSE(rows.front()[0].trimmed().isEmpty());
            EXPECT_FALSE(rows.front()[1].trimmed().isEmpty());
        }
    }
}

// One pass over the mappings checks each row and also collects the tables and key counts per
// connection. The checks on whole connections can run only after that pass.
TEST(Connections, EveryMappedColumnExistsInTheWriteTemplateAndEveryPropertyInItsObject)
{
    Db read(datatest::builtDatabase("TERCIOR10.MDB"));
    Db write(datatest::builtDatabase("TERCIOW10VB.MDB"));
    const auto rows = read.rows("SELECT CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS"
                                " FROM INTERFACES_BAS ORDER BY CONEXION, TABLA, CAMPO");
    ASSERT_FALSE(rows.empty());
    QMap<QString, QStringList> columnsByTable;
    QMap<QString, QSet<QString>> tablesByConnection;
    QMap<QString, int> keysByConnection;
    for (const auto& r : rows) {
        const QString id = r[0] + " " + r[1] + "." + r[2];
        SCOPED_TRACE(id.toStdString());
        // The column list is fetched once per table and reused for its other rows.
        if (!columnsByTable.contains(r[1]))
            columnsByTable.insert(r[1], write.columnsOf(r[1]));
        EXPECT_TRUE(columnsByTable[r[1]].contains(r[2])) << "no such column in the write template";
        const QString type = memoryType(read, r[4], r[5]);
        EXPECT_FALSE(type.isEmpty()) << "no such property " << (r[4] + "." + r[5]).toStdString();
        // STR is written as a text literal, and every other type as a number. An unknown property
        // has an empty type, so it is expected to be NUM here and may fail twice.
        EXPECT_EQ(r[6], type == "STR" ? "TXT" : "NUM") << "literal kind does not fit " << type.toStdString();
        EXPECT_TRUE(r[3] == "S" || r[3] == "N");
        tablesByConnection[r[0]] << r[1];
        // The comparison adds 1 for a key column and 0 otherwise, so S, N, S counts 2. A
        // connection seen for the first time starts from 0.
        keysByConnection[r[0]] += r[3] == "S";
    }
    const QStringList expected{"DATOS_PRESENTADOR", "DATOS_PERSONA_PRESENTADOR", "DATOS_DECLARANTE",
                               "DATOS_PERSONA_DECLARANTE", "DATOS_DECLARADO", "DATOS_PERSONA_DECLARADO",
                               "DATOS_ARRENDAMIENTO", "DATOS_PERSONA", "LISTA_DDO_ARRENDAMIENTOS",
                               "LISTA_DECLARADOS_ARREN"};
    // Compared as sets: order does not matter, but a connection missing from the list or from the
    // table fails.
    EXPECT_EQ(QSet<QString>(expected.begin(), expected.end()),
              QSet<QString>(tablesByConnection.keyBegin(), tablesByConnection.keyEnd()));
    for (const QString& c : expected) {
        // Each connection is one table with a key, so updates and deletes hit one row.
        EXPECT_EQ(tablesByConnection[c].size(), 1) << c.toStdString();
        // A key may span several columns, hence at least one rather than exactly one.
        EXPECT_GE(keysByConnection[c], 1) << c.toStdString();
    }
    // A grid maps every property of its row object, under the same name.
    for (const auto& [conn, object] : {std::pair{"LISTA_DDO_ARRENDAMIENTOS", "LST03_ITEM"},
                                       std::pair{"LISTA_DECLARADOS_ARREN", "LST05_ITEM"}}) {
        // A property that is unmapped, or mapped to a column of another name, drops out of the
        // second list, so the two differ. Both are sorted because the comparison goes position by
        // position.
        EXPECT_EQ(read.column(QStringLiteral("SELECT CAMPO FROM OBJETOS WHERE OBJETO = '%1' ORDER BY CAMPO").arg(object)),
                  read.column(QStringLiteral("SELECT PROPIEDAD FROM INTERFACES_BAS WHERE CONEXION = '%1'"
                                             " AND CAMPO = PROPIEDAD AND OBJETO = '%2' ORDER BY PROPIEDAD")
                                  .arg(conn, object))) << conn;
    }
    // The operation's filer and the rental's operation come from the parent instances.
    EXPECT_EQ(read.value("SELECT OBJETO || '.' || PROPIEDAD FROM INTERFACES_BAS"
                         " WHERE CONEXION = 'DATOS_DECLARADO' AND CAMPO = 'NIF_DEC'"), "DECLARANTE.NIF");
    // Joining object and property checks both at once: a COD_OPER taken from another object would
    // fail.
    EXPECT_EQ(read.value("SELECT OBJETO || '.' || PROPIEDAD FROM INTERFACES_BAS"
                         " WHERE CONEXION = 'DATOS_ARRENDAMIENTO' AND CAMPO = 'COD_OPER'"), "DECLARADO.COD_OPER");
}
