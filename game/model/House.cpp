/*
 * Builds houses from a loose card, a move's card list or a server record, and converts their state
 * to and from its wire word. Cards go in through AddCard, so the pile's rule on duplicates holds
 * here too. Owners are plain pointers that are compared by address and never followed.
 */
#include "model/House.h"

#include "base/Text.h"

#include <algorithm>

namespace {

// Serves both directions. EmptyHouse is missing because it is the fallback of both: its word
// matches no entry and so reads back as EmptyHouse.
constexpr std::pair<VexloHouseState, std::string_view> kStateWords[] = {
    {VexloHouseState::LooseCard, "LooseCard"},
    {VexloHouseState::Breakable, "Breakable"},
    {VexloHouseState::Cemented, "Cemented"},
};

} // namespace

House::House(const House* source)
    : Deck(*source), state(source->state), value(source->value), modified(source->modified) {}

House House::looseCard(const Card& card) {
    House house;
    house.AddCard(card);
    house.state = VexloHouseState::LooseCard;
    // A loose card counts with its own value, so a seven gives 7, which isHouseValue refuses.
    house.value = card.value;
    return house;
}

House House::ofCards(const std::vector<CardInfo>& wireCards) {
    House house;
    house.cards.reserve(wireCards.size());
    // A repeated visible card is dropped, so the house can hold fewer cards than the list.
    for (const CardInfo& card : wireCards)
        house.AddCard(card.toCard());
    return house;
}

House House::fromRecord(const HouseStruct& record) {
    House house = ofCards(record.cards);
    house.state = getStateFromString(record.housestate);
    // The range isn't checked here; isHouseValue tells whether the number is one that a built
    // house can have.
    house.value = CardValue(base::numberOrZero(record.houseval));
    return house;
}

std::vector<CardInfo> House::wireCards() const {
    return {cards.begin(), cards.end()};
}

void House::addOwner(const Player* player) {
    // Null and repeated owners are ignored, so adding the same player twice changes nothing.
    if (player && !isOwnedBy(player))
        owners.push_back(player);
}

void House::removeOwner(const Player* player) {
    std::erase(owners, player);
}

bool House::isOwnedBy(const Player* player) const {
    return std::ranges::find(owners, player) != owners.end();
}

VexloHouseState House::getStateFromString(std::string_view word) {
    for (const auto& [state, known] : kStateWords)
        if (word == known)
            return state;
    return VexloHouseState::EmptyHouse;
}

std::string House::getStateAsString(VexloHouseState state) {
    for (const auto& [known, word] : kStateWords)
        if (state == known)
            return std::string(word);
    return "EmptyHouse";
}
