/*
 * Checks the offer of a tutorial that comes up when a player who has not done it taps a game in
 * the lobby. The cases walk through the pages of TutorialChatLayer by their captions and follow
 * each way out: skipping, going back, taking the tutorial and finishing it. Two results are told
 * apart, the local mark read by AppCore::isTutorialCompeted() and the message to the server
 * counted by completionsSent(). The layout case checks the pages at several screen sizes.
 */
#include "Shapes.h"
#include "protocol/Namespaces.h"
#include "screens/lobby/MainScene.h"
#include "tutorial/TutorialChatLayer.h"
#include "ui/LayerManger.h"

using namespace engine;
using namespace testing;

namespace {

class TutorialOffer : public Test {
protected:
    std::size_t completionsSent() { return game.hooks().received(std::string(wire::ns::kTutorial)).size(); }

    // With the tutorial not done, tapping a game brings up the offer instead of starting it.
    test::Game game{{.tutorialDone = false}};
};

using TutorialOfferLayout = test::AtEveryShape;

} // namespace

TEST_F(TutorialOffer, SkippingItStartsTheGameThatWasTapped) {
    game.hooks().refuseNext("zirn:iq:play", "No table");
    game.tapText("BAAZI"); // The frontmost is the one for four.
    // The settings button lies under the box. The one sound is from the tap on BAAZI, so this tap
    // did not reach it, and no game has been asked for yet.
    game.tapPicture("vexlo_mainscreen_settingbtn.png");
    EXPECT_THAT(game.sounds, SizeIs(1)) << "nothing under the box reacts";
    EXPECT_THAT(game.hooks().received("zirn:iq:play"), IsEmpty());

    game.tapText("YES");
    game.tapText("No, Start game");
    game.run(0.2);
    // The game tapped before the offer is remembered and asked for now, with its four players and
    // its type.
    EXPECT_THAT(game.hooks().received("zirn:iq:play"),
                ElementsAre(Field(&server::Traffic::xml, HasSubstr("<num_players>4</num_players><type>baazi<"))));
    EXPECT_FALSE(game.find<TutorialChatLayer>());
    // Skipping sets the local mark, but unlike finishing it sends the server no completion.
    EXPECT_TRUE(AppCore::isTutorialCompeted());
    EXPECT_EQ(completionsSent(), 0u);
}

TEST_F(TutorialOffer, TheBackKeyPutsItOff) {
    game.tapText("BAAZI");
    game.pressBack();
    EXPECT_FALSE(game.find<TutorialChatLayer>());
    EXPECT_FALSE(mainLoop().isQuitting());
    // Going back leaves the tutorial unmarked, unlike skipping it.
    EXPECT_FALSE(AppCore::isTutorialCompeted());
}

TEST_F(TutorialOffer, TakingItLeadsThroughTheOverlayToTheTutorial) {
    game.tapText("Play With Friends");
    game.tapText("NO");
    game.tapText("Play Tutorial");
    EXPECT_FALSE(game.find<TutorialChatLayer>());

    // The same tap opened the offer a moment ago. Now the overlay takes it, so the offer must not
    // come up again.
    game.tapText("Play With Friends");
    EXPECT_FALSE(game.find<TutorialChatLayer>()) << "the overlay lets nothing through";
    ASSERT_TRUE(game.findText("Select Mode"));
    game.tapText("NORMAL");
    game.run(0.1);
    EXPECT_TRUE(game.app().getTutorialLayer());
}

TEST_F(TutorialOffer, OnlyGoingOnToRealPlayersCompletesTheTutorial) {
    // Passing true opens the closing page directly, without playing the tutorial.
    LayerManger::getInstance()->showTutorialChatLayer(true);
    EXPECT_FALSE(game.findText("Welcome To Zirn"));
    // The line break and the spaces are part of the caption, so they must match the button
    // exactly.
    game.tapText("Play Tutorial\n   Again");
    EXPECT_TRUE(game.waitForText("Select Mode", 0.1));
    EXPECT_FALSE(AppCore::isTutorialCompeted());

    LayerManger::getInstance()->showTutorialChatLayer(true);
    game.tapText("Play with Real\n   Players");
    game.run(0.2);
    EXPECT_TRUE(scenes().getScreen<MainScene>());
    EXPECT_FALSE(game.findText("Select Mode"));
    EXPECT_TRUE(AppCore::isTutorialCompeted());
    // Exactly one, so playing again sent nothing and only going on to real players did.
    EXPECT_EQ(completionsSent(), 1u);
}

TEST_P(TutorialOfferLayout, EveryPageFitsItsBox) {
    for (const std::string page : {"start", "YES", "NO", "done"}) {
        LayerManger::getInstance()->showTutorialChatLayer(page == "done");
        // "YES" and "NO" are captions that lead to a further page. "start" and "done" match no
        // caption, so there the page that was opened stays and is measured itself.
        if (game.findText(page))
            game.tapText(page);
        snapshot("offer-" + page);

        const Node* box = game.findPicture("vexlo_tutorial_chatbox.png");
        EXPECT_TRUE(test::liesWithin(box, scenes().getScreen()));
        // Each child must lie inside the box and clear of its siblings. The comparison with itself
        // is left out, as it would count as an overlap.
        for (const Node* item : box->getChildren()) {
            EXPECT_TRUE(test::liesWithin(item, box)) << page;
            for (const Node* other : box->getChildren())
                EXPECT_TRUE(item == other || !test::overlap(item, other)) << page;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialOfferLayout, test::screenShapes());
