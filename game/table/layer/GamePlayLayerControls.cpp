// The buttons around the table's edge.
#include "table/layer/GamePlayLayer.h"

#include "base/Text.h"
#include "mirror/VexloGameData.h"
#include "table/StringHelper.h"
#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "ui/LayerManger.h"
#include "ui/kit/CustomButton.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;
using namespace tableServices;

namespace {

// Builds the settings, info, share, history and chat buttons at the table's edge and opens the
// matching layer or dialog when they are tapped. Positions are worked out from the visible size,
// and the info and history buttons also need the floor's bid badge, so the floor must exist before
// they are created. The share button comes with the info button, and only on a private table. Some
// buttons are replaced on each call while others are kept if present, so the create methods can be
// called again without leaving duplicates.
constexpr float kSettingsHitRatio = 2.5f;
/// Whoever leaves pays for this many points.
constexpr int kPointsLostByLeaving = 100;

} // namespace

void GamePlayLayer::createSettings() {
    auto* button = CustomButton::create(kSettingsHitRatio, kSettingsHitRatio);
    button->setPictures("vexlo_ingame_slider_btn.png");
    button->onClick([this] { settingButtonPressed(); });
    button->setPosition(_visibleSize.at(0, 1) + button->pointAt(0.5f, -0.7f));
    _settingsButton = replaceChild(button, tableZ::kEdgeTab, tableTag::kSettingsButton);
}

void GamePlayLayer::animateCreateSetting(float seconds) {
    createSettings();
    const Vec2 place = _settingsButton->getPosition();
    // Starts at the mirror image of its place across the left edge, for example at -40 for a place
    // of 40, and so slides in sideways with its height unchanged.
    _settingsButton->setPositionX(-place.x);
    moveToAnimation(_settingsButton, place, seconds, {});
}

void GamePlayLayer::settingButtonPressed() {
    const VexloGameState state = _twin->gameState;
    // Both comparisons depend on the declaration order of the states and leave out the two bounds.
    // Only a private table outside play gets the text without a sum; a public table warns of the
    // loss in every state.
    const bool inPlay = state > VexloGameState::RequestRefused && state < VexloGameState::QuitGame;
    std::string text = _twin->isPrivate && !inPlay ? "Are you sure you want to leave?"
                                                   : "Are you sure you want to leave? You will loose up to %s chips.";
    // Not in integers: the amounts are the server's, and may be of any size.
    const int opponents = _twin->getMaxPlayers() / 2;
    // With four seats, a buy-in of 500 and a cpp of 2, the sum is 500 * 2 + 2 * 100 = 1200. A
    // fraction in the buy-in is dropped before multiplying, and a cpp that isn't a number counts
    // as zero.
    const double stake = std::trunc(static_cast<double>(_twin->getBuyInAmount())) * opponents +
                         base::numberOrZero(_twin->potInfo.cpp) * static_cast<double>(kPointsLostByLeaving);
    StringHelper::replace(text, "%s", fmt::format("{:.0f}", stake));
    LayerManger::getInstance()->showLeaveLayer(_twin->gameId, text, false);
}

void GamePlayLayer::createGameInfoButton() {
    const Node* badge = _floor ? _floor->getBidValNode() : nullptr;
    if (!badge)
        return;
    Node* button = replaceChild(Button::create("vexlo_ingame_info.png", [this] { gameInfoButtonPressed(); }),
                                tableZ::kButton, tableTag::kInfoButton);
    button->setPosition(_visibleSize.at(1, 1) - button->pointAt(0.5f, 0.6f) -
                        Vec2(0, 1.3f * badge->getHeight() + 2 * safeArea()));
    // An existing share button is left alone, so calling this again rebuilds the info button but
    // doesn't bring back a share button that has been hidden.
    if (_twin->isPrivate && !getChildByTag(tableTag::kShareButton))
        addShareButton();
}

void GamePlayLayer::gameInfoButtonPressed() {
    sounds().playButtonClickEffect();
    LayerManger::getInstance()->showTableInfoLayer(_twin->isBaazi, _twin->potInfo.potmoney, _twin->potInfo.cpp);
}

