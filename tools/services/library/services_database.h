// The stand-in services' state: one SQLite file, written ahead so that a killed program loses nothing it had
// committed. Values are always bound, never written into the statement.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/engine.h"

struct sqlite3;

namespace gorvanth {

class ServicesDatabase {
public:
    using Row = List<std::string>;

    explicit ServicesDatabase(const std::string& path);
    ~ServicesDatabase();
    ServicesDatabase(const ServicesDatabase&) = delete;
    ServicesDatabase& operator=(const ServicesDatabase&) = delete;

    /// Runs one statement with its values bound to "?" in order. Throws an Error on failure.
    void execute(std::string_view sql, const List<std::string>& values = {});
    /// The rows of one query, each column as text (empty for null).
    List<Row> rows(std::string_view sql, const List<std::string>& values = {});

private:
    std::mutex mutex_;
    sqlite3* database_ = nullptr;
};

}  // namespace gorvanth
