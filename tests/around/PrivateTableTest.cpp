#include "LobbyTest.h"

#include "model/records/ServiceRecords.h"
#include "screens/private/CreateNewTableLayer.h"
#include "screens/private/JoinNewTableLayer.h"
#include "screens/shop/InAppLayer.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* kCreate = "zirn:iq:createtable";
constexpr const char* kJoin = "zirn:iq:joinprivatetable";

class PrivateTable : public test::LobbyTest {
protected:
    void openCreation() {
        choose("Play With Friends");
        choose("CREATE NEW TABLE");
    }
    void slideTo(float part) {
        const Slider* slider = find<Slider>();
        drag(centerOf(slider), slider->toWorld(slider->pointAt(part, 0.5f)));
    }
    Label* stake() { return dynamic_cast<Label*>(find<Slider>()->getParent()->getChildByTag(1)); }
    void setLevels(std::vector<LevelInfoStruct> levels) {
        GameStuffStruct settings;
        settings.levels = std::move(levels);
        app().onGameStuffSuccess(settings);
    }
};

TEST_F(PrivateTable, IsCreatedInTheChosenModeAtTheSlidersStakeWhenTheChipsJustCoverIt) {
    openCreation();
    EXPECT_FALSE(find<JoinNewTableLayer>());
    EXPECT_EQ(stake()->getString(), "10");
    tap(findText("BAAZI", find<CreateNewTableLayer>())); // The last one: four players.
    EXPECT_EQ(countPictures("vexlo_private_selected.png"), 1u);
    slideTo(0.35f);
    EXPECT_EQ(stake()->getString(), "50");
    snapshot("private-create");

    constexpr int kWorstLoss = 50 * 200 + 1000;
    hooks().setChips(me(), kWorstLoss - 1);
    settle();
    choose("CREATE NOW");
    EXPECT_TRUE(shows("You don't have sufficient chips."));
    EXPECT_THAT(hooks().received(kCreate), IsEmpty());
    choose("OK");

    hooks().setChips(me(), kWorstLoss);
    settle();
    choose("CREATE NOW");
    EXPECT_FALSE(find<CreateNewTableLayer>());
    const auto table = hooks().table(me());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->chipsPerPoint, 50);
    EXPECT_EQ(table->seats.size(), 4u);
    EXPECT_TRUE(table->baazi);
    EXPECT_TRUE(waitForText(table->inviteCode)) << describe();
}

TEST_F(PrivateTable, TheSliderSharesItsLengthAmongTheLevelsAndLocksTheDisabledOnes) {
    setLevels({{.chipsperpoint = "1"}, {.chipsperpoint = "2", .enable = true}, {.chipsperpoint = "3"}});
    openCreation();
    EXPECT_EQ(stake()->getColor(), Color(127, 127, 127));
    choose("CREATE NOW");
    EXPECT_THAT(hooks().received(kCreate), IsEmpty());

    for (const auto& [percent, expected] :
         {std::pair{33, "1"}, {67, "3"}, {66, "2"}, {99, "3"}, {34, "2"}, {100, "2"}}) {
        find<CreateNewTableLayer>()->slideBarCB(percent);
        EXPECT_EQ(stake()->getString(), expected) << percent;
    }
    EXPECT_EQ(stake()->getColor(), color::kGreen);
    choose("CREATE NOW");
    EXPECT_TRUE(shows("There is no table level with that stake.")) << describe();
    EXPECT_FALSE(app().getDialog());
}

TEST_F(PrivateTable, ALevelThatIsGoneOrBeyondCountingSendsNothing) {
    openCreation();
    slideTo(0.2f);
    const LevelInfoStruct huge{.chipsperpoint = "4294967296", .maxpoints = "4294967296", .enable = true};
    for (const auto& levels : {std::vector<LevelInfoStruct>{}, {huge}, {huge, huge}}) {
        setLevels(levels);
        choose("CREATE NOW");
        EXPECT_TRUE(find<CreateNewTableLayer>());
    }
    EXPECT_THAT(hooks().received(kCreate), IsEmpty());
}

TEST_F(PrivateTable, TheOfferOfChipsLeadsToTheShop) {
    openCreation();
    CreateNewTableLayer::handleOutOfMoney();
    choose("No");
    EXPECT_TRUE(find<CreateNewTableLayer>());
    CreateNewTableLayer::handleOutOfMoney();
    choose("Yes");
    EXPECT_FALSE(find<CreateNewTableLayer>());
    EXPECT_TRUE(find<InAppLayer>());
}

TEST_F(PrivateTable, TheCodeGoesOutWithoutItsSpacesAndAWrongOneShowsTheServersText) {
    choose("Play With Friends");
    snapshot("private-join");
    typeInBox("  ");
    choose("JOIN TABLE");
    EXPECT_TRUE(shows("ENTER THE CODE"));
    run(3);

    typeInBox("ab 12 cd 34 5678");
    pressKey(Key::Enter);
    EXPECT_THAT(hooks().received(kJoin), IsEmpty());
    choose("JOIN TABLE");
    ASSERT_EQ(hooks().received(kJoin).size(), 1u);
    EXPECT_THAT(hooks().received(kJoin)[0].xml, HasSubstr(">ab12cd345<"));
    EXPECT_FALSE(find<JoinNewTableLayer>());
    EXPECT_TRUE(shows("There is no table with that code.")) << describe();
    EXPECT_FALSE(app().getDialog());
    snapshot("private-wrong-code");
}

TEST_F(PrivateTable, BothPopUpsCloseOnTheBackKeyAndOnATapOutsideOnly) {
    choose("Play With Friends");
    choose("PLAY WITH FRIENDS");
    EXPECT_TRUE(find<JoinNewTableLayer>());
    tapOutside();
    EXPECT_FALSE(find<JoinNewTableLayer>());

    openCreation();
    goBack();
    EXPECT_FALSE(find<CreateNewTableLayer>());
    EXPECT_FALSE(mainLoop().isQuitting());
}

} // namespace
