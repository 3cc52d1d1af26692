// The ids by which a profile passes for one phone. They are random, and the same at every launch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

// A profile that has no ids yet is given them at the first call: random ones, or, with a `seed`, ones made from it,
// for a test that must replay a run. A player's ids are always random.

/// 16 hexadecimal digits. It is the guest's password, so it is kept in the credential store only.
std::string androidId(std::optional<std::uint64_t> seed = std::nullopt);
/// Ends up in the user defaults and in URLs, so it says nothing of the Android id.
std::string deviceId(std::optional<std::uint64_t> seed = std::nullopt);
/// In the shape of a UUID.
std::string advertisingId(std::optional<std::uint64_t> seed = std::nullopt);

} // namespace desktop
