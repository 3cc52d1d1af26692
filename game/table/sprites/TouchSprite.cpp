/*
 * Keeps the lists of card and pile sprites in step with the children in the scene. Adding refuses
 * null and duplicates, then puts the sprite into both list and scene; removing takes it off the
 * list and hands it to discard(). The lists' order matters, because piles and earned boxes lay out
 * their cards by it. Cards are found by what they show and not by pointer, so a newly made card
 * will find its sprite.
 */
#include "table/sprites/TouchSprite.h"

#include "table/sprites/CardSprite.h"
#include "table/sprites/HouseSprite.h"

#include <algorithm>
#include <utility>

using namespace engine;

TouchSprite* TouchSprite::spriteWithFile(std::string_view file) {
    auto* sprite = make<TouchSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

TouchSprite* TouchSprite::spriteWithSpriteFrame(TexturePtr frame) {
    auto* sprite = make<TouchSprite>();
    sprite->setSliced(false);
    return sprite->setTexture(std::move(frame)) ? sprite : nullptr;
}

void TouchSprite::CardSpriteAdded(CardSprite* sprite) {
    // A different sprite of a card already here is refused as well, and the caller isn't told.
    if (!sprite || isCardSpriteExists(sprite))
        return;
    _cardSprites.push_back(sprite);
    addChild(sprite);
}

void TouchSprite::HouseSpriteAdded(HouseSprite* sprite) {
    // Compared by pointer alone, so two pile sprites with the same cards can both be added.
    if (!sprite || std::ranges::count(_houseSprites, sprite) > 0)
        return;
    _houseSprites.push_back(sprite);
    addChild(sprite);
}

void TouchSprite::CardSpriteRemoved(CardSprite* sprite) {
    // A sprite that isn't in the list is left untouched, and so is null, since null is never
    // added.
    if (std::erase(_cardSprites, sprite) > 0)
        discard(sprite);
}

void TouchSprite::HouseSpriteRemoved(HouseSprite* sprite) {
    if (std::erase(_houseSprites, sprite) > 0)
        discard(sprite);
}

void TouchSprite::ClearAllSprites() {
    // The list is emptied before the first sprite is discarded, so code run by discard() finds no
    // leftovers and can't change the list being walked.
    for (CardSprite* sprite : std::exchange(_cardSprites, {}))
        discard(sprite);
    for (HouseSprite* sprite : std::exchange(_houseSprites, {}))
        discard(sprite);
}

void TouchSprite::discard(Node* sprite) {
    // Told before the sprite is detached, while it still has its parent.
    forgetSprite(sprite);
    sprite->removeFromParent();
}

bool TouchSprite::isCardSpriteExists(const Node* sprite) const {
    const auto* card = dynamic_cast<const CardSprite*>(sprite);
    return card && (std::ranges::count(_cardSprites, card) > 0 || CardSpriteForCard(card->card()));
}

CardSprite* TouchSprite::CardSpriteForCard(const Card& card) const {
    // Hidden cards match nothing, not even each other, so several backs can lie side by side.
    if (card.hidden)
        return nullptr;
    const auto found = std::ranges::find_if(_cardSprites, [&](const CardSprite* sprite) {
        return !sprite->card().hidden && sprite->card().baseValue == card.baseValue;
    });
    return found == _cardSprites.end() ? nullptr : *found;
}

HouseSprite* TouchSprite::HouseSpriteForHouse(const House& house) const {
    const auto found = std::ranges::find_if(_houseSprites, [&](const HouseSprite* sprite) {
        const auto isInPile = [sprite](const Card& card) { return sprite->house.DoesCardExists(card); };
        // The equal count rules out a house that is just part of a pile: one card would otherwise
        // match a pile of two holding it. An empty house matches the first empty pile.
        return sprite->house.cards.size() == house.cards.size() && std::ranges::all_of(house.cards, isInPile);
    });
    return found == _houseSprites.end() ? nullptr : *found;
}

int TouchSprite::getIndexForCardSprite(const Card& card) const {
    return card.hidden || _cardSprites.empty() ? -1 : 0;
}
