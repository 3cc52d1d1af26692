/*
 * Builds decks and picks the first bidder, using up what was queued for either before it falls
 * back on the seeded generator.
 */
#include "server/table/Shuffler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace server {

Cards Shuffler::shuffledDeck() {
    Cards deck;
    if (!_stacked.empty()) {
        deck = std::move(_stacked.front());
        _stacked.pop_front();
    }
    const auto stacked = std::ssize(deck);
    for (int card = 1; card <= kCardsPerDeck; ++card)
        if (std::ranges::count(deck, card) == 0)
            deck.push_back(card);
    // Only the cards that the loop added are shuffled, so a stacked top keeps its order.
    std::shuffle(deck.begin() + stacked, deck.end(), _random);
    return deck;
}

int Shuffler::firstBidder(int seatCount) {
    // A chosen seat counts once and is clamped: 5 at a table of 2 becomes 2. The draw is made even
    // when its result isn't used.
    return std::clamp(std::exchange(_nextBidder, {}).value_or(between(1, seatCount)), 1, seatCount);
}

void Shuffler::stack(Cards top) {
    for (const int card : top)
        if (card < 1 || card > kCardsPerDeck || std::ranges::count(top, card) > 1)
            throw std::invalid_argument("A deck can't be stacked with card " + std::to_string(card));
    _stacked.push_back(std::move(top));
}

} // namespace server
