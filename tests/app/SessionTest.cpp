// From launch to a session, and what becomes of it when the server, the network or the player say no.
#include "app/DefaultsKeys.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "game/Game.h"
#include "log/Log.h"
#include "screens/lobby/MainScene.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/storage/CredentialStore.h"
#include "server/Demo.h"
#include "server/net/Clients.h"
#include "talk/CJabber.h"
#include "xmpp/FileDescriptor.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>

using engine::UserDefault;
using test::Game;
using namespace testing;

namespace {

/// How many times a label with that text comes on screen within the time.
int countShowings(Game& game, std::string_view text, double seconds) {
    int showings = 0;
    bool shown = false;
    game.runUntil(
        [&] {
            // Counts the changes from absent to present. The exchange yields the state at the last
            // check, so a label that stays counts once, and one that goes and returns counts
            // twice.
            const bool wasShown = std::exchange(shown, game.findTextContaining(text) != nullptr);
            showings += shown && !wasShown;
            // Never satisfied, so the whole time is watched and a late second showing is not
            // missed.
            return false;
        },
        seconds);
    return showings;
}

} // namespace

TEST(Launch, ASecondLaunchIsTheSameGuestWithTheChoicesKept) {
    Game game;
    UserDefault& defaults = *UserDefault::getInstance();
    const std::string me = game.me();
    const std::string avatar = defaults.getStringForKey(keys::kGuestAvatar);
    // What is stored is the full path of one of nine pictures, which the next launch must not
    // choose anew.
    EXPECT_THAT(avatar, MatchesRegex("/.*/avtar_[1-9].png"));
    EXPECT_EQ(game.app().getMyMoney(), server::demo::kStartingChips);
    EXPECT_EQ(game.hooks().photo(me), base::readFile(avatar));
    defaults.setBoolForKey(keys::kVibration, false);
    defaults.setBoolForKey(keys::kPushNotification, false);

    game.restart();
    game.waitForLobby();
    EXPECT_EQ(game.me(), me);
    EXPECT_EQ(defaults.getStringForKey(keys::kGuestAvatar), avatar);
    // The fallback is true, so a lost setting would fail here.
    EXPECT_FALSE(defaults.getBoolForKey(keys::kVibration, true));
    // Unlike vibration, push notification is on again after a launch, although it was turned off
    // above.
    EXPECT_TRUE(defaults.getBoolForKey(keys::kPushNotification));
    EXPECT_FALSE(defaults.getBoolForKey("FIRSTTIMEUSER", true));
}

TEST(Launch, NoSecretLiesInTheProfileOrLeavesInAText) {
    Game game;
    const std::string password = ulmek::DeviceHelper::getInstance()->getAndroidId();
    EXPECT_THAT(game.app().getSupportEmailMessageBody(), AllOf(HasSubstr(game.me()), Not(HasSubstr(password))));
    // A name might carry a mere part of the secret, so its first twelve characters are looked for.
    EXPECT_THAT(game.app().getMyName(), Not(HasSubstr(password.substr(0, 12))));

    game.loginSocially();
    const std::string token = server::demo::socialAccounts().front().accessToken();
    // Both secrets are sought in each file below the profile; an entry that cannot be read counts
    // as empty.
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.profile()))
        EXPECT_THAT(base::readFile(file).value_or(""), Not(AnyOf(HasSubstr(password), HasSubstr(token)))) << file;
}

