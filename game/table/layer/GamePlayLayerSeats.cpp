// Laying the table out, at once or flying in, and introducing the teams.
#include "table/layer/GamePlayLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"

using namespace engine;
using namespace tableServices;
using enum SeatPosition;

namespace {

// Builds the floor and the seats from the data behind `_twin`, either in place or flying in. Both
// ways go through createSeats, which drops the old seats, resets the turn's bookkeeping and fills
// `_seats` and `_mySeat`. The animated way lays everything out first, then shifts the pieces off
// their places and moves them back. It needs the floor before the seats, as animateSetGameObject
// uses `_floor`. Once the stagger has run, finishEntry marks the table idle, and with four players
// two team banners follow.
constexpr float kFloorEntrySeconds = 0.4f;
constexpr float kEntrySeconds = 0.2f;
constexpr float kSeatEntryStagger = 0.1f;
constexpr float kBannerSeconds = 3;

} // namespace

void GamePlayLayer::setBackground() {
    replaceChild(NineSlice::create(UIImagePaths::GAME_LAYER_BACKGROUND(), _visibleSize), tableZ::kBackground,
                 tableTag::kBackground)
        ->setPosition(_visibleSize.center());
}

Vec2 GamePlayLayer::floorPlace() const {
    return _visibleSize.at(0.5f, TableSprite::kCentreHeight) - Vec2(0, safeArea());
}

// `sideHeight` counts for Left and Right alone. Bottom sits at y 0, and Top is lowered by the safe
// area.
Vec2 GamePlayLayer::seatPlace(SeatPosition position, float sideHeight) const {
    if (position == Bottom)
        return _visibleSize.at(0.5f, 0);
    if (position == Top)
        return _visibleSize.at(0.5f, 1) - Vec2(0, safeArea());
    return {position == Left ? 0 : _visibleSize.width, sideHeight};
}

void GamePlayLayer::addFloor(bool animated) {
    // `_floor` already points at the new floor while it is restored and before it replaces the old
    // one.
    _floor = TableSprite::tableSpriteWithGame(_twin, this, animated);
    _floor->restoreTable();
    _floor->setBidValAndShow(_twin->bid);
    replaceChild(_floor, tableZ::kFloor, tableTag::kFloor)->setPosition(floorPlace());
}

void GamePlayLayer::setFloorTable() {
    addFloor(false);
}

// The seat is neither added to a parent nor entered in `_seats`; that is left to the caller, as
// the banner uses seats of its own. A player without info counts as seated.
PlayerHandSprite* GamePlayLayer::makeSeat(const Player& player, SeatPosition position, float sideHeight) {
    auto* seat =
        PlayerHandSprite::spriteWithHand(player.hand, _twin, player.getPlayerId(), this, position == Bottom, position,
                                         player.getPlayerImageUrl(), !player.info || player.info->seatTaken);
    seat->setAnchorPoint(anchor::kBottom);
    seat->setPosition(seatPlace(position, sideHeight));
    seat->showPlayerAvtarImage();
    return seat;
}

void GamePlayLayer::createSeats(float sideHeight) {
    schedulePump();
    // While this says MyTurn, onPlayerTurn puts the move buttons up itself, so it must not survive
    // from the old seats.
    _lastHandledState = VexloGameState::None;
    _twin->myMoveInfo.ClearMoveInfo();
    _twin->myMoveInfo.from = _twin->gameId;
    clearPlayerHandSpritesArray();

    int index = 0;
    for (const Player* player : _twin->allPlayers()) {
        // The order of allPlayers() decides the seat: the third player gets the position with
        // value 2 and the tag kFirstSeat + 2. Changing the order of SeatPosition would move the
        // players.
        const auto position = static_cast<SeatPosition>(index);
        PlayerHandSprite* seat = makeSeat(*player, position, sideHeight);
        addChild(seat, position == Bottom ? tableZ::kMySeat : tableZ::kOtherSeat, tableTag::kFirstSeat + index++);
        _seats[position] = seat;
        // Comes after makeSeat has built the avatar, because a fan of backs takes its radius from
        // the avatar's frame.
        seat->restoreHand(true);
        if (position == Bottom)
            _mySeat = seat;
    }
}

void GamePlayLayer::clearPlayerHandSpritesArray() {
    _mySeat = nullptr;
    // `_seats` is emptied before the first seat goes, so nothing that runs during the removal can
    // find a seat through it.
    for (const auto& [position, seat] : std::exchange(_seats, {}))
        seat->removeFromParent();
}

void GamePlayLayer::setGameObject(VexloGameUiData* twin) {
    _twin = twin;
    createSeats(floorPlace().y);
    createSortButton();
}

