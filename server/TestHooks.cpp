/*
 * Carries the test hooks over to where the game runs and brings their results back. They go
 * through withState(), which has State::call() run the work on the server's thread, or directly
 * when there is none, and waits for it. On top of that, withGame() demands a running game, and
 * tell() lets the client settle afterwards. Recorded traffic and disturbances live in the wiretap
 * and arranged deals in the shuffler, so those hooks work while the server is stopped too.
 */
#include "server/TestHooks.h"

#include "server/ServerState.h"
#include "server/services/Services.h"
#include "server/table/Tactics.h"
#include "xmpp/Encoding.h"

namespace server {
namespace {

std::vector<Traffic> ofKind(const std::vector<Traffic>& all, const std::string& kind) {
    std::vector<Traffic> found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [&kind](const Traffic& stanza) { return kind.empty() || stanza.kind == kind; });
    return found;
}

// Gives nothing for a player without a table, or while the deal's bid is still 0.
std::vector<Play> movesFor(Game& game, const std::string& player, std::size_t count) {
    const GameTable* table = game.lobby().tableOf(player);
    if (!table || table->deal().bid() == 0)
        return {};
    return bestMoves(table->deal(), table->seatOf(player), count);
}

} // namespace

// The work may capture the caller's locals by reference, because call() returns only when it is
// done. For the same reason a hook called on the server's own thread would wait for itself
// forever.
template <class Work>
auto TestHooks::withState(Work work) const {
    LocalServer::State& state = *_server._state;
    return state.call([&] { return work(state); });
}

// The check is part of the work, so the game can't be judged from the wrong thread. With a server
// thread, the exception reaches the test through the future in State::call().
template <class Work>
auto TestHooks::withGame(Work work) const {
    return withState([&](auto& state) {
        if (!state.game)
            throw std::logic_error("The local server is stopped");
        return work(*state.game);
    });
}

// The settling function runs on the test's thread, once the work is over and the server is free to
// answer again. It is skipped when the work throws.
template <class Work>
void TestHooks::tell(Work work) {
    withGame(work);
    if (_afterTelling)
        _afterTelling();
}

// Built on withState() and not withGame(), so a stopped server gives an empty list in place of an
// exception.
std::vector<std::string> TestHooks::players() const {
    return withState(
        [](auto& state) { return state.game ? state.game->context().clients.players() : std::vector<std::string>(); });
}

// The filtering happens on the server's thread, which may be recording; the test gets copies that
// later stanzas don't change.
std::vector<Traffic> TestHooks::received(const std::string& kind) const {
    return withState([&](auto& state) { return ofKind(state.wiretap.received, kind); });
}

std::vector<Traffic> TestHooks::sent(const std::string& kind) const {
    return withState([&](auto& state) { return ofKind(state.wiretap.sent, kind); });
}

void TestHooks::clearTraffic() {
    withState([](auto& state) {
        state.wiretap.received.clear();
        state.wiretap.sent.clear();
    });
}

std::int64_t TestHooks::chips(const std::string& player) const {
    return withGame([&](Game& game) { return game.context().accounts.get(player).chips; });
}

std::string TestHooks::nickname(const std::string& player) const {
    return withGame([&](Game& game) { return game.context().accounts.get(player).name; });
}

std::string TestHooks::photo(const std::string& player) const {
    return withGame([&](Game& game) {
        const Accounts& accounts = game.context().accounts;
        // The picture is kept as Base64 text, and the test gets the decoded bytes.
        return talk_base::decodeBase64Lenient(accounts.photo(accounts.get(player).jid));
    });
}

bool TestHooks::isDeletionPending(const std::string& player) const {
    return withGame([&](Game& game) { return game.context().accounts.get(player).deleteAt != 0; });
}

std::optional<TableView> TestHooks::table(const std::string& player) const {
    return withGame([&](Game& game) {
        const GameTable* table = game.lobby().tableOf(player);
        return table ? std::optional(table->view()) : std::nullopt;
    });
}

