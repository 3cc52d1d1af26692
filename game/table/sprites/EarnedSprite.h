// A team's box of captured cards. One card back stands for all of them.
#pragma once

#include "model/Deck.h"
#include "table/sprites/TouchSprite.h"

class EarnedSprite : public TouchSprite {
public:
    static EarnedSprite* spriteWithEarnedDeck(const EarnedDeck& deck, bool mine);
    bool initWithEarnedDeck(const EarnedDeck& source, bool mine);

    void restoreDeck();
    void addHouseInEarnedDeck(const HouseSprite* pile);
    void clearDeckForAll();
    void redraw();
    /// The hint on my team's box.
    void showDropText();
    void hideDropText();

    /// The points of the cards that have a sprite here.
    int getValue() const;
    void showValue();
    void showDeckValueToUser() const;

    /// The sprite's own copy.
    EarnedDeck deck;

private:
    void addPlaceholder();

    bool _mine = false;
};
