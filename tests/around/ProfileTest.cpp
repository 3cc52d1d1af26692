/*
 * Edits the guest's name and avatar through the profile card and the name form, and compares the
 * outcome on the server, in the app and on the screen. Other tests open cards directly to check
 * another player's details and the experience bar. The last fixture opens the form before any
 * login has succeeded, when there is no identity to fill it with.
 */
#include "LobbyTest.h"

#include "app/DefaultsKeys.h"
#include "screens/profile/UserProfileLayer.h"
#include "ui/LayerManger.h"
#include "ui/popup/PopUpDialog.h"

using namespace engine;
using namespace testing;

namespace {

class Profile : public test::LobbyTest {
protected:
    void openProfile() {
        tapPicture("vexlo_mainplayer_timer.png");
        settle();
    }
    void openNameForm() {
        openProfile();
        choose("EDIT");
    }
    // The arrows have no text, so they are found by node name. The form must be open, as the
    // result of the search is used unchecked.
    void pressArrow(const std::string& name) {
        const auto items = findAll<MenuItem>();
        tap(*std::ranges::find(items, name, &Node::getName));
    }
    // The content of the bundled picture, which the server must hold unchanged as the player's
    // photo.
    static std::string avatar(int number) {
        return FileUtils::getInstance()->getStringFromFile("avtar_" + std::to_string(number) + ".png");
    }
    void expectIdentity(const std::string& name, int avatarNumber) {
        EXPECT_EQ(hooks().nickname(me()), name);
        // Compared as a plain condition, so that a failure does not print the picture's bytes.
        EXPECT_TRUE(hooks().photo(me()) == avatar(avatarNumber));
        EXPECT_EQ(app().getMyNickName(), name);
        EXPECT_TRUE(shows(name)) << describe();
    }
};

TEST_F(Profile, ANewNameAndAvatarReachTheServerAndSurviveARestart) {
    openProfile();
    snapshot("profile");
    choose("EDIT");
    EXPECT_FALSE(find<UserProfileLayer>());
    snapshot("guest-name");
    // The nine avatars form a ring and the guest starts on the first, so both ends are crossed
    // before the presses stop at 7.
    for (const char* arrow : {"previous", "next", "previous", "previous", "previous"}) // 9, 1, 9, 8, 7
        pressArrow(arrow);
    // A letter beyond ASCII and the characters that XML reserves must survive the way to the
    // server and back.
    typeInBox("Zoë <&>");
    snapshot("guest-name-typed");
    choose("LET'S PLAY ");
    EXPECT_FALSE(find<PopUpDialog>());
    expectIdentity("Zoë <&>", 7);
    snapshot("guest-renamed");

    restart();
    waitForLobby();
    expectIdentity("Zoë <&>", 7);

    // Without an arrow press, the avatar stays.
    openNameForm();
    typeInBox("Ravi");
    choose("LET'S PLAY ");
    expectIdentity("Ravi", 7);
    openProfile();
    EXPECT_TRUE(findText("Ravi", find<UserProfileLayer>()));
}

TEST_F(Profile, OnlyTheButtonSavesAndOnlyARealName) {
    const std::string before = hooks().nickname(me());
    openNameForm();
    typeInBox("   ");
    choose("LET'S PLAY ");
    EXPECT_TRUE(shows("Enter a valid user name"));
    run(2);
    // The box keeps 25 of these 30 characters.
    typeInBox(std::string(30, 'x'));
    EXPECT_EQ(find<EditBox>()->getText().size(), 25u);
    EXPECT_TRUE(stored().getBoolForKey(keys::kSetNameClicked));
    // Enter clears the flag but neither saves nor closes: the form's title is still there.
    pressKey(Key::Enter);
    EXPECT_FALSE(stored().getBoolForKey(keys::kSetNameClicked));
    EXPECT_TRUE(shows("SET YOUR NAME"));
    tapOutside();
    EXPECT_FALSE(find<PopUpDialog>());

    openNameForm();
    // An avatar picked before leaving by the back key must not cause a save.
    pressArrow("next");
    goBack();
    EXPECT_FALSE(find<PopUpDialog>());
    EXPECT_EQ(hooks().nickname(me()), before);
}

TEST_F(Profile, AnotherPlayersCardCutsALongNameAndClosesOnAnyTap) {
    PlayerInfo player;
    player.player = "someone@elsewhere.test";
    player.name = std::string(60, 'W');
    // More than 32 bits can hold.
    player.money = 5'000'000'000;
    // Without a player no card may open, so the count below comes from the second call alone.
    LayerManger::getInstance()->showUserProfileLayer(nullptr, false);
    LayerManger::getInstance()->showUserProfileLayer(&player, false);
    settle();
    EXPECT_EQ(findAll<UserProfileLayer>().size(), 1u);
    EXPECT_FALSE(shows("EDIT"));
    const Label* name = findTextContaining("W...");
    ASSERT_TRUE(name);
    EXPECT_LE(name->getWidth(), name->getParent()->getWidth());
    // The tap lands on the card itself, and even that closes it.
    tap(name);
    EXPECT_FALSE(find<UserProfileLayer>());
}

TEST_F(Profile, TheLevelBarRunsToMyOwnExperience) {
    openProfile();
    auto* card = find<UserProfileLayer>();
    // 300 of 900 is 33.3 percent, shown as 33. A target of 0 must give an empty bar instead of a
    // division by zero.
    for (const auto& [target, percent] : {std::pair{"900", 33}, {"0", 0}}) {
        app().getMyPlayerInfo()->progressxp = "300";
        app().getMyPlayerInfo()->targetxp = target;
        // The 1 and 2 passed here do not appear in the bar's text, which comes from the player's
        // own experience.
        Node* bar = card->add(card->createProgressbar(1, 2, {300, 30}), {.at = card->getCenter()});
        settle();
        EXPECT_THAT(texts(bar), ElementsAre("300/", target));
        EXPECT_EQ(find<ProgressTimer>(bar)->getPercentage(), percent);
    }
}

class NameFormBeforeLogin : public test::LobbyTest {
protected:
    NameFormBeforeLogin() : LobbyTest({.startInLobby = false}) {}

    // Goes by the dialog's type, because the form has no title to look for at this stage.
    static bool isOpen() {
        return std::ranges::count(findAll<PopUpDialog>(), POPUP_EDIT_GUEST_NAME, &PopUpDialog::getPopUpType) > 0;
    }
};

TEST_F(NameFormBeforeLogin, IsEmptyButCanBeClosed) {
    // With the server stopped no login can succeed, and whatever dialog that leads to is removed
    // before the form is opened.
    server().stop();
    launch();
    ASSERT_TRUE(runUntil([this] { return app().getMainScene() != nullptr; }));
    app().removeDialog();

    app().showEditGuestNameDialog();
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(shows("SET YOUR NAME"));
    goBack();
    EXPECT_FALSE(isOpen());
    app().showEditGuestNameDialog();
    tapOutside();
    EXPECT_FALSE(isOpen());
}

} // namespace
