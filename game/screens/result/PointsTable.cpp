/*
 * Lays out a score table: a header on top, a scrolling list of rounds in the middle and a fixed
 * line of totals at the bottom. The constructor builds the fixed parts, and the table view asks
 * for its rows by index through the data source methods. Rounds and totals go through the same
 * line builder, so their columns agree. The blue team's list alone sets the number of rows.
 */
#include "screens/result/PointsTable.h"

#include "app/AppCore.h"
#include "engine/Engine.h"
#include "sdk/device/GameHelper.h"
#include "ui/kit/Fit.h"
#include "ui/kit/Fonts.h"
#include "ui/kit/ListCell.h"

using namespace engine;

namespace {

constexpr int kRowsInSight = 3;
constexpr float kFontSize = 18;
constexpr float kTextShareOfColumn = 0.9f;
/// The server's texts needn't be numbers, nor short.
constexpr int kLongestNumber = 12;

Label* makeText(std::string text, Color color = color::kWhite) {
    return Label::create(std::move(text), font::kRegular, kFontSize, color);
}

RoundScore scoreOf(const ResultTeamInfo& team, int round) {
    // A round that the team lacks gives a default score instead of an error, so the other team's
    // score can still be shown.
    const auto found = team.rounds.find(round);
    return found == team.rounds.end() ? RoundScore() : found->second;
}

} // namespace

std::string scoreText(const std::string& points, const std::string& zirnCount) {
    std::string text = GameHelper::getTrimmedStringWithRange(points, kLongestNumber);
    // Compares the text as received, before trimming: exactly "0" leaves out the brackets.
    if (zirnCount != "0")
        text += " (" + GameHelper::getTrimmedStringWithRange(zirnCount, kLongestNumber) + ")";
    return text;
}

PointsTable::PointsTable(ResultTeamInfo blue, ResultTeamInfo red, int players, Gaps gaps)
    : _blue(std::move(blue)), _red(std::move(red)), _gaps(gaps), cellSize(visibleSize().scaled(0.85f, 0.0625f)) {
    // Three rows in sight and one for the totals: with cells 50 high the box is 200 high.
    _box = add(NineSlice::create("Vexlo_result_white_bg.png", cellSize.scaled(1, kRowsInSight + 1)),
               {.anchor = anchor::kBottomLeft});
    Label* rounds = makeText("ROUNDS");
    // Must come before the header cells, which hang from the full height and take theirs from what
    // the box leaves: three heights of the caption.
    setContentSize({_box->getWidth(), _box->getHeight() + 3 * rounds->getHeight()});

    Node* corner = addHeaderCell(kRoundsColumn, "Vexlo_result_rounds_head.png");
    corner->add(rounds, {.at = corner->getCenter()});
    addTeamHeader(kBlueColumn, "Vexlo_result_blue_head.png", players == 2 ? nameOf(_blue) : "TEAM BLUE");
    addTeamHeader(kRedColumn, "Vexlo_result_red_head.png", players == 2 ? nameOf(_red) : "TEAM RED");

    // Raised by one cell, to leave the bottom of the box to the totals.
    _box->add(TableView::create(this, cellSize.scaled(1, kRowsInSight)), {.at = {0, cellSize.height}});
    addLine(*_box, cellSize.height / 2, "TOTAL", {_blue.totalpoints, _blue.totalzirn},
            {_red.totalpoints, _red.totalzirn});
}

Node* PointsTable::addHeaderCell(Column column, const char* picture) {
    return add(NineSlice::create(picture, {columnWidth(), getHeaderHeight()}),
               {.at = {columnX(column), getHeight()}, .anchor = anchor::kTop});
}

void PointsTable::addTeamHeader(Column column, const char* picture, const std::string& title) {
    Node* cell = addHeaderCell(column, picture);
    cell->add(makeText(title), {.at = cell->pointAt(0.5f, 0.75f)});
    cell->add(makeText("POINTS"), {.at = cell->pointAt(0.5f, 0.25f)});
}

std::string PointsTable::nameOf(const ResultTeamInfo& team) const {
    if (team.players.empty())
        return " ";
    return AppCore::getTrimmedStringToFitIn(AppCore::getDelegate()->getPlayerName(team.players.front().playerid),
                                            kTextShareOfColumn * columnWidth(), font::kRegular, kFontSize);
}

void PointsTable::addLine(Node& parent, float y, const std::string& caption, const RoundScore& blue,
                          const RoundScore& red) const {
    const auto put = [&](Column column, const std::string& text, Color color) {
        // Shrunk to 90% of the column, so that long texts keep clear of the neighbouring columns.
        parent.add(shrunkToWidth(makeText(text, color), kTextShareOfColumn * columnWidth()),
                   {.at = {columnX(column), y}});
    };
    put(kRoundsColumn, caption, color::kBlack);
    put(kBlueColumn, scoreText(blue.points, blue.zirncount), color::kBlue);
    put(kRedColumn, scoreText(red.points, red.zirncount), color::kRed);
}

TableViewCell* PointsTable::tableCellAtIndex(TableView* table, int index) {
    // Turns the index round to put the latest first: with 5 rounds, index 0 is round 5 and index 4
    // is round 1. Rounds count from 1.
    const int round = numberOfCellsInTableView(table) - index;
    // Asks the blue list only. A round that just the red team lacks still gets its row, with a
    // default score for red.
    if (_gaps == Gaps::LeftBlank && !_blue.rounds.contains(round))
        return nullptr;

    auto* row = Node::create(cellSize);
    row->setAnchorPoint(anchor::kCenter);
    auto* separator = NineSlice::create("Vexlo_result_seprater.png");
    // Only the width is set; the height stays that of the picture.
    separator->setContentSize({0.9f * cellSize.width, separator->getHeight()});
    row->add(separator, {.at = {cellSize.width / 2, 0}, .anchor = anchor::kBottom});
    addLine(*row, (cellSize.height - separator->getHeight()) / 2, std::to_string(round), scoreOf(_blue, round),
            scoreOf(_red, round));
    return cellShowing(table, row, cellSize);
}
