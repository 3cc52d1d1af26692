// What each request puts on the wire, written out by hand.
#include "Conversation.h"

#include "protocol/platform/GameRequestTasks.h"
#include "protocol/platform/GiftStoreTasks.h"
#include "protocol/platform/PaymentTasks.h"
#include "protocol/platform/RosterTasks.h"
#include "protocol/platform/SocialTasks.h"
#include "protocol/platform/ThemeTasks.h"
#include "protocol/platform/TokenTasks.h"
#include "protocol/services/AccountDeletionTasks.h"
#include "protocol/services/GiftTasks.h"
#include "protocol/services/LeaderBoardTasks.h"
#include "protocol/services/ProductListTasks.h"
#include "protocol/services/RewardTasks.h"
#include "protocol/services/SettingsTasks.h"
#include "protocol/table/ActiveTableTasks.h"
#include "protocol/table/BidTasks.h"
#include "protocol/table/DealTasks.h"
#include "protocol/table/JoinTasks.h"
#include "protocol/table/MoveTasks.h"
#include "protocol/table/SeatTasks.h"

namespace test {
namespace {

using namespace buzz;
using namespace talk_common;
using namespace VexloJabber;

// Starts requests one at a time through the fake session and compares what goes out with XML
// written by hand. Each row pairs a way to start a task with the iq type, address, namespace and
// query children that it must produce, and check walks the rows in order. Requests become
// callables through Then, while other tasks are started inside lambdas. Two tests step outside the
// table: one reads the sent element's own text, and the other calls a task again after its start.
struct Form {
    std::function<void()> start;
    const char* type;
    // Empty means that the stanza must have no `to` attribute at all, not an empty one.
    std::string to;
    const char* ns;
    // The query's children as XML, already escaped. An empty text stands for a query without
    // children.
    const char* fields;
};

class RequestForms : public Conversation {
protected:
    // Rows share one session, so each has to leave it with nothing unread before the next one
    // starts.
    void check(std::initializer_list<Form> forms) {
        for (const Form& form : forms) {
            form.start();
            const std::string to = form.to.empty() ? "" : " to='" + form.to + "'";
            // The id is made by the task, so "*" stands in for it here.
            session.expectSent(
                fmt::format("<iq type='{}'{} id='*'>{}</iq>", form.type, to, query(form.ns, form.fields)));
            // Checked inside the loop, so that a stanza too many is blamed on the row that sent it
            // and not on the next.
            session.expectNothingSent();
        }
    }

