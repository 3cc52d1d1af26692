// Both teams' points round by round, the latest first, under a header and over their totals.
#pragma once

#include "engine/widgets/TableView.h"
#include "model/records/ResultRecords.h"

/// A score as the player reads it: "62", or with its count of zirns "112 (1)".
std::string scoreText(const std::string& points, const std::string& zirnCount);

/// Sizes itself from the screen. Make it with engine::make.
class PointsTable : public engine::Node, private engine::TableViewDataSource {
public:
    /// What becomes of the row of a round that the blue team's list lacks.
    enum class Gaps { Shown, LeftBlank };

    /// With two `players`, the header names them.
    PointsTable(ResultTeamInfo blue, ResultTeamInfo red, int players, Gaps gaps);

    /// The white part, without the header.
    engine::Node* getBox() const { return _box; }
    float getHeaderHeight() const { return getHeight() - _box->getHeight(); }

private:
    enum Column { kRoundsColumn, kBlueColumn, kRedColumn, kColumnCount };

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(_blue.rounds.size()); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    float columnWidth() const { return cellSize.width / static_cast<float>(kColumnCount); }
    float columnX(Column column) const { return (static_cast<float>(column) + 0.5f) * columnWidth(); }
    engine::Node* addHeaderCell(Column column, const char* picture);
    void addTeamHeader(Column column, const char* picture, const std::string& title);
    std::string nameOf(const ResultTeamInfo& team) const;
    void addLine(engine::Node& parent, float y, const std::string& caption, const RoundScore& blue,
                 const RoundScore& red) const;

    const ResultTeamInfo _blue;
    const ResultTeamInfo _red;
    const Gaps _gaps;
    const engine::Size cellSize;
    engine::Node* _box = nullptr;
};
