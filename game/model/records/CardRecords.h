// Cards, moves and floor houses as they travel between client and server. `from` is always the table's JID.
#pragma once

#include "model/Card.h"

#include <optional>
#include <string>
#include <vector>

struct CardInfo {
    /// Keeps the text as sent, whatever it is.
    explicit CardInfo(std::string wireText);
    CardInfo(CardValue value, CardSuit suit);
    explicit CardInfo(const Card& card) : CardInfo(card.value, card.suit) {}

    Card toCard() const { return {value, suit}; }
    bool operator==(const CardInfo&) const = default;

    CardSuit suit = CardSuit::None;
    CardValue value = kNoCardValue;
    std::string text; ///< The base value in decimal.
};

/// One step of a move. It has `card` or `house`, never both.
struct Move {
    void ClearMove() { *this = {}; }
    bool operator==(const Move&) const = default;

    std::optional<CardInfo> card;  ///< Played from the hand.
    std::vector<CardInfo> house;   ///< The floor house that is moved.
    std::vector<CardInfo> tohouse; ///< The house landed on; empty for the bare floor.
};

struct MoveInfo {
    /// Forgets the steps and their outcome. `from`, `player` and the texts of the server's answer stay.
    void ClearMoveInfo();

    std::string from;
    std::string player;
    std::vector<Move> steps;
    bool earned = false;       ///< The move captures the house that it ends on.
    bool floorCleared = false; ///< The capture took the last house. Never on the wire.
    int houseval = 0;
    std::string housestate = "EmptyHouse";
    std::string hash; ///< The server's state hash after the move.
    std::string earnedpoints = "0";
    std::string error;
};

struct HouseStruct {
    std::vector<CardInfo> cards;
    std::string houseval;
    std::string housestate;
    bool owner = false; ///< The receiving player owns it. Only a snapshot says so.
};

/// The floor at the start of a deal.
struct FloorCardStruct {
    std::string from;
    std::string hash;
    std::string error;
    std::vector<HouseStruct> houses;
};

/// The cards dealt to one player.
struct CardReceivedStruct {
    std::string from;
    std::string player;
    std::string hash;
    double timeout = 0; ///< As sent, not an end time.
    int count = 0;
    bool redeal = false;
    std::vector<CardInfo> cards; ///< Empty for another player's hand.
};
