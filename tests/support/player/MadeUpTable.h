// Snapshots of tables that the local server would not bring about, or not soon.
#pragma once

#include "model/records/SnapshotRecords.h"

namespace test {

inline constexpr const char* kMadeUpTable = "madeup@game.vexlo.test";

/// The JID of the guest in a seat from 2 to 4.
std::string guestInSeat(int seat);
/// In play, with twelve cards in every hand and a bare floor. `me` has seat 1, and half a minute to move.
TableInfo madeUpTable(const std::string& me, int players);
/// Fills the floor to its limit with the cards that `me` doesn't hold: loose ones, and houses of every kind.
void crowdFloor(TableInfo& table);

} // namespace test
