// SQLite databases under the writable path. Each operation opens its file, does one thing and closes it.
#pragma once

#include "sdk/storage/JsonHelper.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace ulmek {

/// For one thread at a time. Statements and the names of tables and columns are the program's own text; anything from
/// outside goes into `values`, which are bound to the statement's placeholders as texts.
class SqliteHelper {
public:
    using Values = std::vector<std::string>;
    using Rows = std::vector<Values>;

    static SqliteHelper* getInstance();

    std::string getWritablePath() const;
    /// SQLite's result code: 0 is success.
    int openDatabase(const std::string& dbName);
    void closeDatabase(const std::string& dbName);

    bool execQuery(const std::string& dbName, const std::string& statement, const Values& values = {});
    /// Every column as a text. A query that fails has no rows.
    Rows select(const std::string& dbName, const std::string& query, const Values& values = {});
    bool insert(const std::string& dbName, const std::string& statement, const Values& values);
    bool update(const std::string& dbName, const std::string& statement, const Values& values);
    bool deleteTable(const std::string& dbName, const std::string& statement, const Values& values = {});

    bool createTable(const std::string& dbName, const std::string& statement);
    /// `columns` maps names to SQL types. The table also gets the column lastUpdatedAt, which updates keep current.
    bool createTable(const std::string& dbName, const std::string& tableName,
                     const std::map<std::string, std::string>& columns);
    /// After each update, sets the updated row's `column` to the SQL expression `value`.
    bool createTrigger(const std::string& triggerName, const std::string& dbName, const std::string& tableName,
                       const std::string& column, const std::string& value);

    /// JSON: "metaInfo", then "row1", "row2" and so on. INTEGER columns are numbers, all others texts.
    std::string getUploadableData(const std::string& dbName, const std::string& tableName, const std::string& query);
    rapidjson::Document getMetaInfo(const MetaInfo& info) const;
    std::vector<std::string> getAllTables(const std::string& dbName);
    /// In bytes; 0 when there is no such file.
    double getDbSize(const std::string& dbName) const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    SqliteHelper() = default;

    /// Opens the database, calls `onRow` with the statement at each row, and closes it.
    template <class OnRow>
    bool run(const std::string& dbName, const std::string& statement, const Values& values, OnRow onRow);

    std::unique_ptr<sqlite3, Closer> _connection;
};

} // namespace ulmek
