/*
 * Shows the result of a round or of a whole game and leads the player on from it. The layer keeps
 * its own constant copy of the result, and onEnter() picks one of two views from it. Each view
 * stacks its blocks from the top down by handing a y from builder to builder, so the order of the
 * calls is the order on screen. A countdown, where there is one, ticks through a scheduled update
 * that takes the layer away when the time is up; the menu and play-again buttons remove it as
 * well.
 */
#include "screens/result/VexloResultLayer.h"

#include "app/AppCore.h"
#include "app/DefaultsKeys.h"
#include "engine/Engine.h"
#include "mirror/VexloGameData.h"
#include "mirror/VexloGameUiData.h"
#include "screens/result/PointsTable.h"
#include "table/UIImagePaths.h"
#include "table/layer/GamePlayLayer.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

constexpr Color kButtonTextColor{51, 118, 15};
constexpr float kButtonFontSize = 26;
constexpr float kCountdownFontSize = 22;
// Added to the countdown box's y, which makes up for part of the drop below the line it was given.
constexpr float kCountdownLift = 25;
constexpr const char* kCountdownText = "NEW ROUND WILL START IN ";
// Serves twice: as the plate of the countdown and, tinted green, as the bar that fills over it.
constexpr const char* kCountdownPicture = "Vexlo_result_white_bg.png";

// Sliced, because the callers then resize the button to suit its title.
Button* makeButton(const char* picture, const char* title, Callback pressed) {
    auto* button = Button::create(picture, std::move(pressed));
    button->setSliced(true);
    button->setTitle(title, font::kBold, kButtonFontSize, kButtonTextColor);
    return button;
}

// Null without a table layer, and also when the layer has no twin, so callers check the result
// before using it.
const VexloGameUiData* tableOnScreen() {
    const GamePlayLayer* layer = AppCore::getDelegate()->getGamePlayLayer();
    return layer ? layer->getTwin() : nullptr;
}

} // namespace

VexloResultLayer* VexloResultLayer::createLayer(const VexloGameResultStruct& result, bool isBaazi,
                                                bool isPrivateTable) {
    return make<VexloResultLayer>(result, isBaazi, isPrivateTable);
}

// The player count is read from the member result, not from the moved-from parameter; this works
// because result is declared before noOfPlayers. It doubles the first team: two players there make
// 4, and no teams at all make 0.
VexloResultLayer::VexloResultLayer(VexloGameResultStruct shown, bool isBaazi, bool isPrivateTable)
    : result(std::move(shown)), isBaazi(isBaazi), isPrivateTable(isPrivateTable),
      noOfPlayers(result.teams.empty() ? 0 : 2 * static_cast<int>(result.teams.front().players.size())),
      cardSize(getCardSize(1)) {}

bool VexloResultLayer::init() {
    AppCore::getDelegate()->removeDialog();
    return true;
}

// The round view is only for a Baazi game that has neither a winner nor a tie yet. Everything else
// gets the game-end view, even when the game is not over.
void VexloResultLayer::onEnter() {
    acceptTouches();
    add(NineSlice::create(UIImagePaths::GAME_LAYER_BACKGROUND(), getContentSize()), {.at = getCenter()});
    if (isBaazi && !isGameOver())
        showRoundView();
    else
        showGameEndView();
}

void VexloResultLayer::showRoundView() {
    float y = showCurrentRoundHeader();
    // The points table indexes teams 0 and 1 directly, so it is built only when both exist.
    if (hasTwoTeams())
        y = createPointTable(y);
    for (int team = 0; team < std::ssize(result.teams); ++team)
        y = createTeamScroll(y, team);
    showTimeLeft(y);
}

void VexloResultLayer::showGameEndView() {
    float y = 0.95f * getHeight();
    for (int team = 0; team < std::ssize(result.teams); ++team)
        y = createTeamScrollForWinLoss(y, team);
    // The same test protects the button's handler, which reads teams 0 and 1 without checking.
    if (isBaazi && hasTwoTeams())
        createBaaziResultButton();
    if (!isGameOver())
        return;
    // The countdown goes first because it lowers y, and the menu button's row is worked out from
    // that y.
    if (isNextGameComing())
        y = showTimeLeft(y);
    createMainMenuButton(y);
}

// A heading 40 high has its middle 30 below the top edge; the next block starts 70 below it, which
// leaves half a heading free between them.
float VexloResultLayer::showCurrentRoundHeader() {
    auto* heading = Label::create("Round " + std::to_string(result.current_round) + " Result", font::kBold, 30);
    add(heading, {.at = {getWidth() / 2, getHeight() - 0.75f * heading->getHeight()}});
    return getHeight() - 1.75f * heading->getHeight();
}

float VexloResultLayer::createPointTable(float y) {
    auto* table = make<PointsTable>(result.teams[0], result.teams[1], noOfPlayers, PointsTable::Gaps::Shown);
    add(table, {.at = {getWidth() / 2, y}, .anchor = anchor::kTop});
    return y - table->getHeight() - table->getHeaderHeight() / 2;
}

// Asked again on each tick of a finished game's countdown, since the friend may leave while the
// result is up.
bool VexloResultLayer::isNextGameComing() const {
    const VexloGameUiData* table = tableOnScreen();
    const VexloGameData* game = AppCore::getDelegate()->getCurrentGame();
    return isPrivateTable && table && game && table->canHideShareButtonForPrivateTable() &&
           game->gameState != VexloGameState::LeftTable;
}

