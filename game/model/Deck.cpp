/*
 * Keeps piles in which the base value is a card's identity. Cards come in as copies and are
 * stamped with the pile as their owner. Hidden cards skip the identity test, so a hand can hold
 * many backs although they share one base value.
 */
#include "model/Deck.h"

#include <algorithm>

void Deck::AddCard(Card card) {
    // The card already held stays as it is, with its place and its flags.
    if (DoesCardExists(card))
        return;
    card.setOwner(this);
    cards.push_back(card);
}

void Deck::InsertCard(Card card, int index) {
    // Removed before the index is checked, so the index counts the pile without the card: moving A
    // to 2 in A B C leaves B C, and A is appended.
    if (!card.hidden)
        RemoveCard(card);
    card.setOwner(this);
    const bool inside = index >= 0 && index < std::ssize(cards);
    cards.insert(inside ? cards.begin() + index : cards.end(), card);
}

bool Deck::RemoveCard(const Card& card) {
    // In an empty pile begin() equals end(), so the test below covers hidden cards too.
    const auto held = card.hidden ? cards.begin() : std::ranges::find(cards, card.baseValue, &Card::baseValue);
    if (held == cards.end())
        return false;
    cards.erase(held);
    return true;
}

void Deck::RemoveCardAtIndex(int index) {
    if (index >= 0 && index < std::ssize(cards))
        cards.erase(cards.begin() + index);
}

bool Deck::DoesCardExists(const Card& card) const {
    return !card.hidden && ContainsCardForBase(card.baseValue);
}

int Deck::indexOfCard(const Card& card) const {
    const Card* held = card.hidden ? nullptr : GetCardForBase(card.baseValue);
    // The pointer leads into the vector's own storage, so the distance from its start is the
    // index.
    return held ? static_cast<int>(held - cards.data()) : 0;
}

const Card* Deck::GetCardForBase(int baseValue) const {
    const auto held = std::ranges::find(cards, baseValue, &Card::baseValue);
    return held == cards.end() ? nullptr : &*held;
}

// The base is copied first, so the size read here is already that of the copied cards.
Hand::Hand(const Hand* other) : Deck(*other), totalCards(static_cast<int>(cards.size())) {}

void Hand::addHiddenBacks(int count) {
    // A count of zero or less adds nothing, and 60 adds 52.
    for (int i = 0; i < std::min(count, kCardsPerDeck); ++i)
        AddCard(Card::hiddenBack());
}

bool Hand::containsCardWithValue(CardValue value) const {
    return std::ranges::find(cards, value, &Card::value) != cards.end();
}

const Card* Hand::getCardAtIndex(int index) const {
    return index >= 0 && index < std::ssize(cards) ? &cards[index] : nullptr;
}
