/*
 * Decides whether a move is allowed and what it leaves behind. judge builds a fresh CardGame from
 * the position, and a Trial carries out the steps on a draft of its table. The checks run in a
 * fixed order, and the first that fails writes the refusal and stops the rest. If they all pass,
 * finishFloor fills in either the captured cards or the pile that the move made.
 */
#include "server/table/Referee.h"

#include "model/rules/MoveDraft.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kFixedHouseLimit = 2;

bool holds(const Cards& cards, int card) {
    return std::ranges::find(cards, card) != cards.end();
}

Cards cardsOf(const House& house) {
    Cards cards;
    for (const Card& card : house.cards)
        cards.push_back(card.baseValue);
    return cards;
}

/// The house rules know only the mover's team: whose house it is matters to them for no other.
void setUp(CardGame& game, const Position& position) {
    // The mover is put at place (0, 0) whatever his real seat is, and Trial fetches him from
    // there.
    game.initWithGameId({}, 1, position.seatCount / 2);
    Player& mover = *game.playerAt(0, 0);
    for (const int card : position.hand)
        mover.hand.AddCard(Card(card));
    for (const Pile& pile : position.floor) {
        House model;
        for (const int card : pile.cards)
            model.AddCard(Card(card));
        model.value = static_cast<CardValue>(pile.value);
        model.state = pile.state == PileState::Cemented    ? VexloHouseState::Cemented
                      : pile.state == PileState::Breakable ? VexloHouseState::Breakable
                                                           : VexloHouseState::LooseCard;
        House& house = game.table.AddHouse(model);
        if (pile.owners.contains(position.seat))
            house.addOwner(&mover);
    }
}

/// Checks one move against the house rules, and against what only the server can be trusted with.
class Trial {
public:
    Trial(const Position& position, const CardGame& game, const Play& play)
        : _position(position), _draft(game.table, *game.playerAt(0, 0), position.bid, position.firstMove) {
        _verdict.play = play;
    }

    Verdict run() {
        // The order matters, as each check uses what earlier ones set: first _result and the card,
        // then _gathered and the floor, then _value. A refused verdict may hold a floor that is
        // only partly filled in.
        if (carryOutSteps() && makesOnePile() && passesHouseRules() && respectsHouses())
            finishFloor();
        return std::move(_verdict);
    }

private:
    bool refuse(const char* reason) {
        _verdict.refusal = reason;
        return false;
    }

    // Searches the draft and not the position, because a step names piles as the steps before it
    // left them. The order of the cards doesn't matter.
    House* findHouse(const Cards& cards) const {
        for (const auto& house : _draft.floor.houses)
            if (std::ranges::is_permutation(cardsOf(*house), cards))
                return house.get();
        return nullptr;
    }

    bool carryOutSteps() {
        for (const Step& step : _verdict.play.steps) {
            House* const onto = findHouse(step.toHouse);
            House* const from = findHouse(step.house);
            // A pile step needs two different piles. A card step may leave out toHouse, which
            // throws the card, but a pile that it does name has to exist.
            if (step.card == 0 ? !from || !onto || from == onto : !onto && !step.toHouse.empty())
                return refuse("Those cards are not on the floor");
            if (step.card == 0) {
                _result = &_draft.moveHouse(*from, *onto);
                continue;
            }
            if (_verdict.card != 0)
                return refuse("You can play only one card in a move");
            if (!holds(_position.hand, step.card))
                return refuse("That card is not in your hand");
            _verdict.card = step.card;
            _result = onto ? &_draft.playCard(Card(step.card), *onto) : &_draft.throwCard(Card(step.card));
        }
        // Getting past this means that a card was played, so _result is set for the checks that
        // follow.
        return _verdict.card != 0 || refuse("You must play a card from the hand");
    }

