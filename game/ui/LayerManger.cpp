/*
 * Opens and closes pop-up layers, with one slot for each kind. A show method hands open() its
 * slot, a parent, a z-order and a factory; open() closes the slot's old layer, then creates the
 * new one, records it and attaches it. The parent is the current screen or the running scene, and
 * it is null when there is no screen, in which case the factory is never called. The shop and the
 * leaderboard check their data first and may show an error or a login prompt instead.
 */
#include "ui/LayerManger.h"

#include "app/AppCore.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "model/records/ProductRecords.h"
#include "model/records/ServiceRecords.h"
#include "screens/leaderboard/VexloLeaderBoardLayer.h"
#include "screens/private/CreateNewTableLayer.h"
#include "screens/private/JoinNewTableLayer.h"
#include "screens/profile/UserProfileLayer.h"
#include "screens/prompts/FacebookPopupLayer.h"
#include "screens/prompts/IAmBackLayer.h"
#include "screens/prompts/LeaveLayer.h"
#include "screens/prompts/MoneyUpdateLayer.h"
#include "screens/rating/RateUsLayer.h"
#include "screens/result/BaaziRoundResultLayer.h"
#include "screens/shop/BonusIAPLayer.h"
#include "screens/shop/InAppLayer.h"
#include "screens/tableinfo/TableInfoLayer.h"
#include "sdk/social/FacebookHandler.h"
#include "tutorial/TutorialChatLayer.h"
#include "tutorial/TutorialInfoLayer.h"

using namespace engine;

namespace {

constexpr int kPlainZ = 0;
constexpr int kPopUpZ = 1500;
// Higher than kPopUpZ, so among children of the scene the inactivity layer lies above the round
// result. Z-orders compare siblings only: layers added to the screen are ordered among the
// screen's own children.
constexpr int kInactivityZ = 1600;
constexpr int kErrorSeconds = 3;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideEasing = 0.25f;
constexpr float kGrowSeconds = 0.2f;

Node* screen() {
    return scenes().getScreen();
}

/// A layer that was added to a scene without a screen would be taken for its screen.
Node* scene() {
    return screen() ? scenes().getRunningScene() : nullptr;
}

void showError(const std::string& text) {
    AppCore::getDelegate()->showMessageDialogWithTimeout(POPUP_ERROR, text, kErrorSeconds);
}

void countShopOpening() {
    constexpr const char* kOpeningsKey = "Game_Played_on_FB";
    auto* defaults = UserDefault::getInstance();
    // The count is stored as text. With nothing stored yet the default "0" applies, so the first
    // opening saves and logs "1". The 1LL makes the sum a long long, which keeps it from
    // overflowing at the limit of an int.
    const std::string count = std::to_string(base::numberOrZero(defaults->getStringForKey(kOpeningsKey, "0")) + 1LL);
    defaults->setStringForKey(kOpeningsKey, count);
    FacebookHandler::getInstance()->logEvent(
        "fb_mobile_add_to_cart", count, {{"fb_content_type", "game"}, {"fb_content_id", "1"}, {"fb_currency", "INR"}});
}

} // namespace

void LayerManger::close(Slot& slot) {
    // The slot is emptied before the layer is removed, so it no longer points to the layer while
    // that one leaves the scene and reports itself destroyed. An empty slot is left alone.
    if (Node* layer = std::exchange(slot, nullptr))
        layer->removeFromParent();
}

Node* LayerManger::open(Slot& slot, Node* parent, int z, const std::function<Node*()>& create) {
    // The old layer has to go before the slot is refilled: its report on leaving clears the slot,
    // and coming later it would wipe out the new layer's entry. This also runs without a parent,
    // so a failed showing still closes what was open.
    close(slot);
    if (!parent)
        return nullptr;
    Node* layer = create();
    // Recorded before attaching, so that a layer which closes itself while entering finds its
    // entry, and the cleared slot isn't overwritten afterwards.
    slot = layer;
    parent->addChild(layer, z);
    return layer;
}

void LayerManger::showUserProfileLayer(const PlayerInfo* player, bool editable) {
    // Capturing by reference works here and in the other show methods because open() calls the
    // factory before it returns, or not at all.
    open(_userProfile, scene(), kPlainZ, [&] { return UserProfileLayer::createUserProfileLayer(player, editable); });
}

void LayerManger::showInAppLayer() {
    // A null list means that the products haven't arrived yet, an empty one that there are none.
    // Both return before open(), so a shop that is already open stays.
    const CustomProductAndOfferInfoStruct* list = AppCore::getDelegate()->getProductList();
    if (!list)
        return showError("Wait retrieving products from AppStore. Try Again.");
    if (list->getProducts().empty())
        return showError("Products not available in AppStore.");

    open(_inApp, screen(), kPlainZ, [&]() -> Node* {
        // Counted inside the factory, so an attempt that ends in an error or finds no screen isn't
        // logged as an opening.
        countShopOpening();
        if (list->showBonus)
            return BonusIAPLayer::createInAppLayer();
        return InAppLayer::createInAppLayer();
    });
}

