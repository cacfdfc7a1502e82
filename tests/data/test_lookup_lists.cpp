// The ten lookup lists of the read database, read as the start-up loads them, in the shapes the
// declaration rules rely on (numbered keys without gaps, upper-case province names, ...).
#include "DataFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using datatest::Db;

namespace {

struct ListDef {
    const char* name;
    const char* table;
    const char* codeColumn;
    bool numeric;
    bool keyByOrder;
};

// The lists loaded at start-up, as the loader reads them.
const ListDef kLists[] = {
    {"MESES", "LISTA_MESES", "CODIGO", false, false},
    {"SIGLAS", "LISTA_SIGLAS", "CODIGO", false, false},
    {"TIPO_VIA", "LISTA_TIPO_VIA", "TVIAN", false, true},
    {"PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", true, false},
    {"PROV_SITUACION_2", "LISTA_PROV_SIT_INM_2", "CODIGO", false, false},
    {"ERRORES", "LISTA_ERRORES", "CODIGO", false, false},
    {"CLAVEOPERACION", "LISTA_CLAVEOPERACION", "CODIGO", false, false},
    {"PAISES", "LISTA_PAISES", "CODIGO", false, false},
    {"NIFSENTIDADES", "LISTA_NIFS_ENTIDADES", "CODIGO", false, false},
    {"SITUACION", "LISTA_SITUACION", "CODIGO", false, false},
};

struct Element {
    QString key;
    QString code;
    QString desCas;
    QString desEus;
};

// The list as loaded: SELECT DISTINCT code, texts, order; codes trimmed and upper-cased (numeric
// ones reduced to their number), texts trimmed, keyed "K_" + code or "K_" + order value.
std::vector<Element> load(const Db& db, const ListDef& def)
{
    QString sql = QStringLiteral("SELECT DISTINCT [%1], [TXT_CAS], [TXT_EUS], [CODIGO] FROM [%2]")
                      .arg(def.codeColumn, def.table);
    if (def.keyByOrder)
        sql += QStringLiteral(" ORDER BY [CODIGO]");
    std::vector<Element> out;
    for (const auto& row : db.rows(sql)) {
        QString code = row.value(0).trimmed().toUpper();
        if (def.numeric)
            code = QString::number(code.toInt());
        const QString key = QStringLiteral("K_") + (def.keyByOrder ? row.value(3).trimmed() : code);
        out.push_back({key, code, row.value(1).trimmed(), row.value(2).trimmed()});
    }
    return out;
}

QStringList keys(const std::vector<Element>& list)
{
    QStringList out;
    for (const auto& e : list)
        out << e.key;
    return out;
}

QStringList numberedKeys(int count, int width)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("K_%1").arg(i, width, 10, QLatin1Char('0'));
    return out;
}

} // namespace

TEST(LookupLists, EveryListLoadsWithUniqueKeysAndTextsInBothLanguages)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    for (const auto& def : kLists) {
        SCOPED_TRACE(def.name);
        const auto list = load(db, def);
        // The entities list is kept by the administration and may be empty.
        if (QString(def.name) != "NIFSENTIDADES") {
            EXPECT_FALSE(list.empty());
        }
        QSet<QString> seen;
        for (const auto& e : list) {
            EXPECT_FALSE(seen.contains(e.key.toUpper())) << "repeated key " << e.key.toStdString();
            seen << e.key.toUpper();
            EXPECT_FALSE(e.code.isEmpty());
            EXPECT_FALSE(e.desCas.isEmpty()) << e.key.toStdString();
            EXPECT_FALSE(e.desEus.isEmpty()) << e.key.toStdString();
        }
    }
}

