// Cards and floors written as text: "4c" is the four of clubs, "Ks" the king of spades.
#pragma once

#include "base/Text.h"
#include "model/Table.h"
#include "model/rules/CardSums.h"

#include <fmt/ranges.h>

inline constexpr std::string_view kSuitLetters = "?cdhs";

inline Card card(std::string_view text) {
    return {CardValue(GetIntVal(text[0])), CardSuit(kSuitLetters.find(text[1]))};
}

inline std::vector<std::string_view> words(std::string_view text, char separator = ' ') {
    std::vector<std::string_view> found;
    for (const std::string_view word : base::split(text, separator))
        if (!base::trim(word).empty())
            found.push_back(base::trim(word));
    return found;
}

inline std::vector<CardInfo> wire(std::string_view cards) {
    std::vector<CardInfo> infos;
    for (const std::string_view word : words(cards))
        infos.emplace_back(card(word));
    return infos;
}

inline House pile(std::string_view cards) {
    return House::ofCards(wire(cards));
}

/// "5d, B9 4c 5c, C13! Kd Kh": a loose five, a breakable 9 and a cemented 13 that is mine.
inline std::vector<HouseStruct> floorOf(std::string_view text) {
    std::vector<HouseStruct> houses;
    for (const std::string_view house : words(text, ',')) {
        if (house[0] != 'B' && house[0] != 'C') {
            houses.push_back({wire(house), std::to_string(card(house).value), "LooseCard"});
            continue;
        }
        const std::string_view head = house.substr(0, house.find(' '));
        houses.push_back({wire(house.substr(head.size())), std::to_string(base::numberOrZero(head.substr(1))),
                          house[0] == 'B' ? "Breakable" : "Cemented", head.ends_with('!')});
    }
    return houses;
}

/// A back is "??".
inline std::string text(const Deck& deck) {
    std::vector<std::string> names;
    for (const Card& held : deck.cards)
        names.push_back(held.baseValue == 0 ? "??" : GetStringArrayOfCardsList({held}) + kSuitLetters[int(held.suit)]);
    return fmt::to_string(fmt::join(names, " "));
}

/// As floorOf reads it, without the owners.
inline std::string text(const Table& table) {
    std::vector<std::string> houses;
    for (const auto& house : table.houses) {
        const char letter = House::getStateAsString(house->state)[0];
        houses.push_back(letter == 'L' ? text(*house)
                                       : fmt::format("{}{} {}", letter, int(house->value), text(*house)));
    }
    return fmt::to_string(fmt::join(houses, ", "));
}