void GamePlayLayer::addShareButton() {
    constexpr float kIconShare = 2.0f / 7;
    auto* button = Button::create("vexlo_ingame_share.png", [this] { shareButtonPressed(); });
    button->setSliced(true);
    auto* code = Label::create(_twin->getInviteCode(), font::kBold, 30);
    button->add(code, {.at = {0.1f * code->getWidth(), button->getHeight() / 2}, .anchor = anchor::kLeft});
    // Room for the code, its margin and the icon's share of the picture. On a button 210 wide, a
    // code of 200 needs 220 + 60 = 280 and widens it, while a code of 100 needs 170 and leaves it
    // as it is. The position is worked out afterwards, from the final width.
    const float needed = 1.1f * code->getWidth() + kIconShare * button->getWidth();
    if (needed > button->getWidth())
        button->setContentSize({needed, button->getHeight()});
    add(button, {.at = _visibleSize.at(1, 0.4f) - button->pointAt(0.55f, 0),
                 .z = tableTag::kShareButton,
                 .tag = tableTag::kShareButton});
}

void GamePlayLayer::shareButtonPressed() {
    if (std::exchange(_shareAllowed, false))
        core().sharePrivateTableViaWhatsApp(_twin->getInviteCode());
}

void GamePlayLayer::checkAndHideShareButton() {
    // Works both ways: the button is shown again when the twin says that it can't be hidden.
    if (auto* button = getChildByTag<Button>(tableTag::kShareButton); button && _twin->isPrivate)
        button->setVisible(!_twin->canHideShareButtonForPrivateTable());
}

void GamePlayLayer::checkAndShowShareButton() {
    auto* button = getChildByTag<Button>(tableTag::kShareButton);
    if (button && _twin->isPrivate && _twin->canHideShareButtonForPrivateTable())
        button->setVisible(true);
}

void GamePlayLayer::addMenuButton(const std::string& normal, const std::string& pressed, int tag, Vec2 position,
                                  Done tapped) {
    // The tag also serves as the z order and is repeated on the item inside the menu. Removing the
    // menu by its tag takes the item along.
    if (!getChildByTag(tag))
        add(Menu::create(), {.at = position, .z = tag, .tag = tag})
            ->add(MenuItem::create(normal, pressed, std::move(tapped)), {.tag = tag});
}

void GamePlayLayer::showGameInfoButton() {
    addMenuButton(UIImagePaths::GAME_INFO_BTN(), UIImagePaths::GAME_INFO_BTN_PRESSED(), tableTag::kBaaziInfoButton,
                  _visibleSize.at(0.75f, 0.94f), [this] { infoButtonTapped(); });
}

void GamePlayLayer::hideGameInfoButton() {
    removeChildByTag(tableTag::kBaaziInfoButton);
}

bool GamePlayLayer::hasRoundHistory() const {
    return _twin->isBaazi && !_twin->roundResults.empty();
}

void GamePlayLayer::createBaaziResultButton() {
    // Calling this once the results have been emptied takes the old button away.
    if (!hasRoundHistory())
        return removeChildByTag(tableTag::kHistoryButton);
    const Node* badge = _floor ? _floor->getBidValNode() : nullptr;
    if (!badge || getChildByTag(tableTag::kHistoryButton))
        return;
    auto* button = Button::create("vexlo_ingame_lb.png");
    // The badge's position is in the floor's coordinates and has to be converted first. With the
    // badge at 900, 60 high, and a button 40 high, y is 900 - 1.2 * 100 = 780. The click handler
    // then keeps 800, the button's upper edge, as the height for the results layer.
    const float y = _floor->toWorld(badge->getPosition()).y - 1.2f * (badge->getHeight() + button->getHeight());
    button->onClick([this, top = y + button->getHeight() / 2] { baaziResultButtonPressed(top); });
    add(button, {.at = {_visibleSize.width - button->getWidth() / 2, y},
                 .z = tableZ::kButton,
                 .tag = tableTag::kHistoryButton});
}

void GamePlayLayer::baaziResultButtonPressed(float y) {
    // Asked again at the tap, since the results may have been emptied after the button was made.
    if (hasRoundHistory())
        LayerManger::getInstance()->showBaaziRoundResultLayer(_twin->roundResults, y, _twin->getNoOfPlayers());
}

void GamePlayLayer::createChatButton() {
    Node* button = replaceChild(Button::create("zirn_chat_icon_bg.png", [this] { chatButtonTapped(); }),
                                tableTag::kChatButton, tableTag::kChatButton);
    button->add(Sprite::create("zirn_chat_icon.png"), {.at = button->getCenter(), .scale = 1.5f});
    // Anchored at the bottom, so that 0.28 of the screen's height is where the button's lower edge
    // sits.
    button->setAnchorPoint(anchor::kBottom);
    button->setPosition(_visibleSize.at(1, 0.28f) - button->pointAt(0.7f, 0));
}

void GamePlayLayer::chatButtonTapped() {
    if (const VexloGameData* game = core().getCurrentGame())
        core().showChatLayerFor(game->gameId, false);
}
