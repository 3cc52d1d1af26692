// The server's SQLite file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// Every failure throws std::runtime_error.
class Database {
public:
    /// Texts may hold any bytes.
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<Value> values;

        std::int64_t number(std::size_t column) const { return std::get<std::int64_t>(values.at(column)); }
        const std::string& text(std::size_t column) const { return std::get<std::string>(values.at(column)); }
    };

    /// Creates the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with `arguments` for its question marks.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> arguments = {});
    /// Everything that `work` runs takes effect or, when it throws, nothing.
    void transaction(const std::function<void()>& work);

private:
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

} // namespace server
