// The check of a move that takes a house off the floor.
#include "model/rules/HouseRules.h"

#include "model/rules/Refusal.h"

#include <algorithm>
#include <fmt/format.h>

using namespace rules;

namespace {

/// A built house is captured only by a card of its own value.
bool builtHousesHaveValue(const ValidMoveInfo& steps, int value) {
    // Without a cemented house the value read is 0, which would differ from every real card, so
    // its presence is asked first. A move without breakable houses passes the test below.
    if (steps.moveHasCementedHouse() && steps.cementedHouseValueInMove() != value)
        return false;
    return std::ranges::all_of(steps.breakableHousesInMove(),
                               [value](const House* house) { return house->value == value; });
}

// Sums the cards of the last step except the played one. A 9 laid on a house of 5, 4 and 9 gives
// 18.
int capturedTotal(const ValidMoveInfo& steps, const Card& played) {
    int total = 0;
    for (const Card& card : steps.getCardListFromMoves())
        if (!card.isEqualTo(played))
            total += card.value;
    return total;
}

} // namespace

bool HouseRules::validateEarnedMove(const House& house, std::string& message) const {
    const ValidMoveInfo& steps = _context.steps;
    const Card* card = steps.cardValueInMove();
    // These checks come first because the lines below dereference the card and take the last step.
    if (!ValidMovesCount(message) || !ValidCardFromHand(card, message))
        return false;
    if (!steps.moves.back().toHouse)
        return refuse(message, "not a valid move");

    const int value = card->value;
    if (!builtHousesHaveValue(steps, value))
        return false;
    // The total may hold several sets: 18 is two nines. It proves too little alone, since 10 and 8
    // also make 18, hence the combination check that follows.
    if (!isMultipleOf(capturedTotal(steps, *card), value))
        return refuse(message, "not earnale");
    if (!validCombinations(value))
        return refuse(message, "No valid combination possible in the move");
    if (_context.firstMove && value != _context.bid)
        return refuse(message, "Only bid value can be earned in the first move");
    if (!noOtherHouseModified(house))
        return refuse(message, "Can not leave a modified house on table");

    if (LooseCardsWithSumEqualThrownCard(*card, &house))
        return refuse(message,
                      fmt::format("Loose cards of sum {} are lying on the table. You must pick them up", value));
    // Houses are told apart by address, so `house` must be the floor's own object. A copy of it
    // would count as another house of that value.
    if (std::ranges::any_of(_context.floor,
                            [&](const House* other) { return other != &house && other->value == value; }))
        return refuse(message, fmt::format("House with value {} are lying on the table. You must pick them up", value));
    return true;
}

bool HouseRules::addEarnedHouseToMove(const House& house, std::string& message) {
    if (!validateEarnedMove(house, message))
        return false;
    _context.move.earned = true;
    // The captured house still lies on the floor here, so a size of 1 means that nothing else
    // remains.
    if (_context.floor.size() == 1)
        _context.move.floorCleared = true;
    return true;
}
