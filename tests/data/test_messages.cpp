// Texts of the read database: the error definitions the rules raise and the messages the
// main program asks for, in Spanish and Basque.
#include "DataFixture.h"

#include <QSet>
#include <gtest/gtest.h>
#include <utility>

using datatest::Db;

namespace {

// Every code the declaration rules can add, and 0, added after an unexpected failure.
const int kRuleCodes[] = {0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16, 18, 19, 20,
                          21, 22, 23, 24, 27, 28, 30, 31, 32, 34, 36, 37, 40, 41, 42, 44, 45, 47,
                          48, 49, 50, 52, 53, 54, 55, 56, 57, 58, 59, 61, 66, 90, 92, 93, 9100};

// Every (group, number) the main program asks the message manager for.
std::vector<std::pair<QString, int>> requestedMessages()
{
    std::vector<std::pair<QString, int>> out;
    const int pan[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                       20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40,
                       41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 60, 61, 62, 63, 64, 68, 70, 71,
                       72, 73, 74, 75, 79, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 93, 94, 100,
                       9500, 9400, 9250, 9510, 9520};
    for (int n : pan)
        out.emplace_back("PAN", n);
    for (int n = 1; n <= 6; ++n)
        out.emplace_back("GRP", n);
    for (int n : {2, 4, 5, 6, 7, 8})
        out.emplace_back("LIS", n);
    for (int n : {1, 2})
        out.emplace_back("NIF", n);
    for (int n : {1, 2, 3, 4, 10, 11, 9400})
        out.emplace_back("VAL", n);
    out.emplace_back("CLS", 3);
    // The import's call-backs: a rental not imported, a declared party without validated data,
    // and why a line is rejected (3 to 8).
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8})
        out.emplace_back("IMP", n);
    return out;
}

} // namespace

TEST(ErrorDefinitions, EveryRuleCodeHasASeverityAndTextsThatFollowTheFieldName)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    for (int code : kRuleCodes) {
        SCOPED_TRACE(code);
        const auto rows = db.rows(QStringLiteral("SELECT TIPO, TXT_CAS, TXT_EUS, ORDEN FROM LISTA_ERRORES"
                                                 " WHERE CODIGO = %1").arg(code));
        ASSERT_EQ(rows.size(), 1u);
        const QStringList& r = rows.front();
        // The loader accepts exactly these words, and only GRAVE entries reach the error trees.
        EXPECT_EQ(r[0], "GRAVE");
        for (const QString& text : {r[1], r[2]}) {
            EXPECT_FALSE(text.trimmed().isEmpty());
            // Shown as "Campo: <field>" + line break + text [+ ". " + value].
            EXPECT_FALSE(text.endsWith('.')) << text.toStdString();
            EXPECT_EQ(text, text.trimmed());
        }
        EXPECT_NE(r[1], r[2]) << "Basque text missing";
        EXPECT_FALSE(r[3].isEmpty());
    }
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM LISTA_ERRORES WHERE TIPO NOT IN ('GRAVE', 'AVISO', 'MENSAJE')"
                       " COLLATE BINARY"), "0");
}

TEST(Messages, EveryRequestedMessageResolvesInBothLanguages)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    QSet<QString> requested;
    for (const auto& [group, number] : requestedMessages()) {
        SCOPED_TRACE((group + QString::number(number)).toStdString());
        requested << group + QString::number(number);
        const auto rows = db.rows(QStringLiteral("SELECT TXT_CAS, TXT_EUS FROM MENSAJES"
                                                 " WHERE OBJETO = '%1' AND CODIGO = %2").arg(group).arg(number));
        ASSERT_EQ(rows.size(), 1u);
        const QString cas = rows.front()[0];
        const QString eus = rows.front()[1];
        // Texts come back trimmed, so separators belong to the code that joins them.
        EXPECT_FALSE(cas.isEmpty());
        EXPECT_FALSE(eus.isEmpty());
        EXPECT_EQ(cas, cas.trimmed());
        EXPECT_EQ(eus, eus.trimmed());
        EXPECT_NE(cas, eus) << "Basque text missing";
    }
    // Rows of the main program's groups are the requested ones (no stray numbers).
    for (const auto& row : db.rows("SELECT OBJETO, CODIGO FROM MENSAJES WHERE OBJETO <> 'CON'"))
        EXPECT_TRUE(requested.contains(row[0] + row[1])) << (row[0] + row[1]).toStdString();
}

TEST(Messages, TextsJoinedByTheProgramReadWellWithWhatFollows)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    auto text = [&](const char* group, int n, const char* column) {
        return db.value(QStringLiteral("SELECT %1 FROM MENSAJES WHERE OBJETO = '%2' AND CODIGO = %3")
                            .arg(column, group).arg(n));
    };
    for (const char* column : {"TXT_CAS", "TXT_EUS"}) {
        SCOPED_TRACE(column);
        // Single words placed inside tree lines: " (" + PAN 68 + " B y " + PAN 94 + " 2009)".
        EXPECT_FALSE(text("PAN", 68, column).contains(' '));
        EXPECT_FALSE(text("PAN", 94, column).contains(' '));
        // Headings followed by ": " + a name, and count labels followed by a number.
        for (int n = 1; n <= 6; ++n)
            EXPECT_FALSE(text("GRP", n, column).endsWith(':'));
        for (int n : {62, 75, 79})
            EXPECT_TRUE(text("PAN", n, column).endsWith(':'));
        // Followed by ":" + line break + a field name, and by a blank + a file name.
        EXPECT_FALSE(text("PAN", 46, column).endsWith('.'));
        EXPECT_FALSE(text("PAN", 26, column).endsWith('.'));
        EXPECT_FALSE(text("PAN", 27, column).endsWith('.'));
    }
}
