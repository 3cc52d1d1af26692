// The rules demo's menu, and the panel that introduces each demo.
#include "tutorial/GameHelpLayer.h"

#include "engine/Engine.h"
#include "table/UIImagePaths.h"
#include "ui/kit/Fonts.h"

using namespace engine;
using enum VexloHelpAnimationType;

namespace {

// The player's "Do not show again". They only hide the check box.
constexpr const char* kBidKey = "BidAnimationKey";
constexpr const char* kMoveKey = "MoveAnimationKey";
constexpr const char* kEarnKey = "EarnAnimationKey";

// The two scales multiply: an item shows at 2 * 0.6 = 1.2 times its picture's size, and the gap of
// 10 shrinks to 6 on the layer.
constexpr float kItemScale = 2;
constexpr float kItemGap = 10;
constexpr float kMenuScale = 0.6f;
constexpr float kMenuHeight = 30;

/// From the top down, centred on the menu's origin.
void stack(const Menu* menu) {
    // Starting one gap below zero cancels the gap too many that the loop adds: three items of
    // height 20 give -10 + 3 * 30 = 80.
    float height = -kItemGap;
    for (const Node* item : menu->getChildren())
        height += item->getBoxHeight() + kItemGap;
    float top = height / 2;
    // With that height of 80, the middles of the three items come to 30, 0 and -30.
    for (Node* item : menu->getChildren()) {
        item->setPosition({0, top - item->getBoxHeight() / 2});
        top -= item->getBoxHeight() + kItemGap;
    }
}

} // namespace

// What differs between the three panels, so that showPanel() can build each of them. The heights
// are fractions of the panel's picture, not of the layer.
struct GameHelpLayer::Panel {
    std::string picture;
    int tag;
    /// The layer's type for which the panel has a check box.
    VexloHelpAnimationType type;
    // The entry in UserDefault. It has to be the one that doNotShowAgainButtonTapped() picks for
    // the same panel, or the tap would change another panel's choice.
    const char* key;
    float checkBoxHeight;
    int playTag;
    float playHeight;
    void (GameHelpLayer::*play)();
};

void GameHelpLayer::setAnimationButtons() {
    // A second call while the menu is up changes nothing. reset() removes all children first, so
    // there the menu is built anew for the current type.
    if (getChildByTag(helpTag::kDemoMenu))
        return;
    Menu* menu = add(Menu::create(), {.at = _type == HELP_ANIMATION_ALL ? pointAt(0.3f, 0.9f) : pointAt(0.25f, 0.83f),
                                      .scale = kMenuScale,
                                      .z = helpTag::kDemoMenu,
                                      .tag = helpTag::kDemoMenu});
    menu->setContentSize({getWidth(), kMenuHeight});

    auto* bid = MenuItem::create(UIImagePaths::BID_ANIMATION(), UIImagePaths::BID_ANIMATION_PRESSED(),
                                 [this] { ShowBidInformation(); });
    auto* move = MenuItem::create(UIImagePaths::MOVE_ANIMATION(), UIImagePaths::MOVE_ANIMATION_PRESSED(),
                                  [this] { ShowMoveInformation(); });
    auto* earn = MenuItem::create(UIImagePaths::EARN_ANIMATION(), UIImagePaths::EARN_ANIMATION_PRESSED(),
                                  [this] { ShowEarnedInformation(); });
    bid->setTag(helpTag::kBidItem);
    move->setTag(helpTag::kMoveItem);
    earn->setTag(helpTag::kEarnItem);

    using Items = std::vector<MenuItem*>;
    // The order is that on screen, from the top down. Each type other than HELP_ANIMATION_ALL and
    // HELP_ANIMATION_BID gets the last list.
    const Items offered = _type == HELP_ANIMATION_ALL   ? Items{bid, earn, move}
                          : _type == HELP_ANIMATION_BID ? Items{bid}
                                                        : Items{move, earn};
    for (MenuItem* item : offered)
        menu->add(item, {.scale = kItemScale});
    // Has to follow the loop, since it measures and places the items that the menu already holds.
    stack(menu);
    // On a short screen the three would reach over its top.
    menu->setPositionY(menu->getPositionY() - std::max(offered.front()->getWorldBox().maxY() - getHeight(), 0.0f));
}

void GameHelpLayer::showExitButton() {
    if (getChildByTag(helpTag::kQuitMenu))
        return;
    auto* quit = MenuItem::create(UIImagePaths::QUIT_BUTTON(), UIImagePaths::QUIT_BUTTON_PRESSED(),
                                  [this] { exitButtonTapped(); });
    add(Menu::create({quit}), {.at = pointAt(0.92f, 0.94f), .z = helpTag::kQuitMenu, .tag = helpTag::kQuitMenu});
}

