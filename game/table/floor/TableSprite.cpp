// The floor's layout, and the flights that its other sources share.
#include "table/floor/TableSprite.h"

#include "table/TableServices.h"
#include "table/floor/FloorGrid.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/EarnedSprite.h"
#include "table/sprites/HouseSprite.h"

using namespace engine;
using namespace tableServices;

TableSprite* TableSprite::tableSpriteWithGame(VexloGameUiData* twin, GamePlayLayer* layer, bool animated) {
    auto* sprite = make<TableSprite>();
    return sprite->initTableWithGame(twin, layer, animated) ? sprite : nullptr;
}

bool TableSprite::initTableWithGame(VexloGameUiData* twin, GamePlayLayer* layer, bool animated) {
    _twin = twin;
    _layer = layer;
    floor = Table(&twin->table);
    initWithFile(UIImagePaths::FLOOR_TABLE());
    setContentSize(getContentSizeForTable());
    if (Sprite* logo = add(Sprite::create("vexlo_table_logo.png")))
        logo->setPosition({getWidth() / 2, 1.6f * logo->getHeight()});
    if (!animated)
        setEarnDeckSprites();
    createBidValLabel();
    return true;
}

// What is left of the screen's height after my hand, some margins and the safe area at both ends.
// On a screen of 400 by 800 the margins are 24 + 32 = 56. TablePictures stretches the floor's
// picture to this size ahead of the table, so both follow a change made here.
Size TableSprite::getContentSizeForTable() {
    const Size screen = visibleSize();
    const float kept = PlayerHandSprite::handHeight() + 0.06f * screen.width + 0.04f * screen.height;
    return {screen.width, screen.height - kept - 2 * safeArea()};
}

void TableSprite::restoreTable() {
    ClearAllSprites();
    for (const auto& house : floor.houses) {
        // A house that already has its sprite gets no second one.
        if (HouseSpriteForHouse(*house))
            continue;
        HouseSprite* pile = HouseSprite::spriteWithHouse(*house);
        HouseSpriteAdded(pile);
        pile->restoreHouse();
    }
    redraw();
}

void TableSprite::redraw() {
    const int count = static_cast<int>(_houseSprites.size());
    const Size box = getBoundingBox().size;
    // The newest pile comes first, nearest to my hand.
    auto next = _houseSprites.rbegin();
    // There are exactly as many places as piles, which keeps `next` from running past the oldest
    // pile.
    for (const Vec2 place : floorGrid::placesFor(count, _twin->getNoOfPlayers())) {
        HouseSprite* pile = *next++;
        pile->setPosition(box.at(place.x, place.y));
        pile->setScale(floorGrid::scaleFor(count));
        // A pile that is still moving keeps its z, so that a lifted one doesn't sink below the
        // others in mid-flight.
        if (pile->getNumberOfRunningActions() == 0)
            pile->setLocalZOrder(kRestingZ);
        pile->redraw();
    }
    savePreviousHouseSpriteScale();
}

void TableSprite::savePreviousHouseSpriteScale() {
    // redraw() gives all piles the same scale, so the first stands for them all. An empty floor
    // leaves the last value as it was.
    if (!_houseSprites.empty())
        _restingScale = _houseSprites.front()->getScale();
}

std::vector<int> TableSprite::getColForRowsToDraw() const {
    return floorGrid::rowsFor(static_cast<int>(_houseSprites.size()));
}

HouseSprite* TableSprite::getHouseSpriteOnSelectedLocation(Vec2 point) const {
    return pileAt(toLocal(point), nullptr);
}

HouseSprite* TableSprite::pileAt(Vec2 floorPoint, const HouseSprite* except) const {
    // Expects a point in the floor's own space, as the piles' boxes are. Where piles overlap, the
    // older one is found, since the newest is at the end of the list.
    const auto found = std::ranges::find_if(_houseSprites, [&](const HouseSprite* pile) {
        return pile != except && pile->getBoundingBox().contains(floorPoint);
    });
    return found == _houseSprites.end() ? nullptr : *found;
}

bool TableSprite::isOnEarnedPile(Vec2 point, bool mine) const {
    const EarnedSprite* pile = earnedPile(mine);
    // Until the earned pile has reached the floor there is nothing to hit, and the answer is
    // false.
    return pile && pile->getBoundingBox().contains(toLocal(point));
}

bool TableSprite::checkIfCardDroppedOnEarnedDeck(Vec2 point) const {
    return isOnEarnedPile(point, true) || isOnEarnedPile(point, false);
}

void TableSprite::fly(Node* node, Vec2 to, float seconds, std::function<void()> landed, int tag) {
    // Only piles are lifted, while a card keeps its z. redraw() puts a pile back to the resting z
    // once it has no action running.
    if (dynamic_cast<HouseSprite*>(node))
        node->setLocalZOrder(kLiftedZ);
    node->runAction(act::sequence(act::moveTo(seconds, to), std::move(landed)), tag);
}

void TableSprite::flyAfterTap(Node* node, Vec2 to, std::function<void()> landed) {
    // Each call here needs its counterpart in endTapFlight(), or touches and table events would
    // stay blocked.
    _layer->addTransparentLayer();
    _twin->animationIdle = false;
    fly(node, to, kFlightSeconds, [this, landed = std::move(landed)] {
        // The block ends before `landed` runs. If `landed` starts another flight after a tap, that
        // flight's own block then stays in force instead of being lifted at once.
        endTapFlight();
        landed();
    });
}

void TableSprite::endTapFlight() {
    _layer->removeTransparentLayer();
    _twin->animationIdle = true;
}
