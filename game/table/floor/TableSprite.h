// The floor: its piles and the teams' earned piles. Moves are built on it by touch, and replayed on it.
#pragma once

#include "model/Table.h"
#include "table/sprites/TouchSprite.h"

class EarnedSprite;
class GamePlayLayer;
class VexloGameUiData;
struct ResultTeamInfo;
struct VexloGameResultStruct;

/// Points are in the table layer's space, which is the world's.
class TableSprite : public TouchSprite {
public:
    /// The height of the floor's centre on the screen, as a fraction.
    static constexpr float kCentreHeight = 0.59f;

    /// An `animated` floor gets its earned piles later, from animateSetEarnDeckSprites().
    static TableSprite* tableSpriteWithGame(VexloGameUiData* twin, GamePlayLayer* layer, bool animated);
    bool initTableWithGame(VexloGameUiData* twin, GamePlayLayer* layer, bool animated);

    // ---- Layout: TableSprite.cpp

    static engine::Size getContentSizeForTable();
    /// Makes new pile sprites for `floor`.
    void restoreTable();
    void redraw();
    void savePreviousHouseSpriteScale();
    std::vector<int> getColForRowsToDraw() const;
    static int getColsCountForNextRow(int rows, int piles) { return rows > 1 ? piles / rows : piles; }

    /// The first pile there, or null.
    HouseSprite* getHouseSpriteOnSelectedLocation(engine::Vec2 point) const;
    bool checkIfCardDroppedOnEarnedDeck(engine::Vec2 point) const;
    engine::Vec2 getTouchLocationInTable(engine::Vec2 point) const { return toLocal(point); }

    // ---- Touches: TableSpriteTouch.cpp

    void touchBeginAtLocation(engine::Vec2 point);
    void touchMovedAtLocation(engine::Vec2 point);
    /// `fromHand` is the release of a card that was dragged out of my hand.
    void touchEndedAtLocation(engine::Vec2 point, bool fromHand);
    /// Each of these three makes the card the one that is about to be played.
    void CardSpriteMoved(CardSprite* card, engine::Vec2 point);
    bool CardSpriteReleased(CardSprite* card, engine::Vec2 point);
    void setSelectedCardOnTouch(CardSprite* card, bool /*touched*/);
    void clearPreviousSelectedHouseSprite();
    /// Also for my seat, when one of its cards goes.
    void forgetSprite(const engine::Node* sprite) override;

    /// Picks the pile there up.
    HouseSprite* getHouseSpriteOnTouchLocation(engine::Vec2 point);
    void addOnPreviousSelectedHouseSprite(HouseSprite* pile);
    bool myDeckIntersectRect(engine::Vec2 point) const;
    bool isNeedToProcessTouchEnd(engine::Vec2 point) const;

    // ---- The steps of my move: TableSpriteSteps.cpp

    /// Highlights the step under the finger or, on a `drop`, makes it. Returns the pile to highlight, if any.
    HouseSprite* AnimateAndAddHouseOnTouchLocation(bool drop, bool fromHand);

    // ---- Capturing: TableSpriteEarning.cpp

    /// True when the drop was meant for my earned pile.
    bool checkHouseMoveToEarnedCardDeck(bool drop);
    void animateHouseMoveToEarnedCardDeck(engine::Vec2 point);
    /// False when the rules refuse it.
    bool AddHouseInMyDeck(HouseSprite* pile);
    void AddHouseInOtherPlayerDeck(HouseSprite* pile);
    /// Completes at once a capture whose pile is still in the air.
    void flushSendMoveDataWithEarnAnimationStop();
    /// Returns the seconds that it takes.
    float moveRemainingCardsToEarnedDeckAndShowAll(const std::string& lastEarnerId);
    void startVexloAnimation();
    void hideAnimation();

    // ---- Replays and the floor's deal: TableSpriteReplay.cpp

    /// Replays the twin's last received move, and returns the seconds to reserve for it.
    double PlayOtherPlayerMoveAnimation(const std::string& playerId);
    void PlayMoves(int step, const std::string& playerId);
    void animateFloorCards();
    void animateHandSprite(engine::Node* node, engine::Vec2 point, float delay, bool setIdle);

