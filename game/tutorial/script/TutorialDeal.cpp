// The one deal of the tutorial: its cards, the computer player's two moves, and the positions that PRV goes back to.
#include "tutorial/VexloTutorialLayer.h"

#include "base/Settings.h"
#include "mirror/VexloGameUiData.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"

using enum CardSuit;
using enum VexloHouseState;

namespace {

using Cards = std::vector<Card>;

// My own deal comes to the same number, 4 cards before the bid and 8 after it.
constexpr int kHandSize = 12;

constexpr float kPauseBeforeFirstMove = 2;
constexpr float kFirstMoveSeconds = 4;
constexpr float kPauseBeforeEarning = 0.1f;
constexpr float kEarningSeconds = 3;

Card card(int value, CardSuit suit) {
    return {CardValue(value), suit};
}

Cards joined(Cards first, const Cards& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<CardInfo> onWire(const Cards& cards) {
    return {cards.begin(), cards.end()};
}

// State and value are given and not worked out from the cards. The cards of the cemented house add
// up to 22, two sets of 11, while its value is 11.
House house(VexloHouseState state, int value, const Cards& cards) {
    House built = House::ofCards(onWire(cards));
    built.setHouseState(state);
    built.setHouseValue(CardValue(value));
    return built;
}

House loose(int value, CardSuit suit) {
    return House::looseCard(card(value, suit));
}

// Both hands are built on these three. With the 7 of diamonds they are the four cards before the
// bid; with the other eight they are the 11 cards left after the first move.
Cards handAfterFirstMove() {
    return {card(2, Heart), card(kAce, Club), card(kQueen, Spade)};
}

Cards firstFourCards() {
    return joined(handAfterFirstMove(), {card(7, Diamond)});
}

// The script plays the 4 of clubs and the 7 of spades from these. There must be no jack here or in
// the first four, or the move that the Invalid Move box rejects would be a valid one.
Cards otherEightCards() {
    return {card(kQueen, Heart), card(6, Club),    card(2, Spade), card(4, Club),
            card(6, Diamond),    card(3, Diamond), card(7, Spade), card(6, Heart)};
}

Cards fullHand() {
    return joined(handAfterFirstMove(), otherEightCards());
}

// Each pile has its part: the 5 becomes my 12 with a 7, the 3 and the jack go into the computer's
// house, and the 7 waits for my 4 and later my 7 of spades. A changed card must be changed in the
// touch steps and the box texts too.
std::vector<House> dealtFloor() {
    return {loose(5, Diamond), loose(kJack, Club), loose(7, Heart), loose(3, Spade)};
}

House myTwelve() {
    return house(Breakable, 12, {card(5, Diamond), card(7, Diamond)});
}

House computersEleven() {
    return house(Cemented, 11, {card(kJack, Club), card(3, Spade), card(8, Club)});
}

std::string computerId() {
    return base::Settings::text("players.tutorial");
}

/// Both of the computer player's moves end on its house.
MoveInfo computersMove(std::vector<Move> steps) {
    MoveInfo move;
    move.player = computerId();
    move.houseval = computersEleven().value;
    move.housestate = House::getStateAsString(Cemented);
    move.steps = std::move(steps);
    return move;
}

// Two steps: the 8 goes on the loose 3 to make 11, then that pile goes on the loose jack. The
// first step moves a card and leaves the house empty; the second moves a house and leaves the card
// empty.
MoveInfo buildingMove() {
    const CardInfo eight(card(8, Club));
    const CardInfo three(card(3, Spade));
    return computersMove({{.card = eight, .house = {}, .tohouse = {three}},
                          {.card = {}, .house = {eight, three}, .tohouse = {CardInfo(kJack, Club)}}});
}

MoveInfo earningMove() {
    MoveInfo move =
        computersMove({{.card = CardInfo(kJack, Spade), .house = {}, .tohouse = computersEleven().wireCards()}});
    move.earned = true;
    move.earnedpoints = "14"; // The jack and the three of spades.
    return move;
}

VexloAnimation dealOf(const Cards& cards) {
    CardReceivedStruct dealt;
    dealt.cards = onWire(cards);
    return {VexloAnimationEvent::MyCardsDealt, dealt};
}

} // namespace

// BidDeclare is what tells this deal from the later one: in that state showMyCards() points at the
// queen and ApplyAnimatedMoves() shows the bid bubble.
void VexloTutorialLayer::animateFourCardDistribute() {
    _twin->updateUIOnNetworkEvent(dealOf(firstFourCards()));
    _twin->gameState = VexloGameState::BidDeclare;
}

void VexloTutorialLayer::animateFloorCardDistribute() {
    FloorCardStruct dealt;
    // The event carries value and state as text, so each pile is turned back into strings here.
    for (const House& pile : dealtFloor())
        dealt.houses.push_back({pile.wireCards(), std::to_string(pile.value), House::getStateAsString(pile.state)});
    _twin->updateUIOnNetworkEvent({VexloAnimationEvent::FloorDealt, dealt});
    _twin->gameState = VexloGameState::FirstTurn;
}

void VexloTutorialLayer::animateAllCardDistribute() {
    CardReceivedStruct backs;
    backs.player = computerId();
    backs.count = kHandSize;
    // My cards go before the backs, since showOtherCards() starts the computer's first move once
    // the backs are dealt.
    _twin->updateUIOnNetworkEvent(dealOf(otherEightCards()));
    _twin->updateUIOnNetworkEvent({VexloAnimationEvent::OtherCardsDealt, backs});
    _twin->gameState = VexloGameState::OpponentTurn;
}

// The second timer starts inside the first, so the Cemented box opens 2 + 4 = 6 seconds after this
// call.
void VexloTutorialLayer::animateOtherPlayerFirstMove() {
    runAfter(kPauseBeforeFirstMove, [this] {
        _twin->updateUIOnNetworkEvent({VexloAnimationEvent::MoveReceived, buildingMove()});
        runAfter(kFirstMoveSeconds, [this] { showCemntedInfo(); });
    });
}

void VexloTutorialLayer::animateOtherPlayerEarnedMove() {
    runAfter(kPauseBeforeEarning, [this] {
        _twin->updateUIOnNetworkEvent({VexloAnimationEvent::MoveReceived, earningMove()});
        _twin->gameState = VexloGameState::OpponentTurn;
        runAfter(kEarningSeconds, [this] {
            // Runs before the box opens, while the state is still OpponentTurn. NEXT on the box
            // sets MyTurn.
            CheckGameState();
            showVexloMeassage();
        });
    });
}

// Puts the table into a given position without animation. The hand and the floor get their cards
// before restoreTable() and restoreHand() are called, as neither is handed any. The same houses
// then go to the twin's table: the sprites and the rules must agree on what lies on the floor.
void VexloTutorialLayer::clearAndAddHandAndFloorCards(const Cards& cards, const std::vector<House>& houses) {
    forgetSelection();
    _mySeat->hand.ClearAllCards();
    for (const Card& held : cards)
        _mySeat->hand.AddCard(held);
    _floor->floor.restore(houses);
    _floor->restoreTable();
    _mySeat->restoreHand(true);

    // The rules read these when the first move is played again, and must not find what came after it.
    _twin->table.restore(houses);
    _twin->saveRestorationHouses();
    _twin->myMoveInfo.ClearMoveInfo();
    _twin->validMoveInfo.clear();
}

void VexloTutorialLayer::restartState(VexloGameState state) {
    // Forgetting the last handled state lets the same state count as new, when a position is
    // entered again in the state it was left in.
    _lastHandledState = VexloGameState::None;
    _twin->gameState = state;
}

void VexloTutorialLayer::setGameToFirstMovePrvState() {
    clearAndAddHandAndFloorCards({}, {});
    restartState(VexloGameState::FirstTurn);
}

// The position after the bid: four cards in hand, four loose on the floor, and my first move to
// play.
void VexloTutorialLayer::setGameToValidMovePreviousState() {
    clearAndAddHandAndFloorCards(firstFourCards(), dealtFloor());
    restartState(VexloGameState::FirstTurn);
}

// The position after my first move, before the second deal. The computer's seat is emptied because
// that deal brings its 12 backs again. The state is left alone, as animateAllCardDistribute() sets
// it.
void VexloTutorialLayer::setGameToCementedHousePreviousState() {
    clearAndAddHandAndFloorCards(handAfterFirstMove(),
                                 {myTwelve(), loose(kJack, Club), loose(7, Heart), loose(3, Spade)});
    if (PlayerHandSprite* seat = getPlayerHandSprite(computerId()))
        seat->ClearAllSprites();
}

// The position after the computer's first move, with the 4 of clubs and the 7 of spades still in
// my hand. Nothing has been earned yet, so my pile and my points are cleared as well.
void VexloTutorialLayer::setGameToInvalidMovePrvState() {
    clearAndAddHandAndFloorCards(fullHand(), {myTwelve(), computersEleven(), loose(7, Heart)});
    restartState(VexloGameState::MyTurn);
    if (EarnedSprite* box = _floor->earnedPile(true))
        box->clearDeckForAll();
    _twin->setMyEarnedPoints("0");
    _floor->updateMyEarnedPointsLabel();
}

void VexloTutorialLayer::setGameToZirnPrvState() {
    Cards hand = fullHand();
    // The 7 of spades has already been earned with the loose 7, so the one is left out of the hand
    // and the other off the floor. That leaves 10 cards and two houses.
    std::erase_if(hand, [](const Card& held) { return held.isEqualTo(card(7, Spade)); });
    clearAndAddHandAndFloorCards(hand, {myTwelve(), computersEleven()});

    if (EarnedSprite* box = _floor->earnedPile(false))
        box->clearDeckForAll();
    _twin->setOtherEarnedPoints("0");
    _floor->updateOtherEarnedPointsLabel();
    if (PlayerHandSprite* seat = getPlayerHandSprite(computerId())) {
        // One back stands for the jack of spades that the computer has played and now holds again.
        seat->CardSpriteAdded(CardSprite::spriteWithCard(Card::hiddenBack()));
        seat->redraw();
    }
}
