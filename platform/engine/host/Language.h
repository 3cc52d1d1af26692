// The player's language.
#pragma once

namespace engine {

enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
};

/// That of the environment's locale. English for any that isn't listed.
Language currentLanguage();

} // namespace engine
