// The checks of moves that leave their cards on the floor. Their order decides which reason the player reads.
#include "model/rules/HouseRules.h"

#include "model/rules/Refusal.h"

#include <fmt/format.h>

using namespace rules;
using enum VexloHouseState;

namespace {

constexpr std::string_view kMustThrowBid = "You must throw the card with value equal to bid";
constexpr std::string_view kNoValidHouses = "No Valid houses possible in this move";
constexpr std::string_view kTooManyBreakables = "No valid house is possible in this move";
// The leading blank is part of the text that the player gets.
constexpr std::string_view kBrokenWithLooseCard = " you can not break a house with a loose card from the table";

/// Two equal cards that are a house each.
bool isPair(int card, int loose) {
    return card >= kLowestHouseValue && card == loose;
}

/// A house of kings can't grow, and neither can one of several groups.
VexloHouseState stateForTotal(int total) {
    return total >= kHighestHouseValue ? Cemented : Breakable;
}

/// A damaged message can give a house any value; one that is out of range stays so, and can't overflow.
int raisedValue(int house, int card) {
    return isFaceValue(house) || house == 0 ? house + card : 0;
}

} // namespace

bool HouseRules::ValidateSingleMove(const ValidMove& step, std::string& message) {
    return logged("ValidateSingleMove", checkSingleStep(step, message), message);
}

// A step without a target house is a throw; otherwise the state of the target picks the check. A
// state not listed is refused without a message.
bool HouseRules::checkSingleStep(const ValidMove& step, std::string& message) {
    if (!ValidCardFromHand(step.card ? &*step.card : nullptr, message))
        return false;
    if (!step.toHouse)
        return checkThrow(*step.card, message);

    const int card = step.card->value;
    switch (step.toHouse->state) {
    case LooseCard:
        return checkCardOnLooseCard(card, step.toHouse->value, message);
    case Breakable:
        return checkCardOnBreakable(card, step, message);
    // A cemented house never changes its value: on an 11 only another 11 can go.
    case Cemented:
        if (card != step.toHouse->value)
            return refuse(message, "You can only play a card of same value on a cemented house");
        return cement(card, message);
    default:
        return false;
    }
}

// The thrown card is on the floor by now, so HouseWidValExist objects only if something else has
// its value. The sum test leaves the card itself out, which is why no house needs excepting.
bool HouseRules::checkThrow(const Card& card, std::string& message) {
    const int value = card.value;
    if (HouseWidValExist(value, message))
        return false;
    if (LooseCardsWithSumEqualThrownCard(card, nullptr)) {
        const char* rest = value < kLowestHouseValue
                               ? " are lying on table. You must  pick them up"
                               : " are lying on table. You must make a house by joining them or pick them up";
        return refuse(message, fmt::format("loose cards of sum {}{}", value, rest));
    }
    // The card stays loose, so only the move is filled in: no house is finished and no owner
    // added.
    _context.move.houseval = value;
    _context.move.housestate = House::getStateAsString(LooseCard);
    return true;
}

// Pairs go first, since 9 on 9 would add up to 18 and be refused. Otherwise the sum counts: 5 on 6
// makes an 11, for which the player must hold an 11 at a table of two.
bool HouseRules::checkCardOnLooseCard(int card, int loose, std::string& message) {
    if (isPair(card, loose))
        return keepsCardForOwnHouse(card, message) && HandHasCardWidVal(card, message) &&
               makeHouse(card, Cemented, message);

    const int value = raisedValue(loose, card);
    return IsaValidHouseValue(value, message) && HandHasCardWidVal(value, message) &&
           keepsCardForOwnHouse(card, message) && makeHouseOfSum(value, message);
}

// An equal card cements the house, whoever owns it. Any other card raises it, which its owner may
// not do: a 2 turns a 9 into a breakable 11, a 4 turns it into a cemented 13. A card of 9 or more
// would lift such a house past 13, so keepsCardForOwnHouse isn't needed.
bool HouseRules::checkCardOnBreakable(int card, const ValidMove& step, std::string& message) {
    if (card == step.toHouse->value)
        return cement(card, message);
    if (step.ownsToHouse)
        return refuse(message, kBreaksOwnHouse);

    const int value = raisedValue(step.toHouse->value, card);
    return IsaValidHouseValue(value, message) && HandHasCardWidVal(value, message) && makeHouseOfSum(value, message);
}

