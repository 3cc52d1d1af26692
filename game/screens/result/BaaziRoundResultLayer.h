// The points of every round so far.
#pragma once

#include "model/records/ResultRecords.h"
#include "ui/kit/ModalLayer.h"

class BaaziRoundResultLayer : public ModalLayer {
public:
    /// The first team is drawn in blue. The layout doesn't depend on `height`.
    static BaaziRoundResultLayer* createLayer(const std::vector<ResultTeamInfo>& teams, float height, int players);
    BaaziRoundResultLayer(std::vector<ResultTeamInfo> teams, int players);

    void onEnter() override;
    void onExit() override;

    /// Shrinks away, and then closes.
    void backButton() override;

private:
    void createPointTable();

    std::vector<ResultTeamInfo> _teams;
    int noOfPlayers;
    engine::Node* pointTableBox = nullptr;
};
