// The lobby's buttons in the top corners, and in the row above the footer.
#include "screens/lobby/LobbyParts.h"

using namespace engine;
using namespace lobby;

namespace {

/// From a corner of the row to a button's centre, as a share of the button's size.
constexpr float kCornerInset = 0.75f;

// Uses the box size, so a button has to be scaled before it is placed. Above a footer 100 high, a
// button of 80 by 80 gets its centre at {60, 160}, which is 20 clear of the screen's side and of
// the footer.
Vec2 inLeftCorner(const Node* footer, const Node* button) {
    return {kCornerInset * button->getBoxWidth(), footer->getHeight() + kCornerInset * button->getBoxHeight()};
}

// Mirrors the left corner: on a footer 640 wide, an x of 60 becomes 580.
Vec2 inRightCorner(const Node* footer, const Node* button) {
    const Vec2 left = inLeftCorner(footer, button);
    return {footer->getWidth() - left.x, left.y};
}

} // namespace

void MainScene::createRateUs() {
    auto* button = Button::create("vexlo_mainscreen_rateus.png", on(&MainScene::rateUsButtonSelector));
    // Half a height down puts the upper edge right at the safe margin; 0.7 of the width leaves a
    // gap of 0.2 at the side.
    _background->add(button, {.at = Vec2(0, _visibleSize.height - safeMargin()) + button->pointAt(0.7f, -0.5f)});
}

void MainScene::createTutorailButton() {
    auto* button = Button::create("vexlo_mainscreen_tutorial.png", on(&MainScene::tutorialButtonPressed));
    const Vec2 corner(_visibleSize.width, _visibleSize.height - safeMargin());
    // The offset is taken from the button before the scale of 0.7 is applied to it.
    _background->add(button, {.at = corner - button->pointAt(0.8f, 0.45f), .scale = 0.7f});
}

// Needs _footer, whose height sets the size and place of this row, so createFooter() calls it
// last.
void MainScene::createButtonsAboveFooter() {
    auto* settings = Button::create("vexlo_mainscreen_settingbtn.png", "vexlo_mainscreen_settingpressed.png",
                                    on(&MainScene::settingButtonPressed));
    settings->scaleToHeight(0.7f * _footer->getHeight());
    _background->add(settings, {.at = inLeftCorner(_footer, settings), .tag = kSettingsTag});

    auto* login =
        Button::create("vexlo_fblogin.png", "vexlo_fblogin_pressed.png", on(&MainScene::facebookLoginButtonSelector));
    // The scale must be copied before the login is placed, since the corner depends on the scaled
    // size.
    login->setScale(settings->getScale());
    add(login, {.at = inRightCorner(_footer, login), .tag = kSocialLoginTag});

    auto* freeChips = Button::create("zirn_freechips1.png", on(&MainScene::rewardedVideoButtonPressed));
    addCaption(freeChips, "Free Chips", 17);
    // No position is given here: showFacebookButtonVisible() below places the button, depending on
    // whether the login is shown.
    add(freeChips, {.tag = kFreeChipsTag});
    showFacebookButtonVisible(!core().isLoggedInViaFacebook());
}

void MainScene::showFacebookButtonVisible(bool visible) {
    // The footer stands for the whole row: createFooter() makes both before it returns, so past
    // this test the two tagged buttons exist. A call that comes earlier can be dropped, as the row
    // sets itself up from the login state when it is built.
    if (!_footer)
        return;
    getChildByTag(kSocialLoginTag)->setVisible(visible);
    placeBesideSocialLogin(getChildByTag(kFreeChipsTag), visible);
    if (Node* apple = backgroundChild(kAppleLoginTag))
        placeBesideSocialLogin(apple, visible);
}

// Closes the gap that a hidden login would leave, by taking over its corner. Beside a visible
// login 80 wide with its centre at x 560, a button 60 wide goes to 560 - (80 + 12) = 468, at the
// same height.
void MainScene::placeBesideSocialLogin(Node* button, bool loginIsShown) {
    const Node* login = getChildByTag(kSocialLoginTag);
    if (loginIsShown)
        button->setPosition(login->getPosition() - Vec2(login->getBoxWidth() + 0.2f * button->getBoxWidth(), 0));
    else
        button->setPosition(inRightCorner(_footer, button));
}

void MainScene::showAppleButtonVisible(bool visible) {
    if (Node* apple = backgroundChild(kAppleLoginTag))
        apple->setVisible(visible);
}

void MainScene::appleButtonPressed(Node*) {
    playClick();
    const Node* apple = backgroundChild(kAppleLoginTag);
    // A press also counts for nothing while the button is hidden; only the click sound has been
    // played by then.
    if (!apple || !apple->isVisible())
        return;
    core().saveLastLogin();
    core().startAppleLogin();
}

void MainScene::rateUsButtonSelector(Node*) {
    LayerManger::getInstance()->showRateUsLayer();
}

void MainScene::tutorialButtonPressed(Node*) {
    createTutorialMode();
}

void MainScene::settingButtonPressed(Node*) {
    playClick();
    core().showSettingsLayer();
}

void MainScene::facebookLoginButtonSelector(Node*) {
    playClick();
    core().doFBLogin();
}

void MainScene::rewardedVideoButtonPressed(Node*) {
    playClick();
    // Shows no video itself, but hands the core the address that the core keeps for this button.
    core().isDeepLinkOrFinishUrlString(core().getVideoBtnUrl());
}
