// One seat: the player's cards, avatar and turn ring.
#pragma once

#include "model/Deck.h"
#include "table/SeatPosition.h"
#include "table/sprites/TouchSprite.h"

class GamePlayLayer;
class VexloGameUiData;
struct UpdateSeatStruct;

namespace engine {
class Image;
}

/// My seat is a tray at the bottom edge. The others have no size: their cards and avatar lie around their position.
/// Touch points are world points.
class PlayerHandSprite : public TouchSprite {
public:
    static constexpr int kNoIndex = -1;
    static constexpr float kHandCardScale = 1.35f;

    /// Empty until restoreHand() and showPlayerAvtarImage().
    static PlayerHandSprite* spriteWithHand(const Hand& hand, VexloGameUiData* twin, const std::string& playerId,
                                            GamePlayLayer* layer, bool mine, SeatPosition position,
                                            const std::string& imageUrl, bool occupied);
    /// What my seat needs for its two rows of cards.
    static float handHeight();

    const std::string& getPlayerId() const { return _player.id; }
    void setPlayerId(const std::string& id) { _player.id = id; }
    void setFbVcardImageUrl(const std::string& url) { _player.imageUrl = url; }
    void setIsMyhandSprite(bool mine) { _mine = mine; }
    SeatPosition getSeatPosition() const { return _position; }
    void sendMessage() {}

    // ---- The cards: PlayerHandSprite.cpp

    /// Makes new sprites for `hand`. Without `clearAll` the old ones stay on screen.
    void restoreHand(bool clearAll);
    void redraw();
    /// Leaves out one card, and one slot free; either may be kNoIndex.
    void redrawMyHandSprite(int skipIndex, int gapIndex);
    float getOffsetForFirstCard(int count, float cardWidth) const;
    void sortHandCards();
    void scaleCardsDown();
    void scaleCardsUp();

    /// Flies a dealt card in and returns the seconds that it takes: 0 when it is already here.
    double AddCardToHandSprite(const Card& card);
    void animateCard(CardSprite* card);
    void animationCompletedForObject(CardSprite* card);
    float calculateMoveTimeForHandCardDistribution() const;
    /// These two leave `hand` alone.
    void RemoveSpriteFromMyHand(const Card& card);
    void RemoveSpriteFromOtherHand();
    /// The card has been played: it leaves both `hand` and the screen.
    void giveUpCard(CardSprite* card);

    /// Always true at a table of four, where the partner may hold the card.
    bool HandHasCardWidVal(CardValue value, std::string& message) const;

    // ---- Picking and dragging my cards: PlayerHandSpriteTouch.cpp

    /// False once a card has been played in the move being built.
    bool canAcceptTouches() const;
    void touchBeginAtLocation(engine::Vec2 point, CardSprite* card);
    void touchMovedAtLocation(engine::Vec2 point);
    void touchEndedAtLocation(engine::Vec2 point);
    bool getCardSpriteOnTouchLocation(CardSprite* card);
    void clearPreviousSelectedCardSprite();

    engine::Vec2 getTouchLocationInHand(engine::Vec2 point) const { return toLocal(point); }
    /// Degrees, clockwise from straight up.
    static float calculateAngleAtCardPosition(engine::Vec2 from, engine::Vec2 to);
    void reorderCardSpriteInHandAtLocation(engine::Vec2 point, bool commit);
    /// The slot at a point of the seat's own space, or kNoIndex.
    int getAppropriateIndexForEndPosition(engine::Vec2 point) const;

    // ---- Avatar and turn ring: PlayerHandSpriteAvatar.cpp

    /// Builds the avatar anew, which also ends its turn ring.
    void showPlayerAvtarImage();
    void refreshGuestAvtar();
    void updateSeat(const UpdateSeatStruct& update);
    /// The avatar's frame; null until it is built.
    engine::Node* getHolder() const { return _avatar.holder; }
    void acceptTouchesOnUserProfile(engine::Node* node);
    void showUserProfile();
    void showChatBubble(const std::string& text);
    static std::optional<engine::Image> getImageFromProjectResuorcesForKey(const std::string& file);

    /// Seconds since 1970.
    void showPlayerTurnProgressTimer(double start, double end);
    void removePlayerTurnProgressTimer();
    void repeatSccaleUpScaleDownAnimationForever();

    /// The seat's own copy. A card leaves it as soon as it is played, before the move is sent.
    Hand hand;

private:
    static constexpr float kMargin = 10;
    static constexpr int kSlotsPerRow = 6;

    void initWithHand(const Hand& source);
    void forgetSprite(const engine::Node* sprite) override;
    float slotWidth() const;
    void fanOutBacks();

    bool isOnFloor(engine::Vec2 point) const;
    bool isBidding() const;
    void dropOnFloor(CardSprite* card, engine::Vec2 point);

    bool isTeamMate() const;
    void buildRing();
    void placeMyHolder();
    void placeOtherHolder();
    void onAvatarTapped();

    GamePlayLayer* _layer = nullptr;
    VexloGameUiData* _twin = nullptr;
    SeatPosition _position = SeatPosition::Bottom;
    bool _mine = false;
    int _pendingDeals = 0;

    struct {
        std::string id;
        std::string imageUrl;
        bool occupied = true;
    } _player;

    struct {
        engine::NineSlice* holder = nullptr;
        engine::Sprite* ringBase = nullptr;
        engine::Sprite* picture = nullptr;
        float restingScale = 1;
    } _avatar;

    struct {
        CardSprite* selected = nullptr;
        bool reorderAllowed = true; ///< Until the card has been over the floor.
    } _touch;
};
