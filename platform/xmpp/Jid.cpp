#include "xmpp/Jid.h"

#include <algorithm>

namespace buzz {
namespace {

constexpr std::size_t kMaxPartLength = 1023; // RFC 7622

bool isControl(unsigned char c) {
    return c < ' ' || c == 0x7f;
}

bool isNodeCharacter(unsigned char c) {
    return !isControl(c) && std::string_view(" \"&'/:<>@").find(static_cast<char>(c)) == std::string_view::npos;
}

bool isDomainCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c >= 0x80;
}

bool isDomain(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isDomainCharacter) && !text.starts_with('.') &&
           text.find("..") == std::string_view::npos;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

} // namespace

Jid::Jid(std::string_view text) {
    std::string_view node;
    std::string_view resource;
    // The resource goes first, since it may hold both separators.
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        resource = text.substr(slash + 1);
        text = text.substr(0, slash);
    }
    if (const auto at = text.find('@'); at != std::string_view::npos) {
        node = text.substr(0, at);
        text = text.substr(at + 1);
    }
    *this = Jid(node, text, resource);
}

Jid::Jid(std::string_view node, std::string_view domain, std::string_view resource) {
    if (std::max({node.size(), domain.size(), resource.size()}) > kMaxPartLength)
        return;
    if (!std::ranges::all_of(node, isNodeCharacter) || !isDomain(domain) || std::ranges::any_of(resource, isControl))
        return;
    if (domain.ends_with('.'))
        domain.remove_suffix(1);
    _node = lowerCase(node);
    _domain = lowerCase(domain);
    _resource = resource;
}

std::string Jid::Str() const {
    std::string text;
    text.reserve(_node.size() + _domain.size() + _resource.size() + 2);
    if (!_node.empty())
        text.append(_node).push_back('@');
    text += _domain;
    if (!_resource.empty())
        text.append(1, '/').append(_resource);
    return text;
}

Jid Jid::bare() const {
    Jid result;
    result._node = _node;
    result._domain = _domain;
    return result;
}

} // namespace buzz
