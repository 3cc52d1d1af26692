// The texts that the desktop makes where a phone would ask its locale or its URL classes.
#pragma once

#include "java/Value.h"

#include <string_view>

namespace desktop {

/// "1,234,567".
std::string groupDigits(long long number);
/// "999", "1.5K", "12.34M", "2B". Short forms round toward zero, so that nobody seems to have more than they do.
std::string inThousands(long long number);
/// "99,999", "1.5 L", "12.34 Cr".
std::string inLakhsOrCrores(long long number);

/// The decoded parameters of the URL's query. Of a repeated name, the first value counts.
java::StringMap queryOf(std::string_view url);
std::string mailtoUrl(std::string_view to, std::string_view subject, std::string_view body);

} // namespace desktop
