// The pushes and replies of a table, read from hand-written XML.
#include "Conversation.h"

#include "protocol/table/ActiveTableTasks.h"
#include "protocol/table/BidTasks.h"
#include "protocol/table/DealTasks.h"
#include "protocol/table/JoinTasks.h"
#include "protocol/table/MoveTasks.h"
#include "protocol/table/ResultTask.h"
#include "protocol/table/SeatTasks.h"
#include "protocol/table/SnapshotTask.h"

namespace test {
namespace {

using namespace buzz;
using namespace talk_common;
using namespace VexloJabber;

using TableMessages = Conversation;

// Prints the cards in the order they are held, without sorting, so the expected strings also check
// that order.
std::string showCards(const std::vector<CardInfo>& cards) {
    return each(cards, &CardInfo::text);
}

std::string showHouse(const HouseStruct& house) {
    return row(showCards(house.cards), house.houseval, house.housestate, house.owner);
}

// The rounds are held as pairs of a round number and its scores, so first is the number and second
// holds the points and the zirncount.
std::string showRounds(const RoundScores& rounds) {
    return each(rounds,
                [](const auto& round) { return row(round.first, round.second.points, round.second.zirncount); });
}

std::string showSeat(const PlayerInfo& seat) {
    return row(seat.index, seat.player, seat.name, seat.image_url, seat.level, seat.money, seat.seatTaken);
}

std::string showMove(const MoveInfo& move) {
    // A step may have no card, which prints as "-" so that it can't be mistaken for a card with
    // empty text.
    const auto showStep = [](const Move& step) {
        return row(step.card ? step.card->text : "-", showCards(step.house), showCards(step.tohouse));
    };
    return row(move.from, move.player, move.hash, move.earnedpoints, move.earned, move.houseval, move.housestate,
               each(move.steps, showStep));
}

// Round data shared by the snapshot and the result. Round 2 comes twice and the later one replaces
// the first completely, so its 9 is gone and not merged in. A round without points or without a
// number is skipped, which leaves "[1|60|1][2|40|]", sorted by number and not by arrival.
constexpr std::string_view kRounds =
    "<round><no>2</no><points>1</points><zirncount>9</zirncount></round>"
    "<round><no>1</no><points>60</points><zirncount>1</zirncount></round>"
    "<round><no>2</no><points>40</points></round><round><no>x</no></round><round><points>5</points></round>";

TEST_F(TableMessages, Snapshot) {
    // The braces inside the first team are the placeholder that fmt::format fills with kRounds.
    const auto table = push<TableInfoListenerTask>("zirn:iq:sync", fmt::format(R"(
        <type>baazi</type><tabletype>private</tabletype><invite_code>A1</invite_code><maxplayers>4</maxplayers>
        <potmoney>400</potmoney><cpp>5</cpp><bootvalue>100</bootvalue><tablestate>turn</tablestate>
        <reconnecttimeout>60000.5</reconnecttimeout><index>3</index><tablelevel>2</tablelevel><dealer>1</dealer>
        <dealerid>d</dealerid><bidderid>b</bidderid><bid>11</bid><isactive>True</isactive>
        <team index='1'>
          <teamname>Us</teamname><totalpoints>150</totalpoints><totalzirn>1</totalzirn>{}
          <earnedpoints>14</earnedpoints><earned><card>40</card><card>2</card></earned>
          <seat index='3'>
            <player>ann</player><cardcount>2</cardcount><name>Ann</name><image_url>u</image_url><vcard>v</vcard>
            <level>4</level><xplevel>012</xplevel><money>5000000000</money><buyin>100</buyin>
            <handcards><card>52</card><card>1</card></handcards><movecount>many</movecount>
          </seat>
          <seat index=''><buyin>250.5</buyin></seat>
        </team>
        <team index='2'><seat index='2'/></team>
        <floor>
          <house><card>9</card><card>22</card><houseval>9</houseval><housestate>Cemented</housestate><owner/></house>
          <house><card>4</card></house>
        </floor>)",
                                                                               kRounds));
    ASSERT_TRUE(table);
    EXPECT_EQ(
        row(table->from, table->baazi, table->isPrivate, table->invite_code, table->maxplayers, table->tablelevel),
        "t1@game.vexlo.test|true|true|A1|4|2");
    // The table's buyin is taken from the seats: the result is the second seat's 250.5, not the
    // first one's 100. The reconnect timeout keeps both its fraction and its unit.
    EXPECT_EQ(row(table->potmoney, table->cpp, table->bootvalue, table->buyin, table->reconnecttimeout),
              "400|5|100|250.5|60000.5");
    // isactive was sent as "True" and reads as false, because the comparison respects case.
    EXPECT_EQ(row(table->tablestate, table->index, table->dealer, table->dealerid, table->bidderid, table->bid,
                  table->isactive),
              "turn|3|1|d|b|11|false");
    // A house without value, state or owner is still listed with its cards, and its value is empty
    // text rather than 0.
    EXPECT_EQ(each(table->floor, showHouse), "[[9][22]|9|Cemented|true][[4]|||false]");