// Leaves _openPanel alone, unlike the other two: for HELP_ANIMATION_BID the type alone decides
// which key the check box changes.
void GameHelpLayer::ShowBidInformation() {
    showPanel({.picture = UIImagePaths::HOW_TO_BID(),
               .tag = helpTag::kBidPanel,
               .type = HELP_ANIMATION_BID,
               .key = kBidKey,
               .checkBoxHeight = 0.14f,
               .playTag = helpTag::kPlayBid,
               .playHeight = 0.06f,
               .play = &GameHelpLayer::PlayBidAnimation});
}

void GameHelpLayer::ShowMoveInformation() {
    // The move and earn panels share one layer type, so this is how doNotShowAgainButtonTapped()
    // tells which of their two keys to change.
    _openPanel = MOVE_TYPE::MOVE_TYPE_MOVE;
    showPanel({.picture = UIImagePaths::HOW_TO_MOVE(),
               .tag = helpTag::kMovePanel,
               .type = HELP_ANIMATION_MOVE_AND_EARN,
               .key = kMoveKey,
               .checkBoxHeight = 0.16f,
               .playTag = helpTag::kPlayMove,
               .playHeight = 0.07f,
               .play = &GameHelpLayer::PlayMoveAnimation});
}

void GameHelpLayer::ShowEarnedInformation() {
    _openPanel = MOVE_TYPE::MOVE_TYPE_EARN;
    showPanel({.picture = UIImagePaths::HOW_TO_EARN(),
               .tag = helpTag::kEarnPanel,
               .type = HELP_ANIMATION_MOVE_AND_EARN,
               .key = kEarnKey,
               .checkBoxHeight = 0.18f,
               .playTag = helpTag::kPlayEarn,
               .playHeight = 0.08f,
               .play = &GameHelpLayer::PlayEarnedAnimation});
}

void GameHelpLayer::showPanel(const Panel& panel) {
    clearAllInfo();
    Node* page = add(Sprite::create(panel.picture), {.at = getCenter(), .z = panel.tag, .tag = panel.tag});
    // Two conditions: the layer is set to this panel's type, and the stored choice is still false.
    // No panel has HELP_ANIMATION_ALL as its type, so with the full menu none shows a check box.
    if (_type == panel.type && !UserDefault::getInstance()->getBoolForKey(panel.key)) {
        page->add(
            Sprite::create(UIImagePaths::UNCHECKED()),
            {.at = page->pointAt(0.2f, panel.checkBoxHeight), .anchor = anchor::kLeft, .tag = helpTag::kCheckBox});
        page->add(Label::create("Do not show again", font::kRegular, 17, color::kRed),
                  {.at = page->pointAt(0.35f, panel.checkBoxHeight),
                   .anchor = anchor::kLeft,
                   .tag = helpTag::kCheckBoxLabel});
    }
    // The method pointer is copied into the callback, because the panel itself is a temporary of
    // the Show method and is gone when the button is pressed.
    auto* play = MenuItem::create(UIImagePaths::PLAY_ANIMATION(), UIImagePaths::PLAY_ANIMATION_PRESSED(),
                                  [this, demo = panel.play] { (this->*demo)(); });
    page->add(Menu::create(), {.at = page->pointAt(0.5f, panel.playHeight)})->add(play, {.tag = panel.playTag});
}

void GameHelpLayer::clearAllInfo() {
    HideEarnedAnimation();
    hideMoveInformation();
    HideBidInformation();
}

// Flips the stored choice, then makes the box match: a stored false becomes true and shows the
// checked picture, and the next tap undoes both. With HELP_ANIMATION_ALL there is no key, so
// nothing is stored.
void GameHelpLayer::doNotShowAgainButtonTapped(Sprite* checkBox) {
    const char* key = nullptr;
    if (_type == HELP_ANIMATION_BID)
        key = kBidKey;
    else if (_type == HELP_ANIMATION_MOVE_AND_EARN && _openPanel)
        key = _openPanel == MOVE_TYPE::MOVE_TYPE_EARN ? kEarnKey : kMoveKey;
    if (!key)
        return;

    UserDefault* defaults = UserDefault::getInstance();
    const bool checked = !defaults->getBoolForKey(key);
    defaults->setBoolForKey(key, checked);
    defaults->flush();
    checkBox->setPicture(checked ? UIImagePaths::CHECKED() : UIImagePaths::UNCHECKED());
}
