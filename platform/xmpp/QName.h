// The name of an XML element or attribute.
#pragma once

#include <string_view>

namespace buzz {

inline constexpr std::string_view NS_CLIENT = "jabber:client";
inline constexpr std::string_view NS_XML = "http://www.w3.org/XML/1998/namespace";

/// A namespace (empty for none) and a local name. It only views its texts, so a vocabulary is a set of compile-time
/// constants: `constexpr QName kCard{kNamespace, "card"};`. An element copies the name that it is given.
struct QName {
    constexpr QName(std::string_view ns, std::string_view local) : ns(ns), local(local) {}

    std::string_view ns;
    std::string_view local;

    // Siblings mostly share their namespace, so the local name tells them apart sooner.
    constexpr bool operator==(const QName& other) const { return local == other.local && ns == other.ns; }
};

} // namespace buzz
