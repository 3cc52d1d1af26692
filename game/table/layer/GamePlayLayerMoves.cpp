// Checking the move that I have built, and sending or undoing it.
#include "table/layer/GamePlayLayer.h"

#include "table/TableServices.h"
#include "table/floor/TableSprite.h"
#include "table/seat/PlayerHandSprite.h"
#include "table/sprites/HouseSprite.h"
#include "tutorial/VexloTutorialLayer.h"

using namespace tableServices;

// Leads a built move to one of two ends: refuseMove, which puts the table back, or processMove,
// which sends it. The buttons and the selection go first, so a second tap cannot act on a move
// that is being checked.
void GamePlayLayer::doneButtonTapped() {
    sounds().playButtonClickEffect();
    stopAnimatingDoneButton();
    hideMoveButtons();
    forgetSelection();
    _mySeat->redraw();
    _floor->redraw();

    const std::string invalid = "Invalid move : ";
    // Stands as the text when the rules refuse a move without writing a reason, so the player then
    // reads "Invalid move : This move will be canceled".
    std::string reason = "This move will be canceled";
    const VexloGameState state = _twin->gameState;
    if (state != VexloGameState::FirstTurn && state != VexloGameState::MyTurn)
        return refuseMove("HOUSE ERROR FIND : doneButtonTapped  error 3", invalid + reason);

    // A pending bid turn counts as a first move even in the MyTurn state, so the first-move rules
    // are the ones asked.
    const bool isFirstMove = state == VexloGameState::FirstTurn || _twin->myBidTurn;
    if (isFirstMove && !ValidateFirstMove(reason))
        return refuseMove("HOUSE ERROR FIND :  doneButtonTapped  error 1", reason);
    if (!isFirstMove && !ValidateMove(reason))
        return refuseMove("HOUSE ERROR FIND :  doneButtonTapped  error 2", invalid + reason);
    processMove();
    // A refused move returns before this line, so the flag still selects the first-move rules on
    // the next try.
    _twin->myBidTurn = false;
}

// Ends a failed check: the trace goes to the log, the message to the player, and cancelLastMove
// takes back what was built.
void GamePlayLayer::refuseMove(const char* trace, const std::string& message) {
    logMoveTrace(trace);
    showMoveButtons();
    cancelLastMove();
    core().showMessageAtScene(message);
}

// Settles the piles on screen before the move is sent, without waiting for the server.
// applyAcceptedMove therefore has no cards or houses left to change when the answer comes.
void GamePlayLayer::processMove() {
    _twin->validMoveInfo.clear();
    setHouseSpritesOnTableSprite(_twin->myMoveInfo, true);
    if (core().isTutorial()) {
        VexloTutorialLayer* tutorial = core().getTutorialLayer();
        // Leaving here also skips updateSendMoveData at the end.
        if (!tutorial)
            return;
        tutorial->showValidMoveMessage();
    } else {
        unscheduleTickTick();
        core().SendMove(_twin->myMoveInfo);
        _mySeat->removePlayerTurnProgressTimer();
    }
    _twin->updateSendMoveData();
}

void GamePlayLayer::cancelMoveButtonTapped() {
    sounds().playButtonClickEffect();
    cancelLastMove();
}

// Restores the model first and then copies it into the seat and the floor, so the order matters:
// copied earlier, they would show the move that was just undone. Without a floor or seat the model
// is still restored.
void GamePlayLayer::cancelLastMove() {
    _twin->cancelLastMove();
    if (!_floor || !_mySeat)
        return;
    forgetSelection();
    _mySeat->hand.cards = _twin->getMyHandCards();
    _floor->floor = Table(&_twin->table);
    _floor->restoreTable();
    _mySeat->restoreHand(true);
}

void GamePlayLayer::flushSendMoveDataWithEarnAnimationStop() {
    if (_floor)
        _floor->flushSendMoveDataWithEarnAnimationStop();
}

// Gives the piles touched by the move their new value, state and owners. Untouched piles are only
// redrawn.
void GamePlayLayer::setHouseSpritesOnTableSprite(const MoveInfo& move, bool mine) {
    for (HouseSprite* pile : _floor->houseSprites()) {
        House& house = pile->house;
        // Reading the flag also clears it, so a second call with the same move does not settle the
        // pile again.
        if (std::exchange(house.modified, false)) {
            // Compared before the new value is stored; one line later the two would be equal and
            // the old owners would stay.
            const bool valueChanges = house.value != move.houseval;
            house.value = CardValue(move.houseval);
            house.state = House::getStateFromString(move.housestate);
            settleOwners(house, valueChanges, mine);
        }
        pile->redraw();
    }
}

// Works out owners after a move. A changed value drops the other team's owners, while an unchanged
// one leaves them beside the new ones. A pile that is neither Breakable nor Cemented gains no
// owner, nor does one that my team already owns when my team moves.
void GamePlayLayer::settleOwners(House& house, bool valueChanges, bool mine) const {
    const bool byMyTeam = mine || _twin->isMyTeamMateMove();
    const Team& movers = *_twin->teams[byMyTeam ? TableModel::kMyTeam : TableModel::kOtherTeam];
    const Team& others = *_twin->teams[byMyTeam ? TableModel::kOtherTeam : TableModel::kMyTeam];
    if (valueChanges)
        for (const auto& player : others.players)
            house.removeOwner(player.get());

    const bool isHouse = house.state == VexloHouseState::Breakable || house.state == VexloHouseState::Cemented;
    if (!isHouse || (byMyTeam && isPlayerOrPartnerAlreadyOwnTheHouse(house, movers)))
        return;
    for (const auto& player : movers.players)
        if (mine == (player.get() == _twin->getMyPlayer()))
            house.addOwner(player.get());
}

void GamePlayLayer::removeACardFromMyHand(const Card& card) {
    _mySeat->RemoveSpriteFromMyHand(card);
    _mySeat->redraw();
}

// Takes the seat's id and no card, since the other hands are dealt as hidden backs. An id without
// a seat is ignored.
void GamePlayLayer::removeACardFromOtherPlayerHand(const std::string& playerId) {
    if (PlayerHandSprite* seat = getPlayerHandSprite(playerId)) {
        seat->RemoveSpriteFromOtherHand();
        seat->redraw();
    }
}

// Built anew for each check from the piles as they stand on the floor. It holds pointers into the
// sprites, so the result must not outlive them.
HouseRules GamePlayLayer::houseRules() const {
    std::vector<House*> houses;
    for (HouseSprite* pile : _floor->houseSprites())
        houses.push_back(&pile->house);
    return _twin->houseRules(std::move(houses), _mySeat->hand);
}

bool GamePlayLayer::ValidateFirstMove(std::string& message) {
    return houseRules().ValidateFirstMove(message);
}

bool GamePlayLayer::ValidateMove(std::string& message) {
    return houseRules().ValidateMove(message);
}

bool GamePlayLayer::validateEarnedMove(const House& house, std::string& message) const {
    return houseRules().validateEarnedMove(house, message);
}

bool GamePlayLayer::addEarnedHouseToMove(const House& house, std::string& message) {
    // In the tutorial this succeeds at once: nothing is added or sent, and message stays as it
    // was.
    return core().isTutorial() || _twin->addEarnedHouseToMove(houseRules(), house, message,
                                                              [](const MoveInfo& move) { core().SendMove(move); });
}

bool GamePlayLayer::isPlayerOrPartnerAlreadyOwnTheHouse(const House& house, const Team& team) {
    return HouseRules::isPlayerOrPartnerAlreadyOwnTheHouse(house, team);
}
