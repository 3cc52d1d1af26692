/*
 * Sends the game commands as links, by a push, at launch and through a web view. A link is kept
 * until the game can act on it: after the login, in the foreground and away from a table. The
 * tests tell what was run from the requests the server received, the addresses opened and whether
 * the main loop is quitting.
 */
#include "LobbyTest.h"

#include "base/Settings.h"
#include "screens/lobby/MainScene.h"
#include "screens/web/WebViewLayer.h"
#include "social/gifts/SendReceiveGiftsLayer.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kJoin = "zirn:iq:joinprivatetable";
const std::string kLink = "ulmekvexlo://vexlo?";

using Links = test::LobbyTest;

TEST_F(Links, OnlyTheFirstKnownKeyIsRun) {
    // The invitation wins over the key before it and the one after it, so the place in the link
    // does not decide.
    pushLink("show_r_video=true&amp;play_private=NOPE&amp;app_quit=true");
    EXPECT_EQ(hooks().received(kJoin).size(), 1u);
    EXPECT_FALSE(shows("Skip"));
    choose("OK");

    // Keys are matched with their case, so the first is unknown, and the second has no value to
    // play.
    pushLink("APP_QUIT=true&amp;show_ulmek_video_ad=");
    EXPECT_FALSE(app().isDeepLinkExist("APP_QUIT"));
    EXPECT_FALSE(shows("Skip"));
    EXPECT_FALSE(mainLoop().isQuitting());

    // The escapes must reach the mail address as they are; decoded, they could alter its subject
    // or add to it.
    pushLink("show_mail_composer=%24(reboot)%20%25s");
    EXPECT_THAT(openedUrls, ElementsAre(HasSubstr("subject=%24(reboot)%20%25s&body=")));
    pushLink("app_quit=true");
    EXPECT_TRUE(mainLoop().isQuitting());
}

TEST_F(Links, TheGiftsLinkOpensTheGifts) {
    loginSocially();
    pushLink("open_send_receive_gift_dialog=true");
    EXPECT_TRUE(find<SendReceiveGiftsLayer>());
}

TEST_F(Links, OneThatCameInTheBackgroundWaitsAndASecondReplacesIt) {
    enterBackground();
    app().processDeepLink(kLink + "app_quit=true");
    // There is room for one waiting link, so this one displaces the command to quit.
    app().processDeepLink(kLink + "play_private=LATER");
    settle();
    EXPECT_THAT(hooks().received(kJoin), IsEmpty());
    enterForeground();
    run(2);
    EXPECT_EQ(hooks().received(kJoin).size(), 1u);
    EXPECT_FALSE(mainLoop().isQuitting());
}

TEST_F(Links, AnInvitationWaitsAtTheTableUntilThePlayerHasLeft) {
    app().sendCreatePrivate(false, "10", 2);
    ASSERT_TRUE(runUntil([this] { return app().getGamePlayLayer() != nullptr; }));
    pushLink("play_private=OTHER");
    // The link is kept, not dropped, and leaving the table below is what sets it off.
    EXPECT_TRUE(app().isDeepLinkExist("play_private"));
    EXPECT_THAT(hooks().received(kJoin), IsEmpty());

    app().LeaveTable(true, hooks().table(me())->jid);
    EXPECT_TRUE(runUntil([this] { return hooks().received(kJoin).size() == 1; })) << describe();
    EXPECT_TRUE(find<MainScene>());
}

TEST_F(Links, AWebViewOfACommandClosesAsSoonAsItIsBuilt) {
    app().showWebView(base::Settings::text("web.finish_url") + "?next=" + kLink + "app_quit=true", "Done");
    EXPECT_FALSE(find<WebViewLayer>());
    EXPECT_FALSE(mainLoop().isQuitting());

    app().showWebView(kLink + "show_mail_composer=true", "Mail");
    EXPECT_FALSE(find<WebViewLayer>());
    // The view closes at once, but its command runs a little later.
    settle();
    EXPECT_EQ(openedUrls.size(), 1u);
    choose("Play With Friends"); // Nothing invisible is left to swallow the tap.
    EXPECT_TRUE(shows("JOIN TABLE"));
}

TEST_F(Links, ALinkStillRunsWhenItsWebViewWasClosedMeanwhile) {
    pushLink("open_webview_inside=" + server().webAddress() + "/missing.html");
    EXPECT_TRUE(findText("VEXLO", find<WebViewLayer>()));
    EXPECT_TRUE(find<WebView>()->shouldStartLoading("https://example.test/"));
    // A command is not loaded as a page but noted, to be run afterwards.
    EXPECT_FALSE(find<WebView>()->shouldStartLoading(kLink + "show_mail_composer=true"));
    // Closing the view and draining the pool at this point means that the noted command has to run
    // without the layer it came from.
    find<WebViewLayer>()->backButton();
    FramePool::drain();
    settle();
    EXPECT_EQ(openedUrls.size(), 1u);
}

class LinkAtLaunch : public test::LobbyTest {
protected:
    LinkAtLaunch() : LobbyTest({.startInLobby = false}) {}
};

TEST_F(LinkAtLaunch, RunsOnceAfterTheLogin) {
    desktop::Device::openDeepLink(kLink + "play_private=ABC123");
    launch();
    EXPECT_TRUE(waitForText("There is no table with that code.", 30)) << describe();
    // Leaves time for a second join to show itself, should the link run twice.
    run(2);
    EXPECT_EQ(hooks().received(kJoin).size(), 1u);
}

} // namespace