// Whatever is built must have the bid's value. Several steps must either join loose cards only or
// add to a cemented house; anything else is refused without a message.
bool HouseRules::ValidateFirstMove(std::string& message) {
    const ValidMoveInfo& steps = _context.steps;
    const Card* card = steps.cardValueInMove();
    if (!ValidMovesCount(message) || !ValidCardFromHand(card, message))
        return false;
    if (steps.moves.size() == 1)
        return checkFirstSingleStep(steps.moves.front(), message);

    if (steps.moveHasAllLooseCards()) {
        // With a bid of 9, the cards 5, 4 and 9 total 18, which gives the value 9 and a cemented
        // house of two groups.
        const int value = checkValidHouseVal(steps.totalOfLastMove());
        if (value == 0)
            return refuse(message, kNoValidHouses);
        return isBid(value, message) && HandHasCardWidVal(value, message) && makeHouseOfGroups(value, message);
    }
    return steps.moveHasCementedHouse() && fitsCementedHouse(card->value, message) &&
           isBid(steps.cementedHouseValueInMove(), message) && cementGroups(message);
}

// A throw must be the bid card itself, while a card put on a loose one must make the bid: for a
// bid of 11, a 5 goes on a 6.
bool HouseRules::checkFirstSingleStep(const ValidMove& step, std::string& message) {
    const int card = step.card->value;
    if (!step.toHouse)
        return card == _context.bid ? checkThrow(*step.card, message) : refuse(message, kMustThrowBid);

    if (step.toHouse->state == Cemented) {
        if (card != _context.bid)
            return refuse(message, kMustThrowBid);
        // Only a king lies cemented on a newly dealt floor.
        return card == kKing ? cement(card, message) : refuse(message, "You can play a card of same value only");
    }
    // A breakable target is refused here, with no message.
    if (step.toHouse->state != LooseCard)
        return false;
    if (isPair(card, step.toHouse->value))
        return isBid(card, message) && HandHasCardWidVal(card, message) && makeHouse(card, Cemented, message);

    const int value = raisedValue(step.toHouse->value, card);
    return IsaValidHouseValue(value, message) && isBid(value, message) && HandHasCardWidVal(value, message) &&
           makeHouseOfSum(value, message);
}

bool HouseRules::ValidateMove(std::string& message) {
    return logged("ValidateMove", checkLaterMove(message), message);
}

// A single step is passed on before the card is tested, because checkSingleStep makes that test
// itself.
bool HouseRules::checkLaterMove(std::string& message) {
    const ValidMoveInfo& steps = _context.steps;
    if (!ValidMovesCount(message))
        return false;
    if (!onlyOneHouseModified())
        return refuse(message, "You can not change more than one house in a single move");
    if (steps.moves.size() == 1)
        return checkSingleStep(steps.moves.front(), message);
    if (!ValidCardFromHand(steps.cardValueInMove(), message))
        return false;

    const int card = steps.cardValueInMove()->value;
    if (steps.moveHasAllLooseCards())
        return checkLooseCardsJoined(card, message);
    // Comes before the cemented case, because checkBreakablesJoined also handles moves that have
    // both kinds of house.
    if (steps.moveHasBreakHouse())
        return checkBreakablesJoined(card, message);
    return steps.moveHasCementedHouse() && keepsCardForOwnHouse(card, message) && fitsCementedHouse(card, message) &&
           cementGroups(message);
}

// A value of 0 means that no house value fits the total, or that more than one does.
bool HouseRules::checkLooseCardsJoined(int card, std::string& message) {
    const int value = checkValidHouseVal(_context.steps.totalOfLastMove());
    if (value == 0)
        return refuse(message, kNoValidHouses);
    return HandHasCardWidVal(value, message) && keepsCardForOwnHouse(card, message) &&
           makeHouseOfGroups(value, message);
}

