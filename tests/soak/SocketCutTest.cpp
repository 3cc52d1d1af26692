// The seed's deal over and over, with the socket cut in place of a later message each time, in either direction.
#include "Run.h"
#include "player/TablePlayer.h"
#include "server/Demo.h"
#include "server/table/Pace.h"
#include "server/table/Play.h"
#include "table/TableTags.h"
#include "table/layer/GamePlayLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace soak {
namespace {

using namespace std::chrono_literals;

/// Seeds come in groups of a stride's length, each group with a deal of its own. A seed makes its first cut at its
/// place in the group, and the rest a stride apart, so that any seed cuts a deal of a stride's messages or more, and no
/// two seeds play the same run. Seeds.cmake.in runs seeds 1 to the long stride, the first group of the long form: their
/// first cuts fill the first stride, so together they cut at every message of their deal.
constexpr int kLongStride = 12;
constexpr int kShortStride = 15;
constexpr int kTurnsAfterReturn = 2;
constexpr double kDealSeconds = 900;
/// Only the keep-alive notices a lost socket: a pause of 30 seconds, then a ping that goes unanswered for as long.
constexpr double kNoticeSeconds = 70;
constexpr double kAnswerSeconds = 1;
constexpr std::chrono::seconds kTimeForMove{10};

struct Seating {
    int players;
    bool baazi;
    /// The seed picks the bidder from seats 1 to this; the player has seat 1.
    int bidders;
};

/// Dealt in this order: 4 to the bidder, 4 to the floor, then the rest.
constexpr std::ptrdiff_t kBidderCards = 4;

struct Deal {
    int number;
    int bidder;
    server::Cards deck;
};

/// The same for every seed of a group, and for every cut of a run.
Deal dealOfGroup(int group, const Seating& seating) {
    Deal deal{.number = group + 1, .bidder = 0, .deck = server::Cards(kCardsPerDeck)};
    Dice dice(deal.number);
    deal.bidder = 1 + dice.below(seating.bidders);
    std::iota(deal.deck.begin(), deal.deck.end(), 1);
    for (std::size_t left = deal.deck.size(); left > 1; --left)
        std::swap(deal.deck[left - 1], deal.deck[dice.below(left)]);
    // So that there is no redeal: it would shuffle by the server's own dice, which each seed rolls differently.
    const auto canBid = [](int card) { return server::valueOf(card) >= server::kLowestHouse; };
    const auto opening = deal.deck.begin() + kBidderCards;
    if (std::none_of(deal.deck.begin(), opening, canBid))
        std::iter_swap(deal.deck.begin(), std::find_if(opening, deal.deck.end(), canBid));
    return deal;
}

constexpr const char* kBid = "zirn:iq:bid";
constexpr const char* kMove = "zirn:iq:move";

/// Counts the messages of a deal, from the pot to the acknowledgement of the result, and loses one of them.
class MessageTrap {
public:
    MessageTrap(server::TestHooks& hooks, int message) : _hooks(hooks), _message(message), _left(message) {
        _hooks.setFilter([this](server::Outgoing& stanza) { onOutgoing(stanza); });
    }
    ~MessageTrap() { _hooks.setFilter({}); }

    /// A request is lost by having it refused, and the refusal withheld.
    void beforeRequest(const std::string& kind) {
        if (isDue("client", kind))
            _hooks.refuseNext(kind, "Lost");
    }

    /// The sender and the kind of the lost message; empty until then. From it on, nothing reaches the client.
    const std::string& lost() const { return _lost; }
    bool sawResult() const { return _sawResult; }
    /// Those counted so far: all of the deal's, once its result has come.
    int counted() const { return _message - _left; }

private:
    void onOutgoing(server::Outgoing& stanza) {
        _dealing |= stanza.kind == "zirn:iq:collectingpot";
        _sawResult |= stanza.kind == "zirn:iq:result";
        // Pings come by the clock, and would shift the numbers from one run to the next.
        const bool counts = _dealing && stanza.kind.starts_with("zirn:iq:");
        if (!_lost.empty() || (counts && isDue("server", stanza.kind)))
            stanza.drop = true;
        else if (counts && stanza.kind != kBid && stanza.kind != kMove)
            isDue("client", "acknowledgement");
    }

    bool isDue(std::string_view sender, std::string_view kind) {
        if (--_left == 0)
            _lost = fmt::format("{}:{}", sender, kind);
        return _left == 0;
    }

    server::TestHooks& _hooks;
    int _message;
    int _left;
    bool _dealing = false;
    bool _sawResult = false;
    std::string _lost;
};

class SocketCut : public testing::Test {
protected:
    SocketCut() { player.hurry(); }

    void cutEverywhere(const Seating& seating) {
        const int stride = runLength(kShortStride, kLongStride);
        const int first = 1 + static_cast<int>((seed - 1) % stride);
        const Deal deal = dealOfGroup(static_cast<int>((seed - 1) / stride), seating);
        Tally cuts;
        Tally played{{"number", deal.number}, {"bidder", deal.bidder}, {"first-cut", first}};
        for (int message = first; !HasFailure(); message += stride) {
            sitDown(seating, deal);
            const auto [lost, counted, bid] = playUntilLost(message);
            if (lost.empty()) {
                played["messages"] = counted;
                played["bid"] = bid;
                break;
            }
            game.hooks().cut(me);
            const std::string step = fmt::format("cut at message {}, {}", message, lost);
            SCOPED_TRACE(step);
            trace(step);
            ++cuts[lost];
            recover();
        }
        report("Cuts", cuts);
        report("Outcomes", outcomes);
        report("Deal", played);
        EXPECT_FALSE(cuts.empty()) << fmt::format(
            "No cut was made: the first was due at message {}, and deal {} has {}.", first, deal.number,
            played["messages"]);
    }

private:
    void sitDown(const Seating& seating, const Deal& deal) {
        game.hooks().setChips(me, server::demo::kStartingChips);
        game.hooks().chooseBidder(deal.bidder);
        game.hooks().stackDeck(deal.deck);
        game.step();
        player.sitDown(seating.baazi, seating.players);
    }

