/*
 * Builds an element as two growing strings, attributes and content, which str() joins into the
 * final markup. Attribute values and text go through the same escaping, while raw() appends as it
 * is, so whatever it is given must be escaped already.
 */
#include "server/wire/Xml.h"

#include "xmpp/XmlElement.h"

#include <fmt/format.h>

namespace server {

Xml::Xml(std::string_view name, std::string_view ns) : _name(name), _ns(ns) {
    attr("xmlns", ns);
}

Xml& Xml::attr(std::string_view name, std::string_view value) {
    if (!value.empty()) {
        _attributes.append(" ").append(name).append("=\"");
        buzz::appendEscapedAttribute(_attributes, value);
        _attributes += '"';
    }
    return *this;
}

Xml& Xml::text(std::string_view text) {
    // What is safe between quotes is safe between tags, but for the ">" of "]]>".
    for (std::size_t end; (end = text.find('>')) != std::string_view::npos; text.remove_prefix(end + 1)) {
        buzz::appendEscapedAttribute(_content, text.substr(0, end));
        _content += "&gt;";
    }
    // Takes what follows the last ">", or the whole text if there was none: of "a>b" just "b".
    buzz::appendEscapedAttribute(_content, text);
    return *this;
}

Xml& Xml::raw(std::string_view xml) {
    _content += xml;
    return *this;
}

std::string Xml::str() const {
    if (_content.empty())
        return fmt::format("<{}{}/>", _name, _attributes);
    return fmt::format("<{0}{1}>{2}</{0}>", _name, _attributes, _content);
}

} // namespace server
