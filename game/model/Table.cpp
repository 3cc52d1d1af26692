/*
 * Keeps the floor's houses and finds them by content, so callers can describe a house with a copy
 * of their own. Adding and removing compare state, value and cards; merging compares the cards
 * alone. Each house has its own allocation, so its address survives when the list grows or
 * shrinks.
 */
#include "model/Table.h"

#include <algorithm>

namespace {

bool holdSameCards(const House& a, const House& b) {
    // Compares base values in any order: 5 then 9 equals 9 then 5.
    return std::ranges::is_permutation(a.cards, b.cards, {}, &Card::baseValue, &Card::baseValue);
}

} // namespace

Table::Table(const Table* source) {
    if (!source)
        return;
    for (const auto& house : source->houses)
        houses.push_back(std::make_unique<House>(house.get()));
}

int Table::IndexOfHouse(const House& house) const {
    const auto found = std::ranges::find_if(houses, [&](const auto& candidate) {
        return candidate->state == house.state && candidate->value == house.value && holdSameCards(*candidate, house);
    });
    return found == houses.end() ? kNotFound : static_cast<int>(found - houses.begin());
}

House* Table::HouseForHouse(const House& house) const {
    // Ignoring state and value still finds a house whose state or value differs from the caller's
    // copy.
    for (const auto& candidate : houses)
        if (holdSameCards(*candidate, house))
            return candidate.get();
    return nullptr;
}

House& Table::AddHouse(const House& house) {
    if (const int index = IndexOfHouse(house); index != kNotFound)
        return *houses[index];
    // The pointer constructor is what leaves the owners behind; passing the house itself would
    // copy them.
    return *houses.emplace_back(std::make_unique<House>(&house));
}

void Table::RemoveHouse(const House& house) {
    if (const int index = IndexOfHouse(house); index != kNotFound)
        houses.erase(houses.begin() + index);
}

void Table::MergeCard(const Card& card, const House& onto) {
    // Only the cards change. The target's state and value are left to the caller, and without a
    // target nothing happens.
    if (House* target = HouseForHouse(onto))
        target->AddCard(card);
}

void Table::MergeHouse(const House& from, const House& onto) {
    const House* source = HouseForHouse(from);
    House* target = HouseForHouse(onto);
    // Both are looked up before anything changes, so a missing one leaves the floor as it was.
    if (!source || !target)
        return;
    // Adding to the list that the loop walks could invalidate the loop, so a house merged onto
    // itself skips the copying.
    if (source != target)
        for (const Card& card : source->cards)
            target->AddCard(card);
    // Matched by address, so another house with equal content stays.
    std::erase_if(houses, [source](const auto& house) { return house.get() == source; });
}

std::vector<House> Table::save() const {
    std::vector<House> saved;
    saved.reserve(houses.size());
    for (const auto& house : houses)
        saved.emplace_back(house.get());
    return saved;
}

void Table::restore(const std::vector<House>& saved) {
    // Destroys the current houses, so pointers taken earlier from borrowHouses() or
    // HouseForHouse() must not be used afterwards.
    ClearTable();
    for (const House& house : saved)
        AddHouse(house);
}

std::vector<House*> Table::borrowHouses() const {
    std::vector<House*> borrowed;
    borrowed.reserve(houses.size());
    for (const auto& house : houses)
        borrowed.push_back(house.get());
    return borrowed;
}
