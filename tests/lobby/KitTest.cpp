/*
 * Tries the parts that the screens are built from: the registry of layers, the scene counter, the
 * scaled button and the round mask. The registry tests run a whole game with its server, since the
 * shop depends on the products sent. The others need only a stage, where they show a node, tap or
 * step, and look at the result.
 */
#include "game/Game.h"
#include "model/records/ProductRecords.h"
#include "screens/shop/BonusIAPLayer.h"
#include "screens/shop/InAppLayer.h"
#include "tutorial/TutorialChatLayer.h"
#include "ui/LayerManger.h"
#include "ui/kit/CustomButton.h"
#include "ui/kit/Mask.h"
#include "ui/kit/SceneManager.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

TEST(Registry, KeepsOneLayerOfAKind) {
    test::Game game;
    LayerManger* layers = LayerManger::getInstance();
    layers->removeTutorialChatLayer();
    layers->showTutorialChatLayer(false);
    // The second call replaces the first layer, whose exit may come after the new one has been
    // registered. The text found below belongs to the `true` variant.
    layers->showTutorialChatLayer(true);
    game.step();
    EXPECT_THAT(game.findAll<TutorialChatLayer>(), SizeIs(1));
    EXPECT_TRUE(game.findText("Congratulations!"));

    layers->removeTutorialChatLayer();
    // Had the old layer's exit cleared the slot, the removal above would have found nothing and
    // the new layer would still be there.
    EXPECT_FALSE(game.find<TutorialChatLayer>()) << "the old one's exit must not free the new one's slot";
}

TEST(Registry, OpensAndCountsTheShopOnlyOnceItHasProducts) {
    test::Game game({.startInLobby = false});
    const auto openings = [] { return UserDefault::getInstance()->getStringForKey("Game_Played_on_FB"); };
    game.launch();
    // Stops at a moment when the lobby's button is visible but the products haven't arrived.
    ASSERT_TRUE(game.waitForText("Buy Chips"));
    LayerManger::getInstance()->showInAppLayer();
    EXPECT_TRUE(game.findText("Wait retrieving products from AppStore. Try Again."));
    EXPECT_EQ(openings(), "");

    game.waitForLobby();
    LayerManger::getInstance()->showInAppLayer();
    LayerManger::getInstance()->showInAppLayer();
    // Both calls count, and the refused one before them doesn't.
    EXPECT_EQ(openings(), "2");
    EXPECT_EQ(game.find<BonusIAPLayer>() != nullptr, game.app().getProductList()->showBonus);
}

TEST(SceneManager, CountsTheScenesShownButKeepsOnlyTheLast) {
    test::Stage stage;
    SceneManager manager;
    EXPECT_EQ(manager.runAScene(Scene::create()), 1);
    Scene* second = Scene::create();
    EXPECT_EQ(manager.addScene(second), 2);
    EXPECT_EQ(manager.removeScene(2), 1);
    // The director changes scenes in a step, so the running scene is checked after it.
    stage.step();
    EXPECT_EQ(scenes().getRunningScene(), second);
    // The manager counted to 2, but the scenes replaced one another instead of stacking.
    EXPECT_EQ(scenes().getDepth(), 1);

    manager.removeScene(0);
    EXPECT_EQ(scenes().getDepth(), 0);
}

TEST(CustomButton, TakesTouchesInItsScaledBox) {
    test::Stage stage;
    auto* button = stage.show(Layer::create())->add(CustomButton::create(2.5f, 1), {.at = {100, 100}});
    button->setContentSize({40, 40});
    int clicks = 0;
    button->onClick([&] { ++clicks; });

    // The 40 x 40 button is stretched 2.5 times in width only, so its box is 100 x 40 around (100,
    // 100): x from 50 to 150, y from 80 to 120. The first two taps lie just inside and the last
    // two just outside.
    const std::pair<Vec2, int> taps[] = {{{51, 100}, 1}, {{149, 119}, 1}, {{151, 100}, 0}, {{100, 121}, 0}};
    for (const auto& [point, expected] : taps) {
        stage.tap(point);
        // Reads the count and resets it, so each tap is judged alone.
        EXPECT_EQ(std::exchange(clicks, 0), expected) << point.x << ", " << point.y;
    }
}

TEST(Mask, ShowsItsPictureInsideACircle) {
    test::Stage stage;
    Node* mask = stage.show(Layer::create())->add(::Mask::getInstance()->getCircularMask(60));
    mask->add(ColorLayer::create(color::kRed, {200, 200}), {.at = {-100, -100}});
    const Vec2 middle = visibleSize().center();
    EXPECT_EQ(stage.colorAt(middle + Vec2(56, 0)), color::kRed);
    // The point lies about 71 from the middle, beyond the radius of 60, yet it would be inside a
    // square mask of the same size.
    EXPECT_NE(stage.colorAt(middle + Vec2(50, 50)), color::kRed);
}