    const auto showTeam = [](const VexloTeam& team) {
        return row(team.index, team.teamname, team.totalpoints, team.totalzirn, team.earnedpoints,
                   showCards(team.earned), showRounds(team.rounds));
    };
    // A team that has just an index still counts. Its total points are empty text, while its
    // earned points are the number 0.
    ASSERT_EQ(each(table->teams, showTeam), "[1|Us|150|1|14|[40][2]|[1|60|1][2|40|]][2|||0|||]");
    // The second seat has an empty index, which reads as 0, and it is still marked as taken. The
    // first one's money, 5000000000, doesn't fit in 32 bits.
    ASSERT_EQ(each(table->teams[0].players, showSeat), "[3|ann|Ann|u|4|5000000000|true][0||||0|0|true]");
    // The two assertions above end the test if teams or seats differ, so these subscripts are
    // known to exist.
    const PlayerInfo& ann = table->teams[0].players[0];
    // The level "012" is read as decimal 12, not as octal 10. The movecount of "many" in the same
    // seat did not cost the push, and the hand keeps the order it was sent in.
    EXPECT_EQ(row(ann.cardcount, ann.vcard, ann.xplevel, showCards(ann.handcards)), "2|v|12|[52][1]");
}

TEST_F(TableMessages, SnapshotFlagsAndTimer) {
    // The columns are baazi, isPrivate, isactive, maxplayers, turnStart and turnEnd. With no
    // fields a table is active and has two players. An empty type makes it baazi, "Private" with a
    // capital is not private, and an isactive of "1" is false, since it isn't the word "true".
    const std::pair<const char*, const char*> cases[] = {
        {"", "false|false|true|2|0|0"},
        {"<type>normal</type><tabletype>Private</tabletype><isactive>true</isactive>", "false|false|true|2|0|0"},
        {"<type/><isactive>1</isactive>", "true|false|false|2|0|0"},
        {"<timeout>30000</timeout><current_timeout>12000</current_timeout>", "false|false|true|2|982|1012"},
        {"<timeout>0</timeout><current_timeout>5500</current_timeout>", "false|false|true|2|0|1005.5"},
        {"<timeout>30000</timeout>", "false|false|true|2|0|0"},
    };
    // The clock stands at 1000 s. With 12000 ms left of 30000 the turn ends at 1000 + 12 = 1012
    // and began at 1012 - 30 = 982. A timeout of 0 leaves the start at 0 but still gives the end
    // 1005.5, and without current_timeout both stay 0.
    for (const auto& [fields, expected] : cases) {
        const auto table = push<TableInfoListenerTask>("zirn:iq:sync", fields);
        EXPECT_EQ(
            row(table->baazi, table->isPrivate, table->isactive, table->maxplayers, table->turnStart, table->turnEnd),
            expected)
            << fields;
    }
}

TEST_F(TableMessages, StrictNumbersDropThePush) {
    // An empty element is not an absent one: each of these is optional, but once it is there it
    // must hold a number, or the whole push is lost.
    for (const char* field :
         {"maxplayers", "index", "tablelevel", "dealer", "bid", "timeout", "current_timeout", "reconnecttimeout"})
        EXPECT_FALSE(push<TableInfoListenerTask>("zirn:iq:sync", fmt::format("<{}/>", field))) << field;
    // The rule reaches into nested records: one unreadable number in a single seat drops the
    // entire table.
    for (const char* field : {"cardcount", "level", "xplevel", "money"})
        EXPECT_FALSE(push<TableInfoListenerTask>("zirn:iq:sync", fmt::format("<team><seat><{}/></seat></team>", field)))
            << field;
    // 2147483648 is one more than a signed 32-bit integer can hold, so it is refused and not
    // wrapped. The round here has both its number and its points, unlike the ones skipped in
    // kRounds, so its unreadable number counts.
    for (const char* fields : {"<winner><teamindex>a</teamindex></winner>", "<current_round>2147483648</current_round>",
                               "<timeout/>", "<team><teamindex/></team>", "<team><round><no/><points/></round></team>",
                               "<team><player><playerindex/></player></team>"})
        EXPECT_FALSE(push<GameResultsListenerTask>("zirn:iq:result", fields)) << fields;
    // An index that isn't a number drops the push, whereas the snapshot above accepts an empty one
    // as 0.
    EXPECT_FALSE(push<UpdateSeatListenerTask>("zirn:iq:updateseat", "<seat index='x'/>"));
    EXPECT_FALSE(push<HandCardsListenerTask>("zirn:iq:hand", "<timeout/>"));
    EXPECT_FALSE(push<BidTurnListenerTask>("zirn:iq:bidturn", "<timeout/>"));

    // These fields are not strict: an unreadable buyin, count or card leaves the push standing.
    EXPECT_TRUE(push<TableInfoListenerTask>("zirn:iq:sync", "<team><seat><buyin>lots</buyin></seat></team>"));
    EXPECT_TRUE(push<HandCardsListenerTask>("zirn:iq:hand", "<count>lots</count><card>joker</card>"));
}

TEST_F(TableMessages, Result) {
    const auto result = push<GameResultsListenerTask>("zirn:iq:result", fmt::format(R"(
        <winner><teamindex>2</teamindex></winner><resultreason>leave</resultreason><current_round>3</current_round>
        <timeout>15000</timeout><lastearnerid>ann</lastearnerid>
        <money>
          <player><playerid>bob</playerid><moneywon>1</moneywon><showbonus/></player>
          <player><playerid>bob</playerid><oldxplevel>6</oldxplevel></player>
          <player>
            <playerid>ann</playerid><moneywon>1</moneywon><moneylose>2</moneylose><xplevel>3</xplevel>
            <targetxp>4</targetxp><progressxp>5</progressxp><targetreward>6</targetreward><rewardchips>7</rewardchips>
            <oldxplevel>8</oldxplevel><showbonus>9</showbonus>
          </player>
        </money>
        <team>
          <teamindex>2</teamindex><roundpoints>70</roundpoints><roundzirn>1</roundzirn><totalzirn>3</totalzirn>
          <totalpoints>170</totalpoints>{}<earned><card>40</card><card>2</card></earned>
          <player><playerid>ann</playerid><playerindex>4</playerindex></player><player/>
        </team>
        <team><teamindex>1</teamindex></team>)",
                                                                                    kRounds));
    ASSERT_TRUE(result);
    // The reason "leave" turns notLeave off. The timeout of 15000 ms is added to the clock in
    // seconds, so the result runs from 1000 to 1015.
    EXPECT_EQ(row(result->from, result->winner, result->tied, result->notLeave, result->current_round, result->start,
                  result->end, result->lastearnerid),
              "t1@game.vexlo.test|2|false|false|3|1000|1015|ann");

