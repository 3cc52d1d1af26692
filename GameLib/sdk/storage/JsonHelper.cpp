/*
 * Adds typed members to a RapidJSON document and writes the document out as text. addParamToJson
 * lets the parameter's kind pick one of its value fields, copies that value and the name with the
 * target document's own allocator, and appends the pair. Because of these copies, the parameter
 * and the values it points to may go away right after the call.
 */
#include "sdk/storage/JsonHelper.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace ulmek {
namespace {

using Allocator = rapidjson::Document::AllocatorType;
using rapidjson::Value;

Value copyOf(const std::string& text, Allocator& allocator) {
    return Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

Value copyOf(const Value* value, Allocator& allocator) {
    // A null pointer becomes a JSON null, so an array keeps its length and the positions of its
    // items.
    return value ? Value(*value, allocator) : Value();
}

template <class Item>
Value arrayOf(const std::vector<Item>& items, Allocator& allocator) {
    Value array(rapidjson::kArrayType);
    for (const Item& item : items)
        array.PushBack(copyOf(item, allocator), allocator);
    return array;
}

Value valueOf(const JsonParam& param, Allocator& allocator) {
    switch (param.kind) {
    case JsonParam::Kind::String:
        return copyOf(param.stringValue, allocator);
    case JsonParam::Kind::Int:
        return Value(param.intValue);
    case JsonParam::Kind::StringArray:
        return arrayOf(param.strings, allocator);
    case JsonParam::Kind::ValueArray:
        return arrayOf(param.values, allocator);
    case JsonParam::Kind::Object:
        return copyOf(param.object, allocator);
    }
    return Value();
}

} // namespace

JsonHelper* JsonHelper::getInstance() {
    static JsonHelper instance;
    return &instance;
}

void JsonHelper::addParamToJson(const JsonParam& param) const {
    // Without a document that is an object the parameter is dropped silently, as AddMember needs
    // an object.
    if (!param.document || !param.document->IsObject())
        return;
    Allocator& allocator = param.document->GetAllocator();
    // AddMember doesn't look for an equal name, so adding one twice leaves two members.
    param.document->AddMember(copyOf(param.name, allocator), valueOf(param, allocator), allocator);
}

std::string JsonHelper::getJsonString(const rapidjson::Document& document) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace ulmek
