// The lobby's footer: the player's picture, name and chips, between the shop and the leaderboard.
#include "app/ScreenEvents.h"
#include "model/records/SnapshotRecords.h"
#include "screens/lobby/LobbyParts.h"
#include "sdk/device/GameHelper.h"
#include "talk/CFriend.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Mask.h"

using namespace engine;
using namespace lobby;

namespace {

constexpr int kLongestName = 22;
constexpr float kNameMargin = 8;

Button* footerButton(std::string_view icon, const std::string& caption, float captionSize, Callback click) {
    auto* button = Button::create("zirn_button.png", std::move(click));
    // The icon sits a little above the middle to leave the lower edge to the caption.
    button->add(NineSlice::create(icon), {.at = button->pointAt(0.5f, 0.6f), .scale = 0.6f});
    addCaption(button, caption, captionSize);
    return button;
}

} // namespace

void MainScene::createFooter() {
    Button* shop = footerButton("vexlo_mainscreen_buy.png", "Buy Chips", 20, on(&MainScene::chipsButtonPressed));
    Button* leaders =
        footerButton("vexlo_mainscreen_leaderboard.png", "Leaderboard", 16, on(&MainScene::leaderBoardButtonPressed));
    const Size size(_visibleSize.width, 1.2f * shop->getHeight());
    // Centred on half its own size, the footer starts at the background's origin, so a point in
    // the footer has the same coordinates in the background.
    _footer = _background->add(NineSlice::create("vexlo_mainscreen_bottompannel.jpg", size), {.at = size.center()});

    const float middle = size.height / 2;
    const float buttonInset = 0.7f * shop->getWidth();
    const float lineInset = buttonInset + 0.8f * shop->getWidth();
    _footer->add(shop, {.at = {buttonInset, middle}});
    _footer->add(leaders, {.at = {size.width - buttonInset, middle}, .tag = kLeaderBoardTag});
    for (const float x : {lineInset, size.width - lineInset})
        _footer->add(Sprite::create("zirn_line.png"), {.at = {x, middle}, .scale = 0.9f});

    // Starts with a digit rather than no text, because its height is used for its place in the
    // next line.
    _moneyLabel = _footer->add(Label::create("0", font::kBold, 24, color::kYellow));
    _moneyLabel->setPosition({size.width / 2, _moneyLabel->getHeight()});
    _nameLabel = _footer->add(Label::create("", font::kRegular, 22), {.at = size.center()});
    _nameRoom = size.width - 2 * (lineInset + kNameMargin);

    updateName(core().getMyPlayerInfo()->name);
    refreshUserProfile();
    updateMoney();
    createButtonsAboveFooter();
}

// Builds the profile again from nothing. An early call needs no repeat, since createFooter() makes
// this call itself.
void MainScene::refreshUserProfile() {
    if (!_footer)
        return;
    // The former picture goes first, so repeated refreshes leave a single frame under this tag.
    _footer->removeChildByTag(kProfileTag);
    auto* frame = NineSlice::create("vexlo_mainscreen_playerbg.png");
    // The lower edge lies a quarter of the frame's height inside the footer: of a frame 80 high,
    // 60 stand out above it.
    _footer->add(frame, {.at = {_footer->getWidth() / 2, _footer->getHeight() - 0.25f * frame->getHeight()},
                         .anchor = anchor::kBottom,
                         .tag = kProfileTag});

    const CFriend* me = core().getMineInfo();
    auto* ring = frame->add(Sprite::create("vexlo_mainplayer_timer.png"), {.at = frame->getCenter()});
    // The test lets the ring be built even while there is no CFriend for the player. With one, the
    // bare JID is used, which has no resource part and so is the same on each device.
    addRoundAvatar(ring, core().getSpriteForId(me ? me->GetJid().bare().Str() : "", ""));
    acceptTouchesOnUserProfile(ring);
}

// Only a touch that begins on the ring is claimed. Where it ends isn't checked, so a finger that
// slides off still opens the profile.
void MainScene::acceptTouchesOnUserProfile(Node* ring) {
    ring->addTouchListener({
        .began = [ring](Touch& touch) { return ring->containsWorldPoint(touch.location); },
        .ended =
            [](Touch&) {
                LayerManger::getInstance()->showUserProfileLayer(core().getMyPlayerInfo(), core().isLoggedInViaGuest());
            },
    });
}

void MainScene::updateName(const std::string& name) {
    // The name is copied into the callback, because the reference may no longer be valid when the
    // lobby is shown.
    if (!_nameLabel)
        return onceShown(kLobbyShownEvent, guarded(this, [this, name] { updateName(name); }));
    _nameLabel->setString(GameHelper::getTrimmedStringWithRange(name, kLongestName));
    // Undoes the shrinking of the former name; otherwise a short name after a long one would stay
    // small. With room for 324, a name 405 wide needs a scale of 0.8.
    _nameLabel->setScale(1);
    shrunkToWidth(_nameLabel, _nameRoom);
}

void MainScene::updateMoney() {
    // Nothing is captured but the lobby: the amount is read when the call is repeated, so it is
    // the one of that moment.
    if (!_moneyLabel)
        return onceShown(kLobbyShownEvent, guarded(this, [this] { updateMoney(); }));
    _moneyLabel->setString(grouped(core().getMyMoney()));
    updateExperience();
}

void MainScene::chipsButtonPressed(Node*) {
    playClick();
    LayerManger::getInstance()->showInAppLayer();
}

void MainScene::leaderBoardButtonPressed(Node*) {
    playClick();
    LayerManger::getInstance()->showLeaderBoardLayer();
}
