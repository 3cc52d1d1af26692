// A seat's avatar, with its turn ring and its tap.
#include "table/seat/PlayerHandSprite.h"

#include "table/TableServices.h"
#include "table/layer/GamePlayLayer.h"
#include "table/sprites/ChatBubble.h"
#include "ui/kit/Mask.h"

using namespace engine;
using namespace tableServices;

namespace {

// A tag is looked up among one parent's children: the holder hangs on the seat, the ring base and
// the glow on the holder, the turn ring on the ring base.
constexpr int kHolderTag = 1;
constexpr int kTurnRingTag = 90;
constexpr int kGlowTag = 91;
constexpr int kPictureTag = 103;
constexpr int kRingBaseTag = 104;

constexpr float kPulseGrowth = 0.1f;
constexpr float kPulseSeconds = 0.5f;

} // namespace

// The top seat is a partner only at a table of four. With another number of players it gets the
// look of an opponent.
bool PlayerHandSprite::isTeamMate() const {
    return _position == SeatPosition::Top && _twin->getNoOfPlayers() == 4;
}

// Rebuilds the avatar from nothing. Removing the old holder also takes away what hangs on it: ring
// base, glow, a running turn ring and a chat bubble. buildRing() has to come before the placing,
// because placeOtherHolder() turns the ring base.
void PlayerHandSprite::showPlayerAvtarImage() {
    removeChildByTag(kHolderTag);
    const bool atBottom = _position == SeatPosition::Bottom;
    _avatar.holder =
        add(NineSlice::create(isTeamMate() ? "vexlo_teammate_holder.png" : UIImagePaths::PLAYER_HOLDER(atBottom)),
            {.tag = kHolderTag});
    buildRing();
    if (atBottom)
        placeMyHolder();
    else
        placeOtherHolder();
    // Read after the placing, which sets the scale. The pulse starts from this value and comes
    // back to it.
    _avatar.restingScale = _avatar.holder->getScale();
    acceptTouchesOnUserProfile(_avatar.holder);
}

void PlayerHandSprite::buildRing() {
    const bool atBottom = _position == SeatPosition::Bottom;
    const Vec2 place = atBottom ? Vec2(0.5, 0.6) : isTeamMate() ? Vec2(0.5, 0.5) : Vec2(0.44, 0.44);
    _avatar.ringBase = _avatar.holder->add(
        Sprite::create(atBottom || isTeamMate() ? "vexlo_mainplayer_timer.png" : "vexlo_otherplayer_timer.png"),
        {.at = _avatar.holder->pointAt(place.x, place.y), .tag = kRingBaseTag});

    // A free seat shows the invite picture, which matches its tap: onAvatarTapped() then shares
    // instead of opening a profile.
    _avatar.picture = _player.occupied ? core().getSpriteForId(_player.id, _player.imageUrl)
                                       : Sprite::create("vexlo_ingame_invite.png");
    // The picture can be null, which is why refreshGuestAvtar() checks it again before use.
    if (_avatar.picture)
        _avatar.picture->setTag(kPictureTag);
    addRoundAvatar(_avatar.ringBase, _avatar.picture);
}

void PlayerHandSprite::placeMyHolder() {
    NineSlice* holder = _avatar.holder;
    const Player* me = _twin->getMyPlayer();
    auto* chips = Label::create(me && me->info ? chipsText(me->info->money) : "", font::kBold, 20);
    auto* coin = Sprite::create("coins.png");
    // Coin and chips share one height, taken from the label, so they stand on one line.
    const float y = 0.74f * chips->getHeight();
    holder->add(coin, {.at = {0.7f * coin->getWidth(), y}, .scale = 0.8f});
    holder->add(chips, {.at = {1.6f * coin->getWidth(), y}, .anchor = anchor::kLeft});
    // The label is anchored at its left, so its x is where the text starts. In a holder 200 wide
    // with the text starting at 50, the room is 190 - 50 = 140, and a label of 180 is shrunk to
    // 140.
    if (const float room = 0.95f * holder->getWidth() - chips->getPositionX(); chips->getWidth() > room)
        chips->scaleToWidth(room);

    holder->scaleToHeight(0.14f * visibleSize().height);
    holder->setAnchorPoint(anchor::kBottom);
    // Anchored at its bottom, the holder stands on the middle of the seat's top edge.
    holder->setPosition(pointAt(0.5f, 1));
}

void PlayerHandSprite::placeOtherHolder() {
    NineSlice* holder = _avatar.holder;
    holder->scaleToWidth((isTeamMate() ? 0.14f : 0.16f) * visibleSize().width);

    // The holder turns toward its edge of the screen, and the picture in it turns back upright.
    const float degrees = _position == SeatPosition::Left                    ? 0
                          : _position == SeatPosition::Right || isTeamMate() ? 180
                                                                             : 90;
    holder->setRotation(degrees);
    // The opposite turn cancels the holder's, so the two add up to 0 for the picture.
    _avatar.ringBase->setRotation(-degrees);

    // Measured after scaling and turning, so these are the sides as the seat sees them. For a box
    // of 100 by 60 the holder goes to (0, -30) at the top, (50, 0) at the left and (-50, 0) at the
    // right.
    const Size box = holder->getBoundingBox().size;
    if (_position == SeatPosition::Top)
        holder->setPosition(box.at(0, -0.5f));
    else
        holder->setPosition(box.at(_position == SeatPosition::Left ? 0.5f : -0.5f, 0));
}

