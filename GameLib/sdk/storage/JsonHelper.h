// Builds the JSON in which database rows are exported.
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

namespace ulmek {

struct MetaInfo {
    std::string dbName;
    std::string tableName;
};

/// One member to add to a document that is an object. `kind` says which field holds its value.
struct JsonParam {
    enum class Kind { String, Int, StringArray, ValueArray, Object };

    rapidjson::Document* document = nullptr;
    std::string name;
    std::string stringValue = {};
    int intValue = 0;
    std::vector<std::string> strings = {};
    std::vector<const rapidjson::Value*> values = {};
    Kind kind = Kind::String;
    const rapidjson::Value* object = nullptr;
};

class JsonHelper {
public:
    static JsonHelper* getInstance();

    /// The document gets a copy of everything, so the values may belong to another one.
    void addParamToJson(const JsonParam& param) const;
    /// Compact.
    std::string getJsonString(const rapidjson::Document& document) const;
};

} // namespace ulmek
