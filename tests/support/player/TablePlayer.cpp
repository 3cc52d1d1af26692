/*
 * Finds cards, piles and buttons by what they show, touches them, and checks the outcome against
 * the server's view. playToResult() alternates between waitForTurn() and takeTurn(); a turn is
 * either a bid or a move, which build() carries out step by step and attempt() finishes. Waiting
 * goes through waitUntil(), which also calls watch() at each poll, so that the other players'
 * moves are compared too. Failed checks end in fail(), which throws with both views in its
 * message.
 */
#include "player/TablePlayer.h"

#include "base/MainQueue.h"
#include "mirror/VexloGameData.h"
#include "mirror/VexloGameUiData.h"
#include "screens/result/VexloResultLayer.h"
#include "server/table/Pace.h"
#include "table/TableTags.h"
#include "table/UIImagePaths.h"
#include "table/floor/TableSprite.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"

#include <fmt/ranges.h>

namespace test {

using namespace engine;
using server::Cards;
using server::Phase;
using server::Play;

namespace {

/// Only the top of a card in the back row shows.
constexpr float kGripBelowTop = 25;
constexpr std::chrono::milliseconds kHurriedStep{100};
constexpr std::chrono::milliseconds kHurriedWaitingStep{500};

// The cards of the pile that a step leaves behind: the target, the moved pile and the played card,
// if there is one. They are unsorted, which pointOfPile() makes up for.
Cards resultOf(const server::Step& step) {
    Cards cards = step.toHouse;
    cards.insert(cards.end(), step.house.begin(), step.house.end());
    if (step.card != 0)
        cards.push_back(step.card);
    return cards;
}

/// A lost connection can take the table away between two touches.
const GamePlayLayer& required(const GamePlayLayer* layer) {
    if (!layer || !layer->getFloor())
        throw std::runtime_error("The table has left the screen.");
    return *layer;
}

} // namespace

// Reads the view straight from the hooks, because table() and truth() call fail() themselves when
// the player has no seat, and would recurse without end.
void TablePlayer::fail(const std::string& problem) const {
    _game.snapshot("failure");
    const std::string me = _game.me();
    const std::optional<server::TableView> view = _game.hooks().table(me);
    throw std::runtime_error(fmt::format("{}\nScreen: {}\nServer: {}\nTexts: {}", problem,
                                         layer() && layer()->getFloor() ? seen().describe() : "no table",
                                         view ? SeenTable::onServer(*view, me).describe() : "no table",
                                         Stage::texts()));
}

server::TableView TablePlayer::table() const {
    std::optional<server::TableView> view = _game.hooks().table(_game.me());
    if (!view)
        fail("The server has no seat for the player.");
    return *std::move(view);
}

SeenTable TablePlayer::truth() const {
    // Once: the session's thread empties it when the connection drops, and then the table would have no seat for me.
    const std::string me = _game.me();
    const std::optional<server::TableView> view = _game.hooks().table(me);
    if (!view)
        fail("The server has no seat for the player.");
    return SeenTable::onServer(*view, me);
}

bool TablePlayer::isAtRest() const {
    const VexloGameData* mirror = _game.app().getCurrentGame();
    // What the server has just sent waits in the main queue for the next frame.
    if (!layer() || !mirror || mirror->pendingRequest != OutgoingNetworkEventForGame::None || !base::MainQueue::empty())
        return false;
    const VexloGameUiData& twin = *layer()->getTwin();
    return twin.animationIdle && twin.animationQueue.empty() && twin.myMoveInfo.steps.empty();
}

// The controls have to be on screen as well, because the turn is taken by touching them.
bool TablePlayer::isMyTurn() const {
    if (!isAtRest() ||
        !(layer()->getChildByTag(tableTag::kDoneButton) || layer()->getChildByTag(tableTag::kBidControls)))
        return false;
    const std::string me = _game.me();
    const std::optional<server::TableView> view = _game.hooks().table(me);
    return view && layer()->getTwin()->isMyTurn() && view->turn == view->seatOf(me)->index;
}

bool TablePlayer::showsResult() const {
    const Scene* scene = scenes().getRunningScene();
    return scene && dynamic_cast<VexloResultLayer*>(scene->getChildren().back());
}

Vec2 TablePlayer::pointOfCard(int card) const {
    for (const CardSprite* sprite : Stage::findAll<CardSprite>(required(layer()).getMySeat()))
        if (const Rect box = sprite->getWorldBox(); faceOf(*sprite) == card)
            return {box.center().x, box.maxY() - kGripBelowTop};
    fail(fmt::format("Card {} isn't in the hand.", card));
}

Vec2 TablePlayer::pointOfPile(Cards cards) const {
    // facesOf() gives sorted cards, so the order in which the caller names them doesn't matter.
    std::ranges::sort(cards);
    for (const HouseSprite* pile : Stage::findAll<HouseSprite>(required(layer()).getFloor()))
        if (facesOf(*pile) == cards)
            return Stage::centerOf(pile);
    fail(fmt::format("Pile {} isn't on the floor.", cards));
}

Vec2 TablePlayer::pointOfEarnedPile() const {
    return Stage::centerOf(required(layer()).getFloor()->earnedPile(true));
}

Vec2 TablePlayer::pointOfBareFloor() const {
    const TableSprite* floor = required(layer()).getFloor();
    // Tries nine spots, beginning at the floor's centre, and takes the first where no pile is
    // found.
    for (const float y : {0.5f, 0.4f, 0.3f})
        for (const float x : {0.5f, 0.4f, 0.6f})
            if (const Vec2 point = floor->toWorld(floor->pointAt(x, y));
                !floor->getHouseSpriteOnSelectedLocation(point))
                return point;
    fail("The floor has no bare spot.");
}

void TablePlayer::watch() {
    const base::Clock::Duration now = base::Clock::monotonic();
    // A new table layer restarts the time during which nothing is compared.
    if (_watched != layer()) {
        _watched = layer();
        _watchedSince = now;
    }
    // After a snapshot the server holds its pushes back, and is ahead of the screen.
    if (now - _watchedSince <= server::pace::kSceneChange || !isAtRest())
        return;
    const std::string me = _game.me();
    const std::optional<server::TableView> view = _game.hooks().table(me);
    if (!view || view->phase != Phase::Playing || view->movesPlayed == 0)
        return;
    // The exchange stores the move before the comparison, so each is compared once however many
    // frames follow. The round is part of the key: move 4 of round 2 is not move 4 of round 1.
    if (const std::pair move(view->round, view->movesPlayed); std::exchange(_compared, move) != move) {
        if (seen() != SeenTable::onServer(*view, me))
            fail(fmt::format("The screen differs from the server after move {}.", view->movesPlayed));
        ++movesCompared;
    }
}

void TablePlayer::waitUntil(const std::function<bool()>& done, const std::string& what, double seconds) {
    // watch() runs before the condition, so the frame that ends the wait is still compared.
    const auto watchedDone = [&] {
        watch();
        return done();
    };
    // Without hurry() the step is exchanged for itself. With it, the longer step applies only
    // during the wait, and the touches that follow get their usual pace back.
    const auto usualStep = std::exchange(_game.frameStep, _waitingStep.value_or(_game.frameStep));
    const bool came = _game.runUntil(watchedDone, seconds);
    _game.frameStep = usualStep;
    if (!came)
        fail("Waited in vain for " + what + ".");
}

void TablePlayer::hurry() {
    _game.frameStep = kHurriedStep;
    _waitingStep = kHurriedWaitingStep;
}

void TablePlayer::sitDown(bool baazi, int players) {
    // Each mode has two tiles, the table of two first.
    std::vector<Label*> tiles = Stage::findAll<Label>();
    std::erase_if(tiles, [baazi](const Label* label) { return label->getString() != (baazi ? "BAAZI" : "NORMAL"); });
    if (tiles.empty())
        fail("The lobby has no such tile.");
    _game.tap(players == 2 ? tiles.front() : tiles.back());
    waitUntil([this] { return layer() != nullptr; }, "the table");
}

bool TablePlayer::waitForTurn() {
    waitUntil([this] { return showsResult() || isMyTurn(); }, "my turn");
    return !showsResult();
}

void TablePlayer::bid(int value) {
    if (value == 0)
        return _game.tapPicture(UIImagePaths::REDEAL_BUTTON());
    const Cards hand = seen().hand;
    const auto card = std::ranges::find(hand, value, server::valueOf);
    if (card == hand.end())
        fail(fmt::format("No card to bid {} with.", value));
    _game.tap(pointOfCard(*card));
    _game.tapPicture(UIImagePaths::BID_BUTTON());
}

/// What `isHeld` is already picked, as the pile is that the last step ended on.
void TablePlayer::carry(Vec2 from, Vec2 to, Gesture gesture, bool isHeld) {
    // A drag picks up and puts down in one gesture, so whether the pile is already held matters
    // only for taps.
    if (gesture == Gesture::Drag)
        return _game.drag(from, to);
    if (!isHeld)
        _game.tap(from);
    _game.tap(to);
    // The next tap has to wait until the blocker is gone, or the table itself.
    waitUntil([this] { return !layer() || !layer()->getChildByTag(tableTag::kTouchBlocker); }, "a flight's end");
}

void TablePlayer::build(const Play& play, Gesture gesture) {
    bool isFirst = true;
    for (const server::Step& step : play.steps) {
        // The points are looked up anew for each step, because the one before may have moved or
        // merged piles.
        const Vec2 from = step.card != 0 ? pointOfCard(step.card) : pointOfPile(step.house);
        const Vec2 to = step.toHouse.empty() ? pointOfBareFloor() : pointOfPile(step.toHouse);
        // The exchange stands first so that isFirst is cleared whatever the step is. From the
        // second step on, a step without a card goes on with the pile just built, which is still
        // picked, and tapping it again would be one tap too many.
        carry(from, to, gesture, !std::exchange(isFirst, false) && step.card == 0);
    }
}

void TablePlayer::attempt(const Play& play, Gesture gesture) {
    build(play, gesture);
    // To take the pile, the result of the last step is carried to the earned pile, so the play
    // needs at least one step. After taps that pile is still held.
    if (play.earned)
        carry(pointOfPile(resultOf(play.steps.back())), pointOfEarnedPile(), gesture, true);
    else
        pressDone();
}

void TablePlayer::play(const Play& play, Gesture gesture) {
    // The server must count exactly one more move by the time attempt() returns: 8 after 7, not 7
    // or 9.
    const int movesBefore = table().movesPlayed;
    attempt(play, gesture);
    if (table().movesPlayed != movesBefore + 1)
        fail(fmt::format("The move with card {} in {} steps wasn't made.", play.steps.front().card, play.steps.size()));
}

void TablePlayer::pressDone() {
    _game.tapPicture(UIImagePaths::OK_BUTTON());
}

void TablePlayer::pressCancel() {
    _game.tapPicture(UIImagePaths::CANCEL());
}

// A step without a card joins two piles, and the swap changes which of them moves: pile B onto
// pile A becomes A onto B. The joined cards are the same, so later steps and resultOf() still find
// the pile.
Play TablePlayer::inTapOrder(Play play) {
    for (server::Step& step : play.steps)
        if (step.card == 0)
            std::swap(step.house, step.toHouse);
    return play;
}

void TablePlayer::takeTurn(Gesture gesture) {
    // Checked first, since the moves come from the server but their cards and piles are looked up
    // on screen.
    if (seen() != truth())
        fail("The screen differs from the server at the start of my turn.");
    ++_turnsTaken;
    if (table().phase == Phase::Bidding)
        return bid(_game.hooks().suggestBid(_game.me()));
    const std::vector<Play> legal = _game.hooks().legalMoves(_game.me());
    const Play chosen = choose ? choose(legal) : legal.at(0);
    play(gesture == Gesture::Taps ? inTapOrder(chosen) : chosen, gesture);
}

void TablePlayer::playToResult() {
    // The count runs on across rounds and is read before takeTurn() raises it: turn 0 is dragged,
    // turn 1 is tapped.
    while (waitForTurn())
        takeTurn(_turnsTaken % 2 == 0 ? Gesture::Drag : Gesture::Taps);
}

} // namespace test