    /// Sorts the floor's piles into those that went into the result and those that stay.
    bool makesOnePile() {
        const Cards result = cardsOf(*_result);
        // Piles move whole, so the first card tells where a pile went. This needs each pile to
        // hold at least one card.
        for (const Pile& pile : _position.floor)
            (holds(result, pile.cards.front()) ? _gathered : _verdict.floor).push_back(pile);
        // Say the floor is A, B, C and D, and the move puts A on B, then the card on C. A, B and D
        // count as staying, so the draft should have 4 piles; it has 3, and the move is refused.
        const bool onlyResultChanged =
            holds(result, _verdict.card) && _draft.floor.houses.size() == _verdict.floor.size() + 1;
        return onlyResultChanged || refuse("You can not change more than one house in a single move");
    }

    bool passesHouseRules() {
        HouseRules rules = _draft.rules();
        std::string reason = "This move is not allowed";
        const bool passed = _verdict.play.earned  ? rules.validateEarnedMove(*_result, reason)
                            : _position.firstMove ? rules.ValidateFirstMove(reason)
                                                  : rules.ValidateMove(reason);
        // A capture goes by the value of the card: card 25 gives (25 - 1) % 13 + 1 = 12.
        _value = _verdict.play.earned ? valueOf(_verdict.card) : _result->value;
        return passed || refuse(reason.c_str());
    }

    /// The house rules look at some houses of a move only, depending on the order of its steps.
    bool respectsHouses() {
        for (const Pile& pile : _gathered) {
            if (!pile.isHouse() || pile.value == _value)
                continue;
            // A breakable house of 9 can become 12 with a card of 3, but not with a 2 and help
            // from another pile. In a capture _value is the card's own value, so a house of any
            // other value is refused here.
            if (pile.state == PileState::Cemented || pile.value + valueOf(_verdict.card) != _value)
                return refuse("That house can not be given this value");
            if (pile.owners.contains(_position.seat))
                return refuse("You can not break your own house");
        }
        // Only houses that stay are counted. Adding to one of two houses leaves one and passes;
        // building beside two would make a third.
        const bool builds = !_verdict.play.earned && !_gathered.empty();
        if (builds && _position.twoHouses && std::ranges::count_if(_verdict.floor, &Pile::isHouse) >= kFixedHouseLimit)
            return refuse("Only two houses are allowed at this table");
        return true;
    }

    void finishFloor() {
        if (_verdict.play.earned) {
            _verdict.captured = cardsOf(*_result);
            _verdict.play.houseValue = 0;
            _verdict.play.houseState = PileState::Loose;
            return;
        }
        Pile result{cardsOf(*_result), _value, PileState::Loose, {}};
        if (!_gathered.empty()) {
            result.state = _result->state == VexloHouseState::Cemented ? PileState::Cemented : PileState::Breakable;
            // Owners carry over only from piles that already had the final value, so a house
            // raised to a new value loses its old ones.
            for (const Pile& pile : _gathered)
                if (pile.value == _value)
                    result.owners.insert(pile.owners.begin(), pile.owners.end());
            // With owners {1}, a mover in seat 3 isn't added, as he is on the same team; one in
            // seat 2 makes it {1, 2}.
            if (std::ranges::count(result.owners, teamOf(_position.seat), teamOf) == 0)
                result.owners.insert(_position.seat);
        }
        _verdict.play.houseValue = result.value;
        _verdict.play.houseState = result.state;
        _verdict.floor.push_back(std::move(result));
    }

    const Position& _position;
    MoveDraft _draft;
    Verdict _verdict;
    /// The pile that the last step ended on, and the value that it is built to or captured with.
    House* _result = nullptr;
    int _value = 0;
    // The piles that went into the result, as they were before the move. Empty when a card is
    // simply thrown.
    std::vector<Pile> _gathered;
};

} // namespace

Verdict judge(const Position& position, const Play& play) {
    CardGame game;
    setUp(game, position);
    return Trial(position, game, play).run();
}

} // namespace server
