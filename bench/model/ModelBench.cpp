// The two costs that a player could feel: checking a large capture, and applying a move.
#include "mirror/VexloGameData.h"
#include "model/rules/MoveDraft.h"

#include <benchmark/benchmark.h>

namespace {

/// `counts[v - 1]` loose cards of each value v.
Table looseFloor(const std::vector<int>& counts) {
    Table floor;
    for (int value = kAce; value <= std::ssize(counts); ++value)
        for (int suit = 1; suit <= counts[value - 1]; ++suit)
            floor.AddHouse(House::looseCard(Card(CardValue(value), CardSuit(suit))));
    return floor;
}

/// A king takes the whole floor.
void captureCheck(benchmark::State& state, const std::vector<int>& counts) {
    const Team team(nullptr, 1);
    MoveDraft draft(looseFloor(counts), *team.players[0], 0, false);
    House& pile = draft.playCard(Card(kKing, CardSuit::Spade), *draft.floor.houses.front());
    while (draft.floor.houses.size() > 1)
        draft.moveHouse(*draft.floor.houses.back(), pile);

    std::string message = "allowed";
    for (auto _ : state)
        benchmark::DoNotOptimize(draft.rules().validateEarnedMove(pile, message));
    state.SetLabel(std::to_string(pile.cards.size()) + " cards: " + message);
}
BENCHMARK_CAPTURE(captureCheck, allowed, {4, 4, 2, 3, 2, 2, 2, 1, 1, 1, 1});
// The longest search among all floors of up to 23 loose cards that a king might take.
BENCHMARK_CAPTURE(captureCheck, worst, {4, 3, 3, 4, 0, 0, 4, 4, 1});

struct SilentHost : TableHost {
    bool isMe(const std::string&) override { return false; }
    std::string myFullJid() override { return {}; }
    std::optional<std::string> friendNameForNode(const std::string&) override { return {}; }
    void updateUIOnNetworkEvent(VexloAnimation) override { ++items; }
    void hideMoveButtons() override {}
    void showChatBubble(const GameMsgStruct&) override {}
    void askForActiveTable(const std::string&) override {}
    void syncVexloTable(const std::string&) override {}
    bool IsApplicationRunningInBackground() override { return false; }
    std::string getPlayerAvatar(const std::string&) override { return {}; }
    void ShowActionBarNotification(const std::string&, bool, const std::string&, const std::string&) override {}

    benchmark::IterationCount items = 0;
};

/// A move of three steps on a floor of twelve houses, from the event to the item. Includes resetting the floor.
void applyAndHashMove(benchmark::State& state) {
    SilentHost host;
    VexloGameData mirror(host, "table@game.test", nullptr, 2, 2);
    mirror.playerAt(1, 0)->info.emplace().player = "opponent@game.test";
    for (int base = 41; base <= kCardsPerDeck; ++base)
        mirror.getMyPlayerHand()->AddCard(Card(base));
    const Table floor = looseFloor(std::vector(12, 1));
    const std::vector<House> saved = floor.save();

    MoveDraft draft(floor, *mirror.playerAt(1, 0), 0, false);
    House& house = draft.playCard(Card(CardValue(4), CardSuit::Heart), *draft.floor.houses[7]);
    draft.moveHouse(*draft.floor.houses[6], house);
    draft.moveHouse(*draft.floor.houses[4], house);
    mirror.table = Table(&draft.floor);
    draft.move.player = "opponent@game.test";
    draft.move.housestate = "Cemented";
    draft.move.houseval = kQueen;
    draft.move.hash = mirror.calculateHash();

    for (auto _ : state) {
        mirror.table.restore(saved);
        mirror.addOnIncomingNetworkEvent({IncomingNetworkEventForGame::CardsMoveReceived, draft.move});
    }
    if (host.items != state.iterations())
        state.SkipWithError("the hash didn't match");
}
BENCHMARK(applyAndHashMove);

} // namespace
