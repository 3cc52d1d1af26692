#include "sdk/plugin/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace plugin {

Json Json::parse(std::string_view text) {
    auto document = std::make_shared<rapidjson::Document>();
    // Iteratively, so that deep nesting can't overflow the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    Json json;
    if (!document->HasParseError())
        json._value = std::move(document);
    return json;
}

std::string Json::write(const Members& members) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : members) {
        writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

Json Json::inner(const rapidjson::Value& value) const {
    Json json;
    json._value = {_value, &value};
    return json;
}

bool Json::isObject() const {
    return _value && _value->IsObject();
}

Json Json::operator[](const char* member) const {
    if (!isObject())
        return {};
    const auto found = _value->FindMember(member);
    return found == _value->MemberEnd() ? Json() : inner(found->value);
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (_value && _value->IsArray()) {
        for (const rapidjson::Value& element : _value->GetArray())
            elements.push_back(inner(element));
    }
    return elements;
}

std::optional<std::string> Json::text() const {
    if (!_value || !_value->IsString())
        return std::nullopt;
    return std::string(_value->GetString(), _value->GetStringLength());
}

int Json::integerOrZero() const {
    return _value && _value->IsInt() ? _value->GetInt() : 0;
}

} // namespace plugin