    // The players are looked up by id, and at() throws for an unknown one, so a player that wasn't
    // read fails the test instead of comparing as empty.
    const auto showOutcome = [&](const char* player) {
        const ResultWinLossInfo& info = result->players.at(player);
        return row(info.moneywon, info.moneylose, info.xplevel, info.targetxp, info.progressxp, info.targetreward,
                   info.rewardchips, info.oldxplevel, info.showbonusText, info.showbonus);
    };
    // showbonus gives two fields, the text of the element and the fact that it is there.
    EXPECT_EQ(showOutcome("ann"), "1|2|3|4|5|6|7|8|9|true");
    // Bob is sent twice and the later entry replaces the earlier one whole: his moneywon of 1 and
    // his bonus are gone, and oldxplevel is all that is left. Amounts that weren't sent read as 0.
    EXPECT_EQ(showOutcome("bob"), "0|0|0|0|0|0|0|6|0|false");

    const auto showTeam = [](const ResultTeamInfo& team) {
        return row(team.teamindex, team.roundpoints, team.roundzirn, team.totalpoints, team.totalzirn,
                   showRounds(team.rounds), each(team.earned),
                   each(team.players, [](const auto& player) { return row(player.playerid, player.playerindex); }));
    };
    // The teams keep the order of the XML, 2 before 1. Absent points are 0 here, where the
    // snapshot leaves them empty, and an empty player element still makes an entry with index 0.
    EXPECT_EQ(each(result->teams, showTeam), "[2|70|1|170|3|[1|60|1][2|40|]|[40][2]|[ann|4][|0]][1|0|0|0|0|||]");

