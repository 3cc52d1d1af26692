// The table on screen: it shows the twin's queue of events one by one, and lets the player bid and move.
#pragma once

#include "engine/scene/Layer.h"
#include "mirror/TableEvents.h"
#include "mirror/VexloGameState.h"
#include "model/CardUtils.h"
#include "table/SeatPosition.h"

#include <map>

class CardSprite;
class House;
class HouseRules;
class HouseSprite;
class Player;
class PlayerHandSprite;
class TableSprite;
class Team;
class VexloGameUiData;
struct GameMsgStruct;

namespace engine {
class Button;
class Label;
} // namespace engine

/// Borrows the twin, which must outlive its time on screen. Each group of operations has the source file that its
/// heading names. Children are found by the tags of TableTags.h.
class GamePlayLayer : public engine::Layer {
public:
    using Done = std::function<void()>;

    // ---- Life on screen and the prompts of each state: GamePlayLayer.cpp

    static GamePlayLayer* initWithGame(VexloGameUiData* twin);
    /// Switches the tutorial mode off.
    explicit GamePlayLayer(VexloGameUiData* twin);
    void onEnter() override;
    void onExit() override;
    virtual void onKeyReleased(engine::KeyEvent& event);

    /// Builds the whole screen from the twin.
    void setGame(VexloGameUiData* twin);
    void reset();
    /// Shows the prompts and buttons of the twin's state, once for each change.
    void CheckGameState();
    void removeTemporaryObjectsFormScene();

    VexloGameUiData* getTwin() const { return _twin; }
    /// These two are null once the opponent has forfeited.
    TableSprite* getFloor() const { return _floor; }
    PlayerHandSprite* getMySeat() const { return _mySeat; }
    const std::map<SeatPosition, PlayerHandSprite*>& getSeats() const { return _seats; }

    // ---- The pump: GamePlayLayerPump.cpp

    /// One tick: applies the next item, if its time has come.
    void update();
    /// False when no item could be applied.
    virtual bool ApplyAnimatedMoves();

    // ---- Background, floor and seats: GamePlayLayerSeats.cpp

    void setBackground();
    void setFloorTable();
    void setGameObject(VexloGameUiData* twin);
    void animateFloorAndPlayers();
    void animateSetGameObject();
    void animateWhichTeam();
    void clearPlayerHandSpritesArray();
    void moveToAnimation(engine::Node* node, engine::Vec2 position, float seconds, Done done);

    // ---- Players and their pictures: GamePlayLayerPlayers.cpp

    /// By the whole id; null for a player who isn't seated.
    PlayerHandSprite* getPlayerHandSprite(const std::string& playerId) const;
    /// Compares only what comes before the at sign.
    PlayerInfo* getPlayerInfo(const std::string& id) const;
    std::string getImageUrlForId(const std::string& id) const;
    void showUserProfile(SeatPosition position);
    void updateSeat(const UpdateSeatStruct& update);
    void updateWithDownloadedAvatar(const std::string& playerId);
    void updateFbVcardImageUrl(const FacebookVcardInfoStruct& picture);
    void deleteGuestAvtarFile();

    // ---- The bid and the turn's clock: GamePlayLayerTurns.cpp

    void showBidRedealButton();
    void bidButtonTapped();
    void redealButtonTapped();
    void showBidValue();

    /// Starts the looping tick after that many seconds.
    void scheduleTickTick(double delay);
    void playTickTick();
    /// Silences every other effect too.
    void unscheduleTickTick();
    void removeAllTurnProgressTimer();

    // ---- Touches and the buttons of a move: GamePlayLayerInput.cpp

    void addEvent();
    void CardSpriteMoved(CardSprite* card, engine::Vec2 point);
    bool CardSpriteReleased(CardSprite* card, engine::Vec2 point);
    bool HouseSpriteReleased(HouseSprite* /*pile*/, engine::Vec2 /*point*/) { return false; }
    static void swallowAllTouches(engine::Node* node) { node->swallowTouches(); }
    /// An invisible cover that takes every touch.
    void addTransparentLayer();
    void removeTransparentLayer();

    void setGamePlayButtons();
    void SetButtonsForMyTurn();
    void SetButtonsForHisTurn();
    void showDoneButton();
    void showCancelbutton();
    void hideDonebutton();
    void hideCancelbutton();
    /// Done and Cancel together.
    void showMoveButtons();
    void hideMoveButtons();
    void startAnimatingDoneButton() {}
    void stopAnimatingDoneButton();

    void createSortButton();
    /// The button starts below the screen; `position` receives its place.
    engine::Node* createSortButtonAndReturnPositionToMoveAnimation(engine::Vec2& position);
    void sortButtonTapped();

