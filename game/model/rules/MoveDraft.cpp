/*
 * Plays a move step by step on copies of the floor's houses and the hand, so that the source table
 * and the player stay as they were. Each step is recorded before a card moves, because the record
 * keeps the houses as they were. Only then do floor and hand change, and rules() hands the result
 * to the checks.
 */
#include "model/rules/MoveDraft.h"

MoveDraft::MoveDraft(const Table& source, const Player& mover, int bid, bool firstMove)
    : hand(mover.hand), _mover(mover), _savedFloor(source.save()), _bid(bid), _firstMove(firstMove) {
    for (const auto& house : source.houses)
        floor.houses.push_back(std::make_unique<House>(*house));
}

House& MoveDraft::throwCard(const Card& card) {
    recorder().cardStep(card, nullptr);
    // The recorder marks only a house landed on. A thrown card has none, so its new house is
    // marked here.
    House& thrown = floor.AddHouse(House::looseCard(card));
    thrown.modified = true;
    hand.RemoveCard(card);
    return thrown;
}

House& MoveDraft::playCard(const Card& card, House& onto) {
    recorder().cardStep(card, &onto);
    onto.AddCard(card);
    hand.RemoveCard(card);
    return onto;
}

House& MoveDraft::moveHouse(const House& from, House& onto) {
    recorder().houseStep(from, onto);
    floor.MergeHouse(from, onto);
    return onto;
}

HouseRules MoveDraft::rules() {
    return HouseRules({.floor = floor.borrowHouses(),
                       .hand = hand,
                       .steps = steps,
                       .savedFloor = _savedFloor,
                       .move = move,
                       .me = _mover,
                       .bid = _bid,
                       .firstMove = _firstMove});
}
