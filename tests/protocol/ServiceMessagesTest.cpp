// The replies and pushes of the game's services, read from hand-written XML.
#include "Conversation.h"

#include "protocol/services/AccountDeletionTasks.h"
#include "protocol/services/GiftTasks.h"
#include "protocol/services/LeaderBoardTasks.h"
#include "protocol/services/ProductListTasks.h"
#include "protocol/services/RewardTasks.h"
#include "protocol/services/SettingsTasks.h"

namespace test {
namespace {

using namespace buzz;
using namespace talk_common;
using namespace VexloJabber;

using ServiceMessages = Conversation;

// Builds one entry per product as id=value plus a word for each flag that is set, in a fixed
// order. Visibility is printed the other way round: a visible product adds nothing and one with
// visible false adds "hidden". So "[b=70 hidden]" is id b, value 70, not visible, and "[d= best]"
// is a product whose value is empty.
std::string showProducts(const ProductAndOfferInfoStruct& list) {
    return each(list.products, [](const auto& product) {
        return product->productid + "=" + product->value + (product->popular ? " popular" : "") +
               (product->bestbuy ? " best" : "") + (product->special ? " special" : "") +
               (product->visible ? "" : " hidden");
    });
}

// The braces turn kind into an int and refuse a narrowing conversion, so the last column is a
// plain number that the expected strings can spell out.
std::string showOffers(const ProductAndOfferInfoStruct& list) {
    return each(list.offers,
                [](const auto& offer) { return row(offer->id, offer->name, offer->value, int{offer->kind}); });
}

// Both button fields are lists, so they are printed in brackets inside the row: "[a|b][|]" is one
// full button followed by an empty one, and a column with nothing in it means that no button was
// read.
std::string showNotice(const AccountDeletionRequest& notice) {
    const auto showButton = [](const PopUpButton& button) { return row(button.buttontext, button.buttondeeplink); };
    return row(notice.reject, notice.heading1, notice.message1, each(notice.button1, showButton), notice.heading2,
               notice.message2, each(notice.button2, showButton), notice.time, notice.end);
}

TEST_F(ServiceMessages, GameSettings) {
    // The request is held in a variable because the same question is put three times below, with a
    // full reply, a result without a query and a reply whose number can't be read.
    const Request request(&GameStuffTask::getGameStuff, kService, "");
    const auto stuff = accept(request, "zirn:iq:gamestuff", R"(
        <supportmail>a</supportmail><privacyurl>b</privacyurl><rewarded_video_link>c</rewarded_video_link>
        <termsandconditionsurl>d</termsandconditionsurl><howtoplayurl>e</howtoplayurl><faqurl>f</faqurl>
        <lowratingurl>g</lowratingurl><help_and_support_url>h</help_and_support_url><lowrating>3</lowrating>
        <rewarded_video_ad_id>outside</rewarded_video_ad_id>
        <rewarded_video_ad>
          <rewarded_video_ad_id>i</rewarded_video_ad_id><rewarded_video_ad_type>j</rewarded_video_ad_type>
        </rewarded_video_ad>
        <multiple_house>k</multiple_house><fixed_house>l</fixed_house><enable_gift_sharing/>
        <levels>
          <level><chipsperpoint/><tablelevel>incomplete</tablelevel><maxpoints/><bootvalue/></level>
          <level><chipsperpoint>5</chipsperpoint><tablelevel>2</tablelevel><maxpoints>100</maxpoints>
            <bootvalue>500</bootvalue><enable>true</enable></level>
          <level><chipsperpoint/><tablelevel>3</tablelevel><maxpoints/><bootvalue/><enable>TRUE</enable></level>
        </levels>)");
    ASSERT_TRUE(stuff);
    // The eight links have values a to h in the order of this row, so a field filled from the
    // wrong element shows up as a letter out of place.
    EXPECT_EQ(row(stuff->supportmail, stuff->privacyurl, stuff->rewarded_video_link, stuff->termsandconditionsurl,
                  stuff->howtoplayurl, stuff->faqurl, stuff->lowratingurl, stuff->help_and_support_url),
              "a|b|c|d|e|f|g|h");
    // rewarded_video_ad_id stands twice in the reply. The expected "i" comes from inside
    // rewarded_video_ad, so the "outside" one directly under the query must not win. An empty
    // enable_gift_sharing element is enough for true.
    EXPECT_EQ(row(stuff->lowrating, stuff->rewarded_video_ad_id, stuff->rewarded_video_ad_type, stuff->multiple_house,
                  stuff->fixed_house, stuff->enable_gift_sharing),
              "3|i|j|k|l|true");
    const auto showLevel = [](const LevelInfoStruct& level) {
        return row(level.chipsperpoint, level.tablelevel, level.maxpoints, level.bootvalue, level.enable);
    };
    // Three levels are sent and two come back: the first has no enable element and is left out,
    // whatever else it holds. Empty elements stay as empty text in the third level, and its "TRUE"
    // gives false because the comparison respects case.
    EXPECT_EQ(each(stuff->levels, showLevel), "[5|2|100|500|true][|3|||false]");

    // A result without a query still gives a record, with lowrating at its default of -1.
    EXPECT_EQ(answer(request, iq("result", ""))->lowrating, -1);
    // An empty lowrating is not the same as an absent one: it fails as a number and the whole
    // reply is dropped.
    EXPECT_FALSE(accept(request, "zirn:iq:gamestuff", "<lowrating/>"));
}

TEST_F(ServiceMessages, CannedMessages) {
    const Request request(&GetPdmsTask::GetPdms, Jid(kService));
    // The same payload is sent as a result and as an error. As a result it keeps document order,
    // the repeated "Hi" and the empty text between them, while the unknown element x leaves no
    // gap. As an error it gives a record with an empty list.
    const std::string texts = query("game:iq:pdm", "<pdm>Hi</pdm><x/><pdm/><pdm>Hi</pdm>");
    EXPECT_EQ(each(answer(request, iq("result", texts))->pdms), "[Hi][][Hi]");
    EXPECT_EQ(each(answer(request, iq("error", texts))->pdms), "");
}

TEST_F(ServiceMessages, LeaderBoards) {
    // Two tasks share this name and both namespaces are opened above, so the name has to be
    // qualified here and further down or it would be ambiguous.
    const auto game = accept(Request(&VexloJabber::GetLeaderBoardTask::GetLeaderBoard, kService), "zirn:iq:leaderboard",
                             "<leader rank='9'/><friend><leader "
                             "rank='3'><user>u</user><name>n</name><gender>g</gender><money>m</money><url>p</"
                             "url><fbid>f</fbid></leader><leader xmlns:z='zirn:iq:leaderboard' z:rank='4'/></friend>");
    const auto showGame = [](const VexloLeaderInfo& l) {
        return row(l.rank, l.user, l.name, l.gender, l.money, l.url, l.fbid);
    };
    // The leader with rank 9 stands outside friend and is not read. The last one carries its rank
    // as a namespaced attribute, z:rank, which is a different name from plain rank, so its entry
    // stays in the list with seven empty columns.
    EXPECT_EQ(each(game->leaders, showGame), "[3|u|n|g|m|p|f][||||||]");

    // Here the leader stands directly under the query, without a friend element around it, and its
    // level is a child element where the other board has a rank attribute.
    const auto platform =
        accept(Request(&talk_common::GetLeaderBoardTask::GetLeaderBoard, kService), "vexlo:iq:leaderboard",
               "<leader><level>l</level><user>u</user><name>n</name><gender>g</gender><hash>h</hash><money>m</money></"
               "leader>");
    const auto showPlatform = [](const LeaderInfoStruct& l) {
        return row(l.level, l.user, l.name, l.gender, l.hash, l.money);
    };
    EXPECT_EQ(each(platform->leaders, showPlatform), "[l|u|n|g|h|m]");
}

TEST_F(ServiceMessages, ProductListIsReadInItsOwnOrderNotTheDocuments) {
    const auto list =
        accept(Request(&VexloJabber::GetProductListTask::GetProductList, Jid(kService), ""), "game:iq:productlist", R"(
        <sproduct><productid>c</productid><dealtype>x</dealtype></sproduct>
        <sproduct><productid>e</productid></sproduct>
        <sproduct><productid>f</productid><dealtype>1</dealtype></sproduct>
        <hproductid><productid value='70'>b</productid></hproductid><hproductid><productid>z</productid></hproductid>
        <popular>a</popular><popular>e</popular><bestbuy>b</bestbuy><bestbuy>d</bestbuy>
        <product><productid>a</productid><oldvalue>1</oldvalue><newvalue>2</newvalue><oldprice>3</oldprice>
          <newprice>4</newprice><url>u</url></product>
        <product><productid>b</productid></product><product><productid>c</productid></product>
        <product><productid>d</productid></product>
        <offervideo>v</offervideo><offerwall>w</offerwall>
        <show_html_view/><product_store_url>s</product_store_url><showBonusIAP/>)");
    // The order is popular, best, hidden, special, whatever the order in the XML. Hiding b
    // outweighs its bestbuy, and its value 70 comes from the hidden entry. The specials c, e and f
    // take their flag from dealtype: "x" gives best, "1" gives popular and none gives neither, so
    // e's popular element has no effect. The hidden z, with no value and no product element,
    // doesn't appear.
    ASSERT_EQ(showProducts(*list),
              "[a= popular][d= best][b=70 hidden][c= best special][e= special][f= popular special]");
    // The assertion above has already stopped the test if the list differs, so index 0 is known to
    // be product a, the one sent with prices and a url.
    const CustomProductInfoStruct& pack = *list->getProductAt(0);
    EXPECT_EQ(row(pack.oldvalue, pack.newvalue, pack.oldprice, pack.newprice, pack.url), "1|2|3|4|u");
    EXPECT_TRUE(list->getProductAt(2) && list->getOfferAt(0));
    // The wall comes before the video although the XML has them the other way round. The element's
    // text serves as both id and name, and the last column tells the two kinds apart.
    EXPECT_EQ(showOffers(*list), "[w|w|0|0][v|v|0|1]");
    EXPECT_EQ(row(list->showHtmlView, list->productStoreUrl, list->showBonus), "true|s|true");
}

TEST_F(ServiceMessages, PlatformProductListKeepsDuplicates) {
    const auto list =
        accept(Request(&talk_common::GetProductListTask::GetProductList, Jid(kService), ""), "game:iq:productlist",
               "<hproductid><productid "
               "value='3'>a</productid></hproductid><popular>a</popular><bestbuy>s</bestbuy><subscription "
               "value='9'>s</subscription>"
               "<productid value='1'>a</productid><productid value='2'>a</productid><offervideo>v</offervideo>");
    // Product a is sent twice and both copies stay, each marked popular, and its hidden entry is
    // added as a third one with its own value 3 and no popular mark. The subscription s is
    // special, and here the hidden entry comes after it, unlike in the list above.
    EXPECT_EQ(showProducts(*list), "[a=1 popular][a=2 popular][s=9 best special][a=3 hidden]");
    EXPECT_EQ(showOffers(*list), "[v|v|0|1]");
}

TEST_F(ServiceMessages, ReceivedGifts) {
    const Request request(&ReceiveGiftsTask::getReceivedGifts);
    const auto list = accept(request, "zirn:iq:receivedgiftlist", R"(
        <send_heading_text>a</send_heading_text><receive_heading_text>b</receive_heading_text>
        <receive_body_text>c</receive_body_text><fb_display_message>d</fb_display_message>
        <request><friendid>f</friendid><title>t</title><details>d</details><buttontitle>b</buttontitle>
          <buttontype>accept</buttontype><messageId>m</messageId><count>2</count></request>
        <request><messageid>x</messageid><friend_id>x</friend_id><count>many</count></request>)");
    const SendReceiveGiftUIData& texts = list->texts;
    EXPECT_EQ(
        row(texts.send_heading_text, texts.receive_heading_text, texts.receive_body_text, texts.fb_display_message),
        "a|b|c|d");
    const auto show = [](const ReceivedGiftsStruct& g) {
        return row(g.friendid, g.title, g.details, g.buttontitle, g.buttontype, g.messageId, g.count);
    };
    // Element names must match exactly: the second request writes messageid and friend_id, so both
    // fields stay empty. Its count of "many" gives 0 and does not drop the gift or the reply.
    EXPECT_EQ(each(list->gifts, show), "[f|t|d|b|accept|m|2][||||||0]");
    // Without a query there is no list at all, unlike the game settings, which fall back to
    // defaults.
    EXPECT_FALSE(answer(request, iq("result", "")));

    // This push has no fields to show, so the handler records just the fact that it came.
    Listen<RefreshGiftListListenerTask>([this](NoRecord) { hear("refresh")(); });
    pushAcknowledged("zirn:iq:refreshGiftList");
    EXPECT_EQ(takeHeard(), "[refresh]");
}

TEST_F(ServiceMessages, SendingAndAcceptingGifts) {
    const char* fields = "<player><friend_id>f</friend_id><cooldown_time>12.9</cooldown_time><messageid>i</"
                         "messageid><amount>50</amount><message>m</message><actiontype>accept</actiontype></player>"
                         "<player><error>soon</error></player><error>partly</error>";
    // The lambdas are generic so that one printer can serve both calls below. A column that a task
    // doesn't read stays empty, which makes the difference between the two visible.
    const auto show = [](const auto& reply) {
        const auto showFriend = [](const auto& p) {
            return row(p.friend_id, p.cooldown_time, p.messageid, p.amount, p.message, p.actiontype, p.error);
        };
        return row(each(reply->players, showFriend), reply->error);
    };
    const Request send(&SendGiftsTask::sendInviteeList, kService, std::vector<std::string>(), "");
    // Of each player this task reads the friend, the cooldown and the error, and it leaves out the
    // reply's own error "partly". The cooldown 12.9 is cut to 12, and an absent one is 0.
    EXPECT_EQ(show(accept(send, "zirn:iq:sendgifts", fields)), "[f|12|||||][|0|||||soon]|");
    const Request act(&AcceptGiftButtonActionTask::setGiftButtonAction, "", std::vector<SendGiftPlayerDetailsStruct>());
    // The same XML now fills the remaining player columns and the error of the reply as a whole.
    EXPECT_EQ(show(accept(act, "zirn:iq:giftbuttonaction", fields)), "[f|12|i|50|m|accept|][|0|||||soon]|partly");
}

TEST_F(ServiceMessages, RewardedVideo) {
    const Request claim(&SendRewardedVideoChipsTask::sendRewardedVideoChips, "", "", "", false, "");
    EXPECT_EQ(accept(claim, "zirn:iq:rewardedvideochips", "<chips>50</chips>")->chips, "50");
    EXPECT_FALSE(answer(claim, iq("result", "")));
}

TEST_F(ServiceMessages, AccountDeletion) {
    const char* fields = "<reject/><heading1>h1</heading1><message1>m1</message1><heading2>h2</heading2><message2>m2</"
                         "message2><heading>h</heading><message>m</message><time>86400.9</time>"
                         "<button1><buttontext>a</buttontext><buttondeeplink>b</buttondeeplink></button1><button1/"
                         "><button2><buttontext>c</buttontext></button2>";
    const Request request(&DeleteAccountRequestNotifierTask::RequestDeleteAccount, kService, "", false);
    // The two headings and messages come from the numbered elements, and heading and message are
    // passed over. The time 86400.9 loses its fraction and is added to the clock at 1000, which
    // gives 87400.
    EXPECT_EQ(showNotice(*accept(request, "zirn:iq:deletedata", fields)), "true|h1|m1|[a|b][|]|h2|m2|[c|]|1000|87400");
    // The same fields inside an error leave the texts, buttons and times empty, while reject is
    // true.
    EXPECT_EQ(showNotice(*answer(request, iq("error", query("zirn:iq:deletedata", fields)))), "true|||||||0|0");

    const auto pushed = [&](const char* xml) {
        return push<AccountDeleteRequestedListenerTask>("zirn:iq:accountdeletion", xml);
    };
    // The push reads the same XML differently: the unnumbered heading and message land in heading2
    // and message2, button1 is ignored, and reject stays false although the element is there.
    EXPECT_EQ(showNotice(*pushed(fields)), "false||||h|m|[c|]|1000|87400");
    // With no time element the end is 0, not the current time. Text that isn't a number, such as
    // "soon" below, counts as a wait of zero and gives 1000.
    EXPECT_EQ(pushed("")->end, 0);
    // At 1000 s: the time is read as the C library reads a real, and what isn't finite waits no time at all.
    const std::pair<const char*, std::int64_t> waits[] = {{"soon", 1000}, {" 0x10", 1016}, {"-0x1.8p3s", 988},
                                                          {"inf", 1000},  {"nan", 1000},   {"1e999", 1000}};
    // The leading blank and the hexadecimal 0x10 give 16, hence 1016. -0x1.8p3 is -(1.5 * 8) = -12
    // and the trailing s is ignored, hence 988. 1e999 overflows to infinity and so counts as no
    // wait.
    for (const auto& [time, end] : waits)
        EXPECT_EQ(pushed(("<time>" + std::string(time) + "</time>").c_str())->end, end) << time;
    // This wait is finite but far too large for a 64-bit integer. The end must still lie in the
    // future and not wrap round, and the exact value is left open.
    EXPECT_GT(pushed("<time>1e300</time>")->end, 87400);
}

} // namespace
} // namespace test
