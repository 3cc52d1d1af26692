#include "server/table/GameTable.h"

#include "server/web/Site.h"
#include "xmpp/Encoding.h"

#include <utility>

namespace server {
namespace {

constexpr int kPairsTable = 4;

// Each person at a table rules out at most the one computer with his face, so some are left for every empty seat.
static_assert(std::ssize(kComputers) >= 2 * (kPairsTable - 1));

} // namespace

GameTable::GameTable(Context& context, Shuffler& shuffler, std::string jid, TableKind kind, Stake stake,
                     std::string code)
    : _context(context), _shuffler(shuffler), _jid(std::move(jid)), _kind(kind), _stake(stake), _code(std::move(code)),
      _deal(kind.seatCount, 1, kind.twoHouses), _next(context.scheduler) {
    for (int index = 1; index <= kind.seatCount; ++index)
        _seats.emplace_back(context.scheduler, index);
}

int GameTable::seatOf(const std::string& player) const {
    const auto found = std::ranges::find(_seats, player, &Seat::player);
    return found == _seats.end() ? 0 : found->index;
}

bool GameTable::hasFreeSeat() const {
    return !std::ranges::all_of(_seats, &Seat::isTaken);
}

bool GameTable::isDeserted() const {
    return std::ranges::none_of(_seats, &Seat::isPerson);
}

void GameTable::join(const std::string& player) {
    const bool isFirst = isDeserted();
    take(*std::ranges::find_if_not(_seats, &Seat::isTaken), player, nullptr);
    if (isFirst && !isPrivate())
        _next.start(_context.options.computerDelay, [this] { seatComputers(); });
    // A private table that kept its last result on show for want of a player goes on once it has one again.
    if (_phase == Phase::Result && !_inGame && !hasFreeSeat())
        return reopen();
    startWhenReady();
}

void GameTable::take(Seat& free, const std::string& player, const Computer* computer) {
    free.player = player;
    free.computer = computer;
    // A table of four opens with a banner of both teams, made from the first snapshot. Strangers therefore see the
    // table only once it is full; friends at a private one watch each other arrive.
    if (_kind.seatCount == kPairsTable && !isPrivate()) {
        if (!hasFreeSeat())
            for (Seat& seat : _seats)
                sendSnapshot(seat);
        return;
    }
    sendSnapshot(free);
    pushToAll(query("zirn:iq:updateseat").add(seatXml(free)), free.index);
}

void GameTable::seatComputers() {
    // A guest picks his picture from the same avatars that the computers wear, and one face on both teams would
    // leave the players wondering who is who.
    std::vector<std::string> faces;
    for (const Seat& seat : _seats)
        if (seat.isPerson())
            faces.push_back(talk_base::decodeBase64Lenient(_context.accounts.photo(seat.player)));
    const auto wearsAFace = [&](const Computer& computer) {
        const auto picture = site::readAvatar(_context.options.assetFolder, computer.avatar);
        return picture && !picture->empty() && std::ranges::find(faces, *picture) != faces.end();
    };

    auto next = static_cast<std::size_t>(_shuffler.between(0, std::ssize(kComputers) - 1));
    for (Seat& seat : _seats) {
        for (std::size_t tried = 0; !seat.isTaken() && tried < kComputers.size(); ++tried) {
            const Computer& computer = kComputers[next++ % kComputers.size()];
            if (const std::string jid = buzz::Jid(computer.user, _context.domains.bot).Str();
                seatOf(jid) == 0 && !wearsAFace(computer))
                take(seat, jid, &computer);
        }
    }
    startWhenReady();
}

void GameTable::leave(const std::string& player) {
    Seat& leaver = seat(seatOf(player));
    if (_inGame)
        return forfeit(leaver);
    pushToAll(query("zirn:iq:updateseat").add(seatXml(leaver).flag("leave")), leaver.index);
    vacate(leaver);
    // A private table waits for a friend in the empty seat, and one that is showing its result no longer reopens.
    if (isDeserted() || isPrivate())
        _next.cancel();
    else
        _next.start(_context.options.computerDelay, [this] { seatComputers(); });
}

void GameTable::vacate(Seat& seat) {
    releasePushes(seat.player);
    seat.offlineTimer.cancel();
    seat.player.clear();
    seat.computer = nullptr;
    seat.turnsRunOut = 0;
    seat.away = false;
    seat.connection = 0;
}

bool GameTable::isWatching(const Seat& seat) const {
    return seat.connection != 0 && seat.connection == _context.clients.connectionOf(seat.player);
}

bool GameTable::isReady(const Seat& seat) const {
    return seat.computer || (isWatching(seat) && !seat.away && accountOf(seat).chips >= _stake.worstLoss());
}

void GameTable::startWhenReady() {
    if (_phase != Phase::Waiting || hasFreeSeat())
        return;
    _next.start(pace::kSeating + (_kind.seatCount == kPairsTable ? pace::kTeamBanner : pace::Time()), [this] {
        // Everybody at a public table has only just asked for a game.
        if (!hasFreeSeat() && (!isPrivate() || std::ranges::all_of(_seats, [this](auto& one) { return isReady(one); })))
            startGame();
    });
}

void GameTable::resync(const std::string& player) {
    Seat& own = seat(seatOf(player));
    own.offlineTimer.cancel();
    sendSnapshot(own);
    startWhenReady();
}

void GameTable::onOffline(const std::string& player) {
    if (!_inGame && !isPrivate())
        return leave(player);
    seat(seatOf(player)).offlineTimer.start(pace::kSeatKeptOffline, [this, player] {
        if (!_inGame && !_context.clients.isOnline(player))
            leave(player);
    });
}

void GameTable::comeBack(const Request& request) {
    Seat& own = seat(seatOf(request.player));
    _context.clients.reply(request);
    own.turnsRunOut = 0;
    if (!std::exchange(own.away, false))
        return;
    if (_turn && _turn->seat == own.index)
        _next.start(_turn->left() + pace::kTurnGrace, [this] { playForSeat(); });
    startWhenReady();
}

void GameTable::relayChat(const std::string& player, const std::string& text) {
    const std::string from = _jid + '/' + buzz::Jid(player).node();
    for (const Seat& to : _seats)
        if (to.isPerson() && to.player != player)
            _context.clients.send(
                to.player, "message",
                Xml("message").attr("type", "chat").attr("from", from).attr("to", to.player).add("body", text).str());
}

void GameTable::sendSnapshot(Seat& to) {
    if (!to.isPerson())
        return;
    _context.clients.push(to.player, _jid, snapshotFor(to));
    to.connection = _context.clients.connectionOf(to.player);
    // Whatever was held back for an earlier snapshot is part of this one.
    to.heldPushes.emplace();
    to.holdTimer.start(pace::kSceneChange, [this, player = to.player] { releasePushes(player); });
}

void GameTable::releasePushes(const std::string& player) {
    Seat& to = seat(seatOf(player));
    to.holdTimer.cancel();
    if (const auto held = std::exchange(to.heldPushes, std::nullopt))
        for (const Xml& query : *held)
            push(to, query);
}

void GameTable::push(Seat& to, const Xml& query) {
    if (to.heldPushes)
        to.heldPushes->push_back(query);
    else if (isWatching(to))
        _context.clients.push(to.player, _jid, query);
}

void GameTable::pushToAll(const Xml& query, int except) {
    for (Seat& to : _seats)
        if (to.index != except)
            push(to, query);
}

} // namespace server
