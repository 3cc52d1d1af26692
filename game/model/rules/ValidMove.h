// The move that a player is building, in the form that the house rules read.
#pragma once

#include "model/House.h"

/// One step. It has `card` or `fromHouse`, never both. The houses are copies from before the step, without owners.
struct ValidMove {
    void clear() { *this = {}; }

    std::optional<Card> card;
    std::optional<House> fromHouse;
    std::optional<House> toHouse; ///< None for the bare floor.
    /// Whether the mover owned `toHouse`. Noted at once, since a later step may take that house off the floor.
    bool ownsToHouse = false;
};

class ValidMoveInfo {
public:
    void addMove(ValidMove step) { moves.push_back(std::move(step)); }
    void clear() { moves.clear(); }
    /// Null outside the move.
    const ValidMove* moveAtIndex(int index) const;

    /// The cards that the last step brings together, and the sum of their values.
    std::vector<Card> getCardListFromMoves() const;
    int totalOfLastMove() const;

    /// The played card, or null.
    const Card* cardValueInMove() const;
    /// The value of the first cemented house, or 0.
    int cementedHouseValueInMove() const;
    /// At most one for each step and each value.
    std::vector<const House*> breakableHousesInMove() const;
    bool moveHasCementedHouse() const;
    bool moveHasBreakHouse() const;
    bool moveHasAllLooseCards() const;

    std::vector<ValidMove> moves;
};

/// Notes each step in both forms of a move, before the step is carried out. It marks the house landed on as
/// modified, and moves no card.
struct StepRecorder {
    /// `onto` is null for a card thrown onto the floor.
    void cardStep(const Card& card, House* onto) const;
    void houseStep(const House& from, House& onto) const;

    MoveInfo& move;
    ValidMoveInfo& steps;
    const Player* mover;
};
