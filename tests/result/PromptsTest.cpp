/*
 * Opens prompts over a table or the lobby and checks what closes them, what they leave behind and
 * what reaches the server. The tests open a prompt directly through LayerManger or the scene
 * instead of playing up to it, then tap, press the back key and let time run. A prompt counts as
 * closed when find no longer returns it or its Weak handle has become empty. Where the server's
 * answer matters, it is refused or delayed before the tap that asks for it, since those hooks act
 * on the next request.
 */
#include "AtTable.h"

#include "screens/lobby/MainScene.h"
#include "screens/prompts/FacebookPopupLayer.h"
#include "screens/prompts/IAmBackLayer.h"
#include "screens/prompts/LeaveLayer.h"
#include "screens/prompts/MoneyUpdateLayer.h"
#include "screens/shop/InAppLayer.h"
#include "screens/tableinfo/GameInfoLayer.h"
#include "screens/tableinfo/TableInfoLayer.h"
#include "sdk/device/DeviceHelper.h"
#include "table/GameSoundManager.h"
#include "ui/LayerManger.h"

using namespace engine;
using namespace testing;

namespace {

// Serves as the tap outside, so it must stay clear of the box of any prompt tested here.
constexpr Vec2 kCorner{3, 3};

LayerManger& layers() {
    return *LayerManger::getInstance();
}

TEST(TableInfo, ShowsTheStakesSwitchesTheSoundAndSlidesOut) {
    AtTable game(true, 2);
    const auto open = [&](const std::string& pot) {
        layers().showTableInfoLayer(true, pot, "50");
        // Gives the panel time to slide in before it is read or tapped.
        game.run(0.3);
        return Weak(game.find<TableInfoLayer>());
    };
    Weak<TableInfoLayer> panel = open("125000");
    game.snapshot("table-info");
    EXPECT_THAT(game.texts(panel),
                ElementsAre("GAME MODE", "Baazi", "CHIPS PER POINT", "50", "POT BALANCE",
                            ulmek::DeviceHelper::getInstance()->getCurrencyInFormat(125000), "GAME SOUND"));

    // The picture names the current state, so tapping "unmute" silences the game and brings up
    // "mute". The second tap also leaves the sound on for later tests.
    game.tapPicture("vexlo_ingame_slider_unmute.png");
    EXPECT_FALSE(GameSoundManager::getInstance()->isSoundEnable());
    game.tapPicture("vexlo_ingame_slider_mute.png");
    EXPECT_TRUE(GameSoundManager::getInstance()->isSoundEnable());
    // A tap on the panel itself must not count as a tap outside.
    game.tapText("GAME MODE");
    game.run(0.3);
    ASSERT_TRUE(panel);
    game.tap(kCorner);
    game.run(0.3);
    EXPECT_FALSE(panel);

    // Close to the largest signed 64-bit number, to give the layout a very wide pot.
    panel = open("9000000000000000000");
    EXPECT_THAT(game.misplacedTexts(panel), IsEmpty());
    game.tap(game.findPicture("vexlo_ingame_slider_btn.png", panel));
    game.run(0.3);
    EXPECT_FALSE(panel);
}

TEST(LeavePrompt, CancellingForgetsTheLinkThatOpenedItAndTheBackKeyKeepsIt) {
    AtTable game(false, 2);
    const auto keepsLink = [&](bool fromLink, const std::function<void()>& close) {
        // Set afresh on each call, because a cancelled prompt that came from a link erases it.
        game.app().setDeepLinkValue({{"play_private", "ABC"}});
        layers().showLeaveLayer(game.twin().gameId, "Do you really want to leave and join other game?", fromLink);
        game.snapshot("leave");
        close();
        EXPECT_FALSE(game.find<LeaveLayer>());
        return game.app().isDeepLinkExist("play_private");
    };
    EXPECT_FALSE(keepsLink(true, [&] { game.tapText("CANCEL"); }));
    EXPECT_FALSE(keepsLink(true, [&] { game.tap(kCorner); }));
    EXPECT_TRUE(keepsLink(true, [&] { game.pressBack(); }));
    // A prompt that no link opened must leave a pending link alone, even when cancelled.
    EXPECT_TRUE(keepsLink(false, [&] { game.tapText("CANCEL"); }));
    EXPECT_THAT(game.hooks().received("zirn:iq:leave"), IsEmpty());
}

TEST(LeavePrompt, ARefusedLeaveGivesTheTableBack) {
    AtTable game(false, 2);
    game.hooks().refuseNext("zirn:iq:leave", "Not now");
    // The delay keeps the waiting text on screen long enough to be seen; the two seconds run below
    // outlast it.
    game.hooks().delayNext("zirn:iq:leave", std::chrono::seconds(1));
    layers().showLeaveLayer(game.twin().gameId, "Leave?", false);
    game.tapText("OK");
    EXPECT_TRUE(game.findText("Processing.."));
    game.run(2);
    EXPECT_EQ(game.hooks().received("zirn:iq:leave").size(), 1u);
    EXPECT_FALSE(game.findText("Processing..") || game.find<LeaveLayer>());
    EXPECT_TRUE(game.app().getGamePlayLayer());
}

TEST(InactivityPrompt, CannotBeDismissedAndAsksOnce) {
    AtTable game(false, 2);
    layers().showIamBackLayer();
    game.snapshot("i-am-back");
    game.tap(kCorner);
    ASSERT_TRUE(game.find<IAmBackLayer>());

    game.hooks().delayNext("zirn:iq:active", std::chrono::seconds(1));
    game.tapText("I am Back");
    EXPECT_TRUE(game.findText("Processing.."));
    // Uncovers the button while the first request is still unanswered. The second tap must not
    // send another, which the count of one proves.
    game.app().removeDialog();
    game.tapText("I am Back");
    game.run(2);
    EXPECT_EQ(game.hooks().received("zirn:iq:active").size(), 1u);
    EXPECT_FALSE(game.find<IAmBackLayer>());
}

TEST(ChipsMessage, GrowsWithItsTextAndOffersTheShopAfterALoss) {
    test::Game game;
    std::string message = "You are out of chips.";
    // The doublings add up across the passes: each turns n characters into 2n + 1, so the 21 of
    // the first pass become 175 and then 1407.
    for (const int doublings : {0, 3, 3}) {
        for (int i = 0; i < doublings; ++i)
            message += ' ' + message;
        layers().showMoneyUpdateLayer(message, false);
        game.snapshot("chips-" + std::to_string(message.size()));
        const Label* text = game.findText(message);
        // With y pointing up, maxY is the top of the text, which must not rise above the box that
        // holds it.
        EXPECT_LE(text->getBoundingBox().maxY(), text->getParent()->getHeight());
        EXPECT_THAT(AtTable::misplacedTexts(game.find<MoneyUpdateLayer>()), IsEmpty());
    }
    game.tapText("Buy Chips");
    // One tap clears the prompt although it was shown three times, so the openings do not pile up.
    EXPECT_FALSE(game.find<MoneyUpdateLayer>());
    EXPECT_TRUE(game.find<InAppLayer>());
}

TEST(LoginPrompt, StaysUntilTheSocialLoginHasSucceeded) {
    test::Game game;
    layers().showGiftLayer();
    game.snapshot("login");
    game.tap(game.findPicture("Vexlo_Fb_login_Button.png", game.find<FacebookPopupLayer>()));
    ASSERT_TRUE(game.waitForText("Asha Verma"));
    // Starting the login is not enough: the prompt remains while an account is being chosen.
    EXPECT_TRUE(game.find<FacebookPopupLayer>());
    game.tapText("Asha Verma");
    EXPECT_TRUE(game.runUntil([&] { return game.app().isLoggedInViaFacebook() && !game.find<FacebookPopupLayer>(); }));
}

TEST(SmallPrompts, CloseOnTheBackKeyAndOnATapOutsideOnly) {
    test::Game game;
    const std::function<void()> openers[] = {
        [] { layers().showMoneyUpdateLayer("You have received 500 chips!", true); },
        [] { layers().showLeaderBoardLayer(); },
        [] { scenes().getScreen()->addChild(GameInfoLayer::createGameInfoLayer()); },
    };
    for (const auto& open : openers) {
        open();
        // The index is taken from the element's address, so the loop variable has to stay a
        // reference.
        game.snapshot("prompt-" + std::to_string(&open - openers));
        // The centre lies inside the prompt, so this tap must change nothing; only the corner
        // closes it.
        game.tap(visibleSize().center());
        ASSERT_TRUE(game.find<ModalLayer>());
        game.tap(kCorner);
        EXPECT_FALSE(game.find<ModalLayer>());
        open();
        game.pressBack();
        EXPECT_FALSE(game.find<ModalLayer>());
    }
}

} // namespace
