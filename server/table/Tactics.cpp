#include "server/table/Tactics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

namespace server {
namespace {

constexpr int kSuits = kCardsPerDeck / kCardsPerSuit;
/// Taking cards is worth a little even without points, since it keeps them from the other side.
constexpr double kWorthOfCard = 0.2;
/// The share of a house's worth that its builder can count on.
constexpr double kBuildersShare = 0.8;
/// A card that captures now could have captured later.
constexpr double kPlayedCardsShare = 0.6;

/// Piles of a floor, a bit for each.
using Piles = std::uint64_t;

constexpr Piles only(std::size_t index) {
    return Piles{1} << index;
}

/// The sums that can be made on a floor.
class FloorSums {
public:
    explicit FloorSums(const std::vector<Pile>& floor) : _floor(floor) { addLooseSets(0, 0, 0); }

    /// Every set of loose cards with that sum. For 0, the empty set.
    const std::vector<Piles>& looseSets(int sum) const { return _looseSets.at(sum); }

    /// The houses of that value and the best sets of loose cards with that sum, such that no further set is left.
    Piles allOf(int value, Piles except = 0) const {
        Piles piles = bestSets(looseSets(value), 0, except);
        for (std::size_t index = 0; index < _floor.size(); ++index)
            if (_floor[index].isHouse() && _floor[index].value == value)
                piles |= only(index);
        return piles;
    }

    double worth(Piles piles) const {
        double worth = 0;
        for (; piles != 0; piles &= piles - 1) {
            const Cards& cards = _floor[std::countr_zero(piles)].cards;
            worth += pointsOf(cards) + kWorthOfCard * static_cast<double>(cards.size());
        }
        return worth;
    }

    bool isWholeFloor(Piles piles) const { return piles != 0 && std::popcount(piles) == std::ssize(_floor); }

private:
    void addLooseSets(std::size_t from, Piles set, int sum) {
        _looseSets[sum].push_back(set);
        for (std::size_t index = from; index < _floor.size(); ++index)
            if (!_floor[index].isHouse() && sum + _floor[index].value <= kHighestHouse)
                addLooseSets(index + 1, set | only(index), sum + _floor[index].value);
    }

    Piles bestSets(const std::vector<Piles>& sets, std::size_t from, Piles taken) const {
        Piles best = 0;
        for (std::size_t index = from; index < sets.size(); ++index) {
            if (sets[index] & taken)
                continue;
            const Piles piles = sets[index] | bestSets(sets, index + 1, taken | sets[index]);
            if (worth(piles) > worth(best))
                best = piles;
        }
        return best;
    }

    const std::vector<Pile>& _floor;
    std::array<std::vector<Piles>, kHighestHouse + 1> _looseSets;
};

/// A card put together with some piles, legal or not.
struct Idea {
    int card;
    Piles piles;
    /// Of the pile that it leaves; 0 when it captures.
    int value;
    double score = 0;
};

class Planner {
public:
    Planner(const Deal& deal, int seat) : _position(deal.positionOf(seat)), _sums(_position.floor) {
        // The partner's houses are treated as one's own, and so never broken.
        for (Pile& pile : _position.floor)
            if (std::ranges::count(pile.owners, teamOf(seat), teamOf) > 0)
                pile.owners.insert(seat);
        estimateNextHand(deal);
        for (const int card : _position.hand)
            addIdeas(card);
    }

    std::vector<Play> best(std::size_t count) {
        std::ranges::stable_sort(_ideas, std::greater(), &Idea::score);
        std::vector<Play> plays;
        for (auto idea = _ideas.begin(); idea != _ideas.end() && plays.size() < count; ++idea)
            if (Verdict verdict = judge(_position, stepsOf(*idea)); verdict.refusal.empty())
                plays.push_back(std::move(verdict.play));
        return plays;
    }

private:
    void estimateNextHand(const Deal& deal) {
        std::array<int, kHighestHouse + 1> seen{};
        int unseen = kCardsPerDeck;
        const auto see = [&](const Cards& cards) {
            for (const int card : cards)
                ++seen[valueOf(card)];
            unseen -= static_cast<int>(cards.size());
        };
        see(_position.hand);
        see(deal.score(1).earned);
        see(deal.score(2).earned);
        for (const Pile& pile : _position.floor)
            see(pile.cards);

        // An empty hand is about to be dealt a quarter of the deck, or else the deal is over and nothing is unseen.
        const std::size_t held = deal.hand(deal.seatAfter(_position.seat)).size();
        const double share = held == 0 ? 1.0 / kSuits : static_cast<double>(held) / unseen;
        for (int value = 1; value <= kHighestHouse; ++value)
            _nextHolds[value] = 1 - std::pow(1 - share, kSuits - seen[value]);
        // Whoever owns a house most likely has the card for it.
        for (const Pile& pile : _position.floor)
            if (pile.owners.contains(deal.seatAfter(_position.seat)) && seen[pile.value] < kSuits)
                _nextHolds[pile.value] = 1;
    }

