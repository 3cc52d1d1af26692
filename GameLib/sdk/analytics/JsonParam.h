// One member of the JSON that our own tracker receives.
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

namespace ulmek::analytics {

struct JsonParam {
    enum class Type {
        Object = 3, ///< Under `objectName`, an object whose one member is the name and the value.
        Array = 4,  ///< The list.
        Text = 5,
        Integer = 6, ///< The value, read as a number.
    };

    rapidjson::Document* document = nullptr;
    std::string name;
    std::string value = {};
    std::vector<std::string> list = {};
    Type type = Type::Text;
    std::string objectName = "ObjectDefaultName";
};

void addParamToJson(const JsonParam& param);

} // namespace ulmek::analytics
