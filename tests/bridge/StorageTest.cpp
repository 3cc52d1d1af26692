#include "BridgeTest.h"

#include "engine/storage/UserDefault.h"
#include "sdk/storage/IniReader.h"
#include "sdk/storage/SharedPreference.h"
#include "sdk/storage/SqliteHelper.h"

#include <rapidjson/document.h>

namespace test {
namespace {

using ulmek::IniReader;

class SqliteHelperTest : public BridgeTest {
protected:
    bool createTable() { return helper.createTable("Db", "Items", {{"name", "TEXT"}, {"count", "INTEGER"}}); }

    /// What the sqlite3 tool prints for the query.
    std::string askTool(const std::string& query) const {
        const std::string answer = profile / "answer.txt";
        EXPECT_EQ(std::system(
                      fmt::format("sqlite3 -init /dev/null '{}' '{}' > '{}'", (profile / "Db").string(), query, answer)
                          .c_str()),
                  0);
        return base::readFile(answer).value_or("");
    }

    ulmek::SqliteHelper& helper = *ulmek::SqliteHelper::getInstance();
};

TEST_F(SqliteHelperTest, TheToolReadsQuotesAndSqlBackAsPlainText) {
    const std::string hostile = "O'Brien \"x\"'); DROP TABLE Items; --";
    EXPECT_TRUE(createTable());
    EXPECT_TRUE(helper.insert("Db", "INSERT INTO Items (name, count) VALUES (?, ?)", {hostile, "3"}));
    EXPECT_TRUE(createTable()) << "a second time";
    EXPECT_EQ(askTool("SELECT name, count, length(lastUpdatedAt) FROM Items"), hostile + "|3|19\n");
    EXPECT_THAT(helper.getAllTables("Db"), ElementsAre("Items"));
    EXPECT_GT(helper.getDbSize("Db"), 0);
}

TEST_F(SqliteHelperTest, AnUpdateStampsItsOwnRowOnly) {
    createTable();
    helper.execQuery("Db", "INSERT INTO Items VALUES (1, 'a', '2001-01-01'), (1, 'b', '2001-01-01')");
    EXPECT_TRUE(helper.update("Db", "UPDATE Items SET count=2 WHERE name=?", {"b"}));
    EXPECT_EQ(askTool("SELECT name, length(lastUpdatedAt) FROM Items"), "a|10\nb|19\n");
}

TEST_F(SqliteHelperTest, RowsAreExportedAsJson) {
    createTable();
    const std::string meta = R"({"metaInfo":{"dbName":"Db","tableName":"Items"})";
    EXPECT_EQ(helper.getUploadableData("Db", "Items", "SELECT * FROM Items"), meta + "}");
    EXPECT_EQ(helper.getUploadableData("Db", "Items", "NONSENSE"), meta + "}");

    helper.execQuery("Db", "INSERT INTO Items (name, count) VALUES ('a\"b', 5000000000), (NULL, 2)");
    EXPECT_EQ(helper.getUploadableData("Db", "Items", "SELECT name, count FROM Items"),
              meta + R"(,"row1":{"name":"a\"b","count":5000000000},"row2":{"name":"","count":2}})");
}

TEST_F(SqliteHelperTest, EveryFailureIsReported) {
    EXPECT_FALSE(helper.execQuery("missing/Db", "SELECT 1"));
    EXPECT_THAT(helper.getAllTables("missing/Db"), IsEmpty());
    EXPECT_EQ(helper.getDbSize("missing/Db"), 0);
    EXPECT_FALSE(helper.execQuery("Db", "NONSENSE"));
    EXPECT_FALSE(helper.execQuery("Db", "SELECT ?", {"one", "too many"}));
    EXPECT_TRUE(helper.createTable("Db", "CREATE TABLE Strict (id TEXT NOT NULL)"));
    EXPECT_FALSE(helper.execQuery("Db", "INSERT INTO Strict VALUES (NULL)"));
}

TEST(JsonHelperTest, EachKindBecomesItsMember) {
    using Kind = ulmek::JsonParam::Kind;
    const ulmek::JsonHelper& json = *ulmek::JsonHelper::getInstance();
    rapidjson::Document document(rapidjson::kObjectType);
    {
        rapidjson::Document other;
        other.Parse(R"({"text":"longer than a value holds in itself"})");
        json.addParamToJson({.document = &document, .name = "int", .intValue = -3, .kind = Kind::Int});
        json.addParamToJson({.document = &document, .name = "texts", .strings = {"a", "b"}, .kind = Kind::StringArray});
        json.addParamToJson({.document = &document, .name = "values", .values = {&other}, .kind = Kind::ValueArray});
    }
    EXPECT_EQ(json.getJsonString(document),
              R"({"int":-3,"texts":["a","b"],"values":[{"text":"longer than a value holds in itself"}]})");
}

class IniReaderTest : public BridgeTest {
protected:
    IniReader readerOf(std::string_view content) {
        EXPECT_TRUE(base::writeFileAtomically(profile / "test.ini", content));
        return IniReader(profile / "test.ini");
    }
};

TEST_F(IniReaderTest, ReadsSectionsAndSkipsWhatIsNoLine) {
    IniReader reader =
        readerOf("top=1\r\n[Main] rest\r\n Name = Value \r\na=b=c\nx=\n; 100%s\nname=Last\n[Open\nt=\ttab");
    EXPECT_EQ(reader.read_ini_file("="),
              (IniReader::Values{
                  {"_top", "1"}, {"main_name", "Value"}, {"main_a", "b=c"}, {"main_x", ""}, {"open_t", "\ttab"}}));
    EXPECT_EQ(reader.get_value("MAIN", "Name", "none"), "Last");
    EXPECT_EQ(reader.get_value("Main", "absent", "none"), "none");
    EXPECT_EQ(logFile(), "; 100%s\n");
    EXPECT_THAT(IniReader("missing.ini").read_ini_file("="), IsEmpty());
}

TEST_F(IniReaderTest, EachScrambledFieldStartsTheKeyAfresh) {
    EXPECT_EQ(IniReader::encrypt_data("Attack at 9, dawn!", "lemon"), "Lxfopv ef 9, rnhr!");
    EXPECT_EQ(readerOf("[Lcam]\nJgq_1 = Za-9z\n").read_encrypted_file("zCs", "="),
              (IniReader::Values{{"main_key_1", "Ay-9h"}}));
}

using SharedPreferenceTest = BridgeTest;

TEST_F(SharedPreferenceTest, AKeyIsFollowedByItsPreferenceName) {
    ulmek::SharedPreference& preferences = *ulmek::SharedPreference::getInstance();
    preferences.setStringForKey("userIds", "7", "globalPref");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("userIdsglobalPref"), "7");
    EXPECT_EQ(preferences.getStringForKey("userIds", "globalPref"), "7");
    EXPECT_EQ(preferences.getStringForKey("userIds", "other"), "");
}

} // namespace
} // namespace test