TEST(Launch, NoSecretReachesTheLogAtAnyLevel) {
    // The launch is held back so that the mask and the capture are in place before the first login
    // writes to the log.
    Game game({.startInLobby = false});
    ulmek::Log::getInstance()->setLogMask(ulmek::Log::kAllLevels);
    internal::CaptureStderr();
    game.launch();
    game.waitForLobby();
    const std::string password = ulmek::DeviceHelper::getInstance()->getAndroidId();
    for (const char* button : {"Buy Chips", "$2.99", "Buy"}) {
        game.tapText(button);
        game.run(1);
    }

    // The addresses of our own pages and videos may have the login filled in.
    base::Settings::set("web.maker_hosts", "127.0.0.1");
    const std::string address = game.server().webAddress() + "/?token=$FBTOKEN$&device=$deviceId2$";
    game.app().playUlmekVideoAd(address, "77", address);
    // Gives the video time to end and the request for its reward, which is examined below, time to
    // go out.
    game.run(7);
    game.loginSocially();
    game.app().showWebView(address, "Help");
    game.run(1);

    const std::string log = internal::GetCapturedStderr();
    // Drops the logger together with its mask, so that later tests do not log at all levels.
    ulmek::Log::Destruct();
    // The password did travel in a request, and the log did record the login and the purchase.
    // This gives the absence of secrets below its meaning.
    EXPECT_THAT(game.hooks().received("zirn:iq:rewardedvideochips").at(0).xml, HasSubstr(password));
    EXPECT_THAT(log, AllOf(HasSubstr("Performing Guest Login"), HasSubstr("ON PURCHASE SUCCESS--3")));
    const std::string token = server::demo::socialAccounts().front().accessToken();
    for (const std::string& secret : {password, token, std::string("orderId")})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST(Session, ARefusedGuestSeesTheErrorOnce) {
    Game game({.startInLobby = false});
    // With this domain the guest's JID is refused, whatever the password.
    base::Settings::set("domains.guest", "elsewhere.test");
    game.launch();
    // A minute leaves room for further attempts, which must not bring the message back.
    EXPECT_EQ(countShowings(game, "User is not authorised", 60), 1);
    EXPECT_TRUE(CJabber::getInstance()->IsLoggedOut());
    EXPECT_FALSE(game.findTextContaining("Logging"));
}

TEST(Session, TheGameLogsInWhenTheServerIsBack) {
    Game game({.startInLobby = false});
    game.server().stop();
    game.launch();
    game.run(40);
    EXPECT_EQ(game.me(), "");

    game.server().start();
    game.waitForLobby();
    const std::string me = game.me();

    game.server().stop();
    // An empty name means that there is no session. The loss may be noticed late, hence the long
    // limit.
    EXPECT_TRUE(game.runUntil([&] { return game.me().empty(); }, 90));
    game.server().start();
    game.waitForLobby();
    EXPECT_EQ(game.me(), me);
}

TEST(Session, FollowsTheNetworkAlsoThroughTheBackground) {
    Game game;
    game.device().setNetworkAvailable(false);
    game.run(2);
    EXPECT_TRUE(game.findText("Network Not Available"));
    EXPECT_EQ(game.me(), "");

    game.device().setNetworkAvailable(true);
    game.waitForLobby();
    EXPECT_FALSE(game.findText("Network Not Available"));

    // This request goes out once with a login, so counting it since the last clearTraffic() counts
    // the logins.
    const auto logins = [&] { return game.hooks().received("zirn:iq:gamestuff").size(); };
    game.hooks().clearTraffic();
    game.enterBackground();
    game.enterForeground();
    game.run(1);
    // A short stay in the background with the same network keeps the session.
    EXPECT_EQ(logins(), 0u);

    game.enterBackground();
    // The network is back before the player is, but the old connection belongs to the one that
    // went. Returning must therefore cost exactly one new login.
    game.device().setNetworkAvailable(false);
    game.device().setNetworkAvailable(true);
    game.step();
    game.enterForeground();
    game.run(1);
    game.waitForLobby();
    EXPECT_EQ(logins(), 1u);
}

TEST(Session, SwitchesToTheSocialAccountAndBackToTheSameGuest) {
    Game game;
    const std::string guest = game.me();

    game.app().doFBLogin();
    ASSERT_TRUE(game.waitForText("Cancel"));
    // Backing out is the player's own choice: the guest's session goes on, and no error is shown.
    game.tapText("Cancel");
    game.run(1);
    EXPECT_EQ(game.me(), guest);
    EXPECT_FALSE(game.findTextContaining("Error"));

    game.loginSocially();
    const std::string social = game.me();
    EXPECT_THAT(social, StartsWith("fb_"));
    EXPECT_EQ(game.app().getMyNickName(), "Asha Verma");
    game.restart();
    game.waitForLobby();
    EXPECT_EQ(game.me(), social);

    game.app().doFBLogOut();
    game.run(1);
    game.waitForLobby();
    EXPECT_EQ(game.me(), guest);
    // Logging out must remove the stored token, or the next launch could enter the social account
    // again. The leaderboard goes with it.
    EXPECT_EQ(ulmek::CredentialStore::getInstance()->getStringForKey(keys::kSocialToken), "");
    EXPECT_FALSE(game.app().getLeaderInfo());
}

TEST(Session, ALoginElsewhereTurnsASocialPlayerIntoAGuestAndSaysSo) {
    Game game;
    game.loginSocially();
    // A conflict differs from a lost connection: logging in to the same account again would throw
    // out the other device in turn, so the game goes on as a guest.
    game.hooks().sendRaw(game.me(),
                         "<stream:error><conflict xmlns='urn:ietf:params:xml:ns:xmpp-streams'/></stream:error>");
    EXPECT_TRUE(game.waitForText("signed in from some other location"));
    game.waitForLobby();
    EXPECT_TRUE(game.app().isLoggedInViaGuest());
}

TEST(Session, APlayerTurnedAwayByABusyServerKeepsTheSocialSessionAndComesBackWhenThereIsRoom) {
    Game game;
    game.loginSocially();
    const std::string social = game.me();
    // Connections that never log in, as many as the server lets wait.
    std::vector<talk_base::FileDescriptor> waiting;
    // Filled by position: family, port, address and padding. Port and address are in network byte
    // order.
    const sockaddr_in address{AF_INET, htons(game.server().plainPort()), {htonl(INADDR_LOOPBACK)}, {}};
    for (std::size_t count = 0; count < server::Clients::kMaxWaitingLogins; ++count) {
        // The vector owns the sockets and keeps them open, which holds the places. The reference
        // is good until the next emplace_back, which may move the elements.
        talk_base::FileDescriptor& socket = waiting.emplace_back(::socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_EQ(::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    // Lets the server take in the connections before the game competes with them for a place.
    game.run(1);
    // Within their login time, before the server ends them.
    game.restart();
    game.run(5);
    // Being turned away for lack of room must not be mistaken for a login elsewhere, which would
    // cost the player the token and end in a guest's session.
    EXPECT_EQ(game.me(), "");
    EXPECT_FALSE(game.findTextContaining("signed in from some other location"));
    EXPECT_NE(ulmek::CredentialStore::getInstance()->getStringForKey(keys::kSocialToken), "");

    EXPECT_TRUE(game.findTextContaining("Logging In"));

    // Closes the sockets and so frees the places; the game must then get in by itself, without
    // another restart.
    waiting.clear();
    game.waitForLobby();
    EXPECT_EQ(game.me(), social);
}

TEST(Session, TheServersAdviceChoosesTheTransport) {
    Game game;
    game.app().OnLoggedOut(13, 0, false);
    game.waitForLobby();
    // The advice must change both the running client and the stored setting. The fallback is true,
    // so the second check needs a false that was really stored.
    EXPECT_FALSE(CJabber::getInstance()->GetSettings()->use_tls);
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("use_tls", true));
}
