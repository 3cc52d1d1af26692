// Seeded games of every kind, played by the client's own mirrors. VEXLO_SERVER_GAMES=1000 makes it the long run.
#include "fixtures/MirrorPlayer.h"
#include "fixtures/ServerTest.h"

#include "base/Text.h"
#include "server/table/Deal.h"

#include <random>

namespace server::test {
namespace {

struct Mode {
    int seats;
    bool baazi;
    bool twoHouses;
    bool isPrivate;
};

constexpr int kModes = 16;

Mode modeOf(int number) {
    // Each of the low four bits makes one choice: bit 0 the seats, then baazi, two houses and
    // private. Number 5, binary 0101, gives four seats, no baazi, two houses and a public table.
    return {number & 1 ? 4 : 2, (number & 2) != 0, (number & 4) != 0, (number & 8) != 0};
}

class WholeGames : public ServerTest, public testing::WithParamInterface<int> {
protected:
    static int gamesPerMode() {
        const char* total = std::getenv("VEXLO_SERVER_GAMES");
        // Rounds up, so that the modes together play at least the total asked for: 1000 gives
        // (1000 + 15) / 16 = 63 games a mode, 1008 in all. An unset variable or a number below 1
        // counts as 1 and gives one game a mode.
        return (std::max(total ? base::numberOrZero(total) : 0, 1) + kModes - 1) / kModes;
    }

    WholeGames() : ServerTest(GetParam()) {}

    bool oneIn(unsigned chances) { return _random() % chances == 0; }

    void sitDown() {
        // A private table needs a player for each seat. A public one gets from one player up to a
        // full table, and the server has to fill the rest, since checkResults() wants gains for as
        // many players as there are seats.
        const int people = _mode.isPrivate ? _mode.seats : 1 + static_cast<int>(_random() % _mode.seats);
        _players.clear();
        for (int index = 0; index < people; ++index) {
            MirrorPlayer& player = _players.emplace_back(server, fmt::format("player{}", index), domains.guest);
            hooks.setChips(player.jid(), demo::kStartingChips);
        }
        const std::string kind =
            fmt::format("<num_players>{}</num_players><type>{}</type><chipsperpoint>50</chipsperpoint>{}", _mode.seats,
                        _mode.baazi ? "baazi" : "normal", _mode.twoHouses ? "<twohouse/>" : "");
        std::string code;
        for (MirrorPlayer& player : _players) {
            // At a private table the code is still empty for the first player, who therefore
            // creates it. The reply brings the invite code with which the rest join.
            const Iq reply = !_mode.isPrivate ? player.client().ask(game, "zirn:iq:play", kind)
                             : code.empty()   ? player.client().ask(game, "zirn:iq:createtable", kind)
                                              : player.client().ask(game, "zirn:iq:joinprivatetable", code);
            ASSERT_TRUE(reply.ok()) << reply["error"];
            if (reply.has("invite_code"))
                code = fmt::format("<invite_code>{}</invite_code>", reply["invite_code"]);
        }
    }

    void takeTurn(MirrorPlayer& player) {
        const TableView table = *hooks.table(player.jid());
        ASSERT_EQ(table.turn, table.seatOf(player.jid())->index);
        player.expectSameAs(table);
        ASSERT_TRUE(!_mode.twoHouses || std::ranges::count_if(table.floor, &Pile::isHouse) <= 2);
        // Now and then long enough for the seat to be marked away.
        int& dozes = _dozesLeft[player.jid()];
        // About one turn in a hundred starts a run of one to five turns that are left to time out.
        // The counter is kept per player, and no new run is drawn until it is used up.
        if (dozes == 0 && oneIn(100))
            dozes = 1 + static_cast<int>(_random() % 5);
        if (dozes > 0) {
            --dozes;
            ++_tally["dozes"];
            return player.doze();
        }
        if (player.mustBid()) {
            const int bid = hooks.suggestBid(player.jid());
            ++_tally[bid == 0 ? "redeals" : "bids"];
            return player.bid(bid);
        }

        const std::vector<Play> moves = hooks.legalMoves(player.jid());
        ASSERT_FALSE(moves.empty());
        ++_tally["moves"];
        // Half the time the first legal move, otherwise a random one, which may again be the
        // first: of four moves the first is played 1/2 + 1/8 = 5/8 of the time.
        player.move(moves[oneIn(2) ? 0 : _random() % moves.size()]);
    }

