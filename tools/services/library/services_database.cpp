/*
 * Runs SQL for the service modules over one SQLite connection that they all share. Each call takes
 * the mutex, compiles its statement, binds the values, steps to the end and gives back every row
 * as text. Work without results takes the same path and drops the rows, so both kinds follow the
 * same locking and error rules. A failure at any step throws with SQLite's own message.
 */
#include "services/library/services_database.h"

#include <sqlite3.h>

namespace gorvanth {
namespace {

// Finalizes on every way out, a throw included; after a failed prepare the handle is null, which
// SQLite ignores.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

[[noreturn]] void failWith(sqlite3* database, std::string_view what) {
    fail(fmt::format("services database: {}: {}", what, sqlite3_errmsg(database)));
}

void prepare(sqlite3* database, std::string_view sql, const List<std::string>& values, Statement& statement) {
    if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement.handle, nullptr) !=
        SQLITE_OK) {
        failWith(database, "prepare");
    }
    for (int i = 0; i < values.size(); ++i) {
        const std::string& value = values[i];
        // SQLite counts parameters from 1, so values[0] fills the first "?". SQLITE_TRANSIENT
        // makes it copy the text.
        sqlite3_bind_text(statement.handle, i + 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

ServicesDatabase::ServicesDatabase(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle. Its message is copied before the close
        // frees it, and the close happens here because a constructor that throws gets no
        // destructor call.
        const std::string reason = database_ != nullptr ? sqlite3_errmsg(database_) : "out of memory";
        sqlite3_close(database_);
        fail("services database: cannot open " + path + ": " + reason);
    }
    sqlite3_busy_timeout(database_, 5000);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=FULL");
}

ServicesDatabase::~ServicesDatabase() {
    sqlite3_close(database_);
}

void ServicesDatabase::execute(std::string_view sql, const List<std::string>& values) {
    rows(sql, values);
}

List<ServicesDatabase::Row> ServicesDatabase::rows(std::string_view sql, const List<std::string>& values) {
    // Held until the last row is read, so that the message an error reports belongs to this call's
    // statement.
    const std::lock_guard lock(mutex_);
    Statement statement;
    prepare(database_, sql, values, statement);
    List<Row> found;
    for (;;) {
        const int step = sqlite3_step(statement.handle);
        if (step == SQLITE_DONE) {
            return found;
        }
        if (step != SQLITE_ROW) {
            failWith(database_, "step");
        }
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement.handle); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, column));
            row.add(text != nullptr ? text : "");
        }
        found.add(std::move(row));
    }
}

}  // namespace gorvanth