// The throwaway label only measures the text. If it is 24 high, the box is 36, its middle lies at
// y - 27 + 25, and the next line is y - 63.
float VexloResultLayer::showTimeLeft(float y) {
    const Size box(getWidth(), 1.5f * Label::create(kCountdownText, font::kRegular, kCountdownFontSize)->getHeight());
    timeLeftBox = add(NineSlice::create(kCountdownPicture, box),
                      {.at = {getWidth() / 2, y - 0.75f * box.height + kCountdownLift}});
    schedule("newRoundTimeLabelUpdate", 1, [this] { newRoundTimeLabelUpdate(); });

    auto* timeLeftBar =
        timeLeftBox->add(ProgressTimer::createBar(Sprite::create(kCountdownPicture)), {.at = box.center()});
    timeLeftBar->setColor(color::kGreen);
    // The bar keeps its picture's own size, so it is scaled on each axis to fill the box.
    timeLeftBar->setScale(box.width / timeLeftBar->getWidth(), box.height / timeLeftBar->getHeight());
    if (const int left = secondsLeft(); left > 0) {
        const double whole = result.end - result.start;
        // The bar shows the time already gone. With 5 of 20 seconds left it starts at 75 and
        // reaches 100 in those 5 seconds. When the whole span is not longer than what is left it
        // starts at 0, which also keeps the division away from zero.
        timeLeftBar->setPercentage(whole > left ? static_cast<float>((1 - left / whole) * 100) : 0);
        timeLeftBar->runAction(act::progressTo(left, 100));
    }
    return y - 1.75f * box.height;
}

/// Negative once the time is up.
int VexloResultLayer::secondsLeft() const {
    const double left = AppCore::GetUTCTimeIntervalSinceCurrent(result.end);
    // The cast drops the fraction, so 4.9 gives 4 and -0.5 still gives 0; -1 comes only a full
    // second after the end. The cap keeps a far-off end within int, where the conversion would
    // otherwise be undefined.
    return left > -1 ? static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max())) : -1;
}

void VexloResultLayer::newRoundTimeLabelUpdate() {
    // A friend who leaves once the result is up takes the next game with him. Counting down to it would close the
    // result over a table that no longer plays, so the view stays for MAIN MENU, as when he left before it opened.
    if (isGameOver() && !isNextGameComing())
        return dropTimeLeft();
    const int left = secondsLeft();
    // Zero is still shown; the layer goes only on a negative value.
    if (left < 0)
        return removeFromParent();
    // The label is made on the first tick and reused after that.
    if (!timeLeftLabel)
        timeLeftLabel = timeLeftBox->add(Label::create("", font::kRegular, kCountdownFontSize, color::kBlack),
                                         {.at = timeLeftBox->getCenter()});
    timeLeftLabel->setString(kCountdownText + std::to_string(left) + " SECOND");
}

// The update is unscheduled along with the box because a later tick would need timeLeftBox. The
// label is a child of the box, so both pointers are cleared together.
void VexloResultLayer::dropTimeLeft() {
    unschedule("newRoundTimeLabelUpdate");
    if (timeLeftBox)
        timeLeftBox->removeFromParent();
    timeLeftBox = nullptr;
    timeLeftLabel = nullptr;
}

void VexloResultLayer::createMainMenuButton(float y) {
    Button* mainMenu = makeButton("vexlo_mainscreen_playbtn.png", "MAIN MENU", [this] { mainMenuButtonPressed(); });
    const Size size = mainMenu->getTitle()->getContentSize().scaled(1.5f, 2.5f);
    mainMenu->setContentSize(size);
    // The only way off this screen must stay on it, however much room the blocks above have taken.
    const float row = std::max(0.15f * y, 0.75f * size.height);
    if (isPrivateTable) {
        add(mainMenu, {.at = {getWidth() / 2, row}});
        return;
    }
    add(mainMenu, {.at = {0.075f * getWidth(), row}, .anchor = anchor::kLeft});

    Button* again = makeButton("vexlo_result_playagain_btn.png", "PLAY AGAIN", [this] { playAgainPressed(); });
    // Takes the first button's size, not one from its own title, so that the pair match.
    again->setContentSize(size);
    add(again, {.at = {0.925f * getWidth(), row}, .anchor = anchor::kRight});
}

void VexloResultLayer::createBaaziResultButton() {
    auto* button = Button::create("vexlo_ingame_lb.png", [this] { baaziResultButtonPressed(); });
    add(button, {.at = {0.7f * button->getWidth(), getHeight() - 0.7f * button->getHeight()}});
}

// The table is left before the lobby is opened, and the layer's own fields are read before it is
// removed.
void VexloResultLayer::mainMenuButtonPressed() {
    AppCore* app = AppCore::getDelegate();
    app->LeaveTable(isPrivateTable, result.from);
    app->leaveForLobby();
    removeFromParent();
}

// Joins with the same mode and player count as the game just shown; the house choice comes from
// the stored setting, not from the result.
void VexloResultLayer::playAgainPressed() {
    const bool twoHouse = UserDefault::getInstance()->getStringForKey(keys::kHouseSelection) == keys::kTwoHouse;
    AppCore* app = AppCore::getDelegate();
    app->joinVexloGame(isBaazi, noOfPlayers, twoHouse);
    app->showDialog("Starting.....");
    removeFromParent();
}

void VexloResultLayer::baaziResultButtonPressed() {
    // Without a table on screen the tap does nothing, since the player count for the round results
    // is taken from there.
    if (const VexloGameUiData* table = tableOnScreen())
        LayerManger::getInstance()->showBaaziRoundResultLayer({result.teams[0], result.teams[1]}, 0.8f * getHeight(),
                                                              table->getNoOfPlayers());
}
