// The state of a table, as one player sees it.
#pragma once

/// The numbers are ordered: up to RequestRefused no deal has begun.
enum class VexloGameState {
    WaitingForPlayers = 1,
    None = 18,
    RequestSent = 19,
    RequestReceived = 20,
    YouAccepted = 21,
    RequestAccepted = 22,
    YouRefused = 23,
    RequestRefused = 24,
    BidDeclare = 26,
    BidWait = 27,
    FirstTurn = 28,
    MyTurn = 29,
    OpponentTurn = 30,
    WaitingForMove = 31,
    QuitGame = 32,
    GameOver = 33,
    YouWin = 34,
    YouLose = 35,
    GameTied = 36,
    RoundOver = 37,
    WaitingForBid = 38,
    PotCollected = 39,
    LeftTable = 40, ///< The player left during or after a deal.
};
