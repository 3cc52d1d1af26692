/*
 * Plays the lobby as a user would, against a game with a scripted server. Most tests tap a picture
 * or a text, let time run, and then look at the screen, the stored defaults or the requests that
 * the server received. `reenter` replaces the lobby with a new one, which shows what is remembered
 * and clears away open screens. The layout test repeats its checks for a range of screen shapes.
 */
#include "Shapes.h"
#include "app/DefaultsKeys.h"
#include "model/records/GiftRecords.h"
#include "model/records/ServiceRecords.h"
#include "model/records/SnapshotRecords.h"
#include "screens/lobby/MainScene.h"
#include "screens/private/JoinNewTableLayer.h"
#include "screens/profile/UserProfileLayer.h"
#include "screens/prompts/FacebookPopupLayer.h"
#include "screens/rating/RateUsLayer.h"
#include "screens/settings/SettingsLayer.h"
#include "screens/shop/BonusIAPLayer.h"
#include "screens/shop/InAppLayer.h"
#include "ui/LoadingDialog.h"
#include "ui/popup/PopUpDialog.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kJoin = "zirn:iq:play";

class Lobby : public Test {
protected:
    // Looked up on each call, because `reenter` replaces the scene and a kept pointer would go
    // stale.
    static MainScene* lobby() { return scenes().getScreen<MainScene>(); }

    void reenter() {
        game.app().showMainScene(false, false);
        // Gives the new scene time to be shown before anything is looked up in it.
        game.run(0.1);
    }

    /// In reading order.
    Node* tile(int index) {
        std::vector<Node*> tiles;
        for (Label* label : game.findAll<Label>())
            if (label->getString() == "PLAYER")
                tiles.push_back(label->getParent());
        // `at` throws for a tile that doesn't exist, so a missing one fails the test instead of
        // reading past the end.
        return tiles.at(index);
    }

    /// Taps the tile, has the server refuse, and returns what was asked.
    std::string joinRequestOf(int index) {
        // Forgets earlier joins, so that exactly one request is expected below.
        game.hooks().clearTraffic();
        // A refusal keeps the player in the lobby, so the next tile can be tried right away.
        game.hooks().refuseNext(kJoin, "No table");
        game.tap(tile(index));
        game.run(0.2);
        // Clears the popup that the refusal brings up, which would otherwise be in the way of the
        // next tap.
        game.app().resetPopUpWhenSwitchingScenes();
        const auto requests = game.hooks().received(kJoin);
        // The substitute text contains none of the expected parts, so a missing or doubled request
        // fails the caller's match.
        return requests.size() == 1 ? requests[0].xml : "not one request";
    }

    // GoogleTest builds a new fixture for each test, so each one starts with a game of its own.
    test::Game game;
};

using LobbyLayout = test::AtEveryShape;

} // namespace

TEST_P(LobbyLayout, NoButtonCoversAnotherOrLeavesTheScreen) {
    // Takes the centre of each button and asks whether any other button contains it. Both orders
    // of a pair are tried, since a large button can cover a small one's centre and not the
    // reverse. Edges may overlap.
    const auto check = [&] {
        const auto buttons = game.findAll<Button>();
        for (Button* button : buttons) {
            EXPECT_TRUE(test::liesWithin(button, scenes().getScreen())) << button->getPictureName();
            for (Button* other : buttons)
                EXPECT_TRUE(other == button || !other->containsWorldPoint(game.centerOf(button)))
                    << button->getPictureName() << " under " << other->getPictureName();
        }
    };
    check();
    snapshot("lobby");
    game.tapPicture("vexlo_mainscreen_tutorial.png");
    EXPECT_TRUE(test::liesWithin(game.find<Button>(), scenes().getScreen()));
    snapshot("lobby-tutorial");

    // A fresh lobby also gets rid of the tutorial. The social login changes which buttons there
    // are, so the layout is checked again.
    game.app().showMainScene(false, false);
    game.loginSocially();
    game.tapText("FIX HOUSE (2)");
    game.run(3);
    check();
    snapshot("lobby-social");
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyLayout, test::screenShapes());

TEST_F(Lobby, EachTileAsksForItsOwnTable) {
    const char* const expected[] = {
        "<num_players>2</num_players><type>normal</type>", "<num_players>2</num_players><type>baazi</type>",
        "<num_players>4</num_players><type>normal</type>", "<num_players>4</num_players><type>baazi</type>"};
    // No house mode has been chosen, so a join mustn't mention one.
    for (int index = 0; index < 4; ++index)
        EXPECT_THAT(joinRequestOf(index), AllOf(HasSubstr(expected[index]), Not(HasSubstr("twohouse"))));
}

TEST_F(Lobby, NoTileWorksWhileAJoinIsUnderWay) {
    game.hooks().refuseNext(kJoin, "No table");
    // The join gets no answer and so stays under way for the rest of the test.
    game.hooks().dropNext(kJoin);
    game.tap(tile(0));
    EXPECT_TRUE(game.findText("Starting....."));

    // With the dialog gone the tiles can be touched again, so it must be the lobby itself that
    // turns the taps down.
    game.app().removeDialog();
    game.tap(tile(1));
    game.tapText("Play With Friends");
    game.run(0.2);
    EXPECT_THAT(game.hooks().received(kJoin), SizeIs(1));
    EXPECT_FALSE(game.find<LoadingDialog>());
    EXPECT_FALSE(game.find<JoinNewTableLayer>());
}

