/*
 * Sends the player admin messages and account deletion notices, and checks the dialogs they open
 * and what their buttons do. Most messages are pushed by the server, while a few go straight to
 * the app's handler to control the moment or the link. The deletion tests follow a request from
 * the support page or a deep link through its countdown, a restart and a logout, with the app's
 * pending flag as the common thread.
 */
#include "LobbyTest.h"

#include "app/AppRecords.h"
#include "screens/shop/InAppLayer.h"
#include "screens/startup/SplashScene.h"
#include "ui/popup/PopUpDialog.h"

using namespace engine;
using namespace testing;

namespace {

class AdminMessage : public test::LobbyTest {
protected:
    using LobbyTest::LobbyTest;

    // The text goes into the XML as it is, so it must not contain characters that need escaping.
    void push(const std::string& type, const std::string& text, const std::string& more = {}) {
        hooks().push(me(), "ulmek:game:adminmessage",
                     "<type>" + type + "</type><message>" + text + "</message>" + more);
        settle();
    }
};

TEST_F(AdminMessage, EachKindShowsItsTextAndItsButtonClosesIt) {
    // None of the percent sequences may be taken for a format.
    const std::string text = "100%s more fun, %n%d tonight only!";
    for (const auto& [type, button] : {std::pair{"important", "OK"},
                                       {"", "OK"},
                                       {"internalweb", "OK"},
                                       {"buy_chips", "Buy Later"},
                                       {"buy_energy", "Buy Later"},
                                       {"rate_us", "Rate Later"}}) {
        push(type, text);
        ASSERT_TRUE(shows(text)) << type;
        snapshot(std::string("admin-") + type);
        choose(button);
        EXPECT_FALSE(find<PopUpDialog>()) << type;
    }
    EXPECT_THAT(openedUrls, IsEmpty());
    // Closing an offer must not leave a store source behind, as if the player had gone on to buy.
    EXPECT_EQ(app().getCoinStoreSource() + app().getEnergyStoreSource(), "");
}

TEST_F(AdminMessage, ThePositiveButtonsAct) {
    push("buy_chips", "Low on chips?");
    choose("Buy Now");
    EXPECT_EQ(app().getCoinStoreSource(), "low chips popup");

    // A rating request without a text falls back to one of the app's own.
    push("rate_us", "");
    EXPECT_TRUE(findTextContaining("Love playing"));
    choose("Rate Now");
    EXPECT_THAT(openedUrls, ElementsAre(AppCore::storeLink()));

    // The shop is open when the news arrives, and the message closes it. The button then opens the
    // message's link.
    choose("Buy Chips");
    AppAdminMessage news;
    news.message = "News";
    news.link = "https://news.test/";
    app().OnAdminMessageReceived(news);
    EXPECT_FALSE(find<InAppLayer>());
    choose("OK");
    EXPECT_EQ(openedUrls.back(), news.link);
}

TEST_F(AdminMessage, SomeShowNothing) {
    const std::string bonus = "<loyalty_bonus><day>1</day><amount>50</amount></loyalty_bonus>";
    push("gameserver_connected", "Hello");
    push("alert", "Hello");
    push("important", "");
    // A message that carries a loyalty bonus shows no dialog, whichever its type.
    push("buy_chips", "Hello", bonus);
    push("important", "Hello", bonus);
    // A message that arrives in the background is dropped, not set aside: asking for pending ones
    // afterwards brings nothing.
    enterBackground();
    push("important", "Hello");
    enterForeground();
    app().showPendingAdminMessages();
    settle();
    EXPECT_FALSE(shows("Hello"));
    // Catches the message with the empty text, whose dialog would have no "Hello" to find.
    EXPECT_FALSE(shows("OK"));
}

class EarlyAdminMessage : public AdminMessage {
protected:
    EarlyAdminMessage() : AdminMessage({.startInLobby = false}) {}
};

TEST_F(EarlyAdminMessage, IsSetAsideWhileTheGameLoads) {
    launch();
    ASSERT_TRUE(runUntil([] { return find<SplashScene>() != nullptr; }));
    AppAdminMessage offer;
    offer.type = "buy_chips";
    offer.message = "Early";
    // During the splash the message can only be stored; it appears once the pending ones are asked
    // for in the lobby.
    app().OnAdminMessageReceived(offer);
    waitForLobby();

    app().showPendingAdminMessages();
    choose("Buy Now");
    // An offer that was set aside names another source than one shown on arrival, which gives "low
    // chips popup".
    EXPECT_EQ(app().getCoinStoreSource(), "Admin message");
    // Showing the message used it up, so a second request finds nothing.
    app().showPendingAdminMessages();
    EXPECT_FALSE(shows("Early"));
}

class AccountDeletion : public test::LobbyTest {
protected:
    static constexpr const char* kRequest = "zirn:iq:deletedata";

