// The shapes that several table messages share.
#pragma once

#include "model/records/RoundScores.h"
#include "model/records/SnapshotRecords.h"
#include "protocol/FieldWriter.h"
#include "protocol/Fields.h"

#include <optional>

namespace wire {

std::vector<CardInfo> readCards(Fields pile);
void writeCards(FieldWriter pile, const std::vector<CardInfo>& cards);

/// All but its `owner`, which only a snapshot tells.
HouseStruct readHouse(Fields house);

RoundScores readRounds(Fields team);

/// The `index` attribute of a team or a seat; 0 when it is empty.
int readIndex(Fields element);

/// What the seat push and the snapshot both say about a seat.
PlayerInfo readSeat(Fields seat);

/// A field of milliseconds, in seconds. Throws BadNumber.
std::optional<double> readSeconds(Fields query, std::string_view name);

/// Turns a push's `timeout` into the times at which it starts, which is now, and ends.
void readTimeout(Fields query, double& start, double& end);

/// Any `type` but "normal" is a game of several rounds.
bool readBaazi(Fields query);

} // namespace wire
