// The gifts screen's receive tab, from the server's push to the chips.
#include "GiftsTest.h"

namespace test {
namespace {

using server::demo::kGiftChips;

class ReceiveGifts : public GiftsTest {
protected:
    /// The count on the lobby's gifts button; empty while it is hidden.
    std::string badge() {
        // A hidden button yields no texts, which is how an empty badge differs from a count.
        const std::vector<std::string> texts = game.texts(game.findPicture("gifts.png"));
        return texts.empty() ? "" : texts.front();
    }

    /// So that this friend's gift can only be accepted, not returned.
    void giveGiftTo(const std::string& id) {
        game.app().sendInviteList(AppCore::Texts{id});
        game.run(0.2);
    }

    /// Replaces the list by one that the local server would not send.
    void showGifts(std::vector<ReceivedGiftsStruct> gifts) {
        // Hands the list to the app as if the server had answered, then tells the open screen to
        // show it. The screen must therefore be open before this is called.
        ReceivedGiftsList list;
        list.gifts = std::move(gifts);
        game.app().OnGetReceiveGiftsSuccess(list);
        screen()->receivedGiftsCallback();
    }

    // The type decides what a row offers: "accept" only takes the gift, "accept_and_send" also
    // returns one. The id ends up in the name, so that `inRowOf()` can tell the rows apart.
    static ReceivedGiftsStruct gift(std::string from, std::string type, std::string id, int count = 1) {
        return {from, "Someone " + id, "A gift", "Take " + id, type, id, "", count};
    }
};

TEST_F(ReceiveGifts, OneIsTakenByItsRowAndTheRestByTheAllButton) {
    // These two friends have had their gift, so theirs can only be accepted. The other two get one
    // back.
    giveGiftTo("fb_100002");
    giveGiftTo("fb_100005");
    for (const Member member : {kBen, kMaximilian, kPriya, kMaria})
        receiveGiftFrom(member);
    EXPECT_EQ(badge(), "4");
    open();
    snapshot("gifts-receive");

    game.tap(inRowOf("BEN CARTER", "ACCEPT"));
    // Stops halfway through the animation for the snapshot; the next run lets it finish.
    game.run(1.6);
    snapshot("gifts-accepting");
    game.run(kAnimationSeconds);
    EXPECT_TRUE(shows("You got $1,000"));
    EXPECT_FALSE(shows("BEN CARTER"));
    EXPECT_EQ(badge(), "3");
    snapshot("gifts-accepted-one");

    game.tapText("ACCEPT & SEND ALL");
    answerRequest("Send");
    game.run(kAnimationSeconds);
    snapshot("gifts-accepted-all");
    // One request for Ben's row, one for the other three together. In the joint request the friend
    // who gets nothing back, 100005, goes without the "fb_" prefix, and the two who get a gift
    // keep it.
    EXPECT_THAT(requested(kGiftAction, "player/friend_id"), ElementsAre("fb_100002", "100005,fb_100004,fb_100003"));
    EXPECT_FALSE(game.findTextContaining("ACCEPT"));
    // The server's count and the game's own must agree, each with four gifts added.
    EXPECT_EQ(game.hooks().chips(game.me()), startingChips + 4 * kGiftChips);
    EXPECT_EQ(game.app().getMyMoney(), startingChips + 4 * kGiftChips);
    // Returning a gift starts the friend's cool-down, just as sending one from the other tab does.
    EXPECT_TRUE(screen()->getIsFriendGifted("100003"));

    game.pressBack();
    EXPECT_EQ(badge(), "");
    EXPECT_TRUE(game.findTextContaining(game.app().getMoneyInFormat())) << game.describe();
}

TEST_F(ReceiveGifts, TheAllButtonSendsEachOpenGiftOfAFriendOnce) {
    open();
    showGifts(
        {gift("fb_7", "accept", "a"), gift("fb_7", "accept_and_send", "b"), gift("fb_7", "accept_and_send", "c")});
    game.tapText("ACCEPT & SEND ALL");
    answerRequest("Send");
    // Three gifts from one friend stay three entries of a single request. Only the first, which
    // can't be returned, names the friend without a prefix.
    EXPECT_THAT(requested(kGiftAction, "player/messageid"), ElementsAre("a,b,c"));
    EXPECT_THAT(requested(kGiftAction, "player/friend_id"), ElementsAre("7,fb_7,fb_7"));
}

TEST_F(ReceiveGifts, ARowShowsItsCountAndThenTheAmountInTheServersText) {
    open();
    showGifts({gift("7", "accept", "a", 3), gift("8", "accept", "b")});
    // No gift in this list can be returned, so the button doesn't offer to send.
    EXPECT_TRUE(shows("ACCEPT ALL"));
    EXPECT_TRUE(inRowOf("SOMEONE A", "3"));
    // A count of 1 isn't shown.
    EXPECT_FALSE(inRowOf("SOMEONE B", "1"));
    snapshot("gifts-count");

    // The reply covers gift "a" only, so "b" stays pending. The first "%s" takes the amount, 2500
    // as $2,500; "%n" and the second "%s" must stay plain text.
    game.app().OnAcceptGiftButtonActionSuccess({{{"7", 0, "a", "%n %s chips, %s", "accept", "2500", ""}}, ""});
    game.run(kAnimationSeconds);
    EXPECT_TRUE(shows("%n $2,500 chips, %s")) << game.describe();
    EXPECT_EQ(screen()->getPendingRequestsCount(), 1);
    EXPECT_FALSE(screen()->getIsFriendGifted("7"));
}

TEST_F(ReceiveGifts, AFailedStepLeavesTheGiftToBeTriedAgain) {
    receiveGiftFrom(kBen);
    open();
    game.tapText("ACCEPT & SEND ALL");
    answerRequest("Cancel");
    EXPECT_TRUE(game.waitForText("Gift Not Sent."));
    // Without the social network's consent, nothing goes to the server.
    EXPECT_THAT(requested(kGiftAction, "type"), IsEmpty());
    // The notice has to go before the button can be tapped again.
    game.app().removePopupOneButton();
    game.run(1);

    game.hooks().refuseNext(kGiftAction, "Not now");
    game.tapText("ACCEPT & SEND ALL");
    answerRequest("Send");
    EXPECT_FALSE(game.app().getDialog());
    // The refused gift still counts as waiting, so the row's own button can take it next.
    EXPECT_EQ(badge(), "1");

    game.tapText("ACCEPT & SEND");
    answerRequest("Send");
    EXPECT_EQ(game.app().getMyMoney(), startingChips + kGiftChips);
}

TEST_F(ReceiveGifts, ClosingTheScreenAtAnyStepOfARequestIsHarmless) {
    receiveGiftFrom(kBen);
    receiveGiftFrom(kZoe);

    // While the button still bounces.
    open();
    game.tap(inRowOf("BEN CARTER", "ACCEPT"));
    game.pressBack();
    // Closing during the bounce drops the tap: no box appears within a second.
    EXPECT_FALSE(game.waitForText("Send a request", 1));

    // While the social network asks. The next screen finishes the job.
    open();
    game.tap(inRowOf("BEN CARTER", "ACCEPT"));
    game.waitForText("Send a request");
    screen()->backButton();
    answerRequest("Send");
    // The box was answered with no screen open, so the server hasn't heard of it and both gifts
    // still wait. Opening the screen again sends the request, and the badge drops to 1.
    EXPECT_EQ(badge(), "2");
    open();
    game.run(kAnimationSeconds);
    EXPECT_EQ(badge(), "1");

    // While the server answers.
    game.hooks().delayNext(kGiftAction, 2s);
    game.tapText("ACCEPT & SEND ALL");
    answerRequest("Send");
    screen()->backButton();
    game.run(kAnimationSeconds);
    EXPECT_EQ(badge(), "");
    EXPECT_FALSE(game.app().getDialog());
    EXPECT_EQ(game.app().getMyMoney(), startingChips + 2 * kGiftChips);
}

TEST_F(ReceiveGifts, AReplyThatFindsTheSendTabLeavesItsButtonsAlone) {
    giveGiftTo("fb_100002");
    receiveGiftFrom(kBen);
    receiveGiftFrom(kZoe);
    open();
    // Matches Ben's button alone, as Zoe's reads "ACCEPT & SEND". His gift needs no box, so the
    // tab can change while the reply is under way.
    game.tapText("ACCEPT");
    game.tapText("SEND GIFTS");
    game.run(1 + kAnimationSeconds);
    EXPECT_EQ(badge(), "1");
    EXPECT_TRUE(shows("SELECT ALL"));
    EXPECT_FALSE(game.findTextContaining("ACCEPT"));
}

} // namespace
} // namespace test
