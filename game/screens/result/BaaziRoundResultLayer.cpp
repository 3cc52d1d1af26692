/*
 * Shows two teams' points over a dimmed screen, in a table that it builds on entering. The table's
 * white box has to exist before touches are set up, as it is the node handed over for them.
 */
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
    : _teams(std::move(teams)), noOfPlayers(players) {
    _teams.resize(2); // A missing team shows as one that has played no round.
}

void BaaziRoundResultLayer::onEnter() {
    addDimmer();
    createPointTable();
    acceptTouches(pointTableBox);
    createCloseButton();
}

void BaaziRoundResultLayer::onExit() {
    LayerManger::getInstance()->markBaaziRoundResultLayerDestroyed();
}

void BaaziRoundResultLayer::createPointTable() {
    auto* pointTable = make<PointsTable>(_teams[0], _teams[1], noOfPlayers, PointsTable::Gaps::LeftBlank);
    pointTableBox = pointTable->getBox();
    // Centres the white box rather than the whole table, whose header stands above the box.
    add(pointTable, {.at = getCenter() - pointTableBox->getCenter()});
}

void BaaziRoundResultLayer::backButton() {
    // Removal comes last in the sequence, so the layer lives through the 0.2 seconds of shrinking.
    runAction(act::sequence(act::scaleTo(kShrinkSeconds, 0),
                            [] { LayerManger::getInstance()->removeBaaziRoundResultLayer(); }));
}
