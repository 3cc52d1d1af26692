// The two bubbles around the bid.
#include "tutorial/VexloTutorialLayer.h"

#include "table/TableServices.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/CardSprite.h"
#include "tutorial/TutorialStyle.h"

using namespace engine;
using namespace tutorialStyle;

namespace {

// Both bubbles use this place, so "Bid Placed" comes up where the request to bid stood.
constexpr Vec2 kBubblePlace{0.5f, 0.6f};

Label* blackLabel(const char* text) {
    return Label::create(text, font::kBold, kBodySize, color::kBlack);
}

/// Of the width that the items leave, most is margin and a tenth lies between each two.
void addRow(Node* box, std::initializer_list<Node*> items) {
    // The three parts of the spare width, margin, gaps and margin, come out even only for three
    // items. In a box 700 wide with items of 100, 20 and 80, spare is 500: they start at 200, 350
    // and 420, and 200 is left on the right. Items wider than the box make spare negative and
    // overlap.
    float spare = box->getWidth();
    for (const Node* item : items)
        spare -= item->getWidth();
    float x = 0.4f * spare;
    for (Node* item : items) {
        box->add(item, {.at = {x, 0.4f * box->getHeight()}, .anchor = anchor::kLeft});
        x += item->getWidth() + 0.1f * spare;
    }
}

} // namespace

void VexloTutorialLayer::showBidInformation() {
    // ApplyAnimatedMoves() calls this after each item applied in BidDeclare, so an earlier bubble
    // has to go first.
    hideBidInformation();
    Node* box = add(
        NineSlice::create(kSpeechBox, _visibleSize.scaled(0.9f, 0.4f)),
        {.at = pointAt(kBubblePlace.x, kBubblePlace.y), .z = tutorialTag::kBidBubble, .tag = tutorialTag::kBidBubble});

    auto* title = Label::create("Announce BID number", font::kBold, kTitleSize, kTitleColor);
    box->add(title, {.at = box->pointAt(0.5f, 1) - title->pointAt(0, 1.2f)});
    const TextStyle style{
        .font = font::kRegular, .size = kBodySize, .color = kTextColor, .width = 0.65f * _visibleSize.width};
    box->add(
        Label::create("Assume you are the bidder. To announce the Bid, selects a card with value greater than 8 and "
                      "press BID.",
                      style),
        {.at = box->getCenter()});
    auto* arrow = Sprite::create(kSpeechArrow);
    box->add(arrow, {.at = box->pointAt(0.8f, 0) - arrow->pointAt(0, 0.4f)});
    showBidRedealButton();
}

void VexloTutorialLayer::verifyBid(int) {
    // The Bid button lies above the touch filter, and can be tapped before there is a bid.
    if (_step != TouchState::BidButton)
        return;
    showBidSuccessFull();
    // With the step gone from BidButton, a second tap on the button stops at the check above.
    _step = TouchState::None;
}

void VexloTutorialLayer::showBidSuccessFull() {
    removeTemporaryObjectsFormScene();
    removeFingerSprite();
    hideBidInformation();

    // The clear layer swallows touches while the bubble is open. It also owns the box, the arrow
    // and the button, so bidOkPressed() clears them all by removing it.
    Node* bubble = add(ColorLayer::create(color::kClear), {.z = tableZ::kOverlay});
    swallowAllTouches(bubble);
    Node* box = bubble->add(NineSlice::create(kSpeechBox, _visibleSize.scaled(0.7f, 0.2f)),
                            {.at = pointAt(kBubblePlace.x, kBubblePlace.y)});
    box->add(blackLabel("Bid Placed"), {.at = box->pointAt(0.5f, 0.8f)});
    addRow(box, {CardSprite::spriteWithCard(Card(kQueen, CardSuit::Spade)), blackLabel("="), blackLabel("12")});

    auto* arrow = Sprite::create(kSpeechArrow);
    // Everything hangs from the box's centre downwards, with pointAt() used as a length. For a box
    // 200 high at y 600, an arrow of 50 and a button of 100, the arrow lies at 600 - 100 - 20 =
    // 480 and the button at 480 - 25 - 51 = 404.
    bubble->add(arrow, {.at = box->getPosition() - box->pointAt(0, 0.5f) - arrow->pointAt(0, 0.4f)});
    auto* ok = Button::create(kPlayButton, [this, bubble] { bidOkPressed(bubble); });
    ok->setTitle("OK", font::kBold, kBodySize, color::kBlack);
    bubble->add(ok, {.at = arrow->getPosition() - arrow->pointAt(0, 0.5f) - ok->pointAt(0, 0.51f)});
    animateFinger(bubble->toWorld(ok->getPosition()));

    // The yellow frame from putFingerOnCard() is a child of the card and goes with its children.
    if (_selectedCard)
        _selectedCard->removeAllChildren();
}

void VexloTutorialLayer::bidOkPressed(Node* bubble) {
    removeFingerSprite();
    bubble->removeFromParent();
    _mySeat->clearPreviousSelectedCardSprite(); // Or the queen would stay enlarged.
    _mySeat->redraw();
    animateFloorCardDistribute();
}
