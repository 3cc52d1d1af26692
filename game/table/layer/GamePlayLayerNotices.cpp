// Texts over the table: the notice box, the chat bubbles and the countdown to a new round.
#include "table/layer/GamePlayLayer.h"

#include "model/records/ChatRecords.h"
#include "sdk/device/GameHelper.h"
#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/ChatBubble.h"

#include <fmt/format.h>

using namespace engine;
using namespace tableServices;

namespace {

// Shared by the notices whatever their text; the fade time below is one direction, so a fade in
// and out takes two seconds.
constexpr Color kNoticeColor{69, 64, 88};
constexpr float kNoticeFadeSeconds = 1;
// Longer messages are cut to this before the bubble is built, which also bounds the bubble's size.
constexpr int kLongestChatText = 80;

std::string countdownText(int seconds) {
    return fmt::format("New round will start in {} seconds.", seconds);
}

} // namespace

// Draws a box with a centred label and, if asked, fades it. The notice under kNotice is removed
// first whatever tag is given, so a caller with a tag of its own must remove its earlier box
// itself.
void GamePlayLayer::showNotificationOnTableWithString(const std::string& text, Vec2 position, int tag, bool animate,
                                                      bool once) {
    hideTableStateNotification();
    Node* box = add(NineSlice::create("vexlo_tutorial_chatbox.png", _visibleSize.scaled(0.7f, 0.1f)),
                    {.at = position, .z = tag, .tag = tag});
    // The text area is narrower than the box, 0.65 against 0.7 of the screen's width, which leaves
    // a margin; longer texts shrink to fit.
    const TextStyle style{.font = font::kRegular,
                          .size = 25,
                          .color = kNoticeColor,
                          .width = 0.65f * _visibleSize.width,
                          .height = 0.9f * box->getHeight(),
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .shrinkToFit = true};
    box->add(Label::create(text, style), {.at = box->getCenter()});
    if (!animate)
        return;
    const Action in = act::fadeIn(kNoticeFadeSeconds);
    const Action out = act::fadeOut(kNoticeFadeSeconds);
    // Without this the box would fade and its label would stay fully visible.
    box->setCascadeOpacity(true);
    // With once set, the box fades out and in twice, four seconds in all, and then removes itself.
    // Otherwise it pulses until someone hides it.
    box->runAction(once ? act::sequence(out, in, out, in, act::removeSelf()) : act::forever(act::sequence(in, out)));
}

void GamePlayLayer::showTableStateNotification(const std::string& text, bool animate, bool once) {
    showNotificationOnTableWithString(text, floorPlace(), tableTag::kNotice, animate, once);
}

void GamePlayLayer::hideTableStateNotification() {
    removeChildByTag(tableTag::kNotice);
}

void GamePlayLayer::hidePlayerTurnLabelString() {
    if (_floor)
        _floor->hidePlayerTurnLabelString();
}

// Shows a message over its sender's seat and takes it away after ChatBubble::kSeconds. A sender
// without a record or a seat is dropped silently.
void GamePlayLayer::showChatBubble(const GameMsgStruct& message) {
    const PlayerInfo* sender = getPlayerInfo(message.senderId);
    // The seat lookup compares whole ids, while getPlayerInfo compares the user part. Going
    // through the record turns the sender's id into the one the seat carries.
    const PlayerHandSprite* seat = sender ? getPlayerHandSprite(sender->player) : nullptr;
    if (!seat)
        return;
    const ChatBubble bubble(GameHelper::getTrimmedStringWithRange(message.messageText, kLongestChatText), 1.5f);
    // The shadow has the bubble's own size and lies behind it because of the negative z.
    bubble.box->add(NineSlice::create("zirn_chat_footerShadow.png", bubble.box->getContentSize()),
                    {.at = bubble.box->getCenter(), .z = -1});
    bubble.pointArrowDown();
    placeChatBubble(bubble.box, *seat);
    // Replacing by tag keeps one bubble on the table: a new message pushes out the old one,
    // whoever sent it.
    replaceChild(bubble.box, tableTag::kChatBubble, tableTag::kChatBubble)
        ->runAction(act::sequence(act::delay(ChatBubble::kSeconds), act::removeSelf()));
}

// Places the bubble by seat: above my own hand, beside a left or right seat with its near edge at
// the seat's inner side, and otherwise just below the seat's centre.
void GamePlayLayer::placeChatBubble(Node* bubble, const PlayerHandSprite& seat) const {
    const SeatPosition position = seat.getSeatPosition();
    if (userOf(seat.getPlayerId()) == core().getMyId()) {
        bubble->setPosition({seat.getPositionX(), 1.85f * seat.getHeight()});
    } else if (position == SeatPosition::Left || position == SeatPosition::Right) {
        const bool atLeft = position == SeatPosition::Left;
        bubble->setAnchorPoint(atLeft ? anchor::kLeft : anchor::kRight);
        bubble->setPosition(seat.getPosition() + seat.pointAt(atLeft ? 1 : -1, 0));
    } else {
        // A long text would reach over the top edge.
        const float highest = seat.getPositionY() - bubble->getHeight() / 2;
        // The lower place wins. For a seat at 700, a bubble 100 high goes to 650 because 665 would
        // be too high, while one 40 high goes to 665.
        bubble->setPosition({seat.getPositionX(), std::min(0.95f * seat.getPositionY(), highest)});
    }
}

// Starts the countdown, or restarts it, since the new label replaces an old one. The one-second
// repeat runs on the label itself and so ends when the label is removed.
void GamePlayLayer::onGameResultsTimeout(int seconds) {
    const TextStyle style{.font = font::kRegular,
                          .size = UIImagePaths::DEFAULT_FONT_SIZE(),
                          .width = 0.8f * _visibleSize.width,
                          .height = 0.2f * _visibleSize.height,
                          .align = Align::Center,
                          .valign = VAlign::Center};
    _newRoundSeconds = seconds;
    Node* label =
        replaceChild(Label::create(countdownText(seconds), style), tableTag::kNewRoundLabel, tableTag::kNewRoundLabel);
    label->setPosition(_visibleSize.at(0.5f, 0.1f));
    label->runAction(act::forever(act::sequence(act::delay(1), [this] { updateGameResultsTimeoutLabel(); })));
}

// Writes the count and then lowers it, so 1 is the last number written here; the following call
// removes the label.
void GamePlayLayer::updateGameResultsTimeoutLabel() {
    auto* label = getChildByTag<Label>(tableTag::kNewRoundLabel);
    if (label && _newRoundSeconds >= 1)
        label->setString(countdownText(_newRoundSeconds--));
    else
        removeNewRoundStartLabel();
}

void GamePlayLayer::removeNewRoundStartLabel() {
    removeChildByTag(tableTag::kNewRoundLabel);
}
