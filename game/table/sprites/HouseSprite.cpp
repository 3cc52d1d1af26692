/*
 * Draws one pile of the floor as a fan of cards with a badge on top. The pile's cards live in the
 * house copy, and restoreHouse() makes the sprites for them. redraw() then lays out the sprites in
 * list order, closed or open depending on whether the pile is picked, and renews the badge. Code
 * that adds or merges cards has to call redraw() afterwards, or the new sprites stay without a
 * place in the fan.
 */
#include "table/sprites/HouseSprite.h"

#include "engine/Engine.h"
#include "table/UIImagePaths.h"
#include "table/sprites/CardSprite.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kBadgeTag = 101;
constexpr int kDebugLabelTag = 102;
constexpr int kBadgeAboveCards = 10;
constexpr float kBadgeScale = 1.5f;
constexpr float kCardScale = 1.05f;
constexpr float kFanDegrees = 17;
constexpr float kScalingSeconds = 0.2f;

} // namespace

HouseSprite* HouseSprite::spriteWithHouse(const House& house) {
    auto* sprite = make<HouseSprite>();
    return sprite->initWithHouse(house) ? sprite : nullptr;
}

bool HouseSprite::initWithHouse(const House& source) {
    house = source;
    // The size comes from a card's back, so an empty pile has one too. The cards and the badge are
    // placed by fractions of it.
    setContentSize(CardSprite::cardSize());
    return true;
}

void HouseSprite::restoreHouse() {
    for (const Card& card : house.cards)
        if (!CardSpriteForCard(card))
            CardSpriteAdded(CardSprite::spriteWithCard(card));
    redraw();
}

void HouseSprite::redraw() {
    int index = 0;
    for (CardSprite* card : _cardSprites) {
        card->setTag(index);
        card->setLocalZOrder(index);
        card->setAnchorPoint(anchor::kBottom);
        card->setScale(kCardScale);
        if (_picked)
            placeFanned(card, index);
        else
            placeResting(card, index);
        ++index;
    }
    showValue();
}

void HouseSprite::placeResting(CardSprite* card, int index) const {
    card->setPosition(getBoundingBox().size.at(0.5f, 0.1f) + Vec2(index + 2, 0));

    // Only the top three show: leaning left, upright and leaning right.
    const int count = static_cast<int>(_cardSprites.size());
    // With five cards, index 3 is upright, 4 leans right, and 0 to 2 share the same lean to the
    // left. With two, index 1 is upright and 0 leans left; a single card is upright.
    const int upright = count < 3 ? count - 1 : count - 2;
    card->setRotation(kFanDegrees * static_cast<float>(std::clamp(index - upright, -1, 1)));
}

void HouseSprite::placeFanned(CardSprite* card, int index) const {
    const int count = static_cast<int>(_cardSprites.size());
    // Spreads the cards evenly about the middle, 17 degrees apart: four cards get -25.5, -8.5, 8.5
    // and 25.5. Doubling the index first keeps the halves in whole numbers, so the middle card of
    // an odd count gets exactly 0, which the next lines test for.
    const float degrees = kFanDegrees * static_cast<float>(2 * index - (count - 1)) / 2;
    card->setRotation(degrees);
    card->setPosition(getBoundingBox().size.at(0.5f, 0.06f) + Vec2(degrees == 0 ? 0 : 2 * index - count, 0));
}

void HouseSprite::showValue() {
    // A pile without a value returns before the removal, so a badge already there is left as it
    // is. A value that isn't a face value does lose its badge.
    if (house.value == kNoCardValue)
        return;
    removeChildByTag(kBadgeTag);
    if (!isFaceValue(house.value))
        return;
    add(Sprite::create(UIImagePaths::HOUSE_VAL_IMAGE_FOR_VALUE(house.value)),
        {.at = getBoundingBox().size.at(0.5f, 0.15f),
         .scale = kBadgeScale,
         .z = static_cast<int>(house.cards.size()) + kBadgeAboveCards,
         .tag = kBadgeTag});
}

void HouseSprite::MergeHouseSprite(const HouseSprite* other) {
    // Walks over a copy of the list, so that adding sprites can't upset the loop even if a pile is
    // merged with itself. The other pile keeps its own sprites.
    for (const CardSprite* card : std::vector(other->cardSprites())) {
        house.AddCard(card->card());
        CardSpriteAdded(CardSprite::spriteWithCard(card->card()));
    }
}

void HouseSprite::scaleCardsDownAnimated(bool animated, float scale) {
    if (animated)
        runAction(act::scaleTo(kScalingSeconds, scale));
    else
        setScale(scale);
}

void HouseSprite::moveHouseToPosition(Vec2 position, float seconds) {
    runAction(act::moveTo(seconds, position));
}

void HouseSprite::housePickedOnClick() {
    _picked = true;
    redraw();
}

void HouseSprite::houseReleased() {
    _picked = false;
    redraw();
}

void HouseSprite::showHouseValueToUser() {
    constexpr float kFadeSeconds = 2;
    if (house.value == kNoCardValue)
        return;
    // Calling again replaces the label that is still fading, so the texts don't overlap.
    removeChildByTag(kDebugLabelTag);
    const std::string text = fmt::format("House value : {}\nHouseState : {}", static_cast<int>(house.value),
                                         House::getStateAsString(house.state));
    const TextStyle style{
        .font = "Helvetica", .size = 18, .color = color::kRed, .width = 110, .height = 60, .shrinkToFit = true};
    add(Label::create(text, style), {.at = {getBoxWidth() / 2, 0}, .z = kDebugLabelTag, .tag = kDebugLabelTag})
        ->runAction(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
}
