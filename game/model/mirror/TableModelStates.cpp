// The words for a table's states.
#include "mirror/TableModel.h"

using enum VexloGameState;

namespace {

constexpr std::string_view kWaitingForPlayers = "waiting_for_players";

// One row of the table for both directions. A row with two words gives the same word for reading
// and writing.
struct StateWords {
    VexloGameState state;
    std::string_view read;
    // Must stay declared after `read`, because members are initialized in the order of their
    // declaration.
    std::string_view written = read;
};

// The first matching row wins, in either direction. WaitingForMove is written as
// "waiting_for_players", which reads back as WaitingForPlayers; RoundOver is written as "Round
// Over", which no row reads, so it comes back as None.
constexpr StateWords kStateWords[] = {
    {WaitingForPlayers, kWaitingForPlayers},
    {None, "None"},
    {RequestSent, "Request Sent"},
    {RequestReceived, "Request Received"},
    {YouAccepted, "You Accepted"},
    {RequestAccepted, "Request Accepted"},
    {YouRefused, "You Refused"},
    {RequestRefused, "Request Refused"},
    {BidDeclare, "Bid Declare"},
    {BidWait, "Bid Wait"},
    {FirstTurn, "1st Turn"},
    {MyTurn, "My Turn"},
    {OpponentTurn, "His Turn", "Opponent's Turn"},
    {WaitingForMove, "waiting_for_move", kWaitingForPlayers},
    {QuitGame, "Quit Game"},
    {GameOver, "Game Over"},
    {YouWin, "You Win"},
    {YouLose, "You Lose"},
    {GameTied, "Game Tied"},
    {RoundOver, "Baazi Over", "Round Over"},
    {WaitingForBid, "waiting_for_bid", kWaitingForPlayers},
};

} // namespace

// The match is exact, including upper and lower case. An unknown word gives the same result as
// "None".
VexloGameState TableModel::GetGameStateFromString(std::string_view word) {
    for (const StateWords& words : kStateWords)
        if (words.read == word)
            return words.state;
    return None;
}

std::string TableModel::GetStringFromGameState(VexloGameState state) {
    for (const StateWords& words : kStateWords)
        if (words.state == state)
            return std::string(words.written);
    // Reached by states without a row, such as PotCollected.
    return std::string(kWaitingForPlayers);
}

std::string TableModel::getFirstString() const {
    switch (gameState) {
    case RequestReceived:
        return "accept";
    case RequestAccepted:
    case YouAccepted:
        return "begin";
    case GameOver:
    case YouWin:
    case GameTied:
    case YouLose:
        return "playagain";
    case RequestRefused:
    case QuitGame:
    case RequestSent:
    case YouRefused:
        return {};
    default:
        // Covers the states of a running game, such as MyTurn and BidWait, and also None.
        return "resume";
    }
}

std::string TableModel::getSecondString() const {
    return gameState == RequestReceived ? "deny" : "quit";
}
