// What crosses between C++ and Java: arguments and results.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace java {

using StringList = std::vector<std::string>;          ///< A String[].
using StringMap = std::map<std::string, std::string>; ///< A JSONObject or a Hashtable, of texts.
using StringMapList = std::vector<StringMap>;         ///< An array of those.

/// Texts are UTF-8. The first alternative is "nothing".
using Value = std::variant<std::monostate, bool, int, float, std::string, StringList, StringMap, StringMapList>;
using Arguments = std::vector<Value>;

/// The value if it is a T, else an empty T.
template <class T>
T as(const Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

/// The argument at `index` if there is one and it is a T, else an empty T.
template <class T>
T at(const Arguments& arguments, std::size_t index) {
    return index < arguments.size() ? as<T>(arguments[index]) : T{};
}

} // namespace java