// Relies on the caller having tested moveHasBreakHouse, as front() needs a breakable house.
bool HouseRules::checkBreakablesJoined(int card, std::string& message) {
    // One house may be raised by the card; the other must have the new value already.
    const std::vector<const House*> breakables = _context.steps.breakableHousesInMove();
    const bool hasCemented = _context.steps.moveHasCementedHouse();
    if (breakables.size() > (hasCemented ? 1 : 2))
        return refuse(message, kTooManyBreakables);
    if (hasCemented)
        return checkBreakableOnCemented(card, breakables.front()->value, message);

    const int value = checkValidHouseVal(_context.steps.totalOfLastMove());
    if (!IsaValidHouseValue(value, message))
        return false;
    // When a 2 makes an 11, each breakable house must be an 11 already or a 9 that the 2 raises.
    // Joined, 9, 2 and 11 total 22 and form two groups, so the result is cemented.
    for (const House* house : breakables)
        if (house->value != value && house->value != value - card)
            return refuse(message, kBrokenWithLooseCard);
    return HandHasCardWidVal(value, message) && PlayerNotOwner(value, message) && keepsCardForOwnHouse(card, message) &&
           makeHouseOfGroups(value, message);
}

// The card must raise the breakable house to exactly the cemented value: with a cemented 11, a 2
// can bring in a 9 but not an 8.
bool HouseRules::checkBreakableOnCemented(int card, int breakable, std::string& message) {
    if (!keepsCardForOwnHouse(card, message)) {
        // Every refusal by keepsCardForOwnHouse writes a text that starts with a blank, so there
        // is one to remove.
        message.erase(0, 1); // Here the text has no leading blank.
        return false;
    }
    const int value = _context.steps.cementedHouseValueInMove();
    if (!fitsCementedHouse(card, message) || !PlayerNotOwner(value, message))
        return false;
    if (raisedValue(breakable, card) != value)
        return refuse(message, kBrokenWithLooseCard);
    return cementGroups(message);
}

bool HouseRules::isBid(int value, std::string& message) const {
    return value == _context.bid || refuse(message, "You must make a house of bid value only");
}

bool HouseRules::keepsCardForOwnHouse(int card, std::string& message) const {
    return card < kLowestHouseValue || containsCardForOwnedHouses(card) ||
           refuse(message, fmt::format(" you must keep the card with value {} as you own a house of this value", card));
}

// A quick test before the exact one in cementGroups. On a cemented 11 a total of 33 passes, while
// a total of 32 or a played 12 doesn't.
bool HouseRules::fitsCementedHouse(int card, std::string& message) const {
    const int value = _context.steps.cementedHouseValueInMove();
    return (isMultipleOf(_context.steps.totalOfLastMove(), value) && card <= value) ||
           refuse(message, "You can add houses of same value on the cemented house");
}

bool HouseRules::formsGroupsOf(int value, std::string& message) const {
    return validCombinations(value) || refuse(message, kNoValidHouses);
}

// The house gets its value first, so that it counts as one of the two that HouseWidValExist looks
// for. A refusal therefore leaves the floor changed, and the caller has to restore it.
bool HouseRules::makeHouse(int value, VexloHouseState state, std::string& message) {
    UpdateModifiedHouseStateAndValue(value, state);
    return !HouseWidValExist(value, message);
}

bool HouseRules::makeHouseOfSum(int value, std::string& message) {
    return makeHouse(value, stateForTotal(value), message);
}

// The groups are tested first, so a failed split leaves the house unfinished. The state comes from
// the total, not from `value`, which can't tell one group from several.
bool HouseRules::makeHouseOfGroups(int value, std::string& message) {
    return formsGroupsOf(value, message) && makeHouse(value, stateForTotal(_context.steps.totalOfLastMove()), message);
}

// Unlike makeHouse, it doesn't look for a second house of the value, since the house keeps the one
// it had.
bool HouseRules::cement(int value, std::string& message) {
    if (!HandHasCardWidVal(value, message))
        return false;
    UpdateModifiedHouseStateAndValue(value, Cemented);
    return true;
}

// The cemented house sets the value, and the cards added to it must form whole groups of that
// value on their own. Both tests come before the update, so a refusal changes nothing.
bool HouseRules::cementGroups(std::string& message) {
    const int value = _context.steps.cementedHouseValueInMove();
    if (!HandHasCardWidVal(value, message) || !formsGroupsOf(value, message))
        return false;
    UpdateModifiedHouseStateAndValue(value, Cemented);
    return true;
}
