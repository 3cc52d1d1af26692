/*
 * Runs SQL against database files, one connection per operation. Nearly everything passes through
 * run, which opens the file, prepares the statement with its bound values, hands each row to a
 * callback and closes again; the public methods differ in what they do with the rows and with a
 * failure. The connection is the one piece of shared state, so a row callback must not start
 * another operation: that would replace the connection in use. getUploadableData turns rows into
 * JSON by way of JsonHelper.
 */
#include "sdk/storage/SqliteHelper.h"

#include "base/Files.h"
#include "log/Log.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <sqlite3.h>

namespace ulmek {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when the text isn't valid SQL or has too few placeholders. `values` must outlive it.
Statement prepare(sqlite3* connection, const std::string& text, const SqliteHelper::Values& values) {
    sqlite3_stmt* handle = nullptr;
    // Only the first statement in the text is compiled; anything after its semicolon is ignored.
    sqlite3_prepare_v2(connection, text.c_str(), -1, &handle, nullptr);
    Statement statement(handle, sqlite3_finalize);
    int position = 0;
    // Placeholders count from 1. A value too many makes the bind fail and the statement is
    // dropped, while a placeholder without a value stays NULL. SQLITE_STATIC means that SQLite
    // keeps pointers into `values` instead of copying them.
    for (const std::string& value : values)
        if (statement && sqlite3_bind_text64(handle, ++position, value.data(), value.size(), SQLITE_STATIC,
                                             SQLITE_UTF8) != SQLITE_OK)
            statement.reset();
    return statement;
}

std::string textOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // NULL reads as an empty text, the same as a stored empty one. The length is asked for after
    // the text, since fetching the text may convert the column and change its size.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

rapidjson::Document jsonOf(sqlite3_stmt* row) {
    rapidjson::Document object(rapidjson::kObjectType);
    for (int column = 0; column < sqlite3_column_count(row); ++column) {
        const std::string name = sqlite3_column_name(row, column);
        // This is the type the table declares, not that of the value. It is null for an expression
        // such as COUNT(*), which is therefore exported as a text, and so is a column declared
        // INT. A NULL in an INTEGER column becomes 0.
        const char* type = sqlite3_column_decltype(row, column);
        if (type && sqlite3_stricmp(type, "INTEGER") == 0) {
            // Not through a JsonParam, whose 32 bits would cut a chip amount or a time.
            const std::int64_t number = sqlite3_column_int64(row, column);
            auto& allocator = object.GetAllocator();
            object.AddMember(rapidjson::Value(name.c_str(), allocator), rapidjson::Value(number), allocator);
        } else {
            JsonHelper::getInstance()->addParamToJson({&object, name, textOf(row, column)});
        }
    }
    return object;
}

void addObject(rapidjson::Document& document, std::string name, const rapidjson::Value& object) {
    JsonHelper::getInstance()->addParamToJson(
        {.document = &document, .name = std::move(name), .kind = JsonParam::Kind::Object, .object = &object});
}

} // namespace

void SqliteHelper::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

SqliteHelper* SqliteHelper::getInstance() {
    static SqliteHelper instance;
    return &instance;
}

std::string SqliteHelper::getWritablePath() const {
    return base::writablePath();
}

int SqliteHelper::openDatabase(const std::string& dbName) {
    sqlite3* connection = nullptr;
    // SQLite creates a missing file by default, so opening a mistyped name doesn't fail for that
    // reason.
    const int result = sqlite3_open((getWritablePath() + dbName).c_str(), &connection);
    _connection.reset(connection); // A failed open leaves a handle to close too.
    return result;
}

// There is only one connection, so the name isn't needed. Closing twice does no harm.
void SqliteHelper::closeDatabase(const std::string&) {
    _connection.reset();
}

template <class OnRow>
bool SqliteHelper::run(const std::string& dbName, const std::string& statement, const Values& values, OnRow onRow) {
    // This stays in place when the file doesn't open or the statement doesn't compile, so both
    // count as failure.
    int result = SQLITE_ERROR;
    if (openDatabase(dbName) != SQLITE_OK) {
        Log::getInstance()->writeLog(Log::LOG_DEBUG, "", "Database can't be opened.");
    } else if (const Statement prepared = prepare(_connection.get(), statement, values)) {
        // Only SQLITE_DONE is success. An error can still come after some rows have gone to
        // `onRow`, so a caller that needs all or nothing must discard them on false. The
        // statement's scope ends before the database is closed.
        while ((result = sqlite3_step(prepared.get())) == SQLITE_ROW)
            onRow(prepared.get());
    }
    closeDatabase(dbName);
    return result == SQLITE_DONE;
}

