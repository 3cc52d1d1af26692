// The table's parts that need no screen.
#include "app/DefaultsKeys.h"
#include "base/Files.h"
#include "stage/Stage.h"
#include "table/GameSoundManager.h"
#include "table/StringHelper.h"
#include "table/floor/FloorGrid.h"
#include "table/sprites/CardSprite.h"
#include "table/sprites/HouseSprite.h"

#include <gmock/gmock.h>

using engine::Vec2;

namespace {

TEST(StringHelperTest, CountsDownInHoursAndThenInDays) {
    // The cases sit on the edges: 999 milliseconds are not yet a second, and 86,400,000 are the
    // first full day, where the seconds give way to days. Parts of a unit are cut off, not
    // rounded, and a hundred days simply take a third digit.
    const std::pair<double, const char*> kCases[] = {{999, "00H:00M:00S"},         {3'725'000, "01H:02M:05S"},
                                                     {86'399'999, "23H:59M:59S"},  {86'400'000, "01D:00H:00M"},
                                                     {863'999'999, "09D:23H:59M"}, {8'640'000'000, "100D:00H:00M"}};
    for (const auto& [milliseconds, text] : kCases)
        EXPECT_EQ(StringHelper::humanReadableTimeFromMillisecond(milliseconds), text);
}

TEST(GameSoundManagerTest, IsSilentUntilSoundIsSwitchedOn) {
    test::Stage stage;
    // Neither of these two may show up in the list at the end, which holds the third sound alone.
    GameSoundManager::getInstance()->playTickTick();
    GameSoundManager::getInstance()->playTurnEffect();
    engine::UserDefault::getInstance()->setBoolForKey(keys::kSound, true);
    GameSoundManager::getInstance()->playCardMoveEffect();
    engine::UserDefault::getInstance()->deleteValueForKey(keys::kSound); // Without a profile, it stays in memory.
    EXPECT_THAT(stage.sounds, testing::ElementsAre("card_move.mp3"));
}

TEST(FloorGridTest, PlacesEveryPile) {
    // The number of piles, the number of players, the index of a pile and its expected place. The
    // players matter too: the last of seven piles is at x 0.8 for two players but at 0.72 for
    // four.
    const std::tuple<int, int, std::size_t, Vec2> kCases[] = {
        {1, 2, 0, {0.5, 0.5}},  {4, 2, 3, {0.65, 0.65}},  {7, 2, 0, {0.35, 0.3}},   {7, 2, 6, {0.8, 0.7}},
        {7, 4, 6, {0.72, 0.7}}, {14, 4, 0, {0.185, 0.2}}, {14, 2, 12, {0.605, 0.8}}};
    for (const auto& [piles, players, index, place] : kCases)
        EXPECT_LT(floorGrid::placesFor(piles, players).at(index).distance(place), 1e-5) << piles << " piles, " << index;
    // From an empty floor to a whole deck, there is exactly one place for each pile. The scale
    // drops from 1 to 0.75 between ten and eleven piles.
    for (int piles = 0; piles <= kCardsPerDeck; ++piles) {
        EXPECT_EQ(std::ssize(floorGrid::placesFor(piles, 2)), piles);
        EXPECT_EQ(floorGrid::scaleFor(piles), piles <= 10 ? 1 : 0.75);
    }
}

TEST(CardUtilsTest, HitsOnlyTheTurnedRectangle) {
    test::Stage stage;
    engine::Node* bar = engine::Node::create({100, 10});
    bar->setAnchorPoint(engine::anchor::kCenter);
    // Turned clockwise, the bar runs from upper left to lower right. Both points are about 42
    // units from its centre: the first lies along the bar, within its half length of 50, and the
    // second lies across it, far beyond its half width of 5. An upright box around the turned bar
    // would hold both.
    bar->setRotation(45);
    EXPECT_TRUE(CardUtils::hasLocation({30, -30}, *bar));
    EXPECT_FALSE(CardUtils::hasLocation({30, 30}, *bar));
}

TEST(HouseSpriteTest, APileHoldsItsCardsItsValueBadgeAndItsDebugLabelOnly) {
    test::Stage stage;
    // The pile's pictures must be loaded before the sprite is made.
    stage.useAssets(base::assetFolder());
    for (const VexloHouseState state :
         {VexloHouseState::LooseCard, VexloHouseState::Breakable, VexloHouseState::Cemented}) {
        House house;
        // Five and seven add up to twelve, the value set below and the number in the badge's
        // picture name.
        house.AddCard(Card(CardValue{5}, CardSuit::Diamond));
        house.AddCard(Card(CardValue{7}, CardSuit::Diamond));
        house.setHouseValue(kQueen);
        house.setHouseState(state);
        HouseSprite* pile = HouseSprite::spriteWithHouse(house);
        pile->restoreHouse();
        pile->showHouseValueToUser();

        std::vector<std::pair<int, int>> tagsAndOrders;
        for (const engine::Node* child : pile->getChildren())
            tagsAndOrders.emplace_back(child->getTag(), child->getLocalZOrder());
        // Pairs of tag and local z-order, in any sequence: the two cards, the value badge with tag
        // 101 and the debug label with tag 102. The match must be complete, so an extra child in
        // any of the three states fails the test.
        EXPECT_THAT(tagsAndOrders, testing::UnorderedElementsAre(testing::Pair(0, 0), testing::Pair(1, 1),
                                                                 testing::Pair(101, 12), testing::Pair(102, 102)));
        const engine::Node* badge = pile->getChildByTag(101);
        EXPECT_EQ(badge->getPictureName(), "HouseValue12_iphone.png");
        EXPECT_TRUE(badge->getChildren().empty()) << House::getStateAsString(state);
    }
}

} // namespace
