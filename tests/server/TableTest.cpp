// One table from its players' side: the order of the pushes, refusals, time-outs, leaving and coming back.
#include "fixtures/ServerTest.h"

#include "server/table/Computers.h"
#include "server/table/PlayXml.h"
#include "server/web/Site.h"
#include "xmpp/Encoding.h"

namespace server::test {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* kSync = "zirn:iq:sync";
constexpr const char* kResult = "zirn:iq:result";
constexpr const char* kMove = "zirn:iq:move";
constexpr const char* kAdminMessage = "ulmek:game:adminmessage";
constexpr const char* kCards = "ulmek:game:vcards";
/// The bidder holds a nine, a ten and two low cards, and the floor offers nothing.
const Cards kQuietStart{9, 10, 1, 2, 11, 12, 13, 24};
// Legal as an opening move only after a bid of nine, since the first throw must match the bid.
constexpr const char* kThrowNine = "<step><card>9</card></step>";

class TableTest : public ServerTest {
protected:
    /// Ann has seat 1 and bids first.
    void seatPrivately(std::vector<Client*> others, const char* type = "normal") {
        // The code is kept with its element around it, so it can be sent as the body of a join
        // request as it stands. The table has as many seats as there are players, so the last join
        // fills it.
        code = "<invite_code>" +
               ann.ask(game, "zirn:iq:createtable",
                       fmt::format("<num_players>{}</num_players><type>{}</type><chipsperpoint>10</chipsperpoint>",
                                   others.size() + 1, type))["invite_code"] +
               "</invite_code>";
        // The order of the list gives the seats: the first of the others gets seat 2. A failed
        // ASSERT leaves only this helper, and the test itself goes on.
        for (Client* other : others)
            ASSERT_TRUE(other->ask(game, "zirn:iq:joinprivatetable", code).ok());
        table = view().jid;
        hooks.chooseBidder(1);
    }

    // The deck is stacked before anybody sits down, so that it is in place when the cards are
    // dealt.
    void startBidding() {
        hooks.stackDeck(kQuietStart);
        seatPrivately({&bob});
        awaitTurn(1);
    }

    // Ann has bid nine and is to throw. Both queues are emptied, so a test that starts here sees
    // only pushes caused by its own steps.
    void startPlaying() {
        startBidding();
        ASSERT_TRUE(ann.ask(table, "zirn:iq:bid", "<bid>9</bid>").ok());
        ann.takeKinds();
        bob.takeKinds();
    }

    // Looks the table up through Ann, so it works only while she has a seat, even if her
    // connection is cut.
    TableView view() { return hooks.table(ann.jid).value(); }

    void await(const std::function<bool()>& condition) {
        // Time moves in steps of kTick, and the condition is tested before each step, so one that
        // already holds costs no time. The limit of 30 minutes ends a wait for something that
        // never comes.
        for (auto waited = 0ms; !condition(); waited += kTick) {
            ASSERT_LT(waited, 30min);
            advance(kTick);
        }
    }

    void awaitTurn(int seat) {
        await([&] { return view().turn == seat; });
    }

    // Plays what the server itself suggests, so the move is legal for whatever cards were dealt.
    // It must be this client's turn, as the suggestion is used unchecked. The move is sent without
    // waiting for its reply.
    void moveAsSuggested(Client& client) {
        Xml move = query(kMove);
        client.send(Xml("iq").attr("to", table).add(addPlay(move, *hooks.suggestMove(client.jid))).str());
    }

    /// From Bob's turn to Ann's.
    void bobMoves() {
        awaitTurn(2);
        moveAsSuggested(bob);
        awaitTurn(1);
    }

    Iq rejoin(Client& client) {
        // Older pushes have to go first, or the snapshot taken at the end could be one from before
        // the rejoin.
        client.takeKinds();
        EXPECT_EQ(client.ask(game, "game:iq:activetable")["table"], table);
        client.ask(table, "game:iq:joinactivetable", "<choice>yes</choice>");
        return client.take(kSync).value();
    }

    /// What a login after a new start is told of the lost game, if anything: the answer to the lobby's question.
    std::vector<std::string> noticesAtLogin(const std::string& user) {
        Client& client = guest(user);
        // The lobby's question comes first because the notice is sent in answer to it; a login
        // alone wouldn't bring it.
        EXPECT_FALSE(client.ask(game, "game:iq:activetable").has("table")) << user;
        client.receive();
        std::vector<std::string> notices;
        // Takes messages until none is left, so a notice sent twice shows up as two entries.
        while (const std::optional<Iq> notice = client.take(kAdminMessage))
            notices.push_back((*notice)["type"] + ": " + (*notice)["message"]);
        return notices;
    }

