/*
 * Draws one card, reports touches on it to my seat, and flips it over to another card. A touch is
 * accepted or refused when it begins; after that the seat gets the moves and the release, and
 * decides what they mean. For a flip, setNewCard() first lays the other card over this one as a
 * hidden child, and the flip shows or hides that child halfway through. Without the child, a flip
 * animates but changes no card.
 */
#include "table/sprites/CardSprite.h"

#include "table/TableServices.h"
#include "table/layer/GamePlayLayer.h"
#include "table/seat/PlayerHandSprite.h"

using namespace engine;
using namespace tableServices;

namespace {

constexpr const char* kBackPicture = "Card_background.png";
constexpr int kDraggedZ = 1500;
constexpr int kFlipOverlayTag = 1102;
constexpr float kFlipOverlayScale = 1.5f;
constexpr float kHalfFlipSeconds = 1;

/// Looked up at every event, since the table may be rebuilt in the middle of a touch.
PlayerHandSprite* mySeat() {
    const GamePlayLayer* layer = AppCore::getDelegate() ? core().getGamePlayLayer() : nullptr;
    return layer ? layer->getMySeat() : nullptr;
}

// Checks nothing on the way, so it may be called only after mySeat() has returned a seat. The
// conditions below keep that order.
const VexloGameUiData& twin() {
    return *core().getGamePlayLayer()->getTwin();
}

// Speeds up towards the halfway scale, runs the turn there, and slows down into the end scale. The
// two halves take two seconds together.
Action flip(Vec2 halfway, std::function<void()> turn, Vec2 end) {
    return act::sequence(act::scaleTo(kHalfFlipSeconds, halfway.x, halfway.y).eased(ease::exponentialIn()),
                         std::move(turn), act::scaleTo(kHalfFlipSeconds, end.x, end.y).eased(ease::exponentialOut()));
}

} // namespace

CardSprite* CardSprite::spriteWithCard(const Card& card) {
    return make<CardSprite>(card);
}

// Empty if the back's texture isn't found. HouseSprite takes its own size from here, so a pile
// would then have no size either.
Size CardSprite::cardSize() {
    const TexturePtr back = findTexture(kBackPicture);
    return back ? back->getSize() : Size();
}

CardSprite::CardSprite(const Card& card) : _card(card) {
    showPictureOfCard();
}

void CardSprite::showPictureOfCard() {
    const std::string face = CardUtils::getCardNameForValue(_card.value, _card.suit);
    if (face.empty() || !setPicture(face))
        setPicture(kBackPicture);
}

void CardSprite::showCardFace() {
    _card.setTurnedBack(false);
    showPictureOfCard();
}

void CardSprite::hideCardFace() {
    _card.setTurnedBack(true);
    setPicture(kBackPicture);
}

void CardSprite::setDisplayFrameFromCard(const Card& card) {
    _card = card;
    showPictureOfCard();
}

void CardSprite::touchOptions() {
    const auto began = [this](Touch& touch) {
        PlayerHandSprite* seat = mySeat();
        // Cards on the floor or in an earned box are not children of my seat, so they refuse the
        // touch here.
        if (!seat || !twin().isMyTurn() || getParent() != seat || !containsWorldPoint(touch.location) ||
            !seat->canAcceptTouches())
            return false;
        seat->touchBeginAtLocation(touch.location, this);
        return true;
    };
    const auto moved = [this](Touch& touch) {
        // Checked at each move, because the seat's touchMovedAtLocation() can set a lower order
        // during the drag.
        if (getLocalZOrder() != kDraggedZ) {
            setLocalZOrder(kDraggedZ);
            setGlobalZOrder(kDraggedZ);
        }
        // While a bid is being declared, the card doesn't follow the finger.
        if (PlayerHandSprite* seat = mySeat(); seat && twin().gameState != VexloGameState::BidDeclare)
            seat->touchMovedAtLocation(touch.location);
    };
    const auto ended = [this](Touch& touch) {
        // Done before looking for the seat, so the card drops back to the normal order even if the
        // table has gone.
        setGlobalZOrder(0);
        if (PlayerHandSprite* seat = mySeat())
            seat->touchEndedAtLocation(touch.location);
    };
    addTouchListener({.began = began, .moved = moved, .ended = ended});
}

void CardSprite::setNewCard(const Card& card) {
    _nextCard.reset();
    if (card.isEqualTo(_card))
        return;
    // Remembered even if the card has no picture; in that case no overlay is made.
    _nextCard = card;
    if (CardUtils::getCardNameForValue(card.value, card.suit).empty())
        return;
    removeChildByTag(kFlipOverlayTag);
    add(spriteWithCard(card), {.at = getCenter() * kFlipOverlayScale,
                               .scale = kFlipOverlayScale,
                               .z = kFlipOverlayTag,
                               .tag = kFlipOverlayTag});
    showValue();
}

bool CardSprite::canFlip() const {
    return getChildByTag(kFlipOverlayTag) != nullptr;
}

// The overlay covers this card, so showing the overlay is what hides this card's value.
// showValue() is the reverse.
void CardSprite::hideValue() {
    if (Node* overlay = getChildByTag(kFlipOverlayTag))
        overlay->setVisible(true);
}

void CardSprite::showValue() {
    if (Node* overlay = getChildByTag(kFlipOverlayTag))
        overlay->setVisible(false);
}

void CardSprite::flipToHideValue() {
    runAction(flip({1, 0}, [this] { hideValue(); }, {0, -1}));
}

void CardSprite::flipToShowValue() {
    runAction(flip({1, -1}, [this] { showValue(); }, {-1, 1}));
}

// The bounding box rejects distant points cheaply, but a tilted card leaves its corners empty, so
// the point is also turned back about the sprite's position. Take a card 20 wide and 100 high,
// centred on (0, 0) and turned by 90 degrees: the point (40, 0) turns back to (0, 40), which lies
// inside.
bool CardUtils::hasLocation(Vec2 point, const Node& sprite) {
    // About 0.04 percent above pi, which is less than a tenth of a degree even for a half turn.
    constexpr float kRoughPi = 22.0f / 7;
    if (!sprite.getBoundingBox().contains(point))
        return false;
    // Rotations are clockwise, so this turns the point back into the upright rectangle.
    const Vec2 upright = RotatePoint(point, sprite.getPosition(), sprite.getRotation() * kRoughPi / 180);
    // The content size is the size before scaling, so the scale has to be applied for the
    // rectangle to match the screen.
    const Size size = sprite.getContentSize().scaled(sprite.getScaleX(), sprite.getScaleY());
    const Vec2 anchor = sprite.getAnchorPoint();
    return Rect(sprite.getPosition() - size.at(anchor.x, anchor.y), size).contains(upright);
}
