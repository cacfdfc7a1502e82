// Jet SQL accepted by the layer: a small tokenizer, the rewriting of Jet forms into SQLite's, and
// the Jet functions registered on every connection.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

struct sqlite3;

namespace dao::jet {

struct Token {
    enum Kind { Word, QuotedName, String, Number, Parameter, Symbol };
    Kind kind;
    int start;  // offset in the text
    int length;
    QString text;  // the token as written (for String: the value, apostrophes undoubled)
};

// Tokens of a statement; blanks and comments are skipped.
QList<Token> tokenize(const QString& sql);

// A token as a place in the text, without a copy of its characters: what the statement path
// reads for every statement run.
struct Span {
    Token::Kind kind;
    int start;
    int length;
};
using Spans = QVarLengthArray<Span, 256>;

// The tokens of a statement as places in the text (the same tokens tokenize() gives).
void scan(QStringView sql, Spans& out);
// The text of a token as tokenize() gives it (for a String: the value, apostrophes undoubled).
QString tokenText(QStringView sql, const Span& s);
inline QStringView spanView(QStringView sql, const Span& s) { return sql.mid(s.start, s.length); }
// A word token spelling the given keyword, without regard to case.
inline bool isWord(QStringView sql, const Span& s, QLatin1String word)
{
    if (s.kind != Token::Word || s.length != word.size())
        return false;
    // An ASCII first letter that differs decides at once; anything else is compared in full.
    const char16_t first = sql.at(s.start).unicode();
    if (first < 0x80 && (first | 0x20) != (static_cast<unsigned char>(word.at(0).toLatin1()) | 0x20))
        return false;
    return spanView(sql, s).compare(word, Qt::CaseInsensitive) == 0;
}
inline bool isSymbol(QStringView sql, const Span& s, char16_t symbol)
{
    return s.kind == Token::Symbol && sql.at(s.start) == QChar(symbol);
}

// A word token spelling the given keyword, without regard to case.
inline bool isWord(const Token& t, const char* word)
{
    return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
// A name: a bare word or a quoted one.
inline bool isName(const Token& t) { return t.kind == Token::Word || t.kind == Token::QuotedName; }
inline bool isSymbol(const Token& t, const char* symbol)
{
    return t.kind == Token::Symbol && t.text == QLatin1String(symbol);
}

// A statement rewritten for SQLite.
struct Rewritten {
    QString sql;
    QString firstWord;       // upper case: SELECT, INSERT, UPDATE, DELETE, ...
    QString attachPath;      // file named by "[T] IN '<file>'": attached as "kvext"
    int insertSelectAt = -1; // INSERT without column list followed by SELECT: offset of SELECT
};

// "DELETE * FROM" -> "DELETE FROM"; "[T] IN '<file>'" -> kvext.[T]; a bare INDEX column name
// quoted. LIKE needs no rewriting: the registered like() gives Jet's patterns.
Rewritten rewrite(const QString& sql);
// The same, leaving in `spans` the tokens of the rewritten text (scanned once when nothing was
// rewritten, which is the usual case).
Rewritten rewrite(const QString& sql, Spans& spans);

// Parameter names (":NAME" without the colon) in order of first appearance, compared without
// regard to case.
QStringList parameterNames(const QString& sql);

// Registers VAL, MID, UCASE, LCASE, LEN, ISNUMERIC, CDATE and Jet's LIKE on a connection.
void registerFunctions(sqlite3* db);

// Jet's LIKE: * any run, ? one character, # one digit, [list], [!list], ranges; case ignored.
bool likeMatch(const QString& pattern, const QString& text);

} // namespace dao::jet
