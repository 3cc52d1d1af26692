// One playing card.
#pragma once

class Deck;

/// 2 to 10 are the number cards. Also the value of a house. Converts to int, since the rules are all sums.
enum CardValue : int {
    kNoCardValue = 0, ///< Shown as the joker.
    kAce = 1,
    kJack = 11,
    kQueen = 12,
    kKing = 13,
    kCardBack = 14,
};

enum class CardSuit : int { None = 0, Club = 1, Diamond = 2, Heart = 3, Spade = 4 };

inline constexpr int kCardsPerSuit = 13;
inline constexpr int kCardsPerDeck = 52;

/// Ace to king: neither "no card" nor a back, nor what a damaged message may carry.
constexpr bool isFaceValue(int value) {
    return value >= kAce && value <= kKing;
}

class Card {
public:
    Card(CardValue value, CardSuit suit, const Deck* owner = nullptr);
    /// Keeps `baseValue` as given, even outside 1 to 52.
    explicit Card(int baseValue);

    static Card initCardWithValue(CardValue value, CardSuit suit, const Deck* owner = nullptr);
    static Card cardWithValue(CardValue value, CardSuit suit, const Deck* owner = nullptr);
    /// Stands for one card of a hand that the local player can't see.
    static Card hiddenBack();

    /// Becomes another card, but stays as hidden and as turned as it was.
    void initWithBaseValue(int newBaseValue);
    void initCardWithCard(const Card& other);

    void setOwner(const Deck* deck) { owner = deck; }
    void setTurnedBack(bool turned) { turnedBack = turned; }

    bool isEqualTo(const Card& other) const { return value == other.value && suit == other.suit; }

    CardValue value = kNoCardValue;
    CardSuit suit = CardSuit::None;
    bool turnedBack = false;
    /// A hidden card has no identity: piles never take it for a duplicate.
    bool hidden = false;
    /// The pile that the card was last added to. Copies keep it and may outlive it: compare it, never follow it.
    const Deck* owner = nullptr;
    /// Clubs 1 to 13, diamonds 14 to 26, hearts 27 to 39, spades 40 to 52; 0 for anything else.
    int baseValue = 0;
    /// An earned pile shows such a card askew.
    bool flag = false;
};
