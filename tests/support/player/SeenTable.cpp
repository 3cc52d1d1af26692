/*
 * Reduces a table to one comparable value from two sources: onScreen() reads sprites and labels,
 * onServer() reads the server's view. Both sort the hand, the cards of each pile and the floor,
 * and list the other seats in the same order, so that the two can be compared with ==. Faces are
 * recognised by the name of their picture, with 0 for a back.
 */
#include "player/SeenTable.h"

#include "base/Text.h"
#include "stage/Stage.h"
#include "table/UIImagePaths.h"
#include "table/floor/TableSprite.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"

#include <fmt/ranges.h>

namespace test {
namespace {

using engine::Node;
using server::Cards;
using server::PileState;

Cards sorted(Cards cards) {
    std::ranges::sort(cards);
    return cards;
}

Cards facesIn(const Node& node) {
    Cards cards;
    // The cast is only for findAll, which is given a mutable node; nothing is changed here.
    for (const CardSprite* card : Stage::findAll<CardSprite>(const_cast<Node*>(&node)))
        cards.push_back(faceOf(*card));
    return sorted(cards);
}

SeenPile read(HouseSprite* pile) {
    SeenPile seen{.cards = facesOf(*pile)};
    // Looks for the picture of each value in turn; without a match the value stays 0.
    for (int value = kAce; value <= kKing; ++value)
        if (Stage::findPicture(UIImagePaths::HOUSE_VAL_IMAGE_FOR_VALUE(value), pile))
            seen.value = value;
    if (pile->house.state == VexloHouseState::Breakable)
        seen.state = PileState::Breakable;
    if (pile->house.state == VexloHouseState::Cemented)
        seen.state = PileState::Cemented;
    return seen;
}

/// Of the frontmost label; 0 when none is shown.
int numberOn(Node* node) {
    const engine::Label* label = node && node->isShown() ? Stage::find<engine::Label>(node) : nullptr;
    return label ? base::numberOrZero(label->getString()) : 0;
}

} // namespace

int faceOf(const CardSprite& sprite) {
    const std::string picture = sprite.getPictureName();
    // Compares the picture's name with that of every card in the deck, so any other picture, a
    // back included, gives 0.
    for (int base = 1; base <= kCardsPerDeck; ++base)
        if (const Card card(base); CardUtils::getCardNameForValue(card.value, card.suit) == picture)
            return base;
    return 0;
}

Cards facesOf(const HouseSprite& pile) {
    return facesIn(pile);
}

SeenTable SeenTable::onScreen(const GamePlayLayer& layer) {
    TableSprite* floor = layer.getFloor();
    SeenTable seen;
    // The other seats are counted by their backs, the faces of 0, so a card lying face up there
    // doesn't count.
    for (const auto& [position, seat] : layer.getSeats()) {
        if (position == SeatPosition::Bottom)
            seen.hand = facesIn(*seat);
        else
            seen.backs.push_back(static_cast<int>(std::ranges::count(facesIn(*seat), 0)));
    }
    for (HouseSprite* pile : Stage::findAll<HouseSprite>(floor))
        if (facesOf(*pile) != Cards{0})
            seen.floor.push_back(read(pile));
    // Piles are ordered by cards first, then by value and state, so the order of the sprites has
    // no effect.
    std::ranges::sort(seen.floor);
    seen.bid = numberOn(floor->getBidValNode());
    seen.myPoints = numberOn(floor->earnedPile(true));
    seen.otherPoints = numberOn(floor->earnedPile(false));
    return seen;
}

// The player must be seated at this table. The other seats are counted on from the player's own,
// wrapping round: for seat 3 of four, the places 2, 1 and 3 lead to seats 1, 4 and 2.
SeenTable SeenTable::onServer(const server::TableView& table, const std::string& player) {
    const server::SeatView& mine = *table.seatOf(player);
    const int myTeam = server::teamOf(mine.index) - 1;
    SeenTable seen;
    seen.hand = sorted(mine.hand);
    for (const server::Pile& pile : table.floor)
        seen.floor.push_back({sorted(pile.cards), pile.value, pile.state});
    std::ranges::sort(seen.floor);
    // On screen the partner comes first, then the next to play.
    for (const int places : table.seats.size() == 2 ? std::vector{1} : std::vector{2, 1, 3})
        seen.backs.push_back(static_cast<int>(table.seats[(mine.index - 1 + places) % table.seats.size()].hand.size()));
    seen.bid = table.bid;
    seen.myPoints = table.teams[myTeam].points;
    seen.otherPoints = table.teams[1 - myTeam].points;
    return seen;
}

std::string SeenTable::describe() const {
    // Indexed by PileState, so the words must keep the order of its values.
    constexpr const char* kStateWords[] = {"loose", "breakable", "cemented"};
    std::string text =
        fmt::format("hand {}, others {}, bid {}, points {}:{}, floor", hand, backs, bid, myPoints, otherPoints);
    for (const SeenPile& pile : floor)
        text += fmt::format(" {} {} {};", kStateWords[static_cast<int>(pile.state)], pile.value, pile.cards);
    return text;
}

std::ostream& operator<<(std::ostream& out, const SeenTable& table) {
    return out << table.describe();
}

} // namespace test
