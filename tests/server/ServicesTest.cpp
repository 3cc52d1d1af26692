// The game service away from the table: chips, cards, friends, gifts and account deletion.
#include "fixtures/ServerTest.h"

#include "protocol/services/SettingsTasks.h"
#include "xmpp/Encoding.h"

namespace server::test {
namespace {

using Services = ServerTest;
using talk_base::decodeBase64Lenient;
using talk_base::encodeBase64;

constexpr const char* kMoney = "zirn:iq:updatemoney";
constexpr const char* kCards = "ulmek:game:vcards";
constexpr const char* kGiftList = "zirn:iq:receivedgiftlist";
constexpr const char* kGiftAction = "zirn:iq:giftbuttonaction";
constexpr const char* kDeletion = "zirn:iq:deletedata";

TEST_F(Services, ANewPlayerIsToldHisChipsAndCanAffordTheFirstLevels) {
    Client& ann = guest("ann");
    // The doubled presence checks that a login is greeted once: after the chips and the contacts
    // are taken, a single analyticsparameters is left in the queue.
    ann.send("<presence/><presence/>");
    EXPECT_EQ(ann.take(kMoney).value()["money"], std::to_string(demo::kStartingChips));
    const Iq contacts = ann.take("ulmek:game:contacts").value();
    EXPECT_THAT(contacts.texts("friend/fb_id"), ElementsAre("ann"));
    EXPECT_EQ(contacts["friend/jabber_id"], ann.jid);
    EXPECT_TRUE(contacts.has("end"));
    EXPECT_THAT(ann.takeKinds(), ElementsAre("analyticsparameters"));

    const Iq reply = ann.ask(game, "zirn:iq:gamestuff");
    const auto settings = VexloJabber::GameStuffTask().ExtractFromPacket(true, &reply.xml);
    EXPECT_TRUE(settings->enable_gift_sharing);
    // An ASSERT, because the loop below would prove nothing if the client's parser had dropped
    // levels that the reply holds.
    ASSERT_EQ(settings->levels.size(), reply.all("levels/level").size());
    for (const LevelInfoStruct& level : settings->levels) {
        // The creation screen lets a player through by this sum, and the server must agree with it.
        const bool affordable =
            std::stoi(level.chipsperpoint) * std::stoi(level.maxpoints) + std::stoi(level.bootvalue) <=
            demo::kStartingChips;
        // No leave is sent between rounds, so the request must also work for a player who has just
        // created another table.
        const Iq created =
            ann.ask(game, "zirn:iq:createtable",
                    "<num_players>2</num_players><chipsperpoint>" + level.chipsperpoint + "</chipsperpoint>");
        // Levels 1 to 3 must be within reach of the starting chips. A higher one may be too dear,
        // and then the refusal has to mention "enough".
        EXPECT_TRUE(affordable || level.tablelevel > 3);
        EXPECT_EQ(created.ok(), affordable);
        EXPECT_TRUE(affordable || created["error"].find("enough") != std::string::npos);
    }
}

TEST_F(Services, AReceiptIsCreditedOnceWhoeverSendsIt) {
    Client& ann = guest("ann");
    const Iq shop = ann.ask(game, "game:iq:productlist");
    const auto redeem = [](Client& client, const std::string& json) {
        return client.ask("", "ulmek:iq:payment", "<token>" + encodeBase64(json) + "</token><signature>s</signature>");
    };
    // The raw string stops inside the open quote of productId, so the id from the shop and the
    // closing quote and brace complete the JSON.
    const std::string purchase = R"({"orderId":"1","productId":")" + shop["product/productid"] + "\"}";
    const Iq accepted = redeem(ann, purchase);
    EXPECT_EQ(accepted["token"], encodeBase64(purchase));
    EXPECT_EQ(accepted["signature"], "s");
    // The expected balance comes from the shop's own reply, so a change of prices doesn't break
    // the test.
    const std::int64_t chips = demo::kStartingChips + std::stoi(shop["product/newvalue"]);
    EXPECT_EQ(ann.take(kMoney).value()["money"], std::to_string(chips));

