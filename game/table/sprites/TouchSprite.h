// The base of the seats, the floor and the piles: a stretchable picture that knows the cards and piles laid on it.
#pragma once

#include "engine/scene/Sprite.h"

class Card;
class CardSprite;
class House;
class HouseSprite;

/// A registered sprite is a child. Take it out of one registry before adding it to another.
class TouchSprite : public engine::NineSlice {
public:
    /// Both are null when the picture is missing.
    static TouchSprite* spriteWithFile(std::string_view file);
    static TouchSprite* spriteWithSpriteFrame(engine::TexturePtr frame);
    bool initWithFile(std::string_view file) { return setPicture(file); }

    /// In the order of their adding.
    const std::vector<CardSprite*>& cardSprites() const { return _cardSprites; }
    const std::vector<HouseSprite*>& houseSprites() const { return _houseSprites; }

    /// Does nothing when that card is already shown here.
    void CardSpriteAdded(CardSprite* sprite);
    void HouseSpriteAdded(HouseSprite* sprite);
    void CardSpriteRemoved(CardSprite* sprite);
    void HouseSpriteRemoved(HouseSprite* sprite);
    void ClearAllSprites();

    // A hidden card has no identity, and is never found by its value.
    bool isCardSpriteExists(const engine::Node* sprite) const;
    CardSprite* CardSpriteForCard(const Card& card) const;
    /// The first pile of exactly those cards, or null.
    HouseSprite* HouseSpriteForHouse(const House& house) const;
    /// 0 whenever the card could be here, otherwise -1.
    int getIndexForCardSprite(const Card& card) const;

protected:
    /// The sprite has left a registry: whoever points at it has to let go.
    virtual void forgetSprite(const engine::Node* /*sprite*/) {}

    std::vector<CardSprite*> _cardSprites;
    std::vector<HouseSprite*> _houseSprites;

private:
    void discard(engine::Node* sprite);
};
