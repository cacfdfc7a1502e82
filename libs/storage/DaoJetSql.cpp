// Jet SQL forms rewritten for SQLite, and Jet's functions as SQLite functions.
#include "DaoJetSql.h"

#include "DaoInternal.h"

#include "core/vb.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <QDateTime>
#include <QRegularExpression>
#include <sqlite3.h>

namespace dao::jet {

namespace {

// A "$" and a non-ASCII letter both count, so a name such as AÑO or A$ stays one word instead of
// breaking into symbols.
inline bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$';
    return c.isLetterOrNumber();
}

// The text of a one-character symbol: ASCII ones shared, so that tokenizing allocates none.
QString symbolText(QChar c)
{
    // Filled once, on the first call; later calls hand out implicitly shared copies of these
    // strings.
    static const auto table = [] {
        std::array<QString, 128> t;
        for (char16_t i = 0; i < 128; ++i)
            t[i] = QString(QChar(i));
        return t;
    }();
    return c.unicode() < 128 ? table[c.unicode()] : QString(c);
}

// From just after an opening apostrophe: the position after the closing one (the end of the
// text when it is missing). A doubled apostrophe stands for one; the value goes to `value` when
// given.
int stringEnd(QStringView sql, int i, QString* value)
{
    const int n = static_cast<int>(sql.size());
    for (;;) {
        // For 'O''Brien' the search starts at 1 and finds the pair at 2 and 3: "O" and one
        // apostrophe are added and the search goes on from 4. The apostrophe at 9 has no twin, so
        // 10 is returned.
        const qsizetype q = sql.indexOf(QLatin1Char('\''), i);
        if (q < 0) {
            if (value)
                *value += sql.mid(i);
            return n;
        }
        if (value)
            *value += sql.mid(i, q - i);
        if (q + 1 < n && sql.at(q + 1) == QLatin1Char('\'')) {
            if (value)
                *value += QLatin1Char('\'');
            i = static_cast<int>(q) + 2;
            continue;
        }
        return static_cast<int>(q) + 1;
    }
}

} // namespace

void scan(QStringView sql, Spans& out)
{
    out.clear();
    const int n = static_cast<int>(sql.size());
    int i = 0;
    // Each branch moves i on by at least one character, so the loop ends for any text. The order
    // of the tests matters: comments come before symbols, or "--" would give two minus signs, and
    // numbers come before words, because isWordChar() accepts digits too.
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype e = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = e < 0 ? n : static_cast<int>(e) + 2;
            continue;
        }
        const int start = i;
        Token::Kind kind = Token::Symbol;
        if (c == QLatin1Char('\'')) {
            kind = Token::String;
            i = stringEnd(sql, i + 1, nullptr);
        } else if (c == QLatin1Char('[') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // Only "[" closes with a different character; a double quote or a backtick closes with
            // itself.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype e = sql.indexOf(close, i + 1);
            i = e < 0 ? n : static_cast<int>(e) + 1;
            kind = Token::QuotedName;
        } else if ((c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('$')) && i + 1 < n
                   && isWordChar(sql.at(i + 1))) {
            // The sign must have a word character right after it; a lone ":" falls through to the
            // symbol branch. A "$" inside a word never gets here, since the word branch has
            // already taken it: A$B is one word.
            ++i;
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            kind = Token::Parameter;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql.at(i + 1).isDigit())) {
            // Letters are taken along, so 1e5 and 0x1F are one token each. A sign is never part of
            // the number: -5 gives the symbol "-" and the number 5.
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == QLatin1Char('.')))
                ++i;
            kind = Token::Number;
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            kind = Token::Word;
        } else {
            ++i;
        }
        // The span covers the delimiters of strings and quoted names and the sign of parameters;
        // tokenText() takes them off.
        out.append({kind, start, i - start});
    }
}

QString tokenText(QStringView sql, const Span& s)
{
    switch (s.kind) {
    case Token::String: {
        QString value;
        // The view is cut at the token's end, so stringEnd() cannot read on into the text after
        // it.
        stringEnd(sql.left(s.start + s.length), s.start + 1, &value);
        return value;
    }
    case Token::QuotedName: return sql.mid(s.start + 1, s.length - 2).toString();
    // The sign is dropped, so :ID and @ID both give the name ID.
    case Token::Parameter: return sql.mid(s.start + 1, s.length - 1).toString();
    case Token::Symbol: return symbolText(sql.at(s.start));
    default: return spanView(sql, s).toString();
    }
}

