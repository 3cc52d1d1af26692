// An XMPP address: node@domain/resource.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace buzz {

/// Either valid or empty: whatever is no address gives the empty JID. Node and domain are kept in lower case.
class Jid {
public:
    Jid() = default;
    explicit Jid(std::string_view text);
    Jid(std::string_view node, std::string_view domain, std::string_view resource = {});

    const std::string& node() const { return _node; }
    const std::string& domain() const { return _domain; }
    const std::string& resource() const { return _resource; }

    bool isValid() const { return !_domain.empty(); }
    bool empty() const { return _domain.empty(); }

    /// The full text; empty for the empty JID.
    std::string Str() const;
    /// Without the resource.
    Jid bare() const;
    /// Equal but for the resource. Two empty JIDs are equal.
    bool sameBare(const Jid& other) const { return _node == other._node && _domain == other._domain; }

    auto operator<=>(const Jid&) const = default;

private:
    std::string _node;
    std::string _domain;
    std::string _resource;
};

} // namespace buzz
