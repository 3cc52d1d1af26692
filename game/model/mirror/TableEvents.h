// What goes into and out of the table mirror: server events, requests and the screen's animation items.
#pragma once

#include "model/records/ResultRecords.h"
#include "model/records/TableRecords.h"

#include <functional>
#include <variant>

enum class IncomingNetworkEventForGame {
    VCardReceived = 0,        ///< FacebookVcardInfoStruct
    HandCardsReceived = 59,   ///< CardReceivedStruct
    BidValueReceived = 60,    ///< BidValStruct
    CardsMoveReceived = 64,   ///< MoveInfo
    FloorCardsReceived = 66,  ///< FloorCardStruct
    GameResultsReceived = 68, ///< VexloGameResultStruct
    SendMoveSuccess = 70,     ///< MoveInfo
    SendMoveError = 71,       ///< MoveInfo
    MakeBidSuccess = 72,      ///< MakeBidStruct
    MakeBidError = 73,        ///< MakeBidStruct
    PlayerTurnReceived = 74,  ///< PlayerTurnListenerStruct
    BidTurnReceived = 75,     ///< BidTurnListenerStruct
    RedealSuccess = 76,
    SeatUpdated = 77,  ///< UpdateSeatStruct
    KillUser = 78,     ///< PlayerTurnListenerStruct
    MoneyUpdated = 79, ///< UpdateMoneyStruct
    MakeActiveAnswer = 80,
    MakeActiveError = 81,
    FbVCardReceived = 82,   ///< FacebookVcardInfoStruct
    BootValueReceived = 83, ///< BootValStruct
};

enum class OutgoingNetworkEventForGame {
    None = 0,
    SendMove = 10,
    StartNewGame = 11,
    PlayGameAgain = 12,
    GameQuit = 13,
    GetGameState = 14,
    MakeBid = 15,
    Redeal = 16,
    Leave = 17,
    MakeActive = 19,
};

enum class VexloAnimationEvent {
    None = 0,
    VCardReceived = 9002,    ///< FacebookVcardInfoStruct
    MyCardsDealt = 9062,     ///< CardReceivedStruct
    BidValueReceived = 9063, ///< BidValStruct
    OtherCardsDealt = 9064,  ///< CardReceivedStruct
    MoveReceived = 9065,     ///< MoveInfo
    FloorDealt = 9066,       ///< FloorCardStruct
    GameResult = 9068,       ///< VexloGameResultStruct
    MyMoveAccepted = 9069,   ///< MoveInfo
    MyMoveRejected = 9070,
    BidAccepted = 9071, ///< MakeBidStruct
    PlayerTurn = 9072,  ///< PlayerTurnListenerStruct
    BidTurn = 9073,     ///< BidTurnListenerStruct
    Redealt = 9074,
    SeatUpdated = 9075,  ///< UpdateSeatStruct
    PlayerKilled = 9076, ///< PlayerTurnListenerStruct
    MoneyUpdated = 9077, ///< UpdateMoneyStruct
    PlayerActivated = 9078,
    ShowTeams = 9079,
    FbVCardReceived = 9080,   ///< FacebookVcardInfoStruct
    BootValueReceived = 9081, ///< BootValStruct
};

using TableRecord = std::variant<std::monostate, FacebookVcardInfoStruct, CardReceivedStruct, BidValStruct, MoveInfo,
                                 FloorCardStruct, VexloGameResultStruct, MakeBidStruct, PlayerTurnListenerStruct,
                                 BidTurnListenerStruct, UpdateSeatStruct, UpdateMoneyStruct, BootValStruct>;

/// A code and its own copy of the record that goes with it, if any.
template <class Code>
struct TableEvent {
    TableEvent() = default;
    TableEvent(Code code, TableRecord item = {}) : code(code), item(std::move(item)) {}

    void setEvent(Code newCode) { code = newCode; }
    Code getEvent() const { return code; }
    void setItem(TableRecord record) { item = std::move(record); }
    /// Null unless the record is of that type.
    template <class Record>
    const Record* getItem() const {
        return std::get_if<Record>(&item);
    }

    Code code{};
    TableRecord item;
};

using IncomingNetworkEvent = TableEvent<IncomingNetworkEventForGame>;
using VexloAnimation = TableEvent<VexloAnimationEvent>;

struct OutgoingNetworkEvent {
    /// Hands the request to the network.
    using Callback = std::function<void()>;

    void setEvent(OutgoingNetworkEventForGame newCode) { code = newCode; }
    OutgoingNetworkEventForGame getEvent() const { return code; }
    void setCallback(Callback send) { callback = std::move(send); }
    const Callback& getCallback() const { return callback; }

    OutgoingNetworkEventForGame code = OutgoingNetworkEventForGame::None;
    Callback callback;
};
