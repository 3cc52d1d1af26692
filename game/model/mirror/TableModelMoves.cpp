// Applying a move to the floor, and recording the one that the local player builds.
#include "mirror/TableModel.h"

#include <algorithm>

// Carries moves from their records onto the floor, the hands and the earned piles, and keeps the
// record of the move being built. The local player's moves and the others' go through one loop
// over the steps, which marks each house landed on; the last one then takes the move's outcome or
// is earned. setHousesOnTable searches the floor for that mark, so it has to run after the steps.
// Cancelling restores a saved floor instead of undoing steps, so a floor must have been saved
// before.
void TableModel::setMyMoveInfo(const MoveInfo& move) {
    const std::vector<Move> added = move.steps; // `move` may be `myMoveInfo` itself.
    myMoveInfo.steps.insert(myMoveInfo.steps.end(), added.begin(), added.end());
    myMoveInfo.from = move.from;
    myMoveInfo.earned = move.earned;
    myMoveInfo.floorCleared = move.floorCleared;
    myMoveInfo.houseval = move.houseval;
    myMoveInfo.housestate = move.housestate;
    myMoveInfo.hash = move.hash;
}

void TableModel::ApplyMyMoves(int step) {
    applyMove(myMoveInfo, step, getMyPlayer(), true);
}

// `currentMoverId` must be set first. When it matches nobody the mover is null: the floor still
// changes, but no hand or earned pile does.
void TableModel::ApplyMoves(int step) {
    applyMove(playerMoveInfo, step, getOtherPlayer(currentMoverId), false);
}

void TableModel::applyMove(const MoveInfo& move, int firstStep, Player* mover, bool seesHand) {
    House* landedOn = nullptr;
    // A negative first step counts as 0. One at or past the end runs nothing, so `landedOn` stays
    // null and the outcome is not applied either.
    for (int i = std::max(firstStep, 0); i < std::ssize(move.steps); ++i) {
        const Move& step = move.steps[i];
        landedOn = step.card ? applyCardStep(step, mover, seesHand) : applyHouseStep(step);
        // A card step without a house has put a loose card on the floor, and the loop goes on. A
        // house step without one could not be made: the move ends there, its earlier steps stay
        // applied and its outcome is skipped.
        if (landedOn)
            landedOn->modified = true;
        else if (!step.card)
            return;
    }
    if (landedOn)
        finishMove(move, *landedOn, mover);
}

/// Null when the card ends up loose on the floor.
House* TableModel::applyCardStep(const Move& step, Player* mover, bool seesHand) {
    const Card card = step.card->toCard();
    // The other hands are held as hidden backs, so there one back goes for the played card.
    if (mover)
        mover->hand.RemoveCard(seesHand ? card : Card::hiddenBack());

    House* onto = table.HouseForHouse(House::ofCards(step.tohouse));
    if (onto)
        onto->AddCard(card);
    else
        table.AddHouse(House::looseCard(card));
    return onto;
}

/// Null when the step can't be made.
House* TableModel::applyHouseStep(const Move& step) {
    const House* from = table.HouseForHouse(House::ofCards(step.house));
    House* onto = table.HouseForHouse(House::ofCards(step.tohouse));
    // Merging a house into itself would take it off the floor.
    if (!from || !onto || from == onto)
        return nullptr;
    table.MergeHouse(*from, *onto);
    return onto;
}

void TableModel::finishMove(const MoveInfo& move, House& house, Player* mover) {
    // The cards must be copied to the pile before the house leaves the floor. An earned move
    // without a mover takes the other branch, and its house stays.
    if (move.earned && mover) {
        for (const Card& card : house.cards)
            mover->earned.AddCard(card);
        table.RemoveHouse(house);
    } else {
        house.state = House::getStateFromString(move.housestate);
        house.value = CardValue(move.houseval);
    }
}

void TableModel::setHousesOnTable(bool received) {
    // A house that was earned has already left the floor together with its mark.
    const auto changed = std::ranges::find_if(table.houses, &House::modified);
    if (changed == table.houses.end())
        return;
    const MoveInfo& move = received ? playerMoveInfo : myMoveInfo;
    House& house = **changed;
    const bool valueChanges = house.value != move.houseval;
    house.value = CardValue(move.houseval);
    house.state = House::getStateFromString(move.housestate);
    house.modified = false;

    // getMyPlayer is null unless both teams exist, so this check also covers the indexing of
    // `teams` below.
    const Player* me = getMyPlayer();
    if (!me)
        return;
    const Team& myTeam = *teams[kMyTeam];
    if (valueChanges)
        for (const auto& player : myTeam.players)
            house.removeOwner(player.get());

    if (house.state != VexloHouseState::Breakable && house.state != VexloHouseState::Cemented)
        return;
    const bool byMyTeam = isMyTeamMateMove();
    if (byMyTeam && myTeam.owns(house))
        return;
    // The local player is left out, so a move of my own team can add just the partner here.
    for (const auto& player : teams[byMyTeam ? kMyTeam : kOtherTeam]->players)
        if (player.get() != me)
            house.addOwner(player.get());
}

void TableModel::AddCardInMove(const Card& card, House* onto) {
    StepRecorder{myMoveInfo, validMoveInfo, getMyPlayer()}.cardStep(card, onto);
}

void TableModel::AddHouseInMove(const House* from, House* onto) {
    if (from && onto)
        StepRecorder{myMoveInfo, validMoveInfo, getMyPlayer()}.houseStep(*from, *onto);
}

void TableModel::cancelLastMove() {
    // The card is reached through a pointer from `validMoveInfo`, so it goes back to the hand
    // before that is cleared.
    const Card* played = validMoveInfo.cardValueInMove();
    if (Hand* hand = getMyPlayerHand(); hand && played)
        returnToHand(*played, *hand);
    validMoveInfo.clear();
    myMoveInfo.ClearMoveInfo();
    table.restore(restorationHouses);
}
