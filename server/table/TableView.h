// A copy of one table's true state, for tests.
#pragma once

#include "server/table/Play.h"

#include <array>
#include <string>

namespace server {

enum class Phase {
    /// For players, or for the first deal of a game.
    Waiting,
    Bidding,
    Playing,
    /// The result of a round or of a private table's game is on show.
    Result,
};

struct SeatView {
    int index = 0;
    /// The bare JID; empty for a free seat.
    std::string player;
    std::string name;
    bool computer = false;
    bool away = false;
    Cards hand;
};

struct TeamView {
    Cards earned;
    /// In this deal, with the zirn bonuses.
    int points = 0;
    int zirns = 0;
    /// Of the finished rounds.
    int totalPoints = 0;
};

struct TableView {
    std::string jid;
    /// Empty at a public table.
    std::string inviteCode;
    bool baazi = false;
    bool twoHouses = false;
    int chipsPerPoint = 0;

    Phase phase = Phase::Waiting;
    int round = 0;
    /// Seat N is at N - 1, and so is team N.
    std::vector<SeatView> seats;
    std::array<TeamView, 2> teams;
    std::vector<Pile> floor;
    int bidder = 0;
    int bid = 0;
    /// The seat that has been told to bid or move; 0 in the pauses between turns.
    int turn = 0;
    /// In this deal.
    int movesPlayed = 0;

    /// The last move that was made, by anyone.
    Play lastPlayed;
    /// The last move that a client sent, as it sent it, legal or not.
    Play lastReceived;

    /// Null when the player isn't seated here.
    const SeatView* seatOf(const std::string& player) const {
        for (const SeatView& seat : seats)
            if (seat.player == player)
                return &seat;
        return nullptr;
    }
};

} // namespace server
