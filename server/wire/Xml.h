// Writes the server's stanzas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// One element. Children inherit its namespace, and every text is escaped.
class Xml {
public:
    explicit Xml(std::string_view name, std::string_view ns = {});

    /// An empty value leaves the attribute out.
    Xml& attr(std::string_view name, std::string_view value);
    Xml& attr(std::string_view name, std::int64_t value) { return attr(name, std::to_string(value)); }

    Xml& text(std::string_view text);
    Xml& add(const Xml& child) { return raw(child.str()); }
    Xml& add(std::string_view name, std::string_view text) { return add(Xml(name).text(text)); }
    Xml& add(std::string_view name, std::int64_t number) { return add(name, std::to_string(number)); }
    /// An empty child, if `present`.
    Xml& flag(std::string_view name, bool present = true) { return present ? add(Xml(name)) : *this; }
    /// Text that is XML already.
    Xml& raw(std::string_view xml);

    const std::string& ns() const { return _ns; }
    std::string str() const;

private:
    std::string _name;
    std::string _ns;
    std::string _attributes;
    std::string _content;
};

/// The payload of an IQ.
inline Xml query(std::string_view ns) {
    return Xml("query", ns);
}

} // namespace server
