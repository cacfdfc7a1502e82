// mkdb: creates a fresh SQLite database file from SQL text files applied in the order given.
//
//   mkdb <output.db> <file.sql>...
//
// The output is written to "<output>.tmp" first and renamed over the output only when every
// file applied cleanly, so a failed build never leaves a half-made database behind.
// Exit status: 0 on success, 1 on any SQL or file error (message on stderr), 2 on bad usage.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    text = buf.str();
    return !in.bad();
}

// Runs every statement of `text`; on failure returns false with the message and the 1-based line
// the failing statement starts on.
bool runScript(sqlite3* db, const std::string& text, std::string& message, int& line)
{
    const char* tail = text.c_str();
    while (*tail) {
        while (*tail == ' ' || *tail == '\n' || *tail == '\r' || *tail == '\t')
            ++tail;
        if (!*tail)
            break;
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        int rc = sqlite3_prepare_v2(db, tail, -1, &stmt, &next);
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            message = sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            line = 1;
            for (const char* p = text.c_str(); p < tail; ++p)
                if (*p == '\n')
                    ++line;
            return false;
        }
        sqlite3_finalize(stmt);
        if (next == tail)
            break;
        tail = next;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mkdb <output.db> <file.sql>...\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string tmp = out + ".tmp";
    std::remove(tmp.c_str());

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: cannot create %s: %s\n", tmp.c_str(),
                     db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        std::remove(tmp.c_str());
        return 1;
    }

    auto fail = [&](void) {
        sqlite3_close(db);
        std::remove(tmp.c_str());
        std::remove((tmp + "-journal").c_str());
        return 1;
    };

    char* err = nullptr;
    // Keys are checked while rows are loaded so that a row naming a missing parent fails the build.
    if (sqlite3_exec(db, "PRAGMA foreign_keys=ON; PRAGMA journal_mode=DELETE;", nullptr, nullptr,
                     &err) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: %s\n", err);
        sqlite3_free(err);
        return fail();
    }

    for (int i = 2; i < argc; ++i) {
        std::string text;
        if (!readFile(argv[i], text)) {
            std::fprintf(stderr, "mkdb: cannot read %s\n", argv[i]);
            return fail();
        }
        // Each file is applied in one transaction: one failing row rejects the whole file.
        std::string message;
        int line = 0;
        if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "mkdb: %s\n", err);
            sqlite3_free(err);
            return fail();
        }
        if (!runScript(db, text, message, line)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            std::fprintf(stderr, "%s:%d: error: %s\n", argv[i], line, message.c_str());
            return fail();
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "%s: error: %s\n", argv[i], err ? err : sqlite3_errmsg(db));
            sqlite3_free(err);
            return fail();
        }
    }

    // Views are compiled only when used: prepare a read of each so a broken view fails the build.
    sqlite3_stmt* views = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='view' ORDER BY name",
                           -1, &views, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: %s\n", sqlite3_errmsg(db));
        return fail();
    }
    bool viewsOk = true;
    while (sqlite3_step(views) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(views, 0));
        const std::string sql = "SELECT * FROM \"" + name + "\" LIMIT 0";
        sqlite3_stmt* probe = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &probe, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "mkdb: view %s: %s\n", name.c_str(), sqlite3_errmsg(db));
            viewsOk = false;
        }
        sqlite3_finalize(probe);
    }
    sqlite3_finalize(views);
    if (!viewsOk)
        return fail();

    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "mkdb: cannot close %s\n", tmp.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::perror(("mkdb: cannot rename to " + out).c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