TEST(LookupLists, NumberedListsHaveNoGaps)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    // Provinces and situations are walked as K_1..K_n, street types as K_001..K_nnn, each row's
    // code equal to its number.
    const auto provinces = load(db, kLists[3]);
    EXPECT_EQ(keys(provinces), numberedKeys(52, 1));
    for (size_t i = 0; i < provinces.size(); ++i)
        EXPECT_EQ(provinces[i].code, QString::number(i + 1));

    const auto situations = load(db, kLists[9]);
    EXPECT_EQ(keys(situations), numberedKeys(4, 1));
    for (size_t i = 0; i < situations.size(); ++i)
        EXPECT_EQ(situations[i].code, QString::number(i + 1)) << "no leading zeros";

    const auto streetTypes = load(db, kLists[2]);
    EXPECT_EQ(keys(streetTypes), numberedKeys(int(streetTypes.size()), 3));
    EXPECT_GE(streetTypes.size(), 10u);

    // Months are read by position: row n is month n.
    const auto months = load(db, kLists[0]);
    EXPECT_EQ(keys(months), numberedKeys(12, 2));
    EXPECT_EQ(months[0].desCas, "ENERO");
    EXPECT_EQ(months[11].desEus, "ABENDUA");
}

TEST(LookupLists, ProvinceNamesMatchTheWayTheyAreLookedUp)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    // Names are compared exactly with the typed name trimmed and upper-cased, so the stored
    // names must already be in that form, in both languages.
    for (const auto& row : db.rows("SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA_PROVINCIAS")) {
        SCOPED_TRACE(row.join('|').toStdString());
        EXPECT_EQ(row[0].size(), 2);
        for (const QString& name : {row[1], row[2]}) {
            EXPECT_EQ(name, name.trimmed());
            EXPECT_EQ(name, name.toUpper());
        }
    }
    // The home province: the name a typed "ORVENIA" is turned into must be a listed name.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM LISTA_PROVINCIAS WHERE TXT_CAS = 'ORVALIA' COLLATE BINARY"), "1");
    // Situation 2 provinces: two-digit codes of listed provinces, Spanish text not empty.
    const auto sit2 = db.rows("SELECT S.CODIGO, P.CODIGO, S.TXT_CAS FROM LISTA_PROV_SIT_INM_2 AS S"
                              " LEFT JOIN LISTA_PROVINCIAS AS P ON P.CODIGO = S.CODIGO");
    EXPECT_FALSE(sit2.empty());
    for (const auto& row : sit2) {
        EXPECT_TRUE(QRegularExpression("^\\d\\d$").match(row[0]).hasMatch()) << row[0].toStdString();
        EXPECT_EQ(row[1], row[0]) << "not a province: " << row[0].toStdString();
        EXPECT_FALSE(row[2].trimmed().isEmpty());
    }
    // The home province has a cadastre of its own (situation 2 applies there).
    EXPECT_EQ(db.value("SELECT P.TXT_CAS FROM LISTA_PROV_SIT_INM_2 AS S JOIN LISTA_PROVINCIAS AS P"
                       " ON P.CODIGO = S.CODIGO WHERE P.CODIGO = '48'"), "ORVALIA");
}

TEST(LookupLists, CodedListsHoldTheCodesTheRulesAccept)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    EXPECT_EQ(db.column("SELECT CODIGO FROM LISTA_CLAVEOPERACION ORDER BY CODIGO"),
              (QStringList{"A", "B", "C", "D", "E", "F", "G"}));

    const QStringList countries = db.column("SELECT CODIGO FROM LISTA_PAISES");
    EXPECT_GE(countries.size(), 200);
    EXPECT_TRUE(countries.contains("ES"));
    for (const QString& code : countries)
        EXPECT_TRUE(QRegularExpression("^[A-Z]{2}$").match(code).hasMatch()) << code.toStdString();

    // Street types: the code written to the file (compared with case) fits its 5 positions.
    for (const QString& code : db.column("SELECT TVIAN FROM LISTA_TIPO_VIA")) {
        EXPECT_EQ(code, code.trimmed().toUpper());
        EXPECT_LE(code.size(), 5);
    }
    for (const QString& code : db.column("SELECT CODIGO FROM LISTA_SIGLAS"))
        EXPECT_LE(code.size(), 5) << code.toStdString();
    for (const QString& nif : db.column("SELECT CODIGO FROM LISTA_NIFS_ENTIDADES"))
        EXPECT_EQ(nif.size(), 9) << nif.toStdString();
}
