/*
 * Turns an open alert into a profile card and checks its slide, its row of achievements and the
 * tooltip of a badge. The parts are found by tag below the pop-up's background, and the clock is
 * run for 0.3 seconds where a test needs the slide finished.
 */
#include "Dialogs.h"

#include "ui/popup/ProfileCardTags.h"

using namespace engine;
using namespace profile_card;

namespace {

class ProfileCard : public Dialogs {
protected:
    Node* part(Tag tag) { return popUp->getBackground()->getChildByTag(tag); }
    // The boxes hang in the scroll view's content, not in the row itself, and their tags are their
    // indexes from 0 to 5.
    Node* achievementBox(int index) {
        return static_cast<ScrollView*>(part(kAchievementRow))->getContent()->getChildByTag(index);
    }

    PopUpDialog* popUp = openAlert();
};

TEST_F(ProfileCard, SlidesUpInPlaceOfTheOldPanel) {
    game.app().setMyTrophies("12");
    popUp->showProfileInfo("anyone");
    // Changed after the call: the card must still show 12, the count at the time it was opened.
    game.app().setMyTrophies("13");
    EXPECT_FALSE(shows("An older message"));
    // The panel starts at -177 and climbs 704 points to 527; its z order is 99 on the way and 100
    // on arrival.
    EXPECT_EQ(popUp->getBackground()->getPositionY(), -177);
    EXPECT_EQ(popUp->getLocalZOrder(), 99);

    game.run(0.3);
    game.snapshot("profile-card");
    EXPECT_EQ(popUp->getBackground()->getPositionY(), 527);
    EXPECT_EQ(popUp->getLocalZOrder(), 100);
    EXPECT_EQ(static_cast<Label*>(part(kTrophyCount))->getString(), "12");
    for (const Tag tag : {kScoreIcon, kTrophyIcon, kTrophyCount, kStrip, kTopBar})
        EXPECT_FALSE(part(tag)->isVisible()) << tag;

    const Rect row = part(kAchievementRow)->getWorldBox();
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(achievementBox(index)->getWorldBox(),
                  Rect(row.origin + row.size.at(index, 0) / 6, {row.size.width / 6, row.size.height}));

    game.tap(popUp->getBackground());
    EXPECT_EQ(game.find<PopUpDialog>(), popUp);
}

TEST_F(ProfileCard, TheOldPanelsMessageIsForgottenAtOnce) {
    popUp->showProfileInfo("");
    // No frame runs in between, so the card must have let go of the old message within its own
    // call.
    popUp->setMessage(POPUP_ONE_BUTTON, "Newer");
    EXPECT_TRUE(shows("Newer"));
}

TEST_F(ProfileCard, ABadgeShowsItsTooltipForTwoSeconds) {
    popUp->showProfileInfo("");
    game.run(0.3);
    Node* badge = achievementBox(2)->getChildByTag(kAchievementMask)->getChildren().front();
    badge->setTag(kFirstBadge + 2);
    badge->addTouchListener({.began = [this](Touch& touch) { return popUp->onTouchBegan(touch); }});
    game.tap(badge);
    EXPECT_FALSE(game.findTag(kTooltipText)) << "there is no such achievement";

    popUp->showAchievementTooltip(badge, "Ten wins in a row");
    // The two runs add up to 2.1 seconds, just past the tooltip's two; the badge is dimmed only as
    // long as the text shows.
    game.run(1.9);
    game.snapshot("profile-tooltip");
    ASSERT_TRUE(shows("Ten wins in a row"));
    EXPECT_NEAR(game.centerOf(game.findTag(kTooltipText)).x, game.centerOf(badge).x, 1);
    EXPECT_EQ(badge->getOpacity(), 180);

    game.run(0.2);
    EXPECT_FALSE(shows("Ten wins in a row"));
    EXPECT_EQ(badge->getOpacity(), kOpaque);
}

} // namespace
