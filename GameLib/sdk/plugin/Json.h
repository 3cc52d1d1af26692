// Reads and writes the JSON that passes between the wrappers and their plugins.
#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plugin {

/// A value inside a parsed text. Whatever is missing or of another type reads as absent, so lookups can be chained.
class Json {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    /// Absent when the text is no JSON.
    static Json parse(std::string_view text);
    /// One object of texts, compact, in the order given.
    static std::string write(const Members& members);

    bool exists() const { return _value != nullptr; }
    bool isObject() const;

    Json operator[](const char* member) const;
    std::vector<Json> elements() const;
    std::optional<std::string> text() const;
    std::string textOrEmpty() const { return text().value_or(""); }
    int integerOrZero() const;

private:
    Json() = default;
    /// A value that keeps this one's document alive.
    Json inner(const rapidjson::Value& value) const;

    std::shared_ptr<const rapidjson::Value> _value;
};

} // namespace plugin
