// The table of the tutorial, on which a script plays the server's part and lets only the right touch through.
#pragma once

#include "table/layer/GamePlayLayer.h"

enum class InfoType;

/// The touch that the script waits for.
enum class TouchState : int {
    None = 0,
    // The bid.
    QueenToBid = 1,
    BidButton = 2,
    // The first move: a house of 12. It ends with ConfirmHouse.
    SevenToBuild = 3,
    LooseFive = 4,
    // The move that turns out to be invalid.
    FourToBuild = 5,
    SevenToBuildOn = 6,
    CementedEleven = 7,
    ConfirmInvalidMove = 8,
    // Earning the sevens.
    SevenToEarn = 9,
    LooseSeven = 10,
    PocketSevens = 11,
    // The zirn.
    QueenToEarn = 12,
    HouseOfTwelve = 13,
    PocketTwelve = 14,

    ConfirmHouse = 15,
};

/// Children of the tutorial's layer, beside those of TableTags.h. Each lies at the z of its tag.
namespace tutorialTag {

constexpr int kBidBubble = 113;
constexpr int kHighlight = 126; ///< A child of the card.
constexpr int kTouchFilter = 127;
constexpr int kFinger = 1500;

} // namespace tutorialTag

/// Each group of operations has the source file that its heading names. Touch points are world points.
class VexloTutorialLayer : public GamePlayLayer {
public:
    // ---- Life on screen, and leaving: script/TutorialLayer.cpp

    static VexloTutorialLayer* initWithGame(VexloGameUiData* twin);
    /// Switches the tutorial mode on.
    explicit VexloTutorialLayer(VexloGameUiData* twin);
    void onEnter() override;
    /// The back key opens the exit dialog, or closes it.
    void onKeyReleased(engine::KeyEvent& event) override;

    TouchState getStep() const { return _step; }
    void createExitLayer();
    void okButtonPressed();
    void cancelButtonPressed();

    // ---- The queued items: script/TutorialItems.cpp

    bool ApplyAnimatedMoves() override;

    // ---- The touch filter, and what each touch leads to: script/TutorialTouches.cpp

    void setTransparentLayer();
    void removeTouchLayer() { removeChildByTag(tutorialTag::kTouchFilter); }
    void acceptTouchesToProcess(engine::Node* node);
    /// What the step allows; null when it allows none, or that isn't on the table.
    CardSprite* getCardToTouchProcess() const;
    HouseSprite* getHouseToTouchProcess() const;
    HouseSprite* getHouseWithVal(CardValue value) const;
    /// These two hand a touch that hits the allowed card or pile on to my seat or the floor.
    bool cardTouchFromHand(engine::Vec2 location);
    bool houseTouchFromFloor(engine::Vec2 location);
    bool isMyEarnedDeckTouched(engine::Vec2 location) const;
    bool isButonTouched(engine::Vec2 location, int tag) const;
    void cardSpriteTouchEnd(CardSprite* card);
    engine::Vec2 convertWorldSpaceToPlayerHand(const CardSprite* card, engine::Vec2 point) const;
    engine::Vec2 convertWorldSpaceToFloor(const HouseSprite* pile, engine::Vec2 point) const;

    // ---- The finger: script/TutorialFinger.cpp

    /// Leaves an earlier finger where it is.
    void animateFinger(engine::Vec2 point);
    void removeFingerSprite() { removeChildByTag(tutorialTag::kFinger); }
    /// Also raises the card and frames it.
    void putFingerOnCard(CardValue value, CardSuit suit);
    void putFingerOnHouseVal(CardValue value);
    void putFingerOnGameLayerButton(int tag);
    /// These move the finger after a pause, and only then begin their step.
    void animateFingerOnCard(CardValue value, CardSuit suit, float delay, TouchState next);
    void animateFingerOnHouseVal(CardValue value);
    void animateFingerOnDoneButton();
    void animateFingerOnEarnedButton(TouchState next);

    // ---- The step boxes, in their order: script/TutorialBoxes.cpp

    void showAboutZirnInformation();
    void showCardDistributionInfo();
    void showBidNumberInfo();
    void showFirstMoveInformation();
    void showHouseInformation();
    /// The table calls it in place of sending my move.
    void showValidMoveMessage();
    void showBreakableMessage();
    void showCemntedInfo();
    void showInvalidMoveMessage();
    void showEarnMessage();
    void showEarnedSuccessfullMessage(float delay);
    void showVexloMeassage();
    void showTutorialCompletedMessage();

    // ---- The bid's two bubbles: script/TutorialBid.cpp

    void showBidInformation();
    void hideBidInformation() { removeChildByTag(tutorialTag::kBidBubble); }
    /// The table calls it in place of sending the bid. Does nothing until the queen has been picked.
    void verifyBid(int bid);
    void showBidSuccessFull();
    void bidOkPressed(engine::Node* bubble);

    // ---- The deal, the computer's moves and the positions to go back to: script/TutorialDeal.cpp

    /// These five queue the items that a server would have sent.
    void animateFourCardDistribute();
    void animateFloorCardDistribute();
    void animateAllCardDistribute();
    void animateOtherPlayerFirstMove();
    void animateOtherPlayerEarnedMove();

    /// These change the screen at once, and leave the twin's hands alone.
    void clearAndAddHandAndFloorCards(const std::vector<Card>& cards, const std::vector<House>& houses);
    void setGameToFirstMovePrvState();
    void setGameToValidMovePreviousState();
    void setGameToCementedHousePreviousState();
    void setGameToInvalidMovePrvState();
    void setGameToZirnPrvState();

private:
    struct StepBox {
        const char* title;
        const char* text;
        InfoType type;
        Done next;
        Done previous{}; ///< Without it there is no PRV.
    };

    void applyTutorialItem(const VexloAnimation& item);
    void showMyCards(const CardReceivedStruct& dealt);
    void showOtherCards(const CardReceivedStruct& dealt);
    void showFloor(const FloorCardStruct& dealt);
    void showMove(const MoveInfo& move);
    void showMadeBid(const BidValStruct& made);
    void showResult(const VexloGameResultStruct& result);
    void showSeat(const UpdateSeatStruct& update);
    void showPicture(const FacebookVcardInfoStruct& picture);
    void removeTurnRingOf(const std::string& playerId);

    bool filterTouch(engine::Vec2 location);
    void passTouchToDone();
    void finishTouch(engine::Vec2 location);
    void finishPileTouch(engine::Vec2 location);
    /// False when there is no pile of that value.
    bool earnPile(CardValue value);
    CardSprite* getCardInHand(CardValue value, CardSuit suit) const;

    void askForCard(CardValue value, CardSuit suit, TouchState step);
    void askForButton(int tag, TouchState step);

    static void openBox(const StepBox& box);
    void openBoxAfter(float seconds, StepBox box);
    /// Runs `open` once the box that is being left has closed.
    Done afterClosing(void (VexloTutorialLayer::*open)());

    /// Makes the next CheckGameState() show that state's buttons, even if it was the last one handled.
    void restartState(VexloGameState state);

    TouchState _step = TouchState::None;
    engine::Weak<engine::Node> _exitDialog;
    /// The touch under way began on what the step asks for.
    bool _touchAccepted = false;
    /// The card that the finger points at, or that was touched last.
    engine::Weak<CardSprite> _selectedCard;
};
