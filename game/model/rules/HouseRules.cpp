// The questions that the checks ask of floor, hand and move.
#include "model/rules/HouseRules.h"

#include "log/Log.h"
#include "model/rules/Refusal.h"

#include <algorithm>
#include <fmt/format.h>

using namespace rules;
using enum VexloHouseState;

namespace {

bool breaksOwnHouse(const ValidMove& step, int newValue) {
    if (!step.toHouse || !step.ownsToHouse || step.toHouse->value == newValue)
        return false;
    return step.toHouse->state == Breakable || (step.fromHouse && step.fromHouse->state == Breakable);
}

/// Whether the house lies loose on the floor, and is not just the played card.
bool isOtherLooseCard(const House& house, const Card& played) {
    // The test for an empty house has to come before front().
    return house.state == LooseCard && !house.cards.empty() && !house.cards.front().isEqualTo(played);
}

} // namespace

// True means trouble here, unlike the other checks that take a message, so callers refuse on true.
bool HouseRules::HouseWidValExist(int value, std::string& message) const {
    if (!CheckForExistingHouseWidVal(value))
        return false;
    message = fmt::format("Card/House with value {} already exists on the table", value);
    return true;
}

// The floor already holds the result of the move, so the new house is one of those counted. Only a
// second house with its value brings the count above 1.
bool HouseRules::CheckForExistingHouseWidVal(int value) const {
    return std::ranges::count(_context.floor, CardValue(value), &House::value) > 1;
}

bool HouseRules::onlyOneHouseModified() const {
    return std::ranges::count_if(_context.floor, &House::modified) <= 1;
}

// Compares addresses, so `house` must be the floor's own object; a modified copy would count as
// another house.
bool HouseRules::noOtherHouseModified(const House& house) const {
    return std::ranges::none_of(_context.floor, [&](const House* other) { return other != &house && other->modified; });
}

bool HouseRules::UpdatedHouseContainsCardFromTheHand(const Card& card) const {
    return std::ranges::any_of(_context.floor, [&](const House* house) {
        return house->modified && house->ContainsCardForBase(card.baseValue);
    });
}

// With 3 and 4 loose, a thrown 7 gives true, since 3 + 4 makes 7. A single loose card of the value
// is a subset too. A null `except` leaves no house out.
bool HouseRules::LooseCardsWithSumEqualThrownCard(const Card& card, const House* except) const {
    std::vector<Card> loose;
    for (const House* house : _context.floor)
        if (house != except && isOtherLooseCard(*house, card))
            loose.push_back(house->cards.front());
    return GetmNumberOfSubsets(GetIntArrayOfCardsList(loose), card.value) > 0;
}

// Works on the first modified house and does nothing when there is none.
void HouseRules::UpdateModifiedHouseStateAndValue(int value, VexloHouseState state) {
    const auto found = std::ranges::find_if(_context.floor, &House::modified);
    if (found == _context.floor.end())
        return;
    House& house = **found;
    if (house.value != value)
        house.owners.clear();
    house.state = state;
    house.value = CardValue(value);
    if (!isPlayerOrPartnerAlreadyOwnTheHouse(house, *_context.me.team))
        house.addOwner(&_context.me);
    // Once the flag is cleared, a second call no longer finds this house.
    house.modified = false;
    _context.move.houseval = value;
    _context.move.housestate = House::getStateAsString(state);
}

// The hand comes without the played card, so playing a 9 to make a house of 9 takes a second 9.
bool HouseRules::HandHasCardWidVal(int value, std::string& message) const {
    return _context.me.team->players.size() > 1 || _context.hand.containsCardWithValue(CardValue(value)) ||
           refuse(message, "You must have a card of the same value in hand");
}

bool HouseRules::containsCardForOwnedHouses(int value) const {
    const auto isMine = [&](const House* house) { return house->value == value && house->isOwnedBy(&_context.me); };
    return _context.hand.containsCardWithValue(CardValue(value)) || std::ranges::none_of(_context.floor, isMine);
}

bool HouseRules::PlayerNotOwner(int value, std::string& message) const {
    for (const ValidMove& step : _context.steps.moves)
        if (breaksOwnHouse(step, value))
            return refuse(message, kBreaksOwnHouse);
    return true;
}

// A loose card that already has the new value may be used. Each step is tested for both faults
// before the next, so the earliest faulty step decides the message.
bool HouseRules::playerNotOwnerAndNoLooseCard(const Card& card, int value, std::string& message) const {
    const auto isStrayCard = [&](const std::optional<House>& house) {
        return house && isOtherLooseCard(*house, card) && house->value != value;
    };
    for (const ValidMove& step : _context.steps.moves) {
        if (isStrayCard(step.toHouse) || isStrayCard(step.fromHouse))
            return refuse(message, "You can not use a loose card from table to break a house");
        if (breaksOwnHouse(step, value))
            return refuse(message, kBreaksOwnHouse);
    }
    return true;
}

// The saved floor tells which cards were cemented before the move; on the current floor, the steps
// have already mixed them with the others.
std::vector<Card> HouseRules::listOfCardsInMove() const {
    std::vector<Card> cards = _context.steps.getCardListFromMoves();
    for (const House& house : _context.savedFloor)
        if (house.state == Cemented)
            for (const Card& fixed : house.cards)
                std::erase_if(cards, [&](const Card& card) { return card.isEqualTo(fixed); });
    return cards;
}

// A total of 22 leaves only 11. A total of 36 fits both 9 and 12: holding just a 12 settles it as
// 12, and holding neither gives 0. Whether the cards really split into such groups is left to
// validCombinations.
int HouseRules::checkValidHouseVal(int total) const {
    std::vector<int> candidates;
    std::vector<int> held;
    for (int value = kLowestHouseValue; value <= kHighestHouseValue; ++value) {
        if (!isMultipleOf(total, value))
            continue;
        candidates.push_back(value);
        if (_context.hand.containsCardWithValue(CardValue(value)))
            held.push_back(value);
    }
    if (held.size() == 1)
        return held.front();

    // A house can't hold a card that is higher than its value.
    const std::vector<Card> cards = listOfCardsInMove();
    // Reached with several values held, or none. If 9 and 12 are both held for a total of 36 and
    // the move has a 10, the 9 is struck out and 12 remains.
    for (const int value : held)
        if (std::ranges::any_of(cards, [value](const Card& card) { return card.value > value; }))
            std::erase(candidates, value);
    return candidates.size() == 1 ? candidates.front() : 0;
}

// Stricter than a multiple of the value: 5, 4 and 9 split into nines, while three sixes also total
// 18 but don't.
bool HouseRules::validCombinations(int value) const {
    return splitsIntoGroups(GetIntArrayOfCardsList(listOfCardsInMove()), value);
}

bool HouseRules::ValidMovesCount(std::string& message) const {
    return !_context.steps.moves.empty() || refuse(message, "Please make some move first");
}

bool HouseRules::ValidCardFromHand(const Card* card, std::string& message) {
    return card || refuse(message, "You must play a card from the hand");
}

bool HouseRules::IsaValidHouseValue(int value, std::string& message) {
    return isHouseValue(value) || refuse(message, "You can make a house of values 9 to 13 only");
}

// Hands the result through unchanged, so a check can be wrapped in it. The message may be empty,
// as some refusals give no reason.
bool HouseRules::logged(const char* check, bool passed, const std::string& message) const {
    if (!passed && _context.logRefusals)
        ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, "HouseRules", "%s: %s", check, message.c_str());
    return passed;
}
