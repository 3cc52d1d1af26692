/*
 * Covers the toasts that slide in at the top of the screen: how they stack, merge, expire, get
 * replayed and are answered. Tests ask the one NotificationManager for toasts, let game time run,
 * and then read the views found in the scene. Answers come back through a callback that appends
 * them to a list, so a missing or doubled answer shows up there. Toasts shown with kKeep are
 * remembered by the manager and come back after a change of scene when showPersistingNotifications
 * is called.
 */
#include "game/Game.h"
#include "sdk/web/HttpThread.h"
#include "ui/toast/NotificationManager.h"

#include <gmock/gmock.h>

#include <ranges>

using namespace engine;
using namespace testing;

namespace {

// A toast with this time doesn't expire.
constexpr int kForever = 0;
constexpr bool kKeep = true;
constexpr const char* kRival = "fb_1234@example.org";

class Toasts : public Test {
protected:
    /// From the top down, once they have come to rest; each must touch the one above it.
    std::vector<std::string> stack() {
        game.run(0.4);
        float edge = visibleSize().height;
        const auto backToFront = game.findAll<IncomingNotificationView>();
        // The toast found last is the topmost. Its panel must end at the screen's upper edge, and
        // each further panel must begin where the one above ends, give or take one unit.
        for (IncomingNotificationView* toast : backToFront | std::views::reverse) {
            const Rect box = game.findPicture("unlockedbg.png", toast)->getWorldBox();
            EXPECT_NEAR(box.maxY(), edge, 1) << toast->getMessage();
            edge = box.minY();
        }
        return messages();
    }

    // Reads the same order as stack, but lets no time pass and doesn't check where the toasts are.
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const IncomingNotificationView* toast : game.findAll<IncomingNotificationView>())
            texts.insert(texts.begin(), toast->getMessage());
        return texts;
    }

    void changeScene() {
        game.app().showMainScene(false, false);
        game.run(0.1);
    }

    std::string pictureUrl() { return game.server().webAddress() + "/pictures/avtar_3.png"; }

    test::Game game;
    NotificationManager& toasts = *NotificationManager::getInstance();
    std::vector<bool> answers;
    const NotificationManager::Answer record = [this](bool yes) { answers.push_back(yes); };
};

TEST_F(Toasts, StackUpToThreeAndCloseRanksWhenOneExpires) {
    const std::string tall = "A message that is so long that it needs a third line, which makes its panel the tallest";
    toasts.showIncomingMessageView("first", 60, !kKeep);
    toasts.showIncomingMessageView("second", 2, !kKeep);
    // A repeated message adds no second toast, and its 60 seconds don't prolong the 2 it already
    // has.
    toasts.showIncomingMessageView("second", 60, !kKeep);
    toasts.showIncomingMessageView("third", kForever, !kKeep);
    EXPECT_THAT(stack(), ElementsAre("first", "second", "third"));

    // With three toasts up, the new one takes the place of "first" instead of adding a fourth.
    toasts.showIncomingMessageView(tall, 1, !kKeep);
    EXPECT_THAT(stack(), ElementsAre(tall, "second", "third"));
    game.snapshot("toasts");
    game.run(1.5);
    // "second" has passed its 2 seconds: 0.4 + 0.4 + 1.5 make 2.3. The tall one, asked for with 1
    // second, is still there after 1.9, in the place it took over from "first".
    EXPECT_THAT(stack(), ElementsAre(tall, "third"));
    toasts.removeNotificationMessageFor(tall);
    EXPECT_THAT(stack(), ElementsAre("third"));
}

TEST_F(Toasts, MergeOneFriendsComingsAndGoings) {
    for (const char* message : {"Asha is online", "Ravi is online", "Asha is offline", "is online"})
        toasts.showIncomingMessageView(message, kForever, !kKeep);
    // Asha's second message replaces her first where it stands. The text without a name matches
    // nobody and gets a toast of its own.
    EXPECT_THAT(stack(), ElementsAre("Asha is offline", "Ravi is online", "is online"));
}

TEST_F(Toasts, PriorityFallsWithTheTimeLeftDownToTheKind) {
    toasts.showIncomingMessageView("soon", 5, !kKeep);
    auto* toast = game.find<IncomingNotificationView>();
    // The 5 seconds left count as 5 points above the 1008 at which the priority ends up below.
    EXPECT_EQ(toast->getPriority(), 1013);
    toast->setTimeToLive(-1);
    EXPECT_EQ(toast->getPriority(), 2007);
    toast->setTimeToLive(0);
    game.run(2);
    EXPECT_EQ(toast->getPriority(), 1008);
}

