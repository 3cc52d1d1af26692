/*
 * Holds the table as shown on screen and carries the player's own move from the first card to its
 * commit. AddCardInMove() notes the card's place in the hand, which returnToHand() uses to put it
 * back. For a capture, addEarnedHouseToMove() asks the rules, sends the move and then lets
 * updateSendMoveData() commit it.
 */
#include "mirror/VexloGameUiData.h"

#include "mirror/VexloGameData.h"

#include <algorithm>

VexloGameUiData::VexloGameUiData(const VexloGameData& mirror) {
    setCardGame(mirror);
    TableFacts::operator=(mirror);
}

bool VexloGameUiData::isMyTurn() const {
    using enum VexloGameState;
    return gameState == BidDeclare || gameState == FirstTurn || gameState == MyTurn;
}

bool VexloGameUiData::canHideShareButtonForPrivateTable() const {
    const auto isFreeSeat = [](const Player* player) { return player->info && !player->info->seatTaken; };
    // A public table passes without looking at the seats. A player without info doesn't count as a
    // free seat.
    return !isPrivate || std::ranges::none_of(allPlayers(), isFreeSeat);
}

void VexloGameUiData::AddCardInMove(const Card& card, House* onto) {
    TableModel::AddCardInMove(card, onto);
    if (const Hand* hand = getMyPlayerHand())
        playedCardIndex = hand->indexOfCard(card);
}

void VexloGameUiData::returnToHand(const Card& card, Hand& hand) const {
    if (playedCardIndex != kNoCardPlayed)
        hand.InsertCard(card, playedCardIndex);
}

// The first-move rules also apply while myBidTurn is set, whatever the state.
HouseRules VexloGameUiData::houseRules(std::vector<House*> shownFloor, const Hand& shownHand) {
    return HouseRules({.floor = std::move(shownFloor),
                       .hand = shownHand,
                       .steps = validMoveInfo,
                       .savedFloor = restorationHouses,
                       .move = myMoveInfo,
                       .me = *getMyPlayer(),
                       .bid = bid,
                       .firstMove = gameState == VexloGameState::FirstTurn || myBidTurn,
                       .logRefusals = true});
}

bool VexloGameUiData::addEarnedHouseToMove(HouseRules rules, const House& house, std::string& message,
                                           const std::function<void(const MoveInfo&)>& send) {
    if (!rules.addEarnedHouseToMove(house, message))
        return false;
    validMoveInfo.clear();
    // Must come before updateSendMoveData(), which clears myMoveInfo.
    send(myMoveInfo);
    updateSendMoveData();
    return true;
}

// Setting OpponentTurn makes isMyTurn() false at once, without waiting for the server's answer.
void VexloGameUiData::updateSendMoveData() {
    ApplyMyMoves(0);
    setHousesOnTable(false);
    myMoveInfo.ClearMoveInfo();
    gameState = VexloGameState::OpponentTurn;
}

void VexloGameUiData::restoreHousesFromRestorationHouses() {
    TableModel::restoreHousesFromRestorationHouses();
    if (onFloorRestored)
        onFloorRestored();
}
