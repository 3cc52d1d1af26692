// Piles of cards: the plain pile, a hand and the captured cards.
#pragma once

#include "model/Card.h"

#include <vector>

/// Holds copies, and at most one of each base value; hidden cards are never duplicates.
class Deck {
public:
    void AddCard(Card card);
    /// A card that is already held moves. An index outside the pile appends.
    void InsertCard(Card card, int index);
    /// A hidden card stands for any card, and takes the first.
    bool RemoveCard(const Card& card);
    void RemoveCardAtIndex(int index);
    void ClearAllCards() { cards.clear(); }

    bool DoesCardExists(const Card& card) const;
    /// Also 0 for a hidden card and for one that isn't held.
    int indexOfCard(const Card& card) const;
    bool ContainsCardForBase(int baseValue) const { return GetCardForBase(baseValue) != nullptr; }
    /// Valid until the pile changes.
    const Card* GetCardForBase(int baseValue) const;
    std::vector<Card> getCards() const { return cards; }

    std::vector<Card> cards;
};

class Hand : public Deck {
public:
    Hand() = default;
    /// Counts the cards anew, whatever the other's counter says.
    explicit Hand(const Hand* other);

    /// For a hand that the local player can't see. Never more than a deck's worth, whatever the server says.
    void addHiddenBacks(int count);
    bool containsCardWithValue(CardValue value) const;
    /// Null outside the hand. Valid until the hand changes.
    const Card* getCardAtIndex(int index) const;

    int getTotalCards() const { return totalCards; }
    /// Adds to the counter; it doesn't set it.
    void setTotalHandCards(int dealt) { totalCards += dealt; }

    int totalCards = 0; ///< Kept by the table screen.
};

class EarnedDeck : public Deck {};
