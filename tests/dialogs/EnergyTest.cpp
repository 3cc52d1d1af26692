#include "Dialogs.h"
#include "Pictures.h"

#include "sdk/web/HttpThread.h"
#include "talk/CMainApp.h"
#include "web_server/WebServer.h"

using namespace engine;

namespace {

constexpr const char* kCaution = "Select Atleast One Player To Get Free Energy";
constexpr int kAvatarClipTag = 123;

class Energy : public Dialogs {
protected:
    /// One without a game account.
    static CFriend* addFriend(const std::string& name, const std::string& id) {
        return g_mainApp->GetFriendStore()->AddFriend(std::make_unique<CFriend>(name, id, "", ""));
    }

    void open() {
        sheet = openPopUp();
        sheet->getEnergyByInvite(POPUP_MESSAGE);
    }

    /// From left to right, such as "2 of 3".
    std::string counts() {
        const std::vector<std::string> texts = game.texts(game.findText("SELECTED OUT OF")->getParent());
        return texts.back() + " of " + texts.front();
    }

    Node* rowOf(std::string_view name) { return game.findText(name, sheet)->getParent(); }
    CheckBox* boxOf(std::string_view name) { return game.find<CheckBox>(rowOf(name)); }
    CheckBox* selectAll() {
        for (Node* part : sheet->getBackground()->getChildren())
            if (auto* box = dynamic_cast<CheckBox*>(part))
                return box;
        return nullptr;
    }

    PopUpDialog* sheet = nullptr;
};

TEST_F(Energy, WithoutFriendsThereIsNobodyToAsk) {
    UserDefault::getInstance()->setBoolForKey("GETFREEENERGYCLICKED", true);
    open();
    EXPECT_EQ(counts(), "0 of 0");
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("GETFREEENERGYCLICKED", true));
    press("Ask Friends");
    EXPECT_TRUE(shows(kCaution));
    game.run(2.1);
    EXPECT_FALSE(shows(kCaution));
}

TEST_F(Energy, TheBoxesAndTheCountFollowTheSelection) {
    addFriend("Ann", "11");
    addFriend("Bob", "12");
    addFriend("Christopher Wren", "13");
    open();
    EXPECT_EQ(counts(), "3 of 3");
    EXPECT_TRUE(boxOf("Christopher W..")->isChecked());

    game.tap(boxOf("Ann"));
    press("Bob");
    EXPECT_EQ(counts(), "1 of 3");
    EXPECT_FALSE(sheet->isInviteSelected("11") || sheet->isInviteSelected("12"));
    EXPECT_FALSE(boxOf("Bob")->isChecked());
    EXPECT_FALSE(selectAll()->isChecked());

    press("Ann");
    EXPECT_FALSE(selectAll()->isChecked());
    game.tap(boxOf("Bob"));
    EXPECT_EQ(counts(), "3 of 3");
    EXPECT_TRUE(selectAll()->isChecked());

    game.tap(selectAll());
    EXPECT_EQ(counts(), "0 of 3");
    EXPECT_FALSE(boxOf("Ann")->isChecked());
    press("Ask Friends");
    EXPECT_TRUE(shows(kCaution));
}

TEST_F(Energy, TheRequestGoesToTheSelectedFriendsInBatchesOfFifty) {
    game.loginSocially();
    g_mainApp->GetFriendStore()->ClearStore();
    for (int number = 100; number < 152; ++number)
        addFriend("Friend " + std::to_string(number), std::to_string(number));
    open();
    press("Friend 101");

    // A row that has been out of sight is built anew, from the selection.
    auto* list = game.find<TableView>(sheet);
    list->jumpToBottom();
    list->jumpToTop();
    EXPECT_FALSE(boxOf("Friend 101")->isChecked());

    press("Ask Friends");
    ASSERT_TRUE(game.waitForText("To 50 friends:\nDownload Ulmek's Vexlo now!")) << game.describe();
    press("Send");
    ASSERT_TRUE(game.waitForText("To 151:")) << game.describe();
    press("Send");
    game.run(1);
    EXPECT_FALSE(shows("Send a request"));
    EXPECT_EQ(counts(), "51 of 52");
}

TEST_F(Energy, TheListOutlivesTheFriendsAndIsReadAgainAfterLoading) {
    addFriend("Ann", "11");
    open();
    EXPECT_TRUE(shows("LOADING"));
    g_mainApp->GetFriendStore()->ClearStore();
    press("Ann");
    EXPECT_EQ(counts(), "0 of 1");

    addFriend("Bob", "12");
    addFriend("Cleo", "13");
    sheet->showOrHideLoadingIcon(false);
    EXPECT_FALSE(shows("LOADING") || shows("Ann"));
    press("Cleo");
    EXPECT_EQ(counts(), "1 of 2");
    EXPECT_TRUE(sheet->isInviteSelected("13"));
}

TEST_F(Energy, AnAvatarReplacesItsPlaceholderUnlessItFails) {
    test::WebServer web;
    addFriend("Ann", "11")->setImageLink(web.serve("/ann.png", bytesOfAsset("avtar_2.png")));
    addFriend("Bob", "12")->setImageLink(web.url("/missing"));
    addFriend("WWWWWWWWWWWWWWW", "13");
    open();
    ulmek::waitUntilTransfersIdle();
    game.run(0.2);
    game.snapshot("energy");

    const auto avatarOf = [this](const char* name) {
        return game.find<Sprite>(game.findTag(kAvatarClipTag, rowOf(name)));
    };
    EXPECT_FLOAT_EQ(avatarOf("Ann")->getBoxWidth(), 75);
    EXPECT_EQ(avatarOf("Bob")->getPictureName(), "jx_ui_invite_playermask.png");
}

} // namespace