    const Jid service{kService};
};

// Turns each text into a card through the vector's iterator-pair constructor. An empty list gives
// an empty vector, which the table state below uses for a house without cards.
std::vector<CardInfo> cards(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

TEST_F(RequestForms, GettingASeat) {
    // The flags add elements independently. Joining with both gives type "baazi" and twohouse, but
    // the private table combines "normal" with twohouse. Playing again adds playagain, and its
    // true flag adds baazi, while the plain start with false has neither. The invite code "<A&1>"
    // must come out escaped, and an empty address leaves `to` out.
    check({
        {Request(&JoinVexloGameTask::joinGame, kService, 4, "android", "1.2", true, true).Then(), "set", kService,
         "zirn:iq:play",
         "<num_players>4</num_players><type>baazi</type><platform>android</platform><version>1.2</version><twohouse/>"},
        {Request(&JoinVexloGameTask::joinGame, kService, 2, "android", "1.2", false, false).Then(), "set", kService,
         "zirn:iq:play",
         "<num_players>2</num_players><type>normal</type><platform>android</platform><version>1.2</version>"},
        {Request(&CreatePrivateTableTask::createtable, kService, 4, false, "500", "android", "1.2", true).Then(), "set",
         kService, "zirn:iq:createtable",
         "<num_players>4</num_players><chipsperpoint>500</chipsperpoint><platform>android</platform><version>1.2</"
         "version><type>normal</type><twohouse/>"},
        {Request(&JoinPrivateTableTask::joinTable, kService, "<A&1>", "android", "1.2").Then(), "set", kService,
         "zirn:iq:joinprivatetable",
         "<invite_code>&lt;A&amp;1&gt;</invite_code><platform>android</platform><version>1.2</version>"},
        {Request(&StartNewGameTask::StartNewGame, kService, "ZIRN", "bot", false).Then(), "set", kService,
         "game:iq:start", "<game>ZIRN</game><player>bot</player>"},
        {Request(&StartNewGameTask::PlayGameAgain, kService, "ZIRN", "t1", true).Then(), "set", kService,
         "game:iq:start", "<game>ZIRN</game><playagain/><baazi/><player>t1</player>"},
        {Request(&CheckActiveGameTask::GetActiveTable, service).Then(), "get", kService, "game:iq:activetable", ""},
        {Request(&JoinActiveGameTask::JoinActiveTable, Jid(kTable), "yes").Then(), "get", kTable,
         "game:iq:joinactivetable", "<choice>yes</choice>"},
        {Request(&JoinActiveGameTask::JoinActiveTable, Jid(), "no").Then(), "get", "", "game:iq:joinactivetable",
         "<choice>no</choice>"},
    });
}

TEST_F(RequestForms, AtTheTable) {
    // Only the step is set here, so the expected EmptyHouse and 0 are the defaults of a new move.
    MoveInfo thrown;
    thrown.steps = {{CardInfo("5"), {}, {}}};
    MoveInfo capture;
    // Each step holds a card, a house list and a tohouse list. The first has a card, so its house
    // list is left out and the 7 appears nowhere in the expected XML. The second has no card, so
    // its house of 3 and 16 is written. The third is empty and still goes out as an empty step,
    // which keeps the number of steps.
    capture.steps = {{CardInfo("5"), cards({"7"}), cards({"18", "31"})}, {{}, cards({"3", "16"}), cards({"9"})}, {}};
    capture.houseval = 12;
    capture.housestate = "Cemented";
    capture.earned = true;

    // An empty house in the floor state is kept as an empty element, and the last three requests
    // consist of the namespace alone.
    check({
        {Request(&MakeBidTask::MakeBid, kTable, 11).Then(), "set", kTable, "zirn:iq:bid", "<bid>11</bid>"},
        {Request(&SendMoveTask::SendMove, kTable, thrown).Then(), "set", kTable, "zirn:iq:move",
         "<housestate>EmptyHouse</housestate><houseval>0</houseval><step><card>5</card></step>"},
        {Request(&SendMoveTask::SendMove, kTable, capture).Then(), "set", kTable, "zirn:iq:move",
         "<housestate>Cemented</housestate><houseval>12</houseval>"
         "<step><card>5</card><tohouse><card>18</card><card>31</card></tohouse></step>"
         "<step><house><card>3</card><card>16</card></house><tohouse><card>9</card></tohouse></step><step/><earned/>"},
        {Request(&SendFloorStateTask::SendFloorState, kTable, std::vector{cards({"1", "2"}), cards({})}).Then(), "set",
         kTable, "zirn:iq:floorstate", "<house><card>1</card><card>2</card></house><house/>"},
        {Request(&RedealTask::Redeal, kTable).Then(), "set", kTable, "zirn:iq:redeal", ""},
        {Request(&PlayerActiveTask::SendActive, kTable).Then(), "set", kTable, "zirn:iq:active", ""},
        {Request(&LeaveTableTask::leave, kTable).Then(), "set", kTable, "zirn:iq:leave", ""},
    });
}

// Leaderboard and product list tasks exist under the same names in two namespaces, so they need
// qualified names here. The product list pair sends the same query and differs only in type, "set"
// against "get". The leaderboards differ in namespace too. The received gifts and rewarded chips
// requests take no address and go to the service by themselves.
TEST_F(RequestForms, GameServices) {
    const std::vector<std::string> friends{"fb_1", "fb_2"};
    // Optional parts vanish in different ways. An empty image URL is left out, and so are empty
    // chips, but an empty platform and version remain as empty elements. The video URL "u" is sent
    // only when its flag is true: the first rewarded chips row passes it with false and expects no
    // trace of it. For account deletion the flag adds reject.
    check({
        {Request(&GameStuffTask::getGameStuff, kService, "1.2").Then(), "set", kService, "zirn:iq:gamestuff",
         "<platform>android</platform><version>1.2</version>"},
        {Request(&GetPdmsTask::GetPdms, service).Then(), "get", kService, "game:iq:pdm", ""},
        {Request(&VexloJabber::GetLeaderBoardTask::GetLeaderBoard, kService).Then(), "set", kService,
         "zirn:iq:leaderboard", ""},
        {Request(&talk_common::GetLeaderBoardTask::GetLeaderBoard, kService).Then(), "get", kService,
         "vexlo:iq:leaderboard", ""},
        {Request(&VexloJabber::GetProductListTask::GetProductList, service, "android").Then(), "set", kService,
         "game:iq:productlist", "<platform>android</platform>"},
        {Request(&talk_common::GetProductListTask::GetProductList, service, "android").Then(), "get", kService,
         "game:iq:productlist", "<platform>android</platform>"},
        {Request(&ReceiveGiftsTask::getReceivedGifts).Then(), "set", kService, "zirn:iq:receivedgiftlist", ""},
        {Request(&SendGiftsTask::sendInviteeList, kService, friends, "").Then(), "set", kService, "zirn:iq:sendgifts",
         "<friend_id>fb_1</friend_id><friend_id>fb_2</friend_id>"},
        {Request(&SendGiftsTask::sendInviteeList, kService, std::vector<std::string>(), "u").Then(), "set", kService,
         "zirn:iq:sendgifts", "<imageurl>u</imageurl>"},
        {Request(&SendRewardedVideoChipsTask::sendRewardedVideoChips, "", "", "", false, "u").Then(), "set", kService,
         "zirn:iq:rewardedvideochips", "<platform/><version/>"},
        {Request(&SendRewardedVideoChipsTask::sendRewardedVideoChips, "50", "android", "1.2", true, "u").Then(), "set",
         kService, "zirn:iq:rewardedvideochips",
         "<chips>50</chips><platform>android</platform><version>1.2</version><isulmekvideoad>1</"
         "isulmekvideoad><ulmekvideourl>u</ulmekvideourl>"},
        {Request(&TutorialCompletedTask::sendCompleted, kService).Then(), "set", kService, "zirn:iq:tutorial", ""},
        {Request(&DeleteAccountRequestNotifierTask::RequestDeleteAccount, kService, "android", false).Then(), "set",
         kService, "zirn:iq:deletedata", "<platform>android</platform>"},
        {Request(&DeleteAccountRequestNotifierTask::RequestDeleteAccount, kService, "android", true).Then(), "set",
         kService, "zirn:iq:deletedata", "<reject/><platform>android</platform>"},
    });
}

TEST_F(RequestForms, AGiftActionDeclaresItsNamespaceOnEveryElement) {
    // Just these three fields are filled in, and just these three are expected inside the player.
    SendGiftPlayerDetailsStruct gift;
    gift.friend_id = "f";
    gift.messageid = "m";
    gift.actiontype = "accept";
    Request(&AcceptGiftButtonActionTask::setGiftButtonAction, "friends", std::vector{gift}).Start();

    // Takes the element itself rather than using expectSent, because the point is which
    // declarations are written, not only which namespace an element ends up in.
    const XmlElement sent = session.takeSent().at(0);
    EXPECT_EQ(row(sent.attr("type"), sent.attr("to")), "set|game.vexlo.test");
    // The format repeats its one argument, so query, player, the three fields and type must each
    // carry the declaration. Str writes attributes in double quotes, hence the raw literal.
    EXPECT_EQ(sent.children().front().Str(),
              fmt::format("<query {0}><player {0}><friend_id {0}>f</friend_id><messageid {0}>m</messageid><actiontype "
                          "{0}>accept</actiontype></player><type {0}>friends</type></query>",
                          R"(xmlns="zirn:iq:giftbuttonaction")"));
}

// Most arguments are neighbouring strings that the compiler can't tell apart, so each has its own
// value and a swapped pair would show up in the wrong element.
TEST_F(RequestForms, Payments) {
    // The purchase data is treated as bytes and sent as base64: 0xFF and "<" (0x3C) make "/zw=".
    // That keeps a byte which isn't valid UTF-8 out of the XML. The version "v3" comes from no
    // argument. The model is passed before the network but written after it.
    check({
        {Request(&PaymentRecieptTask::SendPaymentReceipt, Jid(), "dev", "\xff<", "sig", "android", "dev2", "ad",
                 "maker", "model", "net", "tag")
             .Then(),
         "set", "", "ulmek:iq:payment",
         "<deviceid>dev</deviceid><deviceid_secondary>dev2</deviceid_secondary><platform>android</platform><adv_id>ad</"
         "adv_id><device_oem>maker</device_oem><carrier>net</carrier><payload>tag</payload><device_model>model</"
         "device_model><token>/zw=</token><signature>sig</signature><inappversion>v3</inappversion>"},
        {Request(&PaymentFailureNotifierTask::SendPaymentFailure, Jid(), "dev", "pack", "no", "android", "dev2", "ad",
                 "maker", "net")
             .Then(),
         "set", "", "ulmek:iq:paymentfailure",
         "<deviceid>dev</deviceid><deviceid_secondary>dev2</deviceid_secondary><platform>android</platform><adv_id>ad</"
         "adv_id><device_oem>maker</device_oem><carrier>net</carrier><productid>pack</productid><error>no</error>"},
    });
}

TEST_F(RequestForms, PlatformServices) {
    // Takes a single id or a list through one generic parameter. The task must be filled in before
    // Start, which takes over its ownership.
    const auto invite = [this](auto ids) {
        auto task = std::make_unique<FacebookInvitationTask>();
        task->SendFacebookInvitation(ids, "r", service);
        talk_base::Task::Start(std::move(task));
    };
    // Some arguments never reach the wire: the hashes given to the gift and theme item requests,
    // and the theme's "n" and "9". Theme index "0" is left out too, whereas "4" is sent. An action
    // other than block or unblock, such as "mute", adds no element. Roster changes cut the address
    // to "a@b", and a removal has no name, but the subscription keeps "A@b/c" just as given. Empty
    // values for the cost and the push token still give empty elements.
    check({
        {Request(&GetGiftStoreHashTask::GetGiftStoreHash, service).Then(), "get", kService, "game:iq:giftshash", ""},
        {Request(&GetGiftStoreItemsTask::GetGiftStoreItems, service, "h").Then(), "get", kService, "game:iq:giftitems",
         ""},
        {Request(&BuyGiftItemTask::BuyGiftItem, service, GiftInfo{"t", {"a", "b"}, "3", ""}).Then(), "set", kService,
         "game:iq:giftbuy",
         "<table_id>t</table_id><friend_id>a</friend_id><friend_id>b</friend_id><index>3</index><cost/>"},
        {[&] { invite("a"); }, "get", kService, "game:iq:facebook:invitation",
         "<player>a</player><requestid>r</requestid>"},
        {[&] {
             // The vector type is spelled out because a generic parameter can't be deduced from a
             // bare braced list.
             invite(std::vector<std::string>{"a", "b"});
         },
         "get", kService, "game:iq:facebook:invitation",
         "<player>a</player><player>b</player><requestid>r</requestid>"},
        {Request(&GameChatActionsTask::performChatActionFor, kService, "p", "block").Then(), "set", kService,
         "game:iq:chatactions", "<playerid>p</playerid><block/>"},
        {Request(&GameChatActionsTask::performChatActionFor, kService, "p", "unblock").Then(), "set", kService,
         "game:iq:chatactions", "<playerid>p</playerid><unblock/>"},
        {Request(&GameChatActionsTask::performChatActionFor, "", "p", "mute").Then(), "set", "", "game:iq:chatactions",
         "<playerid>p</playerid>"},
        {Request(&GamePromotionsTask::GetPromotionalGames, kService, "android").Then(), "get", kService,
         "game:iq:promotions", "<platform>android</platform>"},
        {[&] { start(&SetPushTokenTask::SendSetPushToken, ""); }, "set", "", "jabber:iq:devicetoken",
         "<token/><platform>android_fcm</platform>"},
        {[&] { start(&SetDeviceTokenTask::SendSetDeviceToken, "k"); }, "set", "", "jabber:iq:deviceid",
         "<token>k</token>"},
        {[&] { start(&GetGamesListTask::GetGamesList, service); }, "get", kService, "game:iq:list", ""},
        {[&] { start(&GamePurchaseThemeTask::purchaseTheme, kService, "n", "4", "9"); }, "get", kService,
         "game:iq:purchasetheme", "<index>4</index>"},
        {[&] { start(&GamePurchaseThemeTask::purchaseTheme, kService, "n", "0", "9"); }, "get", kService,
         "game:iq:purchasetheme", ""},
        {[&] { start(&GetThemeStoreHashTask::GetThemeStoreHash, kService); }, "get", kService, "game:iq:themehash", ""},
        {[&] { start(&GetThemeStoreItemsTask::GetThemeStoreItems, kService, "k"); }, "get", kService,
         "game:iq:themeitems", ""},
        {[&] { start(&RosterOutTask::Send); }, "get", "", "jabber:iq:roster", ""},
        {[&] { start(&RosterOutTask::SendRequest, Jid("a@b/c"), true, "Ann"); }, "set", "", "jabber:iq:roster",
         "<item jid='a@b' name='Ann'/>"},
        {[&] { start(&RosterOutTask::SendRequest, Jid("a@b"), false, ""); }, "set", "", "jabber:iq:roster",
         "<item jid='a@b' subscription='remove'/>"},
        {[&] { start(&SubscriptionOutTask::Send, service, "A@b/c"); }, "set", kService, "jabber:iq:roster",
         "<item jid='A@b/c'/>"},
    });
}

// Once started, a task refuses to build again and keeps the stanza that it has. The fixture's
// start has already built and started it with "first".
TEST_F(RequestForms, AStartedTaskBuildsNothingMore) {
    const auto task = start(&SetPushTokenTask::SendSetPushToken, "first");
    // Copied before the second call, so that a change to the task's own packet couldn't slip into
    // the expected text.
    const XmlElement first = *task->packet();
    // The id begins with the task's name, which the other tests don't see because they accept any
    // id.
    EXPECT_TRUE(first.attr("id").starts_with("SetPushTokenTask"));
    EXPECT_EQ(task->SendSetPushToken("second"), XmppReturnStatus::BadState);
    // Compares with the full first stanza, its id included, so neither the second token nor a new
    // id may appear.
    session.expectSent(first.Str());
    session.expectNothingSent();
}

} // namespace
} // namespace test
