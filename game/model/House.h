// A pile on the floor. A single loose card is a house too.
#pragma once

#include "model/Deck.h"
#include "model/records/CardRecords.h"

#include <string_view>

class Player;

enum class VexloHouseState {
    EmptyHouse = 1,
    LooseCard = 2,
    Breakable = 4, ///< Its value can still change.
    Cemented = 8,
};

inline constexpr int kLowestHouseValue = 9;
inline constexpr int kHighestHouseValue = 13;

constexpr bool isHouseValue(int value) {
    return value >= kLowestHouseValue && value <= kHighestHouseValue;
}

class House : public Deck {
public:
    House() = default;
    /// A copy for another model: it has no owners, since those are the source's players. A plain copy keeps them.
    explicit House(const House* source);

    static House looseCard(const Card& card);
    /// Only the cards, which is how a move names a house.
    static House ofCards(const std::vector<CardInfo>& wireCards);
    /// Cards, state and value; no owner. A value that is no number is 0.
    static House fromRecord(const HouseStruct& record);
    std::vector<CardInfo> wireCards() const;

    void addOwner(const Player* player);
    void removeOwner(const Player* player);
    bool isOwnedBy(const Player* player) const;

    void setHouseValue(CardValue newValue) { value = newValue; }
    void setHouseState(VexloHouseState newState) { state = newState; }

    /// Any unknown word is EmptyHouse.
    static VexloHouseState getStateFromString(std::string_view word);
    static std::string getStateAsString(VexloHouseState state);

    VexloHouseState state = VexloHouseState::EmptyHouse;
    CardValue value = kNoCardValue;
    bool modified = false; ///< Changed by the move that is being built or applied.
    std::vector<const Player*> owners;
};
