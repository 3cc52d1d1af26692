/*
 * Turns a number of piles into rows, and the rows into places centred on the floor, given as
 * fractions of its size. The scale follows from the same rows, so that places and sizes agree.
 */
#include "table/floor/FloorGrid.h"

namespace floorGrid {
namespace {

constexpr int kMostRows = 4;
constexpr float kCrowdedScale = 0.75f;

// Indexed by the number of piles. Each entry's rows must add up to its index, since placesFor()
// makes one place for each pile counted here.
const std::vector<int> kRowsByCount[kMostPiles + 1] = {
    {},        {1},       {2},       {1, 2},       {2, 2},       {2, 3},       {3, 3},      {2, 2, 3},
    {2, 3, 3}, {3, 3, 3}, {3, 3, 4}, {2, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 4}, {4, 3, 3, 4}};

/// The distance between neighbours. Rows and columns are centred on the floor.
float rowSpacing(int rows) {
    return rows == 2 ? 0.3f : 0.2f;
}

float columnSpacing(int columns, int players) {
    constexpr float kWidestRow = 0.63f;
    if (columns < 3)
        return 0.3f;
    if (columns == 3) // The seats at the sides leave less room.
        return players == 4 ? 0.22f : 0.3f;
    // The outer columns stay 0.63 apart however many there are: four columns are 0.21 apart.
    return kWidestRow / static_cast<float>(columns - 1);
}

float centred(int index, int count, float spacing) {
    // Three places at a spacing of 0.2 come to 0.3, 0.5 and 0.7.
    return 0.5f + spacing * static_cast<float>(2 * index - (count - 1)) / 2;
}

} // namespace

std::vector<int> rowsFor(int piles) {
    if (piles <= kMostPiles)
        return kRowsByCount[piles];
    // Only a server can bring this about.
    std::vector<int> rows;
    for (int row = 0; row < kMostRows; ++row)
        rows.push_back((piles + row) / kMostRows);
    return rows;
}

std::vector<engine::Vec2> placesFor(int piles, int players) {
    const std::vector<int> rows = rowsFor(piles);
    const int rowCount = static_cast<int>(rows.size());
    std::vector<engine::Vec2> places;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < rows[row]; ++column)
            places.emplace_back(centred(column, rows[row], columnSpacing(rows[row], players)),
                                centred(row, rowCount, rowSpacing(rowCount)));
    return places;
}

float scaleFor(int piles) {
    // Four rows begin at 11 piles.
    return rowsFor(piles).size() == kMostRows ? kCrowdedScale : 1;
}

} // namespace floorGrid
