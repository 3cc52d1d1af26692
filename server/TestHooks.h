// What a test can see of the local server, and do to it.
#pragma once

#include "server/table/TableView.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

class LocalServer;

/// One stanza between the server and a client that has logged in.
struct Traffic {
    /// The client's bare JID.
    std::string player;
    /// The namespace of an IQ's query, such as "zirn:iq:move" for a move and for its reply.
    /// For any other stanza its name: "message", "presence", or "iq" for the acknowledgement of a push.
    std::string kind;
    std::string xml;
};

/// A stanza that is about to be sent. A filter may change `xml` and the fields below.
struct Outgoing : Traffic {
    bool drop = false;
    /// On base::Clock. Later stanzas overtake it.
    std::chrono::milliseconds delay{0};
    /// Cuts the client's socket in place of sending.
    bool cut = false;
};

/// Players are bare JIDs. Works whichever way the server runs, and lasts through stop() and start().
/// What needs the running game throws std::logic_error while the server is stopped.
/// Filters and rewriters run on the server's thread and must not call these hooks.
class TestHooks {
public:
    explicit TestHooks(LocalServer& server) : _server(server) {}

    // Looking

    /// Those who are logged in, sorted.
    std::vector<std::string> players() const;
    /// What clients sent, and what went out to them after the filters. An empty `kind` gives all; oldest first.
    std::vector<Traffic> received(const std::string& kind = {}) const;
    std::vector<Traffic> sent(const std::string& kind = {}) const;
    void clearTraffic();

    /// These throw std::out_of_range for a player without an account.
    std::int64_t chips(const std::string& player) const;
    std::string nickname(const std::string& player) const;
    /// The bytes of the picture on the player's card.
    std::string photo(const std::string& player) const;
    bool isDeletionPending(const std::string& player) const;

    /// The table at which the player sits. A public table is gone as soon as its game's result has been sent.
    std::optional<TableView> table(const std::string& player) const;
    /// What a computer player would bid in the player's seat; 0 when the hand calls for a redeal, or outside a deal.
    int suggestBid(const std::string& player) const;
    /// Every kind of legal move that a computer player knows for that seat, best first; none outside play.
    /// The first step plays the card; each further step puts another pile onto the one that the card went to.
    std::vector<Play> legalMoves(const std::string& player) const;
    /// The first of those.
    std::optional<Play> suggestMove(const std::string& player) const;

    // Arranging

    /// Tells the player, if logged in.
    void setChips(const std::string& player, std::int64_t chips);
    /// The next shuffle at any table has these cards on top; each call arranges one more shuffle. Cards are dealt in
    /// this order: 4 to the bidder, 4 to the floor, 8 to the bidder, 12 to each seat after the bidder's; at a table of
    /// two, later, 12 to the bidder and 12 to the other seat.
    void stackDeck(Cards top);
    /// The next shuffle gives the bidder no card above 8.
    void forceRedeal();
    /// The seat that bids first in the next game to start. The first player to join a table has seat 1.
    void chooseBidder(int seat);

    // Disturbing

    /// Sees every stanza on its way out, after the one-time changes below. An empty function removes it.
    void setFilter(std::function<void(Outgoing&)> filter);
    /// Each of these acts once, on the next outgoing stanza of that kind.
    void dropNext(const std::string& kind);
    void delayNext(const std::string& kind, std::chrono::milliseconds delay);
    /// This one also reaches the answer to a successful login, as the kind "login".
    void rewriteNext(const std::string& kind, std::function<std::string(std::string xml)> rewrite);
    /// Makes its `hash` wrong.
    void corruptNext(const std::string& kind);

    /// The next request of that kind has no effect and gets this error.
    void refuseNext(const std::string& kind, const std::string& text, int code = 400);
    /// Closes the player's socket without a word. The seat is kept.
    void cut(const std::string& player);
    /// Writes any text to the player's stream.
    void sendRaw(const std::string& player, const std::string& xml);
    /// An IQ "set" from the game service, such as push(me, "ulmek:game:deeplink", "<deeplink>...</deeplink>").
    void push(const std::string& player, const std::string& queryNamespace, const std::string& childrenXml);

    /// Called after each hook that writes to a player or cuts one off: setChips, cut, sendRaw and push. The client
    /// hears of it at once, on a thread of its own, so a test that looks at the client next must first let it settle.
    void setAfterTelling(std::function<void()> settle) { _afterTelling = std::move(settle); }

private:
    /// Runs `work` on the server's thread, with the server's state or with the running game.
    template <class Work>
    auto withState(Work work) const;
    template <class Work>
    auto withGame(Work work) const;
    template <class Work>
    void tell(Work work);

    LocalServer& _server;
    std::function<void()> _afterTelling;
};

} // namespace server
