#include "sdk/analytics/JsonParam.h"

#include "base/Text.h"
#include "sdk/storage/JsonHelper.h"

#include <rapidjson/document.h>

namespace ulmek::analytics {

void addParamToJson(const JsonParam& param) {
    using Kind = ulmek::JsonParam::Kind;

    const JsonHelper& helper = *JsonHelper::getInstance();
    ulmek::JsonParam member{.document = param.document, .name = param.name, .stringValue = param.value};
    rapidjson::Document inner(rapidjson::kObjectType);
    switch (param.type) {
    case JsonParam::Type::Object:
        helper.addParamToJson({.document = &inner, .name = param.name, .stringValue = param.value});
        member.kind = Kind::Object;
        member.name = param.objectName;
        member.object = &inner;
        break;
    case JsonParam::Type::Array:
        member.kind = Kind::StringArray;
        member.strings = param.list;
        break;
    case JsonParam::Type::Text:
        break;
    case JsonParam::Type::Integer:
        member.kind = Kind::Int;
        member.intValue = base::numberOrZero(param.value);
        break;
    default:
        return;
    }
    helper.addParamToJson(member);
}

} // namespace ulmek::analytics
