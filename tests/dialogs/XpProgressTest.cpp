/*
 * Opens the XP dialog on hand-made results and checks its texts, its countdown and the ways to
 * close it. The dialog is added to the running scene above the lobby, so searches are limited to
 * the dialog where the lobby's texts would mix in. The countdown is followed by running the game
 * clock.
 */
#include "Dialogs.h"

#include "ui/experience/XpProgressDialog.h"

using namespace engine;

namespace {

class XpProgress : public Dialogs {
protected:
    XpProgressDialog* open(const ResultWinLossInfo& result) {
        return scenes().getRunningScene()->add(XpProgressDialog::createXpProgressDialog(result));
    }

    static ResultWinLossInfo withBonus(const std::string& seconds) {
        return {.xplevel = "7",
                .targetxp = "2500",
                .progressxp = "1240",
                .targetreward = "25000",
                .oldxplevel = "6",
                .gainedxp = "1200",
                .showbonusText = seconds,
                .showbonus = true};
    }
};

using Texts = std::vector<std::string>;

TEST_F(XpProgress, ABlankResultAsksToCompleteTheLevel) {
    ResultWinLossInfo result;
    // Text that is no number is shown as 0, like the fields left blank.
    result.targetreward = "no number";
    Node* dialog = open(result);
    game.snapshot("xp-blank");
    EXPECT_EQ(game.texts(dialog),
              (Texts{"XP + ", "0", "0/", "0", "Complete Level 0 & earn", "0", "+", "Chips on every purchase", "0"}));
    EXPECT_TRUE(game.findPicture("100_Bonus_Tag_Inactive.png"));
    EXPECT_EQ(game.find<ProgressTimer>(dialog)->getPercentage(), 50);
}

TEST_F(XpProgress, TheBonusCountsDownAndThenGoes) {
    Node* dialog = open(withBonus("65"));
    // Gained points and reward get a comma between thousands, the progress and its target do not.
    EXPECT_EQ(game.texts(dialog), (Texts{"XP + ", "1,200", "1240/", "2500", "You Won!", "25,000", "+",
                                         "Chips on every purchase", "Time left", "7"}));
    EXPECT_TRUE(game.findPicture("100_Bonus_Tag_Active.png"));

    // Found by its first text and kept, because the same label shows the remaining time later.
    const Label* countdown = game.findText("Time left");
    game.run(1.1);
    game.snapshot("xp-bonus");
    // Of 65 seconds nearly 64 are left; the last digit stays open, so the exact tick does not
    // matter.
    EXPECT_TRUE(countdown->getString().starts_with("00H:01M:0")) << countdown->getString();
    game.run(60);
    EXPECT_TRUE(countdown->isVisible());
    // 66.1 seconds have now passed, so the label must be hidden and its ticking stopped.
    game.run(5);
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_EQ(countdown->getNumberOfRunningActions(), 0);
}

TEST_F(XpProgress, AnyTapTheCrossAndTheBackKeyCloseIt) {
    const std::function<void()> ways[] = {
        [this] { game.tapText("You Won!"); },
        [this] { game.tapText("Buy Chips"); }, // The lobby's, which must not get the tap.
        [this] { game.tapPicture("Cross_Button.png"); },
        [this] { game.pressBack(); },
    };
    const std::size_t lobbyTexts = game.texts().size();
    for (const auto& close : ways) {
        // The weak pointer turns null only when the dialog is destroyed, so merely hiding it would
        // not pass.
        const Weak<Node> dialog = open(withBonus("65"));
        close();
        game.run(0.5);
        EXPECT_FALSE(dialog);
        // The lobby's own texts are back to their number, so no way of closing left or opened
        // anything.
        EXPECT_EQ(game.texts().size(), lobbyTexts);
    }
}

} // namespace
