// The clients' XMPP streams: header, login, and stanzas to and from players.
#pragma once

#include "server/net/Transport.h"
#include "server/net/Wiretap.h"
#include "server/wire/Xml.h"
#include "xmpp/Jid.h"
#include "xmpp/XmlStreamParser.h"

namespace server {

class Clients final : private Transport::Receiver {
public:
    /// The client writes its login right after the header, so a connection that hasn't logged in by then never will.
    static constexpr std::chrono::seconds kLoginTime{10};
    /// What a connection may send before its login; a real one, token and all, takes a few thousand at most.
    static constexpr std::size_t kMaxLoginBytes = 16 << 10;
    /// Connections that haven't logged in yet. One more is turned away.
    static constexpr std::size_t kMaxWaitingLogins = 100;
    /// What all the connections together may hold of stanzas that haven't ended. Past it, the one that holds the most
    /// is turned away. A guest's login costs nothing, so only a bound on the sum keeps a crowd of guests from taking
    /// the machine's memory; each of them may still send a stanza of the size that a picture needs, 1 MB.
    static constexpr std::size_t kMaxUnfinishedBytes = 64 << 20;
    /// How long a connection that didn't log in keeps its socket after the server's last words, if its peer does.
    static constexpr std::chrono::seconds kLastWordsTime{2};

    class Listener {
    public:
        virtual bool mayLogIn(const buzz::Jid& player, const std::string& password) = 0;
        virtual void onStanza(const std::string& player, const buzz::XmlElement& stanza) = 0;
        /// The client's first presence: it is now ready for pushes.
        virtual void onAvailable(const std::string& player) = 0;
        /// Never called from inside a send.
        virtual void onOffline(const std::string& player) = 0;

    protected:
        ~Listener() = default;
    };

    Clients(Listener& listener, Scheduler& scheduler, Wiretap& wiretap, const std::filesystem::path& identity,
            int tlsPort, int plainPort);

    Transport& transport() { return _transport; }
    bool isOnline(const std::string& player) const { return _online.contains(player); }
    /// Another one after each login; 0 while the player is offline.
    ConnectionId connectionOf(const std::string& player) const { return isOnline(player) ? _online.at(player) : 0; }
    std::vector<std::string> players() const;

    // What goes to a player who isn't online is lost.
    void push(const std::string& player, const std::string& from, const Xml& query);
    void reply(const Request& request, const Xml& query);
    void reply(const Request& request) { reply(request, query(request.ns())); }
    void refuse(const Request& request, const Refusal& refusal);
    void send(const std::string& player, std::string_view kind, std::string xml);
    /// Past the wiretap's filters.
    void write(const Traffic& stanza);

    void cut(const std::string& player);

private:
    struct Stream {
        explicit Stream(Scheduler& scheduler) : loginDeadline(scheduler) {}

        buzz::XmlStreamParser parser;
        Timer loginDeadline;
        std::size_t bytesBeforeLogin = 0;
        /// What its parser holds of a stanza that hasn't ended.
        std::size_t unfinishedBytes = 0;
        std::string domain;
        bool headerSent = false;
        /// Empty until the login has succeeded.
        std::string player;
        bool available = false;
    };

    void onOpened(ConnectionId connection) override;
    void onBytes(ConnectionId connection, std::string_view bytes) override;
    void onClosed(ConnectionId connection) override;

    void sendHeader(ConnectionId connection);
    void logIn(ConnectionId connection, const buzz::XmlElement& login);
    void receive(Stream& stream, const buzz::XmlElement& stanza);
    void holdUnfinished(Stream& stream);
    void fail(ConnectionId connection, std::string_view condition, std::string_view text);
    void turnAway(ConnectionId connection);
    void close(ConnectionId connection, const std::string& lastWords);

    Listener& _listener;
    Scheduler& _scheduler;
    Wiretap& _wiretap;
    Transport _transport;
    std::map<ConnectionId, Stream> _streams;
    std::map<std::string, ConnectionId> _online;
    /// The sum of the streams' unfinished bytes.
    std::size_t _unfinishedBytes = 0;
    std::int64_t _pushCount = 0;
};

} // namespace server
