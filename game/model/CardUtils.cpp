/*
 * Converts a card between value and suit, base value, wire text and image name. Writing a base
 * value checks the range, while the text form and both readers do plain arithmetic, so a caller
 * that handles wire data has to check what it gets, for instance with isFaceValue.
 */
#include "model/CardUtils.h"

#include "base/Text.h"

#include <fmt/format.h>

namespace {

int uncheckedBaseValue(CardValue value, CardSuit suit) {
    // Each suit takes a block of 13: the jack of diamonds is 11 + 13 x (2 - 1) = 24. Without a
    // suit the block is -13, so a back gives 14 - 13 = 1.
    return value + kCardsPerSuit * (static_cast<int>(suit) - 1);
}

std::string_view imagePrefix(CardSuit suit) {
    switch (suit) {
    case CardSuit::Club:
        return "Club_";
    case CardSuit::Diamond:
        return "Diamond_";
    case CardSuit::Heart:
        return "Heart_";
    case CardSuit::Spade:
        return "Spade_";
    default:
        return {};
    }
}

} // namespace

int ConvertCardInfoToIntValue(CardValue value, CardSuit suit) {
    const bool isCard = isFaceValue(value) && suit >= CardSuit::Club && suit <= CardSuit::Spade;
    return isCard ? uncheckedBaseValue(value, suit) : 0;
}

std::string ConvertCardInfoToString(CardValue value, CardSuit suit) {
    // The formula would turn the empty card into "-13".
    if (value == kNoCardValue && suit == CardSuit::None)
        return "0";
    return std::to_string(uncheckedBaseValue(value, suit));
}

int ConvertCardInfoFromString(std::string_view text, CardValue& value, CardSuit& suit) {
    return ConvertCardBaseValueToInfo(base::numberOrZero(text), value, suit);
}

int ConvertCardBaseValueToInfo(int baseValue, CardValue& value, CardSuit& suit) {
    const int wholeSuits = baseValue / kCardsPerSuit;
    const int remainder = baseValue % kCardsPerSuit;
    // A king divides evenly: 26 is 2 whole suits with nothing over, so the king of suit 2, while
    // 27 leaves 1 and is the ace of suit 3. Zero divides evenly too, but has to stay "no card"
    // without a suit.
    const bool isKing = baseValue != 0 && remainder == 0;
    value = isKing ? kKing : CardValue(remainder);
    suit = CardSuit(remainder == 0 ? wholeSuits : wholeSuits + 1);
    // For a king this is 0, not 13; the card's value is in the out parameter.
    return remainder;
}

GameResultType GetGameResultTypeFromString(std::string_view word) {
    if (word == "lose")
        return GameResultType::Lose;
    if (word == "tie")
        return GameResultType::Tie;
    return GameResultType::Win;
}

int GetMessageType(std::string_view word) {
    return word == "to" ? 0 : 1;
}

std::string CardUtils::getCardNameWithoutExtentionForValue(CardValue value, CardSuit suit) {
    // Back and joker are settled before the suit is looked at, since they usually have none.
    if (value == kCardBack)
        return "Card_background";
    if (value == kNoCardValue)
        return "joker";
    const std::string_view prefix = imagePrefix(suit);
    if (prefix.empty() || !isFaceValue(value))
        return {};
    return fmt::format("{}{}", prefix, static_cast<int>(value));
}

std::string CardUtils::getCardNameForValue(CardValue value, CardSuit suit) {
    const std::string name = getCardNameWithoutExtentionForValue(value, suit);
    // An empty name stays empty, so callers can still test for a card without a picture.
    return name.empty() ? name : name + ".png";
}
