// Reading web addresses.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In lower case, without the colon. Empty for a relative address.
std::string schemeOf(std::string_view url);

/// Where `link` leads from the page at `base`. Empty when it makes no sense.
std::string resolveUrl(const std::string& base, const std::string& link);

} // namespace engine
