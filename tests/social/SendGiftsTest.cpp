// The gifts screen's send tab, from the tap to the server and back.
#include "GiftsTest.h"

#include "base/Text.h"
#include "screens/prompts/FacebookPopupLayer.h"

namespace test {
namespace {

class SendGifts : public GiftsTest {
protected:
    // Empties the box key by key, since typing would only add to the text. The End key comes
    // first, as Backspace deletes only what stands before the cursor.
    void search(std::string_view text) {
        auto* box = game.find<engine::EditBox>(screen());
        game.tap(box);
        game.pressKey(engine::Key::End);
        while (!box->getText().empty())
            game.pressKey(engine::Key::Backspace);
        game.type(text);
    }

    // The key joins the friend's id and the player's own, and the value is the wall-clock second
    // at which the cool-down ends. Zero therefore means that it ends right now.
    void setCoolDown(const std::string& socialId, double seconds) {
        engine::UserDefault::getInstance()->setDoubleForKey(socialId + "fb_100001",
                                                            base::Clock::wallMillis() / 1000.0 + seconds);
    }

    bool canSend() {
        return game.findPicture("kwm_gifts_greenbtn.png") && !game.findPicture("kwm_gifts_disablebtn.png");
    }
};

TEST_F(SendGifts, TwoFriendsFoundBySearchGetOneGiftADay) {
    open();
    snapshot("gifts-send");
    EXPECT_EQ(screen()->getNumberOfSelectedFriends(), 7);
    // All seven are selected at the start, so this tap clears them. The request below then names
    // only the two who are picked by hand.
    game.tapText("SELECT ALL");
    search("nobody");
    EXPECT_TRUE(shows("No result found for \"nobody\""));
    EXPECT_FALSE(canSend());
    snapshot("gifts-no-result");
    search("bEn");
    game.tapText("BEN CARTER");
    search("maxi");
    EXPECT_FALSE(shows("BEN CARTER"));
    game.tap(game.findTextContaining("MAXIMILIAN"));
    // Each search hides the friend picked in the one before, yet both must still be selected at
    // the end.
    search("");
    EXPECT_FALSE(game.findTextContaining("No result"));

    game.tapText("SEND");
    EXPECT_TRUE(game.waitForText("Here are some free chips for you!"));
    answerRequest("Send");
    EXPECT_THAT(requested(kSendGifts, "friend_id"), ElementsAre("fb_100002,fb_100004"));
    game.run(0.8);
    snapshot("gifts-sent");
    // The back key is ignored while the animation runs.
    game.pressBack();
    ASSERT_TRUE(screen()) << "closed during the animation";
    game.run(kAnimationSeconds);

    const auto expectCountdowns = [&](const char* time) {
        // Rows out of sight have no labels to find, so the list is moved to its end first.
        screen()->getTableView()->jumpToBottom();
        EXPECT_TRUE(inRowOf("BEN CARTER", time)) << game.describe();
        EXPECT_TRUE(inRowOf("MAXIMILIAN", time));
        EXPECT_EQ(screen()->getNumberOfGiftedFriends(), 2);
    };
    // A few seconds of the 24 hours have passed, and minutes are rounded down.
    expectCountdowns("23:59 HOURS");
    snapshot("gifts-countdown");

    // 24:00 less 21:54 leaves 2:06, and the seconds already gone bring it down to 2:05.
    passTime(21h + 54min);
    open();
    expectCountdowns("2:05 HOURS");
    // A friend whose countdown runs can't be selected, so this tap changes nothing and the request
    // goes to the others.
    game.tapText("BEN CARTER");
    game.tapText("SEND");
    answerRequest("Send");
    EXPECT_THAT(requested(kSendGifts, "friend_id").back(), testing::Not(testing::ContainsRegex("10000[24]")));
    game.run(kAnimationSeconds);
    EXPECT_FALSE(canSend());

    // 21:54 and 2:06 make 24 hours, so the first two friends are free again. The others got their
    // gifts later and still have to wait.
    passTime(2h + 6min);
    open();
    game.tapText("SEND");
    answerRequest("Send");
    EXPECT_EQ(requested(kSendGifts, "friend_id").back(), "fb_100002,fb_100004");
    // One gift from the first sending and one from the last.
    EXPECT_THAT(logIn(kBen).ask(domains.game, "zirn:iq:receivedgiftlist").all("request"), SizeIs(2));
}

TEST_F(SendGifts, ACountdownRunsOutByItselfOnlyInItsLastTenMinutes) {
    makeUpFriends(3);
    setCoolDown("7000", 45);
    // 11:10 lies outside the last ten minutes and 45 seconds lies within them.
    setCoolDown("7001", 11 * 60 + 10);
    open();
    snapshot("gifts-three");
    EXPECT_EQ(screen()->getNumberOfSelectedFriends(), 1);
    // Less than a full minute is shown as one, never as 00:00.
    EXPECT_TRUE(inRowOf("FRIEND 0", "00:01 HOURS"));
    game.run(51);
    EXPECT_FALSE(inRowOf("FRIEND 0", "HOURS"));
    // About 10:18 is left by now, but the label still shows the minute it was opened with, as it
    // isn't refreshed this early.
    EXPECT_TRUE(inRowOf("WILHELMINA", "00:11 HOURS"));
    // A friend whose countdown has run out isn't selected by itself; it takes a tap.
    game.tapText("FRIEND 0");
    EXPECT_EQ(screen()->getNumberOfSelectedFriends(), 2);

    // The end itself no longer counts as waiting, while a millisecond before it still does.
    setCoolDown("7000", 0);
    EXPECT_FALSE(screen()->getIsFriendGifted("7000"));
    setCoolDown("7000", 0.001);
    EXPECT_TRUE(screen()->getIsFriendGifted("7000"));
}

TEST_F(SendGifts, ManyFriendsGoInBatchesOfFiftyUntilOneFails) {
    makeUpFriends(200);
    addFriends(5, false);
    open();
    EXPECT_EQ(screen()->getTableView()->getRowCount(), 200);
    game.drag({320, 250}, {320, 700});
    // Dragging across the rows must scroll them without changing the selection.
    EXPECT_EQ(screen()->getNumberOfSelectedFriends(), 200);
    snapshot("gifts-200");

    game.tapText("SEND");
    // A second call while the first request is pending must not start another round of batches.
    screen()->sendItemCallback();
    answerRequest("Send");
    answerRequest("Send");
    // Two batches of fifty go out and the third is cancelled, which also ends the sending: no box
    // for a fourth may follow.
    answerRequest("Cancel");
    EXPECT_TRUE(game.waitForText("Gift Not Sent."));
    EXPECT_FALSE(game.waitForText("Send a request", kAnimationSeconds));

    std::set<std::string_view> reached;
    const std::vector<std::string> batches = requested(kSendGifts, "friend_id");
    for (const std::string& batch : batches)
        for (const std::string_view id : base::split(batch, ','))
            reached.insert(id);
    EXPECT_THAT(batches, SizeIs(2));
    // 100 different ids in two batches, so no friend was sent a gift twice.
    EXPECT_THAT(reached, SizeIs(100));
    EXPECT_FALSE(screen()->giftRequestPending);
}

TEST_F(SendGifts, ARefusedGiftStartsNoCoolDownAndAnEmptySelectionSendsNothing) {
    open();
    game.hooks().refuseNext(kSendGifts, "Gifts are closed today");
    game.tapText("SEND");
    answerRequest("Send");
    EXPECT_TRUE(game.waitForText("Gifts are closed today"));
    game.run(kAnimationSeconds);
    EXPECT_FALSE(screen()->getIsFriendGifted("100002"));

    // The refused sending has also cleared the selection, so this tap only brings up the hint. The
    // single request counted below is the refused one.
    game.tapText("SEND");
    EXPECT_TRUE(game.waitForText("Select some friends!"));
    EXPECT_THAT(requested(kSendGifts, "friend_id"), SizeIs(1));
}

TEST_F(SendGifts, AGiftThatWasDeliveredWhileTheScreenWasClosedStillReachesTheServer) {
    open();
    game.tapText("SEND");
    screen()->backButton();
    answerRequest("Send");
    // The social network has delivered, but with the screen closed nobody told the server. The
    // next screen makes up for it and starts all seven cool-downs.
    EXPECT_THAT(requested(kSendGifts, "friend_id"), IsEmpty());

    open();
    game.run(kAnimationSeconds);
    EXPECT_THAT(requested(kSendGifts, "friend_id"), SizeIs(1));
    EXPECT_EQ(screen()->getNumberOfGiftedFriends(), 7);
    EXPECT_FALSE(canSend());
}

TEST_F(SendGifts, WithoutFriendsThereIsNothingToSearchOrSend) {
    makeUpFriends(0);
    open();
    snapshot("gifts-none");
    EXPECT_TRUE(shows(game.app().getSendReceiveGiftUIData()->receive_body_text));
    EXPECT_FALSE(game.find<engine::EditBox>());
    EXPECT_FALSE(shows("SELECT ALL"));
    EXPECT_FALSE(canSend());
}

TEST_F(SendGifts, TheScreenClosesByItsCrossTheBackKeyAndATapOutside) {
    const engine::Vec2 outside{320, 20};
    const std::function<void()> ways[] = {[&] { game.tapPicture("diamondstorecross.png"); }, [&] { game.pressBack(); },
                                          [&] { game.tap(outside); }};
    for (const auto& close : ways) {
        open();
        // A finger that goes down on the screen and lifts outside it isn't a tap outside, so
        // nothing may close yet.
        game.drag({320, 90}, outside);
        ASSERT_TRUE(screen());
        close();
        EXPECT_FALSE(screen());
    }
}

class GuestGifts : public SocialTest {};

TEST_F(GuestGifts, AGuestIsAskedToLogInInstead) {
    game.app().showSendReceiveGiftLayer();
    game.run(1);
    EXPECT_FALSE(game.app().getSendRecieveGiftLayer());
    EXPECT_TRUE(game.find<FacebookPopupLayer>());
}

class GiftsOnFrame : public GiftsTest, public testing::WithParamInterface<engine::Size> {
protected:
    // The frame size has to be known when the game is created, so it goes through the base class.
    GiftsOnFrame() : GiftsTest({.frameSize = GetParam()}) {}
};

TEST_P(GiftsOnFrame, BothTabsCanBeUsed) {
    receiveGiftFrom(kMaximilian);
    open();
    snapshot(fmt::format("gifts-receive-{}", GetParam().width));
    game.tapText("ACCEPT & SEND");
    answerRequest("Send");
    game.run(kAnimationSeconds);
    game.tapText("SEND GIFTS");
    screen()->getTableView()->jumpToBottom();
    snapshot(fmt::format("gifts-send-{}", GetParam().width));
    // Returning Maximilian's gift on the first tab has started his 24 hours on this one.
    EXPECT_TRUE(inRowOf("MAXIMILIAN", "23:59 HOURS"));
}

// The snapshots are named by width, so the widths in this list have to differ.
INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, GiftsOnFrame,
                         testing::Values(engine::Size(540, 1170), engine::Size(768, 1024)));

} // namespace
} // namespace test
