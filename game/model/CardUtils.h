// A card's other forms: its base value, its wire text and its image name.
#pragma once

#include "model/Card.h"

#include <cmath>
#include <string>
#include <string_view>

enum class GameResultType { Tie = 0, Lose = 1, Win = 2 };

/// 0 for anything but the 52 cards.
int ConvertCardInfoToIntValue(CardValue value, CardSuit suit);
/// Checks no range: a back comes out as "1".
std::string ConvertCardInfoToString(CardValue value, CardSuit suit);
/// The two readers check no range either, and return the number modulo 13. A text without a number is no card.
int ConvertCardInfoFromString(std::string_view text, CardValue& value, CardSuit& suit);
int ConvertCardBaseValueToInfo(int baseValue, CardValue& value, CardSuit& suit);
/// Any unknown word is a win.
GameResultType GetGameResultTypeFromString(std::string_view word);
/// 0 for "to", 1 for anything else.
int GetMessageType(std::string_view word);

namespace CardUtils {

using ::ConvertCardBaseValueToInfo;
using ::ConvertCardInfoFromString;
using ::ConvertCardInfoToIntValue;
using ::ConvertCardInfoToString;
using ::GetGameResultTypeFromString;

/// Both are empty for a card that has no picture.
std::string getCardNameWithoutExtentionForValue(CardValue value, CardSuit suit);
std::string getCardNameForValue(CardValue value, CardSuit suit);

/// Where the lines a-b and c-d meet; (0, 0) when they don't. `Point` is any pair of floats `x` and `y`.
template <class Point>
Point lineIntersection(const Point& a, const Point& b, const Point& c, const Point& d) {
    const float cross = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (cross == 0)
        return Point{0.0f, 0.0f};
    const float along = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / cross;
    return Point{a.x + along * (b.x - a.x), a.y + along * (b.y - a.y)};
}

template <class Point>
Point RotatePoint(const Point& point, const Point& centre, float radians) {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return Point{centre.x + dx * std::cos(radians) - dy * std::sin(radians),
                 centre.y + dx * std::sin(radians) + dy * std::cos(radians)};
}

} // namespace CardUtils