// Rows that the statement yields are stepped over. True means it ran to its end, even if it
// changed no row.
bool SqliteHelper::execQuery(const std::string& dbName, const std::string& statement, const Values& values) {
    return run(dbName, statement, values, [](sqlite3_stmt*) {});
}

SqliteHelper::Rows SqliteHelper::select(const std::string& dbName, const std::string& query, const Values& values) {
    Rows rows;
    const bool complete = run(dbName, query, values, [&](sqlite3_stmt* row) {
        Values& columns = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(row); ++column)
            columns.push_back(textOf(row, column));
    });
    return complete ? rows : Rows();
}

bool SqliteHelper::insert(const std::string& dbName, const std::string& statement, const Values& values) {
    return execQuery(dbName, statement, values);
}

bool SqliteHelper::update(const std::string& dbName, const std::string& statement, const Values& values) {
    return execQuery(dbName, statement, values);
}

// The statement decides what happens, as in insert and update: nothing here checks that it is a
// DELETE or a DROP.
bool SqliteHelper::deleteTable(const std::string& dbName, const std::string& statement, const Values& values) {
    return execQuery(dbName, statement, values);
}

bool SqliteHelper::createTable(const std::string& dbName, const std::string& statement) {
    return execQuery(dbName, statement);
}

bool SqliteHelper::createTable(const std::string& dbName, const std::string& tableName,
                               const std::map<std::string, std::string>& columns) {
    // The map puts the columns in order of their names. With name TEXT and id INTEGER the list
    // becomes "id INTEGER,name TEXT,", and lastUpdatedAt follows the last comma, so an empty map
    // works too. A table that exists keeps the columns it has.
    std::string statement = "CREATE TABLE IF NOT EXISTS " + tableName + " (";
    for (const auto& [name, type] : columns)
        statement += fmt::format("{} {},", name, type);
    if (!execQuery(dbName, statement + "lastUpdatedAt DATETIME DEFAULT CURRENT_TIMESTAMP)"))
        return false;
    // Fails, harmlessly, when the table was there already.
    createTrigger(tableName + "trigger", dbName, tableName, "lastUpdatedAt", "CURRENT_TIMESTAMP");
    return true;
}

bool SqliteHelper::createTrigger(const std::string& triggerName, const std::string& dbName,
                                 const std::string& tableName, const std::string& column, const std::string& value) {
    // The inner UPDATE doesn't set the trigger off again, because SQLite leaves recursive triggers
    // off by default. The table needs a rowid. `value` goes in unquoted, so a literal text has to
    // bring its own quotes.
    return execQuery(dbName, fmt::format("CREATE TRIGGER [{0}] AFTER UPDATE ON {1} FOR EACH ROW BEGIN UPDATE {1} SET "
                                         "{2}={3} WHERE rowid=NEW.rowid; END;",
                                         triggerName, tableName, column, value));
}

std::string SqliteHelper::getUploadableData(const std::string& dbName, const std::string& tableName,
                                            const std::string& query) {
    rapidjson::Document document(rapidjson::kObjectType);
    addObject(document, "metaInfo", getMetaInfo({dbName, tableName}));
    int rows = 0;
    // The counter rises before it is used, so the first row is "row1". The result of run isn't
    // looked at: after a failure the JSON holds "metaInfo" and the rows that had arrived.
    run(dbName, query, {}, [&](sqlite3_stmt* row) { addObject(document, fmt::format("row{}", ++rows), jsonOf(row)); });
    return JsonHelper::getInstance()->getJsonString(document);
}

rapidjson::Document SqliteHelper::getMetaInfo(const MetaInfo& info) const {
    rapidjson::Document object(rapidjson::kObjectType);
    JsonHelper::getInstance()->addParamToJson({&object, "dbName", info.dbName});
    JsonHelper::getInstance()->addParamToJson({&object, "tableName", info.tableName});
    return object;
}

std::vector<std::string> SqliteHelper::getAllTables(const std::string& dbName) {
    std::vector<std::string> names;
    // The list can include SQLite's own tables, such as sqlite_sequence, which appears once a
    // table uses AUTOINCREMENT.
    if (!run(dbName, "SELECT name FROM sqlite_master WHERE type='table';", {},
             [&](sqlite3_stmt* row) { names.push_back(textOf(row, 0)); }))
        names.clear();
    return names;
}

double SqliteHelper::getDbSize(const std::string& dbName) const {
    std::error_code error;
    // Asks the file system rather than SQLite, so no database is opened or created. The error code
    // keeps a missing file from throwing.
    const std::uintmax_t size = std::filesystem::file_size(getWritablePath() + dbName, error);
    return error ? 0 : static_cast<double>(size);
}

} // namespace ulmek
