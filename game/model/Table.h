// The floor: the houses on the table, in the order in which they came.
#pragma once

#include "model/House.h"

#include <memory>

/// A house keeps its address for as long as it is on the floor.
class Table {
public:
    static constexpr int kNotFound = -1;

    Table() = default;
    /// Copies the houses without their owners. Null gives an empty floor.
    explicit Table(const Table* source);

    /// The first house with the same state, value and cards.
    int IndexOfHouse(const House& house) const;
    /// The first house with the same cards, in any order; or null.
    House* HouseForHouse(const House& house) const;

    /// Adds a copy without owners, unless IndexOfHouse finds one. Returns the house that is on the floor.
    House& AddHouse(const House& house);
    /// Removes the house that IndexOfHouse finds.
    void RemoveHouse(const House& house);
    void MergeCard(const Card& card, const House& onto);
    /// Moves the cards of `from` into `onto` and removes `from`, even when the two are one house.
    void MergeHouse(const House& from, const House& onto);
    void ClearTable() { houses.clear(); }

    /// Copies without owners, for restore().
    std::vector<House> save() const;
    void restore(const std::vector<House>& saved);
    /// The houses themselves, as the rule checks take them.
    std::vector<House*> borrowHouses() const;

    std::vector<std::unique_ptr<House>> houses;
};
