// A pile of the rules demo: a fan of cards, with their sum on a badge.
#pragma once

#include "engine/scene/Sprite.h"

class CardSprite;

class HelpHouseSprite : public engine::NineSlice {
public:
    /// Empty, and of a card's size.
    static HelpHouseSprite* spriteWithHouse();
    bool initWithFile();

    void addCard(CardSprite* card);
    const std::vector<CardSprite*>& cards() const { return _cards; }
    void redraw();
    void showValue();

private:
    std::vector<CardSprite*> _cards;
};
