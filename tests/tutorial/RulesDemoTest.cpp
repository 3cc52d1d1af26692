// The rules demo, which no screen opens.
#include "player/TablePlayer.h"
#include "table/UIImagePaths.h"
#include "table/layer/GamePlayLayer.h"
#include "tutorial/GameHelpLayer.h"
#include "tutorial/demo/HelpHouseSprite.h"

#include <gtest/gtest.h>

using namespace engine;
using enum VexloHelpAnimationType;

namespace {

class RulesDemo : public testing::Test {
protected:
    // The layer joins whichever screen is current, above all that lies below z 2000. The returned
    // pointer must not be used once the layer has been closed.
    GameHelpLayer* open(VexloHelpAnimationType type) {
        return scenes().getScreen()->add(GameHelpLayer::initWithAnimationType(type), {.z = 2000});
    }

    test::Game game;
};

TEST_F(RulesDemo, EachRunsToItsEndAndThenOffersAllThree) {
    struct Case {
        VexloHelpAnimationType type;
        std::string item;
        std::string caption;
        double seconds;
        std::vector<std::size_t> lastPiles; ///< Their numbers of cards.
    };
    const Case cases[] = {
        {HELP_ANIMATION_BID, UIImagePaths::BID_ANIMATION(), "How to bid...", 5, {}},
        {HELP_ANIMATION_MOVE_AND_EARN, UIImagePaths::MOVE_ANIMATION(), "How to play move...", 20, {1, 5}},
        {HELP_ANIMATION_ALL, UIImagePaths::EARN_ANIMATION(), "How to earn cards...", 20, {2}},
    };
    for (const Case& demo : cases) {
        SCOPED_TRACE(demo.caption);
        const std::string name = "demo" + std::to_string(static_cast<int>(demo.type));
        GameHelpLayer* layer = open(demo.type);
        game.tapPicture(demo.item);
        game.snapshot(name + "-0");
        game.tapPicture(UIImagePaths::PLAY_ANIMATION());
        // The two runs add up to half a second less than the demo lasts. For 20 seconds they are
        // 8.5 and 11, so the last snapshot and the checks come at 19.5, while the final piles and
        // the caption are still up. The run(1) further down then passes the end.
        game.run(demo.seconds / 2 - 1.5);
        game.snapshot(name + "-1");
        game.run(demo.seconds / 2 + 1);
        game.snapshot(name + "-2");

        EXPECT_TRUE(game.findText(demo.caption));
        std::vector<std::size_t> piles;
        for (const HelpHouseSprite* house : game.findAll<HelpHouseSprite>())
            piles.push_back(house->cards().size());
        // The piles are found in scene order, while lastPiles lists its sizes in ascending order.
        std::ranges::sort(piles);
        EXPECT_EQ(piles, demo.lastPiles);
        EXPECT_EQ(game.findText("13", layer) != nullptr, demo.type == HELP_ANIMATION_ALL);

        game.run(1);
        EXPECT_FALSE(game.findText(demo.caption));
        EXPECT_EQ(game.findAll<MenuItem>(layer).size(), 3);
        // Closes the layer, because the search for piles in the next round covers the whole scene
        // and would count these too.
        game.pressBack();
    }
    EXPECT_TRUE(missingPictures().empty());
}

TEST_F(RulesDemo, RemembersDoNotShowAgainForEachPanel) {
    GameHelpLayer* layer = open(HELP_ANIMATION_MOVE_AND_EARN);
    // Looked up afresh at each use, since showing a panel can add or drop the box. It gives null
    // when there is none.
    const auto checkBox = [&] { return dynamic_cast<Sprite*>(game.findTag(helpTag::kCheckBox, layer)); };
    layer->ShowEarnedInformation();
    ASSERT_TRUE(checkBox());
    layer->doNotShowAgainButtonTapped(checkBox());
    EXPECT_EQ(checkBox()->getPictureName(), UIImagePaths::CHECKED());
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("EarnAnimationKey"));

    layer->ShowEarnedInformation();
    EXPECT_FALSE(checkBox());
    layer->ShowMoveInformation();
    EXPECT_TRUE(checkBox());
    // The move panel's own box was never ticked, yet under this type the panel comes without one.
    layer->setAnimationType(HELP_ANIMATION_ALL);
    layer->ShowMoveInformation();
    EXPECT_FALSE(checkBox());
}

TEST_F(RulesDemo, ClosesInMidPlayAndCanBeOpenedAgainAtTheTable) {
    test::TablePlayer player(game);
    player.sitDown(false, 2);
    player.layer()->helpButtonTapped();
    game.find<GameHelpLayer>()->PlayMoveAnimation();
    game.run(3);
    game.pressBack();
    EXPECT_FALSE(game.find<GameHelpLayer>());
    // The key must stop at the help layer and not go on to the table beneath, which would ask
    // before leaving.
    EXPECT_FALSE(game.findTextContaining("Are you sure"));

    player.layer()->helpButtonTapped();
    game.find<GameHelpLayer>()->showExitButton();
    game.tapPicture(UIImagePaths::QUIT_BUTTON());
    EXPECT_FALSE(game.find<GameHelpLayer>());
}

} // namespace