TEST_F(Lobby, ATileWithoutNetworkSendsNothing) {
    game.device().setNetworkAvailable(false);
    game.run(1);
    // Takes away the dialog that the lost connection may have raised, so that the message below
    // comes from the call that follows.
    game.app().removeDialog();
    lobby()->playNowButtonPressed(nullptr, false, 2, PUBLIC_TABLE);
    EXPECT_TRUE(game.findText("Network Not Available"));

    game.device().setNetworkAvailable(true);
    game.waitForLobby();
    // The attempt made without network wasn't kept for later. The next line shows that it didn't
    // block further joins either.
    EXPECT_THAT(game.hooks().received(kJoin), IsEmpty());
    EXPECT_THAT(joinRequestOf(0), HasSubstr("num_players"));
}

TEST_F(Lobby, TheHouseModeIsRememberedAndSentWithAJoin) {
    auto* defaults = UserDefault::getInstance();
    game.tapText("MULTIPLE HOUSE");
    // Tapping the mode that is already active stores nothing.
    EXPECT_FALSE(defaults->hasKey(keys::kHouseSelection));

    game.tapText("FIX HOUSE (2)");
    EXPECT_EQ(defaults->getStringForKey("HOUSE_SELECTION"), "twoHouse");
    // Only a new lobby shows that the choice is read back from the defaults and not just held in
    // the old scene.
    reenter();
    EXPECT_THAT(joinRequestOf(0), HasSubstr("<twohouse/>"));

    game.tapText("MULTIPLE HOUSE");
    EXPECT_EQ(defaults->getStringForKey("HOUSE_SELECTION"), "multipleHouse");
    EXPECT_FALSE(lobby()->getHouseSelection());

    // The stored word is `twoHouse`. Other capitals don't match, and the lobby falls back to
    // multiple houses.
    defaults->setStringForKey(keys::kHouseSelection, "TWOHOUSE");
    reenter();
    EXPECT_FALSE(lobby()->getHouseSelection());
}

TEST_F(Lobby, TheInfoButtonExplainsTheChosenModeIfTheServerDoes) {
    game.tapPicture("Infoicon.png");
    EXPECT_TRUE(game.findText(game.app().getMessageforMultipleHouse()));
    game.snapshot("house-info");
    game.tapText("OK");

    game.tapText("FIX HOUSE (2)");
    game.tapPicture("Infoicon.png");
    EXPECT_TRUE(game.findText(game.app().getMessageforTwoHouse()));
    game.tapText("OK");

    // An empty answer from the server takes the explanations away, and without a text the button
    // opens no popup.
    game.app().onGameStuffSuccess({});
    game.tapPicture("Infoicon.png");
    EXPECT_FALSE(game.find<PopUpDialog>());
}

TEST_F(Lobby, EachButtonOpensItsScreen) {
    using test::Stage;
    // The lambdas capture nothing, so they convert to plain function pointers. The `!!` makes them
    // return `bool`, which that conversion requires, instead of a pointer to a layer.
    const std::pair<const char*, bool (*)()> buttons[] = {
        {"vexlo_mainscreen_private.png", [] { return !!Stage::find<JoinNewTableLayer>(); }},
        {"vexlo_mainscreen_rateus.png", [] { return !!Stage::find<RateUsLayer>(); }},
        {"vexlo_mainscreen_buy.png", [] { return Stage::find<InAppLayer>() || Stage::find<BonusIAPLayer>(); }},
        {"vexlo_mainscreen_leaderboard.png", [] { return !!Stage::find<FacebookPopupLayer>(); }},
        {"gifts.png", [] { return !!Stage::find<FacebookPopupLayer>(); }},
        {"vexlo_mainscreen_settingbtn.png", [] { return !!Stage::find<SettingsLayer>(); }},
        {"vexlo_mainplayer_timer.png", [] { return !!Stage::find<UserProfileLayer>(); }},
        {"zirn_freechips1.png", [] { return !!Stage::findText("Skip"); }},
    };
    for (const auto& [picture, isOpen] : buttons) {
        reenter();
        // Makes sure that the screen isn't left over from an earlier row, where two buttons share
        // the same one.
        ASSERT_FALSE(isOpen()) << picture;
        game.tapPicture(picture);
        EXPECT_TRUE(game.runUntil(isOpen, 2)) << picture;
    }
}

TEST_F(Lobby, TheBackKeyQuits) {
    game.pressKey(Key::Enter);
    EXPECT_FALSE(mainLoop().isQuitting());
    game.pressBack();
    EXPECT_TRUE(mainLoop().isQuitting());
}

