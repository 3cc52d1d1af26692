// Turns an element tree into text.
#include "xmpp/XmlElement.h"

#include <optional>
#include <ostream>

namespace buzz {
namespace {

enum class Place { Text, Attribute };

/// What to write for a character that can't stand for itself.
std::optional<std::string_view> replacement(unsigned char c, Place place) {
    if (c > '>')
        return std::nullopt;
    switch (c) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '\r': // A parser folds a bare one into a line feed, and any white space in an attribute into a blank.
        return "&#13;";
    case '\n':
        return place == Place::Attribute ? "&#10;" : "\n";
    case '\t':
        return place == Place::Attribute ? "&#9;" : "\t";
    case '"':
        return place == Place::Attribute ? "&quot;" : "\"";
    default:
        // XML has no way to write the other control characters, and the peer would end the stream over one.
        return c < ' ' ? std::optional<std::string_view>("") : std::nullopt;
    }
}

void appendEscaped(std::string& out, std::string_view text, Place place) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto escaped = replacement(static_cast<unsigned char>(text[i]), place)) {
            out.append(text, written, i - written).append(*escaped);
            written = i + 1;
        }
    }
    out.append(text, written);
}

void appendAttribute(std::string& out, std::string_view prefix, std::string_view local, std::string_view value) {
    out += ' ';
    if (!prefix.empty())
        out.append(prefix).push_back(':');
    out.append(local).append("=\"");
    appendEscapedAttribute(out, value);
    out += '"';
}

void appendAttributes(std::string& out, const std::vector<XmlElement::Attribute>& attributes) {
    int prefixes = 0;
    for (const auto& [ns, local, value] : attributes) {
        if (ns.empty()) {
            appendAttribute(out, {}, local, value);
        } else if (ns == NS_XML) {
            appendAttribute(out, "xml", local, value);
        } else {
            const std::string prefix = "n" + std::to_string(++prefixes);
            appendAttribute(out, prefix, local, value);
            appendAttribute(out, "xmlns", prefix, ns);
        }
    }
}

} // namespace

void appendEscapedAttribute(std::string& out, std::string_view value) {
    appendEscaped(out, value, Place::Attribute);
}

void XmlElement::appendTo(std::string& out, std::string_view outerNamespace) const {
    out.append(1, '<').append(_local);
    appendAttributes(out, _attributes);
    if (_declaresNamespace || *_ns != outerNamespace)
        appendAttribute(out, {}, "xmlns", *_ns);
    if (_text.empty() && _children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    appendEscaped(out, _text, Place::Text);
    for (const XmlElement& element : _children)
        element.appendTo(out, *_ns);
    out.append("</").append(_local).push_back('>');
}

std::string XmlElement::Str(std::string_view outerNamespace) const {
    std::string text;
    appendTo(text, outerNamespace);
    return text;
}

std::ostream& operator<<(std::ostream& out, const XmlElement& element) {
    return out << element.Str();
}

} // namespace buzz
