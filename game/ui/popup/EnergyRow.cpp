/*
 * Lays out a friend's row from the screen's width: avatar, name, energy badge and check box, all
 * children of one stretched background. The constructor shows a placeholder in the avatar's clip
 * and keeps that clip, so that loadAvatar() can later swap in the downloaded picture without
 * touching the rest. Sizes are capped by the fixed cell size, and the name gets whatever width the
 * badge leaves.
 */
#include "ui/popup/EnergyRow.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "sdk/device/GameHelper.h"
#include "talk/CFriend.h"
#include "ui/kit/DownloadedSprite.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Fonts.h"

#include <algorithm>

using namespace engine;

namespace {

enum Tag {
    kAvatarClipTag = 123,
    kBackgroundTag = 724,
    kAvatarHolderTag = 725,
    kNameTag = 726,
    kEnergyIconTag = 727,
    kCheckBoxTag = 728,
    kEnergyBadgeTag = 751,
};

constexpr Vec2 kBackgroundPosition{252, 47};
constexpr int kLongestName = 15;
constexpr float kMargin = 6;
constexpr float kAvatarSide = 75;
constexpr const char* kAvatarShape = "jx_ui_invite_playermask.png";

/// In whole points.
float shareOfScreen(float share) {
    // Truncated, so 0.19 of a screen 640 wide is 121 and not 121.6.
    return std::trunc(share * visibleSize().width);
}

/// It grows with the screen's width, but must not reach the next row on a tablet.
Size backgroundSize() {
    // On a screen 640 wide this gives 428 by 87, below both caps. At 750 the shares would be 502
    // by 102, so the caps make it 498 by 89.
    return {std::min(shareOfScreen(0.67f), EnergyRow::kSize.width - kMargin),
            std::min(shareOfScreen(0.136f), EnergyRow::kSize.height - kMargin)};
}

/// Returns the node that clips the picture.
Node* addAvatar(Node* row) {
    Node* holder = row->add(Sprite::create(kAvatarShape),
                            {.at = {shareOfScreen(0.057f) + 10, row->getHeight() / 2}, .tag = kAvatarHolderTag});
    // One picture serves three times: as the holder, as the stencil that gives the avatar its
    // outline, and as the placeholder inside the clip.
    Node* clip = holder->add(ClippingNode::create(Sprite::create(kAvatarShape), 0),
                             {.at = holder->getCenter(), .tag = kAvatarClipTag});
    clip->add(Sprite::create(kAvatarShape));
    return clip;
}

Node* addEnergyBadge(Node* row) {
    Node* badge = NineSlice::create("jx_ui_shop_ui_circle_inventory.png");
    badge->add(Sprite::create("jx_ui_top_energy.png"), {.at = badge->getCenter(), .tag = kEnergyIconTag});
    // The offset is taken from the badge's unscaled width, since the scale of 0.7 is applied only
    // when it is added.
    return row->add(badge,
                    {.at = row->pointAt(1, 0.5f) - badge->pointAt(0.65f, 0), .scale = 0.7f, .tag = kEnergyBadgeTag});
}

void addName(Node* row, const std::string& name, float rightLimit) {
    const float left = shareOfScreen(0.19f);
    auto* label =
        Label::create(GameHelper::getTrimmedStringWithRange(name, kLongestName), font::kRegular, 25, color::kBlack);
    // With the name starting at 121 and the badge at 350, the label may be 223 wide. A wider one
    // is scaled down, as the limit on its length alone can't guarantee a fit.
    row->add(shrunkToWidth(label, rightLimit - left - kMargin),
             {.at = {left, row->getHeight() / 2}, .anchor = anchor::kLeft, .tag = kNameTag});
}

} // namespace

EnergyRow::EnergyRow(const CFriend& person, bool checked, Callback toggled) {
    Node* row = add(NineSlice::create("jx_ui_invite_playerbg.png", backgroundSize()),
                    {.at = kBackgroundPosition, .tag = kBackgroundTag});
    _avatarClip = addAvatar(row);
    // The badge has to be added first, because its left edge in the row, after scaling, is the
    // name's right limit.
    addName(row, person.GetFriendName(), addEnergyBadge(row)->getBoundingBox().minX());

    _checkBox = CheckBox::create("jx_ui_invite_checkbox.png", "jx_ui_invite_checkmark.png", std::move(toggled));
    _checkBox->setChecked(checked);
    row->add(_checkBox, {.at = _checkBox->getCenter(), .z = 1, .tag = kCheckBoxTag});
}

int EnergyRow::loadAvatar(const std::string& link) {
    const auto arrived = [this](const ulmek::UResponse* response) {
        GameHelper::printCrashlyticsLog("PopUpDialog::tableCellAtIndex");
        if (Sprite* picture = downloadedSprite(response)) {
            // Cleared only once a usable picture is at hand, which is what keeps the placeholder
            // after a failure.
            _avatarClip->removeAllChildren();
            // The longer side becomes 75, so a picture of 300 by 150 is shown at 75 by 37.5.
            _avatarClip->add(fittedInto(kAvatarSide, picture));
        }
    };
    return AppCore::downloadImage(link, guarded(this, arrived));
}
