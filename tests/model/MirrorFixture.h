// A table mirror whose host notes everything that it is told.
#pragma once

#include "Cards.h"
#include "mirror/VexloGameData.h"

#include <gmock/gmock.h>
#include <utility>

using Event = IncomingNetworkEventForGame;
using Item = VexloAnimationEvent;
using State = VexloGameState;

// kPartner shares my team; kNext and kPrevious form the other one and sit in the seats after and
// before mine at a table of four.
inline const std::string kTable = "table@game.test";
inline const std::string kMe = "me@test";
inline const std::string kPartner = "partner@test";
inline const std::string kNext = "next@test";
inline const std::string kPrevious = "previous@test";

// Items for the screen go into one list and other calls, as text, into a second. Each list keeps
// its own order, but not the order between the two.
struct NotingHost : TableHost {
    // An exact comparison: my id with a resource appended would not count as me.
    bool isMe(const std::string& jid) override { return jid == kMe; }
    std::string myFullJid() override { return kMe; }
    std::optional<std::string> friendNameForNode(const std::string& node) override {
        return node == "pal" ? std::optional<std::string>("Pal") : std::nullopt;
    }
    void updateUIOnNetworkEvent(VexloAnimation item) override {
        // Noted before the hook runs, so an item that the hook itself causes is listed after this
        // one.
        items.push_back(item.code);
        if (onItem)
            onItem(item);
    }
    void hideMoveButtons() override { calls.push_back("hide buttons"); }
    void showChatBubble(const GameMsgStruct& message) override {
        calls.push_back(fmt::format("bubble {}: {}", message.senderId, message.messageText));
    }
    void askForActiveTable(const std::string& reason) override { calls.push_back("ask " + reason); }
    void syncVexloTable(const std::string& error) override { calls.push_back("sync " + error); }
    bool IsApplicationRunningInBackground() override { return inBackground; }
    std::string getPlayerAvatar(const std::string& jid) override { return jid + ".png"; }
    void ShowActionBarNotification(const std::string& message, bool, const std::string&,
                                   const std::string& picture) override {
        calls.push_back(message + " " + picture);
    }

    // Leaves the list empty, so the next check sees just what came since.
    std::vector<Item> takeItems() { return std::exchange(items, {}); }

    std::vector<Item> items;
    std::vector<std::string> calls;
    // Runs in the middle of the mirror's work on an event. It may be empty.
    std::function<void(const VexloAnimation&)> onItem;
    bool inBackground = false;
};

inline PlayerInfo seat(int index, const std::string& jid) {
    PlayerInfo info;
    info.index = index;
    info.player = jid;
    // Without an "@" find returns npos and the whole id becomes the name, so bare ids such as "4"
    // work too.
    info.name = jid.substr(0, jid.find('@'));
    return info;
}

/// I sit in seat 3 of four, or seat 1 of two.
inline TableInfo snapshotOf(int seats, std::string_view hand = "", std::string_view floor = "") {
    TableInfo snapshot;
    snapshot.from = kTable;
    snapshot.maxplayers = seats;
    snapshot.teams.resize(2);
    if (seats == 2) {
        snapshot.teams[0].players = {seat(1, kMe)};
        snapshot.teams[1].players = {seat(2, kNext)};
    } else {
        snapshot.teams[0].players = {seat(3, kMe), seat(1, kPartner)};
        snapshot.teams[1].players = {seat(4, kNext), seat(2, kPrevious)};
    }
    for (VexloTeam& team : snapshot.teams)
        for (PlayerInfo& player : team.players)
            player.cardcount = static_cast<int>(words(hand).size());
    snapshot.teams[0].players[0].handcards = wire(hand);
    snapshot.floor = floorOf(floor);
    return snapshot;
}

// Without onto the step has no target house and stands for a throw.
inline Move cardStep(std::string_view played, std::string_view onto = "") {
    return {CardInfo(card(played)), {}, wire(onto)};
}

inline Move houseStep(std::string_view from, std::string_view onto) {
    return {std::nullopt, wire(from), wire(onto)};
}

// The hash has to be worked out by the caller for the table after the move. State and value keep
// their defaults when no house is built.
inline MoveInfo moveOf(const std::string& player, std::vector<Move> steps, int hash, const char* state = "EmptyHouse",
                       int value = 0) {
    MoveInfo move;
    move.player = player;
    move.steps = std::move(steps);
    move.hash = std::to_string(hash);
    move.housestate = state;
    move.houseval = value;
    return move;
}

inline PlayerTurnListenerStruct turnOf(const std::string& player) {
    return {kTable, player, 100, 130};
}

inline std::vector<std::string> ownersOf(const House& house) {
    std::vector<std::string> ids;
    for (const Player* owner : house.owners)
        ids.push_back(owner->getPlayerId());
    return ids;
}

// sit comes first in a test, as the mirror is null until then; calling it again starts over with a
// new mirror and the same host.
struct MirrorFixture : testing::Test {
    void sit(const TableInfo& snapshot) {
        mirror = VexloGameData::initWithGameId(host, kTable, nullptr, 2, snapshot.maxplayers / 2);
        mirror->setTableInfo(snapshot);
    }
    void push(Event code, TableRecord record = {}) { mirror->addOnIncomingNetworkEvent({code, std::move(record)}); }
    // An answer goes ahead of the events that wait for it, whereas push puts an event behind them.
    void answer(Event code, TableRecord record) { mirror->insertOnIncomingNetworkEvent({code, std::move(record)}); }
    // The name is noted when the mirror runs the callback, not when the request is made, so calls
    // shows when a request really went out. The pointer is kept, so pass a literal.
    VexloGameData::Send sending(const char* name) {
        return [this, name] { host.calls.push_back(name); };
    }

    // Declared before the mirror, which uses it, so that it is destroyed after it.
    NotingHost host;
    std::unique_ptr<VexloGameData> mirror;
};
