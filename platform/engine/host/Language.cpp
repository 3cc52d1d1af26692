/*
 * Finds the player's language from the first locale variable that is set and not empty, by looking
 * up the language code at its start in a table.
 */
#include "engine/host/Language.h"

#include <cstdlib>
#include <map>
#include <string_view>

namespace engine {
namespace {

std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

} // namespace

Language currentLanguage() {
    using enum Language;
    static const std::map<std::string_view, Language> kByCode = {
        {"zh", Chinese},    {"fr", French},  {"it", Italian},   {"de", German},    {"es", Spanish},
        {"nl", Dutch},      {"ru", Russian}, {"ko", Korean},    {"ja", Japanese},  {"hu", Hungarian},
        {"pt", Portuguese}, {"ar", Arabic},  {"nb", Norwegian}, {"nn", Norwegian}, {"no", Norwegian},
        {"pl", Polish},     {"tr", Turkish}, {"uk", Ukrainian}, {"ro", Romanian},  {"bg", Bulgarian},
    };
    const std::string_view locale = localeName();
    // "pt_BR.UTF-8" is cut to "pt". A name without any separator, such as "C", is looked up whole,
    // and it and an empty one end as English.
    const auto found = kByCode.find(locale.substr(0, locale.find_first_of("_.@")));
    return found == kByCode.end() ? English : found->second;
}

} // namespace engine
