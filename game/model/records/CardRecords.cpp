/*
 * Builds card records from wire text or from a value and suit, and empties a move so that it can
 * be built anew.
 */
#include "model/records/CardRecords.h"

#include "model/CardUtils.h"

CardInfo::CardInfo(std::string wireText) : text(std::move(wireText)) {
    ConvertCardInfoFromString(text, value, suit);
}

CardInfo::CardInfo(CardValue value, CardSuit suit)
    : suit(suit), value(value), text(ConvertCardInfoToString(value, suit)) {}

void MoveInfo::ClearMoveInfo() {
    steps.clear();
    earned = false;
    floorCleared = false;
    houseval = 0;
    housestate = "EmptyHouse";
}