    // ---- Checking, sending and undoing my move: GamePlayLayerMoves.cpp

    void doneButtonTapped();
    void processMove();
    void cancelMoveButtonTapped();
    void cancelLastMove();
    void flushSendMoveDataWithEarnAnimationStop();
    /// Gives the piles that the move has changed their value, state and owners.
    void setHouseSpritesOnTableSprite(const MoveInfo& move, bool mine);
    void removeACardFromMyHand(const Card& card);
    void removeACardFromOtherPlayerHand(const std::string& playerId);

    /// Every rule check, over the piles and the hand on screen. Good for one check.
    HouseRules houseRules() const;
    bool ValidateFirstMove(std::string& message);
    bool ValidateMove(std::string& message);
    bool validateEarnedMove(const House& house, std::string& message) const;
    /// Sends the capture if the rules allow it. In the tutorial it allows any, and sends nothing.
    bool addEarnedHouseToMove(const House& house, std::string& message);
    static bool isPlayerOrPartnerAlreadyOwnTheHouse(const House& house, const Team& team);

    // ---- The ends of a deal and of a game: GamePlayLayerResults.cpp

    void showVexloAnimation();
    void hideAnimation();
    void updateTeamPoints(const std::vector<ResultTeamInfo>& teams);
    void clearAllForRedeal();
    void clearAllForNewRound();
    void addFourBackCardsToFloorAndRedraw();

    void otherPlayerQuitTheGame();
    void showGameResultAnimation(GameResultType type);
    void playGameResultSound(GameResultType type);
    void showPlayAgainButton();
    void hidePlayAgainButton();
    void playAgainButtonTapped();
    void showWaitingForOtherPlayerToAcceptDialog();

    // ---- The pot: GamePlayLayerPot.cpp

    void createPotButton();
    void animateCreatePotButton(float seconds);
    void potButtonPressed(engine::Node* button);
    void removePotButton();
    void animateInitialBet();
    void animateChips(engine::Node* chip, engine::Vec2 target, float delay, Done landed);
    /// The caller removes the label.
    engine::Label* getLableAndAnimate(engine::Vec2 from, engine::Vec2 to, float delay, SeatPosition seat,
                                      long long amount);

    // ---- The buttons around the table: GamePlayLayerControls.cpp

    void createSettings();
    void animateCreateSetting(float seconds);
    /// Asks whether to leave.
    void settingButtonPressed();
    /// On a private table, the share button too.
    void createGameInfoButton();
    void gameInfoButtonPressed();
    /// Acts once.
    void shareButtonPressed();
    void checkAndHideShareButton();
    void checkAndShowShareButton();
    void showGameInfoButton();
    void hideGameInfoButton();
    void createBaaziResultButton();
    void baaziResultButtonPressed(float y);
    void createChatButton();
    void chatButtonTapped();

    // ---- Notices and chat bubbles: GamePlayLayerNotices.cpp

    void showNotificationOnTableWithString(const std::string& text, engine::Vec2 position, int tag, bool animate,
                                           bool once);
    void showTableStateNotification(const std::string& text, bool animate, bool once);
    void hideTableStateNotification();
    void showWaitingForBidDialog(const std::string& text) { showTableStateNotification(text, false, false); }
    void hideWaitingForBidDialog() { hideTableStateNotification(); }
    void showChatBubble(const GameMsgStruct& message);
    void showPlayerTurnLabelString() {}
    void hidePlayerTurnLabelString();

    void onGameResultsTimeout(int seconds);
    void updateGameResultsTimeoutLabel();
    void removeNewRoundStartLabel();

    // ---- Controls that the table doesn't show at present: GamePlayLayerSpares.cpp

    void replayButtonTapped();
    void showReplayButton() {}
    void hideReplayButton();
    void startAnimatingSemiCircle(engine::Vec2 centre, double start, double end);
    void stopAnimatingSemiCircle();
    void clearGameScreen();
    void showCardsDeck();
    void hideCardsDeck();
    void helpButtonTapped();
    /// The rules demo has closed.
    void animationEnd() { _rulesDemo = nullptr; }
    void checkAndShowHelpAnimation() {}
    void showHelpButton() {}
    void hideHelpButton();
    void soundButtonTapped();
    void soundButtonPressed() {}
    void showSoundButton() {}
    void hideSoundbutton();
    void buzzButtonTapped();
    void showBuzzButton() {}
    void hideBuzzButton();
    void backButtonTapped() {}
    void showBackButton() {}
    void hideBackButton();
    void homeButtonPressed();
    void infoButtonPressed() { homeButtonPressed(); }
    void infoButtonTapped() {}
    void chatButtonPressed() {}
    void startGameButtonPressed() { removeTemporaryObjectsFormScene(); }

protected:
    // The parts of the pump's work that the tutorial does too. None plays a sound or clears the idle flag, except
    // that a replay waits for itself.

