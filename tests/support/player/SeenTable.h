// A table as a player sees it, read from the pictures and labels on screen or from the server's state.
#pragma once

#include "server/table/TableView.h"

#include <compare>
#include <ostream>

class CardSprite;
class GamePlayLayer;
class HouseSprite;

namespace test {

struct SeenPile {
    server::Cards cards;
    int value = 0;
    /// The screen doesn't show it: on screen it is the state that the pile sprite's copy holds for the house rules.
    server::PileState state = server::PileState::Loose;

    auto operator<=>(const SeenPile&) const = default;
};

/// Cards and piles are sorted, so that two views compare. The face-down piles before the bid are left out.
struct SeenTable {
    static SeenTable onScreen(const GamePlayLayer& layer);
    static SeenTable onServer(const server::TableView& table, const std::string& player);

    bool operator==(const SeenTable&) const = default;
    std::string describe() const;

    server::Cards hand;
    std::vector<SeenPile> floor;
    /// The other seats' card counts, in the order of their SeatPosition.
    std::vector<int> backs;
    int bid = 0;
    int myPoints = 0;
    int otherPoints = 0;
};

std::ostream& operator<<(std::ostream& out, const SeenTable& table);

/// The base value of the face that shows; 0 for a back.
int faceOf(const CardSprite& sprite);
/// Sorted.
server::Cards facesOf(const HouseSprite& pile);

} // namespace test
