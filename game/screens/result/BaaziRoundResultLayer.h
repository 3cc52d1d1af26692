// The points of every round so far.
#pragma once

#include "engine/scene/Layer.h"
#include "model/records/ResultRecords.h"

class BaaziRoundResultLayer : public engine::Layer {
public:
    /// The first team is drawn in blue. The layout doesn't depend on `height`.
    static BaaziRoundResultLayer* createLayer(const std::vector<ResultTeamInfo>& teams, float height, int players);
    BaaziRoundResultLayer(std::vector<ResultTeamInfo> teams, int players);

    void onEnter() override;
    void onExit() override;

    /// Shrinks away, and then closes.
    void backButton();

private:
    void createPointTable();

    std::vector<ResultTeamInfo> _teams;
    int _noOfPlayers;
    engine::Node* _pointTableBox = nullptr;
};