QList<Token> tokenize(const QString& sql)
{
    Spans spans;
    // The boundaries come from scan() alone, which keeps both token forms in step; this function
    // only adds the texts.
    scan(sql, spans);
    QList<Token> out;
    out.reserve(spans.size());
    for (const Span& s : spans)
        out.append({s.kind, s.start, s.length, tokenText(sql, s)});
    return out;
}

namespace {

// One replacement, with offsets into the statement as it was before any edit. A length of 0
// inserts, an empty text removes.
struct Edit {
    int start;
    int length;
    QString with;
};

// The statement's first word in upper case; the usual ones shared, so that no text is made.
QString upperFirstWord(QStringView sql, const Span& s)
{
    // Both arrays must keep the same order and length, and the loop's bound of 5 must follow them:
    // a match in words returns the entry of known at the same index.
    static const char* const words[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"};
    static const QString known[] = {QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                    QStringLiteral("DELETE"), QStringLiteral("WITH")};
    for (int i = 0; i < 5; ++i)
        if (isWord(sql, s, QLatin1String(words[i])))
            return known[i];
    return spanView(sql, s).toString().toUpper();
}

} // namespace

Rewritten rewrite(const QString& sql)
{
    Spans spans;
    return rewrite(sql, spans);
}

Rewritten rewrite(const QString& sql, Spans& tokens)
{
    Rewritten r;
    scan(sql, tokens);
    // A statement of blanks and comments only is returned as it came, with firstWord empty.
    if (tokens.isEmpty()) {
        r.sql = sql;
        return r;
    }
    // A statement that opens with something other than a bare word, such as "(", also gets an
    // empty firstWord and is therefore left unchanged below.
    r.firstWord = tokens.first().kind == Token::Word ? upperFirstWord(sql, tokens.first()) : QString();
    const bool dml = r.firstWord == QLatin1String("SELECT") || r.firstWord == QLatin1String("INSERT")
                     || r.firstWord == QLatin1String("UPDATE") || r.firstWord == QLatin1String("DELETE")
                     || r.firstWord == QLatin1String("WITH");
    // Other statements must not reach the rules below: in CREATE INDEX the keyword INDEX would be
    // put in brackets as if it were a column.
    if (!dml) {
        r.sql = sql;
        return r;
    }

    // Reads tokens[i] without a bounds check, so each use has to test the index against count
    // first.
    const auto word = [&](qsizetype i, QLatin1String w) { return isWord(sql, tokens[i], w); };
    static constexpr QLatin1String kFrom("FROM"), kInto("INTO"), kUpdate("UPDATE"), kIn("IN"), kIndex("INDEX"),
        kSelect("SELECT");
    QVarLengthArray<Edit, 4> edits;
    const int count = static_cast<int>(tokens.size());
    // DELETE * FROM
    if (r.firstWord == QLatin1String("DELETE") && count > 2 && isSymbol(sql, tokens[1], u'*') && word(2, kFrom))
        edits.append({tokens[1].start, tokens[1].length, QString()});

    for (int i = 0; i < count; ++i) {
        const Span& t = tokens[i];
        // <INTO|UPDATE|FROM> name IN '<file>': the table of another database file.
        if (i >= 1 && i + 2 < count && (t.kind == Token::Word || t.kind == Token::QuotedName)
            && (word(i - 1, kInto) || word(i - 1, kUpdate) || word(i - 1, kFrom)) && word(i + 1, kIn)
            && tokens[i + 2].kind == Token::String && r.attachPath.isEmpty()) {
            r.attachPath = tokenText(sql, tokens[i + 2]);
            // The schema prefix goes in front of the name, and the stretch from IN to the end of
            // the file literal goes out: FROM T IN 'b.db' becomes FROM kvext.T. The name itself
            // keeps its brackets if it had them.
            edits.append({t.start, 0, QStringLiteral("kvext.")});
            edits.append({tokens[i + 1].start, tokens[i + 2].start + tokens[i + 2].length - tokens[i + 1].start,
                          QString()});
            // Together with the loop's own step this goes on after the file literal.
            i += 2;
            continue;
        }
        // A column named INDEX written bare.
        if (word(i, kIndex))
            edits.append({t.start, t.length, QLatin1Char('[') + spanView(sql, t).toString() + QLatin1Char(']')});
    }

    // INSERT INTO name [IN '<file>'] SELECT ...: no column list, so the columns are matched by name.
    if (r.firstWord == QLatin1String("INSERT")) {
        // These are still the tokens of the unedited text, so the IN clause has to be stepped over
        // here as well. If INTO is missing, i ends beyond count, both tests fail and
        // insertSelectAt stays -1.
        int i = 1;
        while (i < count && !word(i, kInto))
            ++i;
        i += 2;  // past INTO and the name
        if (i + 1 < count && word(i, kIn) && tokens[i + 1].kind == Token::String)
            i += 2;
        // With a column list the token here is "(", so the offset stays -1 and no matching by name
        // is asked for.
        if (i < count && word(i, kSelect))
            r.insertSelectAt = tokens[i].start;
    }

    // Nothing changed, so the spans in tokens already fit r.sql and no second scan is needed.
    if (edits.isEmpty()) {
        r.sql = sql;
        return r;
    }
    // Apply the edits from the end so offsets stay valid; track where SELECT moved.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start > b.start; });
    QString out = sql;
    int selectAt = r.insertSelectAt;
    for (const Edit& e : edits) {
        out.replace(e.start, e.length, e.with);
        // Edits in front of SELECT move it by the difference in length. In INSERT INTO T IN 'b.db'
        // SELECT x it starts at 24; removing the 9 characters of the IN clause gives 15, and
        // inserting the 6 of "kvext." gives 21.
        if (selectAt >= 0 && e.start < selectAt)
            selectAt += static_cast<int>(e.with.size()) - e.length;
    }
    r.insertSelectAt = selectAt;
    r.sql = out;
    // The old spans point into the text before the edits; the caller needs those of r.sql.
    scan(r.sql, tokens);
    return r;
}

QStringList parameterNames(const QString& sql)
{
    QStringList names;
    // A name used again, with another case or another sign, is not added again; the spelling of
    // its first use is the one kept.
    for (const Token& t : tokenize(sql))
        if (t.kind == Token::Parameter && !names.contains(t.text, Qt::CaseInsensitive))
            names.append(t.text);
    return names;
}

bool likeMatch(const QString& pattern, const QString& text)
{
    // Both sides are folded once, so sets and ranges ignore case as well: [A-C] is compared as
    // [a-c].
    const QString p = pattern.toCaseFolded();
    const QString s = text.toCaseFolded();
    const int pn = static_cast<int>(p.size());
    const int sn = static_cast<int>(s.size());
    // Backtracking over the last "*", as a glob matcher.
    int pi = 0, si = 0, starP = -1, starS = 0;
    // Compares one pattern element with one character and moves pIndex past the whole element,
    // matched or not. The caller therefore passes a copy and keeps it only after a match.
    auto matchOne = [&](int& pIndex, QChar c) -> bool {
        const QChar pc = p.at(pIndex);
        if (pc == QLatin1Char('?')) {
            ++pIndex;
            return true;
        }
        if (pc == QLatin1Char('#')) {
            ++pIndex;
            return c.isDigit();
        }
        if (pc == QLatin1Char('[')) {
            const int close = p.indexOf(QLatin1Char(']'), pIndex + 1);
            // A "[" that is never closed stands for itself.
            if (close < 0) {
                ++pIndex;
                return c == pc;
            }
            QString set = p.mid(pIndex + 1, close - pIndex - 1);
            pIndex = close + 1;
            bool negate = false;
            // "!" negates only when something follows it; [!] matches an exclamation mark.
            if (set.startsWith(QLatin1Char('!')) && set.size() > 1) {
                negate = true;
                set.remove(0, 1);
            }
            bool in = false;
            for (int k = 0; k < set.size(); ++k) {
                // A "-" makes a range only with a character on both sides. In [a-] or [-a] it is
                // an ordinary member of the set.
                if (k + 2 < set.size() && set.at(k + 1) == QLatin1Char('-')) {
                    if (c >= set.at(k) && c <= set.at(k + 2))
                        in = true;
                    k += 2;
                } else if (set.at(k) == c) {
                    in = true;
                }
            }
            return in != negate;
        }
        ++pIndex;
        return pc == c;
    };
    while (si < sn) {
        // Tested before matchOne(), so a bare "*" is never compared as a character; [*] is the way
        // to match a star in the text.
        if (pi < pn && p.at(pi) == QLatin1Char('*')) {
            // The star first takes nothing. The pattern position after it and the text position
            // are remembered for a retry.
            starP = ++pi;
            starS = si;
            continue;
        }
        int next = pi;
        if (pi < pn && matchOne(next, s.at(si))) {
            pi = next;
            ++si;
            continue;
        }
        if (starP < 0)
            return false;
        // The last star takes one character more and matching restarts behind it. With *ab on
        // "aab", the first try fails at index 1, where "b" meets "a"; the retry starts at index 1
        // and matches. Going back to an earlier star is never needed, as the last one can absorb
        // whatever the earlier could.
        pi = starP;
        si = ++starS;
    }
    // The text is used up: trailing stars match nothing, but any other element left over means the
    // text was too short.
    while (pi < pn && p.at(pi) == QLatin1Char('*'))
        ++pi;
    return pi == pn;
}

namespace {

QString argText(sqlite3_value* v)
{
    // The text must be asked for before the byte count: this call may convert the value to UTF-8,
    // and sqlite3_value_bytes() then gives the length of that form. A NULL value gives an empty
    // string.
    const unsigned char* t = sqlite3_value_text(v);
    return dao::detail::storedText(t, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as utf8 is gone when this function returns.
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// A Jet function's type mismatch: the result code says so (SQLITE_MISMATCH), the text is only
// shown.
void typeMismatch(sqlite3_context* ctx, const char* text)
{
    sqlite3_result_error(ctx, text, -1);
    // This has to come second, because sqlite3_result_error() sets the code back to SQLITE_ERROR.
    sqlite3_result_error_code(ctx, SQLITE_MISMATCH);
}

bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// The text a number argument had in Jet's own conversion (regional decimals).
QString jetText(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return vb::CStr(sqlite3_value_double(v));
    default: return argText(v);
    }
}

void fnVal(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const int type = sqlite3_value_type(argv[0]);
    // Stored numbers skip the conversion to text and back. The result is a floating value in
    // either case, also for an integer argument.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    sqlite3_result_double(ctx, vb::Val(argText(argv[0])));
}

void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // Only a NULL text gives NULL. A NULL start reads as 0 and ends in the type mismatch below.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QString s = jetText(argv[0]);
    const double start = sqlite3_value_double(argv[1]);
    // -1 marks a length that was not given. A negative length passed by the statement is refused,
    // so the two cannot be confused.
    const double length = argc > 2 ? sqlite3_value_double(argv[2]) : -1;
    if (start < 1 || (argc > 2 && length < 0))
        return typeMismatch(ctx, "type mismatch: invalid argument to MID");
    // Fractions are cut, not rounded: a start of 2.9 is 2.
    resultText(ctx, vb::Mid(s, static_cast<int>(start), argc > 2 ? static_cast<int>(length) : -1));
}

void fnUCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, vb::UCase(jetText(argv[0])));
}

void fnLCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, vb::LCase(jetText(argv[0])));
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // A number is measured by its text, so LEN(120) is 3. Texts are counted in UTF-16 units, so a
    // character outside the basic plane counts as two.
    sqlite3_result_int64(ctx, jetText(argv[0]).size());
}

// IsNumeric with the Spanish regional settings: "," before decimals, "." groups thousands.
bool jetIsNumeric(const QString& text)
{
    // Accepts 1.234,5 and ,5 as well as a sign at the end (12-) and D as an exponent letter. The
    // dots are not checked for groups of three.
    static const QRegularExpression number(QStringLiteral(
        "^[+-]?\\s*(\\d[\\d.]*(,\\d*)?|,\\d+)([eEdD][+-]?\\d+)?[+-]?$"));
    // &H1F is hexadecimal; &O17 and plain &17 are octal.
    static const QRegularExpression hex(QStringLiteral("^&[hH][0-9a-fA-F]+$|^&[oO]?[0-7]+$"));
    const QString t = vb::Trim(text);
    if (t.isEmpty())
        return false;
    return number.match(t).hasMatch() || hex.match(t).hasMatch();
}

void fnIsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    bool result = false;
    switch (sqlite3_value_type(argv[0])) {
    // NULL is answered with 0 here, while the other functions of this group pass NULL on.
    case SQLITE_NULL: result = false; break;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: result = true; break;
    default: result = jetIsNumeric(argText(argv[0]));
    }
    // True is -1, as in Basic, so a statement comparing the result with 1 finds nothing.
    sqlite3_result_int(ctx, result ? -1 : 0);
}