// Swaps just the texture of the picture in place, so a running turn ring and the pulse go on
// undisturbed. A free seat is left alone, or its invite picture would be overwritten.
void PlayerHandSprite::refreshGuestAvtar() {
    if (!_player.occupied || !_avatar.picture)
        return;
    if (const Sprite* fresh = core().getSpriteForId(_player.id, ""))
        _avatar.picture->setTextureKeepingSize(fresh->getTexture());
}

void PlayerHandSprite::updateSeat(const UpdateSeatStruct& update) {
    // The player has to be replaced before the rebuild, because buildRing() chooses the picture
    // from it.
    _player = {.id = update.info.player, .imageUrl = update.info.image_url, .occupied = update.info.seatTaken};
    showPlayerAvtarImage();
}

void PlayerHandSprite::acceptTouchesOnUserProfile(Node* node) {
    // Only the start of a touch is checked against the node; the tap itself is acted on at
    // release.
    node->addTouchListener({.began = [node](Touch& touch) { return node->containsWorldPoint(touch.location); },
                            .ended = [this](Touch&) { onAvatarTapped(); }});
}

void PlayerHandSprite::onAvatarTapped() {
    sounds().playButtonClickEffect();
    if (_player.occupied)
        showUserProfile();
    else
        _layer->shareButtonPressed();
}

void PlayerHandSprite::showUserProfile() {
    _layer->showUserProfile(_position);
}

std::optional<Image> PlayerHandSprite::getImageFromProjectResuorcesForKey(const std::string& file) {
    return file.empty() ? std::nullopt : Image::load(file);
}

// Shows the time used so far and fills the ring over the time left. With start 100, end 130 and
// now 110, 20 of 30 seconds are left: the ring starts at 100 * (1 - 20 / 30), about 33 percent,
// and reaches 100 in 20 seconds. Without an avatar, or once the time is up, nothing changes.
void PlayerHandSprite::showPlayerTurnProgressTimer(double start, double end) {
    const double left = AppCore::GetUTCTimeIntervalSinceCurrent(end);
    if (!_avatar.ringBase || left <= 0)
        return;
    // Clears the previous turn first, so that a repeated call doesn't stack rings, glows and
    // pulses.
    removePlayerTurnProgressTimer();

    const double length = end - start;
    // Half the turn is taken off the time left: 20 - 15 = 5 in the example above. Past the halfway
    // point the result would be negative, so it is held at 0.
    if (core().isMe(_player.id))
        _layer->scheduleTickTick(std::max(0.0, left - length / 2));
    _avatar.holder->add(Sprite::create("vexlo_glow.png"),
                        {.at = _avatar.holder->getCenter(), .z = -1, .tag = kGlowTag});
    repeatSccaleUpScaleDownAnimationForever();

    auto* ring = _avatar.ringBase->add(ProgressTimer::createRadial(Sprite::create("timer.png")),
                                       {.at = _avatar.ringBase->getCenter(), .tag = kTurnRingTag});
    ring->scaleToWidth(_avatar.ringBase->getWidth());
    // A turn without length would divide by zero, so its ring starts empty.
    ring->setPercentage(length > 0 ? static_cast<float>(100 * (1 - left / length)) : 0);
    ring->runAction(act::progressTo(static_cast<float>(left), 100));
}

void PlayerHandSprite::removePlayerTurnProgressTimer() {
    if (!_avatar.holder)
        return;
    _avatar.ringBase->removeChildByTag(kTurnRingTag);
    _avatar.holder->stopAllActions();
    // Stopping the pulse leaves the holder at whatever size it had reached, so the scale is put
    // back by hand.
    _avatar.holder->setScale(_avatar.restingScale);
    _avatar.holder->removeChildByTag(kGlowTag);
}

// One round takes 1.5 seconds: half a second up, half down and half at rest. The growth is added,
// not multiplied, so a resting scale of 0.8 swells to 0.9.
void PlayerHandSprite::repeatSccaleUpScaleDownAnimationForever() {
    if (_avatar.holder)
        _avatar.holder->runAction(
            act::forever(act::sequence(act::scaleTo(kPulseSeconds, _avatar.restingScale + kPulseGrowth),
                                       act::scaleTo(kPulseSeconds, _avatar.restingScale), act::delay(kPulseSeconds))));
}

void PlayerHandSprite::showChatBubble(const std::string& text) {
    constexpr float kGapAboveMyAvatar = 10;
    NineSlice* holder = _avatar.holder;
    if (!holder)
        return;
    // A new message replaces the one still showing.
    holder->removeChildByTag(tableTag::kChatBubble);

    const ChatBubble bubble(text, 1.2f);
    const bool mine = userOf(_player.id) == core().getMyId();
    if (mine)
        bubble.pointArrowDown();
    else
        bubble.box->setRotation(90);

    auto* menu = Menu::create({MenuItem::create(bubble.box, Callback())});
    menu->setContentSize(bubble.box->getContentSize());
    // Both places are points of the holder, so another player's bubble follows the turn of that
    // holder.
    holder->add(menu, {.at = mine ? holder->pointAt(0.5f, 1) + Vec2(0, kGapAboveMyAvatar) : holder->pointAt(1, 1),
                       .z = tableTag::kChatBubble,
                       .tag = tableTag::kChatBubble});
    // The ChatBubble struct ends with this call, but its box stays in the scene under the menu
    // until the delay is over.
    menu->runAction(act::sequence(act::delay(ChatBubble::kSeconds), act::removeSelf()));
}
