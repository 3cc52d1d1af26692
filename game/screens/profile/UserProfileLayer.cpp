#include "screens/profile/UserProfileLayer.h"

#include "app/AppCore.h"
#include "app/DefaultsKeys.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "sdk/device/DeviceHelper.h"
#include "ui/LayerManger.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/LevelBar.h"
#include "ui/kit/Mask.h"

using namespace engine;
using namespace levelBar;

namespace {

constexpr Color kPanelColor{0, 32, 80, 243};
constexpr float kNameSize = 30;
constexpr float kLevelTextSize = 25;

std::string grouped(int number) {
    return ulmek::DeviceHelper::getInstance()->getNumberInFormat(number);
}

Node* chipsRow(Label* amount) {
    Sprite* coin = Sprite::create("vexlo_user_coins.png");
    const float amountLeft = 1.25f * coin->getWidth();
    Node* row = centredBox({amountLeft + amount->getWidth(), std::max(coin->getHeight(), amount->getHeight())});
    row->add(coin, {.at = row->pointAt(0, 0.5f), .anchor = anchor::kLeft});
    row->add(amount, {.at = {amountLeft, row->getHeight() / 2}, .anchor = anchor::kLeft});
    return row;
}

} // namespace

UserProfileLayer* UserProfileLayer::createUserProfileLayer(const PlayerInfo* player, bool editable) {
    return make<UserProfileLayer>(player, editable);
}

UserProfileLayer::UserProfileLayer(const PlayerInfo* player, bool editable) : _editable(editable) {
    if (player)
        _player = *player;
}

void UserProfileLayer::onEnter() {
    createBackground();
    if (_player)
        createUserInfo(createUserSprite());
    createCloseButton();
    addTouchListener({.ended = [this](Touch&) { backButton(); }});
}

void UserProfileLayer::onExit() {
    LayerManger::getInstance()->markUserProfileLayerDestroyed();
}

void UserProfileLayer::backButton() {
    LayerManger::getInstance()->removeUserProfileLayer();
}

void UserProfileLayer::editButtonTapped() {
    backButton();
    UserDefault::getInstance()->setBoolForKey(keys::kSetNameClicked, true);
    AppCore::getDelegate()->showEditGuestNameDialog();
}

void UserProfileLayer::createBackground() {
    _panel = add(ColorLayer::create(kPanelColor, visibleSize().scaled(0.75f, 0.5f)),
                 {.at = getCenter(), .anchor = anchor::kCenter});
}

float UserProfileLayer::createUserSprite() {
    auto* frame = _panel->add(Sprite::create("vexlo_mainplayer_timer.png"),
                              {.at = _panel->getCenter(), .anchor = anchor::kBottom});
    addRoundAvatar(frame, AppCore::getDelegate()->getSpriteForId(_player->player, _player->image_url));
    return frame->getPositionY();
}

void UserProfileLayer::createUserInfo(float top) {
    const float middle = _panel->getWidth() / 2;
    auto* name =
        Label::create(AppCore::getTrimmedStringToFitIn(_player->name, _panel->getWidth(), font::kBold, kNameSize),
                      font::kBold, kNameSize);
    _panel->add(name, {.at = {middle, top - name->getHeight()}});

    auto* amount = Label::create(ulmek::DeviceHelper::getInstance()->getCurrencyInFormat(_player->money),
                                 font::kRegular, 40, color::kYellow);
    const Node* chips = _panel->add(chipsRow(amount), {.at = {middle, top - name->getHeight() - amount->getHeight()}});
    if (!_editable)
        return;

    auto* edit = Button::create("jx_ui_guest_gobtn.png", [this] { editButtonTapped(); });
    edit->setTitle("EDIT", font::kRegular, 30);
    _panel->add(edit, {.at = {middle, chips->getBoundingBox().minY() - 0.6f * edit->getHeight()}});
}

Node* UserProfileLayer::createProgressbar(int progress, int target, Size size) {
    Node* box = centredBox(size);
    box->add(NineSlice::create("filler_base.png", size), {.at = size.center()});
    _levelBar = box->add(ProgressTimer::createBar(Sprite::create("filler.png")), {.at = size.center()});
    _levelBar->setScale(0.98f * size.width / _levelBar->getWidth(), 0.8f * size.height / _levelBar->getHeight());
    _levelBar->runAction(fillTo(progress, target));
    box->add(createCustomisedText(size.width, grouped(progress) + "/", std::to_string(target)), {.at = size.center()});
    return box;
}

Node* UserProfileLayer::createCustomisedText(float width, const std::string& left, const std::string& right) {
    auto* progressText = Label::create(left, font::kBold, kLevelTextSize);
    auto* targetText = Label::create(right, font::kBold, kLevelTextSize, color::kYellow);
    Node* box = centredBox({width, progressText->getHeight()});
    box->add(progressText, {.at = box->getCenter(), .anchor = anchor::kRight});
    box->add(targetText, {.at = box->getCenter(), .anchor = anchor::kLeft});

    const PlayerInfo* me = AppCore::getDelegate()->getMyPlayerInfo();
    const int progress = base::numberOrZero(me->progressxp);
    const int target = base::numberOrZero(me->targetxp);
    if (_levelBar)
        _levelBar->runAction(fillTo(progress, target));
    progressText->setString(grouped(progress) + "/");
    targetText->setString(grouped(target));
    return box;
}