// CDATE: a date text (dd/mm/yyyy, d/m/yy, yyyy-mm-dd, with an optional time) to the stored ISO
// form, so that comparisons with date columns hold.
void fnCDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QString t = vb::Trim(argText(argv[0]));
    // The day comes first: 01/02/2024 is the first of February. An ISO text starts with four
    // digits and cannot match here, so the two patterns never compete.
    static const QRegularExpression dmy(QStringLiteral(
        "^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    bool hasTime = false;
    if (auto a = dmy.match(t); a.hasMatch()) {
        d = a.captured(1).toInt();
        m = a.captured(2).toInt();
        y = a.captured(3).toInt();
        // 29 becomes 2029 and 30 becomes 1930. The number of digits decides, not the value, so a
        // year written 0024 is left as it is.
        if (a.captured(3).size() == 2)
            y += y < 30 ? 2000 : 1900;  // the runtime's two-digit year window
        // Groups that did not take part are empty and toInt() gives 0 for them, so a missing time
        // or missing seconds count as zero.
        hasTime = !a.captured(4).isEmpty();
        hh = a.captured(4).toInt();
        mm = a.captured(5).toInt();
        ss = a.captured(6).toInt();
    } else if (auto b = iso.match(t); b.hasMatch()) {
        y = b.captured(1).toInt();
        m = b.captured(2).toInt();
        d = b.captured(3).toInt();
        hasTime = !b.captured(4).isEmpty();
        hh = b.captured(4).toInt();
        mm = b.captured(5).toInt();
        ss = b.captured(6).toInt();
    } else {
        return typeMismatch(ctx, "type mismatch: CDATE");
    }
    const QDate date(y, m, d);
    const QTime time(hh, mm, ss);
    // The patterns check only the shape; 31/02/2024 or 25:00 gets through them and is refused
    // here.
    if (!date.isValid() || !time.isValid())
        return typeMismatch(ctx, "type mismatch: CDATE");
    QString out = date.toString(QStringLiteral("yyyy-MM-dd"));
    // Midnight is left out, as dateLiteral() does, so that a date has one text form and
    // comparisons by text hold.
    if (hasTime && time != QTime(0, 0))
        out += QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss"));
    resultText(ctx, out);
}

// X LIKE Y calls like(Y, X).
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // A NULL on either side gives NULL, so such a row passes neither LIKE nor NOT LIKE.
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, likeMatch(jetText(argv[0]), jetText(argv[1])) ? 1 : 0);
}

} // namespace

void registerFunctions(sqlite3* db)
{
    // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments. A function added to the
    // table must therefore depend on its arguments alone.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    struct Fn {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    // MID is listed once for each number of arguments and fnMid tells them apart by argc. SQLite
    // refuses any other count, so the functions can read argv[0] unchecked. LIKE with two
    // arguments replaces SQLite's own operator on this connection; the form with ESCAPE calls a
    // function of three and is not affected.
    static const Fn fns[] = {
        {"VAL", 1, fnVal},       {"MID", 2, fnMid},         {"MID", 3, fnMid},   {"UCASE", 1, fnUCase},
        {"LCASE", 1, fnLCase},   {"LEN", 1, fnLen},         {"ISNUMERIC", 1, fnIsNumeric},
        {"CDATE", 1, fnCDate},   {"LIKE", 2, fnLike},
    };
    for (const Fn& f : fns)
        sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
}

} // namespace dao::jet