TEST_F(Toasts, KeptOnesAreReplayedOnceAfterASceneChangeAndNotAfterALogout) {
    toasts.showIncomingMessageView("kept", 60, kKeep);
    toasts.showIncomingMessageView("passing", 60, !kKeep);
    toasts.showIncomingMessageView("expired", 1, kKeep);
    toasts.showNotificationMessageWithCallBack("invitation", 60, kKeep, "", record, "");
    toasts.showChallengeNotification(kRival, "challenge", "", "c1", kKeep, record);
    // There is nothing between "fb_" and the "@" in this sender, and the challenge isn't among
    // those replayed.
    toasts.showChallengeNotification("fb_@example.org", "nobody's", "", "c2", kKeep, record);
    // Long enough for the toast of 1 second to run out before the scene changes, so it isn't
    // replayed either.
    game.run(1.5);
    changeScene();
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(toasts.pendingChallengeNotifications());

    toasts.showPersistingNotifications();
    // The second call must not show anything twice.
    toasts.showPersistingNotifications();
    EXPECT_THAT(messages(), UnorderedElementsAre("kept", "invitation", "challenge"));

    game.app().logout();
    EXPECT_TRUE(game.runUntil([&] { return messages().empty(); }, 2));
    // Logging out has also emptied the store of kept toasts, not just the screen.
    toasts.showPersistingNotifications();
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Toasts, AChallengeIsAnsweredOnce) {
    toasts.showChallengeNotification(kRival, "Asha challenges you to a game", "", "c1", kKeep, record);
    toasts.showChallengeNotification("fb_5678@example.org", "Ravi challenges you", "", "c2", kKeep, record);
    // No challenge has this id, so both must stay.
    toasts.removeNotificationChallengeFor("c9");
    EXPECT_THAT(stack(), SizeIs(2));

    auto* first = game.find<IncomingNotificationView>();
    // The placeholder goes when the downloaded picture takes its place, which the weak pointer
    // reveals.
    const Weak<Node> placeholder = game.findTag(570, first)->getChildren().back();
    toasts.updatePlayerAvatars(pictureUrl(), kRival);
    EXPECT_TRUE(game.waitFor([&] { return !placeholder; }));
    game.snapshot("challenges");

    first->acceptTouchesOnIncomingMessage();
    game.tap(game.findPicture("acceptbtn.png", first));
    // The toast has already been accepted, so this tap must not count. The false in answers comes
    // from the other challenge.
    game.tap(game.findPicture("declinebtn.png", first));
    EXPECT_THAT(stack(), ElementsAre("Ravi challenges you"));
    game.tapPicture("declinebtn.png");
    EXPECT_THAT(answers, ElementsAre(true, false));
    // An answered challenge is forgotten, although it was shown with kKeep.
    toasts.showPersistingNotifications();
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(Toasts, InviteAsksFirstAndItsYesOutlivesTheToast) {
    toasts.showNotificationMessageWithCallBack("Asha wants to play with you", kForever, kKeep, "", record, "");
    game.run(0.4);
    game.tapText("INVITE");
    game.run(0.5);
    game.tapText("No");
    EXPECT_THAT(stack(), SizeIs(1));
    // "No" closes just the question. The toast stays, and the callback hears nothing.
    EXPECT_THAT(answers, IsEmpty());
    game.tapText("INVITE");
    game.run(0.5);
    game.tapText("Yes");
    EXPECT_THAT(stack(), IsEmpty());

    toasts.showNotificationMessageWithCallBack("Hurry", 1, kKeep, "", record, "");
    const Weak<Node> toast = game.find<IncomingNotificationView>();
    game.run(0.4);
    game.tapText("INVITE");
    // The toast expires while its question is still open, and the "Yes" must reach the callback
    // all the same.
    game.run(2);
    ASSERT_FALSE(toast);
    game.tapText("Yes");
    game.run(0.5);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(Toasts, PicturesArriveBesideTheTextAndAreNotAwaitedByAToastThatIsGone) {
    // The different address makes this a download of its own, which arrives after the scene with
    // its toast has gone.
    toasts.showNotificationMessageWithCallBack("gone", kForever, !kKeep, pictureUrl() + "?gone", record, "");
    changeScene();
    toasts.showNotificationMessageWithCallBack("Asha is playing now", kForever, !kKeep, pictureUrl(), record, "");
    toasts.showNotificationMessageWithCallBack("Ravi has won a big game", kForever, !kKeep, pictureUrl(), {}, "");
    toasts.showNotificationMessageWithCallBack("No such picture for Meera", kForever, !kKeep, "", record, "");
    ulmek::waitUntilTransfersIdle();
    EXPECT_THAT(stack(), SizeIs(3));
    game.snapshot("invitations");

    std::vector<std::size_t> parts;
    for (IncomingNotificationView* toast : game.findAll<IncomingNotificationView>()) {
        const Label* text = game.findText(toast->getMessage());
        std::vector<Sprite*> pictures = game.findAll<Sprite>(toast);
        // The panel that holds the text is a sprite too, and would overlap it by design.
        std::erase(pictures, text->getParent());
        parts.push_back(pictures.size());
        for (const Sprite* picture : pictures)
            EXPECT_FALSE(picture->getWorldBox().intersects(text->getWorldBox())) << toast->getMessage();
    }
    // The toast shown last comes first: a callback without a picture address gives 1, an address
    // without a callback 1, and both together 2.
    EXPECT_THAT(parts, ElementsAre(1, 1, 2));
}

} // namespace
