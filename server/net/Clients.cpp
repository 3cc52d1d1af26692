/*
 * Runs the server's side of the clients' XMPP streams over the transport. Each connection gets a
 * stream whose parser cuts the bytes into stanzas; the first must be the login, and the later ones
 * go to the listener. _streams is keyed by connection and _online by player, and onClosed takes a
 * connection out of both. Stanzas to players pass the wiretap in send, then write finds the
 * player's present connection. Many calls can end a stream, the caller's own included, so the code
 * looks it up again before going on.
 */
#include "server/net/Clients.h"

#include "base/Text.h"
#include "xmpp/Encoding.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view kStreams = "http://etherx.jabber.org/streams";
constexpr std::string_view kStreamErrors = "urn:ietf:params:xml:ns:xmpp-streams";
constexpr std::string_view kSasl = "urn:ietf:params:xml:ns:xmpp-sasl";

/// The fields of a PLAIN credential, which zero bytes separate.
enum Credential { kActingAs, kUser, kPassword, kCredentialFields };

// An iq goes by the namespace of its first child, as the answers in reply and refuse go by the
// request's; an empty iq is just "iq", and a message is "message".
std::string kindOf(const buzz::XmlElement& stanza) {
    const bool hasQuery = stanza.name().local == "iq" && !stanza.children().empty();
    return std::string(hasQuery ? stanza.children().front().name().ns : stanza.name().local);
}

Xml iq(std::string_view type, std::string_view id, std::string_view from, std::string_view to) {
    return Xml("iq").attr("type", type).attr("id", id).attr("from", from).attr("to", to);
}

} // namespace

// The transport gets `*this` before _streams and _online exist. That works because its constructor
// only starts accepting, and the handlers run later, from poll or wait.
Clients::Clients(Listener& listener, Scheduler& scheduler, Wiretap& wiretap, const std::filesystem::path& identity,
                 int tlsPort, int plainPort)
    : _listener(listener), _scheduler(scheduler), _wiretap(wiretap),
      _transport(*this, scheduler, identity, tlsPort, plainPort) {}

std::vector<std::string> Clients::players() const {
    std::vector<std::string> players;
    for (const auto& [player, connection] : _online)
        players.push_back(player);
    return players;
}

// All players share the counter, so the ids run "push1", "push2" and don't repeat. A push to
// someone offline uses up a number too.
void Clients::push(const std::string& player, const std::string& from, const Xml& query) {
    send(player, query.ns(), iq("set", fmt::format("push{}", ++_pushCount), from, player).add(query).str());
}

void Clients::reply(const Request& request, const Xml& query) {
    send(request.player, request.ns(), iq("result", request.id, request.to, request.player).add(query).str());
}

void Clients::refuse(const Request& request, const Refusal& refusal) {
    // Each of the client's readers looks for the text in one of these three places.
    Xml reply = iq("error", request.id, request.to, request.player);
    reply.add(query(request.ns()).flag("reject", request.has("reject")).add("error", refusal.what()));
    reply.add(Xml("error", request.ns()).text(refusal.what()));
    reply.add(Xml("error").attr("code", refusal.code).attr("type", "cancel").text(refusal.what()));
    send(request.player, request.ns(), reply.str());
}

void Clients::send(const std::string& player, std::string_view kind, std::string xml) {
    if (!isOnline(player))
        return;
    Outgoing stanza{{player, std::string(kind), std::move(xml)}};
    _wiretap.tamperWith(stanza);
    // A cut wins over a drop, and a drop over a delay.
    if (stanza.cut)
        return cut(player);
    if (stanza.drop)
        return;
    // The stanza is copied into the action and the player looked up again when it runs, so after a
    // new login it goes to the new connection. Stanzas sent meanwhile without a delay overtake it.
    if (stanza.delay > Duration::zero())
        _scheduler.after(stanza.delay, [this, stanza] { write(stanza); });
    else
        write(stanza);
}

void Clients::write(const Traffic& stanza) {
    const auto online = _online.find(stanza.player);
    if (online == _online.end())
        return;
    if (_wiretap.recording)
        _wiretap.sent.push_back(stanza);
    _transport.send(online->second, stanza.xml);
}