TEST_F(Lobby, TheFooterFollowsChipsAndShortensALongName) {
    // Five thousand million doesn't fit in 32 bits, so the amount must stay wide all the way to
    // the label.
    game.hooks().setChips(game.me(), 5'000'000'000);
    EXPECT_TRUE(game.waitForText("5,000,000,000"));

    // 22 characters are the longest name shown in full, and `W` is a wide letter, which makes this
    // the hard case for the space available.
    lobby()->updateName(std::string(22, 'W'));
    Label* name = game.findText(std::string(22, 'W'));
    ASSERT_TRUE(name);
    EXPECT_FALSE(test::overlap(name, game.findPicture("zirn_line.png")));
    lobby()->updateName(std::string(23, 'n'));
    // At 23 characters the name is cut to 20 and two dots, which is 22 again. The same label is
    // reused, so `name` is still valid.
    EXPECT_EQ(name->getString(), std::string(20, 'n') + "..");
}

TEST_F(Lobby, ANameGivenBeforeTheFooterExistsWaitsForIt) {
    MainScene::createScene(false, false)->getScreen<MainScene>()->updateMoney(); // Of a lobby that is never shown.
    reenter();

    Scene* scene = MainScene::createScene(false, false);
    // The footer is built when the scene is shown, so the name has to be kept until then, and the
    // refresh that follows mustn't replace it.
    scene->getScreen<MainScene>()->updateName("Early");
    scene->getScreen<MainScene>()->refreshUserProfile();
    game.show(scene);
    EXPECT_TRUE(game.findText("Early"));
}

TEST_F(Lobby, TheGiftBadgeSumsTheGifts) {
    // The counts are added up: 2 + 3 shows 5, and 99 is the last number written out, so 99 + 1
    // shows "99+". A sum of 0 shows no text at all.
    const std::pair<std::vector<int>, std::vector<std::string>> cases[] = {
        {{2, 3}, {"5"}}, {{99}, {"99"}}, {{99, 1}, {"99+"}}, {{0, 0}, {}}};
    for (const auto& [counts, shown] : cases) {
        ReceivedGiftsList list;
        for (const int count : counts)
            list.gifts.emplace_back().count = count;
        game.app().OnGetReceiveGiftsSuccess(list);
        EXPECT_EQ(game.texts(game.findPicture("gifts.png")), shown);
    }
    game.app().onGameStuffSuccess({});
    EXPECT_FALSE(game.findPicture("gifts.png")) << "the server has switched gifts off";
}

TEST_F(Lobby, FreeChipsTakeTheCornerOfAHiddenLoginButton) {
    Node* freeChips = game.findPicture("zirn_freechips1.png");
    // Copied rather than referred to, as the node moves below and has to come back to this spot.
    const Vec2 besideLogin = freeChips->getPosition();
    EXPECT_FALSE(test::overlap(freeChips, game.findPicture("vexlo_fblogin.png")));

    lobby()->showFacebookButtonVisible(false);
    EXPECT_FALSE(game.findPicture("vexlo_fblogin.png"));
    // The middle sits three quarters of its own width from the right edge. A picture 80 wide on a
    // screen of 640 would go to 640 - 60 = 580.
    EXPECT_FLOAT_EQ(freeChips->getPositionX(), visibleSize().width - 0.75f * freeChips->getWidth());
    lobby()->showFacebookButtonVisible(true);
    EXPECT_EQ(freeChips->getPosition(), besideLogin);
}

TEST_F(Lobby, TheExperienceBarFollowsThePlayersRecord) {
    // Starts with a pair that has a zero in it, which must give an empty bar and no division by
    // zero.
    lobby()->add(lobby()->createProgressbar(5, 0, {240, 40}), {.at = {320, 300}});
    game.run(0.6);
    EXPECT_EQ(game.find<ProgressTimer>()->getPercentage(), 0);

    game.app().getMyPlayerInfo()->progressxp = "2000";
    game.app().getMyPlayerInfo()->targetxp = "3000";
    // The bar takes up changes to the record only through this call, and then needs the time below
    // to get there.
    lobby()->updateMoney();
    game.run(0.6);
    // 2000 of 3000 is 66.67 percent, of which the whole part is kept.
    EXPECT_EQ(game.find<ProgressTimer>()->getPercentage(), 66);
    EXPECT_THAT(game.texts(), IsSupersetOf({"2,000/", "3,000"}));
}

TEST_F(Lobby, TheGiftsStarsComeAndGo) {
    lobby()->createGiftAnimation();
    // The stars alternate, so looking every 3 seconds finds them shown, gone and shown again.
    for (const bool shown : {true, false, true}) {
        game.run(3);
        EXPECT_EQ(game.findPicture("star.png") != nullptr, shown);
    }
}

TEST_F(Lobby, TheColumnLayoutHasWorkingTiles) {
    const float bottom = lobby()->createButtonScrollView(800);
    EXPECT_LT(bottom, game.findPicture("vexlo_mainscreen_private.png")->getWorldBox().minY());
    // The column brings further tiles besides the lobby's four, so index 7 is the eighth in
    // reading order. It must ask for the same kind of table as index 3.
    EXPECT_THAT(joinRequestOf(7), HasSubstr("<num_players>4</num_players><type>baazi</type>"));
}