    // It is the presence of tied that counts, so even "no" makes a tie. The reason has a blank at
    // its end and is compared as it stands, so it is not "leave". With no winner the team is -1,
    // and with no timeout start and end are 0.
    const auto tie =
        push<GameResultsListenerTask>("zirn:iq:result", "<tied>no</tied><resultreason>leave </resultreason>");
    EXPECT_EQ(row(tie->winner, tie->tied, tie->notLeave, tie->start, tie->end), "-1|true|true|0|0");
}

TEST_F(TableMessages, Deal) {
    const auto pot =
        push<BootValListenerTask>("zirn:iq:collectingpot", "<potmoney>400</potmoney><bootvalue>100</bootvalue>");
    EXPECT_EQ(row(pot->from, pot->bootvalue, pot->potmoney), "t1@game.vexlo.test|100|400");
    // An absent boot value reads as the text "0", not as an empty string.
    EXPECT_EQ(push<BootValListenerTask>("zirn:iq:collectingpot")->bootvalue, "0");

    // One printer for both hands below, so the second can show what every field falls back to.
    const auto showHand = [&](const char* fields) {
        const auto hand = push<HandCardsListenerTask>("zirn:iq:hand", fields);
        return row(hand->from, hand->player, hand->hash, hand->timeout, hand->count, hand->redeal,
                   showCards(hand->cards));
    };
    // The count is read from its leading digits, so "2x" gives 2, and an empty redeal element is
    // enough for true. The cards stay in the order they came, 27 before 14.
    EXPECT_EQ(showHand("<card>27</card><card>14</card><count>2x</count><hash>h</hash><player>ann</"
                       "player><timeout>15000</timeout><redeal/>"),
              "t1@game.vexlo.test|ann|h|15000|2|true|[27][14]");
    // The count is taken as sent and not worked out from the cards: 13 stands although none are
    // listed.
    EXPECT_EQ(showHand("<count>13</count>"), "t1@game.vexlo.test|||0|13|false|");

    const auto floor = push<FloorCardsListenerTask>(
        "zirn:iq:floor", "<hash>h</hash><card>1</card><house><card>9</card><card>22</card><houseval>9</houseval><owner/"
                         "></house><house><housestate>LooseCard</housestate></house>");
    // Card 1 stands outside any house and does not appear in one. A house may come without cards,
    // value or owner and is still listed with its state.
    EXPECT_EQ(row(floor->from, floor->hash, each(floor->houses, showHouse)),
              "t1@game.vexlo.test|h|[[9][22]|9||false][||LooseCard|false]");
}