void LayerManger::showLeaderBoardLayer() {
    const AppCore* app = AppCore::getDelegate();
    if (!app->isLoggedInViaFacebook())
        showSocialLoginPrompt("Login with Facebook");
    else if (!app->getLeaderInfo() || app->getLeaderInfo()->leaders.empty())
        showError("Wait retrieving LeaderBoard. Try Again.");
    else
        open(_leaderBoard, screen(), kPlainZ, &VexloLeaderBoardLayer::createLeaderBoardLayer);
}

void LayerManger::showGiftLayer() {
    showSocialLoginPrompt("Please login with facebook to send and receive gifts.");
}

void LayerManger::showSocialLoginPrompt(const std::string& message) {
    open(_fbPopup, screen(), kPlainZ, [&] { return FacebookPopupLayer::createFbPopupLayer(message); });
}

void LayerManger::showIamBackLayer() {
    open(_iamBack, scene(), kInactivityZ, &IAmBackLayer::createIAmBackLayer);
}

void LayerManger::showTutorialInfoLayer(const std::string& title, const std::string& text, std::function<void()> next,
                                        InfoType type, bool showPrev, std::function<void()> prev) {
    open(_tutorialInfo, scene(), kPlainZ, [&] {
        // Moving the callbacks out of the parameters is fine because open() calls this factory at
        // most once. When nothing is shown they are dropped unused.
        return TutorialInfoLayer::createInfoLayer(title, text, std::move(next), type, showPrev, std::move(prev));
    });
}

void LayerManger::showTutorialChatLayer(bool flag) {
    open(_tutorialChat, screen(), kPopUpZ, [&] { return TutorialChatLayer::createTutorialChatLayer(flag); });
}

void LayerManger::showTableInfoLayer(bool baazi, const std::string& pot, const std::string& chipsPerPoint) {
    Node* panel = open(_tableInfo, screen(), kPopUpZ,
                       [&] { return TableInfoLayer::createTableInfoLayer(baazi, pot, chipsPerPoint); });
    if (!panel)
        return;
    const float margin = AppCore::getDelegate()->getMaxSafeAreaFromTopAndBelow();
    // The slide ends at the screen size less the panel's box, with the safe area margin also taken
    // off the height. On an 800 by 600 screen, a 200 by 100 panel with a margin of 20 moves to
    // (600, 480).
    const Vec2 corner(visibleSize().width - panel->getBoxWidth(),
                      visibleSize().height - panel->getBoxHeight() - margin);
    panel->runAction(act::moveTo(kSlideSeconds, corner).eased(ease::in(kSlideEasing)));
}

void LayerManger::showMoneyUpdateLayer(const std::string& message, bool win) {
    open(_moneyUpdate, screen(), kPopUpZ, [&] { return MoneyUpdateLayer::createMoneyUpdateLayer(message, win); });
}

void LayerManger::showBaaziRoundResultLayer(const std::vector<ResultTeamInfo>& teams, float height, int players) {
    Node* table = open(_baaziRoundResult, scene(), kPopUpZ,
                       [&] { return BaaziRoundResultLayer::createLayer(teams, height, players); });
    if (!table)
        return;
    // Read before it is zeroed, so the fade ends at the layer's own opacity: one created at 200
    // returns to 200, not to 255. The scale, in contrast, ends at 1 whatever it was before.
    const int opacity = table->getOpacity();
    table->setOpacity(0);
    table->setScale(0);
    table->runAction(act::spawn(act::fadeTo(kGrowSeconds, opacity), act::scaleTo(kGrowSeconds, 1)));
}

void LayerManger::showRateUsLayer() {
    // At z 0 this stays beneath the pop-ups that are added to the same screen at kPopUpZ.
    open(_rateUs, screen(), kPlainZ, &RateUsLayer::createRateUsLayer);
}

void LayerManger::showLeaveLayer(const std::string& tableId, const std::string& message, bool clearDeepLink) {
    open(_leave, screen(), kPopUpZ, [&] { return LeaveLayer::createLeaveLayer(tableId, message, clearDeepLink); });
}

void LayerManger::showJoinNewTableLayer() {
    open(_joinNewTable, screen(), kPopUpZ, &JoinNewTableLayer::createJoinNewTableLayer);
}

void LayerManger::showCreateNewTableLayer() {
    open(_createNewTable, screen(), kPopUpZ, &CreateNewTableLayer::createCreateNewTableLayer);
}
