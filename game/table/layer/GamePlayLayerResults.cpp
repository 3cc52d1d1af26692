// The ends of things: a cleared floor, a deal, a round, and a game that the opponent gives up.
#include "table/layer/GamePlayLayer.h"

#include "base/Text.h"
#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/HouseSprite.h"

#include <fmt/format.h>

using namespace engine;
using namespace tableServices;

namespace {

// Five frames of 0.2 seconds make one sweep a second.
constexpr int kBroomFrames = 5;
constexpr float kBroomFrameSeconds = 0.2f;
/// At a table of two, a player who has had more cards than this is in the deal's second half.
constexpr int kCardsBeforeLastHand = 18;
constexpr int kFloorCards = 4;

// One tag for the announcements and the particles, which lets them be found as a group.
constexpr Placement kTemporary{.z = tableTag::kTemporary, .tag = tableTag::kTemporary};

// Width is the box's share of the layer, but height is where its centre goes; the box is 0.2 of
// the layer high in each case.
Label* addAnnouncement(Node& layer, const std::string& text, float width, float height) {
    const Size box = layer.getContentSize().scaled(width, 0.2f);
    const TextStyle style{.font = font::kRegular,
                          .size = 22,
                          .width = box.width,
                          .height = box.height,
                          .align = Align::Center,
                          .valign = VAlign::Center};
    Label* label = layer.add(Label::create(text, style), kTemporary);
    label->setPosition(layer.pointAt(0.5f, height));
    return label;
}

// The place is given in shares of the layer, so it suits any screen size. Without an emitter
// nothing is placed.
void addParticles(Node& layer, const char* picture, int count, float size, Vec2 place) {
    const ParticleSettings settings{
        .count = count, .startSize = size, .startSizeVariance = 5, .positionVariance = {50, 50}};
    if (Node* emitter = layer.add(ParticleEmitter::create(picture, settings), kTemporary))
        emitter->setPosition(layer.pointAt(place.x, place.y));
}

} // namespace

// Shows the sweeping broom unless my hand is empty at the deal's end. At a table of two, an empty
// hand with a total of 18 is just the first half and still gets the broom; with 19 or more it does
// not.
void GamePlayLayer::showVexloAnimation() {
    // The deal's last move is no zirn.
    if (_mySeat && _mySeat->hand.cards.empty()) {
        const bool isTableOfTwo = core().getGamePlayLayer() && _twin->getMaxPlayers() == 2;
        if (!isTableOfTwo || _mySeat->hand.getTotalCards() > kCardsBeforeLastHand)
            return;
    }
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kBroomFrames; ++frame)
        frames.push_back(UIImagePaths::ANIM_BROOM_FOR_INDEX(frame));
    Node* broom = replaceChild(Sprite::create(frames.front()), tableZ::kBroom, tableTag::kBroom);
    broom->setPosition(_visibleSize.at(0.5f, 0.48f));
    broom->runAction(act::forever(act::animate(frames, kBroomFrameSeconds)));
}

// The broom loops forever, so it stays on the table until this is called.
void GamePlayLayer::hideAnimation() {
    removeChildByTag(tableTag::kBroom);
}

// One player of my team is enough to mark the whole entry as ours. An entry without players counts
// as the other team's.
void GamePlayLayer::updateTeamPoints(const std::vector<ResultTeamInfo>& teams) {
    const auto isOfMyTeam = [this](const ResultPlayerInfo& player) { return _twin->isMyTeam(player.playerid); };
    for (const ResultTeamInfo& team : teams) {
        if (std::ranges::any_of(team.players, isOfMyTeam))
            _twin->setMyEarnedPoints(team.roundpoints);
        else
            _twin->setOtherEarnedPoints(team.roundpoints);
    }
}

// Empties the model and the table, then shows the result last, so that it does not come up over
// the old round's cards. It runs from the delayed action that onGameResult starts.
void GamePlayLayer::handOverToResult(const VexloGameResultStruct& result) {
    resetEarnedPoints();
    clearAllForRedeal();
    clearAllForNewRound();
    // A player's leaving can end the game in the middle of my move.
    _twin->myMoveInfo.ClearMoveInfo();
    _twin->validMoveInfo.clear();
    _twin->restorationHouses.clear();

    _floor->setBidValAndShow(TableSprite::kHideBid);
    createBaaziResultButton();
    _floor->clearDeckForAll();
    hideMoveButtons();
    removeTemporaryObjectsFormScene();
    core().createAndShowResult(result);
}

