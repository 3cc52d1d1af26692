/*
 * Opens the SQLite file, sets a damaged one aside, creates missing tables and runs SQL. The
 * constructor tests the file on a connection of its own and closes it before the lasting one is
 * opened. Statements go through run(), which binds, steps and copies out the rows; transaction()
 * brackets several such calls on the same connection. Their failures reach check(), which throws
 * with SQLite's message.
 */
#include "server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstring>

namespace server {
namespace {

constexpr int kBusyMillis = 2000;

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts (
        jid TEXT PRIMARY KEY,
        salt TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        name TEXT NOT NULL,
        chips INTEGER NOT NULL,
        experience INTEGER NOT NULL DEFAULT 0,
        logins INTEGER NOT NULL DEFAULT 0,
        delete_at INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS photos (
        jid TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        base64 TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS gifts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        sender TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        recipient TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        sent_at INTEGER NOT NULL,
        accepted INTEGER NOT NULL DEFAULT 0);
    -- A receipt outlives its buyer's account, or it could be credited again.
    CREATE TABLE IF NOT EXISTS receipts (
        digest TEXT PRIMARY KEY,
        buyer TEXT REFERENCES accounts ON DELETE SET NULL);
    -- A row outlives its game only when the server closes during that game.
    CREATE TABLE IF NOT EXISTS running_games (
        jid TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE);
    COMMIT;
)";

Database::Value columnOf(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
        return std::int64_t{sqlite3_column_int64(statement, column)};
    // The text is fetched before its length, as fetching may convert the value. The explicit
    // length keeps zero bytes, and NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// A missing file is not damaged: without the create flag it fails to open with another status. A
// verdict other than ok makes the callback return nonzero, which ends the check with SQLITE_ABORT.
bool isDamaged(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const auto stopUnlessOk = [](void*, int, char** verdict, char**) { return std::strcmp(verdict[0], "ok"); };
    if (status == SQLITE_OK)
        status = sqlite3_exec(handle, "PRAGMA quick_check", stopUnlessOk, nullptr, nullptr);
    sqlite3_close(handle);
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ABORT;
}

/// The game must still start, and what can be saved of the file must not be overwritten.
void setAside(const std::filesystem::path& file) {
    // The log must keep its database's name to be found with it: game.db-wal becomes
    // game.db.damaged-wal.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code missing;
        std::filesystem::rename(file.string() + suffix, file.string() + ".damaged" + suffix, missing);
    }
    fmt::print(stderr, "The server's database is damaged. Starting a new one; the old is {}.damaged\n", file.string());
}

} // namespace

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    if (isDamaged(file))
        setAside(file);
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.c_str(), &handle);
    // Owned before the check, which reads the error message from this handle; a failed opening is
    // then closed too.
    _handle.reset(handle);
    check(status == SQLITE_OK);
    sqlite3_busy_timeout(handle, kBusyMillis);
    check(sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> arguments) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int place = 0;
    for (const Value& argument : arguments) {
        // Places count from 1. Texts are bound without a copy, as the arguments outlive the
        // statement.
        if (const auto* text = std::get_if<std::string>(&argument))
            check(sqlite3_bind_text64(statement, ++place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8) ==
                  SQLITE_OK);
        else
            check(sqlite3_bind_int64(statement, ++place, std::get<std::int64_t>(argument)) == SQLITE_OK);
    }

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.values.push_back(columnOf(statement, column));
    }
    check(status == SQLITE_DONE);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    // Taking the write lock at once means that what the work reads cannot change before it writes.
    // A nested call throws, because SQLite refuses a BEGIN within a transaction.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Not through run(), whose exception would replace the one being handled.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(bool succeeded) const {
    if (!succeeded)
        throw std::runtime_error(std::string("The server's database failed: ") + sqlite3_errmsg(_handle.get()));
}

} // namespace server