    // A receipt is spent for everyone: the second use gets 409 from its first sender and from Bob
    // alike.
    EXPECT_EQ(redeem(ann, purchase).code(), "409");
    EXPECT_EQ(redeem(guest("bob"), purchase).code(), "409");
    // A receipt that can't be matched to a product gets 400, for example an array, a numeric
    // productId or an unknown product.
    for (const char* json : {"", "[]", R"({"productId":7})", R"({"productId":"gold"})"})
        EXPECT_EQ(redeem(ann, json).code(), "400") << json;
    // None of the refusals above may have changed the balance.
    EXPECT_EQ(hooks.chips(ann.jid), chips);

    // The amount in the request is ignored: the client asks for 999999 and is credited
    // kVideoChips.
    ann.ask(game, "zirn:iq:rewardedvideochips", "<chips>999999</chips>");
    EXPECT_EQ(ann.take(kMoney).value()["money"], std::to_string(chips + demo::kVideoChips));
}

TEST_F(Services, TheTutorialPaysOnce) {
    Client& ann = guest("ann");
    EXPECT_TRUE(ann.ask(game, "zirn:iq:tutorial").ok());
    // Read after the first reward, so the second request is compared with the real balance and not
    // with a fixed amount. The repeat is still answered with success, it just adds nothing.
    const std::int64_t chips = hooks.chips(ann.jid);
    EXPECT_GT(chips, demo::kStartingChips);
    EXPECT_TRUE(ann.ask(game, "zirn:iq:tutorial").ok());
    EXPECT_EQ(hooks.chips(ann.jid), chips);
}

TEST_F(Services, ACardIsStoredForItsOwnerAndShownToOthers) {
    Client& ann = guest("ann");
    Client& bob = guest("bob");
    // The id is Ann's whoever sends the card, which lets Bob try to overwrite hers. The nickname
    // holds escaped markup, a CDATA end and a non-Latin letter, to show that text survives storage
    // and sending.
    const auto card = [&](const std::string& photo) {
        return fmt::format("<id>{}</id><vcard><PHOTO><TYPE>png</TYPE><BINVAL>{}</BINVAL></PHOTO>"
                           "<NICKNAME>A &lt;&amp;]]&gt; 李</NICKNAME></vcard>",
                           ann.jid, photo);
    };
    // The length of 6 is needed because the bytes contain a zero: without it the string would end
    // after four bytes and the test would lose its binary case.
    const std::string photo = encodeBase64(std::string("\x89PNG\0!", 6));
    const Iq stored = ann.ask(game, kCards, card(photo));
    EXPECT_EQ(stored["vcard/PHOTO/BINVAL"], photo);
    EXPECT_EQ(stored.xml.attr("to"), ann.jid);
    // Someone else's card is refused with 403, while the owner gets 400 for a photo that doesn't
    // decode.
    EXPECT_EQ(bob.ask(game, kCards, card("")).code(), "403");
    EXPECT_EQ(ann.ask(game, kCards, card("not base64")).code(), "400");

    // A request without a vcard element reads instead of storing. The photo is still the first
    // one, so neither refused request replaced it.
    const Iq shown = bob.ask(game, kCards, "<id>" + ann.jid + "</id>");
    EXPECT_EQ(shown["NICKNAME"], "A <&]]> 李");
    EXPECT_EQ(shown["vcard"], photo);

    // A computer has no stored card; its picture comes from the avatar file of its number, here 8
    // for bot_noor.
    addAvatar(8, "computer");
    EXPECT_EQ(bob.ask(game, kCards, "<id>bot_noor@" + domains.bot + "</id>")["vcard"], encodeBase64("computer"));
    EXPECT_TRUE(bob.ask(game, kCards, "<id/>").ok());
}

TEST_F(Services, TheLeaderboardRanksFriendsByChips) {
    Client& ben = member(1);
    const Iq board = ben.ask(game, "zirn:iq:leaderboard");
    EXPECT_THAT(board.texts("friend/leader/fbid"), ElementsAre("100003", "100002", "100001"));
    // The list starts with the richest, so index 1 is the second place, and that is Ben himself: a
    // player is ranked among his friends.
    EXPECT_EQ(board.all("friend/leader")[1]->attr("rank"), "2");
    EXPECT_EQ(board.texts("friend/leader/user")[1], ben.jid);
    EXPECT_EQ(decodeBase64Lenient(board["friend/leader/url"]), server.webAddress() + "/pictures/avtar_4.png");
}

TEST_F(Services, AFriendGetsOneGiftADayAndCanTakeItOnce) {
    Client& asha = member(0);
    Client& ben = member(1);
    const auto give = [&](Client& from, const std::string& to) {
        return from.ask(game, "zirn:iq:sendgifts", "<friend_id>" + to + "</friend_id>");
    };
    EXPECT_TRUE(give(ben, "fb_100007").has("player/error"));
    // A guest whose name equals Asha's id is still not Asha, so he can't give in her place.
    EXPECT_TRUE(give(guest("fb_100001"), "fb_100002").has("player/error"));
    EXPECT_EQ(give(asha, "fb_100002")["player/cooldown_time"], "86400");
    EXPECT_TRUE(ben.take("zirn:iq:refreshGiftList"));
    clock.advance(1h);
    const Iq early = give(asha, "fb_100002");
    EXPECT_TRUE(early.has("player/error"));
    // One hour of the day has passed: 86400 - 3600 = 82800 seconds are left.
    EXPECT_EQ(early["player/cooldown_time"], "82800");

    const Iq list = ben.ask(game, kGiftList);
    ASSERT_THAT(list.texts("request/friendid"), ElementsAre("fb_100001"));
    // The list spells the field messageId, but the action sends it as messageid.
    const std::string action = fmt::format("<player><messageid>{}</messageid><actiontype>{}</actiontype></player>",
                                           list["request/messageId"], list["request/buttontype"]);
    const std::int64_t chips = hooks.chips(ben.jid);
    // The message belongs to Ben, so Asha can't use it even with the right id. This must come
    // before Ben's own attempt, which uses the message up.
    EXPECT_TRUE(asha.ask(game, kGiftAction, action).has("player/error"));
    EXPECT_EQ(ben.ask(game, kGiftAction, action)["player/cooldown_time"], "86400");
    EXPECT_TRUE(ben.ask(game, kGiftAction, action).has("player/error"));
    EXPECT_EQ(hooks.chips(ben.jid), chips + demo::kGiftChips);
    EXPECT_FALSE(ben.ask(game, kGiftList).has("request"));
    // The gift sent back can't be returned in its turn.
    EXPECT_EQ(asha.ask(game, kGiftList).texts("request/buttontype").back(), "accept");

    // With the hour above this makes exactly 24 hours, the first moment at which the same friend
    // may be given to again.
    clock.advance(23h);
    EXPECT_FALSE(give(asha, "fb_100002").has("player/error"));
}

TEST_F(Services, ADeletionCountsDownAndCanBeWithdrawn) {
    Client& ann = guest("ann");
    // An unusual balance marks the old account, so a fresh one can be told apart by its starting
    // chips.
    hooks.setChips(ann.jid, 5);
    const int seconds = std::stoi(ann.ask(game, kDeletion)["time"]);
    clock.advance(100s);
    Client& later = guest("ann");
    later.send("<presence/>");
    // The countdown is kept with the account and not with the connection: a new login is told the
    // time that is left.
    EXPECT_EQ(later.take("zirn:iq:accountdeletion").value()["time"], std::to_string(seconds - 100));
    EXPECT_TRUE(later.ask(game, kDeletion, "<reject/>").has("reject"));

    // The full time passes after the withdrawal, and the balance of 5 checked below shows that
    // nothing was deleted. The new request then starts a second countdown, which is left to run
    // out.
    clock.advance(std::chrono::seconds(seconds));
    guest("ann").ask(game, kDeletion);
    EXPECT_EQ(hooks.chips(ann.jid), 5);
    clock.advance(std::chrono::seconds(seconds));
    guest("ann");
    EXPECT_EQ(hooks.chips(ann.jid), demo::kStartingChips);
    EXPECT_FALSE(hooks.isDeletionPending(ann.jid));
}

} // namespace
} // namespace server::test