    /// Nothing while the queue is empty or an animation runs.
    std::optional<VexloAnimation> takeNextItem();
    /// Into the twin's hand and the seat's. False when no card flies in.
    bool dealToMe(const std::vector<CardInfo>& cards);
    bool dealBacksTo(const std::string& playerId, int count);
    /// Onto the twin's floor and the screen's, not yet laid out.
    void addDealtHouses(const FloorCardStruct& dealt, bool visible);
    /// Applies it to the twin. A move made for me replaces the one that I was building.
    void applyReceivedMove(const MoveInfo& move);
    /// Also reserves the replay's time.
    void replayReceivedMove();
    void applyAcceptedMove(const MoveInfo& move);
    /// Each starts the player's ring and sets the state.
    void beginTurn(const PlayerTurnListenerStruct& turn);
    void beginBidTurn(const BidTurnListenerStruct& turn);
    void resetEarnedPoints();
    /// The picked card of my hand and the picked piles.
    void forgetSelection();

    VexloGameUiData* _twin;
    engine::Size _visibleSize;
    TableSprite* _floor = nullptr;
    PlayerHandSprite* _mySeat = nullptr;
    engine::Node* _settingsButton = nullptr;
    /// The state whose prompts are showing.
    VexloGameState _lastHandledState = VexloGameState::None;

private:
    static constexpr float kPumpSeconds = 0.5f;
    /// Dims the table behind a banner or a prompt.
    static constexpr engine::Color kShade{0, 0, 0, 180};

    void schedulePump();
    void layOutAtOnce();
    void resumeTurn();
    void showForfeit();
    /// Adds the child in place of an older one of its tag.
    engine::Node* replaceChild(engine::Node* child, int z, int tag);

    void applyItem(const VexloAnimation& item);
    template <class Record>
    void applyRecord(const VexloAnimation& item, void (GamePlayLayer::*handler)(const Record&));
    void prepareForHand(const CardReceivedStruct& dealt);
    void onMyCardsDealt(const CardReceivedStruct& dealt);
    void onOtherCardsDealt(const CardReceivedStruct& dealt);
    void onFloorDealt(const FloorCardStruct& dealt);
    void onMoveReceived(const MoveInfo& move);
    void onBidValue(const BidValStruct& made);
    void onPlayerTurn(const PlayerTurnListenerStruct& turn);
    void onBidTurn(const BidTurnListenerStruct& turn);
    void onPlayerKilled(const PlayerTurnListenerStruct& removed);
    void onPictureReceived(const FacebookVcardInfoStruct& picture);
    void onGameResult(const VexloGameResultStruct& result);
    void handOverToResult(const VexloGameResultStruct& result);

    void addFloor(bool animated);
    engine::Vec2 floorPlace() const;
    engine::Vec2 seatPlace(SeatPosition position, float sideHeight) const;
    PlayerHandSprite* makeSeat(const Player& player, SeatPosition position, float sideHeight);
    /// Also starts the pump. `sideHeight` is the y of the left and the right seat.
    void createSeats(float sideHeight);
    void flySeatIn(PlayerHandSprite* seat, float seconds);
    void finishEntry();
    void showTeamBanner(bool myTeam, Done gone);
    const Player* playerAtSeat(SeatPosition position) const;

    bool takesFloorTouches() const;
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    /// `side` is 1 for the right of my avatar, -1 for the left.
    void addMoveButton(const std::string& picture, int tag, float side, Done tapped);
    void refuseMove(const char* trace, const std::string& message);
    void settleOwners(House& house, bool valueChanges, bool mine) const;

    engine::Node* addPotButton(const std::string& amount);
    engine::Node* addChip(int number, engine::Vec2 position);
    void addShareButton();
    /// Unless there is one of that tag.
    void addMenuButton(const std::string& normal, const std::string& pressed, int tag, engine::Vec2 position,
                       Done tapped);
    bool hasRoundHistory() const;
    void placeChatBubble(engine::Node* bubble, const PlayerHandSprite& seat) const;

    std::map<SeatPosition, PlayerHandSprite*> _seats;
    engine::Weak<engine::Node> _rulesDemo;
    /// Where the touch on the floor began, for as long as it may still be a tap.
    std::optional<engine::Vec2> _touchStart;
    int _newRoundSeconds = 0;
    bool _potButtonReady = true;
    bool _shareAllowed = true;
    bool _donePulsing = false;
};
