// The platform's pushes and replies that reach a callback, read from hand-written XML.
#include "Conversation.h"

#include "protocol/platform/GiftStoreTasks.h"
#include "protocol/platform/NoticeTasks.h"
#include "protocol/platform/PaymentTasks.h"
#include "protocol/platform/SocialTasks.h"

namespace test {
namespace {

using namespace buzz;
using namespace talk_common;

using PlatformMessages = Conversation;

// Feeds hand-written pushes and replies to the platform tasks and compares the records that reach
// the callbacks as single rows of text. Pushes go through a listener that lives for one stanza,
// while a Request keeps a call with its arguments, so that it can be sent again for each reply.
// The cases dwell on missing, empty and repeated elements, and on what a refusal leaves in the
// record.
TEST_F(PlatformMessages, AdminMessage) {
    const auto pushed = [&](const char* fields) {
        return push<GameAdminMessageListenerTask>("ulmek:game:adminmessage", fields);
    };
    // The number in today is read past the leading space and stops before the word, so " 7 days"
    // gives 7.
    const auto info = pushed(R"(
        <type>a</type><heading>b</heading><subheading>c</subheading><positivebtn>d</positivebtn>
        <negativebtn>e</negativebtn><message>f</message><offer>g</offer><action_url>h</action_url>
        <today> 7 days</today><time_left>60</time_left>
        <loyalty_bonus><day>3</day><amount>300</amount></loyalty_bonus><loyalty_bonus><day>1</day></loyalty_bonus>
        <loyalty_bonus><day>3</day><amount>9</amount></loyalty_bonus><loyalty_bonus><amount>5</amount></loyalty_bonus>)");
    EXPECT_EQ(row(info->type, info->heading, info->subheading, info->positivebtn, info->negativebtn, info->message,
                  info->offer, info->action_url, info->today, info->time_left),
              "a|b|c|d|e|f|g|h|7|60");
    // The first bonus for a day wins, so day 3 keeps 300 and not 9. A missing amount or a missing
    // day counts as 0, which gives {1, 0} and {0, 5}.
    EXPECT_EQ(info->loyalty_bonus, (std::map<int, int>{{0, 5}, {1, 0}, {3, 300}}));
    // An empty time_left is enough for a record, while an empty today is not. Both pushes are
    // still acknowledged, because push checks that too.
    EXPECT_TRUE(pushed("<time_left/>"));
    EXPECT_FALSE(pushed("<today/>"));
}

TEST_F(PlatformMessages, FriendsPages) {
    const auto show = [&](const char* fields) {
        const auto page = push<FriendsInfoTask>("ulmek:game:contacts", fields);
        const auto showFriend = [](const FriendInfo& f) {
            return row(f.name, f.fb_id, f.jabber_id, f.vcard, f.money, f.status, f.vcardMissing);
        };
        return row(each(page->friends, showFriend), page->end);
    };
    // The elements stand in the reverse order of the row, which shows that they are found by name.
    // Money stays text, comma included.
    EXPECT_EQ(show("<friend><status>s</status><money>1,000</money><vcard>v</vcard><jabber_id>j</jabber_id><fb_id>f</"
                   "fb_id><name>n</name></friend>"),
              "[n|f|j|v|1,000|s|false]|false");
    // A missing element differs from an empty one: without a name the record says "name is empty",
    // but an empty name stays empty. In the same way vcardMissing is true only for the first
    // friend, as the second has an empty vcard.
    EXPECT_EQ(show("<friend/><friend><name/><vcard/></friend><end/>"), "[name is empty||||||true][||||||false]|true");
}

TEST_F(PlatformMessages, SmallPushes) {
    EXPECT_EQ(push<ProcessDeeplinkTask>("ulmek:game:deeplink", "<deeplink>a?b&amp;c</deeplink>")->deeplink, "a?b&c");
    EXPECT_EQ(*push<BuyGiftItemResponseListenerTask>("game:iq:buygiftRes", "<cost>5</cost>"), "5");

    const auto gift =
        push<ReceiveGiftItemListenerTask>("game:iq:recvgift", "<from_id>f</from_id><to_id>t</to_id><index>i</index>");
    EXPECT_EQ(row(gift->from_id, gift->to_id, gift->index), "f|t|i");

    const auto facts = push<AnalyticsParameterTask>(
        "game:iq:analyticsparameters",
        "<level>a</level><chips>b</chips><is_paid_user>c</is_paid_user><is_first_time_login>d</"
        "is_first_time_login><keys_ini_url>e</keys_ini_url><events_ini_url>f</events_ini_url>");
    EXPECT_EQ(row(facts->level, facts->chips, facts->is_paid_user, facts->is_first_time_login, facts->keys_ini_url,
                  facts->events_ini_url),
              "a|b|c|d|e|f");

    // Uses a listener that outlasts one stanza, since push would abort it after the first and
    // sends only the "set" type. A "get" reaches the callback as well, but with an empty post.
    Listen<GameFBPostListenerTask>([this](auto post) { hear("post")(*post); });
    for (const char* type : {"set", "get"})
        session.receive(iq(type, query("game:iq:fbpost", "<post>p</post>")));
    EXPECT_EQ(takeHeard(), "[post|p][post|]");
}

TEST_F(PlatformMessages, PaymentReceipt) {
    // The sent data and signature get values of their own, so that the rows below show when a
    // record takes them from the request and not from the reply.
    const Request receipt(&PaymentRecieptTask::SendPaymentReceipt, Jid(), "", "sent data", "sent sig", "", "", "", "",
                          "", "", "");
    // The token is base64 that may hold white space and lack its padding: "ZG\n F0YQ" becomes
    // "data". A refusal hands back what was sent along with the reason and the code. An error
    // element in the payment namespace isn't read as a refusal, so that row stays blank.
    const std::pair<std::string, const char*> cases[] = {
        {iq("result", query("ulmek:iq:payment", "<token>ZG\n F0YQ</token><signature>sig</signature>")), "data|sig||"},
        {iq("result", ""), "|||"},
        {iq("error", "<error code='409'>seen</error>"), "sent data|sent sig|seen|409"},
        {iq("error", "<error xmlns='ulmek:iq:payment' code='409'/>"), "|||"},
    };
    for (const auto& [reply, expected] : cases) {
        const auto result = answer(receipt, reply);
        EXPECT_EQ(row(result->purchaseData, result->signature, result->error, result->errorCode), expected);
    }
}

TEST_F(PlatformMessages, GiftStore) {
    const Request hash(&GetGiftStoreHashTask::GetGiftStoreHash, Jid());
    EXPECT_EQ(*accept(hash, "game:iq:giftshash", "<giftshash>h</giftshash>"), "h");
    // A result without the hash delivers no record, whereas an error does deliver one.
    EXPECT_FALSE(accept(hash, "game:iq:giftshash"));
    EXPECT_TRUE(answer(hash, iq("error", "")));

    const Request items(&GetGiftStoreItemsTask::GetGiftStoreItems, Jid(), "kept");
    const auto store = accept(
        items, "game:iq:giftitems",
        "<count>1</count><url>u</url><category "
        "ctype='drinks'><giftitem><name>n</name><cost>c</cost><index>i</index></giftitem></category><category/>");
    const auto showCategory = [](const VirtualGiftCategory& category) {
        return category.ctype + each(category.gifts, [](const VirtualGift& g) { return row(g.name, g.cost, g.index); });
    };
    // The hash comes from the request, as the reply has none. The count is the reply's own number,
    // 1, although two categories are listed, and the empty category keeps its place.
    EXPECT_EQ(row(store->hash, store->count, store->url, each(store->categories, showCategory)),
              "kept|1|u|[drinks[n|c|i]][]");
    EXPECT_EQ(answer(items, iq("error", ""))->hash, "");

    // The request carries an empty gift, so the values in the record can only come from the reply.
    // With an error the same query is ignored.
    const Request buy(&BuyGiftItemTask::BuyGiftItem, Jid(), GiftInfo());
    const std::string bought =
        query("game:iq:giftbuy",
              "<table_id>t</table_id><friend_id>a</friend_id><friend_id>b</friend_id><index>i</index><cost>c</cost>");
    const auto gift = answer(buy, iq("result", bought));
    EXPECT_EQ(row(gift->table_id, each(gift->friend_ids), gift->index, gift->cost), "t|[a][b]|i|c");
    EXPECT_EQ(answer(buy, iq("error", bought))->table_id, "");
}

TEST_F(PlatformMessages, SocialReplies) {
    FacebookInvitationTask invitation;
    // The task is filled in but never started, because the request id that it hands back, even for
    // a refusal, is its own and not the reply's.
    invitation.SendFacebookInvitation("a", "request", Jid());
    const XmlElement refusal = XmlElement::parse(iq("error", ""));
    EXPECT_EQ(*invitation.ExtractFromPacket(false, &refusal), "request");

    // Player and action are left empty here, so "p" and "block" must come from the reply. The
    // sender is recorded without its resource: "/x" is gone.
    const Request block(&GameChatActionsTask::performChatActionFor, kTable, "", "");
    const auto action =
        answer(block, iq("result", query("game:iq:chatactions", "<playerid>p</playerid><block/>"), kTable + "/x"));
    EXPECT_EQ(row(action->from, action->playerid, action->action), "t1@game.vexlo.test|p|block");
    // With both elements present the record says "unblock", and a result without a query gives no
    // record.
    EXPECT_EQ(accept(block, "game:iq:chatactions", "<unblock/><block/>")->action, "unblock");
    EXPECT_FALSE(answer(block, iq("result", "")));

    const auto games = accept(Request(&GamePromotionsTask::GetPromotionalGames, kService, ""), "game:iq:promotions",
                              "<app><name>n</name><imageurl>i</imageurl><applink>l</applink></app><app/>");
    // An empty app element still becomes a game, with blank fields.
    EXPECT_EQ(each(*games, [](const PromotionalGame& g) { return row(g.name, g.imageurl, g.applink); }), "[n|i|l][||]");
}

} // namespace
} // namespace test
