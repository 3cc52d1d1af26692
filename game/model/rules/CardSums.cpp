#include "model/rules/CardSums.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace {

constexpr std::string_view kValueCharacters = "123456789TJQK";

/// Works on how many cards there are of each value, so that neither suits nor orders multiply the search.
class GroupSearch {
public:
    GroupSearch(const std::vector<int>& values, int target) : _target(target) {
        for (const int value : values)
            ++_left[value];
    }

    /// The highest card must go into some group, so only groups that start with it are tried.
    bool splitsRest() {
        int highest = kKing;
        while (highest >= kAce && _left[highest] == 0)
            --highest;
        if (highest < kAce)
            return true;
        if (highest > _target || _deadEnds.contains(_left))
            return false;
        if (completesWith(highest, _target))
            return true;
        _deadEnds.insert(_left);
        return false;
    }

private:
    using Counts = std::array<int, kKing + 1>;

    bool completesWith(int value, int missing) {
        --_left[value];
        const bool found = completes(missing - value, value);
        ++_left[value];
        return found;
    }

    /// Fills the open group with cards of at most `limit`, then goes on with the next group.
    bool completes(int missing, int limit) {
        if (missing == 0)
            return splitsRest();
        // One card that fits exactly is never worse than several: they can take its place in any other group.
        if (missing <= kKing && _left[missing] > 0)
            return completesWith(missing, missing);
        for (int value = std::min(missing, limit); value >= kAce; --value)
            if (_left[value] > 0 && completesWith(value, missing))
                return true;
        return false;
    }

    int _target;
    Counts _left{};
    std::set<Counts> _deadEnds;
};

} // namespace

int GetmNumberOfSubsets(const std::vector<int>& values, int target) {
    if (target < 0)
        return 0;
    std::vector<int> subsets(target + 1);
    subsets[0] = 1;
    for (const int value : values) {
        if (value <= 0)
            continue;
        for (int sum = target; sum >= value; --sum)
            subsets[sum] += subsets[sum - value];
        if (subsets[target] > 0)
            break;
    }
    return subsets[target];
}

bool splitsIntoGroups(const std::vector<int>& values, int target) {
    if (values.empty() || target <= 0 || !std::ranges::all_of(values, isFaceValue))
        return false;
    return std::reduce(values.begin(), values.end()) % target == 0 && GroupSearch(values, target).splitsRest();
}

std::vector<int> GetIntArrayOfCardsList(const std::vector<Card>& cards) {
    std::vector<int> values;
    for (const Card& card : cards)
        if (isFaceValue(card.value))
            values.push_back(card.value);
    return values;
}

std::string GetStringArrayOfCardsList(const std::vector<Card>& cards) {
    std::string characters;
    for (const int value : GetIntArrayOfCardsList(cards))
        characters += kValueCharacters[value - kAce];
    return characters;
}

int GetIntVal(char character) {
    const auto position = kValueCharacters.find(character);
    return position == std::string_view::npos ? 0 : static_cast<int>(position) + kAce;
}