void Clients::cut(const std::string& player) {
    if (const auto online = _online.find(player); online != _online.end()) {
        // The transport doesn't report a connection that it was told to cut, so onClosed has to be
        // called here.
        _transport.cut(online->second);
        onClosed(online->second);
    }
}

void Clients::onOpened(ConnectionId connection) {
    // Counted before the new stream is added: with 99 waiting it is let in, with 100 it is turned
    // away.
    const auto waiting = std::ranges::count_if(_streams, [](const auto& entry) { return entry.second.player.empty(); });
    Stream& stream = _streams.try_emplace(connection, _scheduler).first->second;
    if (static_cast<std::size_t>(waiting) >= kMaxWaitingLogins)
        return turnAway(connection);
    stream.loginDeadline.start(kLoginTime, [this, connection] { turnAway(connection); });
}

void Clients::onBytes(ConnectionId connection, std::string_view bytes) {
    const auto found = _streams.find(connection);
    if (found == _streams.end())
        return;
    // Map nodes don't move, so this reference outlives changes to other streams, and dangles only
    // once this stream itself is removed.
    Stream& stream = found->second;
    // Checked before the parser sees them, so that it buffers no more than this for someone who isn't a player yet.
    if (stream.player.empty() && (stream.bytesBeforeLogin += bytes.size()) > kMaxLoginBytes)
        return turnAway(connection);
    const buzz::XmlStreamParser::Batch batch = stream.parser.feed(bytes);
    // This may turn away the very stream that is being read, hence the check that follows.
    holdUnfinished(stream);
    if (!_streams.contains(connection))
        return;
    if (batch.header) {
        if (!batch.header->is({kStreams, "stream"}))
            return fail(connection, "invalid-namespace", "This is not an XMPP stream.");
        // Has to be stored before the stanzas are handled, as logIn builds the player's address
        // from it.
        stream.domain = batch.header->attr("to");
        sendHeader(connection);
    }
    // The player is tested for each stanza, since a login and the stanzas after it can arrive in
    // one batch.
    for (const buzz::XmlElement& stanza : batch.stanzas) {
        if (stream.player.empty())
            logIn(connection, stanza);
        else
            receive(stream, stanza);
        // A client that has stopped reading gets nothing more done by the rest of what it sent.
        if (!_streams.contains(connection) || !_transport.isOpen(connection))
            return;
    }
    // Comes after the stanzas, so those that were complete before the malformed part still count.
    if (!batch.error.empty())
        fail(connection, "not-well-formed", "Malformed XML: " + batch.error);
    else if (batch.ended)
        close(connection, {});
}

// Harmless when called twice for a connection: the second time there is no stream to extract. A
// stream without a login has an empty player, which _online never holds.
void Clients::onClosed(ConnectionId connection) {
    const auto stream = _streams.extract(connection);
    if (stream)
        _unfinishedBytes -= stream.mapped().unfinishedBytes;
    if (!stream || !_online.erase(stream.mapped().player))
        return;
    // Put off so that the listener isn't called in the middle of a send. By then the player may be
    // back, as when a second login has replaced this connection, and then nothing is reported.
    _scheduler.after(Duration::zero(), [this, player = stream.mapped().player] {
        if (!isOnline(player))
            _listener.onOffline(player);
    });
}

void Clients::sendHeader(ConnectionId connection) {
    // The header goes out once per stream, whether the client's own header or a failure asks for
    // it first. The stream must still exist, or at() throws.
    if (!std::exchange(_streams.at(connection).headerSent, true))
        _transport.send(connection,
                        fmt::format(R"(<stream:stream id="s{}" version="1.0" xmlns:stream="{}" xmlns="{}">)",
                                    connection, kStreams, buzz::NS_CLIENT));
}

