#include "Dialogs.h"

#include "model/records/LoginRecords.h"

using namespace engine;

namespace {

constexpr const char* kShareButton = "jx_ui_login_share.png";

using LoginChoice = Dialogs;

TEST_F(LoginChoice, AGuestLogsInWithTheSocialNetwork) {
    UserDefault::getInstance()->setBoolForKey("LOGINCLICKED", true);
    openPopUp(POPUP_LOGIN)->showLoginPopupButtons(nullptr, false, "");
    game.snapshot("login");
    EXPECT_TRUE(shows("+20"));
    EXPECT_FALSE(game.findPicture(kShareButton));
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("LOGINCLICKED", true));

    press("Login With Facebook");
    ASSERT_TRUE(game.waitForText("Asha Verma"));
    press("Asha Verma");
    EXPECT_TRUE(game.runUntil([this] { return game.app().isLoggedInViaFacebook(); }));
}

TEST_F(LoginChoice, TheGoogleButtonEndsTheGuestsSession) {
    openPopUp(POPUP_LOGIN)->showLoginPopupButtons(nullptr, false, "");
    press("Login With Google");
    EXPECT_TRUE(game.runUntil([] { return UserDefault::getInstance()->getStringForKey("LoginKey") == "google"; }, 5));
}

TEST_F(LoginChoice, AConnectedPlayerCanOnlyShare) {
    game.loginSocially();
    const LoginDetailsStruct details{.provider = "google", .reward = "+35"};
    PopUpDialog* popUp = openPopUp(POPUP_LOGIN);
    popUp->showLoginPopupButtons(&details, false, "");
    game.snapshot("login-connected");
    EXPECT_TRUE(shows("+35"));

    press("Connected");
    EXPECT_EQ(game.find<PopUpDialog>(), popUp);
    EXPECT_FALSE(shows("Logging In"));

    game.tapPicture(kShareButton);
    ASSERT_TRUE(game.waitForText("Copied to the clipboard"));
    EXPECT_TRUE(getClipboardText().starts_with("Zirn\n"));
}

TEST_F(LoginChoice, TheSocialButtonCanStandAlone) {
    PopUpDialog* popUp = openPopUp(POPUP_LOGIN);
    popUp->showLoginPopupButtons(nullptr, true, "");
    game.snapshot("login-social-only");
    EXPECT_EQ(game.texts(popUp), (std::vector<std::string>{"LOGIN", "Login With Facebook"}));
    EXPECT_FLOAT_EQ(popUp->getBackground()->getHeight(), 0.45f * visibleSize().height);
    EXPECT_LT(game.centerOf(game.findText("Login With Facebook")->getParent()).distance(visibleSize().center()), 1);
}

TEST_F(LoginChoice, TheCrossIsAddedOnceAndClosesOnlyAnAlert) {
    for (const POPUP_TYPE kind : {POPUP_LOGIN, POPUP_ONE_BUTTON}) {
        PopUpDialog* popUp = openAlert(kind);
        const auto parts = popUp->getBackground()->getChildrenCount();
        popUp->showCancelButton();
        popUp->showCancelButton();
        EXPECT_EQ(popUp->getBackground()->getChildrenCount(), parts + 1);

        game.tapPicture("cross_btn.png");
        EXPECT_EQ(game.find<PopUpDialog>() != nullptr, kind == POPUP_LOGIN);
    }
}

} // namespace