    void pushNotice(int seconds) {
        // The first %s is where the remaining time goes, and the second must stay as it is.
        hooks().push(me(), "zirn:iq:accountdeletion",
                     "<message>Gone in %s, 100%s</message><time>" + std::to_string(seconds) +
                         "</time><button2><buttontext>Stay</buttontext></button2>"
                         "<button2><buttontext>Fine</buttontext></button2>");
        // Two single steps and not the usual 0.6 seconds, so that the countdown still stands at
        // its first value.
        step();
        step();
    }
};

TEST_F(AccountDeletion, IsAskedForOnTheSupportPageRecalledAtTheNextLoginAndWithdrawn) {
    openSettings();
    choose("HELP & SUPPORT");
    ASSERT_TRUE(waitForPage("Delete my account"));
    choose("Delete my account");
    EXPECT_TRUE(hooks().isDeletionPending(me()));
    snapshot("deletion-asked");
    choose("OK");
    // The term is seven days, and a moment of it has passed.
    EXPECT_TRUE(findTextContaining("will be deleted in 06D:23H:59M")) << describe();
    snapshot("deletion-countdown");

    restart();
    // The notice comes back with the login after the restart, without a new request.
    ASSERT_TRUE(waitForText("will be deleted in 06D", 30)) << describe();
    settle();
    choose("Keep account");
    EXPECT_TRUE(shows("Your account will be kept.")) << describe();
    EXPECT_FALSE(hooks().isDeletionPending(me()));
    EXPECT_FALSE(app().isAccountDeletionrequested());
}

TEST_F(AccountDeletion, ARefusalShowsTheServersText) {
    hooks().refuseNext(kRequest, "Not today.");
    // The link makes the same request as the support page.
    pushLink("delete_account_request=true");
    EXPECT_TRUE(shows("Not today.")) << describe();
    EXPECT_FALSE(shows("Processing..."));
    EXPECT_FALSE(app().isAccountDeletionrequested());
}

TEST_F(AccountDeletion, TheNoticeCountsDownAndThenLogsOut) {
    pushNotice(5);
    const Label* notice = findTextContaining("05S, 100%s");
    ASSERT_TRUE(notice) << describe();
    EXPECT_TRUE(waitForText("03S, 100%s", 3));
    choose("Fine");
    // Empties the record, so that the count at the end covers only what the logout causes.
    hooks().clearTraffic();
    // About two seconds went by until 03S and 0.6 with the button, so after this some 4.6 of the
    // five are over and the request still stands. The next three seconds cross the end.
    run(2);
    EXPECT_TRUE(app().isAccountDeletionrequested());
    run(3);
    EXPECT_FALSE(app().isAccountDeletionrequested());
    EXPECT_EQ(hooks().received("zirn:iq:gamestuff").size(), 1u); // The login that follows every logout.
}

TEST_F(AccountDeletion, TheReplysButtonWorksAfterALogoutHasDroppedTheNotice) {
    pushLink("delete_account_request=true");
    // The login after the logout would bring the notice by itself. With that message dropped, only
    // the button of the reply still on screen can show it.
    hooks().dropNext("zirn:iq:accountdeletion");
    app().logout();
    ASSERT_TRUE(runUntil([this] { return !app().isAccountDeletionrequested(); }));
    settle();
    choose("OK");
    EXPECT_TRUE(findTextContaining("will be deleted in")) << describe();
}

} // namespace
