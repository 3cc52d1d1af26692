/*
 * Opens the lobby's pop-ups one after another on a tall and on a squarer frame, and checks that
 * each label lies wholly on the screen and covers no other label's centre. Each check closes its
 * layer, so the next starts from the lobby.
 */
#include "LobbyTest.h"

#include "ui/LayerManger.h"

using namespace engine;

namespace {

class ScreenShape : public test::LobbyTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ScreenShape() : LobbyTest({.frameSize = {GetParam().first, GetParam().second}}) {}

    /// Of the frontmost layer of the lobby or the scene; the rows of a list may scroll out of sight.
    void expectTextsInSightAndApart(const std::string& name, Node* parent = scenes().getScreen()) {
        settle();
        snapshot(name + "-" + std::to_string(GetParam().first));
        // The last child is drawn in front, so the layer just opened is the one examined.
        Node* layer = parent->getChildren().back();
        const Node* list = find<TableView>(layer);
        std::vector<Label*> labels = findAll<Label>(layer);
        // Without a list nothing is removed.
        std::erase_if(labels, [list](const Label* label) { return list && label->isDescendantOf(list); });
        EXPECT_FALSE(labels.empty()) << name;

        const Rect screen({}, visibleSize());
        for (const Label* label : labels) {
            const Rect box = label->getWorldBox();
            EXPECT_TRUE(screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()})) << label->getString();
            // Boxes may touch or overlap at their edges; only covering another label's centre
            // counts as a clash.
            for (const Label* other : labels)
                EXPECT_TRUE(other == label || !box.contains(centerOf(other))) << label->getString();
        }
        goBack();
    }
};

TEST_P(ScreenShape, LeavesRoomForEveryText) {
    LayerManger& layers = *LayerManger::getInstance();
    layers.showJoinNewTableLayer();
    expectTextsInSightAndApart("join");
    layers.showCreateNewTableLayer();
    expectTextsInSightAndApart("create");
    layers.showRateUsLayer();
    // A star has to be tapped before the "Submit" button appears, and its text is to be measured
    // too.
    tap(find<Button>());
    expectTextsInSightAndApart("stars");
    layers.showUserProfileLayer(app().getMyPlayerInfo(), true);
    // The card is added to the running scene and not to the screen within it.
    expectTextsInSightAndApart("card", scenes().getRunningScene());
    app().showEditGuestNameDialog();
    expectTextsInSightAndApart("name");
    layers.showInAppLayer();
    expectTextsInSightAndApart("chips");
    openSettings();
    expectTextsInSightAndApart("panel");
    loginSocially();
    layers.showLeaderBoardLayer();
    expectTextsInSightAndApart("board");
}

// Width, then height; the width also tells the snapshots apart.
INSTANTIATE_TEST_SUITE_P(Frames, ScreenShape, testing::Values(std::pair{540, 1170}, std::pair{768, 1024}));

} // namespace
