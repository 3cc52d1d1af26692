// One pile of the floor: its cards, and a badge of its value.
#pragma once

#include "model/House.h"
#include "table/sprites/TouchSprite.h"

class HouseSprite : public TouchSprite {
public:
    /// Shows no cards until restoreHouse(), or until they are added.
    static HouseSprite* spriteWithHouse(const House& house);
    bool initWithHouse(const House& source);

    /// Gives every card of the house a sprite, and redraws.
    void restoreHouse();
    void redraw();
    void showValue();
    /// Takes copies of the other's cards. Doesn't redraw.
    void MergeHouseSprite(const HouseSprite* other);

    void scaleCardsDownAnimated(bool animated, float scale);
    void scaleCardsUpAnimated(bool animated, float scale) { scaleCardsDownAnimated(animated, scale); }
    void moveHouseToPosition(engine::Vec2 position, float seconds);
    /// A pile that is picked up fans its cards open.
    void housePickedOnClick();
    void houseReleased();
    /// For debugging.
    void showHouseValueToUser();

    /// The sprite's own copy, with the owners. It is what the house rules read and change.
    House house;

private:
    void placeResting(CardSprite* card, int index) const;
    void placeFanned(CardSprite* card, int index) const;

    bool _picked = false;
};