TEST_F(TableMessages, TurnsAndBids) {
    const auto bidTurn = push<BidTurnListenerTask>("zirn:iq:bidturn", "<bidder>ann</bidder><timeout>15000</timeout>");
    EXPECT_EQ(row(bidTurn->from, bidTurn->bidder, bidTurn->start, bidTurn->end), "t1@game.vexlo.test|ann|1000|1015");

    const auto turn = push<PlyerTurnListenerTask>("zirn:iq:turn", "<player>bob</player><timeout>500</timeout>");
    // The timeout is in milliseconds and the clock in seconds. Half a second has to survive, so
    // the division can't be one between integers.
    EXPECT_EQ(row(turn->from, turn->player, turn->start, turn->end), "t1@game.vexlo.test|bob|1000|1000.5");

    const auto bid = push<BidValListenerTask>("zirn:iq:bidval", "<hash>h</hash><bid>11</bid><playerid>ann</playerid>");
    EXPECT_EQ(row(bid->from, bid->playerid, bid->bid, bid->hash), "t1@game.vexlo.test|ann|11|h");

    const auto mine = accept(Request(&MakeBidTask::MakeBid, kTable, 12), "zirn:iq:bid", "<bid>9</bid>");
    // The bid in the record is the 12 that was asked for, not the 9 in the reply.
    EXPECT_EQ(row(mine->from, mine->bid, mine->error), "t1@game.vexlo.test|12|");
}

TEST_F(TableMessages, AMoveReadsTheSameAsAPushAndAsAReply) {
    // The columns after the sender are player, hash, earnedpoints, earned, houseval, housestate
    // and steps. House value and state are read as a pair: a value alone is ignored, and so is the
    // pair when earned is present. An unreadable value gives 0 but keeps the state. In a step the
    // card wins over the house, so card 7 is dropped in favour of 5, and an empty step still
    // counts.
    const std::pair<const char*, std::string> cases[] = {
        {"", "||0|false|0|EmptyHouse|"},
        {"<player>ann</player><hash>h</hash><earnedpoints>14</earnedpoints><houseval>11</"
         "houseval><housestate>Breakable</housestate>",
         "ann|h|14|false|11|Breakable|"},
        {"<earned/><houseval>11</houseval><housestate>Breakable</housestate>", "||0|true|0|EmptyHouse|"},
        {"<houseval>11</houseval>", "||0|false|0|EmptyHouse|"},
        {"<houseval>x</houseval><housestate>Cemented</housestate>", "||0|false|0|Cemented|"},
        {"<step><house><card>7</card></house><card>5</card><tohouse><card>18</card><card>31</card></tohouse></step>"
         "<step><house><card>3</card><card>16</card></house><tohouse><card>9</card></tohouse></step><step/>",
         "||0|false|0|EmptyHouse|[5||[18][31]][-|[3][16]|[9]][-||]"},
    };
    const Request send(&SendMoveTask::SendMove, kTable, MoveInfo());
    for (const auto& [fields, expected] : cases) {
        // The expected text is the same for both ways in, so a change to how one of them reads a
        // move fails here unless the other follows.
        EXPECT_EQ(showMove(*push<CardsMoveListenerTask>("zirn:iq:moverecv", fields)), row(kTable, expected));
        EXPECT_EQ(showMove(*accept(send, "zirn:iq:move", fields)), row(kTable, expected));
    }
    // Without any move in it, or even as an error, the reply still gives a record that names its
    // table.
    EXPECT_EQ(answer(send, iq("result", ""))->from, kTable);
    EXPECT_EQ(answer(send, iq("error", ""))->from, kTable);
}

