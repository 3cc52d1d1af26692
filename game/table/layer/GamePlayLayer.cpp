// The layer's life on screen, building the table, and the prompts of each state.
#include "table/layer/GamePlayLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "ui/LayerManger.h"

using namespace engine;
using namespace tableServices;
using enum VexloGameState;

// Puts the table on screen and keeps its prompts in step with the twin's state. onEnter calls
// setGame, which either animates the entry, while players are still awaited, or lays everything
// out at once. resumeTurn then puts a running turn back into the twin's animation queue, and
// update applies the first item if the idle flag allows it. CheckGameState acts on changes of
// state, clearing old prompts before it shows new ones. onExit stops the timers and empties the
// move records, because the twin outlives the layer's time on screen.
GamePlayLayer* GamePlayLayer::initWithGame(VexloGameUiData* twin) {
    return make<GamePlayLayer>(twin);
}

GamePlayLayer::GamePlayLayer(VexloGameUiData* twin) : _twin(twin), _visibleSize(visibleSize()) {
    core().setTutorialMode(false);
    _twin->animationIdle = false;
}

void GamePlayLayer::onEnter() {
    // Must come before setGame, which clears the flag again for an animated entry. Set afterwards,
    // it would let touches reach the floor while the seats are still moving.
    _twin->animationIdle = true;
    setGame(_twin);
    addEvent();
    if (core().isDeepLinkExist("play_private"))
        LayerManger::getInstance()->showLeaveLayer(_twin->gameId, "Do you really want to leave and join other game?",
                                                   true);
    createChatButton();
}

void GamePlayLayer::onExit() {
    // Here and not in the destructor, which runs at the end of the frame, when the twin is gone.
    if (AppCore::getDelegate())
        deleteGuestAvtarFile();
    unscheduleAll();
    unscheduleTickTick();
    _twin->validMoveInfo.clear();
    _twin->myMoveInfo.ClearMoveInfo();
    clearPlayerHandSpritesArray();
    // _floor is null before the node is removed, so the methods that test it can't reach a floor
    // on its way out.
    removeChild(std::exchange(_floor, nullptr));
}

void GamePlayLayer::onKeyReleased(KeyEvent& event) {
    event.stopPropagation();
    if (event.key == Key::Back)
        settingButtonPressed();
}

void GamePlayLayer::setGame(VexloGameUiData* twin) {
    _twin = twin;
    setBackground();
    if (_twin->gameState == WaitingForPlayers) {
        _twin->animationIdle = false;
        animateFloorAndPlayers();
    } else {
        layOutAtOnce();
    }
    hideSoundbutton();

    resumeTurn();
    if (_twin->gameState == FirstTurn)
        showBidValue();
    else if (_twin->gameState == BidDeclare)
        showBidRedealButton();

    if (_twin->isBaazi)
        showGameInfoButton();
    else
        hideGameInfoButton();
    update();
}

// The floor comes first, because the history and info buttons are placed by its bid badge and
// aren't made without it. The share button is checked last, since createGameInfoButton is what
// adds it.
void GamePlayLayer::layOutAtOnce() {
    setFloorTable();
    setGameObject(_twin);
    createBaaziResultButton();
    createSettings();
    createPotButton();
    createGameInfoButton();
    checkAndHideShareButton();
    // Prompts follow items, and the bidder who comes back to his first move, for one, gets none.
    runAfter(kPumpSeconds, [this] { CheckGameState(); });
}

/// Brings the ring and the prompts of a turn that is under way back onto a rebuilt screen.
void GamePlayLayer::resumeTurn() {
    const PlayerTurnListenerStruct& turn = _twin->turnInfo;
    if (AppCore::GetUTCTimeIntervalSinceCurrent(turn.end) <= 0)
        return;
    // At the front: whatever waits in the queue has happened since.
    const VexloGameState state = _twin->gameState;
    // The turn keeps its own start and end, so a player who returns with 12 of 30 seconds left
    // doesn't get a fresh 30.
    if (state == MyTurn || state == WaitingForMove)
        _twin->animationQueue.push_front({VexloAnimationEvent::PlayerTurn, turn});
    else if (state == BidDeclare || state == WaitingForBid)
        _twin->animationQueue.push_front(
            {VexloAnimationEvent::BidTurn, BidTurnListenerStruct{turn.from, turn.start, turn.end, _twin->bidderId}});
}

void GamePlayLayer::reset() {
    clearPlayerHandSpritesArray();
    _floor = nullptr;
    _settingsButton = nullptr;
    _rulesDemo = nullptr;
    removeAllChildren();
    setBackground();
}

void GamePlayLayer::CheckGameState() {
    // The state is recorded even when there is no floor, so it then counts as handled. A second
    // call in the same state does nothing, which keeps a prompt from being built twice.
    if (std::exchange(_lastHandledState, _twin->gameState) == _twin->gameState || !_floor)
        return;
    switch (_twin->gameState) {
    case BidDeclare:
        removeTemporaryObjectsFormScene();
        showWaitingForBidDialog(
            "You are the bidder now, Please select any card with value greater than 8 and press bid.");
        showBidRedealButton();
        removeNewRoundStartLabel();
        break;
    case BidWait:
        removeTemporaryObjectsFormScene();
        showWaitingForBidDialog("Waiting for other player to bid.");
        removeNewRoundStartLabel();
        break;
    case FirstTurn:
        removeTemporaryObjectsFormScene();
        hideTableStateNotification();
        setGamePlayButtons();
        break;
    case MyTurn:
        hideTableStateNotification();
        SetButtonsForMyTurn();
        break;
    case OpponentTurn:
        SetButtonsForHisTurn();
        hideTableStateNotification();
        // Cleared here because SetButtonsForHisTurn has already removed the Done button, and
        // stopAnimatingDoneButton leaves the flag alone when it finds no button.
        _donePulsing = false;
        break;
    case QuitGame:
        showForfeit();
        break;
    default:
        break;
    }
}

void GamePlayLayer::removeTemporaryObjectsFormScene() {
    while (Node* overlay = getChildByTag(tableTag::kTemporary))
        overlay->removeFromParent();
    // Relies on the order in which VexloGameState declares its values, as settingButtonPressed
    // does.
    if (_twin->gameState > QuitGame)
        hidePlayerTurnLabelString();
    removeChildByTag(tableTag::kBidControls);
}

Node* GamePlayLayer::replaceChild(Node* child, int z, int tag) {
    removeChildByTag(tag);
    addChild(child, z, tag);
    return child;
}
