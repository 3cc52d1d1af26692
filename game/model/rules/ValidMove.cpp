/*
 * Records each step of a move twice, as a wire step and as house copies for the rules, and answers
 * the rules' questions from those copies. The recorder's two entry points fill in what is moved,
 * then land() adds the target and appends to both lists, which keeps them in step. Pointers handed
 * out by the queries point into `moves`, so adding a step or clearing the list invalidates them.
 */
#include "model/rules/ValidMove.h"

#include <algorithm>

namespace {

/// The house landed on counts before the house moved.
const House* houseInState(const ValidMove& step, VexloHouseState state) {
    // If both houses have the state, only the one landed on is reported.
    for (const auto* house : {&step.toHouse, &step.fromHouse})
        if (*house && (*house)->state == state)
            return &**house;
    return nullptr;
}

const House* firstHouseInState(const std::vector<ValidMove>& steps, VexloHouseState state) {
    for (const ValidMove& step : steps)
        if (const House* house = houseInState(step, state))
            return house;
    return nullptr;
}

// A missing house counts as loose: the step then ended on the bare floor or began with a card.
bool isLooseOrNone(const std::optional<House>& house) {
    return !house || house->state == VexloHouseState::LooseCard;
}

// Must run before the step is carried out, while `onto` still shows its old cards. Ownership is
// asked of the live house, since the copy has no owners.
void land(const StepRecorder& recorder, Move wireStep, ValidMove step, House* onto) {
    if (onto) {
        onto->modified = true;
        wireStep.tohouse = onto->wireCards();
        step.toHouse.emplace(onto);
        step.ownsToHouse = onto->isOwnedBy(recorder.mover);
    }
    recorder.move.steps.push_back(std::move(wireStep));
    recorder.steps.addMove(std::move(step));
}

} // namespace

const ValidMove* ValidMoveInfo::moveAtIndex(int index) const {
    return index >= 0 && index < std::ssize(moves) ? &moves[index] : nullptr;
}

std::vector<Card> ValidMoveInfo::getCardListFromMoves() const {
    std::vector<Card> cards;
    if (moves.empty())
        return cards;
    // The copy of the target predates the step, so the moved card isn't counted twice. A 9 played
    // onto 5 and 4 gives 9, 5, 4 and a sum of 18.
    const ValidMove& last = moves.back();
    if (last.card)
        cards.push_back(*last.card);
    else if (last.fromHouse)
        cards = last.fromHouse->cards;
    if (last.toHouse)
        cards.insert(cards.end(), last.toHouse->cards.begin(), last.toHouse->cards.end());
    return cards;
}

int ValidMoveInfo::totalOfLastMove() const {
    int total = 0;
    for (const Card& card : getCardListFromMoves())
        total += card.value;
    return total;
}

const Card* ValidMoveInfo::cardValueInMove() const {
    for (const ValidMove& step : moves)
        if (step.card)
            return &*step.card;
    return nullptr;
}

int ValidMoveInfo::cementedHouseValueInMove() const {
    const House* house = firstHouseInState(moves, VexloHouseState::Cemented);
    return house ? house->value : kNoCardValue;
}

std::vector<const House*> ValidMoveInfo::breakableHousesInMove() const {
    std::vector<const House*> houses;
    for (const ValidMove& step : moves) {
        const House* house = houseInState(step, VexloHouseState::Breakable);
        // Breakable houses of 9, 9 and 10 in three steps give two entries, the first 9 and the 10.
        if (house && std::ranges::find(houses, house->value, &House::value) == houses.end())
            houses.push_back(house);
    }
    return houses;
}

bool ValidMoveInfo::moveHasCementedHouse() const {
    return firstHouseInState(moves, VexloHouseState::Cemented) != nullptr;
}

bool ValidMoveInfo::moveHasBreakHouse() const {
    return firstHouseInState(moves, VexloHouseState::Breakable) != nullptr;
}

bool ValidMoveInfo::moveHasAllLooseCards() const {
    return std::ranges::all_of(
        moves, [](const ValidMove& step) { return isLooseOrNone(step.toHouse) && isLooseOrNone(step.fromHouse); });
}

void StepRecorder::cardStep(const Card& card, House* onto) const {
    Move wireStep;
    wireStep.card.emplace(card);
    ValidMove step;
    step.card = card;
    land(*this, std::move(wireStep), std::move(step), onto);
}

void StepRecorder::houseStep(const House& from, House& onto) const {
    Move wireStep;
    wireStep.house = from.wireCards();
    ValidMove step;
    step.fromHouse.emplace(&from);
    land(*this, std::move(wireStep), std::move(step), &onto);
}
