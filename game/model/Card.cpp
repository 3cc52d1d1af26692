/*
 * Builds cards from a value and suit or from a base value, and fills in the other form through the
 * CardUtils conversions, because piles compare cards by base value.
 */
#include "model/Card.h"

#include "model/CardUtils.h"

Card::Card(CardValue value, CardSuit suit, const Deck* owner)
    : value(value), suit(suit), owner(owner), baseValue(ConvertCardInfoToIntValue(value, suit)) {}

Card::Card(int baseValue) {
    initWithBaseValue(baseValue);
}

Card Card::initCardWithValue(CardValue value, CardSuit suit, const Deck* owner) {
    return {value, suit, owner};
}

Card Card::cardWithValue(CardValue value, CardSuit suit, const Deck* owner) {
    return {value, suit, owner};
}

Card Card::hiddenBack() {
    // A back has no suit, so its base value is 0.
    Card back(kCardBack, CardSuit::None);
    back.hidden = true;
    return back;
}

void Card::initWithBaseValue(int newBaseValue) {
    baseValue = newBaseValue;
    // For example, 38 is 2 whole suits and 12 over: the queen of suit 3, hearts.
    ConvertCardBaseValueToInfo(baseValue, value, suit);
    owner = nullptr;
    flag = false;
}

void Card::initCardWithCard(const Card& other) {
    *this = other;
    // Worked out anew, so a number outside the deck isn't carried over: a card built from 60 keeps
    // 60, but its copy made here gets 0.
    baseValue = ConvertCardInfoToIntValue(value, suit);
    flag = false;
}
