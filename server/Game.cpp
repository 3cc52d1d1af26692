#include "server/Game.h"

#include "server/services/Services.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr std::string_view kBid = "zirn:iq:bid";
constexpr std::string_view kRedeal = "zirn:iq:redeal";
constexpr std::size_t kMaxChatBytes = 1000;

/// These are only acknowledged: pings, and reports that this server has no use for.
constexpr std::string_view kReports[] = {
    "google:relay",       "jabber:iq:devicetoken",       "jabber:iq:deviceid", "ulmek:iq:paymentfailure",
    "zirn:iq:floorstate", "game:iq:facebook:invitation",
};

void report(const std::exception& error) {
    fmt::print(stderr, "Local server: {}\n", error.what());
}

/// One table's failure, a full disk say, must not end the others' games or the program around the server.
template <class Work, class Result = std::invoke_result_t<Work>>
Result guarded(Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        report(error);
        return Result();
    }
}

} // namespace

Game::Game(const Options& options, const std::filesystem::path& identity, std::string webAddress, Wiretap& wiretap,
           Shuffler& shuffler)
    : _wiretap(wiretap), _database(options.dataFolder / "server.sqlite"), _accounts(_database, _domains),
      _runningGames(_database), _clients(*this, _scheduler, wiretap, identity, options.tlsPort, options.plainPort),
      _context{options, _domains, std::move(webAddress), _scheduler, _database, _accounts, _runningGames, _clients},
      _lobby(_context, shuffler) {
    addHandlers();
}

void Game::addHandlers() {
    const auto service = [this](auto handler) { return std::bind_front(handler, std::ref(_context)); };
    const auto lobby = [this](auto handler) { return std::bind_front(handler, &_lobby); };
    const auto table = [this](auto handler) {
        return [this, handler](const Request& request) { std::invoke(handler, _lobby.addressee(request), request); };
    };
    const auto card = [](Context& context, const Request& request) {
        request.has("vcard") ? services::storeCard(context, request) : services::sendCard(context, request);
    };
    _handlers = {
        {"zirn:iq:gamestuff", service(services::sendGameSettings)},
        {"game:iq:pdm", service(services::sendCannedMessages)},
        {"game:iq:productlist", service(services::sendProducts)},
        {"ulmek:iq:payment", service(services::redeemReceipt)},
        {"zirn:iq:rewardedvideochips", service(services::rewardVideo)},
        {"zirn:iq:tutorial", service(services::rewardTutorial)},
        {"ulmek:game:vcards", service(card)},
        {"zirn:iq:leaderboard", service(services::sendLeaderboard)},
        {"zirn:iq:receivedgiftlist", service(services::sendGiftList)},
        {"zirn:iq:sendgifts", service(services::sendGifts)},
        {"zirn:iq:giftbuttonaction", service(services::acceptGifts)},
        {"zirn:iq:deletedata", service(services::requestOrWithdrawDeletion)},
        {"zirn:iq:play", lobby(&Lobby::joinPublic)},
        {"game:iq:start", lobby(&Lobby::startGame)},
        {"zirn:iq:createtable", lobby(&Lobby::createPrivate)},
        {"zirn:iq:joinprivatetable", lobby(&Lobby::joinPrivate)},
        {"game:iq:activetable", lobby(&Lobby::findActiveTable)},
        {"game:iq:joinactivetable", lobby(&Lobby::rejoin)},
        {"zirn:iq:leave", lobby(&Lobby::leave)},
        {kBid, table(&GameTable::bid)},
        {kRedeal, table(&GameTable::redeal)},
        {"zirn:iq:move", table(&GameTable::move)},
        {"zirn:iq:active", table(&GameTable::comeBack)},
    };
    for (const std::string_view kind : kReports)
        _handlers[kind] = [this](const Request& request) { _clients.reply(request); };
}

bool Game::poll() {
    bool happened = false;
    while (pass())
        happened = true;
    return happened;
}

bool Game::pass() {
    // Both halves, whatever the sockets hold: a client that never stops writing must not stop every table's clock.
    const bool read = pollSockets();
    const bool ran = runTimers();
    return read || ran;
}

bool Game::pollSockets() {
    return guarded([this] { return _clients.transport().poll(); });
}

bool Game::runTimers() {
    return guarded([this] { return runDue(); });
}

bool Game::runDue() {
    // Two timers due at once, a move and the next turn say, reach the client together.
    const Transport::Batch batch(_clients.transport());
    return _scheduler.runDue();
}

void Game::wait() {
    guarded([this] {
        // A clock that is moved by hand brings no deadline nearer by itself.
        const bool isPaused = base::Clock::isManual() && _scheduler.timeToNext() != Duration::zero();
        _clients.transport().wait(isPaused ? std::nullopt : _scheduler.timeToNext());
    });
    // One pass, so that whoever waits can stop between two, however busy the sockets stay.
    pass();
}

bool Game::mayLogIn(const buzz::Jid& player, const std::string& password) {
    return guarded([&] { return _accounts.logIn(player, password); });
}

void Game::onAvailable(const std::string& player) {
    guarded([&] {
        services::pushMoney(_context, player);
        services::pushContacts(_context, player);
        services::pushAnalyticsParameters(_context, player);
        services::pushPendingDeletion(_context, player);
    });
}

void Game::onOffline(const std::string& player) {
    if (GameTable* table = _lobby.tableOf(player))
        table->onOffline(player);
}

void Game::onStanza(const std::string& player, const buzz::XmlElement& stanza) {
    const std::string to = buzz::Jid(stanza.attr("to")).Str();
    const std::string& type = stanza.attr("type");
    if (stanza.is({buzz::NS_CLIENT, "iq"}) && type != "result" && type != "error") {
        const buzz::XmlElement& query = stanza.children().empty() ? stanza : stanza.children().front();
        guarded([&] { onRequest({player, stanza.attr("id"), to, query}); });
    } else if (stanza.is({buzz::NS_CLIENT, "message"})) {
        // An error would be shown as a chat bubble, so what can't be delivered is dropped.
        GameTable* table = _lobby.tableOf(player);
        const std::string& text = stanza.childText({buzz::NS_CLIENT, "body"});
        if (table && table->jid() == to && !text.empty() && text.size() <= kMaxChatBytes)
            table->relayChat(player, text);
    }
}

void Game::onRequest(const Request& request) {
    const bool isBidding = request.ns() == kBid || request.ns() == kRedeal;
    if (GameTable* table = _lobby.tableOf(request.player); table && (isBidding || request.ns() == "zirn:iq:move"))
        table->releasePushes(request.player);
    try {
        _wiretap.refuseIfArranged(request.ns());
        const auto handler = _handlers.find(request.ns());
        if (handler == _handlers.end())
            throw Refusal("This server doesn't know that request.", Refusal::kNotImplemented);
        handler->second(request);
    } catch (const Refusal& refusal) {
        _clients.refuse(request, refusal);
        // The client has taken its Bid or Redeal button away, and only a snapshot brings it back.
        GameTable* table = _lobby.tableOf(request.player);
        if (table && (isBidding || refusal.code == Refusal::kStillPlaying))
            table->resync(request.player);
    } catch (const std::exception& error) {
        report(error);
        _clients.refuse(request, Refusal("Something went wrong on the server.", Refusal::kServerError));
    }
}

} // namespace server
