// Where the piles lie on the floor, by their number.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

namespace floorGrid {

/// The player can't throw a card onto a floor this full.
constexpr int kMostPiles = 14;

/// How many piles each row holds, from the bottom.
std::vector<int> rowsFor(int piles);
/// As fractions of the floor's size: from the left of the bottom row to the right of the top one.
std::vector<engine::Vec2> placesFor(int piles, int players);
float scaleFor(int piles);

} // namespace floorGrid
