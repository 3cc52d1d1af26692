#include "screens/result/BaaziRoundResultLayer.h"

#include "engine/Engine.h"
#include "screens/result/PointsTable.h"
#include "ui/LayerManger.h"

using namespace engine;

namespace {

constexpr float kShrinkSeconds = 0.2f;

} // namespace

BaaziRoundResultLayer* BaaziRoundResultLayer::createLayer(const std::vector<ResultTeamInfo>& teams, float,
                                                          int players) {
    return make<BaaziRoundResultLayer>(teams, players);
}

BaaziRoundResultLayer::BaaziRoundResultLayer(std::vector<ResultTeamInfo> teams, int players)
    : _teams(std::move(teams)), _noOfPlayers(players) {
    _teams.resize(2); // A missing team shows as one that has played no round.
}

void BaaziRoundResultLayer::onEnter() {
    addDimmer();
    createPointTable();
    acceptTouches(_pointTableBox);
    createCloseButton();
}

void BaaziRoundResultLayer::onExit() {
    LayerManger::getInstance()->markBaaziRoundResultLayerDestroyed();
}

void BaaziRoundResultLayer::createPointTable() {
    auto* table = make<PointsTable>(_teams[0], _teams[1], _noOfPlayers, PointsTable::Gaps::LeftBlank);
    _pointTableBox = table->getBox();
    add(table, {.at = getCenter() - _pointTableBox->getCenter()});
}

void BaaziRoundResultLayer::backButton() {
    runAction(act::sequence(act::scaleTo(kShrinkSeconds, 0),
                            [] { LayerManger::getInstance()->removeBaaziRoundResultLayer(); }));
}
