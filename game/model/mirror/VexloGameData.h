// The table mirror: the client's copy of one table, which follows the server at once.
#pragma once

#include "mirror/TableHost.h"
#include "mirror/TableModel.h"
#include "model/records/ChatRecords.h"

#include <deque>

/// Events are applied and requests sent strictly in order. While a move or a bid awaits its answer, nothing else is
/// sent and nothing but that answer is applied, which keeps the mirror's order of events equal to the server's.
class VexloGameData : public TableModel {
public:
    using Send = OutgoingNetworkEvent::Callback;

    /// `host` must outlive the mirror.
    VexloGameData(TableHost& host, const std::string& gameId, CFriend* tableFriend, int teamCount, int playersPerTeam);
    static std::unique_ptr<VexloGameData> initWithGameId(TableHost& host, const std::string& gameId,
                                                         CFriend* tableFriend, int teamCount, int playersPerTeam);

    /// Starts over from a snapshot whose first seat is the local player's. Drops all queued and pending work.
    void setTableInfo(const TableInfo& snapshot);
    /// Teams and seats that the mirror has no room for are ignored.
    void setPlayersInfoMap(const std::vector<VexloTeam>& snapshotTeams);

    // Events.
    void addOnIncomingNetworkEvent(IncomingNetworkEvent event);
    /// For answers, which jump the queue: the pushes that overtook one already assume it.
    void insertOnIncomingNetworkEvent(IncomingNetworkEvent event);
    /// Whether the front event answers the pending request.
    bool responseReceived() const;
    /// Applies what may be applied, then lets one request out. True when it applied an event.
    bool applyIncomingNetworkEvent();

    // Requests. These three stay pending until they are answered or a snapshot arrives...
    void SendMove(Send send);
    void MakeBid(Send send);
    void GetGameState(Send send);
    // ...and these only wait for their turn.
    void startNewVexloGame(Send send);
    void PlayGameAgain(Send send);
    void sendGameQuit(Send send);
    void sendRedeal(Send send);
    void sendLeave(Send send);
    void MakeActive(Send send);
    /// Sends at most one request. True when it did.
    bool applyOutgoingNetworkEvent();

    // The state hash: over the bid, the local hand and the floor.
    std::string calculateHash() const;
    /// When the server's hash agrees, it becomes `hash`.
    bool checkGameStateHash(const std::string& serverHash);
    const std::string& getHash() const { return hash; }
    void setHash(const std::string& agreed) { hash = agreed; }

    // Players.
    /// Compares only what comes before the at sign.
    Player* getOtherPlayer(const std::string& jid) const override;
    /// Compares the whole JID.
    PlayerInfo* getPlayerInfoForJabberId(const std::string& jid) const;
    void AddOpponentCards(int count, const std::string& jid);
    /// Highest value first.
    void sorttMyCard();
    void updateFbVcardImageUrl(const FacebookVcardInfoStruct& picture);

    // Chat and notifications.
    /// False for a direct message from somebody who isn't at the table.
    bool handleMessageReceived(const AppMessageReceived& received);
    void addMessageToTableChatVector(GameMsgStruct message) { tableChat.push_back(std::move(message)); }
    /// Only in the background.
    void showActionBarNotification(const std::string& message, const std::string& tableJid, bool flag,
                                   const std::string& playerJid);

    bool isMyTurn() const;
    const std::string& getTableId() const { return tableId; }
    void setActive(bool isActive) { active = isActive; }
    void setSortButtonTapped(bool tapped) { sortButtonTapped = tapped; }
    bool isSortButtonTapped() const { return sortButtonTapped; }

    std::string tableId;
    bool active = true; ///< False while the server takes the player to be away.
    bool sortButtonTapped = false;
    std::string hash; ///< The last one agreed with the server.
    std::optional<VexloGameResultStruct> lastResult;
    std::vector<GameMsgStruct> tableChat;
    std::vector<VexloAnimation> animations; ///< Items go to the host at once; nothing is kept here.
    bool spareFlag = true;                  ///< Nothing reads it.

    std::deque<IncomingNetworkEvent> incomingEvents;
    std::deque<OutgoingNetworkEvent> outgoingEvents;
    OutgoingNetworkEventForGame pendingRequest = OutgoingNetworkEventForGame::None;

private:
    void returnToHand(const Card& card, Hand& hand) const override;
    void queueRequest(OutgoingNetworkEventForGame code, Send send);

    void takeRoundResults(const std::vector<VexloTeam>& snapshotTeams);
    void takeTurn(const TableInfo& snapshot);
    void takeEarnings(const std::vector<VexloTeam>& snapshotTeams);

    void applyEvent(const IncomingNetworkEvent& event);
    template <class Record>
    void applyRecord(const IncomingNetworkEvent& event, void (VexloGameData::*handler)(const Record&));
    void onHandCards(const CardReceivedStruct& dealt);
    void onFloorCards(const FloorCardStruct& dealt);
    void onBidTurn(const BidTurnListenerStruct& turn);
    void onBidAccepted(const MakeBidStruct& answer);
    void onBidValue(const BidValStruct& made);
    void onPlayerTurn(const PlayerTurnListenerStruct& turn);
    void onMove(const MoveInfo& move);
    void onMoveAccepted(const MoveInfo& move);
    void onMoveRejected(const MoveInfo& move);
    void onResult(const VexloGameResultStruct& result);
    void onSeat(const UpdateSeatStruct& update);
    void onPicture(const FacebookVcardInfoStruct& picture);

    void endTurnTimer();
    void enterStateAfterMove();
    bool showIfHashAgrees(VexloAnimationEvent code, const MoveInfo& move);
    void show(VexloAnimationEvent code, TableRecord record = {});

    TableHost& _host;
    bool _applyingEvents = false;
};