    void restartServer() {
        // Stopping ends the connections, so a test must log its players in again with guest() and
        // not go on using ann and bob.
        server.stop();
        server.start();
    }

    // Both are logged in before the test body runs, and they hear nothing of a table until the
    // test seats them.
    Client& ann = guest("ann");
    Client& bob = guest("bob");
    std::string table;
    std::string code;
};

TEST_F(TableTest, ADealOpensInTheOrderThatTheScreenNeeds) {
    hooks.forceRedeal();
    startBidding();
    // Ann also gets updateseat because she sat there when Bob came; he finds both seats taken in
    // his snapshot.
    EXPECT_THAT(ann.takeKinds(), ElementsAre("sync", "updateseat", "collectingpot", "hand", "bidturn"));
    EXPECT_THAT(bob.takeKinds(), ElementsAre("sync", "collectingpot", "hand", "bidturn"));

    ASSERT_TRUE(ann.ask(table, "zirn:iq:redeal").ok());
    const Iq faces = ann.take("zirn:iq:hand").value();
    const Iq backs = bob.take("zirn:iq:hand").value();
    EXPECT_THAT(faces.texts("card"), ElementsAre("9", "10", "1", "2"));
    // Both are told of the redeal, but only the owner of the hand sees its faces. Bob gets the
    // number of cards.
    EXPECT_TRUE(faces.has("redeal") && backs.has("redeal") && !backs.has("card"));
    EXPECT_EQ(backs["count"], "4");

    ASSERT_TRUE(ann.ask(table, "zirn:iq:bid", "<bid>9</bid>").ok());
    const Iq reply = ann.ask(table, kMove, kThrowNine);
    // Worked out after the throw: the three cards left in her hand count threefold, and the five
    // on the floor, now with her nine, count once. That gives 63 + 39 + 69 = 171.
    EXPECT_EQ(reply["hash"], std::to_string(7 * 9 + 3 * (10 + 1 + 2) + (11 + 12 + 13 + 24 + 9)));
    EXPECT_EQ(reply["housestate"], "LooseCard");
    awaitTurn(2);
    // The mover learns of her move from the reply, so only Bob gets moverecv. The two hand pushes
    // are the rest of the deal, which follows the first move.
    EXPECT_THAT(ann.takeKinds(), ElementsAre("bidturn", "bidval", "floor", "turn", "hand", "hand", "turn"));
    EXPECT_THAT(bob.takeKinds(), ElementsAre("bidturn", "bidval", "floor", "turn", "moverecv", "hand", "hand", "turn"));
}

TEST_F(TableTest, ARefusedBidOrRedealIsFollowedByASnapshot) {
    startBidding();
    ann.takeKinds();
    bob.takeKinds();
    // Her cards are 9, 10, 1 and 2, so holding a card isn't enough for a bid: 2 is refused too. A
    // redeal is refused because this hand wasn't forced to allow one. Naming std::pair once lets
    // the other braces take its type.
    for (const auto& [kind, fields] : {std::pair("zirn:iq:bid", "<bid>2</bid>"),
                                       {"zirn:iq:bid", "<bid>13</bid>"},
                                       {"zirn:iq:bid", "<bid>x</bid>"},
                                       {"zirn:iq:redeal", ""}}) {
        const Iq reply = ann.ask(table, kind, fields);
        EXPECT_FALSE(reply.ok()) << fields;
        EXPECT_EQ(reply.xml.attr("from"), table);
        EXPECT_EQ(ann.take(kSync).value()["tablestate"], "waiting_for_bid");
    }
    // The snapshots go to the player who was refused and not to her opponent.
    EXPECT_THAT(bob.takeKinds(), IsEmpty());
    EXPECT_THAT(bob.ask(table, "zirn:iq:bid", "<bid>9</bid>")["error"], HasSubstr("not your turn"));
    // Four refusals haven't cost her the turn.
    EXPECT_TRUE(ann.ask(table, "zirn:iq:bid", "<bid>10</bid>").ok());
}

TEST_F(TableTest, ARefusedMoveOrCodeDisturbsNobody) {
    startPlaying();
    Client& eve = guest("eve");
    // She bid nine, so a ten can't be the first throw, though she holds one.
    const Iq illegal = ann.ask(table, kMove, "<step><card>10</card></step>");
    EXPECT_EQ(illegal.xml.childText({kMove, "error"}), "You must throw the card with value equal to bid");
    EXPECT_EQ(illegal.xml.attr("from"), table);
    EXPECT_THAT(bob.ask(table, kMove, kThrowNine)["error"], HasSubstr("not your turn"));
    // To someone without a seat the table doesn't seem to exist: a move and a rejoin both get 404.
    EXPECT_EQ(eve.ask(table, kMove, kThrowNine).code(), "404");
    EXPECT_EQ(eve.ask(table, "game:iq:joinactivetable", "<choice>yes</choice>").code(), "404");
    EXPECT_THAT(eve.ask(game, "zirn:iq:joinprivatetable", code)["error"], HasSubstr("full"));
    EXPECT_THAT(eve.ask(game, "zirn:iq:joinprivatetable", "<invite_code>1</invite_code>")["error"],
                HasSubstr("no table"));
    // A stranger's leave and chat change nothing at the table. The loop below finds all three
    // queues empty, so the refusals above sent no pushes either.
    eve.ask(table, "zirn:iq:leave");
    eve.send("<message to='" + table + "'><body>psst</body></message>");
    for (Client* client : {&eve, &ann, &bob})
        EXPECT_THAT(client->takeKinds(), IsEmpty());

    EXPECT_TRUE(ann.ask(table, kMove, kThrowNine).ok());
    // The turn passed with the legal throw, so a second move of hers is refused although she holds
    // the card.
    EXPECT_FALSE(ann.ask(table, kMove, "<step><card>10</card></step>").ok());
}

TEST_F(TableTest, ATurnThatRunsOutIsPlayedAndTheSeatIsAwayUntilItsPlayerIsBack) {
    startPlaying();
    // When the turn time has just passed nothing has been played yet; the server allows some more
    // time before it moves for her.
    advance(options(1).turnTime);
    EXPECT_THAT(ann.takeKinds(), IsEmpty());
    awaitTurn(2);
    // A move made for her is pushed to her as well, unlike one of her own, since there is no
    // request to reply to.
    EXPECT_THAT(ann.takeKinds(), ElementsAre("moverecv", "hand", "hand", "turn"));
    for (int turn = 2; turn <= 4; ++turn) {
        bobMoves();
        awaitTurn(2);
    }
    // Three rounds of Bob's move and hers, each a moverecv and a turn. The fourth turn in a row
    // that ran out adds deactive, before the turn passes on.
    EXPECT_THAT(ann.takeKinds(), ElementsAre("moverecv", "turn", "moverecv", "turn", "moverecv", "turn", "moverecv",
                                             "turn", "moverecv", "turn", "moverecv", "deactive", "turn"));
    // Rejoining alone doesn't end the absence; that takes the active request further down.
    EXPECT_EQ(rejoin(ann)["isactive"], "false");

    bobMoves();
    // Five seconds are enough because an absent seat isn't given its full time. The count is her
    // first move, three rounds of two, then Bob's and hers: 1 + 6 + 2 = 9.
    advance(5s);
    EXPECT_EQ(view().movesPlayed, 9);

    bobMoves();
    EXPECT_TRUE(ann.ask(table, "zirn:iq:active").ok());
    // Bob's move was the tenth. After 30 seconds there is still no eleventh, so she has her normal
    // time again.
    advance(30s);
    EXPECT_EQ(view().movesPlayed, 10);
}

TEST_F(TableTest, OnlyTheFourthTurnInARowThatRunsOutMarksTheSeatAway) {
    startBidding();
    // Empties Ann's queue, so each call counts only the pushes since the last one. At four she
    // must be away and have been told exactly once; below that, neither.
    const auto expectAwayAfter = [&](int turnsInARow) {
        SCOPED_TRACE(fmt::format("{} turns in a row ran out", turnsInARow));
        const bool isAway = turnsInARow > 3;
        EXPECT_EQ(view().seatOf(ann.jid)->away, isAway);
        EXPECT_EQ(std::ranges::count(ann.takeKinds(), "deactive"), isAway ? 1 : 0);
    };
    // Starts at Ann's turn: waiting for Bob's lets hers run out. Bob then moves, which brings the
    // table back to her turn for the next call.
    const auto letRunOut = [&](int turnsInARow) {
        awaitTurn(2);
        expectAwayAfter(turnsInARow);
        bobMoves();
    };
    // Her bid counts too.
    await([&] { return view().phase == Phase::Playing; });
    expectAwayAfter(1);
    for (int turnsInARow = 2; turnsInARow <= 4; ++turnsInARow)
        letRunOut(turnsInARow);

    // Both "I am Back" and a move of her own start the count again.
    ASSERT_TRUE(ann.ask(table, "zirn:iq:active").ok());
    for (int turnsInARow = 1; turnsInARow <= 3; ++turnsInARow)
        letRunOut(turnsInARow);
    moveAsSuggested(ann);
    // After her own move the turn is Bob's, and letRunOut needs it to be Ann's.
    bobMoves();
    for (int turnsInARow = 1; turnsInARow <= 4; ++turnsInARow)
        letRunOut(turnsInARow);
}

TEST_F(TableTest, ARejoinGetsTheStateAndTheTimeLeftAndThenAPause) {
    startPlaying();
    // The connection is lost but the seat is kept, and her clock runs on while she is gone.
    hooks.cut(ann.jid);
    advance(10s);
    Client& back = guest("ann");
    const Iq own = rejoin(back);
    EXPECT_EQ(own["tablestate"], "1st Turn");
    // The full time less the time left is the 10 seconds of her absence, in milliseconds.
    EXPECT_EQ(std::stoi(own["timeout"]) - std::stoi(own["current_timeout"]), 10'000);
    EXPECT_THAT(own.texts("team/seat/handcards/card"), ElementsAre("9", "10", "1", "2"));
    EXPECT_THAT(own.texts("floor/house/card"), ElementsAre("11", "12", "13", "24"));

    const Iq other = rejoin(bob);
    // The same moment looks different from the other seat: Bob is told to wait, whose turn it is,
    // and not what she holds.
    EXPECT_EQ(other["tablestate"], "waiting_for_move");
    EXPECT_EQ(other["index"], "1");
    EXPECT_FALSE(other.has("team/seat/handcards/card"));

    ASSERT_TRUE(back.ask(table, kMove, kThrowNine).ok());
    // Bob has only just rejoined, so her move is held back for a moment and reaches him within the
    // next second.
    EXPECT_THAT(bob.takeKinds(), IsEmpty());
    advance(1s);
    EXPECT_THAT(bob.takeKinds(), ElementsAre("moverecv"));

    // A player in a running game can't start another. He gets a snapshot along with the refusal.
    EXPECT_FALSE(bob.ask(game, "zirn:iq:play", "<num_players>2</num_players>").ok());
    EXPECT_FALSE(bob.take(kSync).value().has("index"));

    // A client that has logged in anew hears nothing of the table until it asks.
    Client& stale = guest("ann");
    awaitTurn(2);
    EXPECT_THAT(stale.takeKinds(), IsEmpty());
}

TEST_F(TableTest, WhoeverLeavesAGameLosesItAndPaysForIt) {
    Client& cat = guest("cat");
    Client& dan = guest("dan");
    seatPrivately({&bob, &cat, &dan});
    awaitTurn(1);
    ASSERT_TRUE(cat.ask(table, "zirn:iq:leave").ok());
    for (Client* client : {&ann, &bob, &cat, &dan}) {
        const Iq result = client->take(kResult).value();
        EXPECT_EQ(result["resultreason"], "leave");
        EXPECT_EQ(result["winner/teamindex"], "2");
        // Players are listed by seat, and seats 1 and 3 are one team. Ann loses 250, Cat as the
        // leaver 2250, and together that is the 1250 that each opponent wins.
        EXPECT_THAT(result.texts("money/player/moneylose"), ElementsAre("250", "0", "2250", "0"));
        EXPECT_THAT(result.texts("money/player/moneywon"), ElementsAre("0", "1250", "0", "1250"));
    }
    EXPECT_EQ(hooks.chips(cat.jid), demo::kStartingChips - 2250);
    EXPECT_FALSE(cat.ask(game, "game:iq:activetable").has("table"));

    // The others' results stay on show, for nobody counts down to a game with a seat free.
    for (Client* client : {&ann, &bob, &dan})
        client->takeKinds();
    // Longer than a full table would need to start its next game.
    advance(1min);
    EXPECT_EQ(view().phase, Phase::Result);
    for (Client* client : {&ann, &bob, &dan})
        EXPECT_THAT(client->takeKinds(), IsEmpty());
    // The invite code stays valid after the first game, and even a stranger who has it can fill
    // the free seat.
    ASSERT_TRUE(guest("eve").ask(game, "zirn:iq:joinprivatetable", code).ok());
    for (Client* client : {&ann, &bob, &dan})
        EXPECT_TRUE(client->take(kSync));
    await([&] { return view().phase == Phase::Bidding; });
}

TEST_F(TableTest, AFriendWhoLeavesAtTheResultLeavesItOnShowUntilHeIsBack) {
    startBidding();
    // Nobody acts, so the server plays the whole game for both players.
    await([&] { return view().phase == Phase::Result; });
    ann.takeKinds();
    ASSERT_TRUE(bob.ask(table, "zirn:iq:leave").ok());
    advance(1min);
    EXPECT_THAT(ann.takeKinds(), ElementsAre("updateseat"));
    EXPECT_EQ(view().phase, Phase::Result);

    // Bob's return fills the table and ends the show of the result, but the next game still waits
    // for Ann to say that she is there.
    ASSERT_TRUE(bob.ask(game, "zirn:iq:joinprivatetable", code).ok());
    EXPECT_EQ(ann.take(kSync).value()["tablestate"], "waiting_for_players");
    EXPECT_EQ(view().phase, Phase::Waiting);
    // Her turns ran out all game long.
    ASSERT_TRUE(ann.ask(table, "zirn:iq:active").ok());
    await([&] { return view().phase == Phase::Bidding; });
}

TEST_F(TableTest, AGameThatEndsWithTheServerCostsNothingAndIsToldOfOnceToEachPlayer) {
    startPlaying();
    restartServer();
    for (const char* user : {"ann", "bob"}) {
        // The first login takes the notice and the second finds none. The balance is whole again,
        // so what was paid into the pot has been given back.
        EXPECT_THAT(noticesAtLogin(user), ElementsAre(std::string("important: ") + site::kGameEndedWithServer));
        EXPECT_THAT(noticesAtLogin(user), IsEmpty());
        EXPECT_EQ(hooks.chips(fmt::format("{}@{}", user, domains.guest)), demo::kStartingChips);
    }
    // A second restart must not bring the old notice back.
    restartServer();
    EXPECT_THAT(noticesAtLogin("ann"), IsEmpty());
}

TEST_F(TableTest, AGameThatOutlivesAConnectionOrEndsWithItsResultIsNotToldOf) {
    startBidding();
    Client& back = guest("ann");
    // The server has kept running, so the game is offered for a rejoin and there is no loss to
    // tell of.
    EXPECT_EQ(back.ask(game, "game:iq:activetable")["table"], table);
    back.receive();
    EXPECT_FALSE(back.take(kAdminMessage));

    // Once the result is out the game is settled, and a restart after it ends nothing.
    await([&] { return view().phase == Phase::Result; });
    restartServer();
    EXPECT_THAT(noticesAtLogin("ann"), IsEmpty());
    EXPECT_THAT(noticesAtLogin("bob"), IsEmpty());
}

TEST_F(TableTest, APrivateTableStartsAnotherGameOnlyForPlayersWhoAreThere) {
    startBidding();
    await([&] { return view().phase == Phase::Result; });
    // A finished game only moves chips between the two, so their sum stays the same.
    EXPECT_EQ(hooks.chips(ann.jid) + hooks.chips(bob.jid), 2 * demo::kStartingChips);
    advance(2min);
    // One player who is back isn't enough: the table stays in Waiting until Bob has answered as
    // well.
    ann.ask(table, "zirn:iq:active");
    advance(1min);
    EXPECT_EQ(view().phase, Phase::Waiting);
    bob.ask(table, "zirn:iq:active");
    advance(10s);
    EXPECT_EQ(view().phase, Phase::Bidding);
}

TEST_F(TableTest, StrangersShareATableOfTheirKindAndComputersTakeTheRest) {
    Client& cat = guest("cat");
    Client& dan = guest("dan");
    for (Client* client : {&ann, &dan, &bob})
        client->ask(game, "zirn:iq:play", "<num_players>4</num_players><type>baazi</type>");
    cat.ask(game, "zirn:iq:play", "<num_players>4</num_players><type>normal</type>");
    // Dan drops out before the game starts, so his place is given up: Bob, who asked after him,
    // gets seat 2, and computers take seats 3 and 4.
    hooks.cut(dan.jid);
    advance(3s);
    const Iq snapshot = ann.take(kSync).value();
    EXPECT_THAT(snapshot.texts("team/seat/player"),
                ElementsAre(ann.jid, bob.jid, HasSubstr("bot_"), HasSubstr("bot_")));
    EXPECT_EQ(snapshot["potmoney"], "1000");
    // Cat asked for another type, so she isn't put with them although they have free seats.
    EXPECT_NE(hooks.table(cat.jid)->jid, view().jid);

    ann.send("<message type='chat' to='" + view().jid + "'><body>Hi &amp; luck</body></message>");
    const Iq chat = bob.take("message").value();
    // The sender appears as the table's address with her name after the slash. She gets no copy of
    // her own message, and it doesn't reach Cat's table.
    EXPECT_EQ(chat.xml.attr("from"), view().jid + "/ann");
    EXPECT_EQ(chat.query().text(), "Hi & luck");
    EXPECT_FALSE(ann.take("message") || cat.take("message"));

    // Leaving before the pot is free.
    cat.ask(hooks.table(cat.jid)->jid, "zirn:iq:leave");
    // Time enough for a late result or charge to show up, if there were one.
    advance(20s);
    EXPECT_FALSE(cat.take(kResult));
    EXPECT_EQ(hooks.chips(cat.jid), demo::kStartingChips);
}

/// Each seed lets the computers come to the tables in another order.
class ComputerFaces : public ServerTest, public testing::WithParamInterface<int> {
protected:
    // The test parameter becomes the seed of the server, so a failing case can be repeated by its
    // number.
    ComputerFaces() : ServerTest(GetParam()) {}

    // A short text stands in for a picture; what matters is that each number gives a different
    // one.
    static std::string avatar(int number) { return fmt::format("avatar {}", number); }

    void wear(Client& person, int face) {
        const std::string card = fmt::format("<vcard><PHOTO><TYPE>png</TYPE><BINVAL>{}</BINVAL></PHOTO></vcard>",
                                             talk_base::encodeBase64(avatar(face)));
        ASSERT_TRUE(person.ask(game, kCards, card).ok());
    }
    // Asks the server for the card, as a client does, so people and computers are compared by what
    // a player would really see.
    std::string pictureOf(Client& asker, const std::string& player) {
        return talk_base::decodeBase64Lenient(asker.ask(game, kCards, "<id>" + player + "</id>")["vcard"]);
    }
};

TEST_P(ComputerFaces, NoComputerWearsTheFaceOfAPersonAtItsTable) {
    for (const Computer& computer : kComputers)
        addAvatar(computer.avatar, avatar(computer.avatar));
    // Each pair leaves at least one seat for a computer, up to three people at one table.
    const struct {
        int seats;
        int people;
    } tables[] = {{2, 1}, {4, 1}, {4, 2}, {4, 3}};
    // Counts on across the tables, so each guest has a new name and the people at one table get
    // faces that follow each other in the list.
    int guests = 0;
    for (const auto& [seats, people] : tables) {
        SCOPED_TRACE(fmt::format("{} of {} seats for people", people, seats));
        Client* person = nullptr;
        for (int joined = 0; joined < people; ++joined) {
            person = &guest(fmt::format("guest{}", ++guests));
            // A face that some computer wears, and another one for each person.
            wear(*person, kComputers.at((GetParam() + guests) % kComputers.size()).avatar);
            ASSERT_TRUE(person->ask(game, "zirn:iq:play", fmt::format("<num_players>{}</num_players>", seats)).ok());
        }
        // Computers come only after their delay; before it the free seats would still be empty.
        advance(Options().computerDelay + 1s);

        std::vector<std::string> personFaces, computerFaces;
        const TableView table = hooks.table(person->jid).value();
        for (const SeatView& seat : table.seats)
            (seat.computer ? computerFaces : personFaces).push_back(pictureOf(*person, seat.player));
        // Makes sure that computers really came, as the check of the faces would pass without any.
        EXPECT_EQ(std::ssize(computerFaces), seats - people);
        for (const std::string& face : personFaces)
            EXPECT_THAT(computerFaces, Not(Contains(face)));
    }
}

// The end of the range is excluded, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, ComputerFaces, testing::Range(1, 41));

} // namespace
} // namespace server::test
