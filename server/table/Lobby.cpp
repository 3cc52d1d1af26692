#include "server/table/Lobby.h"

#include "base/Text.h"
#include "server/web/Site.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kLowestCode = 100'000;
constexpr int kHighestCode = 999'999;

TableKind readKind(const Request& request) {
    const int seatCount = base::numberOrZero(request.text("num_players"));
    if (seatCount != 2 && seatCount != 4)
        throw Refusal("A table is for two or four players.");
    return {seatCount, request.text("type") == "baazi", request.has("twohouse")};
}

Xml describe(const Request& request, const TableKind& kind) {
    return query(request.ns()).add("num_players", kind.seatCount).add("type", kind.baazi ? "baazi" : "normal");
}

} // namespace

void Lobby::joinPublic(const Request& request) {
    GameTable& table = publicTableFor(request.player, readKind(request));
    _context.clients.reply(request, describe(request, table.kind()));
    table.join(request.player);
}

void Lobby::startGame(const Request& request) {
    GameTable& table = publicTableFor(request.player, {.baazi = request.has("baazi")});
    _context.clients.reply(request, query(request.ns()).add("gameid", table.jid()));
    table.join(request.player);
}

void Lobby::createPrivate(const Request& request) {
    const TableKind kind = readKind(request);
    const auto stake =
        std::ranges::find(kStakes, base::numberOrZero(request.text("chipsperpoint")), &Stake::chipsPerPoint);
    if (stake == kStakes.end())
        throw Refusal("There is no table level with that stake.");
    prepareToSit(request.player, *stake);

    std::string code;
    while (code.empty() || findByCode(code))
        code = std::to_string(_shuffler.between(kLowestCode, kHighestCode));
    GameTable& table = open(kind, *stake, code);
    _context.clients.reply(request, describe(request, kind).add("invite_code", code));
    table.join(request.player);
}

void Lobby::joinPrivate(const Request& request) {
    GameTable* table = findByCode(base::trim(request.text("invite_code")));
    if (!table)
        throw Refusal("There is no table with that code.", Refusal::kNotFound);
    if (table->seatOf(request.player) != 0) {
        _context.clients.reply(request);
        return table->resync(request.player);
    }
    if (!table->hasFreeSeat())
        throw Refusal("That table is full.", Refusal::kForbidden);
    prepareToSit(request.player, table->stake());
    _context.clients.reply(request);
    table->join(request.player);
}

void Lobby::findActiveTable(const Request& request) {
    const GameTable* table = tableOf(request.player);
    Xml reply = query(request.ns());
    if (table)
        reply.add("table", table->jid());
    _context.clients.reply(request, reply);
    // The client asks at each login, in the lobby or at a table that this answer may send it back from; a message that
    // comes while it changes to the lobby waits for the lobby. Not at the login itself: the loading screen may still be
    // up then, and a message that reaches it is set aside for good.
    if (!table && _context.runningGames.take(request.player))
        _context.push(
            request.player,
            query("ulmek:game:adminmessage").add("type", "important").add("message", site::kGameEndedWithServer));
}

void Lobby::rejoin(const Request& request) {
    GameTable& table = addressee(request);
    const bool comesBack = request.text("choice") != "no";
    _context.clients.reply(request, query(request.ns()).add("choice", comesBack ? "yes" : "no"));
    if (comesBack)
        table.resync(request.player);
    else
        table.leave(request.player);
}

void Lobby::leave(const Request& request) {
    // Leaving a table whose game has just ended is no error. The reply comes after a forfeit's result: the client
    // marks the table as left when it gets the reply, and a result would undo that.
    GameTable* table = tableOf(request.player);
    if (table && table->jid() == request.to)
        table->leave(request.player);
    _context.clients.reply(request);
}

GameTable* Lobby::tableOf(const std::string& player) {
    const auto found = std::ranges::find_if(_tables, [&](const GameTable& table) { return table.seatOf(player) != 0; });
    return found == _tables.end() || player.empty() ? nullptr : &*found;
}

GameTable& Lobby::addressee(const Request& request) {
    GameTable* table = tableOf(request.player);
    if (!table || table->jid() != request.to)
        throw Refusal("You are not playing at this table.", Refusal::kNotFound);
    return *table;
}

void Lobby::prepareToSit(const std::string& player, const Stake& stake) {
    GameTable* current = tableOf(player);
    if (current && current->isInGame())
        throw Refusal("You are still playing at another table.", Refusal::kStillPlaying);
    // The client opens the shop for a text with "enough" in it.
    if (_context.accounts.get(player).chips < stake.worstLoss())
        throw Refusal(fmt::format("You don't have enough chips. This table needs {}.", stake.worstLoss()),
                      Refusal::kForbidden);
    if (current)
        current->leave(player);
}

GameTable& Lobby::publicTableFor(const std::string& player, const TableKind& kind) {
    prepareToSit(player, kStakes.front());
    for (GameTable& table : _tables)
        if (!table.isPrivate() && table.kind() == kind && table.hasFreeSeat() && !table.isDeserted())
            return table;
    return open(kind, kStakes.front(), {});
}

GameTable& Lobby::open(const TableKind& kind, const Stake& stake, std::string code) {
    // Deserted tables go here, where none of them can be in the middle of a call.
    _tables.remove_if([](const GameTable& table) { return table.isDeserted(); });
    // A client may still know a table from before a restart, and must not take this one for it.
    const std::string jid = fmt::format("table{}-{}@{}", ++_opened, secondsSince1970(), _context.domains.game);
    return _tables.emplace_back(_context, _shuffler, jid, kind, stake, std::move(code));
}

GameTable* Lobby::findByCode(std::string_view code) {
    const auto found = std::ranges::find_if(_tables, [code](const GameTable& table) {
        return table.isPrivate() && table.code() == code && !table.isDeserted();
    });
    return found == _tables.end() ? nullptr : &*found;
}

} // namespace server