    // ---- Earned piles, bid badge and turn label: TableSpriteFittings.cpp

    void setEarnDeckSprites();
    void animateSetEarnDeckSprites();
    /// Null until it has reached the floor.
    EarnedSprite* earnedPile(bool mine) const;
    void updateMyEarnedPointsLabel();
    void updateOtherEarnedPointsLabel();
    void clearDeckForAll();
    void stopAllActionOnMydeck();
    /// These lay a team's cards out face up, in place of its earned pile.
    void showMyEarnedCards(const VexloGameResultStruct& result);
    void showOtherPlayerEarnedCards(const VexloGameResultStruct& result);
    void showAllEarnedCards(const VexloGameResultStruct& result);

    static constexpr int kHideBid = -1;
    void createBidValLabel();
    /// 0 changes nothing.
    void setBidValAndShow(int bid);
    engine::Node* getBidValNode() const;
    void showPlayerTurnLabelString();
    void hidePlayerTurnLabelString();

    /// What restoreTable() shows. Only my own steps keep it current: refill it first.
    Table floor;

private:
    static constexpr float kHighlightScale = 1.5f;
    static constexpr float kFlightSeconds = 1;
    static constexpr int kRestingZ = 0;
    /// Of a pile that is dragged or flies over the others.
    static constexpr int kLiftedZ = 1;

    bool isMyTurnToMove() const;
    bool isRoundOver() const;
    HouseSprite* pileAt(engine::Vec2 floorPoint, const HouseSprite* except) const;
    bool isOnEarnedPile(engine::Vec2 point, bool mine) const;
    static void highlight(HouseSprite* pile);
    void select(HouseSprite* pile);
    static void fly(engine::Node* node, engine::Vec2 to, float seconds, std::function<void()> landed,
                    int tag = engine::kNoTag);
    /// Neither touches nor table events get through until it has landed.
    void flyAfterTap(engine::Node* node, engine::Vec2 to, std::function<void()> landed);
    void endTapFlight();
    /// Lets the pump go on, unless a capture or its broom is still showing.
    void setIdleUnlessEarning();

    HouseSprite* dropCardOnPile(HouseSprite* target, bool fromHand);
    HouseSprite* dropCardOnFloor(bool fromHand);
    void mergeByTaps(HouseSprite* from, HouseSprite* onto);
    void playCardOnto(CardSprite* card, HouseSprite* target);
    void mergePiles(HouseSprite* from, HouseSprite* onto);
    HouseSprite* layLooseCard(CardSprite* card, const House& house);
    void flyHandCard(engine::Vec2 to, std::function<void(CardSprite* copy)> landed);

    void flyToEarnedPile(HouseSprite* pile, bool mine, float seconds, std::function<void()> landed);
    void takeOffFloor(HouseSprite* pile, bool mine);
    void afterCapture();

    void replayCardStep(int step, const std::string& playerId);
    void replayHouseStep(int step, const std::string& playerId);
    CardSprite* takeCardFromSeat(const Card& card, const std::string& playerId);
    HouseSprite* pileForThrownCard(const Card& card);
    void finishReplayedStep(int step, const std::string& playerId, HouseSprite* pile, bool wasThrown);

    EarnedSprite* makeEarnedPile(bool mine) const;
    void showEarnedCards(const ResultTeamInfo& team, bool mine);

    VexloGameUiData* _twin = nullptr;
    GamePlayLayer* _layer = nullptr;
    /// What a pile returns to when it is no longer highlighted.
    float _restingScale = 1;

    /// None of these outlives its place in a registry: see forgetSprite().
    struct {
        HouseSprite* selected = nullptr;
        bool dragged = false;             ///< `selected` has followed the finger, so this touch is no tap.
        std::vector<HouseSprite*> recent; ///< The last two touched or built on, the older first.
        HouseSprite* flyingToEarn = nullptr;
        engine::Weak<CardSprite> thrownCard;
        engine::Vec2 lastDragPoint; ///< Of that card.
    } _touch;
};
