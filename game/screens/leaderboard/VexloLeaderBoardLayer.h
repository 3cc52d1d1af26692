// The ranking of the player's friends, under the player's own row.
#pragma once

#include "engine/widgets/TableView.h"
#include "model/records/ServiceRecords.h"
#include "ui/kit/ModalLayer.h"

/// Shows the leaderboard as it was when the screen was made.
class VexloLeaderBoardLayer : public ModalLayer, public engine::TableViewDataSource {
public:
    static VexloLeaderBoardLayer* createLeaderBoardLayer() { return create(); }
    static VexloLeaderBoardLayer* create() { return engine::make<VexloLeaderBoardLayer>(); }
    VexloLeaderBoardLayer();

    void onEnter() override;
    void onExit() override;
    void backButton() override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return _cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    void createBackground();
    /// Returns where the list begins.
    float createHeader();
    void createTableView(float top);
    engine::Node* fillCell(int entry, bool ownRow);
    static engine::Node* getAvtar(const std::string& playerId, const std::string& pictureUrl);
    /// There is no chat outside a table.
    void onMessageButton() {}

    const engine::Size _tableSize;
    const engine::Size _cellSize;
    std::vector<VexloLeaderInfo> _leaders;
    engine::Node* _background = nullptr;
};
