// A move tried out on copies of floor and hand, for whoever builds or checks one without a screen.
#pragma once

#include "model/rules/HouseRules.h"

class MoveDraft {
public:
    /// The floor's copy keeps the owners. `mover` must outlive the draft.
    MoveDraft(const Table& source, const Player& mover, int bid, bool firstMove);

    /// The houses given are those of `floor`. Each step returns the house that it ended on.
    House& throwCard(const Card& card);
    House& playCard(const Card& card, House& onto);
    /// The two must differ; `from` is gone afterwards.
    House& moveHouse(const House& from, House& onto);

    /// The rules over the steps so far. Take them anew after each step.
    HouseRules rules();

    Table floor;
    Hand hand;
    MoveInfo move;
    ValidMoveInfo steps;

private:
    StepRecorder recorder() { return {move, steps, &_mover}; }

    const Player& _mover;
    std::vector<House> _savedFloor;
    int _bid;
    bool _firstMove;
};