    void playToTheEnd() {
        // The newest result settles it: a deal that leaves a longer game open has neither a tie
        // nor a winner above 0.
        const auto isOver = [](const MirrorPlayer& player) {
            return !player.results.empty() && (player.results.back().tied || player.results.back().winner > 0);
        };
        auto lastNews = base::Clock::monotonic();
        while (!std::ranges::all_of(_players, isOver)) {
            for (MirrorPlayer& player : _players) {
                if (oneIn(500) && hooks.table(player.jid()) && !isOver(player))
                    reconnect(player);
                // What has arrived is taken in first, so that the mirror knows whether its seat
                // was marked away; the second receive() takes in what coming back brought, before
                // the turn is judged.
                player.receive();
                if (player.comeBackIfAway())
                    ++_tally["returns"];
                player.receive();
                if (player.mustBid() || player.mustMove())
                    takeTurn(player);
                // A fatal assertion in takeTurn() only returns from takeTurn(), so the failure has
                // to be looked for here to end the game.
                ASSERT_FALSE(HasFailure());
            }
            server.poll();
            // Reads the traffic of this pass, so it must come before clearTraffic(), which in turn
            // keeps a push from being checked twice.
            checkTurnsAlternate();
            if (!hooks.sent("zirn:iq:turn").empty())
                lastNews = base::Clock::monotonic();
            // The limit counts from the last turn push, not from the start, so a long game passes
            // while a stuck one fails instead of looping for ever.
            ASSERT_LT(base::Clock::monotonic() - lastNews, 5min) << "The table has stalled";
            hooks.clearTraffic();
            clock.advance(1500ms);
        }
    }

    /// Each player hears of every turn once, and of the two teams by turns, from a deal's bid to its end.
    void checkTurnsAlternate() {
        for (const MirrorPlayer& player : _players)
            if (const auto table = hooks.table(player.jid()))
                for (const SeatView& seat : table->seats)
                    _teams[seat.player] = teamOf(seat.index);
        for (const Traffic& push : hooks.sent()) {
            // A new deal, or a rejoin after turns that this player may have missed.
            if (push.kind == "zirn:iq:bidturn" || push.kind == "zirn:iq:sync")
                _lastTeamTold.erase(push.player);
            if (push.kind != "zirn:iq:turn")
                continue;
            const std::size_t start = push.xml.find("<player>") + std::strlen("<player>");
            const int team = _teams.at(push.xml.substr(start, push.xml.find("</player>", start) - start));
            // try_emplace() leaves an existing entry alone, so `last` still holds the team of the
            // previous turn told to this player. With no entry yet, either team may begin. The new
            // team is stored even after a mismatch.
            const auto [last, isFirst] = _lastTeamTold.try_emplace(push.player, team);
            EXPECT_TRUE(isFirst || last->second != team) << "A team's second turn in a row: " << push.xml;
            last->second = team;
        }
    }

    void reconnect(MirrorPlayer& player) {
        // A result is sent once, and whoever is between two connections then never sees it.
        player.receive();
        const auto table = hooks.table(player.jid());
        if (table && (table->phase == Phase::Bidding || table->phase == Phase::Playing)) {
            ++_tally["reconnects"];
            player.logIn();
        }
    }