TEST_F(TableMessages, SeatsAndMoney) {
    const auto seat = push<UpdateSeatListenerTask>("zirn:iq:updateseat",
                                                   "<seat "
                                                   "index='2'><player>ann</player><name>Ann</name><image_url>u</"
                                                   "image_url><level>4</level><money>5000000000</money></seat>");
    EXPECT_EQ(row(seat->from, showSeat(seat->info)), "t1@game.vexlo.test|2|ann|Ann|u|4|5000000000|true");
    // A leave element is what marks a seat as free. No index is needed for that.
    EXPECT_FALSE(push<UpdateSeatListenerTask>("zirn:iq:updateseat", "<seat><leave/></seat>")->info.seatTaken);

    const auto showMoney = [&](const char* fields) {
        const auto update = push<UpdateMoneyListenerTask>("zirn:iq:updatemoney", fields);
        return row(update->money, update->level, update->showmessage, update->message, update->xplevel,
                   update->targetxp, update->progressxp);
    };
    // Money and level are text and the three experience values are numbers.
    EXPECT_EQ(showMoney("<money>1</money><level>2</level><showmessage/><message>m</message><xplevel>3</"
                        "xplevel><targetxp>4</targetxp><progressxp>5</progressxp>"),
              "1|2|true|m|3|4|5");
    // Unreadable money is passed on as it is. An absent level is empty text, while the absent
    // experience values are 0.
    EXPECT_EQ(showMoney("<money>lots</money>"), "lots||false||0|0|0");

    const auto removed = push<KillUserListenerTask>("zirn:iq:kill", "<userid>ann</userid>");
    // The element is called userid, but its text ends up in the field player.
    EXPECT_EQ(row(removed->from, removed->player), "t1@game.vexlo.test|ann");
    // These three carry nothing to read, so the sender is the whole message and an empty query is
    // enough.
    EXPECT_EQ(push<PlayerDeactiveListenerTask>("zirn:iq:deactive")->from, kTable);
    EXPECT_EQ(accept(Request(&PlayerActiveTask::SendActive, kTable), "zirn:iq:active")->from, kTable);
    EXPECT_EQ(accept(Request(&RedealTask::Redeal, kTable), "zirn:iq:redeal")->from, kTable);
}

TEST_F(TableMessages, Joining) {
    // The three tasks below are printed with the same five columns, so it is easy to see which
    // fields each of them fills from the same XML.
    const auto show = [](const auto& reply) {
        return row(reply->from, reply->num_players, reply->baazi, reply->invite_code, reply->error);
    };
    const char* seated =
        "<num_players>4</num_players><type>NORMAL</type><invite_code>A1</invite_code><gameid>g</gameid>";
    const Request join(&JoinVexloGameTask::joinGame, kService, 2, "", "", false, false);
    // "NORMAL" isn't the exact word "normal" and so makes a baazi table. The invite code is in the
    // XML, but this task doesn't pass it on, while creating a private table does.
    EXPECT_EQ(show(accept(join, "zirn:iq:play", seated)), "t1@game.vexlo.test|4|true||");
    EXPECT_EQ(show(accept(join, "zirn:iq:play", "<type>normal</type>")), "t1@game.vexlo.test|0|false||");
    EXPECT_EQ(show(accept(Request(&CreatePrivateTableTask::createtable, kService, 2, false, "", "", "", false),
                          "zirn:iq:createtable", seated)),
              "t1@game.vexlo.test|4|true|A1|");
    // Here the table comes from the gameid element and not from the sender, and the number of
    // players, the type and the code are not taken over.
    EXPECT_EQ(show(accept(Request(&StartNewGameTask::StartNewGame, kService, "", "", false), "game:iq:start", seated)),
              "g|0|false||");

    const Request joinPrivate(&JoinPrivateTableTask::joinTable, kService, "", "", "");
    // An empty query is enough for success and leaves the error blank. Without a query the task
    // supplies an error text of its own, even though the reply is a result.
    EXPECT_EQ(accept(joinPrivate, "zirn:iq:joinprivatetable")->error, "");
    EXPECT_EQ(answer(joinPrivate, iq("result", ""))->error, "Error occured while joining new game.");
}

TEST_F(TableMessages, Rejoining) {
    const Request check(&CheckActiveGameTask::GetActiveTable, Jid(kService));
    EXPECT_EQ(accept(check, "game:iq:activetable", "<table>t2@game.vexlo.test</table>")->table.Str(),
              "t2@game.vexlo.test");
    // "@" has no usable parts for an address, so the record is there but its table is empty.
    EXPECT_TRUE(accept(check, "game:iq:activetable", "<table>@</table>")->table.empty());

    // The reply is an error and is still read. The sender loses its "/seat" resource, and the
    // choice is the "no" of the reply, not the "yes" that was sent.
    const auto reply = answer(Request(&JoinActiveGameTask::JoinActiveTable, Jid(kTable), "yes"),
                              iq("error", query("game:iq:joinactivetable", "<choice>no</choice>"), kTable + "/seat"));
    EXPECT_EQ(row(reply->from, reply->choice), "t1@game.vexlo.test|no");
}

} // namespace
} // namespace test