void Clients::logIn(ConnectionId connection, const buzz::XmlElement& login) {
    Stream& stream = _streams.at(connection);
    const std::string credential = talk_base::decodeBase64Strict(login.childText({kSasl, "auth"})).value_or("");
    const auto fields = base::split(credential, '\0');
    // The three fields are split at two zero bytes; a credential that isn't valid Base64 becomes
    // empty and fails the count. The first field isn't used.
    const bool complete = login.is({kSasl, "ulmekauth"}) && fields.size() == kCredentialFields;
    const buzz::Jid jid = complete ? buzz::Jid(fields[kUser], stream.domain) : buzz::Jid();
    if (jid.node().empty() || !_listener.mayLogIn(jid, std::string(fields[kPassword])))
        return close(connection, Xml("failure", kSasl).flag("not-authorized").str());

    const std::string player = jid.Str();
    // The earlier connection must go before _online gets the new one: onClosed erases by player
    // name, and would otherwise take out the new entry.
    if (const auto earlier = _online.find(player); earlier != _online.end())
        fail(earlier->second, "conflict", "This account has logged in somewhere else.");
    stream.player = player;
    stream.loginDeadline.cancel();
    _online[player] = connection;
    // Goes straight to the transport, so the delays and drops in send don't apply to it.
    Outgoing success{{player, "login", Xml("success", kSasl).add("jid", player).str()}};
    _wiretap.changeIfArranged(success);
    _transport.send(connection, success.xml);
}

void Clients::receive(Stream& stream, const buzz::XmlElement& stanza) {
    // A copy, since the stream may be gone before the listener returns.
    const std::string player = stream.player;
    if (_wiretap.recording)
        _wiretap.received.push_back({player, kindOf(stanza), stanza.Str()});
    // Only the first presence reaches the listener; later ones are ignored.
    if (!stanza.is({buzz::NS_CLIENT, "presence"}))
        _listener.onStanza(player, stanza);
    else if (!std::exchange(stream.available, true))
        _listener.onAvailable(player);
}

void Clients::holdUnfinished(Stream& stream) {
    const std::size_t unfinished = stream.parser.unfinishedBytes();
    // The sum already contains this stream's old share, so taking that off first can't go below
    // zero. With 63 MB in all, a stream that grows from 1 MB to 3 MB makes it 65 MB, which is over
    // the limit of 64.
    _unfinishedBytes = _unfinishedBytes - stream.unfinishedBytes + unfinished;
    stream.unfinishedBytes = unfinished;
    // Each round ends because turnAway calls onClosed, which subtracts that stream's share. A sum
    // above the limit also means that there is a stream to find.
    while (_unfinishedBytes > kMaxUnfinishedBytes) {
        const auto most =
            std::ranges::max_element(_streams, {}, [](const auto& entry) { return entry.second.unfinishedBytes; });
        turnAway(most->first);
    }
}

void Clients::fail(ConnectionId connection, std::string_view condition, std::string_view text) {
    // An error element has to stand inside an open stream, so the header goes first if the client
    // has none yet.
    sendHeader(connection);
    close(connection,
          Xml("stream:error").add(Xml(condition, kStreamErrors)).add(Xml("text", kStreamErrors).text(text)).str());
}

void Clients::turnAway(ConnectionId connection) {
    // Without a word. The client reads any stream error as a login somewhere else, and ends a social session for it,
    // and a stream that the server ends as one that it won't have again; a socket that just closes reads as a server
    // that couldn't be reached, which the client says on its terminal and tries again.
    _transport.close(connection);
    // After close, a peer that keeps its own end open would still hold the socket. The transport
    // counts ids upwards, so this late cut can't hit a newer connection.
    _scheduler.after(kLastWordsTime, [this, connection] { _transport.cut(connection); });
    onClosed(connection);
}

void Clients::close(ConnectionId connection, const std::string& lastWords) {
    _transport.send(connection, lastWords + "</stream:stream>");
    _transport.close(connection);
    // A player's client may be slow to read its last words; someone who never logged in must not keep a socket.
    if (const auto stream = _streams.find(connection); stream != _streams.end() && stream->second.player.empty())
        _scheduler.after(kLastWordsTime, [this, connection] { _transport.cut(connection); });
    // Must come last, since it removes the stream whose player was just checked.
    onClosed(connection);
}

} // namespace server
