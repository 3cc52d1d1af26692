// The running games, and invitations between players. The signals are raised on the network thread.
#pragma once

#include "protocol/IqTasks.h"
#include "protocol/records/Community.h"

namespace buzz {

/// A result without a query raises nothing.
class GetGamesListTask : public IqRequestTask {
public:
    explicit GetGamesListTask(XmppSession* client) : IqRequestTask(client) {}

    XmppReturnStatus GetGamesList(const Jid& to);

    sigslot::signal<const std::vector<GamesListItemStruct>&> SignalGamesList;
    sigslot::signal<const std::string&> SignalError;

private:
    void Signal(const XmlElement* reply) override;
};

/// Another player invites me.
class GameRequestListenerTask : public IqPushTask {
public:
    explicit GameRequestListenerTask(XmppSession* client);

    /// The game, the sender, the player, and the flags dealer and baazi.
    sigslot::signal<const std::string&, const std::string&, const std::string&, bool, bool> SignalGameRequest;

private:
    void Signal(const XmlElement* push) override;
};

/// Another player answers my invitation.
class GameRequestResponseListenerTask : public IqPushTask {
public:
    explicit GameRequestResponseListenerTask(XmppSession* client);

    /// The game, the sender, the player, and the flags accept and baazi.
    sigslot::signal<const std::string&, const std::string&, const std::string&, bool, bool> SignalGameRequestResponse;

private:
    void Signal(const XmlElement* push) override;
};

} // namespace buzz