    void addIdeas(int card) {
        const int own = valueOf(card);
        if (const Piles piles = _sums.allOf(own))
            add({card, piles, 0});
        else
            add({card, 0, own});

        for (int value = std::max(own, kLowestHouse); value <= kHighestHouse; ++value) {
            if (!canTakeLater(card, value))
                continue;
            for (const Piles set : _sums.looseSets(value - own))
                if (const Piles piles = set | _sums.allOf(value, set))
                    add({card, piles, value});
            for (std::size_t index = 0; index < _position.floor.size(); ++index) {
                const Pile& pile = _position.floor[index];
                if (pile.state == PileState::Breakable && pile.value + own == value)
                    add({card, only(index) | _sums.allOf(value), value});
            }
        }
    }

    /// With another card of the hand, or by the partner, whose house it is.
    bool canTakeLater(int played, int value) const {
        const auto inHand = [=](int card) { return card != played && valueOf(card) == value; };
        const auto isOurs = [this, value](const Pile& pile) {
            return pile.value == value && pile.owners.contains(_position.seat);
        };
        return std::ranges::any_of(_position.hand, inHand) ||
               (valueOf(played) != value && std::ranges::any_of(_position.floor, isOurs));
    }

    void add(Idea idea) {
        std::vector<Pile> after;
        Pile result{{idea.card}, idea.value, idea.piles == 0 ? PileState::Loose : PileState::Cemented, {}};
        // What lies in our own house is as good as ours already, so only the rest is a gain.
        Piles ours = 0;
        for (std::size_t index = 0; index < _position.floor.size(); ++index) {
            const Pile& pile = _position.floor[index];
            if (!(idea.piles & only(index))) {
                after.push_back(pile);
                continue;
            }
            result.cards.insert(result.cards.end(), pile.cards.begin(), pile.cards.end());
            if (pile.owners.contains(_position.seat))
                ours |= only(index);
        }

        const double gain = _sums.worth(idea.piles & ~ours) + kPlayedCardsShare * pointsOf(idea.card);
        if (idea.value == 0) {
            idea.score = gain + (1 - kBuildersShare) * _sums.worth(ours) + (after.empty() ? kZirnBonus : 0);
        } else {
            // A thrown card that has points is no longer ours to capture with.
            idea.score = idea.piles == 0 ? -kPlayedCardsShare * pointsOf(idea.card) : kBuildersShare * gain;
            after.push_back(std::move(result));
        }
        idea.score -= danger(after);
        _ideas.push_back(idea);
    }

    /// What the next player can be expected to capture: the richest prize that he holds the card for.
    double danger(const std::vector<Pile>& floor) const {
        const FloorSums sums(floor);
        std::vector<std::pair<double, double>> prizes;
        for (int value = 1; value <= kHighestHouse; ++value)
            if (const Piles piles = sums.allOf(value))
                prizes.emplace_back(sums.worth(piles) + (sums.isWholeFloor(piles) ? kZirnBonus : 0), _nextHolds[value]);
        std::ranges::sort(prizes, std::greater());

        double expected = 0;
        double holdsNoBetter = 1;
        for (const auto& [worth, chance] : prizes) {
            expected += holdsNoBetter * chance * worth;
            holdsNoBetter *= 1 - chance;
        }
        return expected;
    }

    Play stepsOf(const Idea& idea) const {
        Play play;
        play.earned = idea.value == 0;
        std::vector<const Pile*> piles;
        for (Piles rest = idea.piles; rest != 0; rest &= rest - 1)
            piles.push_back(&_position.floor[std::countr_zero(rest)]);
        // Onto a house, if there is one: it stays where it is while the loose cards come to it.
        std::stable_partition(piles.begin(), piles.end(), [](const Pile* pile) { return pile->isHouse(); });

        Cards gathered = piles.empty() ? Cards() : piles.front()->cards;
        play.steps.push_back({idea.card, {}, gathered});
        gathered.push_back(idea.card);
        for (std::size_t index = 1; index < piles.size(); ++index) {
            play.steps.push_back({0, piles[index]->cards, gathered});
            gathered.insert(gathered.end(), piles[index]->cards.begin(), piles[index]->cards.end());
        }
        return play;
    }

    Position _position;
    FloorSums _sums;
    /// By value: the chance that the next player holds such a card.
    std::array<double, kHighestHouse + 1> _nextHolds{};
    std::vector<Idea> _ideas;
};

} // namespace

int chooseBid(const Cards& hand) {
    // The more cards of a value the bidder holds, the fewer can take his first house.
    const auto strength = [&hand](int card) {
        const int value = valueOf(card);
        return std::tuple(value >= kLowestHouse, std::ranges::count(hand, value, valueOf), value);
    };
    const int value = hand.empty() ? 0 : valueOf(std::ranges::max(hand, {}, strength));
    return value >= kLowestHouse ? value : 0;
}

std::vector<Play> bestMoves(const Deal& deal, int seat, std::size_t count) {
    return Planner(deal, seat).best(count);
}

} // namespace server