    struct Loss {
        /// Empty when the deal has fewer messages.
        std::string lost;
        int counted;
        /// The house that was bid, which the cards decide; 0 if none had been by the player's last turn.
        int bid;
    };

    Loss playUntilLost(int message) {
        MessageTrap trap(game.hooks(), message);
        const auto isOver = [&] { return !trap.lost().empty() || trap.sawResult(); };
        int bid = 0;
        for (;;) {
            if (!fastForward([&] { return isOver() || player.isMyTurn(); }, kDealSeconds))
                throw std::runtime_error("The deal has stalled:\n" + game.describe());
            if (isOver())
                return {trap.lost(), trap.counted(), bid};
            game.hooks().clearTraffic();
            const server::TableView table = player.table();
            bid = table.bid;
            const bool isBid = table.phase == server::Phase::Bidding;
            trap.beforeRequest(isBid ? kBid : kMove);
            if (isBid)
                player.bid(game.hooks().suggestBid(me));
            else
                player.attempt(*game.hooks().suggestMove(me), test::Gesture::Drag);
        }
    }

    /// The game goes on without the player, and may be over by the time he is back.
    void recover() {
        game.hooks().clearTraffic();
        ASSERT_TRUE(fastForward([this] { return !game.hooks().players().empty(); }, kNoticeSeconds)) << "No new login.";
        ASSERT_TRUE(game.runUntil([this] { return snapshots() > 0 || !isSeated(); })) << game.describe();
        ++outcomes[isSeated() ? "back-at-the-table" : "game-over-meanwhile"];
        if (isSeated()) {
            expectTableAgain();
            expectToPlayOn();
        }
        leave();
    }

    void expectTableAgain() {
        const test::SeenTable truth = player.truth();
        // The server holds its pushes back for longer than this, unless the game ends.
        game.run(std::chrono::duration<double>(server::pace::kSceneChange).count() / 2);
        ASSERT_TRUE(player.layer()) << game.describe();
        if (isSeated()) {
            EXPECT_EQ(player.seen(), truth);
        }
    }

    void expectToPlayOn() {
        letDyingTurnPass();
        const auto awayButton = [this] { return game.findText("I am Back"); };
        const auto isCalledOn = [&] { return !player.showsResult() && (awayButton() || player.isMyTurn()); };
        for (int turns = 0, returns = 0; turns < kTurnsAfterReturn;) {
            player.waitUntil([&] { return !isSeated() || isCalledOn(); }, "my turn");
            if (!isSeated())
                break;
            if (awayButton()) {
                ASSERT_EQ(++returns, 1) << game.describe();
                game.tap(awayButton());
                game.run(kAnswerSeconds);
                continue;
            }
            EXPECT_FALSE(player.table().seatOf(me)->away);
            player.takeTurn(++turns % 2 == 0 ? test::Gesture::Taps : test::Gesture::Drag);
            ++outcomes["turns-afterwards"];
        }
        game.run(kAnswerSeconds);
        EXPECT_EQ(snapshots(), 1u) << "The client lost track of the game.";
    }

    /// Nobody could make a move in what is left of it.
    void letDyingTurnPass() {
        const std::string snapshot = game.hooks().sent("zirn:iq:sync").back().xml;
        const std::string_view tag = "<current_timeout>";
        const std::size_t at = snapshot.find(tag);
        if (at == std::string::npos || !isSeated() || player.table().seatOf(me)->away)
            return;
        const std::chrono::milliseconds left(std::stoi(snapshot.substr(at + tag.size())));
        if (left < kTimeForMove)
            game.run(std::chrono::duration<double>(left + server::pace::kTurnGrace).count());
    }

    void leave() {
        player.waitUntil([this] { return !isSeated() || !player.showsResult(); }, "the next round");
        if (isSeated()) {
            game.tap(player.layer()->getChildByTag(tableTag::kSettingsButton));
            game.tapText("OK");
        }
        player.waitUntil([this] { return !player.layer() || game.findText("MAIN MENU"); }, "the game's end");
        game.run(kAnswerSeconds);
        if (player.layer())
            game.tapText("MAIN MENU");
        game.waitForLobby();
        EXPECT_EQ(game.app().getMyMoney(), game.hooks().chips(me));
    }

    /// Unlike the player's own wait, it doesn't expect the screen to keep up with the server.
    bool fastForward(const std::function<bool()>& done, double seconds) {
        const auto usualStep = std::exchange(game.frameStep, 1s);
        const bool came = game.runUntil(done, seconds);
        game.frameStep = usualStep;
        return came;
    }

    bool isSeated() { return game.hooks().table(me).has_value(); }
    std::size_t snapshots() { return game.hooks().sent("zirn:iq:sync").size(); }

    const std::uint64_t seed = announceSeed();
    test::Game game{{.frameSize = optionsFor(seed).frameSize, .seed = seed}};
    const std::string me = game.me();
    test::TablePlayer player{game};
    Tally outcomes;
};

/// Its result ends the game, so whoever misses that has only the lobby to go back to.
TEST_F(SocketCut, AsTheBidderOfTwo) {
    cutEverywhere({.players = 2, .baazi = false, .bidders = 1});
}

TEST_F(SocketCut, InABaaziRoundOfFour) {
    cutEverywhere({.players = 4, .baazi = true, .bidders = 4});
}

} // namespace
} // namespace soak
