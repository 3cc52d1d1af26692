// What the table mirror and its screen-side twin have in common: the table's facts, its seats and its moves.
#pragma once

#include "mirror/VexloGameState.h"
#include "model/CardGame.h"
#include "model/records/ResultRecords.h"
#include "model/records/TableRecords.h"
#include "model/rules/ValidMove.h"

#include <array>

class CFriend;

/// Everything beside cards and players that a twin takes over from its mirror.
struct TableFacts {
    // The table.
    int maxPlayers = 0;
    float buyInAmount = 0;
    std::string inviteCode;
    bool isPrivate = false;
    bool isBaazi = false;           ///< A game of several rounds.
    CFriend* tableFriend = nullptr; ///< The roster's entry for the table's JID.
    int myTeamIndex = 0;            ///< The server's number for team 0.
    BootValStruct potInfo;
    std::vector<ResultTeamInfo> roundResults; ///< Kept between the rounds of a game.
    int spareCount = 0;
    std::array<std::string, 2> spareTexts; ///< Shown as games won and lost against the opponent; nothing fills them.

    // The deal.
    VexloGameState gameState = VexloGameState::None;
    PlayerTurnListenerStruct turnInfo;
    bool dealer = false;
    std::string bidderId;
    int bid = 0;
    bool myBidTurn = false; ///< From the local player's bid turn until the next move.
    std::string myEarnedPoints = "0";
    std::string otherEarnedPoints = "0";

    // The move.
    std::string currentMoverId;
    MoveInfo myMoveInfo;
    MoveInfo playerMoveInfo; ///< The last move received.
    ValidMoveInfo validMoveInfo;
    std::vector<House> restorationHouses; ///< The floor that cancelling a move goes back to.
    std::vector<House> replayHouses;      ///< The floor before the last move.
};

/// The local player is always player 0 of team 0. Main thread only.
class TableModel : public CardGame, public TableFacts {
public:
    static constexpr int kMyTeam = 0;
    static constexpr int kOtherTeam = 1;

    /// Where a seat is, seen from the local player's.
    enum SeatPlace : int { kNoPlace = -1, kPartner = 1, kNextOpponent = 2, kPreviousOpponent = 3 };

    virtual ~TableModel() = default;

    // State.
    /// Reading and writing are not each other's inverse: the server's words differ from the client's.
    static VexloGameState GetGameStateFromString(std::string_view word);
    static std::string GetStringFromGameState(VexloGameState state);
    void setGameState(VexloGameState state) { gameState = state; }
    std::string getCurrentStateString() const { return GetStringFromGameState(gameState); }
    /// The labels of the two buttons of a game request.
    std::string getFirstString() const;
    std::string getSecondString() const;

    int getMyTeamIndex() const { return myTeamIndex; }
    int getMaxPlayers() const { return maxPlayers; }
    float getBuyInAmount() const { return buyInAmount; }
    int getNoOfPlayers() const { return teams.empty() ? 0 : playersPerTeam * 2; }

    /// Empties the floors, the local hand and the earned piles.
    void ClearObject();
    void clearDelegates() {}

    // Players. The pointers are null when there is no such player.
    Player* getMyPlayer() const;
    Hand* getMyPlayerHand() const;
    EarnedDeck* getMyPlayerEarned() const;
    std::vector<Card> getMyHandCards() const;
    std::vector<Card> getMyPlayerEarnedCards() const;
    float getMyPlayerCardsCount() const;

    /// Finds the local player too.
    virtual Player* getOtherPlayer(const std::string& jid) const = 0;
    Hand* getOtherPlayerHand(const std::string& jid) const;
    float getOtherPlayerCardsCount(const std::string& jid) const;
    bool isMyTeam(const std::string& jid) const;
    /// True for the local player's own move as well.
    bool isMyTeamMateMove() const { return isMyTeam(currentMoverId); }

    /// At a table of two, every seat is the next opponent's.
    SeatPlace getIndexOfTeamsToUpdate(int seat) const;
    /// Returns the seat's position on the screen: its SeatPlace, but 1 at a table of two.
    int updateSeat(const UpdateSeatStruct& update);
    void decreaseMoneyValueForALlPlayer(const std::string& amount);

    // Applying moves.
    /// Adds the steps to those of `myMoveInfo`, and takes the outcome.
    void setMyMoveInfo(const MoveInfo& move);
    void SetPlayerMoveInfo(const MoveInfo& move) { playerMoveInfo = move; }
    /// Applies `myMoveInfo` from that step on.
    void ApplyMyMoves(int step);
    /// Applies `playerMoveInfo` from that step on, as the move of `currentMoverId`.
    void ApplyMoves(int step);
    /// Gives the changed house the value, state and owners of the received move, or else of mine.
    void setHousesOnTable(bool received);
    void saveRestorationHouses() { restorationHouses = table.save(); }
    void saveRestorationHousesForReplay() { replayHouses = table.save(); }
    /// Despite its name, goes back to `replayHouses`.
    virtual void restoreHousesFromRestorationHouses() { table.restore(replayHouses); }

    // Building my move. These record a step and mark the house landed on; the caller moves the cards.
    void AddCardToMove(const Card& card) { AddCardInMove(card, nullptr); }
    virtual void AddCardInMove(const Card& card, House* onto);
    /// Does nothing unless both houses are given.
    void AddHouseInMove(const House* from, House* onto);
    /// Returns the played card to the hand, forgets the steps and restores the floor.
    void cancelLastMove();

protected:
    TableModel() = default;

    /// The first player with exactly this JID.
    Player* playerWithId(const std::string& jid) const;
    virtual void returnToHand(const Card& card, Hand& hand) const = 0;

private:
    void applyMove(const MoveInfo& move, int firstStep, Player* mover, bool seesHand);
    House* applyCardStep(const Move& step, Player* mover, bool seesHand);
    House* applyHouseStep(const Move& step);
    void finishMove(const MoveInfo& move, House& house, Player* mover);
};