int TestHooks::suggestBid(const std::string& player) const {
    return withGame([&](Game& game) {
        const GameTable* table = game.lobby().tableOf(player);
        return table ? chooseBid(table->deal().hand(table->seatOf(player))) : 0;
    });
}

std::vector<Play> TestHooks::legalMoves(const std::string& player) const {
    // The largest possible count stands for no limit, while suggestMove() asks for just one move.
    return withGame([&](Game& game) { return movesFor(game, player, std::numeric_limits<std::size_t>::max()); });
}

std::optional<Play> TestHooks::suggestMove(const std::string& player) const {
    const std::vector<Play> best = withGame([&](Game& game) { return movesFor(game, player, 1); });
    return best.empty() ? std::nullopt : std::optional(best.front());
}

void TestHooks::setChips(const std::string& player, std::int64_t chips) {
    tell([&](Game& game) {
        Accounts& accounts = game.context().accounts;
        // A credit is a difference: from 500 chips to 800 it is 300, and from 500 to 200 it is
        // -300.
        accounts.credit(player, chips - accounts.get(player).chips);
        services::pushMoney(game.context(), player);
    });
}

void TestHooks::stackDeck(Cards top) {
    withState([&](auto& state) { state.shuffler.stack(std::move(top)); });
}

void TestHooks::forceRedeal() {
    // The top four cards go to the bidder, so these become the bidder's first hand.
    stackDeck({2, 3, 4, 5});
}

void TestHooks::chooseBidder(int seat) {
    withState([&](auto& state) { state.shuffler.chooseBidder(seat); });
}

void TestHooks::setFilter(std::function<void(Outgoing&)> filter) {
    withState([&](auto& state) { state.wiretap.filter = std::move(filter); });
}

void TestHooks::dropNext(const std::string& kind) {
    withState([&](auto& state) { state.wiretap.changes.emplace(kind, [](Outgoing& stanza) { stanza.drop = true; }); });
}

void TestHooks::delayNext(const std::string& kind, std::chrono::milliseconds delay) {
    withState(
        [&](auto& state) { state.wiretap.changes.emplace(kind, [delay](Outgoing& stanza) { stanza.delay = delay; }); });
}

void TestHooks::rewriteNext(const std::string& kind, std::function<std::string(std::string)> rewrite) {
    withState([&](auto& state) {
        // The function is copied into the change, because it runs only when a matching stanza goes
        // out, after this call has returned.
        state.wiretap.changes.emplace(kind, [rewrite](Outgoing& stanza) { stanza.xml = rewrite(stanza.xml); });
    });
}

void TestHooks::corruptNext(const std::string& kind) {
    rewriteNext(kind, [](std::string xml) {
        constexpr std::string_view kHash = "<hash>";
        const std::size_t at = xml.find(kHash);
        // Puts a digit in front of the value, so a hash of 57 becomes 157. A stanza without that
        // element goes out as it was.
        return at == std::string::npos ? xml : xml.insert(at + kHash.size(), "1");
    });
}

void TestHooks::refuseNext(const std::string& kind, const std::string& text, int code) {
    withState([&](auto& state) { state.wiretap.refusals.emplace(kind, Refusal(text, code)); });
}

void TestHooks::cut(const std::string& player) {
    tell([&](Game& game) { game.context().clients.cut(player); });
}

void TestHooks::sendRaw(const std::string& player, const std::string& xml) {
    // The text has the kind "raw" in place of a namespace or a stanza name.
    tell([&](Game& game) { game.context().clients.write({player, "raw", xml}); });
}

void TestHooks::push(const std::string& player, const std::string& queryNamespace, const std::string& childrenXml) {
    tell([&](Game& game) { game.context().push(player, query(queryNamespace).raw(childrenXml)); });
}

} // namespace server
