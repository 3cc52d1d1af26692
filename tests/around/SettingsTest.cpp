#include "LobbyTest.h"

#include "engine/host/Services.h"
#include "model/records/ServiceRecords.h"
#include "screens/settings/SettingsLayer.h"
#include "screens/web/WebViewLayer.h"
#include "table/GameSoundManager.h"
#include "talk/CMainApp.h"
#include "xmpp/Encoding.h"

using namespace engine;
using namespace testing;

namespace {

class SettingsPanel : public test::LobbyTest {
protected:
    SettingsPanel() { openSettings(); }

    int rowCount() { return find<TableView>()->getRowCount(); }
    void scrollDown() {
        wheel(centerOf(find<TableView>()), -10);
        settle();
    }
    static bool isOn(std::string_view row) {
        return findPicture("vexlo_setting_switch_on.png", findText(row)->getParent()) != nullptr;
    }
};

TEST_F(SettingsPanel, SoundAndVibrationTakeEffectAndSurviveARestart) {
    EXPECT_EQ(rowCount(), 9);
    choose("SOUND SETTINGS");
    EXPECT_EQ(rowCount(), 10);
    EXPECT_TRUE(isOn("MUSIC"));
    sounds.clear();
    choose("VIBRATION");
    choose("MUSIC");
    EXPECT_FALSE(isOn("MUSIC"));
    EXPECT_THAT(sounds, ElementsAre("JX_SD_Switch_Tap_v3.mp3"));
    snapshot("settings");

    restart();
    waitForLobby();
    sounds.clear();
    openSettings();
    EXPECT_THAT(sounds, IsEmpty()); // The lobby's click.
    EXPECT_FALSE(GameSoundManager::getInstance()->isVibrationEnable());
    EXPECT_FALSE(isOn("VIBRATION"));
    choose("VIBRATION");
    EXPECT_TRUE(GameSoundManager::getInstance()->isVibrationEnable());
}

TEST_F(SettingsPanel, ThePushSwitchTellsTheServer) {
    for (const bool on : {false, true}) {
        hooks().clearTraffic();
        choose("PUSH NOTIFICATION");
        EXPECT_EQ(isOn("PUSH NOTIFICATION"), on);
        EXPECT_EQ(hooks().received("jabber:iq:devicetoken").size(), 1u) << on;
    }
}

TEST_F(SettingsPanel, HiddenTwiceItLetsGoOfTheLobbyAndComesBackFolded) {
    choose("SOUND SETTINGS");
    SettingsLayer* panel = find<SettingsLayer>();
    panel->animateToShow(false);
    panel->animateToShow(false);
    settle();
    EXPECT_FALSE(find<SettingsLayer>());

    openSettings();
    EXPECT_EQ(rowCount(), 9);
    tapOutside();
    EXPECT_FALSE(find<SettingsLayer>());
    openSettings();
    goBack();
    EXPECT_FALSE(find<SettingsLayer>());
    EXPECT_FALSE(mainLoop().isQuitting());
}

TEST_F(SettingsPanel, TheAccountRowLogsInAndOut) {
    scrollDown();
    snapshot("settings-end");
    choose("LOGIN WITH FACEBOOK");
    choose("Asha Verma");
    ASSERT_TRUE(runUntil([this] { return app().isLoggedInViaFacebook(); }));
    waitForLobby();
    EXPECT_THAT(app().getSupportEmailMessageBody(),
                AllOf(HasSubstr("Login Type: FACEBOOK\n"), Not(HasSubstr("FB id"))));

    openSettings();
    scrollDown();
    choose("LOGOUT");
    EXPECT_TRUE(runUntil([this] { return app().isLoggedInViaGuest(); })) << describe();
}

TEST_F(SettingsPanel, AGuestsExtraRowOpensTheNameForm) {
    find<SettingsLayer>()->updateIfGuestLogin();
    find<SettingsLayer>()->updateIfGuestLogin();
    EXPECT_EQ(rowCount(), 10);
    scrollDown();
    choose("CHANGE USER NAME");
    EXPECT_TRUE(shows("SET YOUR NAME"));
}

TEST_F(SettingsPanel, TheHelpPagesOpenOverThePanelAndClose) {
    for (const auto& [row, heading] : {std::pair{"HOW TO PLAY", "How to play"},
                                       {"FAQ", "Questions"},
                                       {"LEGAL/PRIVACY", "Privacy"},
                                       {"TERMS & CONDITIONS", "Terms and conditions"}}) {
        choose(row);
        ASSERT_TRUE(waitForPage(heading)) << row;
        EXPECT_TRUE(findText(row, find<WebViewLayer>()));
        snapshot(std::string("web-") + heading);
        run(2.1);
        EXPECT_FALSE(findPicture("loadingicon.png"));
        goBack();
        EXPECT_FALSE(find<WebViewLayer>());
        EXPECT_TRUE(find<SettingsLayer>());
    }
    choose("FAQ");
    tapPicture("cross_btn.png");
    EXPECT_FALSE(find<WebViewLayer>());
}

TEST_F(SettingsPanel, TheSupportPageWritesAMailThatKeepsTheGuestsPasswordOut) {
    choose("HELP & SUPPORT");
    ASSERT_TRUE(waitForPage("Write to us"));
    snapshot("web-support");
    choose("Write to us");
    EXPECT_FALSE(find<WebViewLayer>());
    ASSERT_THAT(openedUrls, ElementsAre(StartsWith("mailto:support")));

    const std::string deviceId = g_mainApp->GetDeviceId();
    const std::string mail = talk_base::UrlDecodeString(openedUrls[0]);
    EXPECT_THAT(mail, AllOf(HasSubstr("subject=Ulmek Zirn : Support&"), HasSubstr("DO NOT DELETE"), HasSubstr(me()),
                            HasSubstr("Login Type: GUEST"), HasSubstr(deviceId.substr(deviceId.size() - 4)),
                            Not(HasSubstr(deviceId))));
}

TEST_F(SettingsPanel, WithoutASupportLinkTheRowWritesTheMailItself) {
    app().onGameStuffSuccess({});
    choose("HELP & SUPPORT");
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_THAT(talk_base::UrlDecodeString(openedUrls[0]), HasSubstr("Ulmek Zirn : Support"));
    EXPECT_FALSE(find<SettingsLayer>());
}

TEST_F(SettingsPanel, WithoutAMailProgramAToastSaysWhereToWriteAndTheAddressIsCopied) {
    setUrlOpener(systemUrlOpener("no-such-mail-program"));
    const auto writeFromThePage = [this] {
        choose("HELP & SUPPORT");
        ASSERT_TRUE(waitForPage("Write to us"));
        choose("Write to us");
    };
    // Without a support link the row writes the mail itself, with its own subject. The panel is still open.
    const auto writeFromTheRow = [this] {
        app().onGameStuffSuccess({});
        choose("HELP & SUPPORT");
    };
    // The page's link carries the row's subject, so both name it.
    const std::function<void()> ways[] = {writeFromThePage, writeFromTheRow};
    for (const auto& write : ways) {
        setClipboardText("");
        testing::internal::CaptureStderr();
        write();
        EXPECT_TRUE(waitForText("No mail program opened")) << describe();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("No mail program opened the mail to support@vexlo.test"));
        EXPECT_TRUE(
            findTextContaining(R"(Write to support@vexlo.test with the subject "Ulmek Zirn : Support". The address)"))
            << describe();
        EXPECT_EQ(getClipboardText(), "support@vexlo.test");
        snapshot("mail-toast");
        run(15);
        EXPECT_FALSE(findTextContaining("No mail program")) << "the toast stays";
    }
}

} // namespace
