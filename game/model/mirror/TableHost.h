// What a table mirror needs of the application around it.
#pragma once

#include "mirror/TableEvents.h"

#include <optional>

struct GameMsgStruct;

/// A call may queue events and requests on the mirror, but must not destroy it.
class TableHost {
public:
    virtual ~TableHost() = default;

    /// Whether the text is the local player's id or bare JID.
    virtual bool isMe(const std::string& jid) = 0;
    /// The full text of the JID in the local player's friend entry; empty without one.
    virtual std::string myFullJid() = 0;
    /// The name of the friend whose JID has this node.
    virtual std::optional<std::string> friendNameForNode(const std::string& node) = 0;

    virtual void updateUIOnNetworkEvent(VexloAnimation item) = 0;
    virtual void hideMoveButtons() = 0;
    virtual void showChatBubble(const GameMsgStruct& message) = 0;

    /// The mirror is wrong: fetch the table again.
    virtual void askForActiveTable(const std::string& reason) = 0;
    /// The screen is wrong: rebuild it from the mirror.
    virtual void syncVexloTable(const std::string& error) = 0;

    virtual bool IsApplicationRunningInBackground() = 0;
    virtual std::string getPlayerAvatar(const std::string& jid) = 0;
    virtual void ShowActionBarNotification(const std::string& message, bool flag, const std::string& tableJid,
                                           const std::string& picture) = 0;
};