void GamePlayLayer::animateFloorAndPlayers() {
    addFloor(true);
    // Only the height is changed: the floor starts from the middle of the screen and glides to
    // floorPlace().
    _floor->setPositionY(_visibleSize.height / 2 - safeArea());
    moveToAnimation(_floor, floorPlace(), kFloorEntrySeconds, {});
    animateCreateSetting(kEntrySeconds);
    animateSetGameObject();
    sounds().playSwooEffect();
}

void GamePlayLayer::animateSetGameObject() {
    core().setGameStateOnGameData(VexloGameState::None);
    _twin->gameState = VexloGameState::None;
    createSeats(TableSprite::kCentreHeight * _visibleSize.height);

    float delay = 0;
    // All seats set off together, and each takes 0.1 seconds longer than the one before: 0.2, 0.3,
    // 0.4 and 0.5 for four. `delay` then ends at 0.4.
    for (const auto& [position, seat] : _seats) {
        flySeatIn(seat, kEntrySeconds + delay);
        delay += kSeatEntryStagger;
    }
    _floor->animateSetEarnDeckSprites();
    runAfter(delay, [this] { finishEntry(); });
}

// The seat must already stand at its final place, which is read here as the goal before the seat
// is shifted. At the sides it starts half a frame further out: with a frame 120 wide, Left starts
// at x -60.
void GamePlayLayer::flySeatIn(PlayerHandSprite* seat, float seconds) {
    const Vec2 place = seat->getPosition();
    const Size holder = seat->getHolder()->getBoundingBox().size;
    switch (seat->getSeatPosition()) {
    case Bottom: {
        Vec2 sortPlace;
        Node* sort = createSortButtonAndReturnPositionToMoveAnimation(sortPlace);
        moveToAnimation(sort, sortPlace, kEntrySeconds, {});
        // Low enough to hide the tray and the sort button above it: heights of 200 and 50 give y
        // -250.
        seat->setPositionY(-(seat->getHeight() + sort->getHeight()));
        break;
    }
    case Top:
        seat->setPositionY(_visibleSize.height + holder.height);
        break;
    case Left:
        seat->setPositionX(place.x - holder.width / 2);
        break;
    case Right:
        seat->setPositionX(place.x + holder.width / 2);
        break;
    }
    moveToAnimation(seat, place, seconds, {});
}

void GamePlayLayer::moveToAnimation(Node* node, Vec2 position, float seconds, Done done) {
    const Action move = act::moveTo(seconds, position);
    node->runAction(done ? act::sequence(move, std::move(done)) : move);
}

void GamePlayLayer::finishEntry() {
    // Set before animateWhichTeam, which takes it back until both banners have gone.
    _twin->animationIdle = true;
    createGameInfoButton();
    checkAndHideShareButton();
    if (_twin->getNoOfPlayers() == 4)
        animateWhichTeam();
}

void GamePlayLayer::animateWhichTeam() {
    _twin->animationIdle = false;
    // The second banner opens from the first one's callback, so the table is idle again after 2 ×
    // 3 seconds.
    showTeamBanner(true, [this] { showTeamBanner(false, [this] { _twin->animationIdle = true; }); });
}

void GamePlayLayer::showTeamBanner(bool myTeam, Done gone) {
    Node* banner = add(ColorLayer::create(kShade), {.z = tableZ::kOverlay});
    swallowAllTouches(banner);
    // `gone` runs before the banner removes itself, so the next one is up, swallowing touches,
    // before this one goes.
    banner->runAction(act::sequence(act::delay(kBannerSeconds), std::move(gone), act::removeSelf()));

    // My team's line runs up through its name; the other's runs across, under it.
    auto* name = myTeam ? Label::create("Your Team", font::kBold, 28, color::kBlue)
                        : Label::create("Opponent Team", font::kBold, 28, color::kRed);
    const Vec2 namePlace = floorPlace() + Vec2(0, myTeam ? 0 : 1.3f * name->getHeight());
    banner->add(NineSlice::create(myTeam ? "vexlo_opponent_blue_line.png" : "vexlo_opponent_red_line.png"),
                {.at = floorPlace()});
    banner->add(Sprite::create(myTeam ? "vexlo_opponent_blue_glow.png" : "vexlo_opponent_red_glow.png"),
                {.at = namePlace});
    banner->add(name, {.at = namePlace});

    // These seats are extra copies that belong to the banner and vanish with it. They get no
    // cards, as restoreHand isn't called.
    for (const SeatPosition position : myTeam ? std::array{Bottom, Top} : std::array{Left, Right})
        if (const Player* player = playerAtSeat(position))
            banner->add(makeSeat(*player, position, floorPlace().y - safeArea()))
                ->repeatSccaleUpScaleDownAnimationForever();
}