    static void checkScores(const VexloGameResultStruct& result) {
        Cards cards;
        for (const ResultTeamInfo& team : result.teams) {
            Cards earned;
            for (const std::string& card : team.earned)
                earned.push_back(std::stoi(card));
            const int bonus = std::stoi(team.roundpoints) - pointsOf(earned);
            // What a team scored beyond its cards must come from its zirns, at 50 each, with at
            // most one shortfall of 25. Two zirns allow a bonus of 100 or 75.
            EXPECT_THAT(std::stoi(team.roundzirn) * 50 - bonus, testing::AnyOf(0, 25));
            int total = 0;
            for (int round = 1; round <= result.current_round; ++round)
                total += std::stoi(team.rounds.at(round).points);
            EXPECT_EQ(team.totalpoints, std::to_string(total));
            cards.insert(cards.end(), earned.begin(), earned.end());
        }
        // The set shows that none of the 52 cards is missing but hides duplicates; the sum over
        // the plain list exceeds 100 if a scoring card was counted twice.
        EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 52u);
        EXPECT_EQ(pointsOf(cards), 100);
    }

    void checkResults() {
        const std::vector<VexloGameResultStruct>& results = _players.front().results;
        ++_tally["games"];
        _tally["deals"] += static_cast<int>(results.size());
        for (const VexloGameResultStruct& result : results) {
            checkScores(result);
            const int lead = std::stoi(result.teams[0].totalpoints) - std::stoi(result.teams[1].totalpoints);
            const bool isLast = &result == &results.back();
            // A normal game has a single deal, so its only result is the last. A baazi goes on
            // until one team leads by 100: leads of 40 and then -120 give winners -1 and 2. A
            // normal game with a lead of 0 also has winner -1.
            EXPECT_EQ(isLast, !_mode.baazi || std::abs(lead) >= 100);
            EXPECT_EQ(result.winner, !isLast || lead == 0 ? -1 : lead > 0 ? 1 : 2);
        }

        std::map<std::string, std::int64_t> gains;
        std::int64_t sum = 0;
        for (const auto& [player, money] : results.back().players)
            sum += gains[player] = std::stoll(money.moneywon) - std::stoll(money.moneylose);
        EXPECT_EQ(std::ssize(gains), _mode.seats);
        EXPECT_EQ(sum, 0);
        for (MirrorPlayer& player : _players) {
            EXPECT_EQ(hooks.chips(player.jid()), demo::kStartingChips + gains.at(player.jid()));
            player.client().ask(results.back().from, "zirn:iq:leave");
        }
    }

    const Mode _mode = modeOf(GetParam());
    // Seeded by the mode number, so a mode starts from the same sequence of draws in each run.
    std::mt19937 _random{static_cast<unsigned>(GetParam())};
    std::deque<MirrorPlayer> _players;
    std::map<std::string, int> _teams;
    std::map<std::string, int> _lastTeamTold;
    /// Turns that the player will still let run out.
    std::map<std::string, int> _dozesLeft;
    /// Printed at the end, for the figures of a long run.
    std::map<std::string, int> _tally;
};

TEST_P(WholeGames, EndWithMirrorsInStepAndEveryPointAndChipAccountedFor) {
    for (int number = 0; number < gamesPerMode() && !HasFailure(); ++number) {
        SCOPED_TRACE(fmt::format("game {}", number));
        // An assertion that fails in a helper only leaves the helper; these wrappers end the test
        // too, as checkResults() relies on a finished game.
        ASSERT_NO_FATAL_FAILURE(sitDown());
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        checkResults();
    }
    std::string figures;
    for (const auto& [name, count] : _tally)
        figures += fmt::format(" {}={}", name, count);
    fmt::print("Played:{}\n", figures);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGames, testing::Range(0, kModes), [](const auto& info) {
    const Mode mode = modeOf(info.param);
    return fmt::format("{}{}{}{}", mode.isPrivate ? "Private" : "Public", mode.seats, mode.baazi ? "Baazi" : "Normal",
                       mode.twoHouses ? "TwoHouses" : "");
});

} // namespace
} // namespace server::test