// Sets the model's points first, then refreshes both labels.
void GamePlayLayer::resetEarnedPoints() {
    _twin->setMyEarnedPoints("0");
    _twin->setOtherEarnedPoints("0");
    _floor->updateMyEarnedPointsLabel();
    _floor->updateOtherEarnedPointsLabel();
}

// Empties the hands in the model and at the seats, with their sprites and timers. The floor is
// left alone; clearAllForNewRound clears that.
void GamePlayLayer::clearAllForRedeal() {
    for (Player* player : _twin->allPlayers())
        player->hand.ClearAllCards();
    for (const auto& [position, seat] : _seats) {
        seat->ClearAllSprites();
        seat->removePlayerTurnProgressTimer();
        seat->hand.ClearAllCards();
    }
    hideTableStateNotification();
}

// The model's table and the floor's sprites are cleared together, so neither keeps houses that the
// other has lost.
void GamePlayLayer::clearAllForNewRound() {
    _twin->table.ClearTable();
    _floor->ClearAllSprites();
}

// These backs are sprites alone and are not added to the model's table, so they do not count as
// houses there.
void GamePlayLayer::addFourBackCardsToFloorAndRedraw() {
    for (int count = 0; count < kFloorCards; ++count) {
        HouseSprite* pile = HouseSprite::spriteWithHouse(House::looseCard(Card(kCardBack, CardSuit::None)));
        pile->restoreHouse();
        _floor->HouseSpriteAdded(pile);
    }
    _floor->redraw();
}

// Shows the win after the opponent gives up. The guests' pictures go first because their ids are
// read from the seats, and the messages are added after the reset and the stopped actions, so
// those cannot take them away.
void GamePlayLayer::showForfeit() {
    deleteGuestAvtarFile();
    reset();
    unscheduleAll();
    stopAllActions();
    otherPlayerQuitTheGame();
    showGameResultAnimation(GameResultType::Win);
    playGameResultSound(GameResultType::Win);
    showPlayAgainButton();
}

void GamePlayLayer::otherPlayerQuitTheGame() {
    const long long won = base::numberOrZero(_twin->spareTexts[0]);
    // Text that is not a number counts as zero. With 3 won and 2 lost, the message says 3 games
    // out of 5.
    const long long lost = base::numberOrZero(_twin->spareTexts[1]);
    addAnnouncement(*this, "Other player has forefeited. You win.", 0.9f, 0.6f);
    addAnnouncement(*this, fmt::format("You have won {} games out of {} against this opponent.", won, won + lost), 0.9f,
                    0.1f);
}

// A result that is neither a win nor a loss draws nothing, though playGameResultSound would still
// play the winning sound for it.
void GamePlayLayer::showGameResultAnimation(GameResultType type) {
    if (type == GameResultType::Lose) {
        addParticles(*this, "Sad.png", 30, 35, {0.55, 0.45});
    } else if (type == GameResultType::Win) {
        addParticles(*this, "Spade.png", 20, 25, {0.35, 0.45});
        addParticles(*this, "Laughing.png", 20, 35, {0.65, 0.55});
    }
}

void GamePlayLayer::playGameResultSound(GameResultType type) {
    audio().playEffect(type == GameResultType::Lose ? "LoseGameSound.wav" : "WinGameSound.wav");
}

// Kept under its own tag, apart from the temporary objects, so it needs its own removal in
// hidePlayAgainButton.
void GamePlayLayer::showPlayAgainButton() {
    addMenuButton(UIImagePaths::PLAY_AGAIN(), UIImagePaths::PLAY_AGAIN_PRESSED(), tableTag::kPlayAgainButton,
                  _visibleSize.at(0.8f, 0.05f), [this] { playAgainButtonTapped(); });
}

void GamePlayLayer::hidePlayAgainButton() {
    removeChildByTag(tableTag::kPlayAgainButton);
}

// The old announcements must go first: showWaitingForOtherPlayerToAcceptDialog does nothing while
// a temporary object is on the layer.
void GamePlayLayer::playAgainButtonTapped() {
    removeTemporaryObjectsFormScene();
    hidePlayAgainButton();
    showWaitingForOtherPlayerToAcceptDialog();
    core().PlayGameAgain(_twin->gameId, _twin->isBaazi);
}

// The check keeps a second call from stacking another label, and it also gives way to any other
// temporary object.
void GamePlayLayer::showWaitingForOtherPlayerToAcceptDialog() {
    if (getChildByTag(tableTag::kTemporary))
        return;
    Label* label = addAnnouncement(*this, "Waiting for other player to accept...", 0.8f, 0.6f);
    label->setColor(color::kYellow);
    // Blinks once a second until the label is removed.
    label->runAction(act::forever(act::blink(1, 1)));
}
