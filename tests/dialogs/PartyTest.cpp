/*
 * Drives the party sheet with taps, typed text and direct callbacks, and judges it by the dialogs
 * on screen, the sounds logged and the game type the app reports. The fixture opens the sheet and
 * empties the sound log, so a test hears just its own taps. Game type and pop-ups are state of the
 * running app, which is why the offline test clears its way before pressing.
 */
#include "Dialogs.h"

#include "social/invite/InviteLayer.h"

using namespace engine;

namespace {

class Party : public Dialogs {
protected:
    // The members below are initialised before this body runs, so the sheet is already open here.
    Party() {
        sheet->joinPartyDialog();
        game.sounds.clear();
    }

    PopUpDialog* sheet = openPopUp();
    const std::vector<std::string> oneTap{"JX_SD_UI_ButtonTap_v3.mp3"};
};

TEST_F(Party, OnlyTheReturnKeySendsACode) {
    game.snapshot("party");
    auto* box = game.find<EditBox>(sheet);
    game.tap(box);
    game.pressKey(Key::Enter);
    EXPECT_EQ(game.find<PopUpDialog>(), sheet) << "an empty code";

    game.tap(box);
    // These are 21 characters; the box keeps the first 20, so the X is lost.
    game.type("12345678901234567890X");
    press("JOIN ");
    EXPECT_EQ(box->getText(), "12345678901234567890");
    EXPECT_EQ(game.find<PopUpDialog>(), sheet) << "the join button";

    game.tap(box);
    game.pressKey(Key::Enter);
    game.step();
    EXPECT_TRUE(shows("Joining party . . ."));
    EXPECT_EQ(game.app().getGameType(), "party");
    EXPECT_EQ(box->getText(), "");
}

TEST_F(Party, OnlineTheSectionsAnswerWithASound) {
    press("SEARCH ");
    // The exchange empties the log, so the next check counts the second tap alone.
    EXPECT_EQ(std::exchange(game.sounds, {}), oneTap);
    EXPECT_EQ(game.find<PopUpDialog>(), sheet);

    press("NEW PARTY");
    EXPECT_EQ(game.sounds, oneTap);
    EXPECT_TRUE(shows("Creating Party"));
    EXPECT_EQ(game.app().getGameType(), "party");
}

TEST_F(Party, OfflineTheSectionsOfferARetry) {
    game.device().setNetworkAvailable(false);
    game.run(0.5);
    game.app().removeDialog(); // The notice of the lost network covers the sheet.
    for (const char* section : {"NEW PARTY", "SEARCH "}) {
        game.app().resetPopUpWhenSwitchingScenes();
        press(section);
        EXPECT_TRUE(shows("Check your internet connection")) << section;
    }
    // A refused tap stays silent, unlike the online one.
    EXPECT_TRUE(game.sounds.empty());
    EXPECT_EQ(game.app().getGameType(), "public");
}

TEST_F(Party, APrivateInvitationNeedsTheSocialLogin) {
    sheet->facebookButtonCallback();
    EXPECT_TRUE(shows("You are not logged in to facebook. Login now."));
    sheet->removeDialog();

    game.loginSocially();
    openPopUp()->facebookButtonCallback();
    game.run(1);
    EXPECT_TRUE(game.find<InviteLayer>());
    EXPECT_EQ(game.app().getGameType(), "private");
}

} // namespace
